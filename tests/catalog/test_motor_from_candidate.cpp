// A candidate becomes the axis's motor in the units of the current unit system.
#include "catalog/motor_from_candidate.h"

#include <gtest/gtest.h>

#include "search_fixture.h"

using namespace search_test;
using calc_test::kPoundForce;
using calc_test::kPoundInch;

namespace {

// The candidate holds its values in fixed units whatever the unit system: rev/s, N and torques in
// Nm. The brake and gear values are all filled, so that a dropped or misplaced one shows in the
// motor record.
RotaryCandidateRecord servo() {
    RotaryCandidateRecord c;
    c.ManufacturerName = "Corvane";
    c.FamilyName = "CSM";
    c.ProductKey = "CSM-060-064-230";
    c.DriveName = "CDA-230-03";
    c.MotorTypeID = 12;
    c.sVoltage = "230 VAC";
    c.dVoltage = 230;
    c.AmbTemp = 40;
    // This and the next two values are supply options that must not reach the axis; the rotary
    // test compares them with the axis as it was before.
    c.OptPowerIndex = 1;
    c.ChkUserDefinedValue = 1;
    c.DriveVoltage = 48;
    c.MaxSpeed = 100;  // rev/s
    c.NominalTorque = 0.641;
    c.MaxTorque = 2.05;
    c.Inertia = 2.6e-5;
    c.Kt = 0.2777;
    c.Weight = 10.8;  // N
    c.BrakeInertia = 6e-6;
    c.GearRatio = 5;
    c.GearInertia = 1e-5;
    c.BrakeWeight = 2.94;
    return c;
}

class MotorFromCandidate : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        BuildRotaryAxis();
        BuildLinearAxis();
    }
    // Reads the motor back through the catalog's own getter, so the tests see what was stored on
    // the axis.
    static MotorRecord motor(int16_t axis) {
        MotorRecord m;
        mnFctGetMotorRecord(axis, m);
        return m;
    }
};

}  // namespace

TEST_F(MotorFromCandidate, RotaryCandidateTakesTheChosenUnitsOfEachUnitSystem) {
    struct Case {
        const char* what;
        int16_t units;
        bool brake;
        // In order: speed, nominal and peak torque, inertia, Kt, weight, brake inertia, gear
        // ratio, gear inertia, brake weight. Speed is in rpm: 100 rev/s x 60 = 6000. Kt and the
        // ratio have unit -1 and are not converted.
        std::array<double, 10> data;
        std::array<int16_t, 10> unit;
    };
    // Without the brake, entries 6 and 9 are 0 although the candidate carries 6e-6 and 2.94; their
    // units are still set.
    const Case cases[] = {
        {"metric with brake",
         1,
         true,
         {6000, 0.641, 2.05, 2.6e-5, 0.2777, 10.8, 6e-6, 5, 1e-5, 2.94},
         {11, 55, 55, 59, -1, 51, 59, -1, 59, 51}},
        {"English engineering without brake",
         0,
         false,
         {6000, 0.641 / kPoundInch, 2.05 / kPoundInch, 2.6e-5 / kPoundInch, 0.2777, 10.8 / kPoundForce, 0, 5,
          1e-5 / kPoundInch, 0},
         {11, 56, 56, 64, -1, 53, 64, -1, 64, 53}},
    };
    // A copy, not a reference, since the calls below change the axis itself.
    const AxisRecord before = Axis(kRotaryAxis);
    for (const Case& c : cases) {
        // The unit system must be set before the call, which converts while storing.
        gnUnits = c.units;
        mSubSetMotorFromRotaryResult(kRotaryAxis, servo(), c.brake);
        const MotorRecord m = motor(kRotaryAxis);
        EXPECT_EQ(m.MotorIdentifier, 12) << c.what;
        EXPECT_EQ(m.MotorManufacturer, "Corvane") << c.what;
        EXPECT_EQ(m.MotorProductFamily, "CSM") << c.what;
        EXPECT_EQ(m.MotorProductKey, "CSM-060-064-230") << c.what;
        EXPECT_EQ(m.Drive, "CDA-230-03") << c.what;
        ASSERT_EQ(m.MotorDataNumber, 10) << c.what;
        for (std::size_t k = 0; k < 10; ++k) {
            // The tolerance is relative, so an expected 0 must be met exactly.
            EXPECT_NEAR(m.Parameters[k].Data, c.data[k], std::fabs(c.data[k]) * 1e-12) << c.what << ", parameter " << k;
            EXPECT_EQ(m.Parameters[k].UnitID, c.unit[k]) << c.what << ", parameter " << k;
            // The definitions of the default motor type 10 stay: the axis had no motor.
            EXPECT_EQ(m.Parameters[k].TextID, 1000 + static_cast<int>(k)) << c.what;
        }
        const AxisRecord& axis = Axis(kRotaryAxis);
        EXPECT_EQ(axis.sVoltage, "230 VAC") << c.what;
        EXPECT_EQ(axis.dVoltage, 230) << c.what;
        EXPECT_EQ(axis.AmbTemp, 40) << c.what;
        // The axis keeps its own supply options.
        EXPECT_EQ(axis.OptPowerIndex, before.OptPowerIndex) << c.what;
        EXPECT_EQ(axis.ChkUserDefinedValue, before.ChkUserDefinedValue) << c.what;
        EXPECT_EQ(axis.DriveVoltage, before.DriveVoltage) << c.what;
    }
}

// The count comes from the motor already on the axis, not from the candidate, which has more
// values than fit.
TEST_F(MotorFromCandidate, LinearCandidateKeepsTheParameterCountOfTheAxisMotor) {
    LinearCandidateRecord c;
    c.MotorTypeID = 201;
    c.ProductKey = "CLF-040-200-230";
    c.MaxSpeed = 5000;  // mm/s
    c.NominalForce = 200;
    c.MaxForce = 495;
    c.ForcerMass = 19.6133;
    c.FrictionForce = 4;
    c.MotorKb = 40.3;
    c.Weight = 19.6;
    // The axis's linear motor holds five parameters: only those are stored.
    MotorRecord five;
    // The fill comes first, since it sets up the whole record for type 201; the count is then cut
    // to five before storing.
    mSubFillMotorRecord(five, 201);
    five.MotorDataNumber = 5;
    mSubSetMotorRecord(kLinearAxis, five, false);
    gnUnits = 0;
    mSubSetMotorFromLinearResult(kLinearAxis, c);
    const MotorRecord m = motor(kLinearAxis);
    ASSERT_EQ(m.MotorDataNumber, 5);
    EXPECT_NEAR(m.Parameters[0].Data, 5000 / 25.4, 1e-9);  // in/s
    EXPECT_EQ(m.Parameters[0].UnitID, 23);
    // Forces stay as they are even with units 0, unlike the speed (5000 / 25.4 = 196.85) and the
    // forcer weight.
    EXPECT_EQ(m.Parameters[1].Data, 200);
    EXPECT_NEAR(m.Parameters[3].Data, 19.6133 / kPoundForce, 1e-12);  // lb
    EXPECT_EQ(m.Parameters[4].Data, 4);
    // Index 5 is the first past the count of five, so the candidate's remaining values must not
    // spill into it.
    EXPECT_EQ(Axis(kLinearAxis).MotorParameters[5].Data, 0);
}
