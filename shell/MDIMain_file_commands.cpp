// The main window's file commands: New, Open, Save, Save As, the recent files and Exit of the
// File menu, the open and save dialogs, and the question whether to save a changed application.
#include <QFileDialog>
#include <QLabel>
#include <QStringList>

#include <array>
#include <exception>
#include <filesystem>
#include <vector>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/stacking.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/recent_files.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/ui_text.h"
#include "shell/MDIMain.h"
#include "shell/frmOptions.h"
#include "shell/main_menu_entries.h"
#include "shell/window_sets.h"
#include "windows/axis_tree.h"

std::function<std::string(const FileDialogRequest&)> gfnShowFileDialog;

void MDIMain::mnuFileFunction_Click(int16_t index) {
    if (index == kFileNew) {
        // New: the current application gives way to one new axis.
        if (mnFctUpdateDataToFile(true) == kAnswerCancel) return;
        mSubUpdateToolbarState(false);
        gnMarkedTreeNode = 2;
        gnActiveTreeNode = 2;
        mSubCloseAllAxes();
        mnuAxisSub_Click(0);
        mSubEnableSaveCommands();
        mSubUpdateToolbarState(true);
    } else if (index == kFileOpen) {
        if (mnFctUpdateDataToFile(true) == kAnswerCancel) return;
        mSubOpenAppFile(msFctShowFileDialog(false));
    } else if (index == kFileSave) {
        mbFctSave();
    } else if (index == kFileSaveAs) {
        mbFctSaveAs();
    } else if (index == kFileOptions) {
        gnOptionsOpenedFrom = 0;
        if (gMainWindowDialogs.showOptionsDialog) gMainWindowDialogs.showOptionsDialog();
    } else if (index > kFirstRecentItem && index <= kFirstRecentItem + kRecentFiles) {
        if (mnFctUpdateDataToFile(true) == kAnswerCancel) return;
        // A copy: the open reorders the list.
        const std::string path = gsLastApp[static_cast<std::size_t>(index - kFirstRecentItem - 1)];
        mSubOpenAppFile(path);
    } else if (index == kExitItem) {
        if (mnFctUpdateDataToFile(true) == kAnswerCancel) return;
        mSubCloseAllAxes();
        mbUnloadedByProgram = true;
        close();
    }
}

bool MDIMain::mbFctSave() {
    if (gsAppFile.empty()) return mbFctSaveAs();
    if (!mbFctWriteAppFile(gsAppFile)) {
        gbFileOperationFailed = true;
        return false;
    }
    mSubSnapshotAxes();
    return true;
}

bool MDIMain::mbFctSaveAs() {
    const std::string path = msFctShowFileDialog(true);
    if (path == kCancelledFileName) {
        // Cancelled: the command that asked stops; nothing is lost.
        gbFileOperationFailed = true;
        return false;
    }
    gsLastUsedPath = msFctGetPath(path);
    if (!mbFctWriteAppFile(path)) {
        // The application keeps its old name (or none).
        gbFileOperationFailed = true;
        return false;
    }
    gsAppFile = path;
    std::string shown = gsAppFile;
    int16_t length = 80;
    lblFilename_->setText(QString::fromStdString(msFctShortenPath(shown, length)));
    mSubBuildAxisTree();
    mSubAddRecentFile(gsAppFile);
    mSubUpdateRecentFileMenu(kFirstRecentItem);
    mSubSnapshotAxes();
    return true;
}

std::string MDIMain::msFctShowFileDialog(bool bSave) {
    namespace fs = std::filesystem;
    bool anyFile = false;
    std::error_code ec;
    for (fs::directory_iterator it(gsLastUsedPath.empty() ? fs::path(".") : fs::path(gsLastUsedPath), ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            anyFile = true;
            break;
        }
    }
    if (gsLastUsedPath.empty() || !anyFile) gsLastUsedPath = gsDataPath;

    FileDialogRequest request;
    request.bSave = bSave;
    request.sTitle = msFctGetResText(bSave ? kTextSaveFileTitle : kTextOpenFileTitle);
    request.sFolder = gsLastUsedPath;
    request.sDefaultSuffix = "Dat";
    // "Name|pattern|Name|pattern": the names already carry their patterns.
    const QStringList parts = ui::text(kTextFileFilter).split('|');
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2) names << parts[i];
    request.sFilter = names.join(QStringLiteral(";;")).toStdString();

    if (gfnShowFileDialog) return gfnShowFileDialog(request);
    QFileDialog dialog(this, QString::fromStdString(request.sTitle), QString::fromStdString(request.sFolder),
                       QString::fromStdString(request.sFilter));
    dialog.setAcceptMode(bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.sDefaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return kCancelledFileName;
    return dialog.selectedFiles().front().toStdString();
}

namespace {

// What an open replaces, put back whole when the new application's windows cannot be opened.
struct OpenedApplication {
    std::vector<AxisRecord> axes = gAxes;
    std::vector<AxisRecord> saved = gAxesSaved;
    int16_t numberOfAxes = gnNumberOfAxes;
    std::array<double, kStackingPositions> axisWeight = gdAxisWeight;
    std::array<int16_t, kStackingPositions> cboIndex = gnCboIndex;
    bool stackingModified = gbStackingModified;
    std::string projectTitle = gsProjectTitle;
    std::string appFile = gsAppFile;
};

}  // namespace

void MDIMain::mSubOpenAppFile(const std::string& sFile) {
    // No choice at all (an empty start choice) opens nothing either.
    if (sFile == kCancelledFileName || sFile.empty()) return;
    const std::string path = sFile;
    // The whole file is read and checked before anything of the current application changes;
    // a file refused leaves it as it was (the read has said why).
    AppFileContent content;
    const bool ok = mbFctReadAppFileContent(path, content);
    gsLastUsedPath = msFctGetPath(path);
    if (!ok) {
        gbFileOperationFailed = true;
        return;
    }
    const OpenedApplication before;
    const QString shownBefore = lblFilename_->text();
    try {
        mSubCloseAllAxes();
        mSubSetAppFileContent(content);
        gsAppFile = path;  // the tree and the windows name the file they show
        mSubUpdateToolbarState(false);
        mSubSnapshotAxes();
        mSubOpenAllAxisWindows();
    } catch (const std::exception&) {
        // The new application's windows go, the previous one comes back with its own windows
        // and file name, and the caller says what failed.
        mSubCloseAllAxes();
        gAxes = before.axes;
        gnNumberOfAxes = before.numberOfAxes;
        gdAxisWeight = before.axisWeight;
        gnCboIndex = before.cboIndex;
        gsProjectTitle = before.projectTitle;
        gsAppFile = before.appFile;
        try {
            if (mnFctGetAxisCount() > 0) {
                mSubOpenAllAxisWindows();
                mSubActivateAxisDesign(true);
            }
        } catch (const std::exception&) {
            // The previous application whose windows fail to open again stays without windows
            // (its axes stay in the tree); the caller tells of the first failure.
            mSubCloseAllAxisWindows();
        }
        gAxes = before.axes;
        gAxesSaved = before.saved;
        gbStackingModified = before.stackingModified;
        lblFilename_->setText(shownBefore);
        mSubBuildAxisTree();
        mSubEnableSaveCommands();
        mSubUpdateToolbarState(true);
        throw;
    }
    mSubAddRecentFile(gsAppFile);
    mSubUpdateRecentFileMenu(kFirstRecentItem);
    std::string shown = gsAppFile;
    int16_t length = 60;
    lblFilename_->setText(QString::fromStdString(msFctShortenPath(shown, length)));
    mSubEnableSaveCommands();
    mSubUpdateToolbarState(true);
    mSubActivateAxisDesign(true);
}

void MDIMain::mSubOpenAllAxisWindows() {
    std::vector<int16_t> numbers;
    const int16_t count = mnFctGetUsedAxes(numbers);
    for (int16_t i = 0; i < count; ++i) {
        const int16_t n = numbers[static_cast<std::size_t>(i)];
        int16_t slot = -1;
        mSubActivateNewAxis(mnFctGetMotorIdentifier(n) != kMotorLinear, n, slot);
    }
    mSubBuildAxisTree();
    mSubEnableSaveCommands();
    for (int i : kAxisEntriesWithAxes) mnuAxisSub_[static_cast<std::size_t>(i)]->setEnabled(true);
}

int16_t MDIMain::mnFctUpdateDataToFile(bool bWithCancel) {
    int16_t answer = kAnswerNo;
    gbFileOperationFailed = false;
    // Without a message window there is nobody to ask: nothing is saved.
    if (mnFctIsAxisDataModified() == 1 && mFctGetMessagePresenter() != nullptr) {
        gMessageSystem.nButtons = bWithCancel ? 3 : 4;
        gMessageSystem.nTextID = kTextSetupModified;
        gMessageSystem.nMessageNumber = 4001;
        gMessageSystem.bShowError = false;
        gMessageSystem.nStyle = kStyleQuery;
        answer = gMessageSystem.nFctDisplay();
        if (answer == kAnswerYes) mbFctSave();
    }
    if (gbFileOperationFailed) answer = kAnswerCancel;
    return answer;
}

void MDIMain::mSubCloseAllAxes() {
    gsAppFile.clear();
    lblFilename_->clear();
    mSubResetAxisStore();
    mSubCloseAllAxisWindows();
    mSubBuildAxisTree();
}
