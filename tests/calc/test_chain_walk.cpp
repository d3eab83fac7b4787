/*
 * Exercises the evaluation of a whole chain: load data become weight, inertia, mass or force, and
 * the mechanisms then run from the load end to the motor, each handing its totals to the one
 * before it. Tests fill the load, the chain and the motion profile of axis 1 and start either the
 * walk over the peak values or the one per segment. The first leaves its answer in the axis
 * record, the second in vectors passed by the caller. Position 0 of the chain is the motor side,
 * so the walk goes through the array backwards.
 */
#include "calc/chain_walk.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/calc_error.h"
#include "calc/mechanism_values.h"
#include "calc_fixture.h"

// Hand arithmetic: rho' = 7.85 x 9.81e-6 = 7.70085e-5, g = 9806.7, 2g = 19613.4,
// pi = 3.14159265358979. Load inertias in the internal scale (1/1000 kg·m²).

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Mechanism;
using calc_test::Plain;
using calc_test::Quantity;

using Move = calc_test::LinearMove;

// Supplies axis 1 and short setters for the three inputs of a walk. The setters only store data;
// nothing is calculated until a test calls a walk or the load step.
class ChainWalk : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
    }

    // A move is start speed, end speed, time and the flag that applies the load. A move written
    // without the flag counts as loaded, which the tests with three values rely on.
    static void SetProfile(const std::vector<Move>& moves) { calc_test::SetRotaryProfile(Axis(1), moves); }

    static void SetLoad(int16_t type, std::initializer_list<double> values) {
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = type;
        int16_t k = 0;
        for (double v : values) axis.LoadParameters[static_cast<std::size_t>(k++)] = Dim(v);
        // Parameters past this count keep what an earlier call stored.
        axis.LoadDataNumber = k;
    }

    static void SetChain(std::initializer_list<MechanismRecord> chain) {
        AxisRecord& axis = Axis(1);
        int16_t k = 0;
        for (const MechanismRecord& m : chain) axis.Mechanisms[static_cast<std::size_t>(k++)] = m;
        // Only the count ends the chain. Records in later positions stay in the array, so a
        // shorter chain set after a longer one still has the old mechanisms behind it.
        axis.NumberOfMechanisms = k;
    }
};

// Leadscrew: d 20 (r 10), 1000 mm, density 7.85, 0.2 rev/mm, 90 %, mu 0.1, preload 0.02 N·m,
// thrust 30 N, carriage 50 N, horizontal, 0.0005 kg·m² at the input.
MechanismRecord Leadscrew() {
    return Mechanism(kMechLeadscrew, {Dim(20), Dim(1000), Dim(7.85), Quantity(0.2, 10, 43), Plain(90), Plain(0.1),
                                      Dim(0.02), Dim(30), Dim(50), Plain(0), Dim(0.0005), Dim(0)});
}
// Speed is multiplied and torque divided by the ratio, and the efficiency raises what the motor
// has to supply. The inertia is in kg·m², so 0.001 appears as 1 in the internal scale.
MechanismRecord Gearbox(double efficiency, double inertia, double ratio) {
    return Mechanism(kMechGearbox, {Plain(efficiency), Dim(inertia), Plain(ratio), Dim(0)});
}
// Belt-pulley: motor pulley d 50 (r 25) 2 N, one load pulley d 100 (i 2) 4 N, belt 1 N, 90 %.
MechanismRecord BeltPulley() {
    // Both densities are 0, so the entered 2 N and 4 N stand unchecked and no weight warning
    // arises.
    return Mechanism(kMechBeltPulley, {Dim(50), Dim(2), Dim(0), Dim(0), Plain(1), Dim(100), Dim(4), Dim(0), Dim(0),
                                       Dim(1), Plain(90), Dim(0)});
}

TEST_F(ChainWalk, LoadStepByLoadType) {
    const struct {
        int16_t type;
        std::vector<double> values;
        // Types up to 24 describe a rotary load and write weight and inertia; 25 to 28 describe a
        // linear one and write mass and force. Types 26 to 28 repeat the shapes of 21 to 23, so
        // their mass is the same weight divided by g: 15.12058 / 9806.7 = 0.00154186.
        double weight, inertia, mass, force;
    } cases[] = {
        {-1, {}, 0, 0, -7, -7},
        {20, {150}, 150, 0, -7, -7},
        // r 25: W = 100 x 7.70085e-5 x 625 x pi = 15.1205836165; J = W x 625 / 2g.
        {21, {100, 50, 7.85}, 15.120583616498081, 0.4818320515724607, -7, -7},
        // W = 100 x ((2500 - 400) x pi / 4) x 7.70085e-5 = 12.7012902379; J = (625 + 100) x W / 2g.
        {22, {100, 20, 50, 7.85}, 12.701290237858387, 0.4694971510522056, -7, -7},
        // W = 40 x 100 x 30 x 7.70085e-5 = 9.24102; J = (1600 + 900) x (W / g) / 12.
        {23, {100, 40, 30, 7.85}, 9.24102, 0.19631603903453756, -7, -7},
        {24, {0.002}, 0, 2, -7, -7},
        {25, {80, 12}, -7, -7, 80, 12},
        {26, {100, 50, 7.85}, -7, -7, 15.120583616498081 / 9806.7, 0},
        {27, {100, 20, 50, 7.85}, -7, -7, 12.701290237858387 / 9806.7, 0},
        {28, {100, 40, 30, 7.85}, -7, -7, 9.24102 / 9806.7, 0},
        {29, {1, 2, 3, 4}, -7, -7, -7, -7},  // not a load type: nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = c.type;
        // Each row overwrites only as many parameters as it has. Type 24 therefore runs with 40,
        // 30 and 7.85 still behind its 0.002, and must ignore them.
        for (std::size_t k = 0; k < c.values.size(); ++k) axis.LoadParameters[k] = Dim(c.values[k]);
        // A marker no load can produce: a field still at -7 afterwards was not written, while a 0
        // was written on purpose.
        axis.LoadWeight.Value = axis.LoadInertia.Value = axis.LoadMass.Value = axis.LoadForce.Value = -7;
        // With false the step does not look at the motion profile. The axis has no segments here,
        // and with true the weight and inertia would become 0.
        mSubCalcLoadValues(axis, false);
        ExpectClose(axis.LoadWeight.Value, c.weight, "weight");
        ExpectClose(axis.LoadInertia.Value, c.inertia, "inertia");
        ExpectClose(axis.LoadMass.Value, c.mass, "mass");
        ExpectClose(axis.LoadForce.Value, c.force, "force");
    }
}

// The load counts for the peak walk as soon as one segment in use applies it. A row with no speed
// and no time is not in use, so its flag is ignored, and it does not hide the rows after it
// either.
TEST_F(ChainWalk, LoadCountsWhenASegmentInUseAppliesIt) {
    const struct {
        const char* name;
        std::vector<Move> moves;
        bool counts;
    } cases[] = {
        {"first segment applies it", {{0, 5, 1, 1}, {5, 0, 1, 0}}, true},
        {"an empty row before the loaded one", {{0, 0, 0, 0}, {0, 5, 1, 1}}, true},
        {"no segment applies it", {{0, 5, 1, 0}, {5, 0, 1, 0}}, false},
        {"only an empty row has the flag", {{0, 0, 0, 1}, {0, 5, 1, 0}}, false},
        {"no segment at all", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLoad(21, {100, 50, 7.85});
        SetProfile(c.moves);
        AxisRecord& axis = Axis(1);
        // Stands in for a mass from an earlier linear load, which the rotary load type below does
        // not write.
        axis.LoadMass.Value = 3;
        // The true makes the load depend on the profile, unlike the test above.
        mSubCalcLoadValues(axis, true);
        ExpectClose(axis.LoadWeight.Value, c.counts ? 15.120583616498081 : 0, "weight");
        ExpectClose(axis.LoadInertia.Value, c.counts ? 0.4818320515724607 : 0, "inertia");
        EXPECT_EQ(axis.LoadMass.Value, 3);  // a linear value is never dropped
    }
}

// Without mechanisms nothing is converted, so the load values arrive at the motor as they are.
// Peak speed and peak acceleration may come from different segments: here both are reached in the
// second, where the acceleration counts by magnitude.
TEST_F(ChainWalk, EmptyChainGivesTheLoadAtTheMotor) {
    SetLoad(24, {0.002});
    SetProfile({{0, 6, 2}, {6, -4, 1}});  // peaks: 6 rev/s and |(-4 - 6) / 1| = 10 rev/s²
    mSubCalcMechanismChain(1);
    const AxisRecord& axis = Axis(1);
    ExpectClose(axis.LoadVelocity.Value, 6, "load speed");
    ExpectClose(axis.LoadAcceleration.Value, 10, "load acceleration");
    ExpectClose(axis.RotaryResults[0].Value, 6, "motor speed");
    ExpectClose(axis.RotaryResults[1].Value, 0.002, "motor inertia");
    // The motor torque slot holds load torque only. The torque needed to accelerate the inertia is
    // not in it, so a pure inertia load gives exactly 0.
    EXPECT_EQ(axis.RotaryResults[2].Value, 0);

    std::vector<double> inertias, torques;
    mSubCalcSegmentChainValues(1, inertias, torques);
    // The vectors have one entry more than there are segments, and that last entry is 0. Both
    // segments apply the load, so both show the full inertia.
    EXPECT_EQ(inertias, (std::vector<double>{0.002, 0.002, 0}));
    EXPECT_EQ(torques, (std::vector<double>{0, 0, 0}));
}

TEST_F(ChainWalk, TwoMechanisms) {
    // Disk d 100, t 10, 7.85: W = 6.0482334466 N, J = W x 2500 / 2g = 0.7709312825; load 0.01
    // kg·m² = 10; gearbox i 10, 90 %, 0.001 kg·m² (1): (10 + 0.77093) / 100 / 0.9 + 1.
    SetLoad(24, {0.01});
    // The gearbox is at the motor and the disk at the load. Swapped, the disk would turn at 50 and
    // its inertia would not be divided by 10² x 0.9.
    SetChain({Gearbox(90, 0.001, 10), Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(0), Dim(7.85)})});
    SetProfile({{0, 5, 1}});
    mSubCalcMechanismChain(1);
    const AxisRecord& axis = Axis(1);
    ExpectClose(axis.RotaryResults[0].Value, 50, "motor speed");
    ExpectClose(axis.RotaryResults[1].Value, 0.0011196770142501771, "motor inertia");
    // Neither a disk nor a gearbox creates load torque, and the load brings no force or friction.
    EXPECT_EQ(axis.RotaryResults[2].Value, 0);
    ExpectClose(axis.Mechanisms[1].Results[0].Value, 5, "disk speed");
    ExpectClose(axis.Mechanisms[0].Results[0].Value, 50, "gearbox speed");
    // The walk ends at position 0, so the shared total still holds the motor side value: 5 rev/s²
    // at the load times 10.
    ExpectClose(gdChainAcceleration, 50, "motor acceleration");
}

TEST_F(ChainWalk, ThreeMechanismsPerSegment) {
    // Leadscrew with the 100 N load: J 0.6341113309, T 59.7887357730, friction 33.2629119243
    // (chain_steps_linear tests); without it J 0.6269364471, T 50.9467944901, friction
    // 24.4209706414. Gearbox i 5, 95 %, 0.0001 kg·m²: J / 25 / 0.95 + 0.1, T / 4.75. Belt-pulley
    // i 2, 90 %: own 1 / (0.9 g) x 625 + 625 x 2 / 2g + 1/4 x (2500 x 4 / 2g) / 0.9, plus
    // 1/4 x J / 0.9; T / 1.8.
    SetLoad(20, {100});
    // From motor to load. The leadscrew is the only one of the three that produces torque; the
    // other two divide it by 4.75 and 1.8.
    SetChain({BeltPulley(), Gearbox(95, 0.0001, 5), Leadscrew()});
    // The middle move runs at constant speed without the load, so one profile covers both chain
    // states.
    SetProfile({{0, 4, 0.5, 1}, {4, 4, 1, 0}, {4, 0, 0.5, 1}});
    std::vector<double> inertias, torques, friction;
    mSubCalcSegmentChainValues(1, inertias, torques, friction);
    ASSERT_EQ(inertias.size(), 4u);
    // Inertia in kg·m², then torque and friction in N·m. Loaded torque: 59.78874 / 4.75 / 1.8 =
    // 6.99283 N·mm = 0.00699283 N·m.
    const double loaded[] = {0.000311366017503068, 0.006992834593330278, 0.003890399055476564};
    // Only the 100 N load goes away; thrust, carriage and preload remain: 50.94679 / 4.75 / 1.8 =
    // 5.95869 N·mm.
    const double unloaded[] = {0.00031128210073333, 0.005958689414045706, 0.0028562538761919935};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const double* e = i == 1 ? unloaded : loaded;
        ExpectClose(inertias[i], e[0], "inertia");
        ExpectClose(torques[i], e[1], "torque");
        ExpectClose(friction[i], e[2], "friction");
    }
    // The additional entry after the last segment is zero in all three vectors.
    EXPECT_EQ(inertias[3], 0);
    EXPECT_EQ(torques[3], 0);
    EXPECT_EQ(friction[3], 0);

    // The peak walk applies the load because the first and third moves do, so it must give the
    // loaded numbers even though one segment runs without it.
    mSubCalcMechanismChain(1);
    const AxisRecord& axis = Axis(1);
    ExpectClose(axis.LoadVelocity.Value, 4, "load speed");
    // The steepest change is 4 rev/s within 0.5 s.
    ExpectClose(axis.LoadAcceleration.Value, 8, "load acceleration");
    ExpectClose(axis.RotaryResults[0].Value, 40, "motor speed, 4 x 5 x 2");
    ExpectClose(axis.RotaryResults[1].Value, loaded[0], "motor inertia");
    ExpectClose(axis.RotaryResults[2].Value, loaded[1], "motor torque");
    // The load is worked out afresh for this walk, so the unloaded segment of the previous one has
    // not left it at 0.
    EXPECT_EQ(axis.LoadWeight.Value, 100);
    EXPECT_EQ(axis.NumberOfWarnings, 0);
}

TEST_F(ChainWalk, LinearProfileTurnsIntoRevolutionsOnlyThroughAConversion) {
    // 0 -> 100 mm/s in 1 s through 0.2 rev/mm: 20 rev/s and 20 rev/s² at the screw.
    SetLoad(20, {100});
    AxisRecord& axis = Axis(1);
    // Written field by field because SetProfile only makes rotary profiles.
    axis.MotionMode = 1;
    axis.NumberOfMotionSegments = 1;
    axis.Segments[0].StartVelocity = Quantity(0, 4, 22);
    axis.Segments[0].EndVelocity = Quantity(100, 4, 22);
    axis.Segments[0].Time = Quantity(1, 22, 77);
    axis.Segments[0].Acceleration = Quantity(0, 7, 37);
    axis.Segments[0].Distance = Quantity(0, 1, 7);
    // Without this flag the 100 N load would not be part of the walk; the speeds checked below do
    // not depend on it.
    axis.Segments[0].LoadWeightApplied = Plain(1);
    SetChain({Leadscrew()});
    mSubCalcMechanismChain(1);
    ExpectClose(Axis(1).LoadVelocity.Value, 20, "through the lead");
    ExpectClose(Axis(1).LoadAcceleration.Value, 20, "through the lead");

    // Left in linear mode after the screw became a gearbox, or with no mechanism at all: the
    // profile counts as rotary, not turned negative by a missing conversion.
    for (int16_t mechanisms : {1, 0}) {
        SCOPED_TRACE(mechanisms);
        SetChain({Gearbox(90, 0.001, 10)});
        // Overrides the count that SetChain has just set to 1. In the second round the gearbox
        // still sits in position 0 but must not take part.
        Axis(1).NumberOfMechanisms = mechanisms;
        mSubCalcMechanismChain(1);
        // The number 100 is kept as it is and read as rev/s, with no factor applied.
        ExpectClose(Axis(1).LoadVelocity.Value, 100, "as rotary");
        ExpectClose(Axis(1).LoadAcceleration.Value, 100, "as rotary");
        // With the gearbox the motor turns ten times as fast; with no mechanism it turns with the
        // load.
        ExpectClose(Axis(1).RotaryResults[0].Value, mechanisms == 1 ? 1000 : 100, "motor speed");
    }
}

TEST_F(ChainWalk, EachWalkStartsFromAResetAxis) {
    SetLoad(20, {100});
    SetProfile({{0, 5, 1}});
    // A belt-pulley without data warns twice on every walk.
    SetChain({Mechanism(kMechBeltPulley, {Dim(50), Dim(0), Dim(0), Dim(0), Plain(1), Dim(100), Dim(0)})});
    mSubCalcMechanismChain(1);
    // A second walk without a reset would append its two warnings to the first pair and leave
    // four.
    mSubCalcMechanismChain(1);
    EXPECT_EQ(calc_test::WarningIds(Axis(1)), (std::vector<int16_t>{406, 407}));
    mSubCalcMechanismChain(9);  // unknown: nothing happens
    // Filled beforehand, and with different lengths, to show that the function replaces the
    // contents and does not append.
    std::vector<double> inertias{1, 2}, torques{3};
    mSubCalcSegmentChainValues(9, inertias, torques);
    // An unknown axis has no segments, so only the closing zero entry is left.
    EXPECT_EQ(inertias, std::vector<double>{0});
    EXPECT_EQ(torques, std::vector<double>{0});
}

// The efficiency of a chain is the product of the factors of its mechanisms, returned as a
// fraction: 0.9 x 0.8 = 0.72. Each type keeps its percentage in a different parameter, so six
// mechanisms at 50 % yield 1/64 only if every one is read from the right place.
TEST_F(ChainWalk, ChainEfficiency) {
    const struct {
        const char* name;
        std::vector<MechanismRecord> chain;
        double eta;
    } cases[] = {
        {"gearbox 90 % and leadscrew 80 %",
         {Gearbox(90, 0, 10), Mechanism(kMechLeadscrew, {Dim(0), Dim(0), Dim(0), Dim(0), Plain(80)})},
         0.72},
        {"efficiency 0 counts as 100 %", {Gearbox(0, 0, 10)}, 1},
        {"each type's own parameter",
         {Mechanism(kMechBeltPulley,
                    {Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Plain(50)}),
          Mechanism(kMechConveyor, {Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Plain(50)}),
          Mechanism(kMechRackPinion, {Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Plain(50)}),
          Mechanism(kMechRotaryTable, {Plain(50)}), Mechanism(kMechCorvaneGear, {Dim(0), Dim(0), Dim(0), Plain(50)}),
          Mechanism(kMechCorvaneActuator, {Dim(0), Dim(0), Dim(0), Dim(0), Plain(50)})},
         1.0 / 64},
        {"types without an efficiency, the generic's own included",
         {Mechanism(kMechGeneric, {Dim(0), Dim(0), Plain(2), Plain(50)}), Mechanism(kMechCoupling, {Plain(50)}),
          Mechanism(kMechDisk, {Plain(50)}), Mechanism(kMechNipRoll, {Plain(50)}), Mechanism(kMechWinder1, {Plain(50)}),
          Mechanism(kMechWinder2, {Plain(50)})},
         1},
        {"empty chain", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AxisRecord& axis = Axis(1);
        for (std::size_t k = 0; k < c.chain.size(); ++k) axis.Mechanisms[k] = c.chain[k];
        // The empty chain is the case that needs this most: six winder and roll style records from
        // the row before are still in the array, and only a count of 0 keeps them out.
        axis.NumberOfMechanisms = static_cast<int16_t>(c.chain.size());
        ExpectClose(mdFctGetChainEfficiency(1), c.eta, "efficiency");
    }
    // For an unknown axis the result is 1, which leaves a value multiplied or divided by it
    // unchanged.
    EXPECT_EQ(mdFctGetChainEfficiency(9), 1);
}

}  // namespace
