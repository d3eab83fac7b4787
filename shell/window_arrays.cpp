#include "shell/window_arrays.h"

#include <array>

#include "calc/axis_store.h"
#include "design/design_links.h"
#include "design/frmAxisDesign.h"
#include "design/frmCorvaneActuators.h"
#include "design/frmCorvaneGears.h"
#include "design/frmLinearAxisDesign.h"
#include "graphs/frmGraphs.h"
#include "graphs/frmLinearGraphs.h"
#include "profile/frmLinearProfile.h"
#include "profile/frmProfile.h"
#include "report/frmLinearReport.h"
#include "report/frmReport.h"
#include "selection/filter_dialog.h"
#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"
#include "selection/pick_motor_dialog.h"
#include "selection/select_services.h"
#include "shell/MDIMain.h"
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

// The operations of other windows and dialogs that the design window of its axis runs.
// The pick dialog of a kind, modal over parent. The rotary one offers the catalogs of the
// motor-type choice of the selection window that serves gsPickCallerTag's axis (all rotary
// catalogs when the axis has none open).
// The main window's logo, which the pick and filter dialogs show.
QPixmap mainWindowLogo() {
    const MDIMain* main = mFctMainWindow();
    return main != nullptr ? main->imgLogo() : QPixmap();
}

void showPickDialog(bool rotary, QWidget* parent) {
    if (!rotary) {
        frmPickLinearMotor dialog(parent);
        dialog.mSubSetLogo(mainWindowLogo());
        dialog.exec();
        return;
    }
    const auto* select = qobject_cast<frmSelect*>(
        mFctFindAxisWindow(true, AxisView::Selection, QString::fromStdString(gsPickCallerTag)));
    const int16_t motorType = select != nullptr ? select->mnFctGetMotorTypeComboListIndex() : 0;
    frmPickMotor dialog(motorType, parent);
    dialog.mSubSetLogo(mainWindowLogo());
    dialog.exec();
}

void linkDesignWindows() {
    DesignWindowLinks& links = gDesignWindowLinks();
    gSelectionServices().PickDialog = &showPickDialog;
    gSelectionServices().FilterDialog = [](bool rotary, QWidget* parent) {
        if (rotary) {
            frmFilterMotorList dialog(parent);
            dialog.mSubSetLogo(mainWindowLogo());
            dialog.exec();
        } else {
            frmFilterLinearMotorList dialog(parent);
            dialog.mSubSetLogo(mainWindowLogo());
            dialog.exec();
        }
    };
    // The design window's Database tool: the pick serves the design window's axis.
    links.showPickMotor = [](QWidget* parent) {
        if (auto* w = qobject_cast<AxisWindow*>(parent)) gsPickCallerTag = w->Tag().toStdString();
        showPickDialog(true, parent);
    };
    links.refillTorqueGraph = [](int16_t slot) {
        if (auto* w = qobject_cast<frmProfile*>(windowIn(gfrmProfile, slot))) w->mSubDisplaySecondGraph(false);
    };
    links.chooseRotaryMotion = [](int16_t slot) {
        if (auto* w = qobject_cast<frmProfile*>(windowIn(gfrmProfile, slot)))
            w->mbFctExecuteProfileTool(QStringLiteral("vseVelocityRotary"));
    };
    links.updateSelectedMotor = [](int16_t slot) {
        if (auto* w = qobject_cast<SelectWindow*>(windowIn(gfrmSelect, slot))) w->mSubUpdateSelectedMotor();
    };
    // The pickers are made afresh for each opening and shown modally over the design window.
    links.showGearPicker = [](QWidget* parent, const std::string& tag) {
        frmCorvaneGears picker(parent);
        picker.setTag(QString::fromStdString(tag));
        picker.exec();
    };
    links.showActuatorPicker = [](QWidget* parent, const std::string& tag) {
        frmCorvaneActuators picker(parent);
        if (!picker.loaded()) return;
        picker.setTag(QString::fromStdString(tag));
        picker.exec();
    };
}

// The windows reach their companions through the arrays from the program's start on.
const bool gbArraysInstalled = [] {
    mSubSetAxisWindowArrays({&windowAt, &upperBound});
    linkDesignWindows();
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
