/*
 * Gives typed access to the shared window table and hands out the slot numbers that tie an axis to
 * its windows. Before main() runs, a static initialiser enters the ten window factories and links
 * the windows. A slot is free only when all five of its records are, and taking it marks all five.
 * Index 0 is never handed out.
 */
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

// These objects hold just a kind (true is rotary) and a view; the windows stay in the table and
// are looked up at each access. Constant initialisation makes them usable from other static
// initialisers.
constinit const AxisWindowArray<frmProfile> gfrmProfile{true, AxisView::Profile};
constinit const AxisWindowArray<frmAxisDesign> gfrmAxisDesign{true, AxisView::Design};
constinit const AxisWindowArray<frmReport> gfrmReport{true, AxisView::Report};
constinit const AxisWindowArray<frmSelect> gfrmSelect{true, AxisView::Selection};
constinit const AxisWindowArray<frmGraphs> gfrmGraphs{true, AxisView::Graphs};
constinit const AxisWindowArray<frmLinearProfile> gfrmLinearProfile{false, AxisView::Profile};
constinit const AxisWindowArray<frmLinearAxisDesign> gfrmLinearAxisDesign{false, AxisView::Design};
constinit const AxisWindowArray<frmLinearReport> gfrmLinearReport{false, AxisView::Report};
constinit const AxisWindowArray<frmLinearSelect> gfrmLinearSelect{false, AxisView::Selection};
constinit const AxisWindowArray<frmLinearGraphs> gfrmLinearGraphs{false, AxisView::Graphs};

namespace {

constexpr int16_t kMaxAxes = 5;

// One plain function for each class, so that its address fits the function pointer in the table.
template <class W>
AxisWindow* create() {
    return new W();
}

// The factories of the table, [rotary][view] as the table.
struct Factory {
    bool bRotary;
    AxisView view;
    AxisWindow* (*create)();
};
constexpr Factory kFactories[] = {
    {true, AxisView::Design, &create<frmAxisDesign>},      {true, AxisView::Profile, &create<frmProfile>},
    {true, AxisView::Selection, &create<frmSelect>},       {true, AxisView::Report, &create<frmReport>},
    {true, AxisView::Graphs, &create<frmGraphs>},          {false, AxisView::Design, &create<frmLinearAxisDesign>},
    {false, AxisView::Profile, &create<frmLinearProfile>}, {false, AxisView::Selection, &create<frmLinearSelect>},
    {false, AxisView::Report, &create<frmLinearReport>},   {false, AxisView::Graphs, &create<frmLinearGraphs>},
};

// The five window arrays of a kind grown to size elements.
void growWindows(bool bRotary, std::size_t size) {
    // The arrays only grow here, so windows already held keep their index.
    for (AxisView view : kAxisViews) {
        auto& windows = mFctWindowSet(bRotary, view).Windows;
        if (windows.size() < size) windows.resize(size);
    }
}

// The five records at i all free; a record beyond its array counts as taken.
bool slotFree(const std::array<std::vector<WindowSlotRecord>*, 5>& records, int16_t i) {
    for (const auto* s : records)
        if (static_cast<std::size_t>(i) >= s->size() || (*s)[static_cast<std::size_t>(i)].SlotState != kSlotFree)
            return false;
    return true;
}

// A record array that is too short is extended first, so that slot i exists in all five.
void takeSlot(const std::array<std::vector<WindowSlotRecord>*, 5>& records, int16_t i, int16_t nAxis) {
    for (auto* s : records) {
        if (s->size() <= static_cast<std::size_t>(i)) s->resize(static_cast<std::size_t>(i) + 1);
        (*s)[static_cast<std::size_t>(i)] = WindowSlotRecord{kSlotTaken, nAxis};
    }
}

// The windows are made by the table and reach their companions through it from the program's
// start on.
const bool gbTableInstalled = [] {
    for (const Factory& f : kFactories) mFctWindowSet(f.bRotary, f.view).Create = f.create;
    mSubLinkWindows();
    return true;
}();

}  // namespace

void mSubCreateWindowArrays() {
    mSubResetWindowSlots();
    mSubResetWindowElements();
}

// With an upper bound of 3 and slot 2 free the result is 2. With none free it is 4, and taking it
// grows the window arrays to at least 5 elements, since index 4 needs that size.
int16_t mnFctTakeWindowSlot(bool bTake, bool bRotary, int16_t nAxis) {
    // The limit is tested only for the query; taking a slot does not look at the axis count.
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

// Looks only at slots that exist already, not at one that could be added. Arrays holding just
// element 0 have an upper bound of 0, so the inner loop does not run and the result is false.
bool mbFctIsAnyWindowSlotFree() {
    for (bool rotary : {true, false}) {
        const int16_t n = mnFctAxisWindowUpperBound(rotary, AxisView::Profile);
        const auto records = mFctKindSlots(rotary);
        for (int16_t i = 1; i <= n; ++i)
            if (slotFree(records, i)) return true;
    }
    return false;
}
