#include "calc/chain_steps_linear.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/chain_walk.h"
#include "calc/mechanism_values.h"
#include "calc_fixture.h"
#include "core/settings.h"

// Hand arithmetic: rho' = density x 9.81e-6, g = 9806.7, 2g = 19613.4, pi = 3.14159265358979,
// 4pi² = 39.478417604357354, degrees x pi / 180. Internal scale: N·mm and 1/1000 kg·m².

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Mechanism;
using calc_test::Plain;
using calc_test::Quantity;
using calc_test::WarningIds;

constexpr double kTwoPi = 2 * 3.14159265358979;

class ChainStepsLinear : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        gdTerminalVelocityWarning = 98;
        gdTravelRangeWarning = 95;
        Fresh();
    }

    static void Fresh() {
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
        Axis(1).LoadWeight.Value = 100;
    }

    // The mechanism alone at the load end; the incoming totals (which these steps must not take)
    // are T 2000, friction 500, J 40 at the given speed and 20 rev/s².
    static AxisRecord& Run(const MechanismRecord& m, bool loadFlag = true, bool thrustFlag = true, double speed = 10) {
        AxisRecord& axis = Axis(1);
        axis.NumberOfMechanisms = 1;
        axis.Mechanisms[0] = m;
        calc_test::SetChainTotals(2000, 500, 40, speed, 20);
        mSubCalcMechanismStep(axis, 0, loadFlag, thrustFlag);
        return axis;
    }

    // A linear profile of one segment at 100 mm/s for the time that travels x mm.
    static void Travel(double x) {
        AxisRecord& axis = Axis(1);
        axis.MotionMode = 1;
        axis.NumberOfMotionSegments = 1;
        MotionSegmentRecord& s = axis.Segments[0];
        s.StartVelocity = Quantity(100, 4, 22);
        s.EndVelocity = Quantity(100, 4, 22);
        s.Time = Quantity(x / 100, 22, 77);
        s.Acceleration = Quantity(0, 7, 37);
        s.Distance = Quantity(0, 1, 7);
    }
};

// Conveyor: motor pulley d 60 (r 30) 3 N, two load pulleys d 120 (r2 60, i 2) 4 N, belt 10 N,
// mu 0.2, 80 %, thrust 50 N, 30 degrees, 0.001 kg·m² at the input.
MechanismRecord Conveyor() {
    return Mechanism(kMechConveyor, {Dim(60), Dim(3), Plain(2), Dim(120), Dim(4), Dim(10), Plain(0.2), Plain(80),
                                     Dim(50), Plain(30), Dim(0.001)});
}

// Leadscrew: d 20 (r 10), 1000 mm, density 7.85, lead, 90 %, mu 0.1, preload 0.02 N·m,
// thrust 30 N, carriage 50 N, angle, 0.0005 kg·m² at the input, terminal velocity.
MechanismRecord Leadscrew(double angle, ParameterRecord lead = Dim(0.2), ParameterRecord vmax = Dim(0),
                          double length = 1000) {
    return Mechanism(kMechLeadscrew, {Dim(20), Dim(length), Dim(7.85), lead, Plain(90), Plain(0.1), Dim(0.02), Dim(30),
                                      Dim(50), Plain(angle), Dim(0.0005), vmax});
}

// The leadscrew with an efficiency below 0, as a file may hold it.
MechanismRecord LeadscrewWithoutEfficiency() {
    MechanismRecord m = Leadscrew(0);
    m.Parameters[4] = Plain(-90);
    return m;
}

// RackPinion: pinion d 40 (r 20), 30 long, rack 50 N and 2000 mm, density 7.85, 80 %, mu 0.1.
MechanismRecord RackPinion(double rackLength = 2000) {
    return Mechanism(kMechRackPinion, {Dim(40), Dim(30), Dim(50), Dim(rackLength), Dim(7.85), Dim(5), Plain(80),
                                       Plain(0.1), Dim(0), Plain(0), Dim(0)});
}

// Actuator: 1e-4 kg·m² (1 kg·cm²), 0.5 kg·cm² per kg of load, stroke, 0.1 rev/mm, 90 %,
// mu 0.05, carriage 20 N, friction torque 0.03 N·m, no thrust, terminal velocity 0, angle 0.
MechanismRecord Actuator(double stroke = 1000) {
    return Mechanism(kMechCorvaneActuator, {Dim(0.0001), Plain(0.5), Dim(stroke), Dim(0.1), Plain(90), Plain(0.05),
                                            Dim(20), Dim(0.03), Dim(0), Dim(0), Dim(0), Plain(0)});
}

// Winders: roll d 200 (R 100) on a core d 50 (r 25), width 300, density 1.2; n support rollers
// d 100 (50), solid, 300 long, density 7.85; web tension 40 N; friction 0.1 N·m.
MechanismRecord Winder(int16_t id, double supportRollers) {
    return Mechanism(id, {Dim(200), Dim(50), Dim(300), Dim(1.2), Plain(supportRollers), Dim(100), Dim(0), Dim(300),
                          Dim(7.85), Dim(40), Dim(0.1)});
}

struct LinearCase {
    const char* name;
    MechanismRecord mechanism;
    bool loadFlag, thrustFlag;
    double speed, torque, friction, inertia, own;
};

TEST_F(ChainStepsLinear, EachStepAlone) {
    const LinearCase cases[] = {
        // J1 = 900 x 3 / 2g = 0.1376609869; J2 = 3600 x 4 / 2g = 0.7341919300, reflected
        // 1/4 x J2 x 2 / 0.8 = 0.4588699563; moved (10 + 100) / (0.8 g) x 900 = 12.6189237970;
        // belt 10 / (0.8 g) x 900 = 1.1471748906. Friction 110 x 0.2 x cos 30 = 19.0525588833,
        // slope 110 x sin 30 = 55: T = (55 + 50 + 19.05256) / 0.8 x 30, friction 19.05256 / 0.8 x 30.
        {"conveyor", Conveyor(), true, true, 10, 4651.97095812216, 714.4709581221621,
         1 + 0.13766098687631925 + 0.45886995625439747 + 12.618923796995931,
         1.1471748906359938 + 1 + 0.13766098687631925 + 0.45886995625439747},
        // Belt alone: friction 10 x 0.2 x cos 30, slope 5, no thrust.
        {"conveyor without load and thrust", Conveyor(), false, false, 10, 252.4519052838327, 64.95190528383291,
         2.74370583376671, 2.7437058337667106},
        // Js = 10^4 x (1000 x 7.70085e-5) x pi / 2g = 0.1233490052; moved 1 / (0.2 x 4pi² x 0.2)
        // x 150 / g; carriage the same with 50 N. Friction 150 x 0.1 = 15; per newton
        // 1 / (0.2 x 2pi x 0.9): T = (30 + 15) / 1.1309733553 + 20, friction 15 / 1.13097 + 20.
        {"leadscrew horizontal", Leadscrew(0), true, true, 10, 59.78873577297387, 33.26291192432463, 0.6341113309214397,
         0.1269364471088465},
        // Slope 150 x sin 90 = 150, friction 150 x 0.1 x cos 90 = 0: (150 + 30) / 1.13097 + 20.
        {"leadscrew vertical", Leadscrew(90), true, true, 10, 179.15494309189552, 20, 0.6341113309214397,
         0.1269364471088465},
        // Only the carriage: friction 5, (30 + 5) / 1.13097 + 20.
        {"leadscrew without the load", Leadscrew(0), false, true, 10, 50.94679449009079, 24.420970641441542,
         0.6269364471088466, 0.1269364471088465},
        {"leadscrew without thrust", Leadscrew(0), true, false, 10, 33.26291192432463, 33.26291192432463,
         0.6341113309214397, 0.1269364471088465},
        // A lead of 5 mm per revolution (factor -1) is 0.2 rev/mm.
        {"leadscrew, lead per revolution", Leadscrew(0, Dim(5, -1)), true, true, 10, 59.78873577297387,
         33.26291192432463, 0.6341113309214397, 0.1269364471088465},
        // No efficiency: no inertia, own or handed on, and no load torque, the preload included.
        {"leadscrew, efficiency below 0", LeadscrewWithoutEfficiency(), true, true, 10, 0, 0, 0, 0},
        // Jp = 20^4 x (30 x 7.70085e-5) x pi / 2g = 0.0592075225; moved 150 / g x 400, rack 50 / g
        // x 400, both / 0.8; T = 150 x 0.1 / 0.8 x 20. A backward speed is passed as its magnitude.
        {"rack-pinion backward", RackPinion(), true, true, 10, 375, 375, 7.707040126737182, 2.6084850572438767},
        // (1 + 100 / 9.80665 kg x 0.5) kg·cm² = 6.0985810649 kg·cm², x 1e-4 x 1000; own = P0.
        // T = (120 x 0.05) / (0.1 x 2pi x 0.9) + 30.
        {"linear actuator", Actuator(), true, true, 10, 40.6103295394597, 40.6103295394597, 0.6098581064889641, 0.1},
        // Roll 1.2 x 9.81e-6 x 300 x pi x (100² - 25²) = 104.0142057695 N, J (25² + 100²) x W / 2g
        // = 56.3467290883; one support roller 181.4470033980 N, J 2500 x W / 2g = 23.1279384755.
        // Centre driven, i = 50 / 100: 4 x 2 x 23.12794 + 56.34673; T = 40 x 100 + 100.
        {"centre winder", Winder(kMechWinder1, 2), true, true, 10, 4100, 100, 241.37023689217128, 241.37023689217128},
        // Surface driven, i = 100 / 50 = 2: 1/4 x (1 x 23.12794 x 4 + 56.34673) + 23.12794;
        // T = 40 x 100 / 2 + 100.
        {"surface winder", Winder(kMechWinder2, 2), true, true, 10, 2100, 100, 60.34255922304281, 60.34255922304281},
        {"surface winder, one support roller", Winder(kMechWinder2, 1), true, true, 10, 2100, 100,
         56.34672908834636 / 4 + 23.127938475478114, 56.34672908834636 / 4 + 23.127938475478114},
    };
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const bool backward = c.mechanism.Identifier == kMechRackPinion;
        const AxisRecord& axis = Run(c.mechanism, c.loadFlag, c.thrustFlag, backward ? -10 : 10);
        ExpectClose(gdChainSpeed, c.speed, "speed");
        ExpectClose(gdChainAcceleration, 20, "acceleration");
        ExpectClose(gdChainLoadTorque, c.torque, "load torque");
        ExpectClose(gdChainFrictionTorque, c.friction, "friction torque");
        ExpectClose(gdChainInertia, c.inertia, "inertia");
        EXPECT_TRUE(WarningIds(axis).empty());
        const auto& results = axis.Mechanisms[0].Results;
        ExpectClose(results[0].Value, c.speed, "result speed");
        ExpectClose(results[1].Value, c.inertia / 1000, "result inertia");
        ExpectClose(results[2].Value, c.torque / 1000, "result load torque");
        ExpectClose(results[3].Value, (c.torque + kTwoPi * 20 * c.inertia) / 1000, "result total torque");
        ExpectClose(results[4].Value, c.own / 1000, "result own inertia");
    }
}

TEST_F(ChainStepsLinear, ConveyorOwnInertiaIsTheMechanismValue) {
    // The load pulleys are reflected by (1/i)² / efficiency in both; counted unreflected they would
    // add 2 x 0.73419193 instead of 0.45886996.
    const AxisRecord& axis = Run(Conveyor());
    ExpectClose(axis.Mechanisms[0].Results[4].Value, mdFctCalcConveyorInertia(Conveyor()), "own inertia");
    ExpectClose(axis.Mechanisms[0].Results[4].Value, 2.7437058337667106 / 1000, "by hand");
}

TEST_F(ChainStepsLinear, TerminalVelocity) {
    // Terminal velocity 100 rev/s, or 500 mm/s through 0.2 rev/mm; margin 98 %.
    const ParameterRecord revs = Quantity(100, 5, 10);
    const ParameterRecord linear = Quantity(500, 6, 22);
    const struct {
        const char* name;
        ParameterRecord vmax;
        double speed, margin;
        std::vector<int16_t> warnings;
    } cases[] = {
        {"98", revs, 98, 98, {175}},
        {"100", revs, 100, 98, {175}},
        {"100.5", revs, 100.5, 98, {174}},
        {"97", revs, 97, 98, {}},
        {"linear unit 101", linear, 101, 98, {174}},
        {"linear unit 99", linear, 99, 98, {175}},
        {"margin 0", revs, 101, 0, {}},
        {"no terminal velocity", Dim(0), 1000, 98, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        gdTerminalVelocityWarning = c.margin;
        EXPECT_EQ(WarningIds(Run(Leadscrew(0, Dim(0.2), c.vmax), true, true, c.speed)), c.warnings);
    }
}

TEST_F(ChainStepsLinear, TravelRangeAgainstTheLength) {
    // Screw, rack and stroke 500 mm; margin 95 %: 475 mm and above is close.
    const struct {
        double travel, margin;
        std::vector<int16_t> screw, rack;
    } cases[] = {
        {480, 95, {177}, {180}}, {475, 95, {177}, {180}}, {470, 95, {}, {}},
        {501, 95, {176}, {179}}, {480, 0, {}, {}},        {501, 0, {176}, {179}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.travel);
        gdTravelRangeWarning = c.margin;
        Fresh();
        Travel(c.travel);
        EXPECT_EQ(WarningIds(Run(Leadscrew(0, Dim(0.2), Dim(0), 500))), c.screw) << "leadscrew";
        Fresh();
        Travel(c.travel);
        EXPECT_EQ(WarningIds(Run(RackPinion(500))), c.rack) << "rack-pinion";
        Fresh();
        Travel(c.travel);
        EXPECT_EQ(WarningIds(Run(Actuator(500))), c.screw) << "actuator";
    }
    // A missing length: any travel exceeds it.
    Fresh();
    Travel(10);
    EXPECT_EQ(WarningIds(Run(Leadscrew(0, Dim(0.2), Dim(0), 0))), std::vector<int16_t>{176});
}

}  // namespace
