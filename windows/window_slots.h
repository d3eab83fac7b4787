#pragma once
// The window table of the axis windows: for each axis kind (rotary, linear) and view (design,
// profile, selection, report, graphs) the window instances beside their slot records. A slot
// index names one axis's set of five windows of a kind; element 0 of every array is never used.
// The windows are created through the factory of their kind and view, installed by the main
// window's side (shell/window_arrays.h). Also the screen helpers of the windows.
#include <QPointer>

#include <array>
#include <cstdint>
#include <vector>

class AxisWindow;
class QWidget;

inline constexpr int16_t kSlotFree = -1;
inline constexpr int16_t kSlotTaken = 0;

struct WindowSlotRecord {
    int16_t SlotState = 0;  // -1 free, 0 taken by an open axis
    int16_t SlotAxis = 0;   // the axis number whose window occupies the slot
};

// The five views of an axis, numbered as their nodes in the axis tree (Form_Activate).
enum class AxisView : int16_t { Design = 2, Profile = 3, Selection = 4, Report = 5, Graphs = 6 };
inline constexpr std::size_t kAxisViewCount = 5;
inline constexpr std::array<AxisView, kAxisViewCount> kAxisViews = {
    AxisView::Design, AxisView::Profile, AxisView::Selection, AxisView::Report, AxisView::Graphs};

// The windows of one kind and view: element i the window of slot i (made when the element is
// first touched while it holds none, released when the shell frees the slot), the slot records,
// and the factory of the view's window class.
struct AxisWindowSet {
    std::vector<QPointer<AxisWindow>> Windows;
    std::vector<WindowSlotRecord> Slots;
    AxisWindow* (*Create)() = nullptr;
};

// The table, [rotary][view]: index 1 the rotary kind, 0 the linear one; the view's index its
// place in kAxisViews.
using AxisWindowTable = std::array<std::array<AxisWindowSet, kAxisViewCount>, 2>;
extern AxisWindowTable gAxisWindowTable;
AxisWindowSet& mFctWindowSet(bool bRotary, AxisView view);

// The slot records by their names, as the windows of one kind and view read them.
extern std::vector<WindowSlotRecord>& gProfileSlots;
extern std::vector<WindowSlotRecord>& gAxisDesignSlots;
extern std::vector<WindowSlotRecord>& gReportSlots;
extern std::vector<WindowSlotRecord>& gSelectSlots;
extern std::vector<WindowSlotRecord>& gGraphsSlots;
extern std::vector<WindowSlotRecord>& gLinearProfileSlots;
extern std::vector<WindowSlotRecord>& gLinearAxisDesignSlots;
extern std::vector<WindowSlotRecord>& gLinearReportSlots;
extern std::vector<WindowSlotRecord>& gLinearSelectSlots;
extern std::vector<WindowSlotRecord>& gLinearGraphsSlots;

// False only while the graphs window of a new axis is created and activated.
extern bool gbRefreshTimeGraphs;
// gbCreatingAxisWindows (core/startup.h) is True while an axis's windows are created.

// The five slot arrays of a kind: profile, design, report, selection, graphs.
std::array<std::vector<WindowSlotRecord>*, 5> mFctKindSlots(bool bRotary);
// Every slot array with the single element 0.
void mSubResetWindowSlots();
// Every window array with the single element 0; the instances they held are not touched.
void mSubResetWindowElements();

// The slot array of a kind and view.
std::vector<WindowSlotRecord>& mFctSlotArray(bool bRotary, AxisView view);
// The upper bound of an array: its last index, 0 for an array without elements.
template <class T>
int16_t mnFctUpperBound(const std::vector<T>& array) {
    return array.empty() ? int16_t{0} : static_cast<int16_t>(array.size() - 1);
}

// The slot of an axis's open windows (searched in the design slots of its kind); -1 when the
// axis has no open windows.
int16_t mvFctFindAxisSlot(int16_t nAxis, bool bRotary);
// The first taken record of a slot array that holds the axis; -1 when there is none. The
// windows use it on their own kind's arrays to reach their companion windows.
int16_t mnFctFindWindowSlot(const std::vector<WindowSlotRecord>& records, int16_t nAxis);
// Frees the window's own slot record (a window's Form_Unload): the first taken record of its
// kind and view that holds the axis.
void mSubFreeWindowSlot(bool bRotary, AxisView view, int16_t nAxis);

// The window of a kind and view at a slot, its instance created by the set's factory (not
// loaded) when the element holds none; nullptr for an index outside 1 to the array's upper
// bound, so that a "no slot" answer never indexes.
AxisWindow* mFctSlotWindow(bool bRotary, AxisView view, int16_t slot);
// The same when the element holds an instance, else nullptr; creates nothing.
AxisWindow* mFctSlotWindowIfAny(bool bRotary, AxisView view, int16_t slot);
// Unloads the window of a slot and empties its element: the instance is deleted once control
// is back in the event loop, and the next axis that takes the slot gets a new window, so that
// nothing of the former axis can show in it or be written through it.
void mSubReleaseSlotWindow(bool bRotary, AxisView view, int16_t slot);

// The screen's mouse pointer: 11 the hourglass, 0 the default.
void mSubSetMousePointer(int16_t pointer);

// The rows of an editable grid for n data rows: a vertical scroll bar (2) and n + 1 rows when
// the data do not fit below the header row, else no scroll bars (0) and 50 rows.
struct GridRowLayout {
    int16_t nScrollBars = 0;
    int32_t nRows = 50;
};
GridRowLayout mFctSizeGridRows(double height, double rowHeight, int32_t n);
// The same on a grid with the properties Height(), RowHeight(row), setScrollBars(int) and
// setRows(int) (row 0 is the header row).
template <class Grid>
void mSubSizeGridRows(Grid& grid, int32_t n) {
    const GridRowLayout layout = mFctSizeGridRows(grid.Height(), grid.RowHeight(1), n);
    grid.setScrollBars(layout.nScrollBars);
    grid.setRows(layout.nRows);
}

// Colours a display of that many bits per pixel (times planes) shows: 2 to the power of the
// bits, at most 2 to the 24th.
int32_t mnFctColorsForBits(int bits);
// The number of colours of the display the window is on.
int32_t mnFctGetColorDepth(const QWidget* window);
