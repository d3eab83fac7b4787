// The per-axis window arrays: array taken, reused and freed, the five windows of an axis, the
// design window brought up, all windows closed; the window contract of the ten classes; the
// grid row sizing and the colour depth.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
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
#include "shell/window_arrays.h"
#include "shell/window_sets.h"
#include "windows/axis_tree.h"
#include "windows/axis_window.h"

namespace {

constexpr AxisView kViews[] = {AxisView::Design, AxisView::Profile, AxisView::Selection, AxisView::Report,
                               AxisView::Graphs};

// Upper bounds of the ten arrays of a kind: five slot arrays, then five window arrays.
QList<int> upperBounds(bool rotary) {
    QList<int> bounds;
    for (AxisView v : kViews) bounds << mnFctUpperBound(mFctSlotArray(rotary, v));
    if (rotary)
        bounds << mnFctUpperBound(gfrmAxisDesign) << mnFctUpperBound(gfrmProfile) << mnFctUpperBound(gfrmSelect)
               << mnFctUpperBound(gfrmReport) << mnFctUpperBound(gfrmGraphs);
    else
        bounds << mnFctUpperBound(gfrmLinearAxisDesign) << mnFctUpperBound(gfrmLinearProfile)
               << mnFctUpperBound(gfrmLinearSelect) << mnFctUpperBound(gfrmLinearReport)
               << mnFctUpperBound(gfrmLinearGraphs);
    return bounds;
}

// The five records of a kind at slot i as "state/axis" texts.
QStringList records(bool rotary, int i) {
    QStringList r;
    for (AxisView v : kViews) {
        const auto& array = mFctSlotArray(rotary, v);
        r << (static_cast<std::size_t>(i) < array.size() ? QString("%1/%2")
                                                               .arg(array[static_cast<std::size_t>(i)].SlotState)
                                                               .arg(array[static_cast<std::size_t>(i)].SlotAxis)
                                                         : QStringLiteral("none"));
    }
    return r;
}

void freeSlot(bool rotary, int i) {
    for (AxisView v : kViews) mFctSlotArray(rotary, v)[static_cast<std::size_t>(i)].SlotState = kSlotFree;
}

void addAxes(std::initializer_list<int> numbers, bool rotary = true) {
    for (int n : numbers) mSubAddAxis(static_cast<int16_t>(n), rotary ? kRotaryAxisKind : int16_t{0});
}

}  // namespace

class TestWindowArrays : public QObject {
    Q_OBJECT

    std::unique_ptr<QMdiArea> area;

private slots:
    void init() {
        mSubResetWindowArrays();
        mSubResetAxisStoreState();
        gnActiveTreeNode = gnMarkedTreeNode = -1;
        area = std::make_unique<QMdiArea>();
        area->resize(900, 600);
        area->show();
        mSubSetAxisWindowArea(area.get());
    }
    void cleanup() {
        mSubResetWindowArrays();
        mSubSetAxisWindowArea(nullptr);
        area.reset();
        mSubResetAxisStoreState();
    }

    void slotsAreTakenReusedAndFreedLowestFirst() {
        QCOMPARE(upperBounds(true), QList<int>(10, 0));
        // The first axis of a kind grows all ten arrays of its kind to 1.
        QCOMPARE(mnFctTakeWindowSlot(true, true, 7), int16_t(1));
        QCOMPARE(upperBounds(true), QList<int>(10, 1));
        QCOMPARE(upperBounds(false), QList<int>(10, 0));
        QCOMPARE(records(true, 1), QStringList(5, "0/7"));

        QCOMPARE(mnFctTakeWindowSlot(true, true, 8), int16_t(2));
        QCOMPARE(mnFctTakeWindowSlot(true, true, 9), int16_t(3));
        freeSlot(true, 2);
        // The free slot 2 is taken again; nothing grows.
        QCOMPARE(mnFctTakeWindowSlot(true, true, 10), int16_t(2));
        QCOMPARE(upperBounds(true), QList<int>(10, 3));
        QCOMPARE(records(true, 2), QStringList(5, "0/10"));

        // A slot whose records are only partly free is not free.
        mFctSlotArray(true, AxisView::Report)[3].SlotState = kSlotFree;
        QCOMPARE(mnFctTakeWindowSlot(true, true, 11), int16_t(4));

        QCOMPARE(mvFctFindAxisSlot(10, true), int16_t(2));
        QCOMPARE(mvFctFindAxisSlot(10, false), int16_t(-1));
        // An axis held only by a free record has no slot.
        freeSlot(true, 3);
        QCOMPARE(mvFctFindAxisSlot(9, true), int16_t(-1));
        QCOMPARE(mvFctFindAxisSlot(8, true), int16_t(-1));
        // No slot indexes nothing.
        QVERIFY(mFctSlotWindow(gfrmAxisDesign, mvFctFindAxisSlot(9, true)) == nullptr);
        QVERIFY(mFctAxisWindow(true, AxisView::Design, -1) == nullptr);
        QVERIFY(mFctAxisWindow(true, AxisView::Design, 5) == nullptr);
    }

    // The probe only tells the slot, and refuses with five axes in the store.
    void probeChangesNothingAndRefusesWithFiveAxes() {
        addAxes({1, 2, 3, 4});
        QCOMPARE(mnFctTakeWindowSlot(false, true, 1), int16_t(1));  // upper bound 0 + 1
        QCOMPARE(upperBounds(true), QList<int>(10, 0));
        mnFctTakeWindowSlot(true, true, 1);
        mnFctTakeWindowSlot(true, true, 2);
        freeSlot(true, 1);
        QCOMPARE(mnFctTakeWindowSlot(false, true, 3), int16_t(1));
        QCOMPARE(records(true, 1), QStringList(5, "-1/1"));
        addAxes({5});
        QCOMPARE(mnFctTakeWindowSlot(false, true, 3), int16_t(-1));
        QCOMPARE(mnFctTakeWindowSlot(false, false, 3), int16_t(-1));
        // Taking does not look at the number of axes.
        QCOMPARE(mnFctTakeWindowSlot(true, true, 6), int16_t(1));
    }

    void anyFreeSlotOfEitherKind() {
        QVERIFY(!mbFctIsAnyWindowSlotFree());
        mnFctTakeWindowSlot(true, true, 1);
        mnFctTakeWindowSlot(true, false, 2);
        QVERIFY(!mbFctIsAnyWindowSlotFree());
        freeSlot(false, 1);
        QVERIFY(mbFctIsAnyWindowSlotFree());
        freeSlot(true, 1);
        mFctSlotArray(false, AxisView::Graphs)[1].SlotState = kSlotTaken;
        QVERIFY(mbFctIsAnyWindowSlotFree());  // the rotary slot 1
    }

    // The five windows of an axis: created in the order graphs, report, selection, profile,
    // design, tagged with the axis number, the design window activated last.
    void openAxisWindowsCreatesTheFiveWindowsOfTheKind() {
        addAxes({1});
        addAxes({2}, false);
        QCOMPARE(mnFctOpenAxisWindows(true, 1), int16_t(1));
        QCOMPARE(mnFctOpenAxisWindows(false, 2), int16_t(1));
        QVERIFY(!gbCreatingAxisWindows);
        QVERIFY(gbRefreshTimeGraphs);

        QStringList created;
        for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder))
            created << w->objectName() + " " + static_cast<AxisWindow*>(w)->Tag();
        QCOMPARE(created, (QStringList{"frmGraphs 1", "frmReport 1", "frmSelect 1", "frmProfile 1", "frmAxisDesign 1",
                                       "frmLinearGraphs 2", "frmLinearReport 2", "frmLinearSelect 2",
                                       "frmLinearProfile 2", "frmLinearAxisDesign 2"}));
        QCOMPARE(area->activeSubWindow(), static_cast<QMdiSubWindow*>(gfrmLinearAxisDesign[1].data()));
        // The linear axis is the second used axis: its design node is 6 + 2.
        QCOMPARE(gnActiveTreeNode, int16_t(8));
        QCOMPARE(gfrmSelect[1]->windowTitle(), QStringLiteral("Motor Selection - 1"));
        QCOMPARE(gfrmLinearProfile[1]->windowTitle(), QStringLiteral("Velocity Profile - 2"));
    }

    // Closing all frees every record and keeps the arrays' size; the closed windows go, so
    // that the next axis of a slot gets a new window that knows nothing of the former axis.
    void closeAllFreesEverySlotAndReleasesTheWindows() {
        addAxes({1, 2});
        mnFctOpenAxisWindows(true, 1);
        mnFctOpenAxisWindows(true, 2);
        QPointer<frmProfile> profile = gfrmProfile[2].data();
        mSubCloseAllAxisWindows();
        QCOMPARE(records(true, 1), QStringList(5, "-1/1"));
        QCOMPARE(records(true, 2), QStringList(5, "-1/2"));
        QCOMPARE(upperBounds(true), QList<int>(10, 2));
        QVERIFY(gfrmProfile[2].isNull());
        QVERIFY(area->subWindowList().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(profile.isNull());

        mSubResetAxisStoreState();
        addAxes({3, 4});
        QCOMPARE(mnFctOpenAxisWindows(true, 3), int16_t(1));
        QCOMPARE(mnFctOpenAxisWindows(true, 4), int16_t(2));
        QVERIFY(gfrmProfile[2]->mbLoaded());
        QCOMPARE(gfrmProfile[2]->Tag(), QStringLiteral("4"));
        QCOMPARE(gfrmProfile[2]->windowTitle(), QStringLiteral("Velocity Profile - 4"));
        QCOMPARE(upperBounds(true), QList<int>(10, 2));
    }

    // Which design window comes up, by the lowest taken rotary slot r and linear slot l.
    void activateAxisDesignTakesTheLowestSlot() {
        struct Case {
            QList<int> rotary, linear;  // taken array out of 1 to 3
            bool maximise;
            const char* expected;  // "r2", "l1", or "" for none
        };
        const Case cases[] = {
            {{1}, {1}, true, "r1"},  {{}, {2, 3}, false, "l2"}, {{2, 3}, {}, true, ""},
            {{2}, {3}, false, "r2"}, {{3}, {2}, true, "l2"},    {{}, {}, true, ""},
        };
        for (const Case& c : cases) {
            init();
            for (bool rotary : {true, false}) {
                const QList<int>& taken = rotary ? c.rotary : c.linear;
                for (int i = 1; i <= 3; ++i) mnFctTakeWindowSlot(true, rotary, static_cast<int16_t>(10 * rotary + i));
                for (int i = 1; i <= 3; ++i)
                    if (!taken.contains(i)) freeSlot(rotary, i);
            }
            mSubActivateAxisDesign(c.maximise);
            QMdiSubWindow* active = area->activeSubWindow();
            QString found;
            for (int i = 1; i <= 3; ++i) {
                if (active != nullptr && active == mFctAxisWindowIfAny(true, AxisView::Design, static_cast<int16_t>(i)))
                    found = QString("r%1").arg(i);
                if (active != nullptr &&
                    active == mFctAxisWindowIfAny(false, AxisView::Design, static_cast<int16_t>(i)))
                    found = QString("l%1").arg(i);
            }
            QCOMPARE(found, QString::fromLatin1(c.expected));
            if (active != nullptr) QCOMPARE(active->isMaximized(), c.maximise);
        }
    }

    // Each class: caption, tree node on activation, close minimises, unload frees its own slot.
    void everyWindowKeepsTheWindowContract() {
        struct Case {
            bool rotary;
            AxisView view;
            const char* caption;
        };
        const Case cases[] = {
            {true, AxisView::Design, "Axis Design"},        {true, AxisView::Profile, "Velocity Profile"},
            {true, AxisView::Selection, "Motor Selection"}, {true, AxisView::Report, "Report Generator"},
            {true, AxisView::Graphs, "Performance Curves"}, {false, AxisView::Design, "Axis Design"},
            {false, AxisView::Profile, "Velocity Profile"}, {false, AxisView::Selection, "Motor Selection"},
            {false, AxisView::Report, "Report Generator"},  {false, AxisView::Graphs, "Performance Curves"},
        };
        for (const Case& c : cases) {
            init();
            addAxes({4}, c.rotary);
            addAxes({2}, c.rotary);
            const int16_t slot = mnFctOpenAxisWindows(c.rotary, 2);
            AxisWindow* w = mFctAxisWindowIfAny(c.rotary, c.view, slot);
            QVERIFY(w != nullptr);
            QCOMPARE(w->mnAxisNumber(), int16_t(2));
            QCOMPARE(w->windowTitle(), QString(c.caption) + " - 2");
            mSubSetAxisDescription(2, "Feed roll");
            w->mSubSetFormCaption();
            QCOMPARE(w->windowTitle(), QString(c.caption) + " - Feed roll");

            // Axis 2 is the second used axis: node 6 + v.
            gnActiveTreeNode = -1;
            w->Form_Activate();
            QCOMPARE(gnActiveTreeNode, static_cast<int16_t>(6 + static_cast<int>(c.view)));
            QCOMPARE(gnMarkedTreeNode, gnActiveTreeNode);

            w->close();
            QVERIFY(w->isMinimized());
            QVERIFY(w->mbLoaded());
            QCOMPARE(records(c.rotary, slot), QStringList(5, "0/2"));

            w->mSubUnload();
            QVERIFY(!w->mbLoaded());
            QStringList expected(5, "0/2");
            expected[static_cast<int>(std::find(std::begin(kViews), std::end(kViews), c.view) - std::begin(kViews))] =
                "-1/2";
            QCOMPARE(records(c.rotary, slot), expected);
        }
    }

    // In an area smaller than the windows every window starts with its top left corner inside it.
    void windowsStartInsideASmallArea() {
        for (bool rotary : {true, false}) {
            init();
            area->resize(420, 300);
            addAxes({1}, rotary);
            const int16_t slot = mnFctOpenAxisWindows(rotary, 1);
            for (AxisView v : kViews) {
                AxisWindow* w = mFctAxisWindowIfAny(rotary, v, slot);
                QVERIFY(w != nullptr);
                QVERIFY2(w->pos().x() >= 0 && w->pos().y() >= 0,
                         qPrintable(QString("%1 at %2,%3").arg(w->objectName()).arg(w->pos().x()).arg(w->pos().y())));
            }
        }
    }

    // The graphs window redraws its time graphs on activation, but not while it is created.
    void graphsWindowSkipsTheTimeGraphsWhileItIsCreated() {
        addAxes({1});
        static QStringList calls;
        static AxisWindow* (*made)() = nullptr;
        AxisWindow* (*&create)() = mFctWindowSet(true, AxisView::Graphs).Create;
        made = create;
        calls.clear();
        // Listens to the window from its making on.
        create = []() -> AxisWindow* {
            AxisWindow* w = made();
            connect(w, &AxisWindow::refreshed, [](const QString& op) { calls << op; });
            return w;
        };
        mnFctOpenAxisWindows(true, 1);
        create = made;
        QCOMPARE(calls, QStringList{});
        gfrmGraphs[1]->Form_Activate();
        QCOMPARE(calls, QStringList{"mSubRefreshGraph"});
    }

    // fit = Height / RowHeight - 1, rounded half to even.
    void gridRowsFollowTheDataRows() {
        struct Case {
            double height, rowHeight;
            int32_t n;
            int16_t scrollBars;
            int32_t rows;
        };
        const Case cases[] = {
            {2400, 240, 12, 2, 13},  // fit 9
            {2400, 240, 9, 0, 50},  {2400, 240, 10, 2, 11},
            {360, 240, 3, 0, 50},                           // fit 0.5 -> 0: too low for a data row
            {1800, 240, 7, 2, 8},                           // 7.5 - 1 = 6.5 -> 6
            {1800, 240, 6, 0, 50},  {2040, 240, 8, 0, 50},  // 8.5 - 1 = 7.5 -> 8
            {2040, 240, 9, 2, 10},  {2400, 0, 12, 0, 50},   // no row height
        };
        for (const Case& c : cases) {
            const GridRowLayout l = mFctSizeGridRows(c.height, c.rowHeight, c.n);
            QCOMPARE(l.nScrollBars, c.scrollBars);
            QCOMPARE(l.nRows, c.rows);
        }
        struct Grid {
            double Height() const { return 2400; }
            double RowHeight(int row) const { return row == 1 ? 240 : 0; }
            void setScrollBars(int s) { scrollBars = s; }
            void setRows(int r) { rows = r; }
            int scrollBars = -1, rows = -1;
        } grid;
        mSubSizeGridRows(grid, 12);
        QCOMPARE(grid.scrollBars, 2);
        QCOMPARE(grid.rows, 13);
    }

    void colourDepthIsTwoToTheBitsAtMostTwentyFour() {
        const std::pair<int, int32_t> cases[] = {{1, 2}, {8, 256}, {16, 65536}, {24, 16777216}, {32, 16777216}};
        for (const auto& [bits, colours] : cases) QCOMPARE(mnFctColorsForBits(bits), colours);
    }
};

QTEST_MAIN(TestWindowArrays)
#include "test_main_window_arrays.moc"
