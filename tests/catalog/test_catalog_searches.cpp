// The rotary and linear catalog searches with the real motor model library over the fixture
// catalogs (search_catalogs.h): which pairs pass, fail or are dropped, the candidates' values,
// the product-status and exclusion filters, repeats, cancel, collected messages, and the
// shortcuts that change no result.
#include <gtest/gtest.h>

#include "catalog/candidate_rating.h"
#include "catalog/linear_search.h"
#include "catalog/motor_model_binding.h"
#include "catalog/rotary_search.h"
#include "core/progress.h"
#include "motormodel/motor_model_acx.h"
#include "search_catalogs.h"

using namespace search_test;
using calc_test::kOunceInch;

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

// The model's continuous and peak torque at standstill (N·m) of the servo motor on CDA-230-03
// after its pretest with the fixture axis's profile, from the library itself with the
// conversions worked out by hand.
std::pair<double, double> modelTorques() {
    Dynastrel_V4::MotorModelACX control;
    Dynastrel_V4::MotorTSModel& m = *control.DLLMotor();
    Dynastrel_V4::MotorThermalModel& th = *control.DLLThermalModel();
    m.SetMotorParameters(0.3207, 7.922, (18.22 + 13.47) / 2000, 380, 2.6e-5 * 141.612, 0.805 + 1.49, 0.805, 0.906,
                         1.09, 130, 25, 100 * 60, 8, 1, 0, 100, 3.5, 0, 3, 3, 20, "ROTARY");
    m.SetMotFeedbackComp(true, false, false, false, false, true);
    th.SetThermalControls(true, false);
    th.SetThermalParameters(0.805 + 1.49, 0.805, 0.6 * 60, 16 * 60);
    th.SetTemperatureLimits(130, 25, 155, 110, -10);
    th.SetThermalConditions(0, 0, 0, 0, 25);
    th.SetDtRatio(20);
    m.SetMagneticSaturationParms(3.23, 6.06, 8.48, 6, 15, 128, 128);
    std::string model = "SINE";
    m.SetDriveVLModelString(model);
    m.SetDriveParameters(325, 400, 20, 16000, 3, 9, 1000, 3000);
    m.SetAmpFeedbackComp(true, false, false, false, false, false);
    // The load's torque alone, oz-in; speeds rpm.
    const double t = kTwoPi * 200 * kLoadInertia / kOunceInch;
    std::array<double, 21> torque{t, 0, -t}, time{0.05, 0.2, 0.05, 0.2}, vi{0, 600, 600}, vf{600, 600};
    control.DLLPerformanceCheck()->setArrays(torque, time, vi, vf, 1, "Rotary");
    m.PretestLimits();
    return {m.GetContTorque(0, 0) * kOunceInch, m.GetPeakTorque(0, 0) * kOunceInch};
}

class Searches : public SearchCatalogs {
protected:
    RotarySearchArguments rotary(const std::string& database, const std::string& family) {
        RotarySearchArguments a;
        a.Database = database;
        a.Manufacturer = "Corvane";
        a.Family = family;
        a.LoadInertia = kLoadInertia;
        a.RequiredSpeed = 10;
        a.Axis = kRotaryAxis;
        a.RateNow = true;
        a.DriveCount = 3;
        a.Status = {1, 2, 3};
        return a;
    }
    LinearSearchArguments linear() {
        LinearSearchArguments a;
        a.Database = "CorvaneLinear.UDB";
        a.Manufacturer = "Corvane";
        a.Family = "CLF";
        a.RequiredSpeed = 1000;
        a.Axis = kLinearAxis;
        a.RateNow = true;
        a.DriveCount = 2;
        a.Status = {1, 2, 3};
        return a;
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
    const auto [cont, peak] = modelTorques();
    EXPECT_NEAR(r.NominalTorque, cont, 1e-12);
    EXPECT_NEAR(r.MaxTorque, peak, 1e-12);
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
    EXPECT_NEAR(r.Score, 90 * RmsTorque(2.6e-5) / cont + 10 * AccelerationTorque(2.6e-5) / peak, 1e-9);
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
        {"Featured alone: the tools that are off admit status 0", {1, 0, 0}, {}, true,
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
    EXPECT_EQ(keysAndDrives(c), (std::vector<std::string>{"CSM-A CDA-230-03", "CSM-A CDA-230-03R", "CSM-C CDA-230-03",
                                                          "CSM-C CDA-230-03R", "CSM-D CDA-230-03",
                                                          "CSM-D CDA-230-03R"}));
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
        {{0, 2, 0}, {}},  // CLF-C is admitted, but no drive: they are of status 1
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

TEST_F(Searches, ServoMotorsAreSentWithTheDataOfTheCatalogSearched) {
    // Another catalog's servo motor 1 has resolver feedback; motor 1 of the servo catalog has an
    // encoder. Read from the catalog searched, only the servo catalog's resolver drive suits it.
    makeCatalog("Other.UDB", "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');\n"
                             "INSERT INTO MotorFamilies VALUES (1, 'OTH', 1, 12);\n" +
                                 MotorSql(ServoMotorValues(), {{"ProductKey", "'OTH-1'"},
                                                               {"IncEncFeedback", "0"},
                                                               {"ResFeedback", "-1"},
                                                               {"HallOnly", "0"}}) +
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
