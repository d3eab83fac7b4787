// The profile graph fills: points, titles, y range and label spacing, worked by hand.
#include <gtest/gtest.h>

#include <vector>

#include "fills/profile_graphs.h"
#include "platform/view/chart_model.h"

using platform::view::ChartModel;
using platform::view::ChartPoint;
using namespace fills;

namespace {
// Packs segments the way the fills expect them: five values in a row per segment (start velocity,
// end velocity, time, acceleration, distance), then one extra element, so n segments give 5n + 1
// values.
std::vector<double> groupsOf(std::initializer_list<std::array<double, 5>> groups) {
    std::vector<double> v;
    for (const auto& g : groups) v.insert(v.end(), g.begin(), g.end());
    v.push_back(0);  // the spare element
    return v;
}
}  // namespace

TEST(VelocityFill, OneRampAndTwentyFourEmptySegments) {
    std::vector<double> groups = groupsOf({{0, 1000, 2, 500, 1000}});
    // Inserting before end() - 1 keeps the spare element last; the result is 25 groups, 126
    // values.
    for (int i = 0; i < 24; ++i) groups.insert(groups.end() - 1, {0, 0, 0, 0, 0});
    ChartModel chart;
    mSubFillVelocityChart(chart, groups, "rpm", "s");
    // The curve has one opening point, then one per segment at its accumulated time and end
    // velocity. Empty segments add no time, so they repeat at x = 2: 1 + 25 = 26 points.
    std::vector<ChartPoint> expected = {{0, 0}, {2, 1000}};
    for (int i = 0; i < 24; ++i) expected.push_back({2, 0});
    EXPECT_EQ(chart.Series(1), expected);
    EXPECT_EQ(chart.NumPoints(), 26);
    EXPECT_EQ(chart.LeftTitle, "rpm");
    EXPECT_EQ(chart.BottomTitle, "s");
    EXPECT_EQ(chart.LabelEvery, 1);
    EXPECT_EQ(chart.TickEvery, 1);
    EXPECT_EQ(chart.YAxisMax, 1000);
    EXPECT_EQ(chart.YAxisMin, 0);
}

TEST(VelocityFill, TinyEndVelocitiesAndNegativeRange) {
    ChartModel chart;
    mSubFillVelocityChart(chart, groupsOf({{0, -10, 1, -10, -5}, {-10, 0.00002f, 1, 10, -5}, {0, 0.00003f, 1, 0, 0}}),
                          "rpm", "s");
    const auto s = chart.Series(1);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1], (ChartPoint{1, -10}));
    // An end velocity of 0.00002 is drawn as exactly 0, while 0.00003 is kept, so the cut-off lies
    // between them.
    EXPECT_EQ(s[2].y, 0);
    // The input was a float literal widened to double; comparing with the plain double 0.00003
    // would fail.
    EXPECT_EQ(s[3].y, static_cast<double>(0.00003f));
    EXPECT_EQ(chart.YAxisMin, -10);
}

TEST(VelocityFill, NothingWithoutMotionOrTimeButTitles) {
    for (const auto& groups : {groupsOf({{0, 0, 3, 0, 0}}), groupsOf({{5, 5, 0, 0, 0}}), std::vector<double>{0}}) {
        ChartModel chart;
        // Non-zero points put in first, so that any left over by the fill would show.
        chart.mSubSetSeries(1, {{1, 7}, {2, 8}});
        mSubFillVelocityChart(chart, groups, "mm/s", "ms");
        EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 0}, {0, 0}}));  // reset, none set
        EXPECT_EQ(chart.LeftTitle, "mm/s");
        EXPECT_EQ(chart.BottomTitle, "ms");
    }
}

TEST(GraphFills, LabelSpacingByTotalTime) {
    // About a tenth of the total, cut to a whole number and at least 1: 45 gives 4, 199 gives 19.
    // Exactly 20 still gives 1.
    const struct { double total, spacing; } cases[] = {{45, 4}, {20, 1}, {20.5, 2}, {0.5, 1}, {199, 19}};
    for (const auto& c : cases) EXPECT_EQ(mdFctLabelSpacing(c.total), c.spacing) << c.total;
    // The spare element is not counted: (126 - 1) / 5 = 25.
    EXPECT_EQ(mnFctGroupCount(std::vector<double>(126)), 25);
    EXPECT_EQ(mnFctGroupCount(std::vector<double>(6)), 1);
    EXPECT_EQ(mnFctGroupCount({}), 0);
}

TEST(StepFill, TwoPointsPerSegmentWithItsOwnTime) {
    ChartModel chart;
    // Only the first three torques are drawn; the fourth has no segment.
    mSubFillStepChart(chart, {5, 0, -3, 0}, {1, 2, 0.5}, 3, "N·m", "s");
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 5}, {1, 5}, {1, 0}, {3, 0}, {3, -3}, {3.5, -3}}));
    EXPECT_EQ(chart.YAxisMax, 5);
    EXPECT_EQ(chart.YAxisMin, -3);
    EXPECT_EQ(chart.LeftTitle, "N·m");
    // Values missing count 0; all times 0 put the last point at time 1.
    ChartModel flat;
    mSubFillStepChart(flat, {2}, {0, 0}, 2, "N", "s");
    EXPECT_EQ(flat.Series(1), (std::vector<ChartPoint>{{0, 2}, {0, 2}, {0, 0}, {1, 0}}));
}

TEST(JerkLimitedFill, StepsForConstantVelocityAndOnePointPerCurveSample) {
    ChartModel chart;
    // Samples 0 and 1 belong to segment 0 (share 50), sample 2 to segment 1 (constant velocity).
    mSubFillJerkLimitedChart(chart, {1, 2, 3, 0}, {0.5, 0.5, 1, 0}, {50, 0, 0}, "N·m", "s", {0, 0, 1});
    // After the opening point (0, 1), each curve sample adds one point at its end, (0.5, 1) and
    // (1, 2); the constant-velocity sample adds two, (1, 3) and (2, 3), which makes a step.
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 1}, {0.5, 1}, {1, 2}, {1, 3}, {2, 3}}));
    // By the share count alone: each segment without a share holds one sample.
    ChartModel plain;
    mSubFillJerkLimitedChart(plain, {4, 4, 0}, {1, 2, 0}, {0, 0, 0}, "N·m", "s");
    EXPECT_EQ(plain.Series(1), (std::vector<ChartPoint>{{0, 4}, {0, 4}, {1, 4}, {1, 4}, {3, 4}}));
    ChartModel none;
    mSubFillJerkLimitedChart(none, {0, 0, 0}, {1, 1, 0}, {0, 0, 0}, "N·m", "s");
    EXPECT_EQ(none.NumPoints(), 1);
}

TEST(MotorShaft, GroupsScaledIntoTheShownUnits) {
    std::vector<double> groups = groupsOf({{1, 2, 0.5, 2, 0.75}});
    // Values are divided by the factors, the first serving both velocities: 1 / (1/60) = 60, 0.5 /
    // 0.001 = 500.
    mSubScaleGroups(groups, 1.0 / 60, 0.001, 1.0 / 60, 1);
    const std::vector<double> expected = {60, 120, 500, 120, 0.75, 0};
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) EXPECT_DOUBLE_EQ(groups[i], expected[i]) << i;
}
