/*
 * Keeps the window table, in which a slot index joins a window instance and its slot record for
 * each kind and view. mFctSlotWindow makes an instance on first use and mSubReleaseSlotWindow
 * gives it up; the records tell separately whether a slot is taken, and a window's unload frees
 * its own record. Searches start at index 1, so -1 can stand for no slot. The functions at the end
 * set the mouse pointer, size grid rows and count colours.
 */
#include "windows/window_slots.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

#include "windows/axis_window.h"

// Constant-initialised, so that the factories may be installed from any file's start-up.
constinit AxisWindowTable gAxisWindowTable{};

namespace {
constexpr std::size_t viewIndex(AxisView view) {
    // Design (2) maps to index 0 and Graphs (6) to index 4.
    return static_cast<std::size_t>(static_cast<int16_t>(view) - static_cast<int16_t>(AxisView::Design));
}
std::vector<WindowSlotRecord>& slotsOf(bool bRotary, AxisView view) {
    return gAxisWindowTable[bRotary ? 1 : 0][viewIndex(view)].Slots;
}
}  // namespace

// These references are bound once to the vectors inside the table. The resets assign to those
// vectors in place, so the names keep showing the current records.
std::vector<WindowSlotRecord>& gProfileSlots = gAxisWindowTable[1][viewIndex(AxisView::Profile)].Slots;
std::vector<WindowSlotRecord>& gAxisDesignSlots = gAxisWindowTable[1][viewIndex(AxisView::Design)].Slots;
std::vector<WindowSlotRecord>& gReportSlots = gAxisWindowTable[1][viewIndex(AxisView::Report)].Slots;
std::vector<WindowSlotRecord>& gSelectSlots = gAxisWindowTable[1][viewIndex(AxisView::Selection)].Slots;
std::vector<WindowSlotRecord>& gGraphsSlots = gAxisWindowTable[1][viewIndex(AxisView::Graphs)].Slots;
std::vector<WindowSlotRecord>& gLinearProfileSlots = gAxisWindowTable[0][viewIndex(AxisView::Profile)].Slots;
std::vector<WindowSlotRecord>& gLinearAxisDesignSlots = gAxisWindowTable[0][viewIndex(AxisView::Design)].Slots;
std::vector<WindowSlotRecord>& gLinearReportSlots = gAxisWindowTable[0][viewIndex(AxisView::Report)].Slots;
std::vector<WindowSlotRecord>& gLinearSelectSlots = gAxisWindowTable[0][viewIndex(AxisView::Selection)].Slots;
std::vector<WindowSlotRecord>& gLinearGraphsSlots = gAxisWindowTable[0][viewIndex(AxisView::Graphs)].Slots;

namespace {
// Every array holds its element 0 from the start on.
const bool gbTableSized = [] {
    for (auto& kind : gAxisWindowTable)
        for (AxisWindowSet& set : kind) {
            // Only empty arrays are sized, so entries that other start-up code made earlier are
            // kept.
            if (set.Windows.empty()) set.Windows.resize(1);
            if (set.Slots.empty()) set.Slots.resize(1);
        }
    return true;
}();
}  // namespace

AxisWindowSet& mFctWindowSet(bool bRotary, AxisView view) { return gAxisWindowTable[bRotary ? 1 : 0][viewIndex(view)]; }

AxisWindow* mFctSlotWindowIfAny(bool bRotary, AxisView view, int16_t slot) {
    const AxisWindowSet& set = mFctWindowSet(bRotary, view);
    if (slot < 1 || static_cast<std::size_t>(slot) >= set.Windows.size()) return nullptr;
    return set.Windows[static_cast<std::size_t>(slot)].data();
}

AxisWindow* mFctSlotWindow(bool bRotary, AxisView view, int16_t slot) {
    AxisWindowSet& set = mFctWindowSet(bRotary, view);
    if (slot < 1 || static_cast<std::size_t>(slot) >= set.Windows.size()) return nullptr;
    QPointer<AxisWindow>& element = set.Windows[static_cast<std::size_t>(slot)];
    // The element is null before its first use and again after its window was deleted. Without a
    // factory the answer stays nullptr.
    if (element.isNull() && set.Create != nullptr) element = set.Create();
    return element.data();
}

void mSubReleaseSlotWindow(bool bRotary, AxisView view, int16_t slot) {
    AxisWindowSet& set = mFctWindowSet(bRotary, view);
    if (slot < 1 || static_cast<std::size_t>(slot) >= set.Windows.size()) return;
    QPointer<AxisWindow>& element = set.Windows[static_cast<std::size_t>(slot)];
    AxisWindow* window = element.data();
    // Emptied before the unload, so that a lookup made while the window unloads no longer finds
    // it.
    element.clear();
    if (window == nullptr) return;
    window->mSubUnload();
    // Deletion waits for the event loop, so the window outlives a handler of its own that may have
    // led here.
    window->deleteLater();
}

bool gbRefreshTimeGraphs = true;

std::array<std::vector<WindowSlotRecord>*, 5> mFctKindSlots(bool bRotary) {
    // Profile comes before design here, unlike in kAxisViews, so a position in this array is not a
    // view index.
    return {&slotsOf(bRotary, AxisView::Profile), &slotsOf(bRotary, AxisView::Design),
            &slotsOf(bRotary, AxisView::Report), &slotsOf(bRotary, AxisView::Selection),
            &slotsOf(bRotary, AxisView::Graphs)};
}

void mSubResetWindowSlots() {
    for (auto& kind : gAxisWindowTable)
        for (AxisWindowSet& set : kind) set.Slots.assign(1, WindowSlotRecord{});
}

void mSubResetWindowElements() {
    for (auto& kind : gAxisWindowTable)
        for (AxisWindowSet& set : kind) set.Windows.assign(1, {});
}

std::vector<WindowSlotRecord>& mFctSlotArray(bool bRotary, AxisView view) { return slotsOf(bRotary, view); }

int16_t mnFctFindWindowSlot(const std::vector<WindowSlotRecord>& records, int16_t nAxis) {
    // Element 0 is skipped because its default record reads as taken by axis 0. The state is
    // checked as well, since a freed record keeps its axis number.
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].SlotAxis == nAxis && records[i].SlotState == kSlotTaken) return static_cast<int16_t>(i);
    return -1;
}

int16_t mvFctFindAxisSlot(int16_t nAxis, bool bRotary) {
    return mnFctFindWindowSlot(slotsOf(bRotary, AxisView::Design), nAxis);
}

void mSubFreeWindowSlot(bool bRotary, AxisView view, int16_t nAxis) {
    std::vector<WindowSlotRecord>& records = mFctSlotArray(bRotary, view);
    const int16_t i = mnFctFindWindowSlot(records, nAxis);
    if (i > 0) records[static_cast<std::size_t>(i)].SlotState = kSlotFree;
}

void mSubSetMousePointer(int16_t pointer) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    // The wait cursor replaces an existing override instead of stacking on it, and any other value
    // removes all overrides, so calls need not be paired.
    if (pointer == 11) {
        if (QApplication::overrideCursor() == nullptr)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
}

GridRowLayout mFctSizeGridRows(double height, double rowHeight, int32_t n) {
    // A grid whose row height cannot be read counts as too low for a data row.
    double fit = 0;
    if (rowHeight != 0) {
        // A height of 200 with rows of 20 gives 10 - 1 = 9 data rows below the header: n = 9 fits,
        // while n = 10 gets a scroll bar and 11 rows.
        const double q = height / rowHeight - 1;
        if (std::isfinite(q)) fit = std::nearbyint(q);  // halves to the even neighbour
    }
    // When not even one data row fits, the layout without scroll bars is used, however large n is.
    if (n > fit && fit >= 1) return GridRowLayout{2, n + 1};
    return GridRowLayout{0, 50};
}

int32_t mnFctColorsForBits(int bits) {
    // A depth of 32 counts as 24 and gives 16777216 colours; the limits also keep the shift within
    // int32_t.
    if (bits > 24) bits = 24;
    if (bits < 0) bits = 0;
    return static_cast<int32_t>(1) << bits;
}

int32_t mnFctGetColorDepth(const QWidget* window) {
    // With neither a window nor a screen the depth stays 0, and the answer is 1.
    int bits = 0;
    if (window != nullptr)
        bits = window->depth();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        bits = screen->depth();
    return mnFctColorsForBits(bits);
}
