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

}  // namespace

void mSubLinkWindows() {
    DesignWindowLinks& links = gDesignWindowLinks();
    gSelectionServices().PickDialog = &showPickDialog;
    // The performance graphs' Export tool: the spec sheet of the axis's selection window.
    gpfnExportSpecSheet = [](bool rotary, int16_t axis) {
        if (auto* w = qobject_cast<SelectWindow*>(mFctFindAxisWindowOfAxis(rotary, AxisView::Selection, axis)))
            w->mSubExportExcelSpecSheet();
    };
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
    // The design window's Database tool: the pick serves the design window's axis. The dialog
    // still leaves its pick in the gsPick… hand-over, handed back here as the link's answer.
    links.showPickMotor = [](QWidget* parent) -> std::optional<MotorPick> {
        if (auto* w = qobject_cast<AxisWindow*>(parent)) gsPickCallerTag = w->Tag().toStdString();
        gsPickProductKey.clear();
        showPickDialog(true, parent);
        if (gsPickProductKey.empty()) return std::nullopt;
        return MotorPick{gsPickDatabase, gsPickManufacturer, gsPickProductFamily, gsPickProductKey, gnPickMotorType};
    };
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
