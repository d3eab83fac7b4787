// Pre-checks of a demand against a catalog torque-speed curve.
#include "catalog/candidate_checks.h"

#include <gtest/gtest.h>

#include "catalog/motor_from_candidate.h"
#include "search_fixture.h"

using namespace search_test;

namespace {

struct Point {
    double speed, torque;
};

// A curve in the demand's units (rpm, N·m) or in others, with its spare element.
std::vector<CurvePointRecord> curve(std::initializer_list<Point> points, int16_t speedUnit = 11,
                                    int16_t torqueUnit = 55) {
    std::vector<CurvePointRecord> c;
    for (const Point& p : points) c.push_back({p.speed, speedUnit, p.torque, torqueUnit});
    // The default record at the end is not a point: curve({}) holds one record and still stands
    // for a curve without points.
    c.emplace_back();
    return c;
}

// Falls by 0.5 N·m per 1000 rpm, so it carries 1.75 at 500 rpm and 1.25 at 1500 rpm, the limits
// the cases below are built around.
const std::vector<CurvePointRecord> kFalling = curve({{0, 2.0}, {1000, 1.5}, {2000, 1.0}});

// The inherited SetUp puts gdMinTorqueFactor back to 1 before each test, so a factor left by one
// table does not reach the next test.
class Checks : public SearchTest {};

}  // namespace

TEST_F(Checks, SegmentCheckTestsTheInterpolatedTorqueOfEachSegment) {
    struct Case {
        const char* what;
        std::vector<CurvePointRecord> curve;
        double speed, ratio, torque, factor;
        bool ok;
    };
    // Speed times ratio is looked up on the curve, and the torque times the factor may not exceed
    // the value found: 1.2 x 1.5 = 1.8 fails against 1.75. The two speeds just over 2000 rpm lie
    // on either side of a small relative tolerance at the curve's end.
    const Case cases[] = {
        {"no point", curve({}), 500, 1, 99, 1, true},
        {"one point", curve({{0, 0.1}}), 500, 1, 99, 1, true},
        {"below the curve (250 rpm x ratio 2)", kFalling, 250, 2, 1.7, 1, true},
        {"above the interpolated 1.75", kFalling, 500, 1, 1.8, 1, false},
        {"equal passes", kFalling, 500, 1, 1.75, 1, true},
        {"magnitudes: a braking torque", kFalling, -500, 1, -1.8, 1, false},
        {"scaled by the factor: 1.2 x 1.5", kFalling, 500, 1, 1.2, 1.5, false},
        {"0.0005 % above the top: past the last interval, untested", kFalling, 2000.01, 1, 5, 1, true},
        {"0.0015 % above the top", kFalling, 2000.03, 1, 0.1, 1, false},
        {"equal speeds: the lower point's torque", curve({{0, 2}, {0, 1}, {1000, 0.5}}), 0, 1, 1.9, 1, true},
        {"curve in rev/s and lb·in: 10 rev/s, 1 N·m = 8.85 lb·in against 15", curve({{0, 20}, {20, 10}}, 10, 56), 600,
         1, 1, 1, true},
        {"the same with 2 N·m = 17.7 lb·in", curve({{0, 20}, {20, 10}}, 10, 56), 600, 1, 2, 1, false},
    };
    for (const Case& c : cases) {
        // The check reads the factor from this global, so it has to be set before each call.
        gdMinTorqueFactor = c.factor;
        EXPECT_EQ(mbFctCheckMotorTorqueSegments({c.torque, 0}, 1, {c.speed, 0}, c.ratio, c.curve), c.ok) << c.what;
    }
}

// At 1500 rpm the limit is 1.25, so the second segment decides: 1.2 passes and 1.3 fails. With a
// count of 1 that segment is ignored, although its values are still in the arrays.
TEST_F(Checks, SegmentCheckFailsOnAnySegment) {
    EXPECT_TRUE(mbFctCheckMotorTorqueSegments({1.0, 1.2, 0}, 2, {100, 1500, 0}, 1, kFalling));
    EXPECT_FALSE(mbFctCheckMotorTorqueSegments({1.0, 1.3, 0}, 2, {100, 1500, 0}, 1, kFalling));
    EXPECT_TRUE(mbFctCheckMotorTorqueSegments({1.0, 1.3, 0}, 1, {100, 1500, 0}, 1, kFalling));  // one in use
}

TEST_F(Checks, SegmentCheckOfAnAxisUsesItsTorquesWithTheMotor) {
    BuildRotaryAxis();
    RotaryCandidateRecord motor;
    motor.Inertia = 2.6e-5;
    motor.MaxSpeed = 100;
    // The motor must be on the axis before the check, because its rotor inertia is part of the
    // acceleration torque.
    mSubSetMotorFromRotaryResult(kRotaryAxis, motor, false);
    const double t = AccelerationTorque(2.6e-5);  // 0.15834 N·m at 600 rpm
    // One speed per motion segment plus a spare element; 600 rpm is the axis's 10 rev/s.
    std::vector<double> speeds = {600, 600, 600, 0, 0};
    // The flat curves lie 0.01 % above and 1 % below the torque; the small margin keeps rounding
    // from deciding the passing case.
    EXPECT_TRUE(mbFctCheckMotorTorque(kRotaryAxis, speeds, 1, curve({{0, 1.0001 * t}, {1000, 1.0001 * t}})));
    EXPECT_FALSE(mbFctCheckMotorTorque(kRotaryAxis, speeds, 1, curve({{0, 0.99 * t}, {1000, 0.99 * t}})));
}

// Unlike the segment check, this one keeps the torque's sign, so -5 N·m passes, and it also tests
// the curve points below the demanded speed.
TEST_F(Checks, PointCheckNeedsEveryPointUpToTheSpeedToCarryTheTorque) {
    struct Case {
        const char* what;
        std::vector<CurvePointRecord> curve;
        double torque, speed, factor;
        bool ok;
    };
    // At 800 rpm the line from 1.0 to 2.0 gives 1.6, enough for 1.5 N·m, yet the point at 500 rpm
    // carries only 1.0 and fails the demand.
    const std::vector<CurvePointRecord> dip = curve({{0, 2.0}, {500, 1.0}, {1000, 2.0}});
    // Within the tolerance above 2000 rpm the last point still counts: its 1.0 N·m carries 0.9 but
    // not 1.1, whereas the segment check lets even 5 N·m through there.
    const Case cases[] = {
        {"no point", curve({}), 99, 500, 1, true},
        {"below the curve", kFalling, 1.7, 500, 1, true},
        {"above the interpolated 1.75", kFalling, 1.8, 500, 1, false},
        {"equal passes", kFalling, 1.75, 500, 1, true},
        {"a dip below the torque at a lower speed (interpolated 1.6 at 800)", dip, 1.5, 800, 1, false},
        {"signed values: a negative torque", kFalling, -5, 500, 1, true},
        {"scaled by the factor", kFalling, 1.2, 500, 1.5, false},
        {"slower than the first point: held against it", curve({{100, 2}, {1000, 1}}), 1.9, 50, 1, true},
        {"slower than the first point, above it", curve({{100, 2}, {1000, 1}}), 2.1, 50, 1, false},
        {"0.0005 % above the top, every point carries it", kFalling, 0.9, 2000.01, 1, true},
        {"0.0005 % above the top, the last point does not", kFalling, 1.1, 2000.01, 1, false},
        {"0.0015 % above the top", kFalling, 0.1, 2000.03, 1, false},
    };
    for (const Case& c : cases) {
        gdMinTorqueFactor = c.factor;
        EXPECT_EQ(mbFctCheckMotorLimits(c.torque, c.speed, c.curve), c.ok) << c.what;
    }
    // The segment check of the dip passes: it looks at the interpolated torque only.
    gdMinTorqueFactor = 1;
    EXPECT_TRUE(mbFctCheckMotorTorqueSegments({1.5, 0}, 1, {800, 0}, 1, dip));
}
