// Re-tests of an axis's chosen motor and drive into gSelectedMotorCheck and
// gLinearSelectedMotorCheck, with the real motor model library over the fixture catalogs.
#include "catalog/motor_retest.h"

#include <gtest/gtest.h>

#include "catalog/candidate_rating.h"
#include "catalog/motor_model_binding.h"
#include "search_catalogs.h"

using namespace search_test;

namespace {

// The results go to global lists, not to the fixture. The first call in each test leaves append
// false, so no test relies on what an earlier one left there.
class Retests : public SearchCatalogs {
protected:
    int16_t rotary(const std::string& catalog, const std::string& family, const std::string& key,
                   const std::string& drive, bool append = false, bool rate = false) {
        return mnFctEvaluateRotaryMotor(catalog, gsUserDatabases, goUserDatabases, "Corvane", family, key, drive,
                                        kLoadInertia, 10, gSelectedMotorCheck, append, kRotaryAxis, rate, false,
                                        rotaryBinding);
    }
    // The default demand of 1000 lies below the 5000 that CLF-A reaches, so a test that leaves it
    // out passes the speed check.
    int16_t linear(const std::string& key, const std::string& drive, double speedDemand = 1000) {
        return mnFctEvaluateLinearMotor("CorvaneLinear.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CLF", key,
                                        drive, speedDemand, gLinearSelectedMotorCheck, false, kLinearAxis, true,
                                        linearBinding);
    }
    // Each binding is tied to one kind of motor and one axis, and the calls within a test reuse
    // it.
    MotorModelBinding rotaryBinding{true, kRotaryAxis};
    MotorModelBinding linearBinding{false, kLinearAxis};
};

}  // namespace

TEST_F(Retests, ServoMotorIsTestedWithTheNamedDrive) {
    ASSERT_EQ(rotary("CorvaneServos.UDB", "CSM", "CSM-A", "CDA-230-03R", false, true), 1);
    // The list is one element longer than the returned count: 2 for a count of 1 here, and 3 for a
    // count of 2 in the stepper test. Loop over the count, not over size().
    ASSERT_EQ(gSelectedMotorCheck.size(), 2u);
    const RotaryCandidateRecord& r = gSelectedMotorCheck[0];
    EXPECT_EQ(r.ProductKey, "CSM-A");
    EXPECT_EQ(r.DriveName, "CDA-230-03R");
    EXPECT_EQ(r.DriveID, 0);  // CSM-A has no pairing of that name
    EXPECT_EQ(r.sVoltage, "230 VAC");
    EXPECT_EQ(r.dVoltage, 230);
    EXPECT_EQ(r.AmbTemp, 25);
    // The resolver drive fails the pretest, with the model's findings; the record is kept.
    EXPECT_FALSE(r.PretestOk);
    EXPECT_NE(r.PretestText.find("Feedback is not Compatible"), std::string::npos) << r.PretestText;
    EXPECT_FALSE(r.Passed);
    // The load checks are still evaluated after the failed pretest, and they pass.
    EXPECT_TRUE(r.InertiaRatioOk && r.SpeedOk && r.ContTorqueOk);
    EXPECT_NEAR(r.RmsDemand, RmsTorque(2.6e-5), 1e-12);
    EXPECT_EQ(r.CandidateSortRow, (std::array<int16_t, 4>{0, 0, 0, 0}));

    // This call refills the list, so the reference r must not be used after it; the new record is
    // fetched again below.
    ASSERT_EQ(rotary("CorvaneServos.UDB", "CSM", "CSM-A", "CDA-230-03"), 1);
    const RotaryCandidateRecord& ok = gSelectedMotorCheck[0];
    EXPECT_EQ(ok.DriveID, 1);
    EXPECT_TRUE(ok.Passed && ok.PretestOk && ok.ThermalOk && ok.PeakCurveOk && ok.ContCurveOk);
    EXPECT_EQ(ok.PretestText, "");
    EXPECT_GT(ok.NominalTorque, 0);
}

TEST_F(Retests, DriveOutsideTheDriveTableIsAFindingNotTheFirstDrive) {
    // The motor is the one that passes with CDA-230-03, so the unknown drive name alone causes the
    // failure. The call still counts one record, which carries the finding.
    ASSERT_EQ(rotary("CorvaneServos.UDB", "CSM", "CSM-A", "CDA-999"), 1);
    const RotaryCandidateRecord& r = gSelectedMotorCheck[0];
    EXPECT_EQ(r.DriveName, "CDA-999");
    EXPECT_FALSE(r.Passed);
    EXPECT_FALSE(r.PretestOk);
    EXPECT_FALSE(r.ThermalOk);
    EXPECT_EQ(r.PretestText, "The drive \"CDA-999\" is not in the drive table of CorvaneServos.UDB.");
    // The catalog's own torques stand: the model was not asked.
    EXPECT_EQ(r.NominalTorque, 0.641);
    // No drive row was found, so there is no voltage to take over.
    EXPECT_EQ(r.dVoltage, 0);
}

TEST_F(Retests, StepperIsJudgedOnItsCatalogDataAndThreeCallsAreRatedTogether) {
    // The first two calls only collect records. The third finds no motor and adds none, but it has
    // rate set and so scores the two already there.
    rotary("CorvaneSteppers.UDB", "CST", "CST-1", "SD-A");
    rotary("CorvaneSteppers.UDB", "CST", "CST-3", "SD-A", true);
    ASSERT_EQ(rotary("CorvaneServos.UDB", "CSM", "NO-SUCH-KEY", "CDA-230-03", true, true), 2);
    ASSERT_EQ(gSelectedMotorCheck.size(), 3u);
    const RotaryCandidateRecord& s1 = gSelectedMotorCheck[0];
    EXPECT_EQ(s1.DriveName, "SD-A");
    EXPECT_EQ(s1.DriveID, 11);
    // A stepper can pass with PretestOk false, because the motor model is not run for it. The
    // ambient temperature and the voltage text stay unset for the same reason.
    EXPECT_TRUE(s1.Passed);
    EXPECT_FALSE(s1.PretestOk);
    EXPECT_EQ(s1.AmbTemp, 0);
    EXPECT_EQ(s1.sVoltage, "");
    const RotaryCandidateRecord& s3 = gSelectedMotorCheck[1];
    EXPECT_EQ(s3.DriveID, 0);
    EXPECT_EQ(s3.NominalTorque, 0.2);  // no pairing SD-A: the motor's own torques
    // Rated against the minima of both records: the same rotor, the same demand.
    const double rms = RmsTorque(2e-5), peak = AccelerationTorque(2e-5);
    // The divisors are the torques of the pair: CST-1 has 0.3 with its pairing, CST-3 has 0.2 of
    // its own. The continuous part of CST-3 is therefore 0.3 / 0.2 = 1.5 times as large, while the
    // peak parts are equal.
    EXPECT_NEAR(s1.Score, 90 * rms / 0.3 + 10 * peak / 0.6, 1e-9);
    EXPECT_NEAR(s3.Score, 90 * rms / 0.2 + 10 * peak / 0.6, 1e-9);
}

TEST_F(Retests, LinearMotorCountsItsSpeedCheck) {
    ASSERT_EQ(linear("CLF-A", "CDA-230-06"), 1);
    const LinearCandidateRecord& a = gLinearSelectedMotorCheck[0];
    EXPECT_TRUE(a.Passed && a.SpeedOk && a.PretestOk && a.ThermalOk);
    EXPECT_EQ(a.DriveID, 21);
    EXPECT_EQ(a.MaxSpeed, 5000);
    EXPECT_EQ(a.sVoltage, "230 VAC");
    EXPECT_EQ(a.Weight, 0);
    EXPECT_EQ(a.MotorKb, 40.3);
    EXPECT_TRUE(a.WithinTorqueFactors);

    // A speed demand of 6000 mm/s above its 5000: every other check passes, the pair does not.
    ASSERT_EQ(linear("CLF-A", "CDA-230-06", 6000), 1);
    const LinearCandidateRecord& b = gLinearSelectedMotorCheck[0];
    EXPECT_FALSE(b.SpeedOk);
    EXPECT_TRUE(b.PretestOk && b.ThermalOk && b.PeakCurveOk && b.ContCurveOk);
    EXPECT_FALSE(b.Passed);

    // An unknown drive still yields a record with a finding, whereas the unknown motor below
    // yields none.
    EXPECT_EQ(linear("CLF-A", "L-999"), 1);
    EXPECT_EQ(gLinearSelectedMotorCheck[0].PretestText,
              "The drive \"L-999\" is not in the drive table of CorvaneLinear.UDB.");
    EXPECT_EQ(linear("NO-SUCH-KEY", "CDA-230-06"), 0);
    // The count is 0, and the single element left is the extra one at the end of the list.
    EXPECT_EQ(gLinearSelectedMotorCheck.size(), 1u);
}
