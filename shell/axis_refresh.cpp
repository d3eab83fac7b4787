#include "shell/axis_refresh.h"

#include <exception>
#include <vector>

#include "calc/axis_store.h"
#include "calc/unit_system_change.h"
#include "windows/axis_window.h"
#include "windows/command_failure.h"
#include "windows/window_slots.h"

namespace {

// Tells the window of every taken slot of the change, kind after kind and view after view.
void tellTakenWindows(AxisChange what) {
    for (const bool rotary : {true, false})
        for (const AxisView view :
             {AxisView::Design, AxisView::Profile, AxisView::Selection, AxisView::Report, AxisView::Graphs})
            for (int16_t i = 1; i <= mnFctAxisWindowUpperBound(rotary, view); ++i) {
                const auto& records = mFctSlotArray(rotary, view);
                // A window whose slot is free is passed over.
                if (static_cast<std::size_t>(i) >= records.size() ||
                    records[static_cast<std::size_t>(i)].SlotState != kSlotTaken)
                    continue;
                if (AxisWindow* w = mFctAxisWindowAt(rotary, view, i)) w->mSubTakeAxisChange(what);
            }
}

}  // namespace

void mSubRefreshAllAxes() {
    // The first failure is shown once every window was refreshed.
    CommandFailureCollector failures;
    const std::vector<AxisRecord> before = gAxes;
    mbFctRunWindowCommand(0, mSubConvertAllAxesUnits, [&before] {
        mbFctRestoreAxes(before);  // every axis keeps the units it had
    });
    tellTakenWindows(AxisChange::Units);
}

void mSubUpdateAllAxesData() {
    CommandFailureCollector failures;
    tellTakenWindows(AxisChange::Load);
}
