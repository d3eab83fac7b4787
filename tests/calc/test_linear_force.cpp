#include "calc/linear_force.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "core/settings.h"

// Hand arithmetic: a weight W (N) moves the mass W / 9.8067 kg; F_a = m × a / 1000 (a in mm/s²,
// signed by the change of velocity); G = m × 9.81 × sin θ; friction against the motion.

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::LinearMove;
using calc_test::Plain;

// 98.067 N is 10 kg; 30° gives G = 10 × 9.81 × 0.5 = 49.05.
constexpr double kTenKilograms = 98.067;
constexpr double kG30 = 49.05;

class LinearForce : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::InstallForceAndPowerUnits();
        mSubAddAxis(1, 0);
    }

    // Load type 25: 10 kg, friction 5 N, at the angle.
    static void BlockLoad(double angle, double friction = 5) {
        calc_test::SetLinearLoad(Axis(1), 25, {Dim(kTenKilograms), Dim(friction), Plain(angle)});
    }

    // Forward up, cruise, down to 0, dwell, backward out and back to 0.
    static void SixMoves() {
        calc_test::SetLinearProfile(
            Axis(1), {{0, 1000, 1}, {1000, 1000, 1}, {1000, 0, 0.5}, {0, 0, 1}, {0, -1000, 1}, {-1000, 0, 1}});
    }

    static std::vector<double> Demand(double& peak, double& speed, bool sCurve = false, bool forcer = false) {
        std::vector<double> forces;
        int16_t unit = -5;
        peak = mvFctCalcLinearForceDemand(1, forces, unit, speed, true, sCurve, forcer);
        EXPECT_EQ(unit, 95);
        return forces;
    }
};

// Six moves with m = 10, friction 5 (a: +1000, 0, -2000 mm/s², dwell, -1000, +1000):
//   horizontal: 10 + 5, 5, -20 + 5, 0 (no force at standstill), -10 - 5, 10 - 5
//   30°:        G + 15, G + 5, G - 15, G (holding, no friction), G - 15, G + 5
//   30° with the brake holding at zero speed: the dwell needs 0.
// The former rule gave the dwell the friction alone (5) and pushed the friction forward while
// moving backward: G + 5 - 10 = 44.05 out and G + 5 + 10 = 64.05 back.
TEST_F(LinearForce, SegmentForcesHorizontalAndInclined) {
    const struct {
        const char* name;
        double angle;
        bool brake;
        double forces[6];
        double rms;
    } cases[] = {
        // RMS = sqrt((225 + 25 + 225 x 0.5 + 0 + 225 + 25) / 5.5) = sqrt(612.5 / 5.5)
        {"horizontal", 0, false, {15, 5, -15, 0, -15, 5}, 10.552897060221726},
        // sqrt((64.05² + 54.05² + 34.05² x 0.5 + 49.05² + 34.05² + 54.05²) / 5.5) = sqrt(14090.21375 / 5.5)
        {"30 degrees", 30, false, {kG30 + 15, kG30 + 5, kG30 - 15, kG30, kG30 - 15, kG30 + 5}, 50.614790777543924},
        {"30 degrees, brake", 30, true, {kG30 + 15, kG30 + 5, kG30 - 15, 0, kG30 - 15, kG30 + 5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLoad(c.angle);
        SixMoves();
        Axis(1).BrakeAppliedAtZeroSpeed = c.brake;
        double peak = 0, speed = 0;
        const std::vector<double> forces = Demand(peak, speed);
        ASSERT_EQ(forces.size(), 7u);
        for (std::size_t k = 0; k < 6; ++k) ExpectClose(forces[k], c.forces[k], "segment " + std::to_string(k));
        EXPECT_EQ(forces[6], 0);
        ExpectClose(peak, c.forces[0], "peak");  // horizontal: +15 and -15 tie
        ExpectClose(speed, 1000, "speed at the peak");
        if (c.rms > 0) {
            mSubCalcLinearAxis(1);
            ExpectClose(Axis(1).RmsForceDemand.Value, c.rms, "RMS");
            ExpectClose(Axis(1).LinearResults[2].Value, c.rms, "RMS result");
            ExpectClose(Axis(1).PeakForceDemand.Value, c.forces[0], "peak result");
            ExpectClose(Axis(1).MaxLinearSpeedDemand.Value, 1000, "speed result");
            ExpectClose(Axis(1).LinearResults[0].Value, 1000, "peak speed of the profile");
            EXPECT_EQ(Axis(1).LinearResults[0].UnitID, 22);
            EXPECT_EQ(Axis(1).RmsForceDemand.UnitID, 95);
            EXPECT_EQ(Axis(1).MaxLinearSpeedDemand.UnitID, 22);
        }
    }
}

// Every load type moves its weight's mass, W = 9.81 N: m = 9.81 / 9.8067 = 1.0003365 kg; one
// segment 0 -> 1000 mm/s in 1 s: F = m horizontal, m + m × 9.81 at 90°. The former double
// division by gravity made types 26 to 28 move m / 9806.7.
TEST_F(LinearForce, EveryLoadTypeMovesTheSameMass) {
    constexpr double kMass = 1.0003365046345867;
    constexpr double kPi = 3.14159265358979;
    const struct {
        int16_t type;
        std::vector<ParameterRecord> parameters;  // the angle last
    } cases[] = {
        {25, {Dim(9.81), Dim(0)}},
        // cylinder 1000 long, d 20: V = 1000 × 100 π; density 10 / π
        {26, {Dim(1000), Dim(20), Dim(10 / kPi)}},
        // tube 1000 long, d 10 and 30: V = 1000 × 200 π; density 5 / π
        {27, {Dim(1000), Dim(10), Dim(30), Dim(5 / kPi)}},
        // block 100 x 100 x 100, density 1
        {28, {Dim(100), Dim(100), Dim(100), Dim(1)}},
    };
    calc_test::SetLinearProfile(Axis(1), {{0, 1000, 1}});
    for (const auto& c : cases) {
        for (double angle : {0.0, 90.0}) {
            SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(angle));
            AxisRecord& axis = Axis(1);
            axis.LoadIdentifier = c.type;
            for (std::size_t k = 0; k < c.parameters.size(); ++k) axis.LoadParameters[k] = c.parameters[k];
            axis.LoadParameters[c.parameters.size()] = Plain(angle);
            EXPECT_EQ(mdFctGetLinearMountingAngle(1), angle);
            double peak = 0, speed = 0;
            const std::vector<double> forces = Demand(peak, speed);
            ExpectClose(forces[0], angle == 0 ? kMass : kMass * 10.81, "force");

            std::vector<double> masses, frictions;
            mSubGetLinearSegmentLoads(1, masses, frictions, false);
            ExpectClose(masses[0], kMass, "moving mass");
        }
    }
}

TEST_F(LinearForce, SegmentLoadsAndTheForcer) {
    BlockLoad(0);
    // The load weight off in the second segment; forcer 19.6134 N (2 kg) with 3 N friction.
    calc_test::SetLinearProfile(Axis(1), {{0, 1000, 1}, {1000, 0, 1, 0}});
    calc_test::SetLinearMotor(Axis(1), 3000, 100, 300, 19.6134, 3);
    const struct {
        bool forcer;
        double masses[2], frictions[2], forces[2];
    } cases[] = {
        // 10 + 5; no mass, the friction alone: 5
        {false, {10, 0}, {5, 5}, {15, 5}},
        // 12 + 8; 2 kg: -2 + 8
        {true, {12, 2}, {8, 8}, {20, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forcer);
        std::vector<double> masses, frictions;
        mSubGetLinearSegmentLoads(1, masses, frictions, c.forcer);
        ASSERT_EQ(masses.size(), 3u);
        ASSERT_EQ(frictions.size(), 3u);
        double peak = 0, speed = 0;
        const std::vector<double> forces = Demand(peak, speed, false, c.forcer);
        for (std::size_t k = 0; k < 2; ++k) {
            ExpectClose(masses[k], c.masses[k], "mass");
            ExpectClose(frictions[k], c.frictions[k], "friction");
            ExpectClose(forces[k], c.forces[k], "force");
        }
        EXPECT_EQ(masses[2], 0);
    }
    // A cleared motor leaves no forcer behind.
    mSubResetAxisMotor(1);
    std::vector<double> masses, frictions;
    mSubGetLinearSegmentLoads(1, masses, frictions, true);
    ExpectClose(masses[0], 10, "no forcer");
}

TEST_F(LinearForce, SpeedKeptWithThePeak) {
    BlockLoad(0, 0);  // 10 kg, no friction: F = a / 100
    const struct {
        const char* name;
        std::vector<LinearMove> moves;
        double peak, speed;
    } cases[] = {
        // +5 at 1000, then -20 from 1000 down to 0: tested at 1000, not at 0.
        {"decelerating peak", {{0, 1000, 2}, {1000, 0, 0.5}}, 20, 1000},
        // +100 at 800 (a 10000) and -100.5 at 400 (400 / t = 10050): within 1 %, the larger speed.
        {"sides within 1 %", {{0, 800, 0.08}, {400, 0, 4 / 100.5}}, 100.5, 800},
        // -102 at 400: 2 % apart, the negative side with its own speed.
        {"sides 2 % apart", {{0, 800, 0.08}, {400, 0, 4 / 102.0}}, 102, 400},
        {"standstill only", {{0, 0, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calc_test::SetLinearProfile(Axis(1), c.moves);
        double peak = -1, speed = -1;
        Demand(peak, speed);
        ExpectClose(peak, c.peak, "peak");
        ExpectClose(speed, c.speed, "speed");
    }
}

TEST_F(LinearForce, SCurveAndDisplayUnits) {
    BlockLoad(0);
    SixMoves();
    // Share 50 %: each ramp peaks at 2a / (2 - 0.5) = 4/3 a; constant speed and dwell keep a = 0.
    Axis(1).JerkLimitation = 50;
    double peak = 0, speed = 0;
    std::vector<double> forces = Demand(peak, speed, true);
    ExpectClose(forces[0], 5 + 40.0 / 3, "ramp up");
    ExpectClose(forces[1], 5, "cruise");
    ExpectClose(forces[2], 5 - 80.0 / 3, "ramp down");
    ExpectClose(forces[3], 0, "dwell");
    ExpectClose(forces[4], -5 - 40.0 / 3, "backward ramp out");
    ExpectClose(forces[5], -5 + 40.0 / 3, "backward ramp in");

    // The RMS is that of the force course: per segment m²a²T k + 2 m a c T + c² T, k = 32/27:
    // 100k + 100 + 25, 25, 200k - 100 + 12.5, 0, 100k + 100 + 25, 100k - 100 + 25; summed 500k +
    // 112.5 over 5.5 s: sqrt((592.59259 + 112.5) / 5.5) = 11.32248.
    Axis(1).JerkLimitationActive = true;
    mSubCalcLinearAxis(1);
    ExpectClose(Axis(1).RmsForceDemand.Value, 11.322484409291683, "S-curve RMS");
    ExpectClose(Axis(1).PeakForceDemand.Value, 65.0 / 3, "S-curve peak");

    // English units: lbf = N / 4.4482216152605; speeds stay in mm/s.
    Axis(1).JerkLimitation = 0;
    Axis(1).JerkLimitationActive = false;
    gnUnits = 0;
    int16_t unit = -5;
    peak = mvFctCalcLinearForceDemand(1, forces, unit, speed, false, false, false);
    EXPECT_EQ(unit, 97);
    ExpectClose(peak, 15 / calc_test::kPoundForce, "peak in lbf");
    ExpectClose(forces[2], -15 / calc_test::kPoundForce, "segment in lbf");
    ExpectClose(speed, 1000, "speed in mm/s");
    mSubCalcLinearAxis(1);
    EXPECT_EQ(Axis(1).RmsForceDemand.UnitID, 97);
    ExpectClose(Axis(1).RmsForceDemand.Value, 10.552897060221726 / calc_test::kPoundForce, "RMS in lbf");
}

TEST_F(LinearForce, DemandArrayInBasicUnits) {
    BlockLoad(0, 0);
    // 0 -> 10 in/s in 1 s is 254 mm/s², F = 2.54 N; one segment: RMS = peak = 2.54.
    calc_test::SetLinearProfile(Axis(1), {{0, 10, 1}});
    for (ParameterRecord* v : {&Axis(1).Segments[0].StartVelocity, &Axis(1).Segments[0].EndVelocity})
        *v = calc_test::Quantity(v->Data, 6, 23);
    gnUnits = 0;
    std::vector<double> values(2, -1);
    EXPECT_TRUE(mvFctGetLinearDemandArray(1, values));
    ASSERT_EQ(values.size(), 3u);
    ExpectClose(values[0], 254, "speed");
    ExpectClose(values[1], 2.54, "RMS");
    ExpectClose(values[2], 2.54, "peak");
    ExpectClose(Axis(1).LinearResults[0].Value, 10, "peak speed in in/s");
    EXPECT_EQ(Axis(1).LinearResults[0].UnitID, 23);
    ExpectClose(Axis(1).LinearResults[3].Value, 2.54 / calc_test::kPoundForce, "peak in lbf");
    EXPECT_FALSE(mvFctGetLinearDemandArray(9, values));
}

TEST_F(LinearForce, PeakVelocityOfEachSegment) {
    calc_test::SetLinearProfile(Axis(1), {{100, -150, 1}, {80, -80, 1}, {0, 0, 1}});
    std::vector<double> peaks{7};
    EXPECT_EQ(mdFctGetLinearPeakVelocity(1, peaks), 150);
    EXPECT_EQ(peaks, (std::vector<double>{-150, 80, 0, 0}));  // a tie keeps the start
    EXPECT_EQ(mdFctGetLinearPeakVelocity(9, peaks), 0);
    EXPECT_EQ(peaks.size(), 4u);  // left as it was
}

TEST_F(LinearForce, NothingComputed) {
    std::vector<double> forces{1, 2};
    int16_t unit = -5;
    double speed = 7;
    EXPECT_EQ(mvFctCalcLinearForceDemand(9, forces, unit, speed, true, false, true), 0);  // unknown axis
    EXPECT_EQ(forces, std::vector<double>{0});
    EXPECT_EQ(speed, 0);
    EXPECT_EQ(unit, -5);

    // No profile: the set-up check refuses the axis and nothing is written.
    BlockLoad(0);
    Axis(1).RmsForceDemand.Value = 42;
    EXPECT_EQ(mvFctCalcLinearForceDemand(1, forces, unit, speed, true, false, true), 0);
    EXPECT_EQ(forces, std::vector<double>{0});
    EXPECT_EQ(unit, -5);
    mSubCalcLinearRMSForce(1);
    EXPECT_EQ(Axis(1).RmsForceDemand.Value, 42);
    EXPECT_EQ(mdFctGetLinearMountingAngle(9), 0);
}

}  // namespace
