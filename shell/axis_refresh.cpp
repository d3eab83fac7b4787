#include "shell/axis_refresh.h"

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
        for (const AxisView view : kAxisViews) {
            const AxisWindowSet& set = mFctWindowSet(rotary, view);
            // A window whose slot is free is passed over.
            for (std::size_t i = 1; i < set.Windows.size() && i < set.Slots.size(); ++i)
                if (set.Slots[i].SlotState == kSlotTaken && set.Windows[i]) set.Windows[i]->mSubTakeAxisChange(what);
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
