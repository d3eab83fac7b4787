/*
 * Checks how a mechanism's output becomes revolutions per unit of length, and whether a mechanism
 * or a whole axis chain holds enough data to calculate with. Small builders put the lead or the
 * diameters into the parameter slots the conversion reads. The fixture loads a unit table and its
 * conversion factors first, which the conversions depend on. Tables of cases then compare value,
 * unit and return flag with hand arithmetic, and the last test applies the completeness rule along
 * a chain.
 */
#include "calc/linear_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "calc_fixture.h"

// pi = 3.14159265358979 in the hand arithmetic below.

namespace {

// Left at its defaults, a parameter is mandatory (status 0) and has factor 1; status 1 makes it
// optional, which the completeness cases rely on.
ParameterRecord Par(double data, int16_t unitId = 0, double factor = 1, int16_t unitType = 0, int16_t status = 0) {
    ParameterRecord p;
    p.Data = data;
    p.UnitID = unitId;
    p.Factor = factor;
    p.UnitType = unitType;
    p.Status = status;
    return p;
}

using calc_test::Mechanism;

// Unit ids as the program fixes them: 7 mm, 8 in (type 3); 43 rev/mm (basic), 41 mm/rev,
// 47 rev/in, 45 in/rev (type 10). 41 and 45 are the reciprocal partners of 43 and 47.
constexpr int16_t kMm = 7, kIn = 8, kRevPerMm = 43, kMmPerRev = 41, kRevPerIn = 47, kInPerRev = 45;

class LinearOutput : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        gUnitList = {
            {kMm, 3, "M", "mm", true, true},
            {kIn, 3, "EE", "in", true, false},
            {kRevPerMm, 10, "M", "rev/mm", true, true},
            {kMmPerRev, 10, "M", "mm/rev", false, false},
            {kRevPerIn, 10, "EE", "rev/in", true, false},
            {kInPerRev, 10, "EE", "in/rev", false, false},
        };
        gnUnitListCount = static_cast<int16_t>(gUnitList.size());
        // An entry reads from-unit, to-unit, factor. Two factors are markers and not multipliers:
        // -1 means the reciprocal, as between mm/rev and rev/mm, and 0 sends the value through a
        // formula.
        gConversionFactors = {
            {kIn, kMm, 25.4},           {kMmPerRev, kRevPerMm, -1},
            {kInPerRev, kRevPerIn, -1}, {kRevPerIn, kRevPerMm, 1 / 25.4},
            {kInPerRev, kRevPerMm, 0},
        };
        gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
    }
};

// Leadscrew with its lead (parameter 3) and the linear actuator likewise.
MechanismRecord Leadscrew(ParameterRecord lead) {
    return Mechanism(kMechLeadscrew, {Par(20, kMm), Par(500, kMm), Par(7.85), lead, Par(90)});
}
MechanismRecord Actuator(ParameterRecord lead) {
    return Mechanism(kMechCorvaneActuator, {Par(1e-5), Par(0), Par(300, kMm), lead, Par(90)});
}
// RackPinion: its lead is parameter 5; parameter 3 (the rack length) must not be taken for it.
MechanismRecord RackPinion(ParameterRecord lead) {
    return Mechanism(kMechRackPinion, {Par(40, kMm), Par(30, kMm), Par(50), Par(1000, kMm), Par(7.85), lead, Par(90)});
}
// Rollers: roller 1 outer diameter (parameter 0) and roller 2 outer diameter (parameter 5).
MechanismRecord Rollers(int16_t id, ParameterRecord outer1, ParameterRecord outer2) {
    // The type decides which diameter counts: roller 1 for the nip roll and the centre winder,
    // roller 2 for the surface winder. With 100 and 50 mm the results, 0.00318 and 0.00637 rev/mm,
    // tell the two apart.
    return Mechanism(id, {outer1, Par(40, kMm), Par(200, kMm), Par(7.85), Par(2), outer2});
}
// Only the motor pulley's diameter enters the value. The load pulley matters through its unit: if
// that differs, the motor diameter is first scaled to the basic length unit.
MechanismRecord Conveyor(ParameterRecord motorPulley, ParameterRecord loadPulley) {
    return Mechanism(kMechConveyor, {motorPulley, Par(3), Par(2), loadPulley, Par(2)});
}

}  // namespace

TEST(LinearMechanism, OutputKindOfEveryType) {
    for (int16_t id : {1, 5, 6, 9, 61, 62, 67}) EXPECT_TRUE(mbFctIsLinearMechanism(id)) << id;
    for (int16_t id : {0, 2, 3, 4, 7, 8, 50, 54, 65, 66, -1}) EXPECT_FALSE(mbFctIsLinearMechanism(id)) << id;
}

// A lead in length per revolution is inverted and takes the partner unit. One of 0 or below cannot
// be inverted and gives 0, yet the call still returns true, because the flag reports a linear
// mechanism and not a usable value.
TEST_F(LinearOutput, ConversionFactors) {
    struct Case {
        const char* name;
        MechanismRecord mechanism;
        bool toBasic;
        double value;
        int16_t unit;
    };
    const Case cases[] = {
        {"leadscrew, revolutions per length", Leadscrew(Par(5, kRevPerMm)), false, 5, kRevPerMm},
        // 1 / 5 in the reciprocal partner
        {"leadscrew, length per revolution", Leadscrew(Par(5, kMmPerRev, -1)), false, 0.2, kRevPerMm},
        {"leadscrew, no lead", Leadscrew(Par(0, kMmPerRev, -1)), false, 0, kMmPerRev},
        {"leadscrew, negative lead", Leadscrew(Par(-2, kMmPerRev, -1)), false, 0, kMmPerRev},
        // 0 in/rev has no factor to rev/mm: converted by formula, still 0
        {"leadscrew, no lead, basic", Leadscrew(Par(0, kInPerRev)), true, 0, kRevPerMm},
        // 1 / 4 rev/in, then x 1/25.4 = 0.0098425197 rev/mm
        {"actuator, length per revolution", Actuator(Par(4, kInPerRev)), false, 0.25, kRevPerIn},
        {"actuator, basic", Actuator(Par(4, kInPerRev)), true, 0.25 / 25.4, kRevPerMm},
        {"rack-pinion", RackPinion(Par(10, kMmPerRev, -1)), false, 0.1, kRevPerMm},
        // 1 / (pi x 100) = 0.0031830989
        {"conveyor, one diameter unit", Conveyor(Par(100, kMm), Par(50, kMm)), false, 0.00318309886184, kRevPerMm},
        // 4 in x 25.4 = 101.6 mm: 1 / (pi x 101.6) = 0.0031329713, beside the basic length unit
        {"conveyor, two diameter units", Conveyor(Par(4, kIn, 25.4, 3), Par(50, kMm, 1, 3)), false, 0.00313297132071,
         kMm},
        // no factor relates mm to rev/mm: the value stays, the unit becomes rev/mm
        {"conveyor, two diameter units, basic", Conveyor(Par(4, kIn, 25.4, 3), Par(50, kMm, 1, 3)), true,
         0.00313297132071, kRevPerMm},
        {"conveyor, no diameter", Conveyor(Par(0, kMm), Par(50, kMm)), false, 0, kRevPerMm},
        {"nip roll", Rollers(kMechNipRoll, Par(100, kMm), Par(50, kMm)), false, 0.00318309886184, kRevPerMm},
        {"nip roll, basic", Rollers(kMechNipRoll, Par(100, kMm), Par(50, kMm)), true, 0.00318309886184, kRevPerMm},
        // 1 / (pi x 4) = 0.0795774715 rev/in; / 25.4 = 0.0031329713 rev/mm
        {"centre winder, inch roll", Rollers(kMechWinder1, Par(4, kIn, 25.4), Par(50, kMm)), false, 0.0795774715459,
         kRevPerIn},
        {"centre winder, inch roll, basic", Rollers(kMechWinder1, Par(4, kIn, 25.4), Par(50, kMm)), true,
         0.00313297132071, kRevPerMm},
        // the support roller on the motor: 1 / (pi x 50) = 0.0063661977
        {"surface winder", Rollers(kMechWinder2, Par(100, kMm), Par(50, kMm)), false, 0.00636619772368, kRevPerMm},
    };
    for (const Case& c : cases) {
        // No case expects 99, so an output the call leaves unwritten fails the comparison.
        double value = 99;
        int16_t unit = 99;
        EXPECT_TRUE(mbFctGetLinearConversion(c.mechanism, value, unit, c.toBasic)) << c.name;
        // The margin is relative, with 1e-15 added so that the cases expecting 0 do not end up
        // with a margin of 0.
        EXPECT_NEAR(value, c.value, std::fabs(c.value) * 1e-9 + 1e-15) << c.name;
        EXPECT_EQ(unit, c.unit) << c.name;
    }
}

TEST_F(LinearOutput, RotaryOutputHasNoConversion) {
    for (int16_t id : {0, 2, 3, 4, 7, 65, 66, -1}) {
        for (bool toBasic : {false, true}) {
            // All six parameters hold a valid 5 rev/mm, so the refusal must come from the type and
            // not from a missing lead.
            MechanismRecord m = Mechanism(id, {Par(5, kRevPerMm), Par(5, kRevPerMm), Par(5, kRevPerMm),
                                               Par(5, kRevPerMm), Par(5, kRevPerMm), Par(5, kRevPerMm)});
            double value = 99;
            int16_t unit = 99;
            EXPECT_FALSE(mbFctGetLinearConversion(m, value, unit, toBasic)) << id;
            EXPECT_EQ(value, -1.0) << id;
            EXPECT_EQ(unit, -1) << id;
        }
    }
}

// For a gearbox, a 0 counts as missing if it is mandatory and lies within DataNumber. Disk and
// coupling follow another rule: they need either a weight or the geometry and density to form one,
// and the disk needs its diameter even when the weight is entered.
TEST_F(LinearOutput, MechanismDataComplete) {
    struct Case {
        const char* name;
        MechanismRecord mechanism;
        bool complete;
    };
    const int16_t optional = 1;
    MechanismRecord pastCount = Mechanism(kMechGearbox, {Par(90), Par(1e-4), Par(10), Par(0)});
    pastCount.DataNumber = 3;  // the mandatory 0 in slot 3 is not in use
    MechanismRecord oversized = Mechanism(kMechGearbox, {Par(90), Par(1e-4), Par(10), Par(3)});
    // A count cut to fourteen takes in the unfilled slots too. Making their zeros optional keeps
    // them from failing the check, so the case tests the cut alone.
    for (auto& p : oversized.Parameters)
        if (p.Data == 0) p.Status = optional;
    oversized.DataNumber = 40;  // cut to the fourteen slots
    const Case cases[] = {
        {"gearbox filled", Mechanism(kMechGearbox, {Par(90), Par(1e-4), Par(10), Par(3)}), true},
        {"gearbox, mandatory value 0", Mechanism(kMechGearbox, {Par(90), Par(0), Par(10), Par(3)}), false},
        {"gearbox, optional value 0", Mechanism(kMechGearbox, {Par(90), Par(0, 0, 1, 0, optional), Par(10), Par(3)}),
         true},
        {"gearbox, value 0 past the count", pastCount, true},
        {"gearbox, count above the slots", oversized, true},
        // weight 0, geometry and density given: the inertia can be formed
        {"disk from geometry", Mechanism(kMechDisk, {Par(100), Par(10), Par(0), Par(7.85)}), true},
        {"disk, entered weight", Mechanism(kMechDisk, {Par(100), Par(0), Par(5), Par(0)}), true},
        {"disk, weight but no diameter", Mechanism(kMechDisk, {Par(0), Par(10), Par(5), Par(7.85)}), false},
        {"disk, nothing", Mechanism(kMechDisk, {Par(0), Par(0), Par(0), Par(0)}), false},
        {"coupling, entered weight", Mechanism(kMechCoupling, {Par(50), Par(0), Par(0), Par(2), Par(0)}), true},
        {"coupling, no weight, no density", Mechanism(kMechCoupling, {Par(50), Par(20), Par(40), Par(0), Par(0)}),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(mbFctIsMechanismDataComplete(c.mechanism), c.complete) << c.name;
}

// Index -1 asks about the whole chain, which a single incomplete mechanism fails; 0 and above ask
// about one position. An empty chain or a position outside it passes, whereas an unknown axis
// fails.
TEST_F(LinearOutput, CheckOfAnAxisChain) {
    EXPECT_FALSE(mbFctCheckMechanismData(4, -1)) << "unknown axis";
    mSubAddAxis(1, kRotaryAxisKind);
    EXPECT_TRUE(mbFctCheckMechanismData(1, -1)) << "no mechanism";
    EXPECT_TRUE(mbFctCheckMechanismData(1, 0)) << "no mechanism";

    AxisRecord& axis = Axis(1);
    axis.Mechanisms[0] = Mechanism(kMechGearbox, {Par(90), Par(1e-4), Par(10), Par(3)});
    axis.Mechanisms[1] = Mechanism(kMechDisk, {Par(0), Par(0), Par(0), Par(0)});  // incomplete
    axis.Mechanisms[2] = Mechanism(kMechDisk, {Par(100), Par(10), Par(5), Par(0)});
    axis.Mechanisms[3] = Mechanism(kMechDisk, {Par(0), Par(0), Par(0), Par(0)});  // not in the chain
    axis.NumberOfMechanisms = 3;
    struct Case {
        int16_t k;
        bool complete;
    };
    // Position 3 is just past the chain: its disk is empty, yet the answer is true because
    // NumberOfMechanisms bounds the check.
    const Case cases[] = {{-1, false}, {0, true}, {1, false}, {2, true}, {3, true}, {-2, true}};
    for (const Case& c : cases) EXPECT_EQ(mbFctCheckMechanismData(1, c.k), c.complete) << c.k;

    // This disk has weight 0 but full geometry and density, so the one gap in the chain closes.
    // The empty disk in slot 3 still does not count.
    Axis(1).Mechanisms[1] = Mechanism(kMechDisk, {Par(100), Par(10), Par(0), Par(7.85)});
    EXPECT_TRUE(mbFctCheckMechanismData(1, -1)) << "every mechanism complete";
}
