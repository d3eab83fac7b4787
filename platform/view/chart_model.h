#pragma once
// The chart model: a grid of sets x points, each point an x position and a y value, with the
// colours and legend texts of the sets, the three titles, the y range, the spacing of the x
// labels and ticks and the line style. A view draws it; the model knows nothing of a screen.
//
// Numbers of sets and points are 1-based as the chart's users address them (ThisSet,
// ThisPoint). Point data not written read as 0. Series are best written in bulk with
// mSubSetSeries; the cell-by-cell operations serve callers that write single cells.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::view {

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint&) const = default;
};

struct ChartRgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const ChartRgb&) const = default;
};

// The colour of a palette index: 1, 2, 9, 10 navy, green, blue, lime; 0 and every other index
// black.
ChartRgb mFctPaletteColour(int16_t index);

// The x tick interval the view uses for a range of x values: the label spacing when the range
// holds at least two of it, else 0 (the view then spaces its ticks itself).
double mdFctTickInterval(double xMin, double xMax, double labelEvery);

// The y range the view shows: from min(YAxisMin, 0) to max(YAxisMax, 0), a side below 1e-9 of
// the other taken as 0, widened to [0, 1] when both are 0. A side that is not a finite number
// counts as 0.
struct ChartRange {
    double min = 0, max = 1;
};
ChartRange mFctShownYRange(double yAxisMin, double yAxisMax);

class ChartModel {
public:
    // Clears all point data (every point reads 0 again) and the per-set x positions; the number
    // of sets and points, titles, colours and legend texts stay.
    void DataReset();

    int NumSets() const { return mnSets; }
    // 0 or more (0: nothing to draw); new sets start empty (their points read 0).
    void setNumSets(int n);
    int NumPoints() const { return mnPoints; }
    // At least 1; a lower number cuts every set, a higher one adds zero points.
    void setNumPoints(int n);

    int ThisSet() const { return mnThisSet; }
    int ThisPoint() const { return mnThisPoint; }
    void setThisSet(int n) { mnThisSet = n; }
    void setThisPoint(int n) { mnThisPoint = n; }
    // The cell at (ThisSet, ThisPoint); a cell outside the grid is passed over.
    void setGraphData(double y);
    void setXPosData(double x);
    double GraphData() const;
    double XPosData() const;

    // Writes a whole set: NumPoints becomes the series' length when it is longer than the grid,
    // and the set's points beyond the series are cut to the series' length when it is the only
    // set. A set number outside 1 to NumSets is passed over.
    void mSubSetSeries(int set, const std::vector<ChartPoint>& points);
    // The points of a set (NumPoints of them); empty for a set outside the grid.
    std::vector<ChartPoint> Series(int set) const;

    // Colour and legend text of set ThisPoint, written at ThisSet 1 (other sets are passed over).
    void setColorData(int16_t paletteIndex);
    void setLegendText(const std::string& text);
    ChartRgb SetColour(int set) const;  // black for a set without a colour
    std::string SetLegend(int set) const;

    std::string GraphTitle, LeftTitle, BottomTitle;
    double YAxisMax = 0, YAxisMin = 0;
    // The end of the X axis; 0 or less: the largest X of the points.
    double XAxisMax = 0;
    double LabelEvery = 1, TickEvery = 1;
    int16_t ThickLines = 0;
    int16_t LineStats = 0;
    int16_t RandomData = 0;
    std::string PictureFile;

    // 3 draws on screen, 6 writes the picture file: both call the view installed with
    // setDrawHandler (nothing without one). The mode is remembered.
    void setDrawMode(int16_t mode);
    int16_t DrawMode() const { return mnDrawMode; }
    int DrawCount() const { return mnDrawCount; }
    void setDrawHandler(std::function<void(int16_t mode)> handler) { mDraw = std::move(handler); }

private:
    ChartPoint* cell(int set, int point);
    const ChartPoint* cell(int set, int point) const;
    int mnSets = 1, mnPoints = 1, mnThisSet = 1, mnThisPoint = 1;
    std::vector<std::vector<ChartPoint>> mData = {std::vector<ChartPoint>(1)};
    std::vector<int16_t> mColours;
    std::vector<std::string> mLegends;
    int16_t mnDrawMode = 0;
    int mnDrawCount = 0;
    std::function<void(int16_t)> mDraw;
};

// The y range the view shows for a model: that of its YAxisMin and YAxisMax, a side that is not a
// finite number (a point of NaN or infinity got into it) replaced by the extreme of the finite
// points; points that are not finite never widen the range.
ChartRange mFctShownYRange(const ChartModel& model);

}  // namespace platform::view
