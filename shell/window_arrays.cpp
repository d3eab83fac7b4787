#include "shell/windows/window_arrays.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <array>
#include <cmath>

#include "calc/axis_store.h"

std::vector<WindowSlotRecord> gProfileSlots(1);
std::vector<WindowSlotRecord> gAxisDesignSlots(1);
std::vector<WindowSlotRecord> gReportSlots(1);
std::vector<WindowSlotRecord> gSelectSlots(1);
std::vector<WindowSlotRecord> gGraphsSlots(1);
std::vector<WindowSlotRecord> gLinearProfileSlots(1);
std::vector<WindowSlotRecord> gLinearAxisDesignSlots(1);
std::vector<WindowSlotRecord> gLinearReportSlots(1);
std::vector<WindowSlotRecord> gLinearSelectSlots(1);
std::vector<WindowSlotRecord> gLinearGraphsSlots(1);

std::vector<QPointer<frmProfile>> gfrmProfile(1);
std::vector<QPointer<frmAxisDesign>> gfrmAxisDesign(1);
std::vector<QPointer<frmReport>> gfrmReport(1);
std::vector<QPointer<frmSelect>> gfrmSelect(1);
std::vector<QPointer<frmGraphs>> gfrmGraphs(1);
std::vector<QPointer<frmLinearProfile>> gfrmLinearProfile(1);
std::vector<QPointer<frmLinearAxisDesign>> gfrmLinearAxisDesign(1);
std::vector<QPointer<frmLinearReport>> gfrmLinearReport(1);
std::vector<QPointer<frmLinearSelect>> gfrmLinearSelect(1);
std::vector<QPointer<frmLinearGraphs>> gfrmLinearGraphs(1);

bool gbRefreshTimeGraphs = true;

namespace {

constexpr int16_t kMaxAxes = 5;

// The five slot arrays of a kind: profile, design, report, selection, graphs.
std::array<std::vector<WindowSlotRecord>*, 5> kindSlots(bool bRotary) {
    if (bRotary) return {&gProfileSlots, &gAxisDesignSlots, &gReportSlots, &gSelectSlots, &gGraphsSlots};
    return {&gLinearProfileSlots, &gLinearAxisDesignSlots, &gLinearReportSlots, &gLinearSelectSlots,
            &gLinearGraphsSlots};
}

template <class W>
void growTo(std::vector<QPointer<W>>& windows, std::size_t size) {
    if (windows.size() < size) windows.resize(size);
}

// The five window arrays of a kind grown to size elements.
void growWindows(bool bRotary, std::size_t size) {
    if (bRotary) {
        growTo(gfrmProfile, size);
        growTo(gfrmAxisDesign, size);
        growTo(gfrmReport, size);
        growTo(gfrmSelect, size);
        growTo(gfrmGraphs, size);
    } else {
        growTo(gfrmLinearProfile, size);
        growTo(gfrmLinearAxisDesign, size);
        growTo(gfrmLinearReport, size);
        growTo(gfrmLinearSelect, size);
        growTo(gfrmLinearGraphs, size);
    }
}

// The five records at i all free; a record beyond its array counts as taken.
bool slotFree(const std::array<std::vector<WindowSlotRecord>*, 5>& records, int16_t i) {
    for (const auto* s : records)
        if (static_cast<std::size_t>(i) >= s->size() || (*s)[static_cast<std::size_t>(i)].SlotState != kSlotFree)
            return false;
    return true;
}

void takeSlot(const std::array<std::vector<WindowSlotRecord>*, 5>& records, int16_t i, int16_t nAxis) {
    for (auto* s : records) {
        if (s->size() <= static_cast<std::size_t>(i)) s->resize(static_cast<std::size_t>(i) + 1);
        (*s)[static_cast<std::size_t>(i)] = WindowSlotRecord{kSlotTaken, nAxis};
    }
}

}  // namespace

void mSubCreateWindowArrays() {
    for (bool rotary : {true, false})
        for (auto* s : kindSlots(rotary)) s->assign(1, WindowSlotRecord{});
    gfrmProfile.assign(1, {});
    gfrmAxisDesign.assign(1, {});
    gfrmReport.assign(1, {});
    gfrmSelect.assign(1, {});
    gfrmGraphs.assign(1, {});
    gfrmLinearProfile.assign(1, {});
    gfrmLinearAxisDesign.assign(1, {});
    gfrmLinearReport.assign(1, {});
    gfrmLinearSelect.assign(1, {});
    gfrmLinearGraphs.assign(1, {});
}

std::vector<WindowSlotRecord>& mFctSlotArray(bool bRotary, AxisView view) {
    const auto records = kindSlots(bRotary);
    switch (view) {
        case AxisView::Profile: return *records[0];
        case AxisView::Design: return *records[1];
        case AxisView::Report: return *records[2];
        case AxisView::Selection: return *records[3];
        case AxisView::Graphs: break;
    }
    return *records[4];
}

int16_t mnFctTakeWindowSlot(bool bTake, bool bRotary, int16_t nAxis) {
    if (!bTake && mnFctGetAxisCount() == kMaxAxes) return -1;
    const auto records = kindSlots(bRotary);
    const int16_t n = mnFctUpperBound(*records[1]);
    for (int16_t i = 1; i <= n; ++i) {
        if (!slotFree(records, i)) continue;
        if (bTake) takeSlot(records, i, nAxis);
        return i;
    }
    const auto next = static_cast<int16_t>(n + 1);
    if (!bTake) return next;
    takeSlot(records, next, nAxis);
    growWindows(bRotary, static_cast<std::size_t>(next) + 1);
    return next;
}

int16_t mnFctFindWindowSlot(const std::vector<WindowSlotRecord>& records, int16_t nAxis) {
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].SlotAxis == nAxis && records[i].SlotState == kSlotTaken) return static_cast<int16_t>(i);
    return -1;
}

int16_t mvFctFindAxisSlot(int16_t nAxis, bool bRotary) {
    return mnFctFindWindowSlot(bRotary ? gAxisDesignSlots : gLinearAxisDesignSlots, nAxis);
}

bool mbFctIsAnyWindowSlotFree() {
    for (bool rotary : {true, false}) {
        const int16_t n = rotary ? mnFctUpperBound(gfrmProfile) : mnFctUpperBound(gfrmLinearProfile);
        const auto records = kindSlots(rotary);
        for (int16_t i = 1; i <= n; ++i)
            if (slotFree(records, i)) return true;
    }
    return false;
}

void mSubFreeWindowSlot(bool bRotary, AxisView view, int16_t nAxis) {
    std::vector<WindowSlotRecord>& records = mFctSlotArray(bRotary, view);
    const int16_t i = mnFctFindWindowSlot(records, nAxis);
    if (i > 0) records[static_cast<std::size_t>(i)].SlotState = kSlotFree;
}

void mSubSetMousePointer(int16_t pointer) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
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
        const double q = height / rowHeight - 1;
        if (std::isfinite(q)) fit = std::nearbyint(q);  // halves to the even neighbour
    }
    if (n > fit && fit >= 1) return GridRowLayout{2, n + 1};
    return GridRowLayout{0, 50};
}

int32_t mnFctColorsForBits(int bits) {
    if (bits > 24) bits = 24;
    if (bits < 0) bits = 0;
    return static_cast<int32_t>(1) << bits;
}

int32_t mnFctGetColorDepth(const QWidget* window) {
    int bits = 0;
    if (window != nullptr)
        bits = window->depth();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        bits = screen->depth();
    return mnFctColorsForBits(bits);
}
