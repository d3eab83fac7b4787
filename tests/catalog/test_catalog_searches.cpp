// The rotary and linear catalog searches with the real motor model library over the fixture
// catalogs (search_catalogs.h): which pairs pass, fail or are dropped, the candidates' values,
// the product-status and exclusion filters, repeats, cancel, collected messages, and the
// shortcuts that change no result.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>

#include "catalog/candidate_rating.h"
#include "catalog/catalog_lookups.h"
#include "catalog/catalog_rows.h"
#include "catalog/drive_records.h"
#include "catalog/linear_search.h"
#include "catalog/motor_model_binding.h"
#include "catalog/motor_retest.h"
#include "catalog/performance_curves.h"
#include "catalog/rotary_search.h"
#include "catalog/search_threads.h"
#include "core/progress.h"
#include "search_catalogs.h"

using namespace search_test;

namespace {

// Cancels at the tick given (1 = the first motor's).
class CancellingProgress : public ProgressReporter {
public:
    explicit CancellingProgress(int cancelAt) : cancelAt_(cancelAt) {}
    void mSubShowProgress(const std::string& caption) override { captions.push_back(caption); }
    void mSubHideProgress() override {}
    void mSubInitializeProgressBar(int16_t steps) override { initialised.push_back(steps); }
    bool mbFctProgressBarTick(bool advance, int16_t found) override {
        if (!advance) return cancelAt_ == 0;
        counts.push_back(found);
        return static_cast<int>(counts.size()) == cancelAt_;
    }
    bool mbFctCancelled() const override { return false; }
    std::vector<std::string> captions;
    std::vector<int16_t> initialised, counts;

private:
    int cancelAt_;
};

// The model's continuous and peak torque at standstill of the servo motor CSM-A on CDA-230-03,
// worked by hand from its catalog values. At standstill both are winding limits without damping
// loss, less the friction 1.09 oz-in:
//   Rhot = 7.922 x (1 + 0.00393 x (130 - 25)) = 11.1910133 ohm, Rthwa = 0.805 + 1.49 = 2.295 K/W;
//   continuous: Iss = sqrt(105 / Rhot / Rthwa) = 2.02194156 A, below the first saturation point
//     (128 x Iss < 128 x 3.23), T = 141.6 x 0.3207 x Iss - 1.09 = 90.7286307 oz-in;
//   peak: Iss = sqrt(3.5^2 x 105 / Rhot / Rthwa) = 7.07679545 A, between the second and third
//     points: x = 128 x Iss = 905.829818, K2 = 6 x 6.06 / 362.24^2 / 100 = 2.77096515e-6,
//     K3 = (0.15 - 6 x 6.06 x 672^2 / 8.48 / 362.24^2 / 100) x 8.48 / 309.76^2 = 2.15489332e-7,
//     T = 141.6 x 0.3207 x (x / 128 - K2 (x - 413.44)^2 - K3 (x - 775.68)^2) - 1.09 = 289.601613 oz-in;
//   in N·m (1 oz-in = 0.0070615518142 N·m): 0.640684927 and 2.04503680.
constexpr double kModelContTorque = 0.640684927;
constexpr double kModelPeakTorque = 2.04503680;

class Searches : public SearchCatalogs {
protected:
    // The servo catalog's pick list of product keys, and the points of CSM-B's continuous curve on
    // CDA-230-03 as the graphs read it.
    static std::vector<std::string> servoProducts() {
        std::vector<std::string> keys;
        std::vector<int16_t> ids;
        mnFctGetProductList("CorvaneServos.UDB", gsUserDatabases, goUserDatabases, 1, 1, keys, ids);
        return keys;
    }
    static int16_t servoCurvePoints() {
        std::vector<CurvePointRecord> curve;
        return mnFctGetRotaryPerformanceCurve("CorvaneServos.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSM",
                                              "CSM-B", "CDA-230-03", 0, curve, false);
    }
    static std::vector<std::string> keysAndDrives(const std::vector<RotaryCandidateRecord>& c) {
        std::vector<std::string> out;
        for (std::size_t k = 0; k + 1 < c.size(); ++k) out.push_back(c[k].ProductKey + " " + c[k].DriveName);
        return out;
    }
};

}  // namespace

TEST_F(Searches, ServoSearchKeepsThePairsThatPassTheCatalogChecksAndTheModel) {
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("CorvaneServos.UDB", "CSM");
    // CSM-B has status 0 (not chosen), CSM-C is too slow, CSM-D's inertia ratio is 20, CSM-E
    // cannot reach the model; of the drives only CDA-230-03 passes the pretest and is of a chosen
    // status.
    // CSM-A's two pairings give the same candidate: it is listed once.
    ASSERT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 1);
    ASSERT_EQ(c.size(), 2u);
    const RotaryCandidateRecord& r = c[0];
    EXPECT_EQ(r.ManufacturerName, "Corvane");
    EXPECT_EQ(r.FamilyName, "CSM");
    EXPECT_EQ(r.DatabaseName, "CorvaneServos.UDB");
    EXPECT_EQ(r.ProductKey, "CSM-A");
    EXPECT_EQ(r.DriveName, "CDA-230-03");
    EXPECT_EQ(r.MotorTypeID, 12);
    EXPECT_EQ(r.MotorID, 1);
    EXPECT_EQ(r.DriveID, 1);
    EXPECT_NEAR(r.NominalTorque, kModelContTorque, 1e-9);
    EXPECT_NEAR(r.MaxTorque, kModelPeakTorque, 1e-8);
    EXPECT_EQ(r.Inertia, 2.6e-5);
    EXPECT_EQ(r.MaxSpeed, 100);
    EXPECT_EQ(r.Kt, 0.2777);
    EXPECT_EQ(r.Weight, 10.8);
    EXPECT_EQ(r.BrakeInertia, 6e-6);
    EXPECT_EQ(r.BrakeWeight, 0);
    EXPECT_EQ(r.dVoltage, 230);
    EXPECT_EQ(r.sVoltage, "230 VAC");
    EXPECT_EQ(r.AmbTemp, 25);
    EXPECT_NEAR(r.RmsDemand, RmsTorque(2.6e-5), 1e-12);
    EXPECT_NEAR(r.PeakDemand, AccelerationTorque(2.6e-5), 1e-12);
    EXPECT_TRUE(r.Passed && r.ContTorqueOk && r.ReservedCheckOk && r.InertiaRatioOk && r.SpeedOk && r.BrakeOk &&
                r.CurveDataOk && r.ExtraLimit1Ok && r.ExtraLimit2Ok);
    EXPECT_TRUE(r.PeakCurveFound && r.PeakCurveOk && r.ContCurveFound && r.ContCurveOk && r.PretestOk && r.ThermalOk);
    EXPECT_EQ(r.PretestText, "");
    EXPECT_EQ(r.ThermalText, "");
    EXPECT_EQ(r.CandidateSortRow, (std::array<int16_t, 4>{-1, -1, -1, -1}));
    // Rated: the only candidate sets the minima, the score is 90 x RMS / continuous + 10 x peak
    // demand / peak torque.
    EXPECT_NEAR(r.Score, 90 * RmsTorque(2.6e-5) / kModelContTorque + 10 * AccelerationTorque(2.6e-5) / kModelPeakTorque,
                1e-6);
    EXPECT_TRUE(r.WithinTorqueFactors);
    EXPECT_TRUE(r.WithinInertiaWarning);  // 1e-4 / 2.6e-5 = 3.85

    // The motor that could not be sent is reported once, at the end.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].prompt,
              "DLLSubSendMotorParameters: Motor CSM-E (ID 5) of CorvaneServos.UDB: the column WindingResistance is "
              "empty.");
}

TEST_F(Searches, ProductStatusAndExclusionsFilterTheServoPairs) {
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    struct Case {
        const char* what;
        StatusCodes status;
        ExclusionLists exclusions;
        bool keepOnlyPassing;
        std::vector<std::string> expected;
    };
    ExclusionLists drive;
    drive.ServoDrives = {"CDA-230-03"};
    ExclusionLists family;
    family.ServoFamilies = {"CSM"};
    const Case cases[] = {
        {"every status tool on: no status-0 motor or drive", {1, 2, 3}, {}, true, {"CSM-A CDA-230-03"}},
        {"Featured alone: the tools that are off admit status 0",
         {1, 0, 0},
         {},
         true,
         {"CSM-A CDA-230-03", "CSM-A CDA-230-03M", "CSM-B CDA-230-03", "CSM-B CDA-230-03M"}},
        {"Mature alone: only the status-0 motor and drive", {0, 0, 3}, {}, true, {"CSM-B CDA-230-03M"}},
        {"every status tool off: nothing", {0, 0, 0}, {}, true, {}},
        {"an excluded drive", {1, 0, 0}, drive, true, {"CSM-A CDA-230-03M", "CSM-B CDA-230-03M"}},
        {"an excluded family", {1, 0, 0}, family, true, {}},
    };
    for (const Case& k : cases) {
        RotarySearchArguments a = rotary("CorvaneServos.UDB", "CSM");
        a.Status = k.status;
        a.Exclusions = &k.exclusions;
        a.KeepOnlyPassing = k.keepOnlyPassing;
        mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding);
        EXPECT_EQ(keysAndDrives(c), k.expected) << k.what;
    }
}

TEST_F(Searches, PickKeepsTheRequestedMotorWhateverTheCatalogChecksSay) {
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("CorvaneServos.UDB", "CSM");
    a.KeepOnlyPassing = false;
    a.Status = {1, 2, 3};
    a.ProductKey = "CSM-D";  // its inertia ratio fails the catalog checks
    ASSERT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 2);
    EXPECT_EQ(keysAndDrives(c), (std::vector<std::string>{"CSM-D CDA-230-03", "CSM-D CDA-230-03R"}));
    EXPECT_FALSE(c[0].Passed);
    EXPECT_FALSE(c[0].InertiaRatioOk);
    EXPECT_TRUE(c[0].PretestOk);
    // Every drive of a chosen status that the model tested is listed with its verdict, also when
    // it fails: CSM-C cannot reach 600 rpm; CDA-230-03R fails the pretest (feedback).
    a.ProductKey = "CSM-C";
    ASSERT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 2);
    EXPECT_EQ(keysAndDrives(c), (std::vector<std::string>{"CSM-C CDA-230-03", "CSM-C CDA-230-03R"}));
    EXPECT_FALSE(c[0].Passed);
    EXPECT_FALSE(c[1].Passed);
    EXPECT_FALSE(c[1].PretestOk);
    EXPECT_FALSE(c[1].PretestText.empty());
    // Without a requested key every tested pair is listed (the list of all motors): A, C and D on
    // the two drives of status 1; B is of status 0, E cannot reach the model.
    a.ProductKey.clear();
    ASSERT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 6);
    EXPECT_EQ(keysAndDrives(c),
              (std::vector<std::string>{"CSM-A CDA-230-03", "CSM-A CDA-230-03R", "CSM-C CDA-230-03",
                                        "CSM-C CDA-230-03R", "CSM-D CDA-230-03", "CSM-D CDA-230-03R"}));
    EXPECT_TRUE(c[0].Passed);
    for (std::size_t k = 1; k < 6; ++k) EXPECT_FALSE(c[k].Passed) << k;
}

TEST_F(Searches, StepperSearchJudgesThePairingsOnTheirCatalogData) {
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("CorvaneSteppers.UDB", "CST");
    ASSERT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 2);
    EXPECT_EQ(keysAndDrives(c), (std::vector<std::string>{"CST-1 SD-A", "CST-3 -"}));
    const RotaryCandidateRecord& s1 = c[0];
    EXPECT_EQ(s1.MotorTypeID, 15);
    EXPECT_EQ(s1.DriveID, 11);
    EXPECT_EQ(s1.NominalTorque, 0.3);
    EXPECT_EQ(s1.MaxTorque, 0.6);
    EXPECT_EQ(s1.dVoltage, 48);
    EXPECT_EQ(s1.sVoltage, "");
    EXPECT_EQ(s1.AmbTemp, 0);
    EXPECT_TRUE(s1.Passed);
    EXPECT_TRUE(s1.PeakCurveFound);  // the continuous curve, read first for a stepper
    EXPECT_TRUE(s1.ContCurveFound);
    EXPECT_FALSE(s1.PretestOk);
    EXPECT_FALSE(s1.ThermalOk);
    EXPECT_NEAR(s1.RmsDemand, RmsTorque(2e-5), 1e-12);
    const RotaryCandidateRecord& s3 = c[1];
    EXPECT_EQ(s3.DriveID, 0);
    EXPECT_EQ(s3.NominalTorque, 0.2);
    EXPECT_FALSE(s3.PeakCurveFound || s3.ContCurveFound);
    EXPECT_TRUE(s3.ContTorqueOk && s3.Passed);

    ExclusionLists ex;
    ex.StepperDrives = {"SD-A"};
    a.Exclusions = &ex;
    mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding);
    EXPECT_EQ(keysAndDrives(c), (std::vector<std::string>{"CST-3 -"}));
}

TEST_F(Searches, AppendingCallsKeepTheListAndContinueTheMinima) {
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("CorvaneSteppers.UDB", "CST");
    a.RateNow = false;
    mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding);
    RotarySearchArguments b = rotary("CorvaneServos.UDB", "CSM");
    b.Append = true;
    b.RateNow = true;
    ASSERT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, b, c, binding), 3);
    // The stepper's smaller rotor sets the minima; both calls' candidates are rated.
    EXPECT_NEAR(gdSearchMinA, RmsTorque(2e-5), 1e-12);
    EXPECT_NEAR(c[0].Score, 90 * RmsTorque(2e-5) / 0.3 + 10 * AccelerationTorque(2e-5) / 0.6, 1e-9);
    EXPECT_GT(c[2].Score, 0);
}

TEST_F(Searches, CancelEndsAfterTheCurrentMotorAndRatesWhatWasFound) {
    CancellingProgress progress(1);
    mSubSetProgressReporter(&progress);
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("CorvaneSteppers.UDB", "CST");
    a.RateNow = false;
    EXPECT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 1);
    mSubSetProgressReporter(nullptr);
    EXPECT_TRUE(a.Cancelled);
    EXPECT_TRUE(a.RateNow);
    EXPECT_EQ(keysAndDrives(c), (std::vector<std::string>{"CST-1 SD-A"}));
    EXPECT_NEAR(c[0].Score, 90 * RmsTorque(2e-5) / 0.3 + 10 * AccelerationTorque(2e-5) / 0.6, 1e-9);
    EXPECT_EQ(progress.captions, (std::vector<std::string>{" Corvane - CST"}));
    EXPECT_EQ(progress.initialised, (std::vector<int16_t>{4}));
    EXPECT_EQ(progress.counts, (std::vector<int16_t>{1}));

    // A call that appends asks for Cancel before its first motor.
    CancellingProgress before(0);
    mSubSetProgressReporter(&before);
    RotarySearchArguments b = rotary("CorvaneServos.UDB", "CSM");
    b.Append = true;
    EXPECT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, b, c, binding), 1);
    mSubSetProgressReporter(nullptr);
    EXPECT_TRUE(b.Cancelled);
    EXPECT_TRUE(before.counts.empty());
}

TEST_F(Searches, FamilyWithoutMotorsReturnsAtOnce) {
    CancellingProgress progress(-1);
    mSubSetProgressReporter(&progress);
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("CorvaneServos.UDB", "NOPE");
    EXPECT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 0);
    mSubSetProgressReporter(nullptr);
    EXPECT_TRUE(progress.captions.empty());
    EXPECT_EQ(c.size(), 1u);
}

TEST_F(Searches, LinearSearchRunsEveryPassingPairThroughTheModel) {
    MotorModelBinding binding(false, kLinearAxis);
    std::vector<LinearCandidateRecord> c;
    LinearSearchArguments a = linear();
    ASSERT_EQ(mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, a, c, binding), 1);
    const LinearCandidateRecord& r = c[0];
    EXPECT_EQ(r.ProductKey, "CLF-A");
    EXPECT_EQ(r.DriveName, "CDA-230-06");
    EXPECT_EQ(r.DriveID, 21);
    EXPECT_EQ(r.MotorTypeID, 201);
    EXPECT_EQ(r.MaxSpeed, 5000);
    EXPECT_NEAR(r.ForcerMass, 2 * 9.80665, 1e-12);
    EXPECT_EQ(r.FrictionForce, 4);
    EXPECT_EQ(r.MotorKb, 40.3);
    EXPECT_EQ(r.Weight, 19.6);
    EXPECT_EQ(r.sVoltage, "230 VAC");
    EXPECT_TRUE(r.Passed && r.SpeedOk && r.PretestOk && r.ThermalOk && r.BrakeOk);
    // 8 kg load and the 2 kg forcer (both held as weights, g = 9.8067), 10 + 4 N friction:
    // (m x 10 + 14) N for 0.1 s, 14 N for 0.3 s, (m x 10 - 14) N for 0.1 s, 0.4 s at rest.
    const double m = (8 + 2) * 9.80665 / 9.8067;
    const double f1 = m * 10 + 14, f3 = m * 10 - 14;
    EXPECT_NEAR(r.PeakDemand, f1, 1e-9);
    EXPECT_NEAR(r.RmsDemand, std::sqrt((f1 * f1 * 0.1 + 14 * 14 * 0.3 + f3 * f3 * 0.1) / 0.9), 1e-9);
    EXPECT_GT(r.NominalForce, 0);
    EXPECT_EQ(r.Score, 90 * r.RmsDemand / r.NominalForce + 10 * r.PeakDemand / r.MaxForce);
}

TEST_F(Searches, ProductStatusFiltersTheLinearMotors) {
    MotorModelBinding binding(false, kLinearAxis);
    std::vector<LinearCandidateRecord> c;
    const std::pair<StatusCodes, std::vector<std::string>> cases[] = {
        {{1, 2, 3}, {"CLF-A"}},
        {{1, 0, 0}, {"CLF-A", "CLF-C"}},  // a tool that is off admits the status-0 motor
        {{0, 2, 0}, {}},                  // CLF-C is admitted, but no drive: they are of status 1
        {{0, 0, 0}, {}},
    };
    for (const auto& [status, expected] : cases) {
        LinearSearchArguments a = linear();
        a.Status = status;
        mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, a, c, binding);
        std::vector<std::string> keys;
        for (std::size_t k = 0; k + 1 < c.size(); ++k) keys.push_back(c[k].ProductKey);
        EXPECT_EQ(keys, expected) << status[0] << status[1] << status[2];
    }
}

TEST_F(Searches, ShortcutsGiveTheResultsOfSolvingEveryPair) {
    MotorModelBinding binding(true, kRotaryAxis);
    for (const char* family : {"CSM", "CST"}) {
        const std::string database = family == std::string("CSM") ? "CorvaneServos.UDB" : "CorvaneSteppers.UDB";
        std::vector<RotaryCandidateRecord> fast, slow;
        RotarySearchArguments a = rotary(database, family);
        a.Status = {1, 2, 3};
        mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, fast, binding);
        RotarySearchArguments b = rotary(database, family);
        b.Status = {1, 2, 3};
        b.SolveEveryPair = true;
        mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, b, slow, binding);
        EXPECT_GT(fast.size(), 1u) << family;
        EXPECT_EQ(fast, slow) << family;
    }
    MotorModelBinding linearBinding(false, kLinearAxis);
    std::vector<LinearCandidateRecord> fast, slow;
    LinearSearchArguments a = linear();
    mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, a, fast, linearBinding);
    LinearSearchArguments b = linear();
    b.SolveEveryPair = true;
    mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, b, slow, linearBinding);
    EXPECT_EQ(fast, slow);
}

// The rows of a catalog are read once and reused until its file changes: each change below is
// made on the file by another connection between two searches, and the second search sees it as a
// first search of the changed file does; the change of the catalog choice (another file opened
// under the name) likewise.
TEST_F(Searches, KeptCatalogRowsFollowTheFile) {
    MotorModelBinding binding(true, kRotaryAxis);
    const auto search = [&] {
        std::vector<RotaryCandidateRecord> c;
        RotarySearchArguments a = rotary("CorvaneServos.UDB", "CSM");
        a.Status = {1, 0, 0};  // a tool that is off admits CSM-B and CDA-230-03M of status 0
        mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding);
        return keysAndDrives(c);
    };
    const auto uncached = [&] {
        mSubSetCatalogRowCaching(false);
        const std::vector<std::string> keys = search();
        mSubSetCatalogRowCaching(true);
        return keys;
    };
    ASSERT_EQ(search(), (std::vector<std::string>{"CSM-A CDA-230-03", "CSM-A CDA-230-03M", "CSM-B CDA-230-03",
                                                  "CSM-B CDA-230-03M"}));
    struct Change {
        const char* name;
        const char* sql;
        std::vector<std::string> expected;
    };
    const Change changes[] = {
        // CSM-A at 5 rev/s is too slow for the 10 rev/s demand.
        {"a motor row",
         "UPDATE MotorData SET MaxSpeed = 5 WHERE ProductKey = 'CSM-A'",
         {"CSM-B CDA-230-03", "CSM-B CDA-230-03M"}},
        // Both of CSM-B's catalog ratings far below the demand: its pairing fails the catalog checks
        // only through its curve, so a continuous curve of 0.01 N·m up to 6000 rpm drops it.
        {"curve rows",
         "INSERT INTO MotorPerformance (MotorID, DriveID, PeakCurve, BusVoltage, Speed, SpeedUnitID, Torque, "
         "TorqueUnitID) VALUES (2, 2, 0, 0, 0, 11, 0.01, 55), (2, 2, 0, 0, 6000, 11, 0.01, 55)",
         {}},
    };
    for (const Change& k : changes) {
        SCOPED_TRACE(k.name);
        {
            SQLite::Database other(dir.file("CorvaneServos.UDB"), SQLite::OPEN_READWRITE);
            other.exec(k.sql);
        }
        const std::vector<std::string> kept = search();
        EXPECT_EQ(kept, k.expected);
        EXPECT_EQ(kept, uncached());
    }
    // Another file chosen under the same name: the fixture's catalog again.
    makeCatalog("Fresh.UDB", ServoCatalog());
    std::filesystem::rename(dir.file("Fresh.UDB"), dir.file("CorvaneServos.UDB"));
    openUserCatalogs({"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneLinear.UDB"});
    EXPECT_EQ(search(), (std::vector<std::string>{"CSM-A CDA-230-03", "CSM-A CDA-230-03M", "CSM-B CDA-230-03",
                                                  "CSM-B CDA-230-03M"}));
}

// Pick lists and the catalog curves of the graphs are kept with the rows and follow the file too.
TEST_F(Searches, KeptPickListsAndCurvesFollowTheFile) {
    const std::vector<std::string> before{"CSM-A", "CSM-B", "CSM-C", "CSM-D", "CSM-E", ""};
    ASSERT_EQ(servoProducts(), before);
    ASSERT_EQ(servoCurvePoints(), 0);
    ASSERT_EQ(servoProducts(), before);  // kept
    {
        SQLite::Database other(dir.file("CorvaneServos.UDB"), SQLite::OPEN_READWRITE);
        other.exec("UPDATE MotorData SET ProductKey = 'CSM-Z' WHERE ProductKey = 'CSM-E'");
        other.exec(
            "INSERT INTO MotorPerformance (MotorID, DriveID, PeakCurve, BusVoltage, Speed, SpeedUnitID, Torque, "
            "TorqueUnitID) VALUES (2, 2, 0, 0, 0, 11, 0.5, 55), (2, 2, 0, 0, 3000, 11, 0.4, 55)");
    }
    EXPECT_EQ(servoProducts(), (std::vector<std::string>{"CSM-A", "CSM-B", "CSM-C", "CSM-D", "CSM-Z", ""}));
    EXPECT_EQ(servoCurvePoints(), 2);
}

// A catalog saved as a new file and renamed over the old one while the program runs: the next
// search, pick list, curve and drive table read the new file, not the one the connection was
// opened on. Each case renames a copy of the fixture catalog with one change over the file after
// every view has been read (and kept) from the file before it.
TEST_F(Searches, ACatalogReplacedByRenameIsReadAgain) {
    MotorModelBinding binding(true, kRotaryAxis);
    const auto search = [&] {
        std::vector<RotaryCandidateRecord> c;
        RotarySearchArguments a = rotary("CorvaneServos.UDB", "CSM");
        a.Status = {1, 0, 0};  // admits CSM-B and CDA-230-03M of status 0
        mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding);
        return keysAndDrives(c);
    };
    const auto secondDrive = [] {
        int16_t position = 2;
        DriveRecord drive;
        mnFctLoadRotaryAmplifierData("CorvaneServos.UDB", gsUserDatabases, goUserDatabases, position, drive);
        return drive.Dname;
    };
    const std::vector<std::string> all{"CSM-A CDA-230-03", "CSM-A CDA-230-03M", "CSM-B CDA-230-03",
                                       "CSM-B CDA-230-03M"};
    const std::vector<std::string> keys{"CSM-A", "CSM-B", "CSM-C", "CSM-D", "CSM-E", ""};
    struct Case {
        const char* name;
        const char* sql;
        std::vector<std::string> found, products;
        int curvePoints;
        std::string secondDrive;
    };
    const Case cases[] = {
        // CSM-A at 5 rev/s is too slow for the 10 rev/s demand.
        {"a motor row",
         "UPDATE MotorData SET MaxSpeed = 5 WHERE ProductKey = 'CSM-A'",
         {"CSM-B CDA-230-03", "CSM-B CDA-230-03M"},
         keys,
         0,
         "CDA-230-03R"},
        // CSM-E never reaches the list (no winding resistance); its new key is in the pick list.
        {"a product key",
         "UPDATE MotorData SET ProductKey = 'CSM-Z' WHERE ProductKey = 'CSM-E'",
         all,
         {"CSM-A", "CSM-B", "CSM-C", "CSM-D", "CSM-Z", ""},
         0,
         "CDA-230-03R"},
        // A continuous curve of 0.01 N·m up to 6000 rpm for CSM-B on its pairing drops it; the
        // graph's curve has the two points.
        {"curve rows",
         "INSERT INTO MotorPerformance (MotorID, DriveID, PeakCurve, BusVoltage, Speed, SpeedUnitID, Torque, "
         "TorqueUnitID) VALUES (2, 2, 0, 0, 0, 11, 0.01, 55), (2, 2, 0, 0, 6000, 11, 0.01, 55)",
         {"CSM-A CDA-230-03", "CSM-A CDA-230-03M"},
         keys,
         2,
         "CDA-230-03R"},
        // The resolver drive (which fails the pretest) under another name.
        {"a drive row", "UPDATE AmplifierDataTable SET Dname = 'CDA-230-09' WHERE Dname = 'CDA-230-03R'", all, keys, 0,
         "CDA-230-09"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        search(), servoProducts(), servoCurvePoints(), secondDrive();  // read and kept from the file before
        makeCatalog("Fresh.UDB", ServoCatalog() + k.sql + ";");
        std::filesystem::rename(dir.file("Fresh.UDB"), dir.file("CorvaneServos.UDB"));
        EXPECT_EQ(search(), k.found);
        EXPECT_EQ(servoProducts(), k.products);
        EXPECT_EQ(servoCurvePoints(), k.curvePoints);
        EXPECT_EQ(secondDrive(), k.secondDrive);
    }
}

// The fixture's searches with their pairs on worker threads, also the small ones: the list, the
// verdicts and the messages (CSM-E cannot reach the model; CSM-A's two pairings give one
// candidate) are those of one thread reading every row from the file.
TEST_F(Searches, PairsOnWorkerThreadsGiveTheOneThreadSearch) {
    MotorModelBinding rotaryBinding(true, kRotaryAxis);
    MotorModelBinding linearBinding(false, kLinearAxis);
    struct Case {
        const char* name;
        bool rotary;
        bool keepOnlyPassing;
        const char* productKey;
        StatusCodes status;
    };
    const Case cases[] = {
        {"servo, passing pairs", true, true, "", {1, 2, 3}},
        {"servo, status tools off admit status 0", true, true, "", {1, 0, 0}},
        {"servo, the list of all motors", true, false, "", {1, 2, 3}},
        {"servo, a picked motor", true, false, "CSM-C", {1, 2, 3}},
        {"linear, passing pairs", false, true, "", {1, 0, 0}},
        {"linear, the list of all motors", false, false, "", {1, 2, 3}},
    };
    struct Outcome {
        std::vector<RotaryCandidateRecord> rotary;
        std::vector<LinearCandidateRecord> linear;
        std::vector<std::string> boxes;
    };
    const auto run = [&](const Case& k, int threads) {
        mSubSetSearchThreads(threads);
        mSubSetThreadedSearchPairs(0);
        mSubSetCatalogRowCaching(threads > 1);
        boxes.boxes.clear();
        Outcome out;
        const auto searchAs = [&](auto a, auto& candidates, auto search, MotorModelBinding& binding) {
            a.KeepOnlyPassing = k.keepOnlyPassing;
            a.ProductKey = k.productKey;
            a.Status = k.status;
            search(gsUserDatabases, goUserDatabases, a, candidates, binding);
        };
        if (k.rotary)
            searchAs(rotary("CorvaneServos.UDB", "CSM"), out.rotary, mnFctSearchRotaryMotors, rotaryBinding);
        else
            searchAs(linear(), out.linear, mnFctSearchLinearMotors, linearBinding);
        for (const auto& b : boxes.boxes) out.boxes.push_back(b.prompt);
        return out;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Outcome one = run(k, 1);
        EXPECT_GE(one.rotary.size() + one.linear.size(), 2u);  // a candidate at least, and the spare
        const Outcome four = run(k, 4);
        EXPECT_EQ(four.rotary, one.rotary);
        EXPECT_EQ(four.linear, one.linear);
        EXPECT_EQ(four.boxes, one.boxes);
    }
    mSubSetSearchThreads(0);
    mSubSetThreadedSearchPairs(2000);
    mSubSetCatalogRowCaching(true);
}

TEST_F(Searches, ServoMotorsAreSentWithTheDataOfTheCatalogSearched) {
    // Another catalog's servo motor 1 has resolver feedback; motor 1 of the servo catalog has an
    // encoder. Read from the catalog searched, only the servo catalog's resolver drive suits it.
    makeCatalog(
        "Other.UDB",
        "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');\n"
        "INSERT INTO MotorFamilies VALUES (1, 'OTH', 1, 12);\n" +
            MotorSql(ServoMotorValues(),
                     {{"ProductKey", "'OTH-1'"}, {"IncEncFeedback", "0"}, {"ResFeedback", "-1"}, {"HallOnly", "0"}}) +
            "INSERT INTO Drives VALUES (1, 'CDA-230-03', 1, 0.641, 2.05, 55, 0, 0, 95);\n");
    mSubResetCatalogLists();
    openUserCatalogs({"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneLinear.UDB", "Other.UDB"});
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("Other.UDB", "OTH");
    a.Status = {1, 2, 3};
    mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding);
    EXPECT_EQ(keysAndDrives(c), (std::vector<std::string>{"OTH-1 CDA-230-03R"}));
}

TEST_F(Searches, AFamilyWithoutMotorsRatesTheListOnlyInTheLinearSearch) {
    // Rotary: the call returns before the rating, the earlier candidate stays unrated.
    MotorModelBinding rotaryBinding(true, kRotaryAxis);
    std::vector<RotaryCandidateRecord> r;
    RotarySearchArguments a = rotary("CorvaneSteppers.UDB", "CST");
    a.RateNow = false;
    const int16_t found = mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, r, rotaryBinding);
    ASSERT_GT(found, 0);
    RotarySearchArguments none = rotary("CorvaneSteppers.UDB", "NO-SUCH-FAMILY");
    none.Append = true;
    EXPECT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, none, r, rotaryBinding), found);
    EXPECT_EQ(r[0].Score, 0);

    // Linear: the rating still runs.
    MotorModelBinding linearBinding(false, kLinearAxis);
    std::vector<LinearCandidateRecord> l;
    LinearSearchArguments b = linear();
    b.RateNow = false;
    ASSERT_EQ(mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, b, l, linearBinding), 1);
    ASSERT_EQ(l[0].Score, 0);
    LinearSearchArguments noLinear = linear();
    noLinear.Family = "NO-SUCH-FAMILY";
    noLinear.Append = true;
    EXPECT_EQ(mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, noLinear, l, linearBinding), 1);
    EXPECT_EQ(l[0].Score, 90 * l[0].RmsDemand / l[0].NominalForce + 10 * l[0].PeakDemand / l[0].MaxForce);
}

TEST_F(Searches, TheSearchTakesTheWindowsSupplyTextTheRetestTheDrives) {
    // A user-defined 230 V AC supply (the drive's own bus voltage) under the list entry "120 VAC".
    MotorModelBinding binding(true, kRotaryAxis);
    binding.Supply.PowerSupplyIndex = 5;
    binding.Supply.UserDefined = true;
    binding.Supply.VoltageText = "230";
    std::vector<RotaryCandidateRecord> c;
    RotarySearchArguments a = rotary("CorvaneServos.UDB", "CSM");
    ASSERT_EQ(mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, c, binding), 1);
    EXPECT_EQ(c[0].DriveName, "CDA-230-03");
    EXPECT_EQ(c[0].sVoltage, "120 VAC");

    ASSERT_EQ(mnFctEvaluateRotaryMotor("CorvaneServos.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSM", "CSM-A",
                                       "CDA-230-03", kLoadInertia, 10, gSelectedMotorCheck, false, kRotaryAxis, false,
                                       false, binding),
              1);
    EXPECT_EQ(gSelectedMotorCheck[0].sVoltage, "230 VAC");
}
