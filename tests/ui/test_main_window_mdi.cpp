// The main window's frame around its axis windows: the caption while windows are maximised,
// a tree click among maximised windows, the tree pane and its stored width, Arrange Icons.
#include <QAction>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QtTest/QtTest>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "shell/MDIMain.h"
#include "shell/window_sets.h"
#include "support/program_start.h"
#include "support/temp_dir.h"
#include "windows/axis_tree.h"
#include "windows/axis_window.h"

namespace {

struct SilentMessages : MessagePresenter {
    int16_t mnFctShowModal(const MessageLayout&) override { return kAnswerNo; }
};

}  // namespace

class TestMainWindowMdi : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    std::unique_ptr<MDIMain> w;
    SilentMessages messages;

    // A new rotary axis with its five windows and a title; its design window comes up
    // maximised, as after New Axis.
    AxisWindow* addAxis(int16_t n, const std::string& title) {
        mSubAddAxis(n, kRotaryAxisKind);
        mSubSetAxisDescription(n, title);
        int16_t slot = -1;
        w->mSubActivateNewAxis(true, n, slot);
        mSubBuildAxisTree();
        AxisWindow* design = mFctAxisWindow(true, AxisView::Design, slot);
        mSubActivateAxisWindow(design);
        design->showMaximized();
        return design;
    }

    // The program started on a settings file that holds the sections given after the first.
    void start(const std::string& sections) {
        dir->write("Corvane.Ini", "[System Settings]\r\nVersion=L\r\n[Unit Settings]\r\nUnits=0\r\n" + sections);
        w.reset(mFctStartProgramIn(*dir));
        QVERIFY(w->firstActivationDone());
        QVERIFY(!w->ended());
        mSubSetMessagePresenter(&messages);
    }

private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        for (const char* f : {"Corvane.Mdb", "DATATEMP.MDB"})
            std::filesystem::copy_file(std::filesystem::path(program) / f, dir->file(f));
        std::filesystem::create_directory(dir->file("Data"));
        start("");
    }
    void cleanup() {
        mSubSetMessagePresenter(nullptr);
        if (w) {
            mSubResetAxisStore();
            w->close();
        }
        w.reset();
        gMainWindowDialogs = {};
        dir.reset();
    }

    // Another file opened over a maximised axis window: the caption names the window now in
    // front and nothing of the axes that went; restored or gone, only text 31 is left.
    void captionIsRebuiltNotAppended() {
        const std::string file = dir->file("Feed.dat");
        addAxis(1, "Leadscrew feed");
        QVERIFY(mbFctWriteAppFile(file));
        w->mSubCloseAllAxes();
        QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan"));

        AxisWindow* winder = addAxis(1, "Winder");
        QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan - [Axis Design - Winder]"));
        addAxis(2, "Spindle");
        QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan - [Axis Design - Spindle]"));
        winder->showNormal();
        mSubActivateAxisWindow(winder);
        QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan"));

        w->mSubOpenAppFile(file);
        QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan - [Axis Design - Leadscrew feed]"));
        w->mdiArea()->activeSubWindow()->showNormal();
        QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan"));
        w->mdiArea()->activeSubWindow()->showMaximized();
        w->mSubCloseAllAxes();
        QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan"));
    }

    // Among maximised windows a tree click brings the window up maximised, a minimised one
    // too; the caption, the selected node and the marked node then name the same window.
    // A node that brings nothing up leaves the selection on the marked node.
    void treeClickFollowsTheMaximisedState() {
        addAxis(1, "Winder");
        addAxis(2, "Spindle");
        OutlineTree* tree = w->outTree();
        auto agree = [&](int node, QMdiSubWindow* window) {
            QCOMPARE(w->mdiArea()->activeSubWindow(), window);
            QCOMPARE(tree->ListIndex(), node);
            QCOMPARE(gnActiveTreeNode, int16_t(node));
            QCOMPARE(gnMarkedTreeNode, int16_t(node));
            QCOMPARE(tree->PictureType(node), 2);
            const QString expected = window->isMaximized() ? "Corvane Axiplan - [" + window->windowTitle() + "]"
                                                           : QStringLiteral("Corvane Axiplan");
            QCOMPARE(w->windowTitle(), expected);
        };
        AxisWindow* spindleDesign = mFctAxisWindow(true, AxisView::Design, 2);
        agree(8, spindleDesign);

        struct Case {
            int node;
            AxisView view;
            int16_t slot;
            bool minimiseFirst;
        };
        const Case cases[] = {
            {5, AxisView::Report, 1, false},  // report of the first axis, normal before
            {9, AxisView::Profile, 2, true},  // profile of the second axis, minimised before
            {2, AxisView::Design, 1, false},  // maximised before
        };
        for (const Case& c : cases) {
            AxisWindow* window = mFctAxisWindow(true, c.view, c.slot);
            if (c.minimiseFirst) {
                window->showMinimized();
                mSubActivateAxisWindow(spindleDesign);
                QVERIFY(spindleDesign->isMaximized());
            }
            tree->SetListIndex(c.node);
            w->outTree_Click();
            QVERIFY(window->isMaximized());
            agree(c.node, window);
            QVERIFY(w->windowTitle().contains(c.slot == 1 ? "Winder" : "Spindle"));
        }

        // Restored, the windows keep the normal state; a minimised one comes back normal.
        w->mdiArea()->activeSubWindow()->showNormal();
        AxisWindow* graphs = mFctAxisWindow(true, AxisView::Graphs, 2);
        graphs->showMinimized();
        mSubActivateAxisWindow(mFctAxisWindow(true, AxisView::Design, 1));
        tree->SetListIndex(12);
        w->outTree_Click();
        QVERIFY(!graphs->isMaximized() && !graphs->isMinimized());
        agree(12, graphs);

        for (int node : {0, 1, 7}) {
            tree->SetListIndex(node);
            w->outTree_Click();
            agree(12, graphs);
        }
    }

    // The Window menu's list brings a window up as the tree does.
    void windowListFollowsTheMaximisedState() {
        addAxis(1, "Winder");
        AxisWindow* report = mFctAxisWindow(true, AxisView::Report, 1);
        QVERIFY(!report->isMaximized());
        emit w->mnuWindowList()->aboutToShow();
        QAction* entry = nullptr;
        for (QAction* a : w->mnuWindowList()->actions())
            if (a->text().endsWith(report->windowTitle())) entry = a;
        QVERIFY(entry != nullptr);
        entry->trigger();
        QCOMPARE(w->mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow*>(report));
        QVERIFY(report->isMaximized());
        QCOMPARE(w->windowTitle(), "Corvane Axiplan - [" + report->windowTitle() + "]");
    }

    // The tree shows every item whole: the pane opens wide enough for the marked view nodes,
    // and a longer axis title scrolls instead of being cut.
    void treeLabelsAreShownWhole() {
        addAxis(1, "");
        OutlineTree* tree = w->outTree();
        gnActiveTreeNode = 6;  // the widest view node carries the mark
        mSubMarkActiveTreeNode();
        QTest::qWait(10);
        // The column takes the width of its widest item; nothing to scroll, so all fit.
        QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);

        mSubSetAxisDescription(1, "Cross-cutting knife feed of the second winder");
        mSubBuildAxisTree();
        QTest::qWait(10);
        QVERIFY(tree->header()->sectionSize(0) > tree->viewport()->width());
        QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
    }

    // The splitter widens the tree pane; its width is written beside the window placement and
    // the next start opens the pane at it.
    void treePaneWidthIsKept() {
        const int first = w->picControlBar()->width();
        QVERIFY(first > 0);
        QSplitter* splitter = w->splControlBar();
        splitter->setSizes({first + 100, splitter->width() - first - 100});
        QCOMPARE(w->picControlBar()->width(), first + 100);
        QCOMPARE(gfnMainWindowPlacement().treeWidth, int16_t((first + 100) * 15));

        w->close();
        w.reset();
        start("[Window Size]\r\nStatus=0\r\nLeft=0\r\nTop=0\r\nWidth=15000\r\nHeight=9000\r\nTree Width=4500\r\n");
        QTest::qWait(10);
        QCOMPARE(w->picControlBar()->width(), 300);
    }

    // The five windows of a closed axis, minimised behind the maximised window of the other
    // axis, are laid out side by side from the bottom left, each in front of that window.
    void arrangeIconsShowsTheWindowsOfAClosedAxis() {
        addAxis(1, "Winder");
        addAxis(2, "Spindle");
        AxisWindow* front = mFctAxisWindow(true, AxisView::Design, 1);
        QList<QMdiSubWindow*> closed;
        for (AxisView v :
             {AxisView::Report, AxisView::Selection, AxisView::Profile, AxisView::Design, AxisView::Graphs}) {
            AxisWindow* window = mFctAxisWindow(true, v, 2);
            window->showMinimized();
            closed << window;
        }
        mSubActivateAxisWindow(front);
        QVERIFY(front->isMaximized());
        w->mnuWindowsFunction(3)->trigger();
        const QRect view = w->mdiArea()->viewport()->rect();
        const QList<QMdiSubWindow*> stack = w->mdiArea()->subWindowList(QMdiArea::StackingOrder);
        int bottomRow = 0;
        for (QMdiSubWindow* icon : closed) {
            QVERIFY(icon->isMinimized());
            QVERIFY(view.contains(icon->geometry()));
            QVERIFY(stack.indexOf(icon) > stack.indexOf(front));
            for (QMdiSubWindow* other : closed)
                QVERIFY(other == icon || !other->geometry().intersects(icon->geometry()));
            if (icon->geometry().bottom() == view.bottom()) ++bottomRow;
        }
        // As many as fit side by side in the bottom row.
        QCOMPARE(bottomRow, std::min<int>(5, view.width() / closed[0]->width()));
    }
};

QTEST_MAIN(TestMainWindowMdi)
#include "test_main_window_mdi.moc"
