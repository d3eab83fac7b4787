#include "shell/window_sets.h"

#include <QCoreApplication>
#include <QMdiArea>

#include "core/startup.h"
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
#include "windows/axis_window.h"

namespace {

template <class W>
void deleteAll(std::vector<QPointer<W>>& windows) {
    for (auto& w : windows) delete w.data();
    windows.assign(1, {});
}

// Clears the creation flag and the hourglass again however the creation ends.
struct CreationScope {
    CreationScope() { gbCreatingAxisWindows = true; }
    ~CreationScope() {
        gbCreatingAxisWindows = false;
        gbRefreshTimeGraphs = true;
        mSubSetMousePointer(0);
    }
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;
};

}  // namespace

AxisWindow* mFctAxisWindow(bool bRotary, AxisView view, int16_t slot) {
    switch (view) {
        case AxisView::Design:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindow(gfrmAxisDesign, slot))
                           : mFctSlotWindow(gfrmLinearAxisDesign, slot);
        case AxisView::Profile:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindow(gfrmProfile, slot))
                           : mFctSlotWindow(gfrmLinearProfile, slot);
        case AxisView::Selection:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindow(gfrmSelect, slot))
                           : mFctSlotWindow(gfrmLinearSelect, slot);
        case AxisView::Report:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindow(gfrmReport, slot))
                           : mFctSlotWindow(gfrmLinearReport, slot);
        case AxisView::Graphs: break;
    }
    return bRotary ? static_cast<AxisWindow*>(mFctSlotWindow(gfrmGraphs, slot))
                   : mFctSlotWindow(gfrmLinearGraphs, slot);
}

AxisWindow* mFctAxisWindowIfAny(bool bRotary, AxisView view, int16_t slot) {
    switch (view) {
        case AxisView::Design:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindowIfAny(gfrmAxisDesign, slot))
                           : mFctSlotWindowIfAny(gfrmLinearAxisDesign, slot);
        case AxisView::Profile:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindowIfAny(gfrmProfile, slot))
                           : mFctSlotWindowIfAny(gfrmLinearProfile, slot);
        case AxisView::Selection:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindowIfAny(gfrmSelect, slot))
                           : mFctSlotWindowIfAny(gfrmLinearSelect, slot);
        case AxisView::Report:
            return bRotary ? static_cast<AxisWindow*>(mFctSlotWindowIfAny(gfrmReport, slot))
                           : mFctSlotWindowIfAny(gfrmLinearReport, slot);
        case AxisView::Graphs: break;
    }
    return bRotary ? static_cast<AxisWindow*>(mFctSlotWindowIfAny(gfrmGraphs, slot))
                   : mFctSlotWindowIfAny(gfrmLinearGraphs, slot);
}

int16_t mnFctOpenAxisWindows(bool bRotary, int16_t nAxis) {
    CreationScope scope;
    const int16_t slot = mnFctTakeWindowSlot(true, bRotary, nAxis);
    mSubSetMousePointer(11);
    gbRefreshTimeGraphs = false;
    const QString tag = QString::number(nAxis);
    for (AxisView view :
         {AxisView::Graphs, AxisView::Report, AxisView::Selection, AxisView::Profile, AxisView::Design}) {
        AxisWindow* window = mFctAxisWindow(bRotary, view, slot);
        if (window != nullptr) {
            window->setTag(tag);  // loads the window first
            window->Form_Activate();
        }
        QCoreApplication::processEvents();
        if (view == AxisView::Graphs) gbRefreshTimeGraphs = true;
    }
    return slot;
}

void mSubActivateAxisWindow(AxisWindow* window) {
    if (window == nullptr) return;
    window->mSubLoad();
    if (QMdiArea* area = window->mdiArea()) area->setActiveSubWindow(window);
    window->raise();
    window->setFocus();
}

void mSubActivateAxisDesign(bool bMaximise) {
    auto lowestTaken = [](const std::vector<WindowSlotRecord>& records) -> int16_t {
        for (std::size_t i = 1; i < records.size(); ++i)
            if (records[i].SlotState == kSlotTaken) return static_cast<int16_t>(i);
        return 0;
    };
    const int16_t r = lowestTaken(gAxisDesignSlots);
    const int16_t l = lowestTaken(gLinearAxisDesignSlots);
    AxisWindow* window = nullptr;
    if (r == 1 || (r > 0 && r < l))
        window = mFctAxisWindow(true, AxisView::Design, r);
    else if (l > 0)
        window = mFctAxisWindow(false, AxisView::Design, l);
    if (window == nullptr) return;
    mSubActivateAxisWindow(window);
    if (bMaximise) window->showMaximized();
}

void mSubCloseAllAxisWindows() {
    for (bool rotary : {true, false}) {
        const int16_t n = rotary ? mnFctUpperBound(gfrmProfile) : mnFctUpperBound(gfrmLinearProfile);
        for (int16_t i = 1; i <= n; ++i) {
            for (AxisView view :
                 {AxisView::Profile, AxisView::Design, AxisView::Selection, AxisView::Report, AxisView::Graphs}) {
                std::vector<WindowSlotRecord>& records = mFctSlotArray(rotary, view);
                if (static_cast<std::size_t>(i) >= records.size() ||
                    records[static_cast<std::size_t>(i)].SlotState != kSlotTaken)
                    continue;
                if (AxisWindow* window = mFctAxisWindowIfAny(rotary, view, i)) window->mSubUnload();
                records[static_cast<std::size_t>(i)].SlotState = kSlotFree;
            }
        }
    }
}

void mSubResetWindowArrays() {
    deleteAll(gfrmProfile);
    deleteAll(gfrmAxisDesign);
    deleteAll(gfrmReport);
    deleteAll(gfrmSelect);
    deleteAll(gfrmGraphs);
    deleteAll(gfrmLinearProfile);
    deleteAll(gfrmLinearAxisDesign);
    deleteAll(gfrmLinearReport);
    deleteAll(gfrmLinearSelect);
    deleteAll(gfrmLinearGraphs);
    mSubCreateWindowArrays();
}
