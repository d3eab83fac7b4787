#include "shell/axis_refresh.h"

#include <exception>

#include "calc/unit_system_change.h"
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
#include "shell/window_arrays.h"

namespace {

// Runs call on the window of every taken slot of one kind, in slot order.
template <class W, class Call>
void forEachTaken(const std::vector<WindowSlotRecord>& records, std::vector<QPointer<W>>& windows, Call call) {
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i].SlotState != kSlotTaken) continue;
        try {
            if (W* window = mFctSlotWindow(windows, static_cast<int16_t>(i))) call(*window);
        } catch (const std::exception&) {
            // The next window is refreshed all the same.
        }
    }
}

}  // namespace

void mSubRefreshAllAxes() {
    try {
        mSubConvertAllAxesUnits();
    } catch (const std::exception&) {
    }
    forEachTaken(gAxisDesignSlots, gfrmAxisDesign, [](frmAxisDesign& w) {
        w.mSubWriteLoadDataToTable();
        w.mSubWriteMechanismDataToTable(true);
        w.mSubWriteMotorDataToTable(true, false, true);
    });
    forEachTaken(gProfileSlots, gfrmProfile, [](frmProfile& w) { w.mSubUpdateScreenToUnitClass(); });
    forEachTaken(gSelectSlots, gfrmSelect, [](frmSelect& w) { w.mSubUpdateReqOverviewTable(); });
    forEachTaken(gReportSlots, gfrmReport, [](frmReport& w) { w.mSubUpdateScreenToUnitClass(); });
    forEachTaken(gGraphsSlots, gfrmGraphs,
                 [](frmGraphs& w) { w.mSubDisplayPerformanceGraph(false, true, gbTorqueOverSpeed, false); });
    forEachTaken(gLinearAxisDesignSlots, gfrmLinearAxisDesign, [](frmLinearAxisDesign& w) {
        w.mSubWriteLoadDataToTable();
        w.mSubWriteMotorDataToTable(true, false);
    });
    forEachTaken(gLinearProfileSlots, gfrmLinearProfile, [](frmLinearProfile& w) { w.mSubUpdateScreenToUnitClass(); });
    forEachTaken(gLinearSelectSlots, gfrmLinearSelect, [](frmLinearSelect& w) { w.mSubUpdateReqOverviewTable(); });
    forEachTaken(gLinearReportSlots, gfrmLinearReport, [](frmLinearReport& w) { w.mSubUpdateScreenToUnitClass(); });
    forEachTaken(gLinearGraphsSlots, gfrmLinearGraphs,
                 [](frmLinearGraphs& w) { w.mSubDisplayPerformanceGraph(false, true, gbLinearTorqueOverSpeed, false); });
}

void mSubUpdateAllAxesData() {
    forEachTaken(gAxisDesignSlots, gfrmAxisDesign, [](frmAxisDesign& w) { w.mSubUpdateLoad(); });
    forEachTaken(gLinearAxisDesignSlots, gfrmLinearAxisDesign, [](frmLinearAxisDesign& w) { w.mSubGetAxisData(false); });
}
