// The chart model's rules: the sets x points grid, bulk series, colours and legends per set,
// the y range and tick spacing the view takes.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/view/chart_model.h"

using platform::view::ChartModel;
using platform::view::ChartPoint;
using platform::view::ChartRgb;

TEST(ChartModel, CellsAreAddressedFromOneAndUnwrittenPointsReadZero) {
    ChartModel chart;
    chart.setNumSets(2);
    chart.setNumPoints(3);
    // ThisSet and ThisPoint form a cursor, counted from 1; the data setters write to the cell it
    // names.
    chart.setThisSet(2);
    chart.setThisPoint(3);
    chart.setXPosData(1.5);
    // Pairs just outside the 2 by 3 grid on each side follow: sets 0 and 3, points 0 and 4. A
    // write there is ignored and a read gives 0.
    chart.setGraphData(-4);
    // Outside the grid: passed over, nothing else changes.
    for (auto [set, point] : std::vector<std::pair<int, int>>{{0, 1}, {3, 1}, {1, 0}, {1, 4}}) {
        chart.setThisSet(set);
        chart.setThisPoint(point);
        chart.setGraphData(99);
        EXPECT_EQ(chart.GraphData(), 0) << set << "/" << point;
    }
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(chart.Series(2), (std::vector<ChartPoint>{{0, 0}, {0, 0}, {1.5, -4}}));
    // A set beyond NumSets has no points at all, unlike an unwritten set, which has zero points up
    // to NumPoints.
    EXPECT_TRUE(chart.Series(3).empty());
}

TEST(ChartModel, LoweringNumPointsCutsEverySetAndResetClearsTheData) {
    ChartModel chart;
    chart.setNumSets(2);
    chart.mSubSetSeries(1, {{0, 1}, {1, 2}, {2, 3}});
    // With more than one set, a shorter series does not shrink the grid: NumPoints stays 3 and the
    // rest of set 2 is filled with zero points.
    chart.mSubSetSeries(2, {{0, 5}});
    EXPECT_EQ(chart.NumPoints(), 3);
    EXPECT_EQ(chart.Series(2), (std::vector<ChartPoint>{{0, 5}, {0, 0}, {0, 0}}));
    chart.setNumPoints(2);
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 1}, {1, 2}}));
    chart.setNumPoints(3);
    // The point {2, 3} was discarded by the cut to 2, so raising the count again brings a zero
    // point, not the old value.
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 1}, {1, 2}, {0, 0}}));
    chart.LeftTitle = "rpm";
    // Only the cell values are cleared; the grid's size and the titles stay.
    chart.DataReset();
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(chart.NumPoints(), 3);
    EXPECT_EQ(chart.LeftTitle, "rpm");
}

// With one set there is no other series to keep in step with, so NumPoints follows the new series
// down as well as up, here from 3 to 1.
TEST(ChartModel, ASingleSetTakesTheLengthOfItsSeries) {
    ChartModel chart;
    chart.mSubSetSeries(1, {{0, 0}, {2, 1000}, {3, 0}});
    EXPECT_EQ(chart.NumPoints(), 3);
    chart.mSubSetSeries(1, {{0, 7}});
    EXPECT_EQ(chart.NumPoints(), 1);
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 7}}));
}

TEST(ChartModel, ColoursAndLegendsBelongToTheSetNamedByThisPointAtSetOne) {
    ChartModel chart;
    chart.setNumSets(4);
    const struct {
        int16_t index;
        ChartRgb rgb;
    } cases[] = {{1, {0, 0, 128}}, {2, {0, 128, 0}}, {9, {0, 0, 255}}, {10, {0, 255, 0}}};
    int k = 1;
    for (const auto& c : cases) {
        chart.setThisSet(1);
        // While ThisSet is 1, the point number picks the set that receives the colour and legend:
        // point 3 means set 3.
        chart.setThisPoint(k);
        chart.setColorData(c.index);
        chart.setLegendText("set " + std::to_string(k));
        ++k;
    }
    chart.setThisSet(2);  // only set 1 carries the stores
    chart.setThisPoint(1);
    // If this were taken, set 1 would turn to colour 2, {0, 128, 0}. The loop below expects it
    // still at {0, 0, 128}.
    chart.setColorData(2);
    for (int set = 1; set <= 4; ++set) {
        EXPECT_EQ(chart.SetColour(set), cases[set - 1].rgb) << set;
        EXPECT_EQ(chart.SetLegend(set), "set " + std::to_string(set));
    }
    // A set outside the grid and palette index 0 both give black instead of failing.
    EXPECT_EQ(chart.SetColour(5), (ChartRgb{0, 0, 0}));
    EXPECT_EQ(platform::view::mFctPaletteColour(0), (ChartRgb{0, 0, 0}));
}

TEST(ChartModel, DrawModesThreeAndSixReachTheView) {
    ChartModel chart;
    std::vector<int16_t> drawn;
    chart.setDrawHandler([&](int16_t mode) { drawn.push_back(mode); });
    for (int16_t mode : {3, 0, 6, 2}) chart.setDrawMode(mode);
    EXPECT_EQ(drawn, (std::vector<int16_t>{3, 6}));
    // The handler runs for 3 and 6 only, but every mode is stored, so the property reads back the
    // last one set.
    EXPECT_EQ(chart.DrawMode(), 2);
}

TEST(ChartView, ShownYRangeHoldsZeroAndTheExtremes) {
    // The range is stretched to include 0, so 3..12 becomes 0..12, and an empty range at 0 becomes
    // 0..1. A limit that is vanishingly small beside the other counts as 0: -1e-13 against 1200
    // does, -1e-3 does not. With -1e-12..1e-12 both sides are equally small, so both stay.
    const struct {
        double min, max, shownMin, shownMax;
    } cases[] = {
        {0, 1000, 0, 1000},
        {-5, 12, -5, 12},
        {3, 12, 0, 12},
        {-8, -2, -8, 0},
        {0, 0, 0, 1},
        {-1e-13, 1200, 0, 1200},
        {-1e-3, 1200, -1e-3, 1200},
        {-50, 1e-12, -50, 0},
        {-1e-12, 1e-12, -1e-12, 1e-12},
    };
    for (const auto& c : cases) {
        const auto r = platform::view::mFctShownYRange(c.min, c.max);
        EXPECT_EQ(r.min, c.shownMin) << c.min << ".." << c.max;
        EXPECT_EQ(r.max, c.shownMax) << c.min << ".." << c.max;
    }
}

TEST(ChartView, PointsThatAreNoNumbersNeverReachTheShownRange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Two sets: -3, 8, NaN and 2, +inf, -inf; the finite extremes are -3 and 8.
    platform::view::ChartModel chart;
    chart.setNumSets(2);
    chart.mSubSetSeries(1, {{0, -3}, {1, 8}, {2, nan}});
    chart.mSubSetSeries(2, {{0, 2}, {1, inf}, {2, -inf}});
    // Each side is replaced on its own: NaN..5 becomes -3..5, because only the lower limit needs
    // the points' extreme.
    const struct {
        double min, max, shownMin, shownMax;
    } cases[] = {
        {-1, 5, -1, 5},      // finite limits stand as given
        {nan, 5, -3, 5},     // a side that is no number takes the points' extreme
        {-1, inf, -1, 8},    //
        {-inf, nan, -3, 8},  //
    };
    for (const auto& c : cases) {
        chart.YAxisMin = c.min;
        chart.YAxisMax = c.max;
        const auto r = platform::view::mFctShownYRange(chart);
        EXPECT_EQ(r.min, c.shownMin) << c.min << ".." << c.max;
        EXPECT_EQ(r.max, c.shownMax) << c.min << ".." << c.max;
    }
    // Without a model, a side that is no number counts as 0.
    const auto r = platform::view::mFctShownYRange(nan, inf);
    EXPECT_EQ(r.min, 0);
    // Both sides become 0, and that empty range is then widened to 0..1 like any other.
    EXPECT_EQ(r.max, 1);
}

TEST(ChartView, TickIntervalIsTheLabelSpacingWhenTheRangeHoldsTwo) {
    // The spacing is used when the range is at least twice as long: 0..2 by 1 gives 1, 0..1.5 by 1
    // gives 0. A spacing of 0 gives 0 too, as does an empty range such as 3..3.
    const struct {
        double xMin, xMax, every, interval;
    } cases[] = {
        {0, 45, 4, 4}, {0, 20, 1, 1}, {0, 2, 1, 1}, {0, 1.5, 1, 0}, {0, 0.4, 1, 0}, {0, 10, 0, 0}, {3, 3, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::view::mdFctTickInterval(c.xMin, c.xMax, c.every), c.interval) << c.xMax << "/" << c.every;
}

TEST(ChartModel, NoSetsLeaveNothingToDraw) {
    ChartModel chart;
    chart.setNumSets(3);
    chart.setNumSets(0);
    EXPECT_EQ(chart.NumSets(), 0);
    EXPECT_TRUE(chart.Series(1).empty());
    // With no sets, even cell 1 lies outside the grid, so the 5 is dropped and does not turn up
    // once a set is added again.
    chart.setThisSet(1);
    chart.setGraphData(5);
    EXPECT_EQ(chart.GraphData(), 0);
    chart.setNumSets(1);
    EXPECT_EQ(chart.Series(1), (std::vector<ChartPoint>{{0, 0}}));
}
