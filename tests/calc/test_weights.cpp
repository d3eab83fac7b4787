/*
 * Checks the weights in newtons of mechanisms, loads and whole axes against hand arithmetic.
 * Single mechanisms and loads are tested first, type by type, from entered weights or from
 * geometry and density; then motor, chain and load are put on one axis and summed. The constant c
 * turns mm³ times a density in kg/dm³ into newtons: 1e-6 kg/mm³ x 9.81 m/s².
 */
#include "calc/weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc_fixture.h"

// Hand arithmetic below uses c = 9.81e-06 and pi = 3.14159265358979.

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Mechanism;
using calc_test::Plain;

// Rollers: roller 1 d 100/40, length 200, density 7.85; two rollers 2 of d 50/20, length 200,
// density 2.7.
MechanismRecord Rollers(int16_t id) {
    // The order is outer diameter, bore, length and density of roller 1, the number of rollers 2,
    // then the same four for roller 2. The last two values do not enter the expected weight.
    return Mechanism(id, {Dim(100), Dim(40), Dim(200), Dim(7.85), Plain(2), Dim(50), Dim(20), Dim(200), Dim(2.7),
                          Dim(30), Dim(0.5)});
}

class Weights : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
    }

    // Parameters are written from index 0 and counted, so values of an earlier, longer case can
    // remain behind the count. Type -1 stands for no load and clears LoadDefined.
    static void SetLoad(int16_t type, const std::vector<ParameterRecord>& parameters) {
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = type;
        axis.LoadDefined = type != -1;
        int16_t k = 0;
        for (const ParameterRecord& p : parameters) axis.LoadParameters[static_cast<size_t>(k++)] = p;
        axis.LoadDataNumber = k;
    }

    // A motor with weights in parameter 5 (rotary) and 6 (linear), count parameters in use.
    static void SetMotor(int16_t count) {
        AxisRecord& axis = Axis(1);
        axis.MotorIdentifier = kMotorSynAcServo;
        axis.MotorDefined = true;
        // The second argument of Dim is the factor, so 3 x 10 also checks that the weight is taken
        // in basic units and not as the bare number.
        axis.MotorParameters[5] = Dim(3, 10);  // 30 N
        axis.MotorParameters[6] = Dim(99);
        axis.MotorDataNumber = count;
    }
};

}  // namespace

// Where a type has both an entered weight and geometry, a weight of 0 means that it is worked out:
// the coupling gives 3 when 3 is entered and 7.85 c x 40 pi (625 - 100) = 5.08 when 0 is.
TEST_F(Weights, EveryMechanismType) {
    struct Case {
        const char* name;
        MechanismRecord mechanism;
        double expected;  // N
    };
    const Case cases[] = {
        // motor pulley 2.7 c 20 x 25² pi = 1.0401420577, one load pulley 2.7 c 10 x 50² pi =
        // 2.0802841154 (of two), belt 1.5
        {"belt-pulley from geometry",
         Mechanism(kMechBeltPulley,
                   {Dim(50), Dim(0), Dim(20), Dim(2.7), Plain(2), Dim(100), Dim(0), Dim(10), Dim(2.7), Dim(1.5)}),
         4.620426173086},
        // entered weights are used even where geometry disagrees: 2 + 5 + 1.5
        {"belt-pulley entered",
         Mechanism(kMechBeltPulley,
                   {Dim(50), Dim(2), Dim(20), Dim(2.7), Plain(2), Dim(100), Dim(5), Dim(10), Dim(2.7), Dim(1.5)}),
         8.5},
        // 4 x 10 + 20 + 30
        {"conveyor", Mechanism(kMechConveyor, {Dim(60), Dim(2, 10), Plain(4), Dim(120), Dim(10), Dim(30)}), 90},
        {"coupling entered", Mechanism(kMechCoupling, {Dim(50), Dim(20), Dim(40), Dim(3), Dim(7.85)}), 3},
        // 7.85 c 40 pi (25² - 10²)
        {"coupling from geometry", Mechanism(kMechCoupling, {Dim(50), Dim(20), Dim(40), Dim(0), Dim(7.85)}),
         5.080516095143},
        {"disk entered", Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(5), Dim(7.85)}), 5},
        // 7.85 c 10 x 50² pi, diameter 10 cm
        {"disk from geometry", Mechanism(kMechDisk, {Dim(10, 10), Dim(10), Dim(0), Dim(7.85)}), 6.048233446599},
        {"gearbox", Mechanism(kMechGearbox, {Plain(90), Dim(1e-4), Plain(10), Dim(12)}), 12},
        // carriage 100 + screw 7.85 c 500 x 10² pi = 12.0964668932
        {"leadscrew",
         Mechanism(kMechLeadscrew,
                   {Dim(20), Dim(500), Dim(7.85), Dim(4, -1), Plain(90), Plain(0.1), Dim(0), Dim(0), Dim(100)}),
         112.0964668932},
        // rack 50 + pinion 7.85 c 30 x 20² pi = 2.9031520544
        {"rack-pinion", Mechanism(kMechRackPinion, {Dim(40), Dim(30), Dim(50), Dim(2000), Dim(7.85)}), 52.90315205437},
        // 20 x 7.85 c 200² pi; the table weight parameter is read by no calculation
        {"rotary table",
         Mechanism(kMechRotaryTable, {Plain(90), Dim(0.001), Plain(5), Dim(999), Dim(400), Dim(20), Dim(7.85)}),
         193.5434702912},
        // 2 x 2.7 c 200 pi (25² - 10²) + 7.85 c 200 pi (50² - 20²) = 2 x 8.7371932846 + 101.6103219029
        {"nip roll", Rollers(kMechNipRoll), 119.0847084721},
        {"centre winder", Rollers(kMechWinder1), 119.0847084721},
        {"surface winder", Rollers(kMechWinder2), 119.0847084721},
        {"generic", Mechanism(kMechGeneric, {Dim(5e-5), Dim(2), Plain(4), Plain(80)}), 0},
        {"gear reducer", Mechanism(kMechCorvaneGear, {Plain(5), Dim(1e-4), Dim(0.3), Plain(95), Dim(40)}), 40},
        {"linear actuator",
         Mechanism(kMechCorvaneActuator, {Dim(7e-5), Plain(2), Dim(300), Dim(0.1), Plain(90), Plain(0.1), Dim(60),
                                          Dim(0), Dim(0), Dim(0), Dim(0), Plain(0), Dim(25)}),
         25},
        {"type without weight", Mechanism(8, {Dim(5), Dim(5), Dim(5), Dim(5)}), 0},
    };
    for (const Case& c : cases) {
        ExpectClose(mdFctGetMechanismWeight(c.mechanism), c.expected, c.name);
        AxisRecord& axis = Axis(1);
        // A gearbox of 1000 N sits in front, so reading the wrong position, or adding up the
        // chain, would miss the expected value by far.
        axis.Mechanisms[0] = Mechanism(kMechGearbox, {Plain(90), Dim(1e-4), Plain(10), Dim(1000)});
        axis.Mechanisms[1] = c.mechanism;
        axis.NumberOfMechanisms = 2;
        ExpectClose(mdFctGetMechanismWeight(1, 1), c.expected, std::string(c.name) + " (in a chain)");
    }
}

// Types 25 to 28 repeat the weights of 20 to 23 for linear axes. Hollow cylinders take the bore
// before the outer diameter, and a bore of 0 gives the weight of the solid one.
TEST_F(Weights, EveryLoadType) {
    struct Case {
        const char* name;
        int16_t type;
        std::vector<ParameterRecord> parameters;
        double expected;  // N
    };
    // The cases without weight still carry a parameter, so a result of 0 shows that the type
    // decides and not an empty record.
    const Case cases[] = {
        {"weight", 20, {Dim(100)}, 100},
        {"linear mass", 25, {Dim(100), Dim(7)}, 100},
        // 200 x 7.85 c (50 / 2)² pi
        {"solid cylinder", 21, {Dim(200), Dim(50), Dim(7.85)}, 30.24116723300},
        {"linear solid cylinder", 26, {Dim(20, 10), Dim(50), Dim(7.85)}, 30.24116723300},
        // 200 x 7.85 c pi ((50 / 2)² - (20 / 2)²)
        {"hollow cylinder", 22, {Dim(200), Dim(20), Dim(50), Dim(7.85)}, 25.40258047572},
        {"linear hollow cylinder", 27, {Dim(200), Dim(20), Dim(50), Dim(7.85)}, 25.40258047572},
        {"hollow cylinder without bore", 22, {Dim(200), Dim(0), Dim(50), Dim(7.85)}, 30.24116723300},
        // 200 x 30 x 40 x 7.85 c, the length in cm
        {"block", 23, {Dim(20, 10), Dim(30), Dim(40), Dim(7.85)}, 18.48204},
        {"linear block", 28, {Dim(200), Dim(30), Dim(40), Dim(7.85)}, 18.48204},
        {"entered inertia", 24, {Dim(0.5)}, 0},
        {"no load", -1, {Dim(100)}, 0},
        {"unknown type", 29, {Dim(100)}, 0},
    };
    for (const Case& c : cases) {
        SetLoad(c.type, c.parameters);
        ExpectClose(mdFctGetLoadWeight(1), c.expected, c.name);
    }
    EXPECT_EQ(mdFctGetLoadWeight(9), 0) << "unknown axis";
}

// The rotary total adds the motor's parameter 5, the chain and, if asked for, the load. The linear
// sum takes the motor's parameter 6 and the load and leaves the chain out: 99 + 100 = 199, without
// the 17 N of mechanisms.
TEST_F(Weights, WholeAxis) {
    EXPECT_EQ(mdFctGetAxisTotalWeight(1, true), 0) << "no motor, mechanism or load";
    EXPECT_EQ(mdFctGetAxisLoadWeight(1, true), 0) << "no motor or load";

    AxisRecord& axis = Axis(1);
    axis.Mechanisms[0] = Mechanism(kMechGearbox, {Plain(90), Dim(1e-4), Plain(10), Dim(12)});
    axis.Mechanisms[1] = Mechanism(kMechDisk, {Dim(100), Dim(10), Dim(5), Dim(7.85)});
    axis.Mechanisms[2] = Mechanism(kMechGearbox, {Plain(90), Dim(1e-4), Plain(10), Dim(500)});  // past the chain
    // A count of 2 ends the chain before the third record; with its 500 N the total would be 647
    // instead of 147.
    axis.NumberOfMechanisms = 2;
    SetLoad(20, {Dim(100)});
    SetMotor(7);

    struct Case {
        const char* name;
        double actual, expected;
    };
    // The weights are computed while this table is built, so the motor, chain and load must be
    // complete by now, and the SetMotor call further down cannot affect them.
    const Case cases[] = {
        {"rotary with load: 30 + 12 + 5 + 100", mdFctGetAxisTotalWeight(1, true), 147},
        {"rotary without load", mdFctGetAxisTotalWeight(1, false), 47},
        {"linear with load: 99 + 100", mdFctGetAxisLoadWeight(1, true), 199},
        {"linear without load", mdFctGetAxisLoadWeight(1, false), 99},
        {"unknown axis", mdFctGetAxisTotalWeight(3, true), 0},
        {"unknown axis, linear", mdFctGetAxisLoadWeight(3, true), 0},
    };
    for (const Case& c : cases) ExpectClose(c.actual, c.expected, c.name);

    // Motor parameters past the motor's count do not count.
    SetMotor(5);
    // A count of 5 covers indices 0 to 4, so the motor weights at 5 and 6 drop out: 47 - 30 = 17
    // for the rotary sum and 99 - 99 = 0 for the linear one.
    ExpectClose(mdFctGetAxisTotalWeight(1, false), 17, "rotary, weight not in use");
    ExpectClose(mdFctGetAxisLoadWeight(1, false), 0, "linear, weight not in use");
}

// An axis without mechanisms, like an unknown axis, weighs 0 and is no error. Once the chain has a
// mechanism, an index outside it throws.
TEST_F(Weights, MechanismOutsideTheChain) {
    EXPECT_EQ(mdFctGetMechanismWeight(1, 0), 0) << "no mechanism";
    EXPECT_EQ(mdFctGetMechanismWeight(9, 0), 0) << "unknown axis";
    AxisRecord& axis = Axis(1);
    axis.Mechanisms[0] = Mechanism(kMechGearbox, {Plain(90), Dim(1e-4), Plain(10), Dim(12)});
    axis.NumberOfMechanisms = 1;
    // Indices start at 0, so with one mechanism 1 is already past the end.
    EXPECT_THROW(mdFctGetMechanismWeight(1, 1), CalculationError);
    EXPECT_THROW(mdFctGetMechanismWeight(1, -1), CalculationError);
    // The gearbox function takes the axis record itself and must refuse an index past the chain in
    // the same way.
    EXPECT_THROW(mdFctGetGearboxWeight(Axis(1), 1), CalculationError);
}
