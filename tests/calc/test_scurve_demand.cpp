// The RMS and peak demand of S-curve profiles: the RMS is that of the torque (force) course, the
// peak the largest |value| of that course (both sides of a zero-speed crossing).
//
// Hand arithmetic. A segment of mean acceleration a and jerk share p (fraction) ramps over p/2·T,
// holds a_pk = 2a / (2 - p) over (1 - p)·T and ramps down over p/2·T. Its value is J·a(t) + c,
// and ∫ value² dt = J²a²T·k(p) + 2·J·c·a·T + c²·T with k(p) = 4(1 - 2p/3) / (2 - p)²:
// k(0) = 1, k(0.5) = 32/27 = 1.185185185, k(1) = 4/3. pi = 3.14159265358979.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/linear_force.h"
#include "calc/mechanism_values.h"
#include "calc/profile_sampling.h"
#include "calc/rotary_axis.h"
#include "calc/rotary_torque_series.h"
#include "calc/scurve.h"
#include "calc_fixture.h"
#include "core/settings.h"

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Plain;
using Move = calc_test::LinearMove;

constexpr double kPi = 3.14159265358979;

// ---- The course of one segment -----------------------------------------------------------------

TEST(ScurveCourse, SquareIntegralAndPiecesOfOneSegment) {
    // J a = 2, c = 0.5, T = 1: ∫ = 4 k(p) + 2 + 0.25; the swing at the peak is 2 × 2 / (2 - p).
    const struct {
        double share, squares, swing;
    } cases[] = {
        {50, 4 * 32.0 / 27 + 2.25, 8.0 / 3},
        {100, 4 * 4.0 / 3 + 2.25, 4},
        {20, 4 * 4 * (1 - 0.4 / 3) / (1.8 * 1.8) + 2.25, 4 / 1.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        const ScurveCourse course =
            mFctMakeScurveCourse(0, 2, 1, c.share, 0.5 + c.swing, [](double, double) { return 0.5; });
        ASSERT_TRUE(course.Expanded);
        EXPECT_NEAR(course.Swing, c.swing, 1e-12);
        EXPECT_NEAR(mdFctScurveSquareIntegral(course), c.squares, 1e-12);
        // The pieces keep the square integral and the time, hold the peak in the middle and end
        // at the segment's end velocity.
        std::vector<ScurvePiece> pieces;
        mSubGetScurvePieces(course, pieces);
        ASSERT_EQ(pieces.size(), 3u);
        double squares = 0;
        double time = 0;
        for (const ScurvePiece& p : pieces) {
            squares += p.Value * p.Value * (p.End - p.Start);
            time += p.End - p.Start;
        }
        EXPECT_NEAR(squares, c.squares, 1e-5 * c.squares);
        EXPECT_NEAR(time, 1, 1e-15);
        EXPECT_DOUBLE_EQ(pieces[1].Value, 0.5 + c.swing);
        EXPECT_EQ(pieces[0].FromFraction, 0);
        EXPECT_EQ(pieces[2].ToFraction, 1);
        EXPECT_NEAR(pieces[0].ToFraction, pieces[1].FromFraction, 1e-15);
    }
    // Share 50: the rising ramp (0.25 s) holds 0.125 of the shape's integral 0.75, so it ends at
    // 1/6 of the velocity change; its RMS-equivalent value is sqrt(c² + c D + D²/3) =
    // sqrt(0.25 + 4/3 + 64/27) = 1.98885.
    const ScurveCourse course = mFctMakeScurveCourse(0, 2, 1, 50, 0.5 + 8.0 / 3, [](double, double) { return 0.5; });
    std::vector<ScurvePiece> pieces;
    mSubGetScurvePieces(course, pieces);
    EXPECT_NEAR(pieces[0].ToFraction, 1.0 / 6, 1e-12);
    EXPECT_NEAR(pieces[0].Value, std::sqrt(0.25 + 4.0 / 3 + 64.0 / 27), 1e-12);
    EXPECT_NEAR(pieces[2].Value, pieces[0].Value, 1e-12);
}

TEST(ScurveCourse, SegmentThroughZeroSpeed) {
    // 10 -> -10 in 0.4 s, J a = -pi, friction 0.5 against the motion: c = +0.5, then -0.5 after
    // the zero at 0.2 s (the course is symmetric). The cross terms of the two halves cancel:
    // ∫ = 0.25 × 0.4 + pi² k(p) × 0.4.
    for (double share : {50.0, 100.0}) {
        SCOPED_TRACE(share);
        const double p = share / 100;
        const double k = 4 * (1 - 2 * p / 3) / ((2 - p) * (2 - p));
        const double swing = -2 * kPi / (2 - p);
        const ScurveCourse course = mFctMakeScurveCourse(10, -10, 0.4, share, 0.5 + swing,
                                                         [](double v1, double) { return v1 > 0 ? 0.5 : -0.5; });
        EXPECT_NEAR(course.Cross, 0.2, 1e-12);
        EXPECT_EQ(course.Before, 0.5);
        EXPECT_EQ(course.After, -0.5);
        EXPECT_NEAR(mdFctScurveSquareIntegral(course), 0.1 + kPi * kPi * k * 0.4, 1e-12);
        std::vector<ScurvePiece> pieces;
        mSubGetScurvePieces(course, pieces);
        double squares = 0;
        for (const ScurvePiece& piece : pieces) squares += piece.Value * piece.Value * (piece.End - piece.Start);
        EXPECT_NEAR(squares, 0.1 + kPi * kPi * k * 0.4, 1e-5);
        // The cut at zero speed: one piece ends there, the next starts there.
        bool cut = false;
        for (const ScurvePiece& piece : pieces) cut = cut || std::fabs(piece.End - 0.2) < 1e-12;
        EXPECT_TRUE(cut);
    }
}

TEST(ScurveCourse, ConstantVelocityAndShareZeroAreNotExpanded) {
    const auto rest = [](double, double) { return 1.0; };
    EXPECT_FALSE(mFctMakeScurveCourse(5, 5, 1, 50, 3, rest).Expanded);
    EXPECT_FALSE(mFctMakeScurveCourse(0, 5, 1, 0, 3, rest).Expanded);
    const ScurveCourse held = mFctMakeScurveCourse(0, 5, 2, 0, 3, rest);
    EXPECT_EQ(mdFctScurveSquareIntegral(held), 3 * 3 * 2.0);
}

TEST(ScurveCourse, RangeOfTheCourseOnBothSidesOfZeroSpeed) {
    // A segment of 0.4 s whose torque swings by -X at the peak acceleration, friction f = 0.3
    // against the motion. 6 -> -2 passes zero speed at 3/4 of the velocity change:
    //   share 30 (r = 0.06 s): the shape's integral is T - r = 0.34, 3/4 of it is 0.255, reached
    //     at 0.06 + (0.255 - 0.03) = 0.285 s in the middle: both sides reach the peak, the course
    //     runs over [0.3 - X, 0.3] and then [-0.3 - X, -0.3];
    //   share 100 (r = 0.2 s, no middle): 3/4 of 0.2 is 0.15, reached on the falling ramp at
    //     0.4 - sqrt(2 x 0.2 x 0.05) = 0.258579 s, where the shape is 0.141421 / 0.2 = 0.707107:
    //     before [0.3 - X, 0.3], after [-0.3 - 0.707107 X, -0.3].
    // X = 2pi x 0.015 x 20 x 2 / (2 - p) (0.015 kg·m², a mean 20 rev/s²): 2.2175948 (30),
    // 3.7699112 (100). Without a crossing (6 -> 0, f = 2) the course runs over [2 - X, 2]: the
    // value at zero acceleration counts too.
    const double x30 = 2 * kPi * 0.015 * 20 * 2 / 1.7, x100 = 2 * kPi * 0.015 * 20 * 2;
    const auto friction = [](double f) {
        return [f](double v1, double v2) {
            const double v = std::fabs(v2) > std::fabs(v1) ? v2 : v1;
            return v > 0 ? f : -f;
        };
    };
    const struct {
        double vs, ve, share, f, swing, low, high;
    } cases[] = {
        {6, -2, 30, 0.3, -x30, -0.3 - x30, 0.3},
        {6, -2, 100, 0.3, -x100, 0.3 - x100, 0.3},
        {-6, 2, 100, 0.3, x100, -0.3, x100 - 0.3},
        {6, -2, 30, 0, -x30, -x30, 0},
        {6, 0, 30, 2, -x30, 2 - x30, 2},
        {0, 6, 30, 0.3, x30, 0.3, 0.3 + x30},
        {6, -2, 0, 0.3, -x30, 0.3 - x30, 0.3 - x30},  // not expanded: the one value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vs) + " -> " + std::to_string(c.ve) + " share " + std::to_string(c.share) +
                     " friction " + std::to_string(c.f));
        const auto rest = friction(c.f);
        const ScurveCourse course = mFctMakeScurveCourse(c.vs, c.ve, 0.4, c.share, rest(c.vs, c.ve) + c.swing, rest);
        double low = 0, high = 0;
        mSubGetScurveCourseRange(course, low, high);
        EXPECT_NEAR(low, c.low, 1e-12);
        EXPECT_NEAR(high, c.high, 1e-12);
    }
}

// ---- Rotary disc ------------------------------------------------------------------------------

// Disc J = 0.01 kg·m², 0 -> 10 rev/s in 0.2 s, 0.3 s at speed, down in 0.2 s, 0.3 s dwell:
// a = 50 rev/s², J·2pi·a = pi = 3.14159 N·m.
//   no friction: ∫ = 2 × 0.2 × pi² k = 0.4 pi² k over 1 s: RMS = sqrt(0.4 pi² k) =
//     1.98692 / 2.16308 / 2.29429; peak 2pi / (2 - p) = 3.14159 / 4.18879 / 6.28319.
//   friction 0.5 N·m (a gear reducer 1:1, 100 %): up 0.2 pi² k + 2 × 0.5 × pi × 0.2 + 0.05, down
//     0.2 pi² k - 0.2 pi + 0.05, at speed 0.25 × 0.3; dwell 0 (level, at rest):
//     RMS = sqrt(0.4 pi² k + 0.175) = 2.03048 / 2.20316 / 2.33212; peak 0.5 + 2pi / (2 - p).
class ScurveRotary : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = 24;
        axis.LoadDataNumber = 1;
        axis.LoadParameters[0] = Dim(0.01 / (2 * kPi) * 2 * kPi);  // 0.01 kg·m²
    }

    static void Friction(double torque) {
        MechanismRecord m = calc_test::Mechanism(
            kMechCorvaneGear, {Plain(1), Dim(0), Dim(torque), Plain(100), Dim(0), Dim(0), Dim(0), Dim(0)});
        for (ParameterRecord& p : m.Parameters) p.Status = 1;
        Axis(1).Mechanisms[0] = m;
        Axis(1).NumberOfMechanisms = 1;
    }

    static void Demand(double share, bool active, double& rms, double& peak) {
        Axis(1).JerkLimitation = share;
        Axis(1).JerkLimitationActive = active;
        mSubCalcRotaryRMSTorque(1, false);
        rms = Axis(1).RotaryResults[3].Value;
        peak = Axis(1).RotaryResults[4].Value;
    }
};

TEST_F(ScurveRotary, DiscWithAndWithoutFriction) {
    calc_test::SetRotaryProfile(Axis(1), {{0, 10, 0.2}, {10, 10, 0.3}, {10, 0, 0.2}, {0, 0, 0.3}});
    const struct {
        double friction, share;
        bool active;
        double rms, peak;
    } cases[] = {
        {0, 0, false, 1.98691765315922, 3.141592653589793},      {0, 50, false, 1.98691765315922, 3.141592653589793},
        {0, 0, true, 1.98691765315922, 3.141592653589793},       {0, 50, true, 2.1630819605192597, 4.1887902047863905},
        {0, 100, true, 2.2942948838181905, 6.283185307179586},   {0.5, 0, false, 2.030478209790921, 3.641592653589793},
        {0.5, 0, true, 2.030478209790921, 3.641592653589793},    {0.5, 50, true, 2.203162174676173, 4.6887902047863905},
        {0.5, 100, true, 2.3321211404887023, 6.783185307179586},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("friction " + std::to_string(c.friction) + " share " + std::to_string(c.share) +
                     (c.active ? " on" : " off"));
        if (c.friction > 0) Friction(c.friction);
        double rms = 0, peak = 0;
        Demand(c.share, c.active, rms, peak);
        ExpectClose(rms, c.rms, "RMS");
        ExpectClose(peak, c.peak, "peak");
    }
}

TEST_F(ScurveRotary, SegmentThroughZeroSpeedWithFriction) {
    // 0 -> 10 in 0.2 s, 10 -> -10 in 0.4 s, -10 -> 0 in 0.2 s, 0.2 s dwell; friction 0.5.
    //   up: 0.2 pi² k + 0.2 pi + 0.05; through zero: 0.4 pi² k + 0.1 (c = +0.5 then -0.5, the
    //   cross terms cancel); back to 0 (c = -0.5, J a = +pi): 0.2 pi² k - 0.2 pi + 0.05.
    //   RMS = sqrt(0.8 pi² k + 0.2) = 3.09158 (50), 3.27530 (100); peak 0.5 + 2pi / (2 - p).
    // (Holding c = +0.5 over the whole middle segment would give 0.8 pi² k - 0.4 pi + 0.2.)
    Friction(0.5);
    calc_test::SetRotaryProfile(Axis(1), {{0, 10, 0.2}, {10, -10, 0.4}, {-10, 0, 0.2}, {0, 0, 0.2}});
    const struct {
        double share, rms, peak;
    } cases[] = {{50, 3.091576804132106, 4.6887902047863905}, {100, 3.2752981586152807, 6.783185307179586}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        double rms = 0, peak = 0;
        Demand(c.share, true, rms, peak);
        ExpectClose(rms, c.rms, "RMS");
        ExpectClose(peak, c.peak, "peak");
    }
}

TEST_F(ScurveRotary, GearMotorAtItsMotorShaft) {
    // A gear motor of ratio 2 (no rotor, brake or gear inertia): at the motor shaft the disc is
    // J / 4 at twice the acceleration and the torque halves: RMS 2.16308 / 2 = 1.08154 at share
    // 50, peak 4.18879 / 2 = 2.09440.
    calc_test::SetRotaryProfile(Axis(1), {{0, 10, 0.2}, {10, 10, 0.3}, {10, 0, 0.2}, {0, 0, 0.3}});
    AxisRecord& axis = Axis(1);
    axis.MotorDefined = true;
    axis.MotorIdentifier = kMotorGeneric;
    axis.MotorDataNumber = 9;
    axis.MotorParameters[kMotorParamInertia] = Dim(0);
    axis.MotorParameters[kMotorParamBrakeInertia] = Dim(0);
    axis.MotorParameters[kMotorParamGearRatio] = Plain(2);
    axis.MotorParameters[kMotorParamGearInertia] = Dim(0);
    axis.JerkLimitation = 50;
    axis.JerkLimitationActive = true;
    mSubCalcRotaryRMSTorque(1, true);
    ExpectClose(Axis(1).RmsTorqueDemand.Value, 2.1630819605192597 / 2, "RMS at the motor shaft");
    ExpectClose(Axis(1).PeakTorqueDemand.Value, 4.1887902047863905 / 2, "peak at the motor shaft");
}

// The disc of 0.015 kg·m²: 0 -> 6 rev/s in 0.6 s (10 rev/s²), 6 -> -2 in 0.4 s (-20), -2 -> 0 in
// 0.2 s (10), 0.2 s dwell; friction f. With X = 2pi x 0.015 x 20 x 2 / (2 - p) the middle segment's
// course holds f - X up to zero speed (at 0.285 s, in the middle at share 30) and -f - X after it;
// the outer segments swing by X / 2 only.
// Each side counts at its own speed: 6 rev/s before the zero, 2 rev/s after it.
//   share 30: X = 2.2175948; f = 0.3: peak 0.3 + 2.2175948 = 2.5175948 after the zero, at 2 rev/s
//     (before it 0.3 - 2.2175948 = -1.9175948); f = 0: 2.2175948 on both sides: the larger
//     speed, 6 rev/s.
//   share 100: X = 3.7699112; zero speed on the falling ramp where the shape is 0.707107 (see
//     above): before 0.3 - 3.7699112 = -3.4699112, after -0.3 - 0.707107 x 3.7699112 = -2.96573:
//     peak 3.4699112 at 6 rev/s.
//   share 0, or the S-curve off: 0.3 - 2pi x 0.015 x 20 = -1.5849556 before the zero, -0.3 -
//     1.8849556 = -2.1849556 after it: peak 2.1849556 at 2 rev/s.
TEST_F(ScurveRotary, PeakOfASegmentThroughZeroSpeedIsThatOfItsCourse) {
    Axis(1).LoadParameters[0] = Dim(0.015);
    calc_test::SetRotaryProfile(Axis(1), {{0, 6, 0.6}, {6, -2, 0.4}, {-2, 0, 0.2}, {0, 0, 0.2}});
    const double swing = 2 * kPi * 0.015 * 20;
    const struct {
        double friction, share;
        bool active;
        double peak, speed;
    } cases[] = {
        {0.3, 30, true, 0.3 + swing / 0.85, 2}, {0, 30, true, swing / 0.85, 6},   {0.3, 100, true, 2 * swing - 0.3, 6},
        {0.3, 0, true, swing + 0.3, 2},         {0.3, 30, false, swing + 0.3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("friction " + std::to_string(c.friction) + " share " + std::to_string(c.share) +
                     (c.active ? " on" : " off"));
        Friction(c.friction);
        double rms = 0, peak = 0;
        Demand(c.share, c.active, rms, peak);
        ExpectClose(peak, c.peak, "stored peak");
        ExpectClose(Axis(1).RotaryResults[5].Value, c.speed, "speed at the peak");
        std::vector<double> torques;
        int16_t unit = 0;
        double speed = 0;
        ExpectClose(mdFctCalcRotaryAxis(1, torques, unit, speed, true, c.active, false), c.peak, "returned peak");
        ExpectClose(speed, c.speed, "returned speed");
    }
}

// ---- Linear mass ------------------------------------------------------------------------------

// 10 kg (98.067 N), 0 -> 1000 mm/s in 0.2 s, 0.3 s at speed, down in 0.2 s, 0.3 s dwell:
// a = 5000 mm/s², m a = 50 N.
//   no friction: ∫ = 2 × 2500 × 0.2 k = 1000 k over 1 s: RMS = sqrt(1000 k) = 31.6228 /
//     34.4265 / 36.5148; peak 100 / (2 - p) = 50 / 66.6667 / 100.
//   friction 5 N: up 500 k + 2 × 50 × 5 × 0.2 + 25 × 0.2, down 500 k - 100 + 5, at speed 25 × 0.3,
//     dwell 0: RMS = sqrt(1000 k + 17.5) = 31.8983 / 34.6798 / 36.7537; peak 5 + 100 / (2 - p).
TEST_F(CalcFixture, ScurveLinearMassWithAndWithoutFriction) {
    calc_test::InstallForceAndPowerUnits();
    mSubAddAxis(1, 0);
    calc_test::SetLinearProfile(Axis(1), {{0, 1000, 0.2}, {1000, 1000, 0.3}, {1000, 0, 0.2}, {0, 0, 0.3}});
    const struct {
        double friction, share;
        bool active;
        double rms, peak;
    } cases[] = {
        {0, 0, true, 31.622776601683793, 50},        {0, 50, false, 31.622776601683793, 50},
        {0, 50, true, 34.42651863295482, 200.0 / 3}, {0, 100, true, 36.51483716701107, 100},
        {5, 0, true, 31.898275815473163, 55},        {5, 50, true, 34.67975180397325, 5 + 200.0 / 3},
        {5, 100, true, 36.75368462254272, 105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("friction " + std::to_string(c.friction) + " share " + std::to_string(c.share));
        calc_test::SetLinearLoad(Axis(1), 25, {Dim(98.067), Dim(c.friction), Plain(0)});
        Axis(1).JerkLimitation = c.share;
        Axis(1).JerkLimitationActive = c.active;
        mSubCalcLinearAxis(1);
        ExpectClose(Axis(1).RmsForceDemand.Value, c.rms, "RMS");
        ExpectClose(Axis(1).PeakForceDemand.Value, c.peak, "peak");
    }
}

// 10 kg, friction 5 N: 0 -> 1000 mm/s in 0.2 s, 1000 -> -1000 in 0.4 s, back to 0 in 0.2 s,
// 0.2 s dwell (m a = ±50 N): up 500 k + 100 + 5; through zero 2500 k × 0.4 + 25 × 0.4 (c = +5,
// then -5 after the zero at 0.2 s: the cross terms cancel); back 500 k - 100 + 5; summed
// 2000 k + 20 over 1 s: RMS 48.89141 (50), 51.83307 (100); peak 5 + 100 / (2 - p).
TEST_F(CalcFixture, ScurveLinearSegmentThroughZeroSpeed) {
    calc_test::InstallForceAndPowerUnits();
    mSubAddAxis(1, 0);
    calc_test::SetLinearLoad(Axis(1), 25, {Dim(98.067), Dim(5), Plain(0)});
    calc_test::SetLinearProfile(Axis(1), {{0, 1000, 0.2}, {1000, -1000, 0.4}, {-1000, 0, 0.2}, {0, 0, 0.2}});
    const struct {
        double share, rms, peak;
    } cases[] = {{50, 48.89141407619922, 5 + 200.0 / 3}, {100, 51.83306537980044, 105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        Axis(1).JerkLimitation = c.share;
        Axis(1).JerkLimitationActive = true;
        mSubCalcLinearAxis(1);
        ExpectClose(Axis(1).RmsForceDemand.Value, c.rms, "RMS");
        ExpectClose(Axis(1).PeakForceDemand.Value, c.peak, "peak");
    }
}

// 10 kg, friction f: 0 -> 600 mm/s in 0.6 s (1000 mm/s²), 600 -> -200 in 0.4 s (-2000), -200 -> 0
// in 0.2 s (1000), 0.2 s dwell. With X = 10 x 2000 / 1000 x 2 / (2 - p) N the middle segment's
// course holds f - X up to zero speed and -f - X after it (zero speed where the rotary disc above
// has it: in the middle at share 30, at 0.707107 of the falling ramp at share 100).
// Each side counts at its own speed: 600 mm/s before the zero, 200 mm/s after it.
//   share 30: X = 23.529412; f = 5: peak 5 + 23.529412 = 28.529412 after the zero, at 200 (before
//     it 5 - 23.529412 = -18.529412); f = 0: 23.529412 on both sides, at the larger speed 600.
//   share 100: X = 40: before 5 - 40 = -35, after -5 - 0.707107 x 40 = -33.28427: peak 35 at 600.
//   share 0, or the S-curve off: 5 - 20 = -15 before the zero, -5 - 20 = -25 after it, 5 + 10 = 15
//     accelerating: peak 25 at 200.
TEST_F(CalcFixture, ScurveLinearPeakOfASegmentThroughZeroSpeedIsThatOfItsCourse) {
    calc_test::InstallForceAndPowerUnits();
    mSubAddAxis(1, 0);
    calc_test::SetLinearProfile(Axis(1), {{0, 600, 0.6}, {600, -200, 0.4}, {-200, 0, 0.2}, {0, 0, 0.2}});
    const struct {
        double friction, share;
        bool active;
        double peak, speed;
    } cases[] = {
        {5, 30, true, 5 + 20 / 0.85, 200}, {0, 30, true, 20 / 0.85, 600},
        {5, 100, true, 35, 600},           {5, 0, true, 25, 200},
        {5, 30, false, 25, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("friction " + std::to_string(c.friction) + " share " + std::to_string(c.share) +
                     (c.active ? " on" : " off"));
        calc_test::SetLinearLoad(Axis(1), 25, {Dim(98.067), Dim(c.friction), Plain(0)});
        Axis(1).JerkLimitation = c.share;
        Axis(1).JerkLimitationActive = c.active;
        mSubCalcLinearAxis(1);
        ExpectClose(Axis(1).PeakForceDemand.Value, c.peak, "stored peak");
        ExpectClose(Axis(1).MaxLinearSpeedDemand.Value, c.speed, "speed at the peak");
        std::vector<double> forces;
        int16_t unit = 0;
        double speed = 0;
        ExpectClose(mvFctCalcLinearForceDemand(1, forces, unit, speed, true, c.active, true), c.peak, "returned peak");
        ExpectClose(speed, c.speed, "returned speed");
    }
}

// ---- A vanishing share -------------------------------------------------------------------------

// A share far below any the percent box takes (1e-200 %, as a file may hold it) is no S-curve:
// the demand is exactly that of share 0, rotary and linear, with friction and a zero crossing.
TEST_F(ScurveRotary, VanishingShareGivesTheDemandOfShareZero) {
    Friction(0.5);
    calc_test::SetRotaryProfile(Axis(1), {{0, 10, 0.2}, {10, -10, 0.4}, {-10, 0, 0.2}, {0, 0, 0.2}});
    for (bool withMotor : {false, true}) {
        SCOPED_TRACE(withMotor ? "with the motor" : "without the motor");
        const auto demand = [withMotor](double share) {
            Axis(1).JerkLimitation = share;
            Axis(1).JerkLimitationActive = true;
            mSubCalcRotaryRMSTorque(1, withMotor);
            const AxisRecord& a = Axis(1);
            return withMotor
                       ? std::vector<double>{a.RmsTorqueDemand.Value, a.PeakTorqueDemand.Value, a.MaxSpeedDemand.Value}
                       : std::vector<double>{a.RotaryResults[3].Value, a.RotaryResults[4].Value,
                                             a.RotaryResults[5].Value};
        };
        const std::vector<double> zero = demand(0);
        // By hand, share 0 (J a = ±pi): 0.5 + pi (0.2 s); through zero 0.5 - pi before it (0.2
        // s) and -0.5 - pi after it (0.2 s); -0.5 + pi (0.2 s); 0 (0.2 s): RMS
        // sqrt(0.4 (pi + 0.5)² + 0.4 (pi - 0.5)²) = 2.9126, peak 3.6415927 on both sides (at
        // 10 rev/s each).
        ExpectClose(zero[0], std::sqrt(0.4 * (kPi + 0.5) * (kPi + 0.5) + 0.4 * (kPi - 0.5) * (kPi - 0.5)),
                    "RMS at share 0");
        ExpectClose(zero[1], kPi + 0.5, "peak at share 0");
        ExpectClose(zero[2], 10, "speed at the peak at share 0");
        EXPECT_EQ(demand(1e-200), zero);
        EXPECT_EQ(demand(1e-12), zero);
    }
    // The graphs' profile and torque series: one point per segment (the reversing one split at
    // zero speed), as at share 0.
    const auto series = [](double share) {
        Axis(1).JerkLimitation = share;
        std::vector<double> points, torques, durations;
        mSubGetProfilePoints(1, points, true, true);
        int16_t unit = 0;
        mSubGetRotaryTorqueProfile(1, torques, durations, unit, false);
        return std::vector<std::vector<double>>{points, torques, durations};
    };
    const std::vector<std::vector<double>> zero = series(0);
    EXPECT_EQ(zero[0].size(), 5u * 5 + 1);
    EXPECT_EQ(series(1e-200), zero);
}

TEST_F(CalcFixture, ScurveLinearVanishingShareGivesTheDemandOfShareZero) {
    calc_test::InstallForceAndPowerUnits();
    mSubAddAxis(1, 0);
    calc_test::SetLinearLoad(Axis(1), 25, {Dim(98.067), Dim(5), Plain(0)});
    calc_test::SetLinearProfile(Axis(1), {{0, 1000, 0.2}, {1000, -1000, 0.4}, {-1000, 0, 0.2}, {0, 0, 0.2}});
    const auto demand = [](double share) {
        Axis(1).JerkLimitation = share;
        Axis(1).JerkLimitationActive = true;
        mSubCalcLinearAxis(1);
        const AxisRecord& a = Axis(1);
        return std::vector<double>{a.RmsForceDemand.Value, a.PeakForceDemand.Value, a.MaxLinearSpeedDemand.Value};
    };
    const std::vector<double> zero = demand(0);
    // By hand, share 0 (m a = ±50 N): 55 N (0.2 s); through zero 5 - 50 = -45 N before it (0.2 s)
    // and -5 - 50 = -55 N after it (0.2 s); 50 - 5 = 45 N (0.2 s); 0 (0.2 s): RMS
    // sqrt(605 + 405 + 605 + 405) = sqrt(2020) = 44.944410 N, peak 55 N.
    ExpectClose(zero[0], std::sqrt(2020.0), "RMS at share 0");
    ExpectClose(zero[1], 55, "peak at share 0");
    EXPECT_EQ(demand(1e-200), zero);
}

}  // namespace
