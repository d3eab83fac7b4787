#include "shell/window_arrays.h"

#include <array>

#include "calc/axis_store.h"
#include "design/frmAxisDesign.h"
#include "design/frmLinearAxisDesign.h"
#include "graphs/frmGraphs.h"
#include "graphs/frmLinearGraphs.h"
#include "profile/frmLinearProfile.h"
#include "profile/frmProfile.h"
#include "report/frmLinearReport.h"
#include "report/frmReport.h"
#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"
#include "shell/window_links.h"
#include "windows/axis_window.h"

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

namespace {

constexpr int16_t kMaxAxes = 5;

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

template <class W>
AxisWindow* windowIn(const std::vector<QPointer<W>>& windows, int16_t slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < windows.size() ? windows[static_cast<std::size_t>(slot)].data()
                                                                        : nullptr;
}

// Runs f on the array of a kind and view.
template <class F>
auto withArray(bool bRotary, AxisView view, F f) {
    switch (view) {
        case AxisView::Design: return bRotary ? f(gfrmAxisDesign) : f(gfrmLinearAxisDesign);
        case AxisView::Profile: return bRotary ? f(gfrmProfile) : f(gfrmLinearProfile);
        case AxisView::Selection: return bRotary ? f(gfrmSelect) : f(gfrmLinearSelect);
        case AxisView::Report: return bRotary ? f(gfrmReport) : f(gfrmLinearReport);
        case AxisView::Graphs: break;
    }
    return bRotary ? f(gfrmGraphs) : f(gfrmLinearGraphs);
}

AxisWindow* windowAt(bool bRotary, AxisView view, int16_t slot) {
    return withArray(bRotary, view, [slot](const auto& windows) { return windowIn(windows, slot); });
}

int16_t upperBound(bool bRotary, AxisView view) {
    return withArray(bRotary, view, [](const auto& windows) { return mnFctUpperBound(windows); });
}

// The windows reach their companions through the arrays from the program's start on.
const bool gbArraysInstalled = [] {
    mSubSetAxisWindowArrays({&windowAt, &upperBound});
    mSubLinkWindows();
    return true;
}();

}  // namespace

void mSubCreateWindowArrays() {
    mSubResetWindowSlots();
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

int16_t mnFctTakeWindowSlot(bool bTake, bool bRotary, int16_t nAxis) {
    if (!bTake && mnFctGetAxisCount() == kMaxAxes) return -1;
    const auto records = mFctKindSlots(bRotary);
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

bool mbFctIsAnyWindowSlotFree() {
    for (bool rotary : {true, false}) {
        const int16_t n = rotary ? mnFctUpperBound(gfrmProfile) : mnFctUpperBound(gfrmLinearProfile);
        const auto records = mFctKindSlots(rotary);
        for (int16_t i = 1; i <= n; ++i)
            if (slotFree(records, i)) return true;
    }
    return false;
}
