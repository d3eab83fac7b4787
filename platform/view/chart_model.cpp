/*
 * Keeps chart points in one vector per set, each held at mnPoints entries, and derives the y
 * range, tick interval and colours for drawing. Callers either select a cell with setThisSet and
 * setThisPoint and then write it, or hand over a whole series; numbers outside the grid are
 * ignored. Colours and legends sit in separate vectors that grow on demand, independent of the
 * number of sets. setDrawMode finally passes control to the installed handler.
 */
#include "platform/view/chart_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::view {

ChartRgb mFctPaletteColour(int16_t index) {
    switch (index) {
        case 1: return {0, 0, 128};
        case 2: return {0, 128, 0};
        case 9: return {0, 0, 255};
        case 10: return {0, 255, 0};
        default: return {0, 0, 0};
    }
}

double mdFctTickInterval(double xMin, double xMax, double labelEvery) {
    // The negated comparisons also send NaN to 0. For a range of 0 to 10, a spacing of 5 is
    // returned as it is, while 6 gives 0 because 12 exceeds the range.
    if (!(labelEvery > 0) || !(xMax > xMin)) return 0;
    return (xMax - xMin) >= 2 * labelEvery ? labelEvery : 0;
}

ChartRange mFctShownYRange(double yAxisMin, double yAxisMax) {
    if (!std::isfinite(yAxisMin)) yAxisMin = 0;
    if (!std::isfinite(yAxisMax)) yAxisMax = 0;
    ChartRange r{std::min(yAxisMin, 0.0), std::max(yAxisMax, 0.0)};
    // A side that is only rounding noise against the other (a sampled curve ending at 1e-13
    // below 0) counts as 0.
    const double scale = std::max(-r.min, r.max) * 1e-9;
    // With min -1e-13 and max 5 the scale is 5e-9, so min becomes 0. When both sides are 0 the
    // scale is 0 too, and the next check opens the range to 1.
    if (-r.min <= scale) r.min = 0;
    if (r.max <= scale) r.max = 0;
    if (r.min == 0 && r.max == 0) r.max = 1;
    return r;
}

ChartRange mFctShownYRange(const ChartModel& model) {
    double low = model.YAxisMin, high = model.YAxisMax;
    if (!std::isfinite(low) || !std::isfinite(high)) {
        // Starting both extremes at 0 loses nothing, since the overload called below extends the
        // range to 0 anyway.
        double finiteLow = 0, finiteHigh = 0;
        for (int set = 1; set <= model.NumSets(); ++set)
            for (const ChartPoint& p : model.Series(set))
                if (std::isfinite(p.y)) {
                    finiteLow = std::min(finiteLow, p.y);
                    finiteHigh = std::max(finiteHigh, p.y);
                }
        if (!std::isfinite(low)) low = finiteLow;
        if (!std::isfinite(high)) high = finiteHigh;
    }
    return mFctShownYRange(low, high);
}

void ChartModel::DataReset() {
    for (auto& set : mData) std::fill(set.begin(), set.end(), ChartPoint{});
}

void ChartModel::setNumSets(int n) {
    mnSets = std::max(n, 0);
    // Existing sets keep their points; new ones get the current mnPoints so that the grid stays
    // rectangular.
    mData.resize(static_cast<std::size_t>(mnSets), std::vector<ChartPoint>(static_cast<std::size_t>(mnPoints)));
}

void ChartModel::setNumPoints(int n) {
    mnPoints = std::max(n, 1);
    for (auto& set : mData) set.resize(static_cast<std::size_t>(mnPoints));
}

ChartPoint* ChartModel::cell(int set, int point) {
    if (set < 1 || set > mnSets || point < 1 || point > mnPoints) return nullptr;
    return &mData[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(point - 1)];
}

// The non-const overload modifies nothing itself, so the cast merely lets both share one bounds
// check.
const ChartPoint* ChartModel::cell(int set, int point) const { return const_cast<ChartModel*>(this)->cell(set, point); }

void ChartModel::setGraphData(double y) {
    if (ChartPoint* c = cell(mnThisSet, mnThisPoint)) c->y = y;
}

void ChartModel::setXPosData(double x) {
    if (ChartPoint* c = cell(mnThisSet, mnThisPoint)) c->x = x;
}

double ChartModel::GraphData() const {
    const ChartPoint* c = cell(mnThisSet, mnThisPoint);
    return c ? c->y : 0;
}

double ChartModel::XPosData() const {
    const ChartPoint* c = cell(mnThisSet, mnThisPoint);
    return c ? c->x : 0;
}

void ChartModel::mSubSetSeries(int set, const std::vector<ChartPoint>& points) {
    if (set < 1 || set > mnSets) return;
    const int n = static_cast<int>(points.size());
    // Growing affects every set, shrinking happens only with a single set. A 3-point series in a
    // 5-point grid gives 3 points if it is the only set; with two sets the grid stays at 5 and
    // points 4 and 5 read 0. An empty series keeps the size and zeroes the set.
    if (n > mnPoints || (mnSets == 1 && n >= 1)) setNumPoints(n);
    auto& target = mData[static_cast<std::size_t>(set - 1)];
    std::fill(target.begin(), target.end(), ChartPoint{});
    std::copy(points.begin(), points.end(), target.begin());
}

std::vector<ChartPoint> ChartModel::Series(int set) const {
    if (set < 1 || set > mnSets) return {};
    return mData[static_cast<std::size_t>(set - 1)];
}

void ChartModel::setColorData(int16_t paletteIndex) {
    if (mnThisSet != 1 || mnThisPoint < 1) return;
    // Sets skipped on the way are filled with -1, which the palette maps to black.
    if (mColours.size() < static_cast<std::size_t>(mnThisPoint))
        mColours.resize(static_cast<std::size_t>(mnThisPoint), -1);
    mColours[static_cast<std::size_t>(mnThisPoint - 1)] = paletteIndex;
}

void ChartModel::setLegendText(const std::string& text) {
    if (mnThisSet != 1 || mnThisPoint < 1) return;
    if (mLegends.size() < static_cast<std::size_t>(mnThisPoint)) mLegends.resize(static_cast<std::size_t>(mnThisPoint));
    mLegends[static_cast<std::size_t>(mnThisPoint - 1)] = text;
}

ChartRgb ChartModel::SetColour(int set) const {
    if (set < 1 || static_cast<std::size_t>(set) > mColours.size()) return {};
    return mFctPaletteColour(mColours[static_cast<std::size_t>(set - 1)]);
}

std::string ChartModel::SetLegend(int set) const {
    if (set < 1 || static_cast<std::size_t>(set) > mLegends.size()) return {};
    return mLegends[static_cast<std::size_t>(set - 1)];
}

void ChartModel::setDrawMode(int16_t mode) {
    mnDrawMode = mode;
    if (mode != 3 && mode != 6) return;
    // The mode is already stored, so the handler can read it through DrawMode; the count rises
    // even without a handler.
    ++mnDrawCount;
    if (mDraw) mDraw(mode);
}

}  // namespace platform::view
