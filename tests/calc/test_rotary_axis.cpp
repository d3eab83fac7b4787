#include "calc/rotary_axis.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/axis_data.h"
#include "calc/rotary_torque_series.h"
#include "calc_fixture.h"
#include "core/settings.h"

// Hand arithmetic: rho' = 7.85 x 9.81e-6, g = 9806.7, 2g = 19613.4, pi = 3.14159265358979,
// 4pi² = 39.478417604357354. Torques in N·m, inertias in kg·m², speeds in rev/s.
// Torque rule: T = L + 2pi J alpha, alpha signed by the velocity change; L from the load torque
// T_L and its friction part F: ideal G = (T_L - F) x eta, F' = F x eta; moving in direction d,
// L = G + d F', divided by eta when L and d agree in sign (the motor drives), else times eta.

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Mechanism;
using calc_test::Plain;
using calc_test::Quantity;

using Move = calc_test::LinearMove;

// Parameters of the mechanisms below may be 0 without being missing.
MechanismRecord Optional(MechanismRecord m) {
    for (ParameterRecord& p : m.Parameters) p.Status = 1;
    return m;
}

// Gearbox 95 %, 1e-5 kg·m², ratio 5.
MechanismRecord SampleGearbox() { return Optional(Mechanism(kMechGearbox, {Plain(95), Dim(1e-5), Plain(5), Dim(0)})); }
// Leadscrew d 20 (r 10), 1000 mm, density 7.85, 0.2 rev/mm, 90 %, mu 0.1, carriage 50 N, level.
MechanismRecord SampleLeadscrew() {
    return Optional(Mechanism(kMechLeadscrew, {Dim(20), Dim(1000), Dim(7.85), Quantity(0.2, 10, 43), Plain(90),
                                               Plain(0.1), Dim(0), Dim(0), Dim(50), Plain(0), Dim(0), Dim(0)}));
}
// Vertical leadscrew without mass of its own: 0.2 rev/mm, 50 %, no guide friction, preload
// 0.05 N·m (the friction part), 0.001 kg·m² at the input.
MechanismRecord VerticalLeadscrew() {
    return Optional(Mechanism(kMechLeadscrew, {Dim(0), Dim(10000), Dim(0), Quantity(0.2, 10, 43), Plain(50), Plain(0),
                                               Dim(0.05), Dim(0), Dim(0), Plain(90), Dim(0.001), Dim(0)}));
}

class RotaryAxis : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
    }

    static void SetProfile(const std::vector<Move>& moves) { calc_test::SetRotaryProfile(Axis(1), moves); }

    static void SetChain(std::initializer_list<MechanismRecord> chain) {
        AxisRecord& axis = Axis(1);
        int16_t k = 0;
        for (const MechanismRecord& m : chain) axis.Mechanisms[static_cast<std::size_t>(k++)] = m;
        axis.NumberOfMechanisms = k;
    }

    static void SetLoad(int16_t type, double value) {
        Axis(1).LoadIdentifier = type;
        Axis(1).LoadDataNumber = 1;
        Axis(1).LoadParameters[0] = Dim(value);
    }

    // A motor of rotor 2e-5 and brake 0.5e-5 kg·m² with its own gear of that ratio and 1e-5 kg·m².
    static void SetMotor(double gearRatio) {
        AxisRecord& axis = Axis(1);
        axis.MotorDefined = true;
        axis.MotorIdentifier = kMotorGeneric;
        axis.MotorDataNumber = 9;
        axis.MotorParameters[kMotorParamInertia] = Dim(2e-5);
        axis.MotorParameters[kMotorParamBrakeInertia] = Dim(0.5e-5);
        axis.MotorParameters[kMotorParamGearRatio] = Plain(gearRatio);
        axis.MotorParameters[kMotorParamGearInertia] = Dim(1e-5);
    }

    // The sample axis: a 200 N load, gearbox and leadscrew, a trapezoid at the screw of
    // 0 -> 20 rev/s in 0.5 s, 1 s at 20 rev/s, 20 -> 0 in 0.5 s and 1 s dwell.
    static void SampleAxis() {
        SetLoad(20, 200);
        SetChain({SampleGearbox(), SampleLeadscrew()});
        SetProfile({{0, 20, 0.5}, {20, 20, 1}, {20, 0, 0.5}, {0, 0, 1}});
    }

    // The vertical axis: 100 N up at 10 rev/s, down at 10 rev/s, and a dwell; 1 s each.
    static void VerticalAxis(bool brake) {
        SetLoad(20, 100);
        SetChain({VerticalLeadscrew()});
        SetProfile({{0, 10, 1}, {10, 10, 1}, {10, 0, 1}, {0, -10, 1}, {-10, -10, 1}, {-10, 0, 1}, {0, 0, 1}});
        Axis(1).BrakeAppliedAtZeroSpeed = brake;
    }
};

// Sample axis by hand. Leadscrew: Js = 10^4 x (1000 x 7.70085e-5) x pi / 2g = 0.1233490052,
// moved (1 / (0.2 x 4pi² x 0.2)) x 250 / g = 0.0161434886, J = 0.0161434886 / 0.9 + Js =
// 0.1412862147; T = 250 x 0.1 / (0.2 x 2pi x 0.9) = 22.1048532072 N·mm. Gearbox: J = 0.1412862147
// / 25 / 0.95 + 0.01 = 0.0159488933, T = 22.10485 / 4.75 = 4.6536533068 (both internal).
// At the motor: J = 1.594889325e-5 kg·m², T_L = 0.0046536533 N·m (all friction), eta 0.855,
// speed x 5. Ramps 200 rev/s²: 2pi x J x 200 = 0.0200419703.
constexpr double kSampleInertia = 1.594889325195927e-05;
constexpr double kSampleLoad = 0.00465365330678057;
// Segments: 0.0046536533 + 0.0200419703; 0.0046536533; 0.0046536533 - 0.0200419703; 0.
// RMS = sqrt((0.0246956237² x 0.5 + 0.0046536533² x 1 + 0.0153883170² x 0.5) / 3).
constexpr double kSampleTorques[] = {0.02469562365607778, 0.00465365330678057, -0.015388317042516638, 0};
constexpr double kSampleRms = 0.012179129055909923;
// With the motor (rotor + brake 2.5e-5; gear ratio 0: no division, no gear inertia):
// 2pi x (1.594889e-5 + 2.5e-5) x 200 = 0.0514578969.
constexpr double kMotorTorques[] = {0.05611155019197568, 0.00465365330678057, -0.046804243578414534, 0};
constexpr double kMotorRms = 0.029951227743598936;

TEST_F(RotaryAxis, SampleAxisWithoutAndWithTheMotor) {
    SampleAxis();
    SetMotor(0);
    const struct {
        bool withMotor;
        const double* torques;
    } cases[] = {{false, kSampleTorques}, {true, kMotorTorques}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withMotor);
        std::vector<double> torques;
        int16_t unit = -5;
        double speed = -1;
        const double peak = mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, c.withMotor);
        ASSERT_EQ(torques.size(), 5u);
        for (std::size_t i = 0; i < 4; ++i) ExpectClose(torques[i], c.torques[i], "segment " + std::to_string(i));
        EXPECT_EQ(torques[4], 0);
        EXPECT_EQ(unit, 55);
        ExpectClose(peak, c.torques[0], "peak");
        ExpectClose(speed, 100, "speed at the peak: 20 x 5");
    }
    const AxisRecord& axis = Axis(1);
    ExpectClose(axis.RotaryResults[1].Value, kSampleInertia, "reflected inertia");
    ExpectClose(axis.RotaryResults[2].Value, kSampleLoad, "reflected load torque");
    ExpectClose(axis.RotaryResults[0].Value, 100, "motor speed");

    mSubCalcRotaryRMSTorque(1, false);
    mSubCalcRotaryRMSTorque(1, true);
    ExpectClose(axis.RotaryResults[3].Value, kSampleRms, "RMS without motor");
    ExpectClose(axis.RotaryResults[4].Value, kSampleTorques[0], "peak without motor");
    ExpectClose(axis.RotaryResults[5].Value, 100, "speed without motor");
    EXPECT_EQ(axis.RotaryResults[3].UnitID, 55);
    EXPECT_EQ(axis.RotaryResults[5].UnitID, 10);
    ExpectClose(axis.RmsTorqueDemand.Value, kMotorRms, "RMS with motor");
    ExpectClose(axis.PeakTorqueDemand.Value, kMotorTorques[0], "peak with motor");
    ExpectClose(axis.MaxSpeedDemand.Value, 100, "speed with motor");
    EXPECT_EQ(axis.MaxSpeedDemand.UnitID, 10);
}

TEST_F(RotaryAxis, DisplayUnitsAndSCurve) {
    SampleAxis();
    gnUnits = 0;  // lb·in: N·m / 0.112984829027617
    std::vector<double> torques;
    int16_t unit = -5;
    double speed = 0;
    const double peak = mdFctCalcRotaryAxis(1, torques, unit, speed, false, false, false);
    EXPECT_EQ(unit, 56);
    ExpectClose(peak, kSampleTorques[0] / calc_test::kPoundInch, "peak in lb·in");
    ExpectClose(torques[2], kSampleTorques[2] / calc_test::kPoundInch, "segment in lb·in");
    mSubCalcRotaryRMSTorque(1, false);
    ExpectClose(Axis(1).RotaryResults[3].Value, kSampleRms / calc_test::kPoundInch, "RMS in lb·in");
    EXPECT_EQ(Axis(1).RotaryResults[3].UnitID, 56);

    // Jerk share 50 %: the ramps peak at 2a / (2 - 0.5) = 4/3 x 200 rev/s² at the motor.
    Axis(1).JerkLimitation = 50;
    mdFctCalcRotaryAxis(1, torques, unit, speed, true, true, false);
    ExpectClose(torques[0], kSampleLoad + 2 * 3.14159265358979 * kSampleInertia * 800 / 3, "S-curve ramp up");
    ExpectClose(torques[2], kSampleLoad - 2 * 3.14159265358979 * kSampleInertia * 800 / 3, "S-curve ramp down");

    // The same moves backward mirror every torque: a level axis, friction against the motion.
    SetProfile({{0, -20, 0.5}, {-20, -20, 1}, {-20, 0, 0.5}, {0, 0, 1}});
    gnUnits = 1;
    mdFctCalcRotaryAxis(1, torques, unit, speed, true, true, false);
    ExpectClose(torques[0], -(kSampleLoad + 2 * 3.14159265358979 * kSampleInertia * 800 / 3), "backward ramp up");
    ExpectClose(torques[2], -(kSampleLoad - 2 * 3.14159265358979 * kSampleInertia * 800 / 3), "backward ramp down");
}

TEST_F(RotaryAxis, MotorInertia) {
    SampleAxis();
    std::vector<double> torques;
    int16_t unit = 0;
    double speed = 0;
    // A gear motor of ratio 2 is judged at its motor shaft: the segment accelerates the drive shaft
    // at 200 rev/s², the motor shaft at 2 x 200 = 400 rev/s²; the load torque is halved, the
    // chain's inertia divided by 2² and rotor, brake and gear inertia (2e-5 + 0.5e-5 + 1e-5 =
    // 3.5e-5 kg·m²) added: T = L / 2 + 2π (R / 4 + 3.5e-5) x 400.
    SetMotor(2);
    mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, true);
    ExpectClose(torques[0], kSampleLoad / 2 + 2 * 3.14159265358979 * (kSampleInertia / 4 + 3.5e-5) * 400,
                "geared motor");
    // Its speed at the peak is that of the motor shaft: 2 x 100 rev/s.
    mSubCalcRotaryRMSTorque(1, true);
    ExpectClose(Axis(1).MaxSpeedDemand.Value, 200, "speed at the peak, motor shaft");
    // Ratio 0 or 1 is no gearhead: rotor and brake inertia at the drive shaft, the gear inertia
    // only where a ratio is given: 2e-5 + 0.5e-5 (+ 1e-5 at ratio 1).
    SetMotor(0);
    mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, true);
    ExpectClose(torques[0], kSampleLoad + 2 * 3.14159265358979 * (kSampleInertia + 2.5e-5) * 200, "no gear");
    SetMotor(1);
    mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, true);
    ExpectClose(torques[0], kSampleLoad + 2 * 3.14159265358979 * (kSampleInertia + 3.5e-5) * 200, "ratio 1");

    // A cleared motor counts no more, in the demand nor in the stored with-motor demand.
    mSubResetAxisMotor(1);
    mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, true);
    ExpectClose(torques[0], kSampleTorques[0], "cleared motor");
    SetMotor(0);
    Axis(1).MotorDefined = false;
    Axis(1).MotorIdentifier = kMotorNone;  // cleared without clearing its parameters
    mSubCalcRotaryRMSTorque(1, true);
    ExpectClose(Axis(1).RmsTorqueDemand.Value, kSampleRms, "stale parameters do not count");
    SetMotor(0);
    Axis(1).MotorDataNumber = 3;  // a motor whose list ends before the inertias
    mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, true);
    ExpectClose(torques[0], kSampleTorques[0], "parameters beyond the motor's list");
}

// Vertical axis by hand: moved (1 / (0.2 x 4pi² x 0.2)) x 100 / g = 0.0064573954, J = / 0.5 + 1
// (internal) = 1.0129147909e-3 kg·m²; T_L = 100 / (0.2 x 2pi x 0.5) + 50 N·mm = 0.2091549431 N·m,
// friction F = 0.05; eta 0.5: G = 0.1591549431 x 0.5 = 0.0795774715, F' = 0.025;
// 2pi J x 10 rev/s² = 0.0636433133.
//  up, accelerating:     (G + F') / 0.5 + 0.06364331 =  0.2727982564
//  up, constant:         (G + F') / 0.5              =  0.2091549431
//  up, decelerating:     (G + F') / 0.5 - 0.06364331 =  0.1455116298
//  down, accelerating:   (G - F') x 0.5 - 0.06364331 = -0.0363545775 (the load drives the motor)
//  down, constant:       (G - F') x 0.5              =  0.0272887358
//  down, decelerating:   (G - F') x 0.5 + 0.06364331 =  0.0909320491
//  standstill:           G (holding, no friction)    =  0.0795774715, 0 with the brake
// The former rules gave 0.2727982564 while decelerating up, -0.0113545775 for both the
// accelerating and the decelerating move down, 0.0522887358 at constant speed down and
// 0.1045774715 at standstill.
constexpr double kVertical[] = {0.2727982564056274,  0.20915494309189547, 0.14551162977816356, -0.036354577540758035,
                                0.02728873577297387, 0.09093204908670578, 0.07957747154594774};

TEST_F(RotaryAxis, InclinedAxisTorqueRule) {
    for (bool brake : {false, true}) {
        SCOPED_TRACE(brake);
        VerticalAxis(brake);
        std::vector<double> torques;
        int16_t unit = 0;
        double speed = 0;
        const double peak = mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, false);
        for (std::size_t i = 0; i < 7; ++i) {
            const double expected = i == 6 && brake ? 0 : kVertical[i];
            ExpectClose(torques[i], expected, "segment " + std::to_string(i));
        }
        ExpectClose(peak, kVertical[0], "peak");
        ExpectClose(speed, 10, "speed at the peak");

        // The time series applies the same rule point by point.
        std::vector<double> series, durations;
        mSubGetRotaryTorqueProfile(1, series, durations, unit, false);
        ASSERT_EQ(series.size(), 8u);
        for (std::size_t i = 0; i < 7; ++i) {
            ExpectClose(series[i], torques[i], "point " + std::to_string(i));
            EXPECT_EQ(durations[i], 1);
        }
        EXPECT_EQ(series[7], 0);
        EXPECT_EQ(unit, 55);
    }
    // RMS without the brake: sqrt(sum of the seven squares / 7).
    VerticalAxis(false);
    mSubCalcRotaryRMSTorque(1, false);
    ExpectClose(Axis(1).RotaryResults[3].Value, 0.1492868070218383, "RMS");
}

TEST_F(RotaryAxis, SpeedKeptWithThePeak) {
    // Load inertia 0.01 / 2pi kg·m², no mechanism: T = 0.01 x alpha.
    SetLoad(24, 0.001591549430918955);
    const struct {
        const char* name;
        std::vector<Move> moves;
        double peak, speed;
    } cases[] = {
        // 0 -> 10 in 2 s: +0.05 at 10; 10 -> 0 in 0.5 s: -0.2 from 10 down to 0, tested at 10.
        {"decelerating peak", {{0, 10, 2}, {10, 0, 0.5}}, 0.2, 10},
        // +0.1 at 8 and -0.1005 at 4: within 1 %, the larger speed.
        {"sides within 1 %", {{0, 8, 0.8}, {4, 0, 4 / 10.05}}, 0.1005, 8},
        // +0.1 at 8 and -0.102 at 4: the negative side with its own speed.
        {"sides 2 % apart", {{0, 8, 0.8}, {4, 0, 4 / 10.2}}, 0.102, 4},
        // Every torque negative: -0.1 at 10 and -0.05 at 5.
        {"only negative torques", {{10, 0, 1}, {5, 0, 1}}, 0.1, 10},
        // A horizontal chain at standstill has no load torque; a = 0 there.
        {"standstill only", {{0, 0, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile(c.moves);
        std::vector<double> torques;
        int16_t unit = 0;
        double speed = -1;
        ExpectClose(mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, false), c.peak, "peak");
        ExpectClose(speed, c.speed, "speed");
    }
}

TEST_F(RotaryAxis, NothingComputed) {
    std::vector<double> torques{1, 2, 3};
    int16_t unit = -5;
    double speed = 7;
    EXPECT_EQ(mdFctCalcRotaryAxis(9, torques, unit, speed, true, false, false), 0);  // unknown axis
    EXPECT_EQ(torques, std::vector<double>{0});
    EXPECT_EQ(unit, -5);
    EXPECT_EQ(speed, 0);

    SampleAxis();
    Axis(1).NumberOfMotionSegments = 0;  // no profile: the check refuses the axis
    Axis(1).RotaryResults[3].Value = 42;
    EXPECT_EQ(mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, false), 0);
    EXPECT_EQ(torques, std::vector<double>{0});
    EXPECT_EQ(unit, -5);
    mSubCalcRotaryRMSTorque(1, false);
    EXPECT_EQ(Axis(1).RotaryResults[3].Value, 42);
    std::vector<double> durations;
    mSubGetRotaryTorqueProfile(1, torques, durations, unit, false);
    EXPECT_EQ(torques, std::vector<double>{0});
    EXPECT_EQ(durations, std::vector<double>{0});
    EXPECT_EQ(unit, -5);
}

TEST_F(RotaryAxis, TorqueSeriesTakesEachPointsOwnSegment) {
    // Vertical axis: 10 -> -10 rev/s in 2 s with the load (split at 0 into two points of 1 s),
    // then 1 s at -10 rev/s without it (J = 0.001, T_L = F = 0.05: L = -0.025 / 0.5).
    SetLoad(20, 100);
    SetChain({VerticalLeadscrew()});
    SetProfile({{10, -10, 2, 1}, {-10, -10, 1, 0}});
    std::vector<double> torques, durations;
    int16_t unit = 0;
    mSubGetRotaryTorqueProfile(1, torques, durations, unit, false);
    // Up decelerating and down accelerating as above; the unloaded point -0.05.
    const double expected[] = {0.14551162977816356, -0.036354577540758035, -0.05, 0};
    ASSERT_EQ(torques.size(), 4u);
    for (std::size_t p = 0; p < 4; ++p) ExpectClose(torques[p], expected[p], "point " + std::to_string(p));
    EXPECT_EQ(durations, (std::vector<double>{1, 1, 1, 0}));
    for (const auto& [p, segment] : {std::pair<int16_t, int16_t>{0, 0}, {1, 0}, {2, 1}, {3, -1}})
        EXPECT_EQ(mnFctGetSegmentOfProfilePoint(1, p), segment) << p;
    EXPECT_EQ(mnFctGetSegmentOfProfilePoint(9, 0), -1);

    // A profile of one constant-speed segment: one point of T_L for its time; display unit.
    gnUnits = 0;
    SetProfile({{10, 10, 3}});
    mSubGetRotaryTorqueProfile(1, torques, durations, unit, true);
    EXPECT_EQ(unit, 56);
    ASSERT_EQ(torques.size(), 2u);
    ExpectClose(torques[0], 0.2091549430918955 / calc_test::kPoundInch, "constant speed up");
    EXPECT_EQ(torques[1], 0);
    EXPECT_EQ(durations, (std::vector<double>{3, 0}));
}

TEST_F(RotaryAxis, MountingAngleOfTheLastMechanism) {
    const struct {
        MechanismRecord last;
        double angle;
    } cases[] = {
        {Mechanism(kMechConveyor, {Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Plain(30)}),
         30},
        {Mechanism(kMechLeadscrew, {Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Plain(45)}),
         45},
        {Mechanism(kMechRackPinion,
                   {Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Plain(-20)}),
         -20},
        {Mechanism(kMechCorvaneActuator, {Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0),
                                          Plain(30), Dim(0), Plain(60)}),
         60},
        {Mechanism(kMechGearbox,
                   {Plain(0), Dim(0), Plain(5), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Dim(0), Plain(30)}),
         0},
    };
    for (const auto& c : cases) {
        SetChain({SampleGearbox(), c.last});
        EXPECT_EQ(mdFctGetLastMechanismParameter(1), c.angle) << c.last.Identifier;
    }
    SetChain({});
    EXPECT_EQ(mdFctGetLastMechanismParameter(1), 0);
    EXPECT_EQ(mdFctGetLastMechanismParameter(9), 0);
}

}  // namespace
