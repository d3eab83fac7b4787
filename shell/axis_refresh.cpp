#include "shell/axis_refresh.h"

#include <exception>
#include <string>
#include <vector>

#include "calc/axis_store.h"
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
#include "windows/command_failure.h"

namespace {

// The first failure of a refresh, shown once the refresh has gone through every window.
struct RefreshFailure {
    bool bFailed = false;
    int16_t nAxis = 0;
    std::string sWhat;

    void note(int16_t axis, const std::exception& e) {
        if (bFailed) return;
        bFailed = true;
        nAxis = mnFctFailedAxis(e, axis);
        sWhat = e.what();
    }
    void show() const {
        if (bFailed) mSubShowCommandFailure(nAxis, sWhat);
    }
};

// Runs call on the window of every taken slot of one kind, in slot order.
template <class W, class Call>
void forEachTaken(const std::vector<WindowSlotRecord>& records, std::vector<QPointer<W>>& windows, Call call,
                  RefreshFailure& failure) {
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (records[i].SlotState != kSlotTaken) continue;
        W* window = nullptr;
        try {
            window = mFctSlotWindow(windows, static_cast<int16_t>(i));
            if (window != nullptr) call(*window);
        } catch (const std::exception& e) {
            // The next window is refreshed all the same.
            failure.note(window != nullptr ? window->mnAxisNumber() : 0, e);
        }
    }
}

}  // namespace

void mSubRefreshAllAxes() {
    RefreshFailure failure;
    const std::vector<AxisRecord> before = gAxes;
    try {
        mSubConvertAllAxesUnits();
    } catch (const std::exception& e) {
        mbFctRestoreAxes(before);  // every axis keeps the units it had
        failure.note(0, e);
    }
    forEachTaken(
        gAxisDesignSlots, gfrmAxisDesign,
        [](frmAxisDesign& w) {
            w.mSubWriteLoadDataToTable();
            w.mSubWriteMechanismDataToTable(true);
            w.mSubWriteMotorDataToTable(true, false, true);
        },
        failure);
    forEachTaken(
        gProfileSlots, gfrmProfile, [](frmProfile& w) { w.mSubUpdateScreenToUnitClass(); }, failure);
    forEachTaken(
        gSelectSlots, gfrmSelect, [](frmSelect& w) { w.mSubUpdateReqOverviewTable(); }, failure);
    forEachTaken(
        gReportSlots, gfrmReport, [](frmReport& w) { w.mSubUpdateScreenToUnitClass(); }, failure);
    forEachTaken(
        gGraphsSlots, gfrmGraphs, [](frmGraphs& w) { w.mSubDisplayPerformanceGraph(0, -1, gbTorqueOverSpeed, 0); },
        failure);
    forEachTaken(
        gLinearAxisDesignSlots, gfrmLinearAxisDesign,
        [](frmLinearAxisDesign& w) {
            w.mSubWriteLoadDataToTable();
            w.mSubWriteMotorDataToTable(true, false);
        },
        failure);
    forEachTaken(
        gLinearProfileSlots, gfrmLinearProfile, [](frmLinearProfile& w) { w.mSubUpdateScreenToUnitClass(); }, failure);
    forEachTaken(
        gLinearSelectSlots, gfrmLinearSelect, [](frmLinearSelect& w) { w.mSubUpdateReqOverviewTable(); }, failure);
    forEachTaken(
        gLinearReportSlots, gfrmLinearReport, [](frmLinearReport& w) { w.mSubUpdateScreenToUnitClass(); }, failure);
    forEachTaken(
        gLinearGraphsSlots, gfrmLinearGraphs,
        [](frmLinearGraphs& w) { w.mSubDisplayPerformanceGraph(0, -1, gbLinearTorqueOverSpeed, 0); }, failure);
    failure.show();
}

void mSubUpdateAllAxesData() {
    RefreshFailure failure;
    forEachTaken(
        gAxisDesignSlots, gfrmAxisDesign, [](frmAxisDesign& w) { w.mSubUpdateLoad(); }, failure);
    forEachTaken(
        gLinearAxisDesignSlots, gfrmLinearAxisDesign, [](frmLinearAxisDesign& w) { w.mSubGetAxisData(false); },
        failure);
    failure.show();
}
