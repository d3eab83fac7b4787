// A segment through zero speed in the catalog checks and the profile handed to the motor model:
// its two sides, each with its own direction (friction) and speed.
//
// The disc of 0.015 kg·m² with 0.3 N·m friction (a gear reducer 1:1 of 100 %): 0 -> 6 rev/s in
// 3 s, 6 -> -2 in 0.4 s (-20 rev/s², 2pi·0.015·20 = 1.8849556 N·m), -2 -> 0 in 1 s; pi =
// 3.14159265358979.
//   S-curve off: before the zero 0.3 - 1.8849556 = -1.5849556 N·m at 360 rpm (0.3 s), after it
//     -0.3 - 1.8849556 = -2.1849556 N·m at 120 rpm (0.1 s).
//   share 30: the peak acceleration 20 · 2 / 1.7: 0.3 - 2.2175948 = -1.9175948 N·m at 360 rpm,
//     -0.3 - 2.2175948 = -2.5175948 N·m at 120 rpm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/mechanism_values.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/candidate_checks.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/search_kinds.h"
#include "recording_model.h"
#include "search_fixture.h"

using namespace search_test;
using calc_test::kOunceInch;

namespace {

constexpr double kPi = 3.14159265358979;

class ZeroSpeedCatalog : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        calc_test::AddFrictionDisc(kRotaryAxis, 0.015, 0.3);
        SetSegments(kRotaryAxis, {{0, 6, 3}, {6, -2, 0.4}, {-2, 0, 1}}, 10);
    }
    static std::vector<CurvePointRecord> Curve(std::initializer_list<std::pair<double, double>> points) {
        std::vector<CurvePointRecord> c;
        for (const auto& [speed, torque] : points) c.push_back({speed, 11, torque, 55});
        c.emplace_back();
        return c;
    }
};

// The curve check of a catalog-curve motor (no inertia of its own) at both sides, as the search
// runs it (side torques of the demand) and as the re-test does (solved from the axis).
TEST_F(ZeroSpeedCatalog, CurveCheckReadsEverySideAtItsSpeed) {
    RotaryCandidateRecord motor;
    mSubSetMotorFromRotaryResult(kRotaryAxis, motor, false);
    std::vector<double> speeds;
    ASSERT_EQ(mnFctGetRotarySideSpeeds(kRotaryAxis, speeds), 4);
    EXPECT_EQ(speeds, (std::vector<double>{360, 360, -120, -120, 0}));
    mSubCalcRotaryRMSTorque(kRotaryAxis, true);  // the demand a search starts from: the chain walked
    const double ratio = mdFctGetRotarySpeedRatio(kRotaryAxis);
    ASSERT_DOUBLE_EQ(ratio, 1);
    const struct {
        const char* what;
        bool jerk;
        std::vector<CurvePointRecord> curve;
        bool passes;
    } cases[] = {
        {"off, flat 1.95: 2.185 after the zero", false, Curve({{0, 1.95}, {1000, 1.95}}), false},
        {"off, flat 2.19", false, Curve({{0, 2.19}, {1000, 2.19}}), true},
        {"30 %, flat 1.95: 2.518 after the zero", true, Curve({{0, 1.95}, {1000, 1.95}}), false},
        {"30 %, flat 2.52", true, Curve({{0, 2.52}, {1000, 2.52}}), true},
        {"30 %, 1.9 from 360 rpm: 1.918 before the zero", true, Curve({{0, 2.6}, {300, 2.6}, {360, 1.9}, {1000, 1.9}}),
         false},
        {"30 %, 1.92 from 360 rpm", true, Curve({{0, 2.6}, {300, 2.6}, {360, 1.92}, {1000, 1.92}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Axis(kRotaryAxis).JerkLimitation = 30;
        Axis(kRotaryAxis).JerkLimitationActive = c.jerk;
        EXPECT_EQ(mbFctCheckMotorTorque(kRotaryAxis, speeds, ratio, c.curve), c.passes) << "re-test";
        MotorDemand d;
        RotaryKind::mSubComputeDemand(kRotaryAxis, motor, false, c.jerk, true, d);
        ASSERT_TRUE(d.Computed) << d.Failure;
        ASSERT_EQ(d.SideTorques.size(), 5u);
        EXPECT_EQ(mbFctCheckMotorTorqueSegments(d.SideTorques, 4, speeds, ratio, c.curve), c.passes) << "search";
    }
}

// S-curve off, the model takes the reversing segment as its two sides; torques in oz·in, speeds in
// rpm: 0.3 + 2pi·0.015·2 = 0.4884956 (3 s, 0 -> 360), -1.5849556 (0.3 s, 360 -> 0), -2.1849556
// (0.1 s, 0 -> -120), -0.3 + 0.1884956 = -0.1115044 (1 s, -120 -> 0), then the end mark.
TEST_F(ZeroSpeedCatalog, ModelTakesTheTwoSidesOfAReversingSegment) {
    MotorModelBinding binding(true, kRotaryAxis, std::make_unique<RecordingModel>());
    std::string failure;
    ASSERT_TRUE(binding.mbFctPrepareProfile(kRotaryAxis, failure)) << failure;
    const double a = 2 * kPi * 0.015 * 20;
    const std::vector<double> torque = {0.3 + a / 10, 0.3 - a, -0.3 - a, -0.3 + a / 10, 0};
    const std::vector<double> time = {3, 0.3, 0.1, 1, 0};
    const std::vector<double> vi = {0, 360, 0, -120, 0};
    const std::vector<double> vf = {360, 0, -120, 0, 0};
    for (std::size_t k = 0; k < torque.size(); ++k) {
        EXPECT_NEAR(binding.PreparedTorques()[k], torque[k] / kOunceInch, 1e-9) << k;
        EXPECT_NEAR(binding.PreparedTimes()[k], time[k], 1e-12) << k;
        EXPECT_NEAR(binding.PreparedStartSpeeds()[k], vi[k], 1e-9) << k;
        EXPECT_NEAR(binding.PreparedEndSpeeds()[k], vf[k], 1e-9) << k;
    }
}

// The linear twin: the search fixture's 8 kg (held as a weight, m = 8 x 9.80665 / 9.8067) with
// 10 N friction, 0 -> 1000 mm/s in 0.1 s, 1000 -> -1000 in 0.2 s, -1000 -> 0 in 0.1 s (m a =
// ±10 m N); forces in N, speeds in m/s: 10 + 10m, then 10 - 10m (0.1 s, 1 -> 0) and -10 - 10m
// (0.1 s, 0 -> -1), then -10 + 10m.
TEST_F(ZeroSpeedCatalog, LinearModelTakesTheTwoSidesOfAReversingSegment) {
    BuildLinearAxis();
    SetSegments(kLinearAxis, {{0, 1000, 0.1}, {1000, -1000, 0.2}, {-1000, 0, 0.1}}, 22);
    MotorModelBinding binding(false, kLinearAxis, std::make_unique<RecordingModel>());
    std::string failure;
    ASSERT_TRUE(binding.mbFctPrepareProfile(kLinearAxis, failure)) << failure;
    const double ma = 10 * 8 * 9.80665 / 9.8067;
    const std::vector<double> force = {10 + ma, 10 - ma, -10 - ma, -10 + ma, 0};
    const std::vector<double> time = {0.1, 0.1, 0.1, 0.1, 0};
    const std::vector<double> vi = {0, 1, 0, -1, 0};
    const std::vector<double> vf = {1, 0, -1, 0, 0};
    for (std::size_t k = 0; k < force.size(); ++k) {
        EXPECT_NEAR(binding.PreparedTorques()[k], force[k], 1e-9) << k;
        EXPECT_NEAR(binding.PreparedTimes()[k], time[k], 1e-12) << k;
        EXPECT_NEAR(binding.PreparedStartSpeeds()[k], vi[k], 1e-12) << k;
        EXPECT_NEAR(binding.PreparedEndSpeeds()[k], vf[k], 1e-12) << k;
    }
}

// The 20 segments the model takes count the profile's segments, not their sides: 20 segments, one
// of them reversing, go as 21 pieces.
TEST_F(ZeroSpeedCatalog, TwentySegmentsWithAReversalAreTaken) {
    AxisRecord& axis = Axis(kRotaryAxis);
    // After the fixture's three: 0 -> -2 and -2 -> 0 in turn, 1 s each.
    for (std::size_t k = 3; k < 20; ++k) {
        axis.Segments[k] = axis.Segments[2];
        if (k % 2 == 1) {
            axis.Segments[k].StartVelocity.Data = 0;
            axis.Segments[k].EndVelocity.Data = -2;
        }
    }
    axis.NumberOfMotionSegments = 20;
    MotorModelBinding binding(true, kRotaryAxis, std::make_unique<RecordingModel>());
    std::string failure;
    ASSERT_TRUE(binding.mbFctPrepareProfile(kRotaryAxis, failure)) << failure;
    ASSERT_EQ(binding.PreparedTimes().size(), 22u);
    EXPECT_NEAR(binding.PreparedTimes()[20], 1, 1e-12);
    EXPECT_EQ(binding.PreparedTimes()[21], 0);
}

}  // namespace
