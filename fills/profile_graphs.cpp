/*
 * Writes a velocity polyline, a step graph or an S-curve graph into a chart model as its single
 * data set. Each fill first finds the extremes and the total time, then resets and titles the
 * chart, sets the axis range and hands over the points, with x as the running sum of the times.
 * Values are expected in display units already; mSubScaleGroups does that conversion for velocity
 * groups. No state is kept outside the chart.
 */
#include "fills/profile_graphs.h"

#include <algorithm>
#include <cmath>

#include "calc/profile_sampling.h"

namespace fills {

using platform::view::ChartModel;
using platform::view::ChartPoint;

namespace {

// The fills call this before they can return early, so a chart with nothing to show still loses
// its old data and gets its titles.
void startFill(ChartModel& chart, const std::string& left, const std::string& bottom) {
    chart.LineStats = 2;
    chart.setNumSets(1);
    chart.DataReset();
    chart.RandomData = 0;
    chart.LeftTitle = left;
    chart.BottomTitle = bottom;
}

// The callers start both extremes at 0, so the y range includes zero even when all values have one
// sign.
void setRange(ChartModel& chart, double largest, double smallest, double total) {
    chart.YAxisMax = largest;
    chart.YAxisMin = smallest;
    chart.LabelEvery = chart.TickEvery = mdFctLabelSpacing(total);
}

// Rounds to float precision. Extremes and points both pass through here, so the highest point
// matches the axis maximum exactly.
double single(double v) { return static_cast<double>(static_cast<float>(v)); }

double at(const std::vector<double>& a, std::size_t i) { return i < a.size() ? a[i] : 0; }

}  // namespace

int mnFctGroupCount(const std::vector<double>& groups) {
    if (groups.empty()) return 0;
    // Rounding accepts a list with or without one extra element: sizes 10 and 11 both give 2
    // groups. Size 9 also gives 2, and the missing tenth value is then read as 0 by at().
    return static_cast<int>(std::lround(static_cast<double>(groups.size() - 1) / 5.0));
}

// A total of 47 gives 4. Above 20 the result is at least 2, so the spacing cannot become 0.
double mdFctLabelSpacing(double totalTime) { return totalTime > 20 ? std::floor(totalTime / 10) : 1; }

void mSubFillVelocityChart(ChartModel& chart, const std::vector<double>& groups, const std::string& leftTitle,
                           const std::string& bottomTitle) {
    const int g = mnFctGroupCount(groups);
    double vmax = 0, vmin = 0, total = 0;
    for (int k = 0; k < g; ++k) {
        const std::size_t b = static_cast<std::size_t>(5 * k);
        for (double v : {single(at(groups, b)), single(at(groups, b + 1))}) {
            vmax = std::max(vmax, v);
            vmin = std::min(vmin, v);
        }
        total += single(at(groups, b + 2));
    }
    startFill(chart, leftTitle, bottomTitle);
    if ((vmax <= 0 && vmin >= 0) || total <= 0) return;
    setRange(chart, vmax, vmin, total);
    std::vector<ChartPoint> points;
    points.reserve(static_cast<std::size_t>(g) + 1);
    // Only the first group's start velocity is plotted. Every later segment starts at the end of
    // the one before, so a jump between groups would appear as a slope.
    points.push_back({0, single(at(groups, 0))});
    double t = 0;
    for (int k = 0; k < g; ++k) {
        const std::size_t b = static_cast<std::size_t>(5 * k);
        t += single(at(groups, b + 2));
        const double end = single(at(groups, b + 1));
        // An end velocity such as 0.00001 is put exactly on the zero line.
        points.push_back({t, std::fabs(end) < 2.5e-05 ? 0.0 : end});
    }
    chart.mSubSetSeries(1, points);
}

void mSubFillStepChart(ChartModel& chart, const std::vector<double>& values, const std::vector<double>& times,
                       int segmentCount, const std::string& leftTitle, const std::string& bottomTitle) {
    const int s = std::max(segmentCount, 0);
    double tmax = 0, tmin = 0, total = 0;
    for (int i = 0; i < s; ++i) {
        const double y = single(at(values, static_cast<std::size_t>(i)));
        tmax = std::max(tmax, y);
        tmin = std::min(tmin, y);
        total += single(at(times, static_cast<std::size_t>(i)));
    }
    startFill(chart, leftTitle, bottomTitle);
    // A demand of zero does not end this fill: the range is left alone and the steps are still
    // drawn at zero.
    if (!((tmax == 0 && tmin == 0) || total <= 0)) setRange(chart, tmax, tmin, total);
    if (s == 0) return;
    std::vector<ChartPoint> points;
    points.reserve(static_cast<std::size_t>(2 * s));
    double t = 0;
    // Two points a value make the flat tops: values 3 and 5 over times 1 and 2 give (0,3), (1,3),
    // (1,5), (3,5).
    for (int i = 0; i < s; ++i) {
        const double y = single(at(values, static_cast<std::size_t>(i)));
        points.push_back({t, y});
        t += single(at(times, static_cast<std::size_t>(i)));
        points.push_back({t, y});
    }
    // Without any time all points lie at x = 0; moving the last one to 1 gives the line a width.
    if (t == 0) points.back().x = 1;
    chart.mSubSetSeries(1, points);
}

void mSubFillJerkLimitedChart(ChartModel& chart, const std::vector<double>& values,
                              const std::vector<double>& durations, const std::vector<double>& shares,
                              const std::string& leftTitle, const std::string& bottomTitle,
                              const std::vector<int16_t>& segmentOfPoint) {
    // n + 1 values span n intervals; the last value enters neither the range nor the line.
    const int n = values.empty() ? 0 : static_cast<int>(values.size()) - 1;
    double tmax = 0, tmin = 0, total = 0;
    for (int k = 0; k < n; ++k) {
        const double y = single(values[static_cast<std::size_t>(k)]);
        tmax = std::max(tmax, y);
        tmin = std::min(tmin, y);
        total += single(at(durations, static_cast<std::size_t>(k)));
    }
    startFill(chart, leftTitle, bottomTitle);
    if ((tmax <= 0 && tmin >= 0) || total <= 0) return;
    setRange(chart, tmax, tmin, total);
    std::vector<ChartPoint> points;
    points.reserve(static_cast<std::size_t>(2 * n) + 1);
    points.push_back({0, single(values[0])});
    double t = 0;
    for (int k = 1; k <= n; ++k) {
        // The sample index is capped before the cast, as int16_t ends at 32767.
        const int16_t sample = static_cast<int16_t>(std::min(k - 1, 32767));
        const double f = segmentOfPoint.empty() ? mdFctGetPointJerkShare(sample, shares)
                                                : mdFctGetPointJerkShare(sample, shares, segmentOfPoint);
        const double y = single(values[static_cast<std::size_t>(k - 1)]);
        // With share 0 the extra point makes a vertical jump and then a flat piece. Otherwise the
        // line slopes from the previous point: after (1,0), a value of 2 lasting 1 gives (1,2),
        // (2,2) with share 0, but only (2,2) without.
        if (f == 0) points.push_back({t, y});
        t += single(at(durations, static_cast<std::size_t>(k - 1)));
        points.push_back({t, y});
    }
    chart.mSubSetSeries(1, points);
}

void mSubScaleGroups(std::vector<double>& groups, double velocityFactor, double timeFactor, double accelerationFactor,
                     double distanceFactor) {
    const double factors[5] = {velocityFactor, velocityFactor, timeFactor, accelerationFactor, distanceFactor};
    const int g = mnFctGroupCount(groups);
    for (int k = 0; k < g; ++k)
        for (int j = 0; j < 5; ++j) {
            const std::size_t i = static_cast<std::size_t>(5 * k + j);
            // A factor of 0 leaves its values unscaled instead of dividing by zero; the size check
            // covers a last group that the rounded count includes but the list does not complete.
            if (i < groups.size() && factors[j] != 0) groups[i] /= factors[j];
        }
}

}  // namespace fills
