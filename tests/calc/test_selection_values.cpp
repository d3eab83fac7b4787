/*
 * Checks the figures by which a motor is judged against an axis: margins in percent, the demand
 * array, the speeds per segment and the accessors for stored results. The fixture builds a rotary
 * axis 1 and a linear axis 2 with motion profiles short enough to work out by hand; the tests then
 * change the profile, the motor or the mechanisms and ask again. Torque margins also depend on the
 * global gdMinTorqueFactor and stored results on gnUnits, so these are set before the calls they
 * affect.
 */
#include "calc/selection_values.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "calc/calc_error.h"
#include "calc/chain_walk.h"
#include "calc/rotary_axis.h"
#include "calc_fixture.h"
#include "core/settings.h"

// The axes of test_motor_check.cpp. Rotary: J_L = 0.01 / 2pi kg·m², no chain; 0 -> 10 rev/s in
// 1 s, 1 s at 10, 10 -> 0 in 1 s, 1 s dwell: RMS sqrt(0.005) = 0.0707107 N·m, peak 0.1 at
// 10 rev/s. Linear: 10 kg level; RMS sqrt(50) = 7.0710678 N, peak 10, speed 1000 mm/s.

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Plain;
using calc_test::Quantity;

// The 2 pi cancels when rev/s² becomes rad/s²: at 10 rev/s² the torque is 0.01 / 2pi x 2pi x 10 =
// 0.1 N·m.
constexpr double kLoadInertia = 0.01 / (2 * 3.14159265358979);

// The defaults describe a motor with half the load's inertia and no gear, so a case names just
// what differs. Designated initializers must follow the order of these members.
struct Motor {
    double maxSpeed = 50, nominal = 0.2, peak = 0.3;
    double inertia = kLoadInertia / 2, ratio = 0, gearInertia = 0;
};

// The count of 9 covers indices 0 to 8. Parameters 4 and 5 are not set here and keep what
// MotorRecord starts with.
MotorRecord Record(const Motor& m) {
    MotorRecord r;
    r.MotorIdentifier = kMotorGeneric;
    r.MotorProductKey = "M1";
    r.MotorDataNumber = 9;
    r.Parameters[0] = Dim(m.maxSpeed);
    r.Parameters[1] = Dim(m.nominal);
    r.Parameters[2] = Dim(m.peak);
    r.Parameters[3] = Dim(m.inertia);
    r.Parameters[6] = Dim(0);
    r.Parameters[7] = Plain(m.ratio);
    r.Parameters[8] = Dim(m.gearInertia);
    return r;
}

class SelectionValues : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::InstallForceAndPowerUnits();
        // The factor multiplies the torque demand: 1 leaves it as it is, 1.5 lowers a torque
        // margin to two thirds.
        gdMinTorqueFactor = 1;
        mSubAddAxis(1, kRotaryAxisKind);
        // Load type 24 carries the inertia itself in parameter 0, so no load geometry enters the
        // expected values.
        Axis(1).LoadIdentifier = 24;
        Axis(1).LoadDataNumber = 1;
        Axis(1).LoadParameters[0] = Dim(kLoadInertia);
        // Torque acts in two of the four seconds, which gives the RMS: sqrt((0.1² + 0.1²) / 4) =
        // 0.0707107.
        calc_test::SetRotaryProfile(Axis(1), {{0, 10, 1}, {10, 10, 1}, {10, 0, 1}, {0, 0, 1}});

        mSubAddAxis(2, 0);
        // 98.067 N is the weight of 10 kg, so gaining 1000 mm/s in 1 s takes 10 kg x 1 m/s² = 10
        // N.
        calc_test::SetLinearLoad(Axis(2), 25, {Dim(98.067), Dim(0), Plain(0)});
        calc_test::SetLinearProfile(Axis(2), {{0, 1000, 1}, {1000, 1000, 1}, {1000, 0, 1}, {0, 0, 1}});
    }
};

// The kind picks the quantity: 2 speed, 3 rated torque, 4 peak torque, 5 or 0 inertia, while 1
// gives 0. A margin of 100 means that the motor just meets the demand or, for inertia, equals the
// load.
TEST_F(SelectionValues, RotaryMargins) {
    const struct {
        const char* name;
        Motor motor;
        int16_t kind;
        double factor, margin;
    } cases[] = {
        {"speed", {}, 2, 1, 500},                          // 50 / 10
        {"rated torque", {}, 3, 1.5, 188.56180831641268},  // 0.2 / (0.0707107 x 1.5)
        {"peak torque", {}, 4, 1.5, 200},                  // 0.3 / (0.1 x 1.5)
        {"inertia", {}, 5, 1, 50},                         // (J_L / 2) / J_L
        {"inertia, kind 0", {}, 0, 1, 50},
        // J_L / 4 + J_L / 4 through the gear of ratio 2.
        {"inertia through the gear", {.ratio = 2, .gearInertia = kLoadInertia / 4}, 5, 1, 100},
        {"another kind", {}, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdMinTorqueFactor = c.factor;
        ExpectClose(mdFctGetRotaryMotorMargins(1, Record(c.motor), c.kind, false), c.margin, "margin");
    }
    // With the axis's motor of rotor J_L the torques double: 0.2 / 0.1414214.
    gdMinTorqueFactor = 1;
    // The rotor that counts is that of the motor installed here, not of the record being judged.
    // With J_L installed the RMS is 0.1414214 and the margin 141.42; the candidate's J_L / 2 would
    // give 0.1060660 and 188.56.
    mSubSetMotorRecord(1, Record(Motor{.inertia = kLoadInertia}), false);
    ExpectClose(mdFctGetRotaryMotorMargins(1, Record(Motor{}), 3, true), 141.4213562373095, "with the motor");
    // The motor is still installed, but false keeps its rotor out of the demand: 0.2 / 0.0707107
    // is 282.84 %, the earlier margin with its factor of 1.5 undone.
    ExpectClose(mdFctGetRotaryMotorMargins(1, Record(Motor{}), 3, false), 188.56180831641268 * 1.5, "without");

    // A dwell alone: no speed, no torque demand; the margins are 0, not a division by zero.
    calc_test::SetRotaryProfile(Axis(1), {{0, 0, 1}});
    EXPECT_EQ(mdFctGetRotaryMotorMargins(1, Record(Motor{}), 2, false), 0);
    EXPECT_EQ(mdFctGetRotaryMotorMargins(1, Record(Motor{}), 3, false), 0);
    // Axis 9 was never added. An unknown axis gives the same 0 as an axis without demand, so a
    // caller cannot tell them apart by the result.
    EXPECT_EQ(mdFctGetRotaryMotorMargins(9, Record(Motor{}), 2, false), 0);
}

// The kinds are numbered differently from the rotary ones: 1 speed, 2 rated force, 3 peak force,
// and 0 gives 0 instead of the inertia margin.
TEST_F(SelectionValues, LinearMargins) {
    MotorRecord motor;
    motor.MotorIdentifier = kMotorLinear;
    motor.MotorDataNumber = 5;
    motor.Parameters[0] = Dim(2000);
    motor.Parameters[1] = Dim(10);
    motor.Parameters[2] = Dim(30);
    const struct {
        int16_t kind;
        double factor, margin;
    } cases[] = {
        {1, 1, 200},                 // 2000 / 1000
        {2, 1, 141.42135623730948},  // 10 / 7.0710678
        {3, 1, 300},                 // 30 / 10
        {3, 1.5, 200},               // 30 / 15
        {0, 1, 0},
    };
    for (const auto& c : cases) {
        // Axis 2 has no motor installed, so there is no motor mass to add and both settings must
        // give the same margin.
        for (bool withMotor : {false, true}) {
            SCOPED_TRACE(std::to_string(c.kind) + (withMotor ? " with" : " without"));
            gdMinTorqueFactor = c.factor;
            ExpectClose(mdFctGetLinearMotorMargins(2, motor, c.kind, withMotor), c.margin, "margin");
        }
    }
    EXPECT_EQ(mdFctGetLinearMotorMargins(9, motor, 1, false), 0);
}

TEST_F(SelectionValues, RotaryDemandArray) {
    // The RMS and peak in the array come from the demand stored by this call, so it has to run
    // first.
    mSubCalcRotaryRMSTorque(1, false);
    std::vector<double> demand(2, -1);
    ASSERT_TRUE(mbFctGetRotaryDemandArray(1, demand, false));
    ASSERT_EQ(demand.size(), 4u);
    ExpectClose(demand[0], 10, "speed");
    ExpectClose(demand[1], kLoadInertia, "reflected inertia");
    ExpectClose(demand[2], 0.07071067811865475, "RMS");
    ExpectClose(demand[3], 0.1, "peak");
    // The walk for the inertia leaves the demand as computed.
    ExpectClose(Axis(1).RotaryResults[3].Value, 0.07071067811865475, "RMS kept");

    // In English units the results are stored in lb·in and come back in N·m.
    gnUnits = 0;
    mSubSetMotorRecord(1, Record(Motor{.inertia = kLoadInertia}), false);
    mSubCalcRotaryRMSTorque(1, true);
    // One lb·in is about 0.113 N·m, so 0.2 N·m is stored as about 1.77.
    ExpectClose(Axis(1).PeakTorqueDemand.Value, 0.2 / calc_test::kPoundInch, "stored in lb·in");
    ASSERT_TRUE(mbFctGetRotaryDemandArray(1, demand, true));
    ExpectClose(demand[2], 0.1414213562373095, "RMS with the motor");
    ExpectClose(demand[3], 0.2, "peak with the motor");
    EXPECT_FALSE(mbFctGetRotaryDemandArray(9, demand, true));
}

// The speed kept for a segment is its end point of larger magnitude, with its sign; on a tie the
// start wins. The return value is the largest magnitude, so -150 rev/s is listed as -9000 rpm but
// returned as 9000.
TEST_F(SelectionValues, SegmentSpeedsAndSpeedRatio) {
    // In rpm: +100 -> -150 rev/s keeps -9000; 80 -> -80 keeps the start, 4800.
    calc_test::SetRotaryProfile(Axis(1), {{100, -150, 1}, {80, -80, 1}});
    std::vector<double> speeds;
    ExpectClose(mdFctGetRotaryDemandValues(1, speeds), 9000, "largest");
    ASSERT_EQ(speeds.size(), 3u);
    ExpectClose(speeds[0], -9000, "segment 0");
    ExpectClose(speeds[1], 4800, "segment 1");
    // The list is one entry longer than the profile, and the extra last entry is 0.
    EXPECT_EQ(speeds[2], 0);

    // A gearbox of ratio 5: 50 rev/s at the motor, 10 at the load.
    calc_test::SetRotaryProfile(Axis(1), {{0, 10, 1}, {10, 0, 1}});
    MechanismRecord gearbox = calc_test::Mechanism(kMechGearbox, {Plain(100), Dim(0), Plain(5), Dim(0)});
    for (ParameterRecord& p : gearbox.Parameters) p.Status = 1;
    Axis(1).Mechanisms[0] = gearbox;
    Axis(1).NumberOfMechanisms = 1;
    mSubCalcMechanismChain(1);
    ExpectClose(mdFctGetRotarySpeedRatio(1), 5, "ratio");

    // The segment records stay filled; the count alone ends the profile. The list then shrinks to
    // its closing 0.
    Axis(1).NumberOfMotionSegments = 0;
    EXPECT_EQ(mdFctGetRotaryDemandValues(1, speeds), 0);
    EXPECT_EQ(speeds, std::vector<double>{0});
    // The gearbox of ratio 5 is still in the chain, yet without motion there are no speeds to
    // divide and the result is 0.
    EXPECT_EQ(mdFctGetRotarySpeedRatio(1), 0);
    EXPECT_EQ(mdFctGetRotarySpeedRatio(9), 0);
}

// The numbers differ from field to field, so a selector that reads the wrong one shows up. Axis 1
// is rotary, but its linear fields are read just the same.
TEST_F(SelectionValues, Accessors) {
    AxisRecord& axis = Axis(1);
    axis.RmsTorqueDemand = {1.5, 56};
    axis.PeakTorqueDemand = {2.5, 56};
    axis.MaxSpeedDemand = {30, 10};
    for (int16_t k = 0; k < 7; ++k) axis.RotaryResults[k] = {10.0 + k, static_cast<int16_t>(50 + k)};
    axis.RmsForceDemand = {3.5, 97};
    axis.PeakForceDemand = {4.5, 97};
    axis.MaxLinearSpeedDemand = {700, 22};
    for (int16_t k = 0; k < 7; ++k) axis.LinearResults[k] = {20.0 + k, static_cast<int16_t>(90 + k)};

    const double rotary[] = {1.5, 2.5, 30};
    const double linear[] = {3.5, 4.5, 700};
    const int16_t rotaryUnits[] = {56, 56, 10};
    const int16_t linearUnits[] = {97, 97, 22};
    for (int16_t k = 0; k < 3; ++k) {
        int16_t unit = -9;
        EXPECT_EQ(mdFctGetRotaryResult(1, k, unit), rotary[k]);
        EXPECT_EQ(unit, rotaryUnits[k]);
        EXPECT_EQ(mvFctGetLinearResult(1, k, unit), linear[k]);
        EXPECT_EQ(unit, linearUnits[k]);
    }
    int16_t unit = -9;
    EXPECT_EQ(mdFctGetRotaryResult(1, 3, unit), 0);
    EXPECT_EQ(mvFctGetLinearResult(9, 0, unit), 0);
    EXPECT_EQ(unit, -9);  // left as it was

    for (int16_t k = 0; k < 7; ++k) {
        EXPECT_EQ(mdFctGetRotaryRequirement(1, k, unit), 10.0 + k);
        EXPECT_EQ(unit, 50 + k);
        EXPECT_EQ(mvFctGetLinearRequirement(1, k, unit), 20.0 + k);
        EXPECT_EQ(unit, 90 + k);
    }
    EXPECT_EQ(mdFctGetRotaryRequirement(9, 0, unit), 0);
    EXPECT_EQ(unit, -1);
    // Valid indices are 0 to 6. An index outside them throws, whereas selector 3 of the result
    // accessor above gives 0.
    EXPECT_THROW(mdFctGetRotaryRequirement(1, 7, unit), CalculationError);
    EXPECT_THROW(mvFctGetLinearRequirement(1, -1, unit), CalculationError);
}

}  // namespace
