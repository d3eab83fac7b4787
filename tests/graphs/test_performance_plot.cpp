// The performance graph written into a chart model: set layout, maxima, spacing, colours and
// legends from worked curves and demand, and the whole graph of the sample axes through the
// motor model and the shipped catalogs.
#include "fills/performance_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using fills::PerformanceLegend;
using fills::PerformancePlotData;
using fills::PerformancePlotOptions;
using platform::view::ChartModel;
using platform::view::ChartPoint;
using P = std::vector<ChartPoint>;

namespace {

// Builds a curve in the form the catalog reader delivers: one record per speed and torque pair,
// with unit codes 11 and 55, and a blank record at the end. Callers set the point count themselves
// and leave the blank record out of it.
std::vector<CurvePointRecord> curve(std::initializer_list<std::pair<double, double>> points) {
    std::vector<CurvePointRecord> c;
    for (auto [s, t] : points) c.push_back({s, 11, t, 55});
    c.emplace_back();
    return c;
}

// Peak curve 0-2000 rpm, continuous curve 0-3000 rpm, peak demand 1.5 at 1200, RMS 0.6 at 900.
PerformancePlotData worked() {
    // The shared example for the chart tests. The largest torque is 2 and the largest speed 3000,
    // both from the curves, so the demand stays inside the range until a test raises it.
    PerformancePlotData d;
    d.Peak = curve({{0, 2}, {1000, 1.8}, {2000, 1.0}});
    d.PeakPoints = 3;
    d.Continuous = curve({{0, 1}, {1500, 0.8}, {3000, 0.5}});
    d.ContinuousPoints = 3;
    d.PeakTorque = 1.5;
    d.PeakSpeed = 1200;
    d.RmsTorque = 0.6;
    d.RmsSpeed = 900;
    d.TorqueUnitText = "Nm";
    d.SpeedUnitText = "rpm";
    d.Title = "CSM-1";
    d.Texts = {"Peak", "Rated", "App Peak", "App RMS"};
    return d;
}

// Takes the continuous switch before the peak switch, the reverse of the order in which the sets
// are drawn.
PerformancePlotOptions options(bool cont, bool peak, bool torqueOverSpeed = true) {
    PerformancePlotOptions o;
    o.ShowContinuous = cont;
    o.ShowPeak = peak;
    o.TorqueOverSpeed = torqueOverSpeed;
    return o;
}

// Works on its own copy, so the expected sets can be reused for the untransposed cases.
P transposed(P p) {
    for (auto& q : p) std::swap(q.x, q.y);
    return p;
}

}  // namespace

TEST(PerformanceChart, SetsFollowTheCurvesAndCloseTheDemandRectangles) {
    // Each curve gains a closing point at its last speed with zero torque, which makes 3 + 1 = 4
    // points. A demand rectangle needs three points, so its last one is repeated to fill the
    // common length of 4.
    const P peak = {{0, 2}, {1000, 1.8}, {2000, 1.0}, {2000, 0}};
    const P cont = {{0, 1}, {1500, 0.8}, {3000, 0.5}, {3000, 0}};
    const P peakDemand = {{0, 1.5}, {1200, 1.5}, {1200, 0}, {1200, 0}};
    const P rmsDemand = {{0, 0.6}, {900, 0.6}, {900, 0}, {900, 0}};
    struct Case {
        bool cont, peak, torqueOverSpeed;
        std::vector<P> sets;
        std::vector<int16_t> colours;
        double yMax, labelEvery;
        std::string left;
    };
    // Hidden sets leave no gap: with the peak off, the rated curve becomes set 1 but keeps colour
    // 2. The label spacing is 3000 / 10 = 300 with speed along X, and 1 when torque up to 2 lies
    // there.
    const Case cases[] = {
        {true, true, true, {peak, cont, peakDemand, rmsDemand}, {1, 2, 9, 10}, 2, 300, "Nm"},
        {true,
         true,
         false,
         {transposed(peak), transposed(cont), transposed(peakDemand), transposed(rmsDemand)},
         {1, 2, 9, 10},
         3000,
         1,
         "rpm"},
        {true, false, true, {cont, rmsDemand}, {2, 10}, 2, 300, "Nm"},
        {false, true, true, {peak, peakDemand}, {1, 9}, 2, 300, "Nm"},  // both curves span the range
    };
    for (const Case& c : cases) {
        ChartModel chart;
        chart.DataReset();
        fills::mSubWritePerformanceChart(chart, worked(), options(c.cont, c.peak, c.torqueOverSpeed), nullptr);
        SCOPED_TRACE(testing::Message() << c.cont << c.peak << c.torqueOverSpeed);
        ASSERT_EQ(chart.NumSets(), static_cast<int>(c.sets.size()));
        EXPECT_EQ(chart.NumPoints(), 4);
        for (int s = 1; s <= chart.NumSets(); ++s) {
            // Chart sets count from 1, the expected vectors from 0.
            EXPECT_EQ(chart.Series(s), c.sets[static_cast<std::size_t>(s - 1)]) << s;
            EXPECT_EQ(chart.SetColour(s),
                      platform::view::mFctPaletteColour(c.colours[static_cast<std::size_t>(s - 1)]));
        }
        EXPECT_FLOAT_EQ(chart.YAxisMax, c.yMax);
        EXPECT_EQ(chart.YAxisMin, 0);
        EXPECT_EQ(chart.LabelEvery, c.labelEvery);
        EXPECT_EQ(chart.TickEvery, c.labelEvery);
        EXPECT_EQ(chart.LeftTitle, c.left);
        EXPECT_EQ(chart.GraphTitle, "CSM-1");
        EXPECT_EQ(chart.ThickLines, 1);
        EXPECT_EQ(chart.DrawMode(), 3);
    }
}

// A peak demand above the motor's curves still lies inside the range, with and without the
// transposition; a hidden peak demand does not stretch the range.
TEST(PerformanceChart, PeakDemandEntersTheMaximaWhenItIsDrawn) {
    struct Case {
        bool peak, torqueOverSpeed;
        double yMax, labelEvery;
    };
    // With the demand of 5 at 4000 drawn, the maxima become 5 and 4000, so the spacing is 4000 /
    // 10 = 400. Transposed, 4000 moves to the Y axis and the torque of 5 along X gives spacing 1.
    // Hidden, the curves' 2 and 3000 count again.
    const Case cases[] = {{true, true, 5, 400}, {true, false, 4000, 1}, {false, true, 2, 300}};
    for (const Case& c : cases) {
        PerformancePlotData d = worked();
        d.PeakTorque = 5;
        d.PeakSpeed = 4000;
        ChartModel chart;
        double maxTorque = 0, maxSpeed = 0;
        fills::mSubWritePerformanceChart(chart, d, options(true, c.peak, c.torqueOverSpeed), nullptr, &maxTorque,
                                         &maxSpeed);
        EXPECT_FLOAT_EQ(chart.YAxisMax, c.yMax) << c.peak << c.torqueOverSpeed;
        EXPECT_EQ(chart.LabelEvery, c.labelEvery);
    }
}

// x spacing: the whole tenth of the x maximum above 20, else 1.
TEST(PerformanceChart, LabelSpacingIsTheWholeTenthAboveTwenty) {
    // 20 is still on the lower side and gives 1, while 20.5 gives 2.05, cut to 2.
    for (auto [maxSpeed, spacing] : std::vector<std::pair<double, double>>{{20, 1}, {20.5, 2}, {3000, 300}, {5, 1}}) {
        PerformancePlotData d = worked();
        d.Peak = curve({{0, 2}, {maxSpeed, 1}});
        d.PeakPoints = 2;
        // Both curves end at the tested speed and both demands sit at half of it, so nothing else
        // can set the X maximum.
        d.Continuous = d.Peak;
        d.ContinuousPoints = 2;
        d.RmsSpeed = d.PeakSpeed = maxSpeed / 2;
        ChartModel chart;
        fills::mSubWritePerformanceChart(chart, d, options(true, true), nullptr);
        EXPECT_EQ(chart.LabelEvery, spacing) << maxSpeed;
    }
}

// The speed axis ends 5 % past the speed where the shown curves drop to zero torque (or past
// the demand when that is faster); zero-torque points beyond, up to the drive's top speed, are
// still written but do not stretch the axis. Curves without such a tail leave the axis to the points.
TEST(PerformanceChart, SpeedAxisEndsAtTheCurvesDropAndTheDemand) {
    struct Case {
        const char* name;
        double peakSpeed;  // the peak demand's speed
        bool peak, cont, torqueOverSpeed;
        double axisEnd;
    };
    // The RMS demand stays at 900 and never decides the end. With both curves shown, the later
    // drop counts: 6100 gives 6405. A demand at 7000 lies beyond that and gives 7350. With torque
    // along X no end is set and XAxisMax stays 0.
    const Case cases[] = {
        {"peak drops at 6100", 1200, true, false, true, 6100 * 1.05},
        {"rated drops at 5000", 1200, false, true, true, 5000 * 1.05},
        {"both", 1200, true, true, true, 6100 * 1.05},
        {"demand beyond the drop", 7000, true, true, true, 7000 * 1.05},
        {"speed over torque: torque along X", 1200, true, true, false, 0},
    };
    for (const Case& c : cases) {
        PerformancePlotData d = worked();
        // The first zero-torque point marks the drop, at 6100 here and at 5000 for the continuous
        // curve. The zeros after it form the tail that must not lengthen the axis.
        d.Peak = curve({{0, 2}, {5000, 1.8}, {6000, 1.0}, {6100, 0}, {8000, 0}, {10000, 0}});
        d.PeakPoints = 6;
        d.Continuous = curve({{0, 1}, {4000, 0.8}, {5000, 0}, {10000, 0}});
        d.ContinuousPoints = 4;
        d.PeakSpeed = c.peakSpeed;
        ChartModel chart;
        fills::mSubWritePerformanceChart(chart, d, options(c.cont, c.peak, c.torqueOverSpeed), nullptr);
        EXPECT_NEAR(chart.XAxisMax, c.axisEnd, 1e-9) << c.name;
        // Every point is still there: the first curve runs on to 10000 rpm.
        double furthest = 0;
        // Set 1 is the peak curve, or the rated curve when the peak is hidden, and both run to
        // 10000. Speed is in y once the axes are swapped.
        for (const ChartPoint& p : chart.Series(1)) furthest = std::max(furthest, c.torqueOverSpeed ? p.x : p.y);
        EXPECT_EQ(furthest, 10000) << c.name;
    }
    // Curves that end with torque: the axis follows the points.
    ChartModel chart;
    fills::mSubWritePerformanceChart(chart, worked(), options(true, true), nullptr);
    // An XAxisMax of 0 stands for no fixed end.
    EXPECT_EQ(chart.XAxisMax, 0);
}

TEST(PerformanceChart, CurvesStartAtStandstillAndLongCurvesAreCutAtAHundredPoints) {
    PerformancePlotData d = worked();
    d.Continuous = curve({{300, 1.2}, {1500, 0.8}});  // first row above standstill
    d.ContinuousPoints = 2;
    d.Peak.clear();
    // Gives 101 points from 0 to 3000 rpm, one more than a chart set takes. The cut drops the last
    // point, and no closing point at zero torque fits behind the hundredth.
    for (int i = 0; i <= 100; ++i) d.Peak.push_back({i * 30.0, 11, 3 - i * 0.01, 55});
    d.Peak.emplace_back();
    d.PeakPoints = 101;
    ChartModel chart;
    fills::mSubWritePerformanceChart(chart, d, options(true, true), nullptr);
    EXPECT_EQ(chart.NumPoints(), 100);
    const P peak = chart.Series(1);
    EXPECT_EQ(peak.front(), (ChartPoint{0, 3}));
    EXPECT_EQ(peak[99], (ChartPoint{99 * 30.0, 3 - 99 * 0.01}));
    const P cont = chart.Series(2);
    // The first row is moved from 300 rpm to standstill with its torque kept, rather than a point
    // being added in front, so the 1500 rpm row is still the second point. After the closing
    // point, the last position repeats up to the length of the longer set.
    EXPECT_EQ(cont[0], (ChartPoint{0, 1.2}));
    EXPECT_EQ(cont[1], (ChartPoint{1500, 0.8}));
    EXPECT_EQ(cont[2], (ChartPoint{1500, 0}));
    EXPECT_EQ(cont[99], (ChartPoint{1500, 0}));
}

TEST(PerformanceChart, NothingToScaleWritesNoDataButTitlesColoursAndLegend) {
    PerformancePlotData d;  // no curve, no demand
    d.TorqueUnitText = "Nm";
    d.SpeedUnitText = "rpm";
    d.Texts = {"Peak", "Rated", "App Peak", "App RMS"};
    ChartModel chart;
    // A marker value: with all maxima at zero the writer must leave the Y range as it found it.
    chart.YAxisMax = 7;
    PerformanceLegend legend;
    fills::mSubWritePerformanceChart(chart, d, options(true, true), &legend);
    EXPECT_EQ(chart.NumPoints(), 4);
    EXPECT_EQ(chart.YAxisMax, 7);
    // The four sets still exist, each with four default points, so colours and legends have
    // something to apply to.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(chart.Series(s), P(4)) << s;
    EXPECT_EQ(chart.SetColour(4), platform::view::mFctPaletteColour(10));
    EXPECT_EQ(chart.LeftTitle, "Nm");
    EXPECT_EQ(chart.BottomTitle, "rpm");
    EXPECT_EQ(legend.Visible, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(chart.DrawMode(), 3);
}

// The chart legend is numbered by drawn set, so the rated curve is entry 1 and the RMS demand
// entry 2. The panel has fixed places for peak, rated, peak demand and RMS demand, and hides those
// not shown. A demand's values follow on the same line in the chart and on a new line in the
// panel.
TEST(PerformanceChart, LegendGoesIntoTheChartOrThePanelForTheShownSets) {
    PerformancePlotOptions o = options(true, false);
    o.ChartLegend = true;
    ChartModel chart;
    PerformanceLegend legend;
    fills::mSubWritePerformanceChart(chart, worked(), o, &legend);
    EXPECT_EQ(chart.SetLegend(1), "Rated");
    EXPECT_EQ(chart.SetLegend(2), "App RMS 0.6 Nm / 900 rpm");
    EXPECT_EQ(legend.Visible, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(legend.Caption[3], "App RMS\r\n0.6 Nm / 900 rpm");

    // With both switches off there are no sets, and every panel entry is hidden.
    ChartModel none;
    PerformanceLegend hidden;
    fills::mSubWritePerformanceChart(none, worked(), options(false, false), &hidden);
    EXPECT_EQ(none.NumSets(), 0);
    EXPECT_EQ(none.SetLegend(1), "");
    EXPECT_EQ(hidden.Visible, (std::array<bool, 4>{}));
}

// Without the draw switch the data may be written, but the line style keeps its initial value and
// no drawing is triggered.
TEST(PerformanceChart, DrawSwitchOffLeavesLineStyleAndDrawingAlone) {
    PerformancePlotOptions o = options(true, true);
    o.Draw = false;
    ChartModel chart;
    fills::mSubWritePerformanceChart(chart, worked(), o, nullptr);
    EXPECT_EQ(chart.ThickLines, 0);
    EXPECT_EQ(chart.DrawCount(), 0);
}

TEST(BusVoltage, TheAxisVoltageOrTheNearestOne) {
    struct Case {
        std::vector<double> voltages;
        double target, chosen;
    };
    // 61.5 lies 13.5 from both voltages, and the lower one wins even though it is listed second. A
    // target of 0 still yields a listed voltage, and an empty list yields 0.
    const Case cases[] = {{{48, 75}, 75, 75},   {{48, 75}, 70, 75}, {{48, 75}, 50, 48},
                          {{75, 48}, 61.5, 48}, {{325}, 0, 325},    {{}, 48, 0}};
    for (const Case& c : cases) EXPECT_EQ(fills::mdFctChooseBusVoltage(c.voltages, c.target), c.chosen) << c.target;
}
