/*
 * Checks the S-curve code at three levels: how a segment's velocity change is classified, how one
 * segment is expanded into points, and which jerk share an axis applies to each of its segments.
 * Expanded points travel in one flat vector, five doubles per point followed by a single closing
 * 0, and the helpers below read that layout back. The expansion tests need no axis and compare
 * against hand arithmetic. The share tests use a fixture that fills one rotary axis afresh for
 * each test.
 */
#include "calc/scurve.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/calc_fixture.h"
#include "core/units.h"

namespace {

// Absolute tolerance for values that are computed on the way; values expected to pass through
// unchanged are compared with EXPECT_EQ instead.
constexpr double kTol = 1e-9;

// One group of five in file order: start and end velocity, duration, acceleration and distance. In
// the tests below a ramp step has a = (ve - vs) / t and d = mean velocity x t.
struct Point {
    double vs, ve, t, a, d;
};

// Does no range check, so k must be below PointCount; the tests assert the count first for that
// reason.
Point PointAt(const std::vector<double>& points, std::size_t k) {
    const std::size_t j = 5 * k;
    return {points[j], points[j + 1], points[j + 2], points[j + 3], points[j + 4]};
}

// The closing 0 is taken off before dividing: 506 values give 505 / 5 = 101 points. The vector
// must hold at least that closing value, since size() - 1 wraps around on an empty one.
std::size_t PointCount(const std::vector<double>& points) { return (points.size() - 1) / 5; }

double TotalDuration(const std::vector<double>& points) {
    double total = 0;
    for (std::size_t k = 0; k < PointCount(points); ++k) total += PointAt(points, k).t;
    return total;
}

// Compares exactly, without a tolerance, so the start of a point has to be the very double that
// ended the point before it.
void ExpectChained(const std::vector<double>& points) {
    for (std::size_t k = 1; k < PointCount(points); ++k)
        EXPECT_EQ(PointAt(points, k).vs, PointAt(points, k - 1).ve) << "point " << k;
}

}  // namespace

TEST(ScurveClassify, ConstantFallingRising) {
    struct Case {
        double vs, ve;
        int16_t kind;
    };
    // The kind follows the magnitude, not the sign: -10 to -5 is falling (1) and -5 to -10 is
    // rising (2). With equal magnitudes the direction decides, so 50 to -50 is 1 and -50 to 50 is
    // 2. A change of 0.0005 at 100 still counts as constant (0).
    const Case cases[] = {
        {5, 5, 0},  {100, 100.0005, 0}, {0, 0, 0},    {-5, -5, 0}, {-100, -100.0005, 0}, {10, 0, 1},
        {0, 10, 2}, {-10, -5, 1},       {-5, -10, 2}, {0, -10, 2}, {50, -50, 1},         {-50, 50, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(mnFctClassifySegmentVelocity(c.vs, c.ve), c.kind) << c.vs << " -> " << c.ve;
}

TEST(ScurveExpand, SinglePointCases) {
    struct Case {
        const char* what;
        double vs, ve, T, a, d, share;
        double pointAcceleration;  // 2a / (2 - p)
    };
    // In each row the segment stays one point. Only the acceleration may differ from the input:
    // with duration 0 no ramp fits, yet the share of 50 still raises it to 2 x 10 / (2 - 0.5).
    const Case cases[] = {
        {"share 0", 0, 10, 1, 10, 5, 0, 10},
        {"constant velocity", 5, 5, 2, 0, 10, 50, 0},
        {"constant negative velocity", -5, -5, 2, 0, -10, 50, 0},
        {"duration 0", 0, 10, 0, 10, 0, 50, 13.333333333333334},  // 20 / 1.5
        {"negative share clamped to 0", 0, 10, 1, 10, 5, -20, 10},
        {"vanishing share counts as 0", 0, 10, 1, 10, 5, 1e-200, 10},
        {"share below 1e-9 counts as 0", 0, 10, 1, 10, 5, 5e-10, 10},
    };
    for (const Case& c : cases) {
        // Two points' worth of stale values, which must be gone afterwards because the last
        // argument, append, is false.
        std::vector<double> points(11, 3.0);
        const double result = mdFctExpandJerkLimitedSegment(c.vs, c.ve, c.T, c.a, c.d, c.share, points, false);
        ASSERT_EQ(points.size(), 6u) << c.what;
        const Point p = PointAt(points, 0);
        EXPECT_EQ(p.vs, c.vs) << c.what;
        EXPECT_EQ(p.ve, c.ve) << c.what;
        EXPECT_EQ(p.t, c.T) << c.what;
        EXPECT_NEAR(p.a, c.pointAcceleration, kTol) << c.what;
        EXPECT_EQ(p.d, c.d) << c.what;
        EXPECT_NEAR(result, c.pointAcceleration, kTol) << c.what;
        EXPECT_EQ(points[5], 0) << c.what;
    }
}

TEST(ScurveExpand, ShareFiftyRampsAndMiddle) {
    // p 0.5: peak 2 * 10 / 1.5 = 13.333; ramp 0.25 s in steps of 0.005 s; middle 0.5 s;
    // one ramp changes the velocity by 1 * 10 * 0.5 / (2 * 1.5) = 1.6667.
    std::vector<double> points;
    const double result = mdFctExpandJerkLimitedSegment(0, 10, 1, 10, 5, 50, points, false);
    // 50 steps of the first ramp, one middle point and 50 steps of the second ramp, so the middle
    // has index 50; 101 x 5 + 1 = 506 values.
    ASSERT_EQ(PointCount(points), 101u);
    ASSERT_EQ(points.size(), 506u);
    const Point first = PointAt(points, 0);
    EXPECT_NEAR(first.ve, 0.005 * 0.005 * 10 / (1.5 * 0.25), kTol);  // 0.000667
    EXPECT_NEAR(first.a, first.ve / 0.005, kTol);
    EXPECT_NEAR(first.d, first.ve / 2 * 0.005, kTol);
    const Point middle = PointAt(points, 50);
    EXPECT_NEAR(middle.vs, 10.0 / 6, kTol);
    EXPECT_NEAR(middle.ve, 50.0 / 6, kTol);
    EXPECT_NEAR(middle.t, 0.5, kTol);
    EXPECT_NEAR(middle.a, 40.0 / 3, kTol);
    EXPECT_NEAR(PointAt(points, 100).ve, 10, kTol);
    EXPECT_NEAR(TotalDuration(points), 1, kTol);
    EXPECT_NEAR(result, 40.0 / 3, kTol);
    ExpectChained(points);
}

TEST(ScurveExpand, DeceleratingSegmentEndsAtItsEndVelocity) {
    std::vector<double> points;
    // The sign of the mean acceleration carries through to the peak: 2 x -10 / 1.5 = -13.333.
    const double result = mdFctExpandJerkLimitedSegment(10, 0, 1, -10, 5, 50, points, false);
    ASSERT_EQ(PointCount(points), 101u);
    const Point middle = PointAt(points, 50);
    EXPECT_NEAR(middle.vs, 50.0 / 6, kTol);  // 10 - 1.6667
    EXPECT_NEAR(middle.ve, 10.0 / 6, kTol);
    EXPECT_NEAR(PointAt(points, 100).ve, 0, kTol);
    EXPECT_NEAR(result, -40.0 / 3, kTol);
}

TEST(ScurveExpand, ShareHundredFollowsTheProcedure) {
    // p 1: ramps of 0.5 s, no middle; rising v = 4 t^2, falling adds 2 (2t - t^2 / 0.5).
    // The steepest steps are the last rising one, 4 (0.25 - 0.2401) / 0.01 = 3.96, and the
    // first falling one, 0.0396 / 0.01 = 3.96; the result is the peak 2a / (2 - 1) = 4.
    for (double share : {100.0, 150.0}) {
        std::vector<double> points;
        const double result = mdFctExpandJerkLimitedSegment(0, 2, 1, 2, 1, share, points, false);
        // With no time left for a middle, its point is dropped rather than kept with zero
        // duration, so the falling ramp starts at index 50.
        ASSERT_EQ(PointCount(points), 100u) << share;
        EXPECT_NEAR(PointAt(points, 0).ve, 0.0004, kTol) << share;
        EXPECT_NEAR(PointAt(points, 0).a, 0.04, kTol) << share;
        EXPECT_NEAR(PointAt(points, 49).ve, 1, kTol) << share;
        EXPECT_NEAR(PointAt(points, 49).a, 3.96, kTol) << share;
        EXPECT_NEAR(PointAt(points, 50).ve, 1.0396, kTol) << share;
        EXPECT_NEAR(PointAt(points, 99).ve, 2, kTol) << share;
        EXPECT_NEAR(PointAt(points, 99).a, 0.04, kTol) << share;
        EXPECT_NEAR(TotalDuration(points), 1, kTol) << share;
        // The returned peak is higher than the acceleration of any point, because each point holds
        // the mean over its 0.01 s step.
        EXPECT_NEAR(result, 4, kTol) << share;
        ExpectChained(points);
    }
}

TEST(ScurveExpand, AppendStartsAtTheLastEndVelocity) {
    std::vector<double> points = {0, 7, 1, 7, 3.5, 0};
    // The start velocity 6 disagrees with the 7 already reached; in append mode the 7 wins, which
    // keeps the course free of a jump, while the end velocity 10 is still met.
    mdFctExpandJerkLimitedSegment(6, 10, 1, 4, 8, 50, points, true);
    // (1 + 101) x 5 + 1 = 511: the old closing 0 gives way to the new points and a single one ends
    // the vector.
    ASSERT_EQ(points.size(), 511u);  // one point, then 101
    EXPECT_EQ(PointAt(points, 0).ve, 7);
    EXPECT_EQ(PointAt(points, 1).vs, 7);
    EXPECT_NEAR(PointAt(points, 101).ve, 10, kTol);
    EXPECT_EQ(points[510], 0);
}

class ScurveShares : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
        struct Move {
            double vs, ve, t;
        };
        // Only the first and fourth segments change velocity. The fifth differs by 0.0005 at 100,
        // which is within the constant-speed tolerance, and the fourth reverses at equal
        // magnitude, which must not be taken for constant speed.
        const Move moves[] = {{0, 10, 1}, {10, 10, 1}, {-5, -5, 1}, {5, -5, 1}, {100, 100.0005, 1}, {0, 0, 2}};
        AxisRecord& axis = Axis(1);
        axis.NumberOfMotionSegments = 6;
        for (std::size_t k = 0; k < 6; ++k) {
            axis.Segments[k].StartVelocity = calc_test::Quantity(moves[k].vs, 5, 10);
            axis.Segments[k].EndVelocity = calc_test::Quantity(moves[k].ve, 5, 10);
            axis.Segments[k].Time = calc_test::Quantity(moves[k].t, 22, 77);
        }
        axis.JerkLimitation = 40;
        axis.JerkLimitationActive = false;  // not looked at
    }
};

TEST_F(ScurveShares, ShareOfEverySegmentThatChangesVelocity) {
    std::vector<double> shares;
    EXPECT_EQ(mnFctGetSegmentValues(1, shares), 6);
    // One share per segment and a closing 0, hence seven values for six segments.
    EXPECT_EQ(shares, (std::vector<double>{40, 0, 0, 40, 0, 0, 0}));

    // The share is limited to 0 to 100 when it is read out: 130 gives 100 and -10 gives 0.
    Axis(1).JerkLimitation = 130;
    mnFctGetSegmentValues(1, shares);
    EXPECT_EQ(shares[0], 100);
    Axis(1).JerkLimitation = -10;
    mnFctGetSegmentValues(1, shares);
    EXPECT_EQ(shares[0], 0);
    Axis(1).JerkLimitation = 1e-200;  // far below any share typed: no S-curve
    mnFctGetSegmentValues(1, shares);
    EXPECT_EQ(shares, std::vector<double>(7, 0.0));

    Axis(1).NumberOfMotionSegments = 25;  // segments beyond those in use are empty
    Axis(1).JerkLimitation = 40;
    EXPECT_EQ(mnFctGetSegmentValues(1, shares), 25);
    EXPECT_EQ(shares.size(), 26u);
    EXPECT_EQ(shares[24], 0);

    // Axis 3 was never added: the count is 0 and the vector, still 26 long from the call before,
    // shrinks to the closing 0 alone.
    EXPECT_EQ(mnFctGetSegmentValues(3, shares), 0);
    EXPECT_EQ(shares, std::vector<double>(1, 0.0));
}
