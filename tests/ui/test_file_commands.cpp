// The File commands of the main window: the question whether to save a changed application with
// its Yes, No and Cancel answers, Save and Save As through the file dialog seam, opening (also
// refused and failed files and the recent files) and Exit; the axis manager on the axes and
// windows of the main window; the stacking dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <deque>
#include <filesystem>
#include <memory>

#include "appfile/app_file.h"
#include "calc/axis_checks.h"
#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/stacking.h"
#include "catalog/catalog.h"
#include "core/catalog_lists.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "selection/select_services.h"
#include "shell/MDIMain.h"
#include "shell/frmAxisControl.h"
#include "shell/frmMultiAxes.h"
#include "shell/frmOptions.h"
#include "shell/window_sets.h"
#include "support/program_start.h"
#include "support/temp_dir.h"
#include "windows/axis_tree.h"
#include "windows/axis_window.h"

namespace {

// Answers the messages from a queue (OK when it is empty) and keeps what was shown.
struct ScriptedMessages : MessagePresenter {
    std::deque<int16_t> answers;
    std::vector<MessageLayout> shown;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        if (answers.empty()) return kAnswerOK;
        const int16_t a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Answers the file dialogs from a queue ("*.Dat" when it is empty) and keeps the requests.
struct ScriptedDialogs {
    std::deque<std::string> names;
    std::vector<FileDialogRequest> shown;
    std::string operator()(const FileDialogRequest& r) {
        shown.push_back(r);
        if (names.empty()) return kCancelledFileName;
        std::string n = names.front();
        names.pop_front();
        return n;
    }
};

// The visible axis windows as "objectName tag", in creation order.
QStringList windowNames(const QMdiArea& area) {
    QStringList names;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible()) names << w->objectName() + " " + static_cast<AxisWindow*>(w)->Tag();
    return names;
}

bool captionHasNumber(const MessageLayout& m, int number) {
    return QString::fromStdString(m.sCaption).endsWith(QString(" - %1").arg(number));
}

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<MDIMain> w;
    ScriptedMessages messages;
    ScriptedDialogs dialogs;

    // An unsaved application with the axes given (true rotary), taken as saved and then
    // changed by a new title of its first axis.
    void changedApplication(std::initializer_list<std::pair<int16_t, bool>> axes) {
        for (const auto& [n, rotary] : axes) {
            mSubAddAxis(n, rotary ? kRotaryAxisKind : static_cast<int16_t>(0));
            int16_t slot = -1;
            w->mSubActivateNewAxis(rotary, n, slot);
        }
        mSubSnapshotAxes();
        mSubSetAxisDescription(axes.begin()->first, "Conveyor");
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(1));
    }
    std::string datFile(const std::string& name) const { return dir->file(name); }

private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        for (const char* f : {"Corvane.Mdb", "DATATEMP.MDB"})
            std::filesystem::copy_file(std::filesystem::path(program) / f, dir->file(f));
        std::filesystem::copy(std::filesystem::path(program) / "Help", dir->file("Help"));
        std::filesystem::create_directory(dir->file("Data"));
        // A logo of the program's own, for the dialogs to copy.
        std::filesystem::create_directory(dir->file("Images"));
        QImage logo(12, 5, QImage::Format_RGB32);
        logo.fill(QColor(200, 30, 60));
        logo.setPixel(3, 2, qRgb(0, 0, 255));
        QVERIFY(logo.save(QString::fromStdString(dir->file("Images/Logo.BMP")), "BMP"));
        dir->write("Corvane.Ini", "[System Settings]\r\nVersion=L\r\n[Unit Settings]\r\nUnits=0\r\n");
        dialogs = {};
        gfnShowFileDialog = [this](const FileDialogRequest& r) { return dialogs(r); };
        w.reset(mFctStartProgramIn(*dir));
        QVERIFY(w->firstActivationDone());
        QVERIFY(!w->ended());
        messages = {};
        mSubSetMessagePresenter(&messages);
    }
    void cleanup() {
        mSubSetMessagePresenter(nullptr);
        gfnShowFileDialog = nullptr;
        if (w) {
            mSubResetAxisStore();
            w->close();
        }
        w.reset();
        gMainWindowDialogs = {};
        dir.reset();
    }

    // New, Open and Save carry the platform's standard keys, and the keys run them: Save on a
    // never-saved application asks for a name, Open shows the open dialog.
    void standardKeysRunTheFileCommands() {
        QCOMPARE(w->mnuFileFunction(0)->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(w->mnuFileFunction(1)->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(w->mnuFileFunction(2)->shortcut(), QKeySequence(QKeySequence::Save));
        changedApplication({{1, true}});
        w->mSubEnableSaveCommands();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        QTRY_VERIFY(w->isActiveWindow());
        QTest::keySequence(w.get(), QKeySequence::Save);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY(dialogs.shown[0].bSave);
        mSubSnapshotAxes();
        QTest::keySequence(w.get(), QKeySequence::Open);
        QCOMPARE(dialogs.shown.size(), std::size_t(2));
        QVERIFY(!dialogs.shown[1].bSave);
    }

    // Nothing changed: no question, answer 7, whichever command asks.
    void unchangedApplicationAsksNothing() {
        changedApplication({{1, true}});
        mSubSnapshotAxes();
        QCOMPARE(w->mnFctUpdateDataToFile(true), kAnswerNo);
        dialogs.names = {datFile("Other.dat")};
        w->mnuFileFunction_Click(1);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        for (const MessageLayout& m : messages.shown) QVERIFY(!captionHasNumber(m, 4001));
    }

    // The question's answers on a never-saved application: Yes saves through Save As (its
    // Cancel cancels the whole question), No goes on, Cancel stops; without Cancel the
    // question offers Yes and No only.
    void questionAnswers() {
        struct Case {
            const char* name;
            bool withCancel;
            int16_t answer;
            const char* saveAsName;  // nullptr: the dialog is cancelled
            int16_t result;
            bool written;
            int16_t modifiedAfter;
        };
        const Case cases[] = {
            {"yes, saved as", true, kAnswerYes, "App.dat", kAnswerYes, true, 0},
            {"yes, save as cancelled", true, kAnswerYes, nullptr, kAnswerCancel, false, 1},
            {"no", true, kAnswerNo, nullptr, kAnswerNo, false, 1},
            {"cancel", true, kAnswerCancel, nullptr, kAnswerCancel, false, 1},
            {"session end, yes, cancelled", false, kAnswerYes, nullptr, kAnswerCancel, false, 1},
            {"session end, no", false, kAnswerNo, nullptr, kAnswerNo, false, 1},
        };
        for (const Case& c : cases) {
            cleanup();
            init();
            changedApplication({{1, true}});
            messages.answers = {c.answer};
            if (c.saveAsName != nullptr) dialogs.names = {datFile(c.saveAsName)};
            QCOMPARE(w->mnFctUpdateDataToFile(c.withCancel), c.result);
            QCOMPARE(messages.shown.size(), std::size_t(1));
            const MessageLayout& q = messages.shown[0];
            QVERIFY2(captionHasNumber(q, 4001), c.name);
            QCOMPARE(q.icon, MessageIcon::Query);
            QCOMPARE(QString::fromStdString(q.sMessage),
                     QStringLiteral(
                         "The current setup has been modified.\r\n\r\nDo you want to save those changes to file ?"));
            QCOMPARE(q.buttons[0].bVisible, c.withCancel);
            QCOMPARE(q.buttons[2].nAnswerCode, c.withCancel ? kAnswerCancel : kAnswerNo);
            QCOMPARE(dialogs.shown.size(), std::size_t(c.answer == kAnswerYes ? 1 : 0));
            QVERIFY2(std::filesystem::exists(datFile("App.dat")) == c.written, c.name);
            QVERIFY2(mnFctIsAxisDataModified() == c.modifiedAfter, c.name);
            QCOMPARE(QString::fromStdString(gsAppFile),
                     c.written ? QString::fromStdString(datFile("App.dat")) : QString());
        }
    }

    // New, Open, a recent file and Exit stop on Cancel and on a cancelled Save As: the axes,
    // their windows and the changes stay.
    void cancelledQuestionStopsEveryCommand() {
        for (int16_t entry : {0, 1, 13, 24}) {
            for (bool viaSaveAs : {false, true}) {
                cleanup();
                init();
                gsLastApp[0] = datFile("Recent.dat");
                changedApplication({{1, true}});
                messages.answers = {viaSaveAs ? kAnswerYes : kAnswerCancel};
                w->mnuFileFunction_Click(entry);
                QCOMPARE(messages.shown.size(), std::size_t(1));
                // Only the Save As of the Yes answer shows a dialog; Open never got to its own.
                QCOMPARE(dialogs.shown.size(), std::size_t(viaSaveAs ? 1 : 0));
                if (viaSaveAs) QVERIFY(dialogs.shown[0].bSave);
                QCOMPARE(msFctGetAxisDescription(1), std::string("Conveyor"));
                QCOMPARE(mnFctIsAxisDataModified(), int16_t(1));
                QCOMPARE(windowNames(*w->mdiArea()).size(), 5);
                QVERIFY(w->isVisible());
            }
        }
    }

    // Save As prepares its dialog: an empty last-used folder falls back to the data folder;
    // title 388, the filter in Qt's form, default extension "Dat".
    void saveAsDialogAndItsEffects() {
        changedApplication({{1, true}});
        gsLastUsedPath = dir->file("empty") + "/";
        std::filesystem::create_directory(dir->file("empty"));
        const std::string target = datFile("Saved.dat");
        dialogs.names = {target};
        w->mnuFileFunction_Click(3);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        const FileDialogRequest& r = dialogs.shown[0];
        QVERIFY(r.bSave);
        QCOMPARE(r.sTitle, std::string("Save Application File As..."));
        QCOMPARE(r.sFolder, gsDataPath);
        QCOMPARE(r.sFilter, std::string("Corvane Appl. (*.dat);;All Types (*.*)"));
        QCOMPARE(r.sDefaultSuffix, std::string("Dat"));
        QCOMPARE(gsAppFile, target);
        QCOMPARE(gsLastUsedPath, dir->path());
        QCOMPARE(gsLastApp[0], target);
        QVERIFY(!w->lblFilename()->text().isEmpty());
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));

        // Save with a file name writes without a dialog and leaves the label alone.
        const QString label = w->lblFilename()->text();
        std::filesystem::remove(target);
        mSubSetAxisDescription(1, "Lift");
        w->mnuFileFunction_Click(2);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY(std::filesystem::exists(target));
        QCOMPARE(w->lblFilename()->text(), label);
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));
    }

    // A Save As that fails keeps the old name, takes no saved state and says so.
    void failedSaveAsDoesNotRename() {
        changedApplication({{1, true}});
        const std::string first = datFile("First.dat");
        dialogs.names = {first};
        w->mnuFileFunction_Click(3);
        QCOMPARE(gsAppFile, first);
        mSubSetAxisDescription(1, "Lift");
        messages = {};
        dialogs.names = {dir->file("missing/folder/Second.dat")};
        w->mnuFileFunction_Click(3);
        QCOMPARE(gsAppFile, first);
        QCOMPARE(gsLastApp[0], first);
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(1));
        QVERIFY(!messages.shown.empty());
        QCOMPARE(messages.shown.back().icon, MessageIcon::Critical);
        // The question now counts the failure as Cancel.
        messages = {};
        messages.answers = {kAnswerYes};
        std::filesystem::remove(first);
        std::filesystem::create_directory(first);  // a folder in the way: the write fails
        QCOMPARE(w->mnFctUpdateDataToFile(true), kAnswerCancel);
    }

    // Saved and reopened: the file's own axis numbers (2 linear and 3 rotary after axis 1 was
    // deleted), their windows by kind, the file name, the recent list and the saved state.
    void openUsesTheFileAxisNumbers() {
        changedApplication({{1, true}, {2, false}, {3, true}});
        mSubDeleteAxis(1);
        mSubSetAxisDescription(3, "Spindle");
        const std::string path = datFile("Three.dat");
        dialogs.names = {path};
        w->mnuFileFunction_Click(3);
        QCOMPARE(gsAppFile, path);

        messages = {};
        dialogs = {};
        dialogs.names = {path};
        w->mnuFileFunction_Click(1);
        QVERIFY(messages.shown.empty());
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QVERIFY(!dialogs.shown[0].bSave);
        QCOMPARE(dialogs.shown[0].sTitle, std::string("Open Application File"));
        std::vector<int16_t> numbers;
        QCOMPARE(mnFctGetUsedAxes(numbers), int16_t(2));
        QCOMPARE(numbers[0], int16_t(2));
        QCOMPARE(numbers[1], int16_t(3));
        QCOMPARE(msFctGetAxisDescription(3), std::string("Spindle"));
        QCOMPARE(mnFctGetMotorIdentifier(2), kMotorLinear);
        const QStringList names = windowNames(*w->mdiArea());
        QVERIFY(names.contains("frmLinearAxisDesign 2"));
        QVERIFY(names.contains("frmAxisDesign 3"));
        QVERIFY(!names.contains("frmAxisDesign 1"));
        QCOMPARE(gsAppFile, path);
        QCOMPARE(gsLastApp[0], path);
        QCOMPARE(gsLastUsedPath, dir->path());
        QVERIFY(!w->lblFilename()->text().isEmpty());
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));
        QVERIFY(w->mnuAxisSub(7)->isEnabled());
    }

    // The shipped demo file opens with the windows of its axes and counts as unchanged: New and
    // Exit ask nothing.
    void theDemoFileOpensUnchanged() {
        const std::string demo = datFile("Data/Demo.Dat");
        std::filesystem::copy_file(std::filesystem::path(std::getenv("CORVANE_PROGRAM_DIR")) / "Demo.Dat", demo);
        for (int entry : {0, 24}) {
            messages = {};
            dialogs = {};
            dialogs.names = {demo};
            w->mnuFileFunction_Click(1);
            QCOMPARE(gsAppFile, demo);
            const QStringList names = windowNames(*w->mdiArea());
            QVERIFY(names.contains("frmAxisDesign 1"));
            QVERIFY(names.contains("frmLinearAxisDesign 2"));
            QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));
            // New asks for the technology of its first axis: the dialog is closed unanswered.
            QTimer closer;
            closer.setInterval(10);
            connect(&closer, &QTimer::timeout, [] {
                if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
            });
            closer.start();
            w->mnuFileFunction_Click(entry);
            closer.stop();
            for (const MessageLayout& m : messages.shown) QVERIFY2(!captionHasNumber(m, 4001), m.sMessage.c_str());
            QVERIFY(gsAppFile.empty());
        }
        QVERIFY(!w->isVisible());
    }

    // A file that cannot be read, or a folder name, leaves the application as it was, still
    // without a file name: a Save afterwards asks for a name instead of overwriting the file.
    void failedOpenLeavesNoFileName() {
        const std::string bad = datFile("Broken.dat");
        dir->write("Broken.dat", "not an application");
        for (const std::string& path : {bad, datFile("Missing.dat")}) {
            mSubResetAxisStore();
            mSubCloseAllAxisWindows();
            changedApplication({{1, true}});
            mSubSnapshotAxes();
            const QStringList windowsBefore = windowNames(*w->mdiArea());
            messages = {};
            dialogs = {};
            dialogs.names = {path};
            w->mnuFileFunction_Click(1);
            QVERIFY(!messages.shown.empty());
            QVERIFY(captionHasNumber(messages.shown.back(), 1006));
            QCOMPARE(gsAppFile, std::string());
            QVERIFY(w->lblFilename()->text().isEmpty());
            QCOMPARE(mnFctGetAxisCount(), int16_t(1));
            QCOMPARE(windowNames(*w->mdiArea()), windowsBefore);
            QVERIFY(gsLastApp[0] != path);
            w->mnuFileFunction_Click(2);
            QCOMPARE(dialogs.shown.size(), std::size_t(2));
            QVERIFY(dialogs.shown[1].bSave);
        }
        QCOMPARE(dir->read("Broken.dat"), std::string("not an application"));
    }

    // Open of a good file, then of a file the reader takes but whose gearbox holds too few
    // parameters for its ratio (its calculation would divide by 0), then Save: the second open is
    // refused and changes nothing, and the Save writes the good application to its own file.
    void failedOpenThenSaveChangesNoOtherFile() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        const std::string demo = datFile("Demo.dat"), good = datFile("Good.dat"), bad = datFile("Bad.dat");
        std::filesystem::copy_file(std::filesystem::path(program) / "Demo.Dat", demo);
        QVERIFY(mbFctReadAppFile(demo));
        AxisRecord* feed = mFctFindAxis(1);
        QVERIFY(feed != nullptr);
        QCOMPARE(feed->Mechanisms[0].Identifier, kMechGearbox);
        feed->Mechanisms[0].DataNumber = 1;  // efficiency only: the ratio is not stored
        QVERIFY(mbFctWriteAppFile(bad));
        mSubResetAxisStore();
        // The good file: the sample application as the windows show it in the units set.
        dialogs.names = {demo, good};
        w->mnuFileFunction(1)->trigger();
        w->mnuFileFunction(3)->trigger();
        QCOMPARE(gsAppFile, good);
        const std::string goodBytes = dir->read("Good.dat"), badBytes = dir->read("Bad.dat");
        messages = {};

        dialogs.names = {good};
        w->mnuFileFunction(1)->trigger();
        QCOMPARE(gsAppFile, good);
        QVERIFY(messages.shown.empty());
        const QStringList windows = windowNames(*w->mdiArea());
        const QString shown = w->lblFilename()->text();
        QVERIFY(windows.contains("frmAxisDesign 1"));

        dialogs.names = {bad};
        w->mnuFileFunction(1)->trigger();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        const MessageLayout& refusal = messages.shown.back();
        QVERIFY(captionHasNumber(refusal, 1006));
        const std::string said = refusal.sMessage;
        QVERIFY2(said.find("Axis #1, mechanism 1 (Gearbox): Reducer Ratio 0") != std::string::npos, said.c_str());
        QCOMPARE(gsAppFile, good);
        QCOMPARE(w->lblFilename()->text(), shown);
        QCOMPARE(gsLastApp[0], good);
        QCOMPARE(windowNames(*w->mdiArea()), windows);
        QCOMPARE(mnFctGetAxisCount(), int16_t(2));
        QCOMPARE(mFctFindAxis(1)->Mechanisms[0].DataNumber, int16_t(4));

        const std::size_t before = messages.shown.size();
        w->mnuFileFunction(2)->trigger();
        QCOMPARE(messages.shown.size(), before);
        QCOMPARE(dialogs.shown.size(), std::size_t(4));  // Save asked for no name
        QVERIFY(dir->read("Bad.dat") == badBytes);
        QVERIFY(dir->read("Good.dat") == goodBytes);
    }

    // The new application's windows fail while they open (a window cannot be made, once): the
    // previous application comes back whole, with its windows, its file name and its recent
    // list, the failure is shown, and a Save afterwards writes only the previous file.
    void windowsThatFailToOpenBringThePreviousApplicationBack() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        const std::string demo = datFile("Demo.dat"), kept = datFile("Kept.dat"), other = datFile("Other.dat");
        std::filesystem::copy_file(std::filesystem::path(program) / "Demo.Dat", demo);
        std::filesystem::copy_file(std::filesystem::path(program) / "Demo.Dat", other);
        dialogs.names = {demo, kept};
        w->mnuFileFunction(1)->trigger();
        w->mnuFileFunction(3)->trigger();
        QCOMPARE(gsAppFile, kept);
        mSubSetAxisDescription(1, "Feed of the kept application");
        w->mnuFileFunction(2)->trigger();
        const std::string keptBytes = dir->read("Kept.dat"), otherBytes = dir->read("Other.dat");
        const QStringList windows = windowNames(*w->mdiArea());
        const QString shown = w->lblFilename()->text();
        const std::vector<AxisRecord> axes = gAxes;

        // The next selection window made fails once.
        static AxisWindow* (*made)() = nullptr;
        static bool thrown = false;
        AxisWindow* (*&create)() = mFctWindowSet(true, AxisView::Selection).Create;
        made = create;
        thrown = false;
        create = []() -> AxisWindow* {
            if (!thrown) {
                thrown = true;
                throw std::runtime_error("the window cannot be made");
            }
            return made();
        };
        messages = {};
        dialogs.names = {other};
        w->mnuFileFunction(1)->trigger();
        create = made;
        QVERIFY(thrown);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY2(messages.shown[0].sMessage.find("the window cannot be made") != std::string::npos,
                 messages.shown[0].sMessage.c_str());
        QCOMPARE(gsAppFile, kept);
        QCOMPARE(w->lblFilename()->text(), shown);
        QCOMPARE(gsLastApp[0], kept);
        QCOMPARE(windowNames(*w->mdiArea()), windows);
        QCOMPARE(msFctGetAxisDescription(1), std::string("Feed of the kept application"));
        QCOMPARE(gAxes.size(), axes.size());
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));

        w->mnuFileFunction(2)->trigger();
        QVERIFY(dir->read("Other.dat") == otherBytes);
        QVERIFY(dir->read("Kept.dat") == keptBytes);
    }

    // A gearbox whose ratio is not entered yet (0 among its parameters) opens as stored: every
    // window comes up, none walks the incomplete chain, and the name is the file's.
    void aGearWithoutItsRatioYetOpensIncomplete() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        const std::string demo = datFile("Demo.dat"), file = datFile("NoRatio.dat");
        std::filesystem::copy_file(std::filesystem::path(program) / "Demo.Dat", demo);
        QVERIFY(mbFctReadAppFile(demo));
        mFctFindAxis(1)->Mechanisms[0].Parameters[2].Data = 0;  // the gearbox's ratio
        QVERIFY(mbFctWriteAppFile(file));
        mSubResetAxisStore();

        dialogs.names = {file};
        w->mnuFileFunction(1)->trigger();
        QVERIFY(messages.shown.empty());
        QCOMPARE(gsAppFile, file);
        QCOMPARE(gsLastApp[0], file);
        QVERIFY(windowNames(*w->mdiArea()).contains("frmSelect 1"));
        QCOMPARE(mFctFindAxis(1)->Mechanisms[0].Parameters[2].Data, 0.0);
        QVERIFY(!mbFctIsRotaryAxisComplete(1));
    }

    // A recent file opens through its entry and through its tool; "*.Dat" from the open dialog
    // is a cancel and opens nothing.
    void recentFilesAndCancelledOpen() {
        changedApplication({{1, true}});
        const std::string path = datFile("Recent.dat");
        dialogs.names = {path};
        w->mnuFileFunction_Click(3);
        const std::string other = datFile("Other.dat");
        dialogs.names = {other};
        w->mnuFileFunction_Click(3);
        QCOMPARE(gsLastApp[0], other);
        QCOMPARE(gsLastApp[1], path);

        w->ActiveBar1_ToolClick("App2");
        QCOMPARE(gsAppFile, path);
        QCOMPARE(gsLastApp[0], path);
        w->mnuFileFunction_Click(14);
        QCOMPARE(gsAppFile, other);

        dialogs = {};
        w->mnuFileFunction_Click(1);
        QCOMPARE(dialogs.shown.size(), std::size_t(1));
        QCOMPARE(gsAppFile, other);
        QCOMPARE(mnFctGetAxisCount(), int16_t(1));
    }

    // The dialogs the main window opens show its logo.
    void dialogsShowTheMainWindowsLogo() {
        const QImage logo = w->imgLogo().toImage();
        QCOMPARE(logo.size(), QSize(12, 5));
        changedApplication({{1, true}, {2, true}});
        gMainWindowDialogs = {};
        mSubInstallMainWindowDialogs();
        const std::pair<const char*, std::function<void()>> openers[] = {
            {"frmOptions", [] { gMainWindowDialogs.showOptionsDialog(); }},
            {"frmUnits", [] { gMainWindowDialogs.showUnitsDialog(); }},
            {"frmAxisControl", [] { gMainWindowDialogs.showAxisControl("Open", "1"); }},
            {"frmMultiAxes", [] { gMainWindowDialogs.showStackingDialog(); }},
            {"frmPickMotor", [] { gSelectionServices().PickDialog(true, nullptr); }},
            {"frmPickLinearMotor", [] { gSelectionServices().PickDialog(false, nullptr); }},
            {"frmFilterMotorList", [] { gSelectionServices().FilterDialog(true, {}, nullptr); }},
            {"frmFilterLinearMotorList", [] { gSelectionServices().FilterDialog(false, {}, nullptr); }},
        };
        for (const auto& [name, open] : openers) {
            QString seen;
            QImage shown;
            QTimer timer;
            timer.setInterval(10);
            QObject::connect(&timer, &QTimer::timeout, [&] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    timer.stop();
                    seen = d->objectName();
                    if (auto* l = d->findChild<QLabel*>("imgLogo")) shown = l->pixmap().toImage();
                    d->reject();
                }
            });
            timer.start();
            open();
            QCOMPARE(seen, QString::fromLatin1(name));
            QVERIFY2(shown == logo, name);
        }
        gMainWindowDialogs = {};
    }

    // The options dialog's Okay pushes the bars into the main window.
    void optionsPushTheBars() {
        gMainWindowDialogs = {};
        mSubInstallMainWindowDialogs();
        gbShowMessageBar = true;
        int seen = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<frmOptions*>(QApplication::activeModalWidget())) {
                timer.stop();
                ++seen;
                d->chkOptions(1)->setChecked(false);
                d->cmdCommand(0)->click();
            }
        });
        timer.start();
        w->mnuFileFunction_Click(9);
        QCOMPARE(seen, 1);
        QVERIFY(!gbShowMessageBar);
        QVERIFY(!w->picStatusBar()->isVisible());
        gMainWindowDialogs = {};
    }

    // The axis manager lists " n - title"; Close minimises and Open restores only the five
    // windows of the picked axis.
    void axisManagerOpenAndClose() {
        changedApplication({{1, true}, {3, false}});
        std::unique_ptr<frmAxisControl> d;
        auto open = [&](const char* tag) {
            d = std::make_unique<frmAxisControl>(w.get());
            d->setTag(tag);
            d->show();
        };
        open("2");
        QCOMPARE(d->lstAxes()->item(0)->text(), QStringLiteral(" 1 - Conveyor"));
        QCOMPARE(d->lstAxes()->item(1)->text(), QStringLiteral(" 3 - "));
        QCOMPARE(d->lstAxes()->currentRow(), -1);
        QCOMPARE(d->cmdCommand(0)->text(), QStringLiteral("&Close"));
        d->lstAxes()->setCurrentRow(1);
        d->cmdCommand(0)->click();
        QVERIFY(!d->isVisible());
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList()) {
            auto* a = static_cast<AxisWindow*>(sub);
            if (!a->mbLoaded()) continue;
            QCOMPARE(a->isMinimized(), a->Tag() == "3");
        }
        open("1");
        d->lstAxes()->setCurrentRow(1);
        d->lstAxes_DblClick();
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            if (static_cast<AxisWindow*>(sub)->Tag() == "3") QVERIFY(!sub->isMinimized() && !sub->isMaximized());
    }

    // Delete asks unless the option is off; No keeps everything, Yes unloads the five windows,
    // frees their slot and takes the axis out of the store.
    void axisManagerDelete() {
        changedApplication({{1, true}, {2, true}});
        struct Case {
            bool prompt;
            int16_t answer;
            bool deleted;
        };
        const Case cases[] = {{true, kAnswerNo, false}, {true, kAnswerYes, true}, {false, kAnswerNo, true}};
        for (const Case& c : cases) {
            cleanup();
            init();
            changedApplication({{1, true}, {2, true}});
            gbPromptForDeleteAxis = c.prompt;
            messages.answers = {c.answer};
            frmAxisControl d(w.get());
            d.setTag("3");
            d.show();
            d.lstAxes()->setCurrentRow(1);
            d.cmdCommand(0)->click();
            QCOMPARE(messages.shown.size(), std::size_t(c.prompt ? 1 : 0));
            if (c.prompt) {
                QVERIFY(captionHasNumber(messages.shown[0], 4002));
                QVERIFY(messages.shown[0].sMessage.find(" 2 - ") != std::string::npos);
            }
            QCOMPARE(d.isVisible(), !c.deleted);
            QCOMPARE(mbFctAxisExists(2), !c.deleted);
            QCOMPARE(mvFctFindAxisSlot(2, true) > 0, !c.deleted);
            QCOMPARE(windowNames(*w->mdiArea()).filter(" 2").isEmpty(), c.deleted);
            QVERIFY(mbFctAxisExists(1));
        }
        gbPromptForDeleteAxis = true;
    }

    // Titles: Modify and Enter change only the working copy; Done stores every title and the
    // windows' captions show it; Cancel drops the edits.
    void axisManagerTitles() {
        changedApplication({{1, true}, {2, true}});
        for (bool done : {false, true}) {
            frmAxisControl d(w.get());
            d.setTag("5");
            d.show();
            QVERIFY(d.txtTitle()->isVisible());
            QVERIFY(!d.txtTitle()->isEnabled());
            d.cmdCommand(0)->click();  // no selection: the first entry
            QCOMPARE(d.lstAxes()->currentRow(), 0);
            QCOMPARE(d.txtTitle()->text(), QStringLiteral("Conveyor"));
            d.txtTitle()->setText("Winder");
            QTest::keyClick(d.txtTitle(), Qt::Key_Return);
            QCOMPARE(d.lstAxes()->item(0)->text(), QStringLiteral(" 1 - Winder"));
            QVERIFY(!d.txtTitle()->isEnabled());
            QCOMPARE(msFctGetAxisDescription(1), std::string("Conveyor"));
            // A second edit dropped by a click on another entry.
            d.cmdCommand(0)->click();
            d.txtTitle()->setText("Dropped");
            d.lstAxes()->setCurrentRow(1);
            d.cmdCommand(done ? 2 : 1)->click();
            QVERIFY(!d.isVisible());
        }
        QCOMPARE(msFctGetAxisDescription(1), std::string("Winder"));
        QCOMPARE(msFctGetAxisDescription(2), std::string());
        const int16_t slot = mvFctFindAxisSlot(1, true);
        QVERIFY(mFctAxisWindowIfAny(true, AxisView::Design, slot)->windowTitle().contains("Winder"));
    }

private:
    // Rows assigned by the axes' own numbers, with weights typed in the display unit (lb).
    static void assign(frmMultiAxes& d, std::initializer_list<std::pair<int16_t, const char*>> rows) {
        int k = 0;
        for (const auto& [axis, weight] : rows) {
            d.cboAxisTitle(k)->setCurrentIndex(d.cboAxisTitle(k)->findData(axis));
            d.txtWeight(k)->setText(weight);
            ++k;
        }
    }
    static double load0(int16_t axis, int16_t* unit = nullptr) {
        ParameterRecord r;
        mbFctGetLoadParameter(axis, 0, r);
        if (unit != nullptr) *unit = r.UnitID;
        return r.Data;
    }

private slots:
    // Each carrier's load parameter 0 becomes the sum of the weights above it, in lb.
    void stackingCarriedWeights() {
        changedApplication({{1, true}, {2, true}, {3, true}});
        {
            frmMultiAxes d(w.get());
            QCOMPARE(d.lblWeightUnit(0)->text(), QStringLiteral("lb"));
            assign(d, {{1, "10"}, {2, "20"}, {3, "30"}});
            d.cmdCommand(0)->click();
            QVERIFY(messages.shown.empty());
        }
        QCOMPARE(gnNumberOfAxes, int16_t(3));
        QCOMPARE(gnCboIndex, (std::array<int16_t, 5>{1, 2, 3, -1, -1}));
        int16_t unit = 0;
        QCOMPARE(load0(1, &unit), 50.0);
        QCOMPARE(unit, int16_t(53));
        QCOMPARE(load0(2), 30.0);
        QVERIFY(gbStackingModified);

        // Saved and reopened: the stack comes back.
        dialogs.names = {datFile("Stack.dat")};
        w->mnuFileFunction_Click(3);
        w->mSubOpenAppFile(datFile("Stack.dat"));
        QCOMPARE(gnNumberOfAxes, int16_t(3));
        QCOMPARE(gnCboIndex, (std::array<int16_t, 5>{1, 2, 3, -1, -1}));
        QCOMPARE(load0(1), 50.0);
        QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));
    }

    // The checks of Okay in their order, each with its message; nothing is stored.
    void stackingChecks() {
        changedApplication({{1, true}, {2, true}, {3, true}});
        struct Case {
            std::vector<int16_t> rows;  // axis per row, 0 "Not Selected"
            int number;
        };
        const Case cases[] = {
            {{1, 1, 0}, 2021}, {{0, 2, 2}, 2021}, {{0, 2, 3}, 2022}, {{1, 0, 0}, 2023}, {{1, 0, 3}, 2024},
        };
        for (const Case& c : cases) {
            messages = {};
            frmMultiAxes d(w.get());
            for (int k = 0; k < 3; ++k) d.cboAxisTitle(k)->setCurrentIndex(d.cboAxisTitle(k)->findData(c.rows[k]));
            d.show();
            d.cmdCommand(0)->click();
            QCOMPARE(messages.shown.size(), std::size_t(1));
            QVERIFY(captionHasNumber(messages.shown[0], c.number));
            QVERIFY(d.isVisible());
            QCOMPARE(gnNumberOfAxes, int16_t(0));
        }
        // Nothing assigned removes the stack without a message.
        messages = {};
        frmMultiAxes d(w.get());
        d.cmdReset_Click(1);
        d.cmdCommand(0)->click();
        QVERIFY(messages.shown.empty());
        QCOMPARE(gnCboIndex, (std::array<int16_t, 5>{-1, -1, -1, -1, -1}));
    }

    // After axis 1 of three is deleted the lists offer axes 2 and 3 by their numbers; deleting a
    // stacked axis takes it out of the stack and its weight out of the carriers' loads.
    void stackingRealNumbersAndDelete() {
        changedApplication({{1, true}, {2, true}, {3, true}, {4, true}});
        gbPromptForDeleteAxis = false;
        auto remove = [this](int row) {
            frmAxisControl m(w.get());
            m.setTag("3");
            m.show();
            m.lstAxes()->setCurrentRow(row);
            m.cmdCommand(0)->click();
        };
        remove(0);
        {
            frmMultiAxes d(w.get());
            QCOMPARE(d.cboAxisTitle(0)->itemText(1), QStringLiteral(" 2 - "));
            QCOMPARE(d.cboAxisTitle(0)->itemText(3), QStringLiteral(" 4 - "));
            assign(d, {{2, "10"}, {3, "20"}, {4, "30"}});
            d.cmdCommand(0)->click();
        }
        QCOMPARE(gnCboIndex, (std::array<int16_t, 5>{2, 3, 4, -1, -1}));
        QCOMPARE(load0(2), 50.0);
        remove(1);  // axis 3, in the middle
        QCOMPARE(gnNumberOfAxes, int16_t(2));
        QCOMPARE(gnCboIndex, (std::array<int16_t, 5>{2, 4, -1, -1, -1}));
        QCOMPARE(load0(2), 30.0);
        remove(1);  // axis 4, the top: the stack is gone and axis 2 carries nothing
        QCOMPARE(gnNumberOfAxes, int16_t(0));
        QCOMPARE(load0(2), 0.0);
        gbPromptForDeleteAxis = true;
    }

    // A carrier with a load of its own is asked about first; No keeps that load.
    void stackingAsksBeforeReplacingALoad() {
        changedApplication({{1, true}, {2, true}});
        for (int16_t answer : {kAnswerNo, kAnswerYes}) {
            mSubSetLoadIdentifier(1, 20);
            mSubSetLoadDataNumber(1, 1);
            ParameterRecord r;
            mbFctGetLoadParameter(1, 0, r);
            r.Data = 7;
            mSubSetLoadParameter(1, 0, r);
            gnNumberOfAxes = 0;
            gnCboIndex.fill(0);
            messages = {};
            messages.answers = {answer};
            frmMultiAxes d(w.get());
            assign(d, {{1, "4"}, {2, "5"}});
            d.cmdCommand(0)->click();
            QCOMPARE(messages.shown.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(messages.shown[0].sMessage),
                     QStringLiteral("Axis #1 already has a load. Replace it by the weight of the axes it carries?"));
            QCOMPARE(load0(1), answer == kAnswerYes ? 5.0 : 7.0);
        }
    }

    // A linear carrier gets load type 25 and the carried weight in its parameter's own unit:
    // 10 lb carried into a parameter in oz is 160 oz.
    void stackingLinearCarrierUnit() {
        changedApplication({{1, false}, {2, true}});
        for (bool ounces : {false, true}) {
            if (ounces) {
                ParameterRecord r;
                mbFctGetLoadParameter(1, 0, r);
                r.UnitID = 54;
                r.UnitText = "oz";
                r.Data = 0;
                mSubSetLoadParameter(1, 0, r);
            }
            gnNumberOfAxes = 0;
            frmMultiAxes d(w.get());
            assign(d, {{1, "4"}, {2, "10"}});
            d.cmdCommand(0)->click();
            QCOMPARE(mnFctGetLoadIdentifier(1), int16_t(25));
            int16_t unit = 0;
            QCOMPARE(load0(1, &unit), ounces ? 160.0 : 10.0);
            QCOMPARE(unit, ounces ? int16_t(54) : int16_t(53));
        }
    }

    // Exit: Cancel keeps the program; No closes it without saving.
    void exitAsks() {
        changedApplication({{1, true}});
        messages.answers = {kAnswerCancel};
        w->mnuFileFunction_Click(24);
        QVERIFY(w->isVisible());
        messages.answers = {kAnswerNo};
        w->mnuFileFunction_Click(24);
        QVERIFY(!w->isVisible());
        QCOMPARE(messages.shown.size(), std::size_t(2));
        QCOMPARE(mnFctGetAxisCount(), int16_t(0));
    }

    // A parameter catalogue that cannot be reloaded after the units dialog: the changed
    // application is offered for saving (Yes and No only) before the program ends. Last, as
    // the program's end stops the event loops.
    void catalogueFailureOffersToSave() {
        changedApplication({{1, true}});
        messages.answers = {kAnswerYes};
        dialogs.names = {datFile("Rescued.dat")};
        w->mSubEndAfterCatalogueFailure();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QVERIFY(captionHasNumber(messages.shown[0], 4001));
        QVERIFY(!messages.shown[0].buttons[0].bVisible);
        QVERIFY(std::filesystem::exists(datFile("Rescued.dat")));
        QVERIFY(w->ended());
    }
};

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
