// The RMS and peak demand of S-curve profiles: the RMS is that of the torque (force) course, the
// peak the value at the peak acceleration.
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
#include "calc/rotary_axis.h"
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

}  // namespace
