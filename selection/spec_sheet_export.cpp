/*
 * Exports the spec sheet of an axis's selected motor and drive to a workbook and then shows it.
 * mSubExport plans first, asks for a path, sends the motor record and drive parameters into the
 * motor model, sets the reference values and only then has the model write the file. A refusal by
 * the plan, or a failed transfer or write, ends in a message through refuse; a cancelled dialog or
 * a declined overwrite ends silently. Hooks in gSelectionServices can replace the save dialog and
 * the opener.
 */
#include "selection/spec_sheet_export.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "calc/axis_data.h"
#include "catalog/motor_model_binding.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "motormodel/motor_model_acx.h"
#include "motormodel/motor_ts_model.h"
#include "platform/qt/desktop_opener.h"
#include "selection/logic/spec_sheet_export.h"
#include "selection/select_services.h"

namespace {
using ui::text;

void refuse(int16_t textId) { mnFctMsgBox(msFctGetResText(textId), kMbOKOnly, ""); }

QString chooseFile(QWidget* parent, const QString& title, const QString& proposed, const QString& filter) {
    if (const auto& hook = gSelectionServices().SaveFileName) return hook(parent, title, proposed, filter);
    // The overwrite question is asked by the export itself.
    return QFileDialog::getSaveFileName(parent, title, proposed, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

// The workbook for the user; an opener that fails, now or once it ran, is no opener.
void openForUser(const QString& path) {
    // Holds the path by value, because the opener may report its failure after openForUser has
    // returned.
    const auto notOpened = [path] {
        mnFctMsgBox(msFctGetResText(kTextExportNotOpened) + "\r\n" + path.toStdString(), kMbOKOnly, "");
    };
    const auto& hook = gSelectionServices().OpenDocument;
    // A hook is judged by its result alone; the desktop opener also gets the callback for a
    // failure that shows later.
    if (!(hook ? hook(path) : platform::qt::mbFctOpenWithDesktop(path, notOpened))) notOpened();
}
}  // namespace

void SpecSheetExport::mSubExport(int16_t n, MotorModelBinding& model) {
    const bool rotary = mbRotary;
    const selection::SpecSheetPlan plan =
        selection::mFctPlanSpecSheetExport(rotary, msFctGetMotorProductKey(n), msFctGetDrive(n));
    if (plan.RefusalText != 0) return refuse(plan.RefusalText);

    const std::string folder = selection::msFctExportFolder(gsLastUsedPath, gsDataPath);
    const QString proposed = QDir(ui::qs(folder)).filePath(ui::qs(plan.FileName));
    QString path = chooseFile(mParent, text(kTextExportTitle), proposed, text(kTextExportFilter));
    if (path.isEmpty()) return;
    // The suffix is added before the existence test, so the question concerns the file really
    // written: "sheet" is tested as "sheet.xlsx".
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");
    if (QFileInfo::exists(path) &&
        mnFctMsgBox(msFctGetResText(kTextExportReplaceFile), kMbYesNo | kMbQuestion, "") != kAnswerYes)
        return;

    // The workbook shows the selected pair: both go into the model first.
    std::string failure;
    int16_t driveIndex = plan.DriveIndex, driveCount = 0;
    Dynastrel_V4::MotorModelACX* control = model.Control();
    // The sheet describes the motor itself: its rotor inertia without a gearhead's.
    MotorModelRecord m = plan.Model;
    m.GearRatio = m.GearInertia = 0;
    // Tested left to right: the null tests protect the transfers, and a motor record that is
    // refused keeps the drive from being sent.
    if (control == nullptr || control->DLLMotor() == nullptr || !model.mbFctSendMotorRecord(m, failure) ||
        !model.mbFctSendDriveParameters(driveIndex, driveCount, failure))
        return refuse(kTextExportFailed);
    Dynastrel_V4::MotorTSModel& motorModel = *control->DLLMotor();
    if (rotary) motorModel.mbolHideSheets = true;
    const selection::SpecSheetReference reference = selection::mFctSpecSheetReference(m);
    // The inductances are passed as a thousandth of the record's value, so 2000 goes in as 2.
    motorModel.SetReferenceParameters(plan.Drive.Dname, plan.ProductKey, m.WindingNumber, m.Th_Description,
                                      m.MaxInductance / 1000, m.MinInductance / 1000, reference.Weight,
                                      reference.BrakeWeight, reference.BrakeInertia, m.MotorMaxWindingTemp);
    if (!motorModel.ExportExcelSpecSheet(path.toStdString())) return refuse(kTextExportFailed);
    QApplication::processEvents();
    openForUser(path);
    QApplication::processEvents();
}
