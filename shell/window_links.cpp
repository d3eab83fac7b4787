#include "shell/window_links.h"

#include <QPixmap>

#include "design/design_links.h"
#include "design/frmCorvaneActuators.h"
#include "design/frmCorvaneGears.h"
#include "graphs/graphs_window.h"
#include "selection/filter_dialog.h"
#include "selection/frmSelect.h"
#include "selection/pick_motor_dialog.h"
#include "selection/select_services.h"
#include "shell/MDIMain.h"
#include "windows/axis_window.h"

namespace {

// The operations of other windows and dialogs that the design window of its axis runs.
// The main window's logo, which the pick and filter dialogs show.
QPixmap mainWindowLogo() {
    const MDIMain* main = mFctMainWindow();
    return main != nullptr ? main->imgLogo() : QPixmap();
}

// The motor-type choice of the rotary selection window that opens the dialog, or of the one of
// parent's axis (all rotary catalogs when the axis has none open).
int16_t motorTypeOfAxis(QWidget* parent) {
    const auto* caller = qobject_cast<AxisWindow*>(parent);
    if (caller == nullptr) return 0;
    const auto* select = qobject_cast<const frmSelect*>(caller);
    if (select == nullptr)
        select = qobject_cast<frmSelect*>(mFctFindAxisWindow(true, AxisView::Selection, caller->Tag()));
    return select != nullptr ? select->mnFctGetMotorTypeComboListIndex() : 0;
}

// The pick dialog of a kind, modal over parent: the pick, or nothing.
std::optional<MotorPick> showPickDialog(bool rotary, QWidget* parent) {
    if (!rotary) {
        frmPickLinearMotor dialog(parent);
        dialog.mSubSetLogo(mainWindowLogo());
        dialog.exec();
        return dialog.mFctPick();
    }
    frmPickMotor dialog(motorTypeOfAxis(parent), parent);
    dialog.mSubSetLogo(mainWindowLogo());
    dialog.exec();
    return dialog.mFctPick();
}

// The filter dialog of a kind, modal over parent: the lists of Okay, or nothing.
template <typename Dialog>
std::optional<selection::ExclusionSet> showFilterDialog(const selection::FilterRequest& request, QWidget* parent) {
    Dialog dialog(request, parent);
    dialog.mSubSetLogo(mainWindowLogo());
    dialog.exec();
    return dialog.mFctResult();
}

}  // namespace

void mSubLinkWindows() {
    DesignWindowLinks& links = gDesignWindowLinks();
    gSelectionServices().PickDialog = &showPickDialog;
    // The performance graphs' Export tool: the spec sheet of the axis's selection window.
    gpfnExportSpecSheet = [](bool rotary, int16_t axis) {
        if (auto* w = qobject_cast<SelectWindow*>(mFctFindAxisWindowOfAxis(rotary, AxisView::Selection, axis)))
            w->mSubExportExcelSpecSheet();
    };
    gSelectionServices().FilterDialog = [](bool rotary, const selection::FilterRequest& request, QWidget* parent) {
        return rotary ? showFilterDialog<frmFilterMotorList>(request, parent)
                      : showFilterDialog<frmFilterLinearMotorList>(request, parent);
    };
    // The design window's Database tool: the pick serves the design window's axis.
    links.showPickMotor = [](QWidget* parent) { return showPickDialog(true, parent); };
    // The pickers are made afresh for each opening and shown modally over the design window.
    links.showGearPicker = [](QWidget* parent, const std::string& tag, const GearOffer& offer) {
        frmCorvaneGears picker(offer, parent);
        picker.setTag(QString::fromStdString(tag));
        picker.exec();
        return picker.action();
    };
    links.showActuatorPicker = [](QWidget* parent, const std::string& tag,
                                  bool bRestoreChoices) -> std::optional<ActuatorPick> {
        frmCorvaneActuators picker(parent);
        if (!picker.loaded()) return std::nullopt;
        picker.setTag(QString::fromStdString(tag));
        picker.setRestoreChoices(bRestoreChoices);
        picker.exec();
        return picker.answer();
    };
}
