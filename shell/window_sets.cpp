/*
 * Opens, activates and closes the windows of an axis, which are found by kind, view and slot.
 * Opening takes a slot first and then walks the five views through mFctAxisWindow, running pending
 * events between them while gbCreatingAxisWindows is set. Activating a design window and closing
 * both go by the SlotState of the records, so a slot has to be marked taken before either will
 * find it. Slots count from 1; the loops here pass over element 0.
 */
#include "shell/window_sets.h"

#include <QCoreApplication>
#include <QMdiArea>

#include "core/startup.h"
#include "windows/axis_window.h"

namespace {

// Clears the creation flag and the hourglass again however the creation ends.
struct CreationScope {
    CreationScope() { gbCreatingAxisWindows = true; }
    ~CreationScope() {
        gbCreatingAxisWindows = false;
        // Set here as well, so that an exception before the graphs window is done does not leave
        // the refresh switched off.
        gbRefreshTimeGraphs = true;
        mSubSetMousePointer(0);
    }
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;
};

}  // namespace

AxisWindow* mFctAxisWindow(bool bRotary, AxisView view, int16_t slot) { return mFctSlotWindow(bRotary, view, slot); }

AxisWindow* mFctAxisWindowIfAny(bool bRotary, AxisView view, int16_t slot) {
    return mFctSlotWindowIfAny(bRotary, view, slot);
}

int16_t mnFctOpenAxisWindows(bool bRotary, int16_t nAxis) {
    // Declared before the slot is taken, so that its destructor also runs when a later step
    // throws.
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
        // The refresh is held back only for the graphs window and the events that follow it; the
        // other four views are created with it on.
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
    const int16_t r = lowestTaken(mFctSlotArray(true, AxisView::Design));
    const int16_t l = lowestTaken(mFctSlotArray(false, AxisView::Design));
    AxisWindow* window = nullptr;
    // Equal slots go to the rotary window only in slot 1: r = 1, l = 1 takes the rotary one, r =
    // 2, l = 2 the linear one, r = 2, l = 3 the rotary one.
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
        // The bound comes from the profile array alone, so the size check below covers a view
        // whose array is shorter.
        const int16_t n = mnFctAxisWindowUpperBound(rotary, AxisView::Profile);
        for (int16_t i = 1; i <= n; ++i) {
            for (AxisView view :
                 {AxisView::Profile, AxisView::Design, AxisView::Selection, AxisView::Report, AxisView::Graphs}) {
                std::vector<WindowSlotRecord>& records = mFctSlotArray(rotary, view);
                if (static_cast<std::size_t>(i) >= records.size() ||
                    records[static_cast<std::size_t>(i)].SlotState != kSlotTaken)
                    continue;
                mSubReleaseSlotWindow(rotary, view, i);
                records[static_cast<std::size_t>(i)].SlotState = kSlotFree;
            }
        }
    }
}

// The instances go before the arrays are built anew. Deleting a null pointer does nothing, so
// elements without a window need no test.
void mSubResetWindowArrays() {
    for (const bool rotary : {true, false})
        for (AxisView view :
             {AxisView::Profile, AxisView::Design, AxisView::Report, AxisView::Selection, AxisView::Graphs})
            for (auto& w : mFctWindowSet(rotary, view).Windows) delete w.data();
    mSubCreateWindowArrays();
}
