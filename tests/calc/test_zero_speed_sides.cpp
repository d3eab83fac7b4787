// A segment through zero speed is two sides split at the zero: before it the direction (so the
// friction) of the start velocity and the speed |vs|, after it those of the end velocity and
// |ve|, S-curve on at any share or off. So a reversing segment gives the demand of the same motion
// entered as two segments that meet at zero speed.
//
// Hand arithmetic, pi = 3.14159265358979. Rotary disc J = 0.015 kg·m², friction 0.3 N·m against
// the motion; "reversing": 0 -> 6 rev/s in 3 s (a = 2), 6 -> -2 in 0.4 s (a = -20), -2 -> 0 in 1 s
// (a = 2); "split": the same with the middle as 6 -> 0 in 0.3 s and 0 -> -2 in 0.1 s.
//   S-curve off, share 0 or a share of 1e-9 %: 0.3 + 2pi·0.015·2 = 0.4884956 (3 s); before the
//     zero 0.3 - 2pi·0.015·20 = -1.5849556 (0.3 s), after it -0.3 - 1.8849556 = -2.1849556
//     (0.1 s); -0.3 + 0.1884956 = -0.1115044 (1 s): RMS sqrt(1.9593 / 4.4) = 0.667312339, peak
//     2.184955592 at 2 rev/s (after the zero).
//   share 30 (p = 0.3), each course c + D s(t) with D = 2pi J a · 2 / (2 - p), ∫ = c²T +
//     2cD·∫s + D²·∫s²: the reversing course (ramps of 0.06 s) reaches zero speed at 3/4 of its
//     shape integral 0.34, at 0.285 s in the middle, where ∫s = 0.255 and ∫s² = 0.245 (0.085 and
//     0.075 after it) - the very integrals of the split segments' own courses; summed 2.1270 over
//     4.4 s: RMS 0.695282778; peak -0.3 - 2.2175948 = -2.517594814 after the zero, at 2 rev/s
//     (before it 0.3 - 2.2175948 = -1.9175948).
// The speed kept with the peak: the reversing segment's smallest torque is that after the zero, at
// 2 rev/s. Of the split profile the segment 6 -> 0 reaches the negative extreme first, at 6 rev/s,
// and the speed kept with a side is never lowered: 6 rev/s.
// Linear mass 10 kg (98.067 N), friction 5 N, the same course in mm/s (x 100): m a = 2 N and
// -20 N. Off: 7 (3 s), -15 (0.3 s), -25 (0.1 s), -3 (1 s): RMS sqrt(286 / 4.4) = sqrt(65) =
// 8.0622577, peak 25 at 200 mm/s (split: 600). Share 30: RMS 8.3241010, peak 5 + 20 · 2 / 1.7 =
// 28.5294118 at 200 mm/s (split: 600).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/linear_force.h"
#include "calc/linear_force_check.h"
#include "calc/linear_force_series.h"
#include "calc/mechanism_values.h"
#include "calc/rotary_axis.h"
#include "calc/rotary_torque_series.h"
#include "calc_fixture.h"
#include "core/settings.h"
#include "core/units.h"

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Plain;
using Move = calc_test::LinearMove;

constexpr double kPi = 3.14159265358979;

const std::vector<Move> kReversing = {{0, 6, 3}, {6, -2, 0.4}, {-2, 0, 1}};
const std::vector<Move> kSplit = {{0, 6, 3}, {6, 0, 0.3}, {0, -2, 0.1}, {-2, 0, 1}};

// The S-curve settings of the table: off, share 0, a share of 1e-9 % and 30 %.
struct Mode {
    const char* name;
    bool active;
    double share;
    bool ramps;  // 30 %
};
const Mode kModes[] = {
    {"off", false, 30, false}, {"share 0", true, 0, false}, {"1e-9 %", true, 1e-9, false}, {"30 %", true, 30, true}};

class ZeroSpeedRotary : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::AddFrictionDisc(1, 0.015, 0.3);
    }
    static void Set(const Mode& mode) {
        Axis(1).JerkLimitationActive = mode.active;
        Axis(1).JerkLimitation = mode.share;
    }
    // A gear motor of ratio 2 without inertia of its own.
    static void GearMotor() {
        AxisRecord& axis = Axis(1);
        axis.MotorDefined = true;
        axis.MotorIdentifier = kMotorGeneric;
        axis.MotorDataNumber = 9;
        axis.MotorParameters[kMotorParamInertia] = Dim(0);
        axis.MotorParameters[kMotorParamBrakeInertia] = Dim(0);
        axis.MotorParameters[kMotorParamGearRatio] = Plain(2);
        axis.MotorParameters[kMotorParamGearInertia] = Dim(0);
    }
};

TEST_F(ZeroSpeedRotary, ReversingSegmentIsItsTwoSidesInEveryMode) {
    const double rmsOff = 0.667312339, peakOff = 0.3 + 2 * kPi * 0.015 * 20;
    const double rms30 = 0.695282778, peak30 = 0.3 + 2 * kPi * 0.015 * 20 * 2 / 1.7;
    // Units: metric N·m, English lb·in, and English with oz·in chosen.
    const struct {
        const char* name;
        int16_t units, eeTorque, unit;
    } systems[] = {{"metric", 1, -1, 55}, {"English", 2, -1, 56}, {"English, oz·in", 2, 1, 57}};
    for (const auto& profile : {kReversing, kSplit}) {
        calc_test::SetRotaryProfile(Axis(1), profile);
        const double peakSpeed = profile.size() == 3 ? 2 : 6;
        for (bool gear : {false, true}) {
            if (gear) GearMotor();
            Axis(1).MotorDefined = gear;
            // The gear motor's shaft turns twice as fast with half the torque.
            const double i = gear ? 2 : 1;
            for (const auto& system : systems) {
                gnUnits = system.units;
                gnEETorque = system.eeTorque;
                for (const Mode& mode : kModes) {
                    SCOPED_TRACE(std::string(profile.size() == 3 ? "reversing" : "split") +
                                 (gear ? ", gear motor" : "") + ", " + system.name + ", " + mode.name);
                    Set(mode);
                    mSubCalcRotaryRMSTorque(1, true);
                    const AxisRecord& a = Axis(1);
                    ASSERT_EQ(a.RmsTorqueDemand.UnitID, system.unit);
                    const double f = mdFctGetConversionFactor(55, system.unit);
                    ExpectClose(a.RmsTorqueDemand.Value, (mode.ramps ? rms30 : rmsOff) / i * f, "RMS");
                    ExpectClose(a.PeakTorqueDemand.Value, (mode.ramps ? peak30 : peakOff) / i * f, "peak");
                    ExpectClose(a.MaxSpeedDemand.Value, peakSpeed * i, "speed at the peak");
                }
            }
        }
    }
}

TEST_F(ZeroSpeedRotary, SidesCarryTheirOwnValueTimeAndSpeed) {
    calc_test::SetRotaryProfile(Axis(1), kReversing);
    const double swing = 2 * kPi * 0.015 * 20;  // at the mean acceleration
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        Set(mode);
        ProfileDemand d;
        ASSERT_TRUE(mbFctCalcRotaryDemand(1, d, mode.active, false));
        ASSERT_EQ(d.Sides.size(), 4u);
        const double x = mode.ramps ? swing * 2 / 1.7 : swing;
        // The zero at 0.3 s at a constant acceleration, at 0.285 s on the 30 % course.
        const double t0 = mode.ramps ? 0.285 : 0.3;
        const SegmentSide& before = d.Sides[1];
        const SegmentSide& after = d.Sides[2];
        EXPECT_EQ(before.Segment, 1);
        EXPECT_EQ(after.Segment, 1);
        ExpectClose(before.Value, 0.3 - x, "before the zero");
        ExpectClose(after.Value, -0.3 - x, "after the zero");
        EXPECT_NEAR(before.Time, t0, 1e-9);
        EXPECT_NEAR(after.Time, 0.4 - t0, 1e-9);
        EXPECT_EQ(before.Speed, 6);
        EXPECT_EQ(after.Speed, 2);
        // The segment's own value is that of its side at the larger speed.
        ExpectClose(d.Values[1], 0.3 - x, "segment value");
    }
}

TEST_F(ZeroSpeedRotary, NonReversingSegmentsKeepTheirValues) {
    // The split profile, off: one side a segment with the torques of the header.
    calc_test::SetRotaryProfile(Axis(1), kSplit);
    std::vector<double> torques;
    int16_t unit = 0;
    double speed = 0;
    Set(kModes[0]);
    ExpectClose(mdFctCalcRotaryAxis(1, torques, unit, speed, true, false, false), 0.3 + 2 * kPi * 0.3, "peak");
    ASSERT_EQ(torques.size(), 5u);
    const double expected[] = {0.3 + 2 * kPi * 0.03, 0.3 - 2 * kPi * 0.3, -0.3 - 2 * kPi * 0.3, -0.3 + 2 * kPi * 0.03};
    for (int k = 0; k < 4; ++k) ExpectClose(torques[static_cast<std::size_t>(k)], expected[k], std::to_string(k));
    ProfileDemand d;
    ASSERT_TRUE(mbFctCalcRotaryDemand(1, d, false, false));
    ASSERT_EQ(d.Sides.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(d.Sides[k].Value, torques[k]) << k;
}

TEST_F(ZeroSpeedRotary, TorqueSeriesMatchesTheDemandAtShareZero) {
    // The series' ∫ T² dt over its time is the RMS² of the demand: 0.667312339².
    calc_test::SetRotaryProfile(Axis(1), kReversing);
    Set(kModes[1]);
    std::vector<double> torques, durations;
    int16_t unit = 0;
    mSubGetRotaryTorqueProfile(1, torques, durations, unit, false);
    ASSERT_EQ(torques.size(), 5u);  // the reversing segment in two points
    double squares = 0, time = 0;
    for (std::size_t p = 0; p + 1 < torques.size(); ++p) {
        squares += torques[p] * torques[p] * durations[p];
        time += durations[p];
    }
    ExpectClose(std::sqrt(squares / time), 0.667312339, "series RMS");
    ExpectClose(torques[2], -0.3 - 2 * kPi * 0.3, "after the zero");
}

// ---- Linear -----------------------------------------------------------------------------------

class ZeroSpeedLinear : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::InstallForceAndPowerUnits();
        mSubAddAxis(1, 0);
        calc_test::SetLinearLoad(Axis(1), 25, {Dim(98.067), Dim(5), Plain(0)});
    }
    static std::vector<Move> Scaled(const std::vector<Move>& rotary) {
        std::vector<Move> moves = rotary;
        for (Move& m : moves) {
            m.vs *= 100;
            m.ve *= 100;
        }
        return moves;
    }
};

TEST_F(ZeroSpeedLinear, ReversingSegmentIsItsTwoSidesInEveryMode) {
    const double rmsOff = std::sqrt(65.0), peakOff = 25;
    const double rms30 = 8.324100998873474, peak30 = 5 + 20 * 2 / 1.7;
    for (const auto& profile : {kReversing, kSplit}) {
        calc_test::SetLinearProfile(Axis(1), Scaled(profile));
        const double peakSpeed = profile.size() == 3 ? 200 : 600;
        for (int16_t units : {1, 2}) {
            gnUnits = units;
            for (const Mode& mode : kModes) {
                SCOPED_TRACE(std::string(profile.size() == 3 ? "reversing" : "split") +
                             (units == 1 ? ", metric" : ", English") + ", " + mode.name);
                Axis(1).JerkLimitationActive = mode.active;
                Axis(1).JerkLimitation = mode.share;
                mSubCalcLinearAxis(1);
                const AxisRecord& a = Axis(1);
                ASSERT_EQ(a.RmsForceDemand.UnitID, units == 1 ? 95 : 97);
                const double f = mdFctGetConversionFactor(95, a.RmsForceDemand.UnitID);
                ExpectClose(a.RmsForceDemand.Value, (mode.ramps ? rms30 : rmsOff) * f, "RMS");
                ExpectClose(a.PeakForceDemand.Value, (mode.ramps ? peak30 : peakOff) * f, "peak");
                ExpectClose(a.MaxLinearSpeedDemand.Value, peakSpeed, "speed at the peak");
            }
        }
    }
}

// A flat force curve against both sides: S-curve off, -15 N at 600 mm/s and -25 N at 200 mm/s;
// 30 %, 5 - 23.529412 = -18.529412 N at 600 and -28.529412 N at 200. Curve in N and mm/s.
TEST_F(ZeroSpeedLinear, CurveCheckReadsBothSidesAtTheirSpeeds) {
    calc_test::SetLinearProfile(Axis(1), Scaled(kReversing));
    gdMinTorqueFactor = 1;
    const auto flat = [](double force) {
        return std::vector<CurvePoint>{{0, 22, force, 95}, {1000, 22, force, 95}, {}};
    };
    std::vector<double> velocities;
    ASSERT_EQ(mnFctGetLinearSideVelocities(1, velocities), 4);
    EXPECT_EQ(velocities, (std::vector<double>{600, 600, -200, -200, 0}));
    const struct {
        bool active;
        double force;
        bool passes;
    } cases[] = {{false, 24, false}, {false, 25.01, true}, {true, 28, false}, {true, 28.54, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.force) + (c.active ? " N, 30 %" : " N, off"));
        Axis(1).JerkLimitationActive = c.active;
        Axis(1).JerkLimitation = 30;
        EXPECT_EQ(mbFctCheckLinearForceCurve(1, velocities, flat(c.force)), c.passes);
    }
}

}  // namespace
