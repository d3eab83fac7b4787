// The main window at work: new axes through the technology choice, the five-axis limit, the
// other axis commands, the axis tree with its index arithmetic and marks, the unit-system switch
// refreshing every window, the window arrangements.
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/mechanism_chain.h"
#include "catalog/catalog.h"
#include "core/catalog_lists.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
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
#include "shell/MDIMain.h"
#include "shell/axis_refresh.h"
#include "shell/frmMotorTechnologySelection.h"
#include "shell/mdi_arrange.h"
#include "shell/window_sets.h"
#include "support/program_start.h"
#include "support/temp_dir.h"
#include "windows/axis_tree.h"
#include "windows/axis_window.h"

namespace {

// Answers each message with OK straight away and keeps the whole layout, so that tests can check
// text, caption and icon. Tests that count messages rely on the list being emptied in init() or at
// the start of a case.
struct RecordingMessages : MessagePresenter {
    std::vector<MessageLayout> shown;
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return kAnswerOK;
    }
};

// Timers that have answered their dialog delete themselves, which turns their entry here to null.
// Entries that are not null belong to timers still waiting for a dialog.
QList<QPointer<QTimer>> gModalWatchers;

// A watcher left running would answer a dialog of a later test and count it through a pointer to a
// local that is gone. Deleting a null entry does nothing, so finished watchers need no check.
void endModalWatchers() {
    for (const QPointer<QTimer>& t : gModalWatchers) delete t.data();
    gModalWatchers.clear();
}

// Answers the next technology dialog with its button (-1: the close box), counting dialogs.
void answerTechnology(int button, int* shown) {
    // The command that opens the dialog returns only after the dialog is closed, so the answer has
    // to come from a timer running inside the dialog's own event loop. Call this before triggering
    // the command. The counter must live as long as the timer may fire.
    auto* timer = new QTimer;
    gModalWatchers << timer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, button, shown] {
        auto* dialog = qobject_cast<frmMotorTechnologySelection*>(QApplication::activeModalWidget());
        // Until the technology dialog is the active modal widget, the timer just tries again 10 ms
        // later. Another modal dialog in front is left alone, because the cast gives null for it.
        if (dialog == nullptr) return;
        // Stopped before the click, so that one watcher answers one dialog and no more.
        // deleteLater() is used because the timer is still sending its signal here.
        timer->stop();
        timer->deleteLater();
        ++*shown;
        if (button < 0)
            dialog->close();
        else
            dialog->cmdCommand(button)->click();
    });
    timer->start();
}

QStringList windowNames(const QMdiArea& area) {
    QStringList names;
    // Creation order makes the result independent of which window is active. The cast holds only
    // while the area contains nothing but axis windows.
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible()) names << w->objectName() + " " + static_cast<AxisWindow*>(w)->Tag();
    return names;
}

}  // namespace

class TestMainWindowAxes : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<MDIMain> w;
    RecordingMessages messages;

    // A new axis through the Axis menu, answered with the technology button.
    void newAxis(int button) {
        // The watcher must be in place before trigger(), which comes back when the dialog has been
        // answered. The count of 1 also catches a command that shows no dialog.
        int shown = 0;
        answerTechnology(button, &shown);
        w->mnuAxisSub(0)->trigger();
        QCOMPARE(shown, 1);
    }

private slots:
    // Qt Test runs init() before and cleanup() after each test slot, so each test works with its
    // own program folder and main window and starts without axes.
    void init() {
        dir = std::make_unique<TempDir>();
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        std::filesystem::copy_file(std::filesystem::path(program) / "Corvane.Mdb", dir->file("Corvane.Mdb"));
        std::filesystem::copy(std::filesystem::path(program) / "Help", dir->file("Help"));
        // Version=L keeps this start from being a first run. Units=0 fixes the unit system, which
        // the unit switch test relies on when it expects lb at the beginning.
        dir->write("Corvane.Ini", "[System Settings]\r\nVersion=L\r\n[Unit Settings]\r\nUnits=0\r\n");
        w.reset(mFctStartProgramIn(*dir));
        QVERIFY(w->firstActivationDone());
        QVERIFY(!w->ended());
        messages.shown.clear();
        mSubSetMessagePresenter(&messages);
    }
    void cleanup() {
        // The order matters: the watchers go first, so that none can answer a dialog during the
        // close. The window goes before the dialog hooks, and the folder goes last, when no window
        // works in it any more.
        endModalWatchers();
        mSubSetMessagePresenter(nullptr);
        if (w) w->close();
        w.reset();
        // The hooks hold lambdas that refer to locals of the finished test, so they are dropped
        // before another test can call them.
        gMainWindowDialogs = {};
        dir.reset();
    }

    // Rotary or linear: the five windows of the kind, tagged with the new axis's number, the
    // design window active and maximised; the first axis leaves the application unchanged.
    void newAxisOpensTheFiveWindowsOfTheChosenKind() {
        struct Case {
            int button;
            int16_t motor;
            QStringList windows;
        };
        const Case cases[] = {
            // The rotary design window shows its default motor, the Generic Motor.
            {0, kMotorGeneric, {"frmGraphs 1", "frmReport 1", "frmSelect 1", "frmProfile 1", "frmAxisDesign 1"}},
            {1,
             kMotorLinear,
             {"frmLinearGraphs 1", "frmLinearReport 1", "frmLinearSelect 1", "frmLinearProfile 1",
              "frmLinearAxisDesign 1"}},
        };
        for (const Case& c : cases) {
            // Qt Test has called init() once for the whole slot, but each case needs a program
            // without axes. Otherwise the second case would get axis number 2, and the menu
            // entries checked next would already be enabled.
            cleanup();
            init();
            QVERIFY(!w->mnuAxisSub(1)->isEnabled());
            QVERIFY(!w->mnuWindowsFunction(0)->isEnabled());
            QVERIFY(!w->mnuFileFunction(2)->isEnabled());
            newAxis(c.button);
            QCOMPARE(mnFctGetAxisCount(), int16_t(1));
            QCOMPARE(mnFctGetMotorIdentifier(1), c.motor);
            QCOMPARE(windowNames(*w->mdiArea()), c.windows);
            QMdiSubWindow* active = w->mdiArea()->activeSubWindow();
            QVERIFY(active != nullptr);
            // The expected list ends with the design window, because it is created last. section()
            // cuts the axis number off: "frmAxisDesign 1" gives "frmAxisDesign".
            QCOMPARE(active->objectName(), c.windows.last().section(' ', 0, 0));
            QVERIFY(active->isMaximized());
            QCOMPARE(mnFctIsAxisDataModified(), int16_t(0));
            for (int i : {1, 2, 3, 5, 7}) QVERIFY(w->mnuAxisSub(i)->isEnabled());
            for (int i = 0; i < 4; ++i) QVERIFY(w->mnuWindowsFunction(i)->isEnabled());
            QVERIFY(w->mnuFileFunction(2)->isEnabled() && w->mnuFileFunction(3)->isEnabled());
            QVERIFY(w->tool("vseTopToolbar", "vseToolSave")->isEnabled());
            QVERIFY(w->mnuAxis()->menuAction()->isEnabled());
            // One root, one axis node and its five view nodes make 7 items.
            QCOMPARE(w->outTree()->ListCount(), 7);
            QCOMPARE(w->outTree()->List(1), QStringLiteral("Axis # 1"));
        }
    }

    // Cancel and the close box create nothing and switch the menus on again.
    void cancelledTechnologyCreatesNothing() {
        // Both passes run in the same program. The second one works only because the first left no
        // axis, no window and no disabled menu behind.
        for (int button : {2, -1}) {
            newAxis(button);
            QCOMPARE(gnMotorTechnology, int16_t(0));
            QCOMPARE(mnFctGetAxisCount(), int16_t(0));
            QVERIFY(w->mdiArea()->subWindowList().isEmpty());
            QVERIFY(!w->mnuAxisSub(1)->isEnabled());
            QVERIFY(w->mnuFile()->menuAction()->isEnabled());
            QVERIFY(w->tool("vseTopToolbar", "vseToolOpen")->isEnabled());
        }
    }

    // With axes 1, 2, 4 and 5 the new axis is number 3; a sixth is refused with message 2001
    // before any technology choice.
    void fiveAxesAtMost() {
        // The axes are added directly instead of through the menu, which makes it possible to
        // leave number 3 out. The new axis must then fill the gap instead of taking number 6.
        for (int16_t n : {1, 2, 4, 5}) {
            mSubAddAxis(n, kRotaryAxisKind);
            mnFctOpenAxisWindows(true, n);
        }
        newAxis(1);
        QCOMPARE(mnFctGetAxisCount(), int16_t(5));
        QCOMPARE(mnFctGetMotorIdentifier(3), kMotorLinear);
        // Slots are counted for each kind separately. The four rotary axes hold rotary slots 1 to
        // 4, so the first linear axis gets linear slot 1 although its axis number is 3.
        QCOMPARE(mvFctFindAxisSlot(3, false), int16_t(1));

        int shown = 0;
        answerTechnology(0, &shown);
        w->mnuAxisSub(0)->trigger();
        // The watcher looks every 10 ms, so 30 ms give it time to find and count a dialog if one
        // had come up. It is still waiting when the test ends, and cleanup() removes it.
        QTest::qWait(30);
        QCOMPARE(shown, 0);
        QCOMPARE(mnFctGetAxisCount(), int16_t(5));
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage),
                 QStringLiteral("Max. number of axes has been reached."));
        QVERIFY(QString::fromStdString(messages.shown[0].sCaption).endsWith(" - 2001"));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Warning);
    }

    // The axis manager commands hand their caption and mode tag over; stacking needs two axes.
    void axisManagerAndStackingCommands() {
        std::vector<std::pair<std::string, std::string>> managers;
        int stacking = 0;
        // The hook takes the place of the axis manager and notes what the command passes on. The
        // expected tag equals the index of the menu entry, so entry 5 hands over "5".
        gMainWindowDialogs.showAxisControl = [&](const std::string& caption, const std::string& tag) {
            managers.emplace_back(caption, tag);
        };
        gMainWindowDialogs.showStackingDialog = [&] { ++stacking; };
        newAxis(0);
        for (int i : {1, 2, 3, 5}) w->mnuAxisSub(i)->trigger();
        const std::vector<std::pair<std::string, std::string>> expected{
            {"Open Axis", "1"}, {"Close Axis", "2"}, {"Delete Axis", "3"}, {"Set / Modify Title", "5"}};
        QVERIFY(managers == expected);

        // With one axis the command shows message 2020 and the hook is not called. After the
        // second axis the hook runs once and the number of messages stays at 1.
        w->mnuAxisSub(7)->trigger();
        QCOMPARE(stacking, 0);
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage),
                 QStringLiteral("The application requires two or more axes in order to initiate the stacking option."
                                "\r\n\r\nPlease set up more axes."));
        QVERIFY(QString::fromStdString(messages.shown[0].sCaption).endsWith(" - 2020"));
        newAxis(0);
        w->mnuAxisSub(7)->trigger();
        QCOMPARE(stacking, 1);
        QCOMPARE(messages.shown.size(), std::size_t(1));
    }

    // Two axes: items 0 to 12 as the layout says; a view node brings its window up and carries
    // the mark; the root and axis nodes do nothing.
    void treeIndicesAndMarks() {
        // Axis 1 is rotary and axis 2 is linear, so each is the first of its kind. That is why
        // both are found at slot 1 of their own window arrays below.
        newAxis(0);
        newAxis(1);
        mSubSetAxisDescription(1, "Spindle");
        // The tree is built again after the description is set, so that the node shows "Spindle".
        // Axis 2 has no description and keeps the text made from its number.
        mSubBuildAxisTree();
        OutlineTree* tree = w->outTree();
        QCOMPARE(tree->ListCount(), 13);
        const QStringList views{"Axis Design", "Velocity Profile", "Motor Selection", "Report Generator",
                                "Performance Curves"};
        QCOMPARE(tree->List(0), QStringLiteral("Corvane Axiplan"));
        QCOMPARE(tree->List(1), QStringLiteral("Spindle"));
        QCOMPARE(tree->List(7), QStringLiteral("Axis # 2"));
        // Each axis takes a block of six items after the root: its own node at k * 6 + 1, then the
        // five views from k * 6 + 2. For the second axis (k = 1) these are node 7 and views 8 to
        // 12.
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(tree->Indent(k * 6 + 1), 1);
            for (int v = 0; v < 5; ++v) {
                QCOMPARE(tree->List(k * 6 + 2 + v), views[v]);
                QCOMPARE(tree->Indent(k * 6 + 2 + v), 2);
            }
        }
        for (int i = 0; i < 13; ++i) QVERIFY(tree->Expanded(i));
        // The second axis's design window was activated last.
        QCOMPARE(gnMarkedTreeNode, int16_t(8));
        QCOMPARE(tree->PictureType(8), 2);

        // Item 11 is 6 + 2 + 3, the fourth view of the second axis, which is the report. The click
        // has to move the mark: picture 2 goes to item 11, and item 8 falls back to picture 0.
        tree->SetListIndex(11);
        w->outTree_Click();
        QCOMPARE(w->mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(gfrmLinearReport[1].data()));
        QCOMPARE(gnActiveTreeNode, int16_t(11));
        QCOMPARE(gnMarkedTreeNode, int16_t(11));
        QCOMPARE(tree->PictureType(11), 2);
        QCOMPARE(tree->PictureType(8), 0);

        // A minimised window comes back in the normal state.
        gfrmProfile[1]->close();
        QVERIFY(gfrmProfile[1]->isMinimized());
        // Item 3 is 2 + 1, the velocity profile of the first axis, whose window has just been
        // minimised by its close.
        tree->SetListIndex(3);
        w->outTree_Click();
        QCOMPARE(w->mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(gfrmProfile[1].data()));
        QVERIFY(!gfrmProfile[1]->isMinimized());
        QCOMPARE(gnMarkedTreeNode, int16_t(3));

        // These are the root and the two axis nodes. The profile window brought up before must
        // stay the active one after each click.
        for (int i : {0, 1, 7}) {
            tree->SetListIndex(i);
            w->outTree_Click();
            QCOMPARE(w->mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(gfrmProfile[1].data()));
        }

        // The tree cannot be collapsed.
        tree->collapseItem(tree->topLevelItem(0));
        // Both the tree's own answer and the state of the Qt item are checked, since the collapse
        // was requested through Qt's function.
        QVERIFY(tree->Expanded(0));
        QVERIFY(tree->topLevelItem(0)->isExpanded());
    }

    // The root shows the file name without its folder, for either kind of slash, or the program
    // title when no file is open. Up to 25 characters stay whole. A longer name is cut to its
    // first 22 characters plus three dots, which makes 25 again.
    void treeRootAndAxisTexts() {
        struct Case {
            std::string file;
            const char* root;
        };
        const Case cases[] = {
            {"", "Corvane Axiplan"},
            {"/apps/ABCDEFGHIJKLMNOPQRSTUVWXYZ1234.dat", "ABCDEFGHIJKLMNOPQRSTUV..."},  // 34 characters
            {"/apps/ABCDEFGHIJKLMNOPQRSTU.dat", "ABCDEFGHIJKLMNOPQRSTU.dat"},           // exactly 25
            {"C:\\apps\\Demo.Dat", "Demo.Dat"},
        };
        for (const Case& c : cases) {
            // The file name is set directly and nothing is loaded, so the tree has no axes and
            // consists of the root alone.
            gsAppFile = c.file;
            mSubBuildAxisTree();
            QCOMPARE(w->outTree()->ListCount(), 1);
            QCOMPARE(w->outTree()->List(0), QString::fromLatin1(c.root));
        }
        // The name is global and would otherwise stay set for what follows. Axis 3 is then the
        // only axis, yet its text uses its number and not its position in the tree.
        gsAppFile.clear();
        mSubAddAxis(3, kRotaryAxisKind);
        QCOMPARE(QString::fromStdString(msFctTreeAxisText(3)), QStringLiteral("Axis # 3"));
    }

    // After the first of two axes is deleted the marked index is stale: both marks drop by one
    // axis block and land on the same view of the remaining axis. While windows are being
    // created the marks move without any picture changing.
    void staleMarkFallsBackOneAxisAndCreationChangesNoPicture() {
        newAxis(0);
        newAxis(0);
        // Item 10 is 6 + 2 + 2, the motor selection of the second axis. Once one axis is deleted
        // the tree ends at item 6, so the index is taken back by one block: 10 - 6 = 4, the motor
        // selection of the axis that remains.
        gnActiveTreeNode = 10;
        mSubMarkActiveTreeNode();
        QCOMPARE(w->outTree()->PictureType(10), 2);
        mSubDeleteAxis(1);
        mSubBuildAxisTree();
        QCOMPARE(w->outTree()->ListCount(), 7);
        QCOMPARE(gnActiveTreeNode, int16_t(4));
        QCOMPARE(gnMarkedTreeNode, int16_t(4));
        QCOMPARE(w->outTree()->PictureType(4), 2);

        // The flag is set by hand to act as if windows were being created. The mark moves to item
        // 3, but item 4 keeps its picture. The flag is global, so it is put back at once.
        gbCreatingAxisWindows = true;
        gnActiveTreeNode = 3;
        mSubMarkActiveTreeNode();
        gbCreatingAxisWindows = false;
        QCOMPARE(gnMarkedTreeNode, int16_t(3));
        QCOMPARE(w->outTree()->PictureType(3), 0);
        QCOMPARE(w->outTree()->PictureType(4), 2);
    }

    // Switching the system from the Units menu converts every axis (10 lb are 4.5359237 kg)
    // and refreshes every open window, kind after kind, rotary before linear.
    void unitSwitchConvertsAndRefreshesEveryAxis() {
        newAxis(0);
        newAxis(1);
        // The belt drive gives axis 1 a parameter with a unit, so that the switch can be checked
        // on a value as well as on the calls to the windows.
        mSubAppendMechanism(1, kMechBeltPulley);
        mSubSetMechanismParameterValue(1, 0, 1, 10.0);
        MechanismRecord belt;
        mnFctGetMechanism(1, 0, belt);
        QCOMPARE(QString::fromStdString(belt.Parameters[1].UnitText), QStringLiteral("lb"));

        QStringList calls;
        QObject listening;  // ends the connections with the test
        for (QMdiSubWindow* sub : w->mdiArea()->subWindowList())
            connect(static_cast<AxisWindow*>(sub), &AxisWindow::refreshed, &listening,
                    [&calls, sub](const QString& op) { calls << sub->objectName() + "." + op; });

        // The click handler is called first because it sets the entries for the current system:
        // the one in use is disabled and the other can be chosen.
        w->mnuUnits_Click();
        QVERIFY(!w->mnuUnitsFunction(0)->isEnabled());
        QVERIFY(w->mnuUnitsFunction(1)->isEnabled());
        w->mnuUnitsFunction(1)->trigger();
        QCOMPARE(gnUnits, int16_t(1));
        mnFctGetMechanism(1, 0, belt);
        QCOMPARE(QString::fromStdString(belt.Parameters[1].UnitText), QStringLiteral("kg"));
        QVERIFY(qAbs(belt.Parameters[1].Data - 4.5359237) < 1e-9);
        // The whole sequence is compared, so an added, missing or moved refresh fails here. The
        // rotary design window writes three tables and the linear one two, without the mechanism
        // table.
        QCOMPARE(calls,
                 (QStringList{
                     "frmAxisDesign.mSubWriteLoadDataToTable", "frmAxisDesign.mSubWriteMechanismDataToTable",
                     "frmAxisDesign.mSubWriteMotorDataToTable", "frmProfile.mSubUpdateScreenToUnitClass",
                     "frmSelect.mSubUpdateReqOverviewTable", "frmReport.mSubUpdateScreenToUnitClass",
                     "frmGraphs.mSubDisplayPerformanceGraph", "frmLinearAxisDesign.mSubWriteLoadDataToTable",
                     "frmLinearAxisDesign.mSubWriteMotorDataToTable", "frmLinearProfile.mSubUpdateScreenToUnitClass",
                     "frmLinearSelect.mSubUpdateReqOverviewTable", "frmLinearReport.mSubUpdateScreenToUnitClass",
                     "frmLinearGraphs.mSubDisplayPerformanceGraph"}));

        w->mnuUnits_Click();
        QVERIFY(w->mnuUnitsFunction(0)->isEnabled());
        QVERIFY(!w->mnuUnitsFunction(1)->isEnabled());
        w->mnuUnitsFunction(0)->trigger();
        QCOMPARE(gnUnits, int16_t(0));
        mnFctGetMechanism(1, 0, belt);
        // Converting there and back goes through floating-point factors, so the value is compared
        // within a small tolerance and not for equality.
        QVERIFY(qAbs(belt.Parameters[1].Data - 10.0) < 1e-9);
    }

    // Free slots are passed over; a window whose refresh fails does not stop the others.
    void refreshSkipsFreeSlotsAndFailingWindows() {
        // The three axes take rotary slots 1 to 3. Slot 2 is then freed in all five arrays while
        // its windows still exist, so a refresh that failed to pass it over would be heard.
        for (int i = 0; i < 3; ++i) newAxis(0);
        for (AxisView v :
             {AxisView::Design, AxisView::Profile, AxisView::Selection, AxisView::Report, AxisView::Graphs})
            mFctSlotArray(true, v)[2].SlotState = kSlotFree;
        QStringList calls;
        QObject listening;
        for (int slot : {1, 2, 3})
            for (AxisView v : {AxisView::Design, AxisView::Selection, AxisView::Report, AxisView::Graphs}) {
                // The profile windows are not listened to, which is why they are missing from the
                // expected list.
                AxisWindow* window = mFctAxisWindow(true, v, static_cast<int16_t>(slot));
                connect(window, &AxisWindow::refreshed, &listening, [&calls, window, slot](const QString& op) {
                    calls << QString("%1 %2").arg(window->objectName()).arg(slot);
                    // Only the selection window of slot 1 fails. The selection window of slot 3
                    // and the report and graphs windows come after it and must still be reached.
                    if (slot == 1 && op == "mSubUpdateReqOverviewTable") throw std::runtime_error("refresh failed");
                });
            }
        mSubRefreshAllAxes();
        // A design window reports several operations in one refresh. Removing duplicates leaves
        // one entry for each window at its first place, so the order can still be checked.
        calls.removeDuplicates();
        QCOMPARE(calls, (QStringList{"frmAxisDesign 1", "frmAxisDesign 3", "frmSelect 1", "frmSelect 3", "frmReport 1",
                                     "frmReport 3", "frmGraphs 1", "frmGraphs 3"}));
        // The failure is told once the refresh is through, naming the window's axis.
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].icon, MessageIcon::Critical);
        QCOMPARE(QString::fromStdString(messages.shown[0].sMessage),
                 QStringLiteral("The command could not be completed. The data have been left as they were.\r\n\r\n"
                                "Axis #1: refresh failed"));

        // This call reaches the design windows alone, with one report each, so no duplicates are
        // removed here. The message count staying at 1 shows that it added no failure.
        calls.clear();
        mSubUpdateAllAxesData();
        QCOMPARE(calls, (QStringList{"frmAxisDesign 1", "frmAxisDesign 3"}));
        QCOMPARE(messages.shown.size(), std::size_t(1));
    }

    // A command that fails says what failed on which axis, critically, and leaves the axis
    // data as they were: here the units dialog fails after it changed axis 1.
    void failingCommandIsToldAndLeavesTheData() {
        newAxis(0);
        newAxis(0);
        mSubSetAxisDescription(1, "Lift");
        // CalculationError carries no axis number, so the message takes the axis of the active
        // window, here 1. AxisCalculationError brings its own number, and 2 is expected although a
        // window of axis 1 is active.
        w->mdiArea()->setActiveSubWindow(mFctAxisWindow(true, AxisView::Profile, 1));
        struct Case {
            std::function<void()> failure;
            const char* extra;
        };
        const Case cases[] = {
            {[] { throw CalculationError("gear ratio 0"); }, "Axis #1: gear ratio 0"},  // the active window's axis
            {[] { throw AxisCalculationError(2, "axis index outside the store"); },
             "Axis #2: axis index outside the store"},
        };
        for (const Case& c : cases) {
            messages.shown.clear();
            // The hook changes the description before it throws, so there is something to undo.
            // Finding "Lift" again proves that the command restored the data, not merely that
            // nothing had happened yet.
            gMainWindowDialogs.showUnitsDialog = [&c] {
                mSubSetAxisDescription(1, "Changed");
                c.failure();
            };
            w->mnuUnitsFunction(3)->trigger();
            QCOMPARE(messages.shown.size(), std::size_t(1));
            QCOMPARE(messages.shown[0].icon, MessageIcon::Critical);
            QCOMPARE(QString::fromStdString(messages.shown[0].sMessage),
                     "The command could not be completed. The data have been left as they were.\r\n\r\n" +
                         QString::fromLatin1(c.extra));
            QCOMPARE(msFctGetAxisDescription(1), std::string("Lift"));
            // The menus have to be usable again after a failure, just as after a command that
            // succeeds.
            QVERIFY(w->mnuAxis()->menuAction()->isEnabled());
        }
    }

    // The Window menu's arrangements on the five windows of an axis: from four windows on the
    // tiles form groups, here two of 2 and 3 windows (rows when tiled vertically, columns when
    // tiled horizontally).
    void windowMenuArrangesTheWindows() {
        newAxis(0);
        // Room for tiles above the design window's minimum height (5500 twips).
        w->resize(1400, 1000);
        // The resize has to reach the area before its viewport is measured, because all expected
        // tiles are computed from that size.
        QCoreApplication::processEvents();
        QMdiArea* area = w->mdiArea();
        const QRect view = area->viewport()->rect();
        const int width = view.width(), height = view.height();
        // The upper bounds are exclusive, while a QRect made from two points includes both
        // corners, hence the - 1. Cells that share a bound therefore touch without overlapping.
        auto cell = [](int x0, int x1, int y0, int y1) { return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)); };
        // Gives the window rectangles sorted from top to bottom, then from left to right. If a
        // window is still maximised the list is empty, which makes the comparison fail.
        auto tiles = [area] {
            QList<QRect> r;
            for (QMdiSubWindow* sub : area->subWindowList()) {
                if (sub->isMaximized()) return QList<QRect>{};
                r << sub->geometry();
            }
            std::sort(r.begin(), r.end(),
                      [](const QRect& a, const QRect& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
            return r;
        };

        w->mnuWindowsFunction(2)->trigger();  // tile vertically
        QCOMPARE(tiles(), (QList<QRect>{cell(0, width / 2, 0, height / 2), cell(width / 2, width, 0, height / 2),
                                        cell(0, width / 3, height / 2, height),
                                        cell(width / 3, 2 * width / 3, height / 2, height),
                                        cell(2 * width / 3, width, height / 2, height)}));

        w->mnuWindowsFunction(1)->trigger();  // tile horizontally
        // The left column holds two windows of half the height, the right column three of a third.
        // Sorted by their top edge the columns mix: 0 left, 0 right, 1/3 right, 1/2 left, 2/3
        // right.
        QCOMPARE(tiles(), (QList<QRect>{cell(0, width / 2, 0, height / 2), cell(width / 2, width, 0, height / 3),
                                        cell(width / 2, width, height / 3, 2 * height / 3),
                                        cell(0, width / 2, height / 2, height),
                                        cell(width / 2, width, 2 * height / 3, height)}));

        w->mnuWindowsFunction(0)->trigger();  // cascade: each window further down and right
        QList<QPoint> corners;
        for (QMdiSubWindow* sub : area->subWindowList()) corners << sub->pos();
        // Sorted by height alone, so the x check in the loop is a real one: a window further down
        // must also lie further right.
        std::sort(corners.begin(), corners.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        for (int i = 1; i < corners.size(); ++i) {
            QVERIFY(corners[i].y() > corners[i - 1].y());
            QVERIFY(corners[i].x() > corners[i - 1].x());
        }
    }

    // Tiling leaves a row for minimised windows; Arrange Icons lines them up along the bottom.
    void tilingKeepsTheIconRowAndArrangeIconsLinesThemUp() {
        // Plain widgets in an area of their own are enough here, because the arranging functions
        // work on the area they are given. The option keeps Qt from maximising the next window
        // that is activated after a maximised one.
        QMdiArea area;
        area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        area.resize(600, 400);
        area.show();
        QList<QMdiSubWindow*> windows;
        for (int i = 0; i < 5; ++i) {
            auto* sub = area.addSubWindow(new QWidget);
            sub->setWindowTitle(QString("W%1").arg(i));
            sub->show();
            windows << sub;
        }
        // One window is maximised and two are minimised, so three are left to tile. The maximised
        // one has to be restored first to take part.
        windows[0]->showMaximized();
        windows[3]->showMinimized();
        windows[4]->showMinimized();
        const QRect view = area.viewport()->rect();
        const int iconHeight = windows[3]->height();

        mSubTileSubWindowsHorizontally(area);
        QList<QRect> tiles;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!windows[i]->isMaximized());
            tiles << windows[i]->geometry();
        }
        std::sort(tiles.begin(), tiles.end(), [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
        // One row of minimised windows is kept free at the bottom. Multiplying before dividing
        // spreads the remainder without gaps: with h = 370 the tiles cover rows 0 to 122, 123 to
        // 245 and 246 to 369.
        const int h = view.height() - iconHeight;
        for (int k = 0; k < 3; ++k)
            QCOMPARE(tiles[k], QRect(QPoint(0, k * h / 3), QPoint(view.width() - 1, (k + 1) * h / 3 - 1)));

        for (int i = 0; i < 3; ++i) windows[i]->showMinimized();
        // Moved out of its place on purpose, so that the arranging has something to correct.
        windows[4]->move(300, 100);
        mSubArrangeIcons(area);
        // Here y is the bottom edge of the current row and x the next free left edge. In a view
        // 600 wide, windows of 200 fill a row with three, and the fourth starts a new row above.
        // The test for x > 0 keeps a window wider than the view from leaving an empty row.
        int x = 0, y = view.height();
        QList<QPoint> expected;
        // Left to right along the bottom, a further row above when one is full.
        for (int i = 0; i < 5; ++i) {
            const int width = windows[i]->width();
            if (x > 0 && x + width > view.width()) {
                x = 0;
                y -= iconHeight;
            }
            expected << QPoint(x, y - iconHeight);
            x += width;
        }
        QList<QPoint> placed;
        for (QMdiSubWindow* sub : windows) placed << sub->pos();
        // Sorted like the expected list, bottom row first and then left to right. The check is
        // about the places taken, not about which window stands where.
        std::sort(placed.begin(), placed.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() > b.y() : a.x() < b.x(); });
        QCOMPARE(placed, expected);
    }

    // The technology dialog: its texts, and the answer each way of closing it leaves.
    void technologyDialogAnswers() {
        frmMotorTechnologySelection dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Motor Technology Selection"));
        QCOMPARE(dialog.lblMessage()->text(), QStringLiteral("Please select a motor technology for your application:"));
        QCOMPARE(dialog.cmdCommand(0)->text(), QStringLiteral("Rotary"));
        QCOMPARE(dialog.cmdCommand(1)->text(), QStringLiteral("Linear"));
        QCOMPARE(dialog.cmdCommand(2)->text(), QStringLiteral("Cancel"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(dialog.cmdCommand(i)->palette().color(QPalette::Button), QColor(205, 205, 205));
        const std::pair<int, int16_t> cases[] = {{0, 1}, {1, 2}, {2, 0}};
        for (const auto& [button, answer] : cases) {
            // Reset for each case, so that an answer of the previous button cannot pass for the
            // new one. Rotary must leave 1, Linear 2 and Cancel 0.
            gnMotorTechnology = 0;
            frmMotorTechnologySelection d;
            // Shown with show() instead of through a menu command, so the click can follow
            // directly and no watcher is needed.
            d.show();
            d.cmdCommand(button)->click();
            QCOMPARE(gnMotorTechnology, answer);
            QVERIFY(!d.isVisible());
        }
    }

    // The tools stand for their menu entries.
    void toolsRunTheirCommands() {
        int shown = 0;
        answerTechnology(0, &shown);
        w->tool("vseTopToolbar", "vseToolNew")->trigger();  // File New: a new axis
        QCOMPARE(shown, 1);
        QCOMPARE(mnFctGetAxisCount(), int16_t(1));
        // Item 2 is the design node of the first axis, which shows that the tool went the whole
        // way to the opened windows.
        QCOMPARE(gnMarkedTreeNode, int16_t(2));

        w->tool("vseTopToolbar", "vseToolHelp")->trigger();
        QVERIFY(w->helpViewer() != nullptr);
        QVERIFY(w->helpViewer()->isVisible());
    }

    // Every window of a dropped application goes with it: the sample open with the report of
    // its linear axis 2 active and maximised, New answered No (nothing to save) and the
    // technology choice cancelled leaves no top-level window shown but the main window.
    void newDropsEveryWindowOfTheOldApplication() {
        // The sample needs more of the program folder than init() copies, so the test starts over
        // in a folder that links to the shipped files. The settings file is left out of the links,
        // and the test writes its own instead of working on the shipped one.
        cleanup();
        dir = std::make_unique<TempDir>();
        const std::filesystem::path program(std::getenv("CORVANE_PROGRAM_DIR"));
        for (const auto& e : std::filesystem::directory_iterator(program))
            if (e.path().filename() != "Corvane.Ini")
                std::filesystem::create_symlink(e.path(),
                                                std::filesystem::path(dir->file(e.path().filename().string())));
        dir->write("Corvane.Ini", "[System Settings]\r\nVersion=L\r\n[Unit Settings]\r\nUnits=0\r\n");
        w.reset(mFctStartProgramIn(*dir));
        QVERIFY(w->firstActivationDone());
        // cleanup() has taken the presenter away, so it is installed again before messages can
        // come up.
        mSubSetMessagePresenter(&messages);
        std::string demo = dir->path() + "Demo.Dat";
        w->mSubOpenAppFile(demo);
        QCOMPARE(mnFctGetAxisCount(), int16_t(2));
        // The window is looked up by axis number instead of by slot, so the test does not depend
        // on which linear slot the sample's axis got.
        AxisWindow* report = mFctFindAxisWindowOfAxis(false, AxisView::Report, 2);
        QVERIFY(report != nullptr);
        mSubActivateAxisWindow(report);
        report->showMaximized();
        // Lets the activation and the maximising take effect, since the test is about dropping a
        // window in exactly this state.
        QCoreApplication::processEvents();
        QCOMPARE(w->mdiArea()->activeSubWindow(), report);

        int shown = 0;
        answerTechnology(2, &shown);
        w->mnuFileFunction_Click(0);
        QCOMPARE(shown, 1);
        QCoreApplication::processEvents();
        // The old application is gone although the choice was cancelled: the axes are dropped in
        // any case, and Cancel only keeps a new one from being added.
        QCOMPARE(mnFctGetAxisCount(), int16_t(0));
        QStringList others;
        // A sub window that is taken out of the area but not deleted would become a top-level
        // widget of its own. Looking at the area alone would miss it, so the widgets of the whole
        // application are searched.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible()) others << top->objectName() + " " + top->windowTitle();
        QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
        QVERIFY(windowNames(*w->mdiArea()).isEmpty());
    }
};

QTEST_MAIN(TestMainWindowAxes)
#include "test_main_window_axes.moc"
