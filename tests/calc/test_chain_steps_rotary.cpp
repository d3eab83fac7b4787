/*
 * Runs single rotary mechanism steps and compares what they leave behind with numbers worked out
 * by hand. Each case starts from a freshly reset axis, places one mechanism record in the first
 * chain position, loads the shared running totals with known incoming values and calls the step
 * dispatch. The step rewrites those totals in place and stores its own results and warnings on the
 * axis, so the checks read both. Because the totals are globals, they have to be set again before
 * every step that is checked against numbers.
 */
#include "calc/chain_steps_rotary.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/calc_error.h"
#include "calc/chain_walk.h"
#include "calc_fixture.h"
#include "core/settings.h"

// Hand arithmetic: rho' = 7.85 x 9.81e-6 = 7.70085e-5, g = 9806.7, 2g = 19613.4,
// pi = 3.14159265358979. Torques and inertias in the internal scale (N·mm, 1/1000 kg·m²).

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Mechanism;
using calc_test::Plain;
using calc_test::WarningIds;

// Turns an acceleration in rev/s² into rad/s². With inertia in 1/1000 kg·m² the product 2 pi x a x
// J comes out in N·mm, so it can be added to the load torque directly.
constexpr double kTwoPi = 2 * 3.14159265358979;

// Incoming totals of every case: T 2000, friction 500, J 40, 10 rev/s, 20 rev/s².
constexpr double kTin = 2000, kFin = 500, kJin = 40, kVin = 10, kAin = 20;

// Keeps axis 1 as the only axis. Tests that loop over cases must rebuild it themselves, since
// SetUp runs once per test and not once per case.
class ChainStepsRotary : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // A percentage of the permitted speed at which the closeness warning starts. It is a
        // global, so a test that changes it relies on this line to bring 98 back for the next one.
        gdTerminalVelocityWarning = 98;
        mSubAddAxis(1, kRotaryAxisKind);
    }

    // The mechanism alone in the chain, run by the dispatch with the incoming totals.
    AxisRecord& Run(const MechanismRecord& m, bool loadFlag, double speed = kVin) {
        AxisRecord& axis = Axis(1);
        // The step accepts only positions inside the chain, so the count must be 1 before index 0
        // is run.
        axis.NumberOfMechanisms = 1;
        axis.Mechanisms[0] = m;
        // This has to come right before the step, which overwrites the totals: after a gearbox
        // with ratio 10 the speed is 100, and a second step without this line would start from
        // there.
        calc_test::SetChainTotals(kTin, kFin, kJin, speed, kAin);
        // The last argument is the thrust flag, which stays on for all the rotary cases; only the
        // load flag varies.
        mSubCalcMechanismStep(axis, 0, loadFlag, true);
        return axis;
    }
};

// Expected values on the motor side of the step, in the internal scale. The inertia is the total
// handed on, while own leaves out what came in: the gearbox at efficiency 0 hands on 40 / 100 + 1
// = 1.4 but owns 1.
struct StepCase {
    const char* name;
    MechanismRecord mechanism;
    bool loadFlag;
    double speed, acceleration, torque, friction, inertia, own;
};

// A weight of 0 together with a density makes the step compute the weight from the geometry. The
// load pulleys default to the opposite, an entered 10 N and no density, so they raise no warning
// unless a case asks for one.
MechanismRecord BeltPulley(double motorWeight, double motorDensity, double loadDensity = 0, double loadWeight = 10) {
    // Motor pulley d 50 (r1 25), thickness 20; two load pulleys d 100 (r2 50, i 2) of 10 N,
    // thickness 10; belt 5 N; 80 %; 0.1 N·m at the input.
    return Mechanism(kMechBeltPulley, {Dim(50), Dim(motorWeight), Dim(20), Dim(motorDensity), Plain(2), Dim(100),
                                       Dim(loadWeight), Dim(10), Dim(loadDensity), Dim(5), Plain(80), Dim(0.1)});
}

// Motor pulley weight from geometry: 7.70085e-5 x 20 x 625 x pi = 3.0241167233 N.
constexpr double kMotorPulleyWeight = 3.0241167232996164;
// J1 = 625 x 3.0241167233 / 19613.4 = 0.0963664103; J2 = 2500 x 10 / 19613.4 = 1.2746387674;
// belt 5 / (0.8 x 9806.7) x 625 = 0.3983246148; pulleys 1/4 x 1.2746387674 x 2 / 0.8 = 0.7966492296.
constexpr double kBeltOwn = 0.3983246148041645 + 0.09636641031449214 + 0.796649229608329;

TEST_F(ChainStepsRotary, EachStepAlone) {
    const StepCase cases[] = {
        // Incoming inertia 1/4 x 40 / 0.8 = 12.5; torque 2000 / (2 x 0.8) + 100, friction 500 / 1.6.
        {"belt-pulley", BeltPulley(0, 7.85), true, 20, 40, 1350, 312.5, kBeltOwn + 12.5, kBeltOwn},
        {"belt-pulley without the load side", BeltPulley(0, 7.85), false, 20, 40, 100, 0, kBeltOwn, kBeltOwn},
        // Hollow weight 50 x 7.70085e-5 x (400 - 100) x pi = 3.6289400680; J = 500 x W / 19613.4.
        {"coupling", Mechanism(kMechCoupling, {Dim(40), Dim(20), Dim(50), Dim(0), Dim(7.85)}), true, 10, 20, 2000, 500,
         40 + 0.09251175390191245, 0.09251175390191245},
        // W = 10 x 7.70085e-5 x 2500 x pi = 6.0482334466; J = W x 2500 / 19613.4.
        {"disk", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(0), Dim(7.85)}), true, 10, 20, 2000, 500,
         40 + 0.7709312825159371, 0.7709312825159371},
        // i 10, 90 %: J 40 / 100 / 0.9 + 1, T 2000 / 9, F 500 / 9.
        {"gearbox", Mechanism(kMechGearbox, {Plain(90), Dim(0.001), Plain(10), Dim(0)}), true, 100, 200, 2000.0 / 9,
         500.0 / 9, 0.4 / 0.9 + 1, 1},
        {"gearbox at efficiency 0 (100 %)", Mechanism(kMechGearbox, {Plain(0), Dim(0.001), Plain(10)}), true, 100, 200,
         200, 50, 1.4, 1},
        {"gearbox without the load side", Mechanism(kMechGearbox, {Plain(90), Dim(0.001), Plain(10)}), false, 100, 200,
         0, 0, 1, 1},
        // i 5, 95 %, friction 50: J 40 / 25 / 0.95 + 0.2, T 2000 / 4.75 + 50, F 500 / 4.75 + 50.
        {"gear reducer", Mechanism(kMechCorvaneGear, {Plain(5), Dim(0.0002), Dim(0.05), Plain(95)}), true, 50, 100,
         2000 / 4.75 + 50, 500 / 4.75 + 50, 1.6 / 0.95 + 0.2, 0.2},
        // i 4, 80 %: J 40 / 16 / 0.8 + 0.5, T 2000 / 3.2 + 200, F 500 / 3.2.
        {"generic", Mechanism(kMechGeneric, {Dim(0.0005), Dim(0.2), Plain(4), Plain(80)}), true, 40, 80, 825, 156.25,
         3.625, 0.5},
        // Ratio 0: nothing reflected, J 40 / 0.8 + 0.5, T 2000 + 200.
        {"generic with ratio 0", Mechanism(kMechGeneric, {Dim(0.0005), Dim(0.2), Plain(0), Plain(80)}), true, 10, 20,
         2200, 500, 50.5, 0.5},
        // Table d 200 (r 100), t 10: Wt = 10 x 7.70085e-5 x 10000 x pi = 24.1929337864 N, with the
        // 50 N load 74.1929337864 N; J = 74.19293 x 10000 / 19613.4 = 37.8276758677; i 3, 90 %:
        // (40 + 37.82767587) / 9 / 0.9 + 1; own 24.19293 x 10000 / 19613.4 / 9 / 0.9 + 1.
        {"rotary table",
         Mechanism(kMechRotaryTable, {Plain(90), Dim(0.001), Plain(3), Dim(999), Dim(200), Dim(10), Dim(7.85), Dim(0)}),
         true, 30, 60, 0, 0, 10.608355045397719, 2.522827224722839},
        {"a type without a step", Mechanism(8, {Dim(5)}), true, 10, 20, 2000, 500, 40, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one axis, so results and warnings of the previous case would still be
        // there without this reset. The last row depends on it, because it expects a result slot
        // that nobody has written.
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
        // Set after the axis is added, since the reset would drop it. Of these steps only the
        // rotary table takes the weight into account: 24.1929 N of table plus 50 N gives the
        // 74.1929 N in its inertia.
        Axis(1).LoadWeight.Value = 50;
        const AxisRecord& axis = Run(c.mechanism, c.loadFlag);
        ExpectClose(gdChainSpeed, c.speed, "speed");
        ExpectClose(gdChainAcceleration, c.acceleration, "acceleration");
        ExpectClose(gdChainLoadTorque, c.torque, "load torque");
        ExpectClose(gdChainFrictionTorque, c.friction, "friction torque");
        ExpectClose(gdChainInertia, c.inertia, "inertia");
        // No row may warn: where a weight is needed, either the weight or the density is given.
        EXPECT_TRUE(WarningIds(axis).empty());
        const auto& results = axis.Mechanisms[0].Results;
        // An identifier without a step passes the totals through untouched, so the checks above
        // still apply to it, but the remaining result slots have nothing to compare.
        if (c.mechanism.Identifier == 8) {
            EXPECT_EQ(results[0].Value, 0);  // no step, no results
            continue;
        }
        // The results are stored in kg·m² and N·m, hence the division by 1000 for all but the
        // speed.
        ExpectClose(results[0].Value, c.speed, "result speed");
        ExpectClose(results[1].Value, c.inertia / 1000, "result inertia");
        ExpectClose(results[2].Value, c.torque / 1000, "result load torque");
        // Total torque is load torque plus the torque to accelerate the inertia handed on, both at
        // the motor side. Gearbox at 90 %: 222.22 + 2 pi x 200 x 1.44444 = 2037.4 N·mm, stored as
        // 2.0374.
        ExpectClose(results[3].Value, (c.torque + kTwoPi * c.acceleration * c.inertia) / 1000, "result total torque");
        ExpectClose(results[4].Value, c.own / 1000, "result own inertia");
    }
}

// An entered weight is kept when it lies close to the one computed from geometry and density, and
// is replaced with a warning when it does not. Without a density there is nothing to compare it
// with, so it stays; without either, the pulley adds no inertia and a different warning is raised.
TEST_F(ChainStepsRotary, BeltPulleyWeightChecks) {
    // J1 and J2 scale with the weight used; the rest of the own inertia stays.
    constexpr double kJ1 = 0.09636641031449214, kJ2Reflected = 0.796649229608329, kBelt = 0.3983246148041645;
    const struct {
        const char* name;
        MechanismRecord mechanism;
        std::vector<int16_t> warnings;
        // Own inertia in 1/1000 kg·m². The load pulley share was worked out for 10 N, so a
        // computed weight of 6.0482 N scales it by 0.60482.
        double own;
    } cases[] = {
        {"entered within 1 % stays",
         BeltPulley(kMotorPulleyWeight * 1.005, 7.85),
         {},
         kBelt + kJ1 * 1.005 + kJ2Reflected},
        {"2 % off takes the computed one", BeltPulley(kMotorPulleyWeight * 1.02, 7.85), {404}, kBeltOwn},
        {"no density: the entered one stays",
         BeltPulley(2, 0),
         {},
         kBelt + kJ1 * 2 / kMotorPulleyWeight + kJ2Reflected},
        {"neither weight nor density", BeltPulley(0, 0), {406}, kBelt + kJ2Reflected},
        // Load pulley d 100, t 10, density 7.85: 7.70085e-5 x 10 x 2500 x pi = 6.0482334466 N.
        {"load pulley 2 % off",
         BeltPulley(0, 7.85, 7.85, 6.048233446599233 * 0.98),
         {405},
         kBelt + kJ1 + kJ2Reflected * 0.6048233446599233},
        {"no load pulley weight", BeltPulley(0, 7.85, 0, 0), {407}, kBelt + kJ1},
        {"both pulleys missing", BeltPulley(0, 0, 0, 0), {406, 407}, kBelt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
        // The load flag is off because only the own inertia matters here, and that does not depend
        // on the incoming totals.
        const AxisRecord& axis = Run(c.mechanism, false);
        // Comparing whole vectors also fixes the order: the motor pulley is reported before the
        // load pulleys.
        EXPECT_EQ(WarningIds(axis), c.warnings);
        ExpectClose(axis.Mechanisms[0].Results[4].Value, c.own / 1000, "own inertia");
        for (int16_t w = 0; w < axis.NumberOfWarnings; ++w) {
            // A warning carries the position of its mechanism in the chain, which is 0 for a
            // mechanism standing alone.
            EXPECT_EQ(axis.Warnings[w].MechanismIndex, 0);
            EXPECT_EQ(axis.Warnings[w].MechanismTextID, 6);
        }
    }
}

// The same weight rule as for the belt-pulley, with a separate pair of warnings per type: the
// first when the computed weight replaces the entered one, the second when neither weight nor
// density is given. Only the warnings are compared here.
TEST_F(ChainStepsRotary, CouplingAndDiskWeightChecks) {
    const struct {
        const char* name;
        MechanismRecord mechanism;
        std::vector<int16_t> warnings;
    } cases[] = {
        {"coupling 2 % off",
         Mechanism(kMechCoupling, {Dim(40), Dim(20), Dim(50), Dim(3.6289400679595 * 1.02), Dim(7.85)}),
         {485}},
        {"coupling without data", Mechanism(kMechCoupling, {Dim(40), Dim(20), Dim(50), Dim(0), Dim(0)}), {486}},
        {"disk 2 % off", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(6.0482334466 * 0.98), Dim(7.85)}), {172}},
        {"disk without data", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(0), Dim(0)}), {173}},
        {"disk entered exactly", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(6.0482334466), Dim(7.85)}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
        EXPECT_EQ(WarningIds(Run(c.mechanism, true)), c.warnings);
    }
}

TEST_F(ChainStepsRotary, RotaryTableTerminalSpeed) {
    // Ratio 1, largest input speed 100, margin 98 %: 98 and above warns.
    const MechanismRecord table =
        Mechanism(kMechRotaryTable, {Plain(90), Dim(0), Plain(1), Dim(0), Dim(200), Dim(10), Dim(7.85), Dim(100)});
    // Above the limit the warning is 174; from the margin up to the limit it is 175. A margin of 0
    // switches both off, so even 101 against a limit of 100 stays silent.
    const struct {
        double speed, margin;
        std::vector<int16_t> warnings;
    } cases[] = {
        {99, 98, {175}}, {98, 98, {175}}, {101, 98, {174}}, {97, 98, {}}, {101, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
        // The step reads the margin while it runs, so it must be set before the call below.
        gdTerminalVelocityWarning = c.margin;
        // With ratio 1 the motor side turns at the given speed, so each row compares directly with
        // the limit of 100.
        EXPECT_EQ(WarningIds(Run(table, true, c.speed)), c.warnings);
    }
}

TEST_F(ChainStepsRotary, RotaryTablePassesNoTorqueAndOnlyItsOwnInertiaWithoutTheLoad) {
    const AxisRecord& axis = Run(
        Mechanism(kMechRotaryTable, {Plain(90), Dim(0.001), Plain(3), Dim(999), Dim(200), Dim(10), Dim(7.85), Dim(0)}),
        false);
    // Exact comparison is fine because the table sets the torque to zero instead of computing it;
    // the incoming 2000 must not come through.
    EXPECT_EQ(gdChainLoadTorque, 0);
    EXPECT_EQ(gdChainFrictionTorque, 0);
    // The incoming 40 is dropped too; with it the result would be (40 + 12.3349) / 9 / 0.9 + 1 =
    // 7.461.
    ExpectClose(gdChainInertia, 2.522827224722839, "table alone");  // 12.3349005 / 9 / 0.9 + 1
    ExpectClose(axis.Mechanisms[0].Results[4].Value, 2.522827224722839 / 1000, "own");
}

// These two types throw on a ratio of 0, unlike the generic mechanism, which then reflects nothing
// and carries on.
TEST_F(ChainStepsRotary, GearRatioZeroEndsTheWalk) {
    EXPECT_THROW(Run(Mechanism(kMechGearbox, {Plain(90), Dim(0.001), Plain(0)}), true), CalculationError);
    EXPECT_THROW(Run(Mechanism(kMechCorvaneGear, {Plain(0), Dim(0.001), Dim(0), Plain(90)}), true), CalculationError);
    // The runs above left one mechanism in the chain, so position 3 is past its end.
    EXPECT_THROW(mSubCalcMechanismStep(Axis(1), 3, true, true), CalculationError);  // outside the chain
}

}  // namespace
