/*
 * Checks how the motion segments of an axis become a flat list of profile points, and how a
 * point's jerk share is found again from its index. The tests fill the segments, sample them and
 * compare groups of five values: start velocity, end velocity, time, acceleration and distance,
 * with one extra element closing the list. A parallel list names the segment of each point. It is
 * needed once a reversal has split a segment, because the point counts then no longer follow from
 * the shares alone.
 */
#include "calc/profile_sampling.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/calc_fixture.h"
#include "calc/scurve.h"
#include "core/units.h"

namespace {

using calc_test::kInches;
using calc_test::kMetric;
using calc_test::kRevs;
using calc_test::kRpm;
using calc_test::kTol;
using calc_test::Rec;
using calc_test::SegmentUnits;

// The list must hold at least its closing element: size() is unsigned, so an empty vector would
// wrap around instead of giving 0. Eleven elements make (11 - 1) / 5 = 2 points.
std::size_t PointCount(const std::vector<double>& points) { return (points.size() - 1) / 5; }

// k counts points, not elements, so point 1 starts at element 5. The distance is signed: a
// backward move expects a negative d.
void ExpectPoint(const std::vector<double>& points, std::size_t k, double vs, double ve, double t, double a, double d) {
    calc_test::ExpectSegmentValues(points, k, {vs, ve, t, a, d}, "point");
}

class ProfileSampling : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
    }

    // Segments (vs, ve, t) with a, s not entered.
    struct Move {
        double vs, ve, t;
    };
    // Writes all 25 segment records and pads with zero moves, so a second call in the same test
    // leaves nothing of the previous profile. Acceleration and distance stay 0 and are derived
    // during sampling: 0 -> 100 in 1 s gives 100 and 50. The jerk share of the axis is not touched
    // and has to be set separately.
    void SetProfile(const std::vector<Move>& moves, const SegmentUnits& u = kRevs, int16_t number = 1) {
        AxisRecord& axis = Axis(number);
        axis.NumberOfMotionSegments = 25;
        for (std::size_t k = 0; k < 25; ++k) {
            const Move m = k < moves.size() ? moves[k] : Move{0, 0, 0};
            MotionSegmentRecord& seg = axis.Segments[k];
            seg.StartVelocity = Rec(m.vs, u.velocityType, u.velocity);
            seg.EndVelocity = Rec(m.ve, u.velocityType, u.velocity);
            seg.Time = Rec(m.t, 22, 77);
            seg.Acceleration = Rec(0, u.accelerationType, u.acceleration);
            seg.Distance = Rec(0, u.lengthType, u.length);
        }
    }
};

}  // namespace

// Both vectors start with stale contents to show that they are replaced, not appended to. Axis 5,
// which SetUp does not add, gives the same single zero.
TEST_F(ProfileSampling, WithoutSegmentsOneElement) {
    std::vector<double> points(9, 1.0);
    std::vector<int16_t> segmentOf(3, 7);
    mSubGetProfilePoints(1, points, true, true, segmentOf);
    EXPECT_EQ(points, std::vector<double>(1, 0.0));
    EXPECT_TRUE(segmentOf.empty());
    mSubGetProfilePoints(5, points, true, true);
    EXPECT_EQ(points, std::vector<double>(1, 0.0));
}

// Without a jerk share a segment stays one point of constant acceleration. The way down has a
// negative acceleration but a positive distance, as the velocity keeps its sign.
TEST_F(ProfileSampling, OnePointPerSegmentWithoutJerkShare) {
    SetProfile({{0, 100, 1}, {100, 0, 1}});
    std::vector<double> points;
    std::vector<int16_t> segmentOf;
    mSubGetProfilePoints(1, points, true, false, segmentOf);
    ASSERT_EQ(points.size(), 11u);
    ExpectPoint(points, 0, 0, 100, 1, 100, 50);
    ExpectPoint(points, 1, 100, 0, 1, -100, 50);
    EXPECT_EQ(points[10], 0);
    EXPECT_EQ(segmentOf, (std::vector<int16_t>{0, 1}));
}

TEST_F(ProfileSampling, JerkShareExpandsEverySegment) {
    SetProfile({{0, 100, 1}, {100, 0, 1}});
    Axis(1).JerkLimitation = 50;
    std::vector<double> points;
    std::vector<int16_t> segmentOf;
    mSubGetProfilePoints(1, points, true, false, segmentOf);
    ASSERT_EQ(points.size(), 1011u);                                    // 2 x 101 points
    // A share of 50 % gives half the time to the two jerk phases, 0.25 s each. The peak
    // acceleration is then 100 / (1 - 0.25) = 400 / 3, and the first phase reaches 400 / 3 * 0.25
    // / 2 = 100 / 6. Point 50 covers the whole constant part of 0.5 s, with 50 short points on
    // either side.
    ExpectPoint(points, 50, 100.0 / 6, 500.0 / 6, 0.5, 400.0 / 3, 25);  // middle of the first
    EXPECT_NEAR(points[5 * 201 + 1], 0, kTol);
    ASSERT_EQ(segmentOf.size(), 202u);
    EXPECT_EQ(segmentOf[100], 0);
    EXPECT_EQ(segmentOf[101], 1);
    EXPECT_EQ(segmentOf[201], 1);
}

// A reversing segment becomes two points: taken whole, 50 -> -50 would have a net distance of 0
// and hide the 25 travelled each way. Both halves keep the acceleration and the index of their
// segment.
TEST_F(ProfileSampling, ZeroCrossingSplitsAndHalvesKeepTheirDistances) {
    // 50 -> -50 in 2 s: zero at 50 / 100 * 2 = 1 s; halves of 50 * 1 / 2 = 25 and -25.
    SetProfile({{50, -50, 2}});
    std::vector<double> points;
    std::vector<int16_t> segmentOf;
    mSubGetProfilePoints(1, points, true, false, segmentOf);
    ASSERT_EQ(points.size(), 11u);
    ExpectPoint(points, 0, 50, 0, 1, -50, 25);
    ExpectPoint(points, 1, 0, -50, 1, -50, -25);
    EXPECT_EQ(segmentOf, (std::vector<int16_t>{0, 0}));

    // Unequal halves: 30 -> -10 in 4 s crosses at 30 / 40 * 4 = 3 s.
    SetProfile({{30, -10, 4}});
    mSubGetProfilePoints(1, points, true, false);
    ExpectPoint(points, 0, 30, 0, 3, -10, 45);
    ExpectPoint(points, 1, 0, -10, 1, -10, -5);
}

TEST_F(ProfileSampling, PointsAfterASplitTakeTheirOwnSegment) {
    // Segment 0 reverses with a share (two halves of 101 points), segment 1 runs at constant
    // velocity (one point, share 0).
    SetProfile({{50, -50, 2}, {-50, -50, 1}});
    Axis(1).JerkLimitation = 50;
    std::vector<double> points;
    std::vector<int16_t> segmentOf;
    mSubGetProfilePoints(1, points, true, false, segmentOf);
    ASSERT_EQ(PointCount(points), 203u);
    ASSERT_EQ(segmentOf.size(), 203u);
    EXPECT_EQ(segmentOf[0], 0);
    EXPECT_EQ(segmentOf[201], 0);
    EXPECT_EQ(segmentOf[202], 1);
    EXPECT_NEAR(points[5 * 100 + 1], 0, kTol);  // the first half ends at standstill
    ExpectPoint(points, 202, -50, -50, 1, 0, -50);

    std::vector<double> shares;
    mnFctGetSegmentValues(1, shares);
    // Through segmentOf, point 150 is found in the second half of segment 0 and gets its share of
    // 50. Index 203 is one past the last point and gives 0.
    EXPECT_EQ(mdFctGetPointJerkShare(150, shares, segmentOf), 50);
    EXPECT_EQ(mdFctGetPointJerkShare(202, shares, segmentOf), 0);
    EXPECT_EQ(mdFctGetPointJerkShare(203, shares, segmentOf), 0);
    // Counting one expansion per segment puts point 150 beyond segment 0.
    EXPECT_EQ(mdFctGetPointJerkShare(150, shares), 0);
}

// The third argument selects basic units (true) or the entered ones (false), the fourth asks for
// motor values. The scale 30 / 10 = 3 multiplies velocity, acceleration and distance, but not
// time.
TEST_F(ProfileSampling, DisplayUnitsAndMotorScale) {
    SetProfile({{0, 600, 1}}, kRpm);  // 0 -> 10 rev/s in 1 s: 10 rev/s2, 5 rev
    AxisRecord& axis = Axis(1);
    axis.RotaryResults[0].Value = 30;
    axis.LoadVelocity.Value = 10;  // motor turns 3 times as fast
    std::vector<double> points;
    mSubGetProfilePoints(1, points, false, false);
    ExpectPoint(points, 0, 0, 600, 1, 600, 5);
    mSubGetProfilePoints(1, points, false, true);  // no motor scale in display units
    ExpectPoint(points, 0, 0, 600, 1, 600, 5);
    mSubGetProfilePoints(1, points, true, false);
    ExpectPoint(points, 0, 0, 10, 1, 10, 5);
    mSubGetProfilePoints(1, points, true, true);
    ExpectPoint(points, 0, 0, 30, 1, 30, 15);
}

TEST_F(ProfileSampling, LinearMotionModeOfARotaryAxis) {
    SetProfile({{0, 100, 1}}, kMetric);  // mm/s
    AxisRecord& axis = Axis(1);
    axis.MotionMode = 1;
    axis.NumberOfMechanisms = 1;
    mSubFillMechanismRecord(axis.Mechanisms[0], kMechLeadscrew);
    axis.Mechanisms[0].Parameters[3] = Rec(0.2, 10, 43);  // rev/mm
    std::vector<double> points;
    mSubGetProfilePoints(1, points, true, false);
    ExpectPoint(points, 0, 0, 20, 1, 20, 10);  // x 0.2
    mSubGetProfilePoints(1, points, false, false);
    ExpectPoint(points, 0, 0, 100, 1, 100, 50);

    // Without a converting mechanism the profile is taken as it stands.
    axis.NumberOfMechanisms = 0;
    mSubGetProfilePoints(1, points, true, false);
    ExpectPoint(points, 0, 0, 100, 1, 100, 50);
}

// Segment 1 reverses after 1 s, so two segments give three points and index 1 appears twice. The
// ratio 30 / 10 would triple the values if it were applied.
TEST_F(ProfileSampling, LinearAxisPoints) {
    mSubAddAxis(2, 0);
    SetProfile({{0, 10, 1}, {10, -10, 2}}, kInches, 2);  // 10 in/s = 254 mm/s
    Axis(2).RotaryResults[0].Value = 30;
    Axis(2).LoadVelocity.Value = 10;  // never applied to a linear axis
    std::vector<double> points;
    std::vector<int16_t> segmentOf;
    mSubGetLinearProfilePoints(2, points, true, segmentOf);
    ExpectPoint(points, 0, 0, 254, 1, 254, 127);
    ExpectPoint(points, 1, 254, 0, 1, -254, 127);
    ExpectPoint(points, 2, 0, -254, 1, -254, -127);
    EXPECT_EQ(segmentOf, (std::vector<int16_t>{0, 1, 1}));
    mSubGetLinearProfilePoints(2, points, false);
    ExpectPoint(points, 0, 0, 10, 1, 10, 5);
    ExpectPoint(points, 2, 0, -10, 1, -10, -5);
}

// Without a segment list the segment is found by counting: a share of 0 takes 1 point and a share
// between 0 and 100 takes 101. A share of 100 takes 100, as no constant part remains in the
// middle.
TEST(PointJerkShare, CountsOneExpansionPerSegment) {
    const std::vector<double> shares = {0, 50, 0, 0};  // upper bound 3
    struct Case {
        int16_t n;
        double share;
    };
    // Point 0 is segment 0, points 1 to 101 are segment 1, and 102 and 103 are the two after it.
    // Point 500 lies past them all and gives 0.
    const Case cases[] = {{0, 0}, {1, 50}, {101, 50}, {102, 0}, {103, 0}, {500, 0}};
    for (const Case& c : cases) EXPECT_EQ(mdFctGetPointJerkShare(c.n, shares), c.share) << c.n;

    const std::vector<double> full = {100, 40, 0};
    EXPECT_EQ(mdFctGetPointJerkShare(99, full), 100);  // 100 points
    EXPECT_EQ(mdFctGetPointJerkShare(100, full), 40);
    EXPECT_EQ(mdFctGetPointJerkShare(200, full), 40);  // 101 points
    EXPECT_EQ(mdFctGetPointJerkShare(201, full), 0);
}
