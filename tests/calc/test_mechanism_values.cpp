#include "calc/mechanism_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc_fixture.h"

// Hand arithmetic below uses c = 9.81e-06, g = 9806.7, 2g = 19613.4, pi = 3.14159265358979.

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Mechanism;
using calc_test::Plain;

// BeltPulley: motor pulley d 50 (r1 25), load pulleys d 100 (r2 50, i 2), two of them, belt 1 N.
MechanismRecord BeltPulley(double motorWeight, double motorThickness, double motorDensity, double efficiency) {
    return Mechanism(kMechBeltPulley, {Dim(50), Dim(motorWeight), Dim(motorThickness), Dim(motorDensity), Plain(2),
                                       Dim(100), Dim(5), Dim(10), Dim(0), Dim(1), Plain(efficiency), Dim(0.7)});
}

// Conveyor: motor pulley d 60 (r1 30) 3 N, three load pulleys d 120 (r2 60, i 2) 2 N, belt 10 N,
// additional inertia 0.0001 kg·m².
MechanismRecord Conveyor(double efficiency) {
    return Mechanism(kMechConveyor, {Dim(60), Dim(3), Plain(3), Dim(120), Dim(2), Dim(10), Plain(0.2),
                                     Plain(efficiency), Dim(50), Plain(30), Dim(1, 1e-4)});
}

// Leadscrew: d 20 (r 10), length 500, density 7.85, carriage 100 N.
MechanismRecord Leadscrew(ParameterRecord lead, double efficiency) {
    return Mechanism(kMechLeadscrew, {Dim(20), Dim(500), Dim(7.85), lead, Plain(efficiency), Plain(0.1), Dim(0.2),
                                      Dim(40), Dim(100), Plain(0), Dim(0), Dim(1000)});
}

ParameterRecord Lead(double data, double factor, int16_t unitId = 0) {
    ParameterRecord p = Dim(data, factor);
    p.UnitID = unitId;
    return p;
}

// RackPinion: pinion d 40 (r 20), length 30, rack 50 N, density 7.85.
MechanismRecord RackPinion(double efficiency) {
    return Mechanism(kMechRackPinion, {Dim(40), Dim(30), Dim(50), Dim(2000), Dim(7.85), Dim(100), Plain(efficiency),
                                       Plain(0.1), Dim(0), Plain(0), Dim(0)});
}

// RotaryTable: additional 0.001 kg·m², table d 400 (r 200), thickness 20, density 7.85.
MechanismRecord RotaryTable(double efficiency, double ratio) {
    return Mechanism(kMechRotaryTable,
                     {Plain(efficiency), Dim(0.001), Plain(ratio), Dim(999), Dim(400), Dim(20), Dim(7.85), Dim(3000)});
}

// Rollers: roller 1 d 100/40 (r 50/20), length 200, density 7.85; n rollers 2 of outer d
// outer2, inner d 20 (r 10), length 200, density 2.7.
MechanismRecord Rollers(int16_t id, double count, double outer2, double inner2 = 20) {
    return Mechanism(id, {Dim(100), Dim(40), Dim(200), Dim(7.85), Plain(count), Dim(outer2), Dim(inner2), Dim(200),
                          Dim(2.7), Dim(30), Dim(0.5)});
}

struct InertiaCase {
    const char* name;
    MechanismRecord mechanism;
    double expected;  // kg·m²
};

class MechanismInertia : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // Pitch/lead units only: 43 rev/mm basic, 45 in/rev converted to it by formula.
        gUnitList = {{43, 10, "M", "rev/mm", true, true}, {45, 10, "EE", "in/rev", true, false}};
        gnUnitListCount = static_cast<int16_t>(gUnitList.size());
        gConversionFactors = {{45, 43, 0}};
        gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
        mSubAddAxis(1, kRotaryAxisKind);
    }

    // The inertia the design window asks for, with the mechanism in the middle of a chain.
    double InChain(const MechanismRecord& mechanism) {
        AxisRecord& axis = Axis(1);
        axis.Mechanisms[0] = Mechanism(kMechGearbox, {Plain(90), Dim(1), Plain(10), Dim(1)});
        axis.Mechanisms[1] = mechanism;
        axis.Mechanisms[2] = Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(5), Dim(0)});
        axis.NumberOfMechanisms = 3;
        return mdFctCalcMechanismValues(1, 1);
    }
};

}  // namespace

TEST_F(MechanismInertia, EveryTypeFromItsParameters) {
    const InertiaCase cases[] = {
        // W = 7.85 c 10 50² pi = 6.0482334466; J = W 2500 / 2g / 1000. Diameter 10 cm (factor 10).
        {"disk, weight from geometry", Mechanism(kMechDisk, {Dim(10, 10), Dim(10), Dim(0), Dim(7.85)}),
         7.709312825159e-4},
        // 5 x 2500 / 2g / 1000
        {"disk, entered weight without density", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(5), Dim(0)}),
         6.373193836867e-4},
        // 6.08 is 0.5 % above 6.0482334466: kept, 6.08 x 2500 / 2g / 1000
        {"disk, entered weight within 1 %", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(6.08), Dim(7.85)}),
         7.749803705630e-4},
        // 6.139 is 1.5 % above: the geometric weight counts
        {"disk, entered weight 1.5 % off", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(6.139), Dim(7.85)}),
         7.709312825159e-4},
        // W = 7.85 c 40 pi (25² - 10²) = 5.0805160951; J = (625 + 100) W / 2g / 1000
        {"coupling, weight from geometry", Mechanism(kMechCoupling, {Dim(50), Dim(20), Dim(40), Dim(0), Dim(7.85)}),
         1.877988604209e-4},
        // 725 x 2 / 2g / 1000
        {"coupling, entered weight", Mechanism(kMechCoupling, {Dim(50), Dim(20), Dim(40), Dim(2), Dim(0)}),
         7.392904850765e-5},
        // J1 = 625 x 2 / 2g = 0.0637319384, J2 = 2500 x 5 / 2g = 0.6373193837,
        // Jbelt = 1 / (0.8 g) x 625 = 0.0796649230, J2' = (1/2)² J2 x 2 / 0.8 = 0.3983246148
        {"belt-pulley, entered weights", BeltPulley(2, 20, 0, 80), 5.417214761337e-4},
        // Wc1 = 2.7 c 20 625 pi = 1.0401420577, J1 = 625 Wc1 / 2g = 0.0331451348
        {"belt-pulley, motor pulley weight from geometry", BeltPulley(0, 20, 2.7, 80), 5.111346725228e-4},
        // a negative efficiency drops belt and load pulleys: J1 / 1000
        {"belt-pulley, negative efficiency", BeltPulley(2, 20, 0, -50), 6.373193836867e-5},
        // J1 = 900 x 3 / 2g = 0.1376609869, J2 = 3600 x 2 / 2g = 0.3670959650,
        // J2' = (1/2)² J2 x 3 / 0.9 = 0.3059133042, Jbelt = 10 / (0.9 g) x 900 = 1.0197110139,
        // (Jbelt + 0.1 + J1 + J2') / 1000
        {"conveyor", Conveyor(90), 1.563285304945e-3},
        // Jbelt 0, J2' = (1/2)² J2 x 3 / -0.5 = -0.5506439475: (0.1 + J1 + J2') / 1000
        {"conveyor, negative efficiency", Conveyor(-50), -3.129829606290e-4},
        {"gearbox", Mechanism(kMechGearbox, {Plain(90), Dim(2, 1e-4), Plain(10), Dim(3)}), 2e-4},
        {"gearbox, negative inertia", Mechanism(kMechGearbox, {Plain(90), Dim(-3, 1e-4), Plain(10), Dim(3)}), -3e-4},
        {"generic", Mechanism(kMechGeneric, {Dim(5, 1e-5), Dim(2), Plain(4), Plain(80)}), 5e-5},
        {"gear reducer", Mechanism(kMechCorvaneGear, {Plain(5), Dim(1.2e-4), Dim(0.3), Plain(95), Dim(40)}), 1.2e-4},
        {"linear actuator", Mechanism(kMechCorvaneActuator, {Dim(7e-5), Plain(2), Dim(300), Dim(0.1)}), 7e-5},
        // Js = 10⁴ (500 x 7.85 c) pi / 2g = 0.0616745026; lead 4 mm/rev (factor -1): p = 0.25,
        // Jc = 1 / (0.25² x 4pi²) x 100 / g = 0.0041327331; (Jc / 0.9 + Js) / 1000
        {"leadscrew, length-per-revolution lead", Leadscrew(Lead(4, -1), 90), 6.626642824133e-5},
        // p = 0.2: Jc = 1 / (0.2² x 4pi²) x 100 / g = 0.0064573954
        {"leadscrew, revolutions-per-length lead", Leadscrew(Lead(0.2, 1), 90), 6.884938641387e-5},
        // 0.2 in/rev has no factor: p = 1 / (25.4 x 0.2) = 0.1968503937, Jc = 0.0066656852
        {"leadscrew, lead converted by formula", Leadscrew(Lead(0.2, 0, 45), 90), 6.908081946613e-5},
        // no lead: the screw alone, Js / 1000
        {"leadscrew, lead 0", Leadscrew(Lead(0, -1), 90), 6.167450260127e-5},
        // Jp = 20⁴ (30 x 7.85 c) pi / 2g = 0.0592075225, Jc = 400 x 50 / g = 2.0394220278,
        // (Jc / 0.8 + Jp) / 1000
        {"rack-pinion", RackPinion(80), 2.608485057244e-3},
        {"rack-pinion, negative efficiency", RackPinion(-50), 5.920752249722e-5},
        // Wt = 20 x 7.85 c 200² pi = 193.5434703, Jt = Wt 200² / 2g = 394.7168166,
        // Jr = Jt / 5² = 15.7886727; (Jr / 0.9 + 0.001 x 1000) / 1000
        {"rotary table", RotaryTable(90, 5), 1.854296962881e-2},
        // ratio 0 counts as 1: (Jt / 0.9 + 1) / 1000
        {"rotary table, ratio 0", RotaryTable(90, 0), 0.4395742407202},
        {"rotary table, negative ratio", RotaryTable(90, -5), 0.001},
        {"rotary table, negative efficiency", RotaryTable(-50, 5), 0.001},
        // W1 = 7.85 c 200 pi (50² - 20²) = 101.6103219, J1 = (2500 + 400) W1 / 2g = 15.0239088;
        // W2 = 2.7 c 200 pi (25² - 10²) = 8.7371933, J2 = (625 + 100) W2 / 2g = 0.3229662;
        // i = 25 / 50: (J1 + 2² x 2 x J2) / 1000
        {"nip roll", Rollers(kMechNipRoll, 2, 50), 1.760763837831e-2},
        {"centre winder", Rollers(kMechWinder1, 2, 50), 1.760763837831e-2},
        // i = 50 / 25: (2 x J2 + J1 / 2²) / 1000
        {"surface winder", Rollers(kMechWinder2, 2, 50), 4.401909594579e-3},
        // equal outer diameters, one support roller of d 100/40: J2 = 2900 x 2.7 c 200 pi 2100 / 2g
        // = 5.1674591; (J2 + J1) / 1000
        {"surface winder, one equal support roller", Rollers(kMechWinder2, 1, 100, 40), 2.019136792296e-2},
        {"surface winder, no support roller", Rollers(kMechWinder2, 0, 50), 3.755977208418e-3},
    };
    for (const InertiaCase& c : cases) {
        ExpectClose(mdFctCalcMechanismInertia(c.mechanism), c.expected, c.name);
        ExpectClose(InChain(c.mechanism), c.expected, std::string(c.name) + " (in a chain)");
    }
}

TEST_F(MechanismInertia, EfficiencyZeroCountsAsFull) {
    struct Case {
        const char* name;
        MechanismRecord zero, full, half;
    };
    const Case cases[] = {
        {"belt-pulley", BeltPulley(2, 20, 0, 0), BeltPulley(2, 20, 0, 100), BeltPulley(2, 20, 0, 50)},
        {"conveyor", Conveyor(0), Conveyor(100), Conveyor(50)},
        {"leadscrew", Leadscrew(Lead(4, -1), 0), Leadscrew(Lead(4, -1), 100), Leadscrew(Lead(4, -1), 50)},
        {"rack-pinion", RackPinion(0), RackPinion(100), RackPinion(50)},
        {"rotary table", RotaryTable(0, 5), RotaryTable(100, 5), RotaryTable(50, 5)},
    };
    for (const Case& c : cases) {
        const double full = mdFctCalcMechanismInertia(c.full);
        ExpectClose(mdFctCalcMechanismInertia(c.zero), full, c.name);
        EXPECT_GT(mdFctCalcMechanismInertia(c.half), full * 1.01) << c.name;
    }
    // By hand, the rotary table at 100 %: (Jt / 5² + 1) / 1000 with Jt = 394.7168166
    ExpectClose(mdFctCalcMechanismInertia(RotaryTable(0, 5)), 1.678867266593e-2, "rotary table");
}

TEST_F(MechanismInertia, NothingToShowGivesZero) {
    EXPECT_EQ(mdFctCalcMechanismValues(7, 0), 0) << "unknown axis";
    EXPECT_EQ(mdFctCalcMechanismValues(1, 0), 0) << "no mechanism";

    AxisRecord& axis = Axis(1);
    axis.Mechanisms[0] = Mechanism(8, {Dim(1), Dim(1), Dim(1)});
    axis.Mechanisms[1] = Mechanism(52, {Dim(100), Dim(10), Dim(5), Dim(7.85)});  // older code of the disk
    axis.Mechanisms[2] = Mechanism(kMechGearbox, {Plain(90), Dim(1), Plain(10), Dim(1)});
    axis.NumberOfMechanisms = 2;
    EXPECT_EQ(mdFctCalcMechanismValues(1, 0), 0) << "type without a formula";
    EXPECT_EQ(mdFctCalcMechanismValues(1, 1), 0) << "older type code";
    EXPECT_EQ(mdFctCalcMechanismValues(1, 2), 0) << "past the chain";
    EXPECT_EQ(mdFctCalcMechanismValues(1, -1), 0) << "negative index";

    // The per-type forms refuse an index outside the chain.
    EXPECT_THROW(mdFctGetGearboxInertia(Axis(1), 2), CalculationError);
    EXPECT_THROW(mdFctCalcDiskInertia(Axis(1), -1), CalculationError);
    EXPECT_THROW(mdFctGetParameterValue(Axis(1).Mechanisms[0], kMaxMechanismParameters), CalculationError);
}

TEST_F(MechanismInertia, PerTypeFormsReadTheirChainPosition) {
    AxisRecord& axis = Axis(1);
    axis.Mechanisms[0] = Mechanism(kMechGearbox, {Plain(90), Dim(2, 1e-4), Plain(10), Dim(3)});
    axis.Mechanisms[1] = Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(5), Dim(0)});
    axis.NumberOfMechanisms = 2;
    ExpectClose(mdFctGetGearboxInertia(Axis(1), 0), 2e-4, "gearbox at 0");
    ExpectClose(mdFctCalcDiskInertia(Axis(1), 1), 6.373193836867e-4, "disk at 1");
}

TEST(MechanismWeightRule, EnteredWeightAgainstGeometry) {
    struct Case {
        double entered, computed, weight;
        bool replaced;
    };
    const Case cases[] = {
        {100, 101, 100, false},                         // exactly 1 % above: entered kept
        {100, 99, 100, false},                          // exactly 1 % below
        {100, 101.5, 101.5, true},                      // 1.5 % off: geometry
        {100, 98.5, 98.5, true},   {0, 50, 50, false},  // no entry: geometry
        {100, 0, 100, false},                           // no geometry: entry
        {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        const CheckedWeight w = mFctCheckWeight(c.entered, c.computed);
        EXPECT_EQ(w.Weight, c.weight) << c.entered << " vs " << c.computed;
        EXPECT_EQ(w.Replaced, c.replaced) << c.entered << " vs " << c.computed;
    }
}

TEST_F(MechanismInertia, LeadPitchInRevolutionsPerMillimetre) {
    struct Case {
        ParameterRecord lead;
        double p;
    };
    const Case cases[] = {
        {Lead(4, -1), 0.25},                   // 4 mm/rev
        {Lead(0.2, 1), 0.2},                   // rev/mm
        {Lead(-0.2, 1), 0.2},                  // the magnitude
        {Lead(5, 1 / 25.4), 5 / 25.4},         // rev/in
        {Lead(0, -1), 0},                      // no reciprocal of 0
        {Lead(0.2, 0, 45), 1 / (25.4 * 0.2)},  // in/rev by formula
    };
    for (const Case& c : cases) ExpectClose(mdFctGetLeadPitch(c.lead), c.p, std::to_string(c.lead.Data));
}
