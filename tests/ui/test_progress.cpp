// The progress window behind the engine's progress interface.
// Mouse clicks go through the window system, which keeps them from windows that a modal
// window blocks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/catalog_databases.h"
#include "catalog/rotary_search.h"
#include "catalog/search_threads.h"
#include "catalog/synthetic_catalog.cpp"  // the builder of the tests' synthetic catalog
#include "core/progress.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/ui/frmProgress.h"
#include "shell/MDIMain.h"
#include "support/sample_axes.h"
#include "support/temp_dir.h"

namespace {

// Counts the paint events of one widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Counts the activations and deactivations of one window.
struct ActivationCounter : QObject {
    int changes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) ++changes;
        return false;
    }
};

void busyWait(int microseconds) {
    QElapsedTimer t;
    t.start();
    while (t.nsecsElapsed() < microseconds * 1000LL) {
    }
}

}  // namespace

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gnLanguage = 0; }

    void windowStartsEmpty() {
        frmProgress w;
        QCOMPARE(w.cmdCancel()->text(), QStringLiteral("Cancel"));
        QCOMPARE(w.lblMotors()->text(), QStringLiteral("-"));
        QVERIFY(!w.mbFctCancelled());
        QCOMPARE(w.size(), QSize(8910 / 15, 915 / 15));
    }

    // Usable width 8670 - 60 = 8610 twips; step = 8610 / n rounded, halves to even; the bar
    // starts at 15 twips and grows one step per advancing tick, also past the announced count.
    void barGrowsOneStepPerAdvancingTick() {
        const struct {
            int16_t steps;
            int ticks;
            int16_t stepWidth;
            int bar;
        } cases[] = {
            {7, 3, 1230, 15 + 3 * 1230},
            {20, 20, 430, 15 + 20 * 430},  // 430.5 goes down to even
            {60, 61, 144, 15 + 61 * 144},  // 143.5 goes up to even; one tick more than announced
            {3, 0, 2870, 15},
            {0, 5, 0, 15},
            {-2, 5, 0, 15},
        };
        for (const auto& c : cases) {
            frmProgress w;
            w.mSubInitializeProgressBar(c.steps);
            for (int i = 0; i < c.ticks; ++i) w.mbFctProgressBarTick(true, 0);
            QCOMPARE(w.nStepWidth(), c.stepWidth);
            QCOMPARE(w.nBarWidth(), c.bar);
            w.mbFctProgressBarTick(false, 0);
            QCOMPARE(w.nBarWidth(), c.bar);
        }
    }

    void initialisationRestartsTheBar() {
        frmProgress w;
        w.mSubInitializeProgressBar(7);
        w.mbFctProgressBarTick(true, 1);
        w.mbFctProgressBarTick(true, 1);
        w.mSubInitializeProgressBar(10);
        QCOMPARE(w.nBarWidth(), 15);
        w.mbFctProgressBarTick(true, 1);
        QCOMPARE(w.nBarWidth(), 15 + 861);
    }

    void countTextChangesOnlyWithTheCount() {
        frmProgress w;
        w.mSubInitializeProgressBar(0);
        w.mbFctProgressBarTick(true, 12);
        QCOMPARE(w.lblMotors()->text(), QStringLiteral(" 12 Motor(s) Found."));
        w.lblMotors()->setText("kept");
        w.mbFctProgressBarTick(true, 12);
        QCOMPARE(w.lblMotors()->text(), QStringLiteral("kept"));
        w.mbFctProgressBarTick(false, 13);
        QCOMPARE(w.lblMotors()->text(), QStringLiteral("kept"));
        w.mbFctProgressBarTick(true, 13);
        QCOMPARE(w.lblMotors()->text(), QStringLiteral(" 13 Motor(s) Found."));
    }

    // A search loop ticks until the tick reports Cancel; meanwhile only the progress window
    // takes input.
    void cancelStopsARunningLoop() {
        QWidget owner;
        owner.resize(400, 300);
        owner.show();
        QPushButton other("other");
        other.show();
        int otherClicks = 0;
        connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });

        QtProgressReporter reporter(&owner);
        reporter.mSubShowProgress("Searching Family A");
        frmProgress* w = reporter.loadedWindow();
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("Searching Family A"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), &owner);
        QCOMPARE(QApplication::activeModalWidget(), w);

        reporter.mSubInitializeProgressBar(10000);
        QTimer::singleShot(60, [&] { QTest::mouseClick(&other, Qt::LeftButton); });
        QTimer::singleShot(150, [&] {
            QTest::keyClick(w, Qt::Key_Escape);
            QTest::mouseClick(w->cmdCancel(), Qt::LeftButton);
        });
        QElapsedTimer clock;
        clock.start();
        int ticks = 0;
        while (!reporter.mbFctProgressBarTick(true, static_cast<int16_t>(ticks / 10))) {
            ++ticks;
            busyWait(200);
            if (clock.elapsed() > 5000) break;
        }
        QVERIFY2(clock.elapsed() < 2000, "Cancel did not stop the loop");
        QVERIFY(ticks > 0);
        QCOMPARE(otherClicks, 0);
        QVERIFY(w->isVisible());  // Escape does not close it; its user hides it

        // Every later tick reports Cancel, advancing or not, until the next initialisation.
        QVERIFY(reporter.mbFctProgressBarTick(false, 0));
        QVERIFY(reporter.mbFctProgressBarTick(true, 0));
        QVERIFY(reporter.mbFctCancelled());
        reporter.mSubInitializeProgressBar(5);
        QVERIFY(!reporter.mbFctProgressBarTick(true, 0));

        reporter.mSubHideProgress();
        QVERIFY(!w->isVisible());
        QTest::mouseClick(&other, Qt::LeftButton);
        QCOMPARE(otherClicks, 1);
    }

    // When a search is over, the window that was active when it began is active again with its
    // focus widget and its shortcuts: after the progress window is hidden, and also when the
    // window system activates the progress window only after it was hidden (it mapped the window
    // while the search kept the events waiting). A window the user activated meanwhile keeps it.
    void activationReturnsToTheWindowOfTheSearch() {
        QWidget owner;
        owner.resize(400, 300);
        auto* edit = new QLineEdit(&owner);
        auto* other = new QLineEdit(&owner);
        other->move(0, 40);
        int opened = 0;
        auto* open = new QAction(&owner);
        open->setShortcut(QKeySequence::Open);
        owner.addAction(open);
        connect(open, &QAction::triggered, [&] { ++opened; });
        QWidget elsewhere;
        elsewhere.resize(200, 100);
        elsewhere.show();
        owner.show();
        QtProgressReporter reporter(&owner);

        enum class End { Hidden, ActivatedAfterHide, UserMovedOn };
        for (End end : {End::Hidden, End::ActivatedAfterHide, End::UserMovedOn}) {
            QApplication::setActiveWindow(&owner);
            QVERIFY(QTest::qWaitForWindowActive(&owner));
            edit->setFocus();
            QCOMPARE(QApplication::focusWidget(), edit);

            reporter.mSubShowProgress("Searching");
            frmProgress* w = reporter.loadedWindow();
            QApplication::setActiveWindow(w);
            if (end == End::UserMovedOn) QApplication::setActiveWindow(&elsewhere);
            reporter.mSubHideProgress();
            QVERIFY(!w->isVisible());
            // What the window system does with a window it mapped after it was hidden.
            if (end == End::ActivatedAfterHide) QApplication::setActiveWindow(w);
            QCoreApplication::processEvents();

            QWidget* expected = end == End::UserMovedOn ? &elsewhere : &owner;
            QTRY_COMPARE(QApplication::activeWindow(), expected);
            if (end == End::UserMovedOn) continue;
            QCOMPARE(QApplication::focusWidget(), edit);
            const int before = opened;
            QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(opened, before + 1);
        }
    }

    // Searches of several entries, each showing the progress window, which the window system
    // activates: the window of the search is active again when the hide returns, so it draws its
    // results active, and no activation follows that would repaint it once more.
    void activationIsBackWhenTheHideReturns() {
        QWidget owner;
        owner.resize(400, 300);
        auto* edit = new QLineEdit(&owner);
        owner.show();
        QtProgressReporter reporter(&owner);
        ActivationCounter counter;
        owner.installEventFilter(&counter);
        for (int search = 0; search < 3; ++search) {
            QApplication::setActiveWindow(&owner);
            QVERIFY(QTest::qWaitForWindowActive(&owner));
            edit->setFocus();
            for (int entry = 0; entry < 3; ++entry) {
                reporter.mSubShowProgress("Searching");
                QApplication::setActiveWindow(reporter.loadedWindow());
                reporter.mSubInitializeProgressBar(4);
                for (int16_t step = 0; step < 4; ++step) reporter.mbFctProgressBarTick(true, step);
            }
            reporter.mSubHideProgress();
            QCOMPARE(QApplication::activeWindow(), &owner);
            QCOMPARE(QApplication::focusWidget(), edit);
            counter.changes = 0;
            owner.repaint();  // the results drawn
            QTest::qWait(2 * frmProgress::kEventInterval);
            QCOMPARE(counter.changes, 0);
            QCOMPARE(QApplication::activeWindow(), &owner);
        }
    }

    // A fast loop lets the window repaint only every kEventInterval ms.
    void fastLoopRepaintsAtMostEveryFiftyMilliseconds() {
        QtProgressReporter reporter;
        reporter.mSubShowProgress("Fast");
        frmProgress* w = reporter.loadedWindow();
        // The count changes with every tick, so every pass of events repaints it.
        PaintCounter counter;
        w->lblMotors()->installEventFilter(&counter);
        reporter.mSubInitializeProgressBar(32000);
        QElapsedTimer clock;
        clock.start();
        int ticks = 0;
        while (clock.elapsed() < 300) {
            reporter.mbFctProgressBarTick(true, static_cast<int16_t>(ticks % 100));
            ++ticks;
            busyWait(20);
        }
        QVERIFY(ticks > 1000);
        QVERIFY(counter.paints >= 1);
        QVERIFY2(counter.paints <= 300 / frmProgress::kEventInterval + 2, qPrintable(QString::number(counter.paints)));
        reporter.mSubHideProgress();
    }

    // The pairs done and to do stand beside the count; a new bar clears them.
    void pairsAreShownBesideTheCount() {
        frmProgress w;
        w.mSubInitializeProgressBar(10);
        QCOMPARE(w.lblPairs()->text(), QString());
        w.mSubShowPairs(0, 24000);
        QCOMPARE(w.lblPairs()->text(), QStringLiteral(" 0 / 24000 Pairs Tested."));
        w.mSubShowPairs(1200, 24000);
        QCOMPARE(w.lblPairs()->text(), QStringLiteral(" 1200 / 24000 Pairs Tested."));
        QVERIFY(w.lblPairs()->geometry().left() >= w.lblMotors()->geometry().right());
        QVERIFY(w.lblPairs()->geometry().right() <= w.width());
        w.mSubInitializeProgressBar(3);
        QCOMPARE(w.lblPairs()->text(), QString());
    }

    // While a search waits for its workers it polls: the window's events run, so Cancel is seen.
    void pollLetsCancelThrough() {
        QtProgressReporter reporter;
        reporter.mSubShowProgress("Waiting");
        frmProgress* w = reporter.loadedWindow();
        reporter.mSubInitializeProgressBar(10);
        QTimer::singleShot(30, [&] { QTest::mouseClick(w->cmdCancel(), Qt::LeftButton); });
        QElapsedTimer clock;
        clock.start();
        bool cancelled = false;
        while (!cancelled && clock.elapsed() < 5000) {
            cancelled = reporter.mbFctProgressPoll();
            busyWait(200);
        }
        QVERIFY(cancelled);
        reporter.mSubHideProgress();
    }

    // A search of a large catalog with its pairs on four worker threads: the window runs its
    // events during the search (a timer clicks Cancel), Cancel ends it with the pairs shown short
    // of the total, and what was found stays.
    void cancelStopsAThreadedSearch() {
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        if (program == nullptr) QSKIP("CORVANE_PROGRAM_DIR names no program folder");
        QVERIFY(shipped_test::mbFctLoadShippedProgram(program));
        TempDir dir;
        SyntheticCatalogShape shape;
        shape.families = 1;
        shape.motorsPerFamily = 2000;  // 2000 x 3 pairings x 40 drives: 240,000 pairs
        std::string error;
        QVERIFY2(mbFctBuildSyntheticCatalog(dir.file(kServoCatalog), shape, error), error.c_str());
        QVERIFY(mbFctUseSyntheticServoCatalog(dir.path()));
        mSubCalcMechanismChain(shipped_test::kRotaryAxis);
        mSubCalcRotaryRMSTorque(shipped_test::kRotaryAxis, false);
        std::vector<double> demand(5, 0.0);
        mbFctGetRotaryDemandArray(shipped_test::kRotaryAxis, demand, false);

        MotorModelBinding binding(true, shipped_test::kRotaryAxis);
        int16_t first = 1;
        RotarySearchArguments a = mFctSyntheticSearch(0, demand, shipped_test::kRotaryAxis);
        a.DriveCount = binding.DLLFctSendDriveParameters(first);
        QtProgressReporter reporter;
        mSubSetProgressReporter(&reporter);
        mSubSetSearchThreads(4);
        // Cancel once the first pairs are shown.
        QTimer clicker;
        clicker.setInterval(5);
        bool clicked = false;
        connect(&clicker, &QTimer::timeout, [&] {
            frmProgress* w = reporter.loadedWindow();
            if (clicked || w == nullptr || w->lblPairs()->text().isEmpty() || w->lblPairs()->text().startsWith(" 0 "))
                return;
            clicked = true;
            QTest::mouseClick(w->cmdCancel(), Qt::LeftButton);
        });
        clicker.start();
        std::vector<RotaryCandidateRecord> candidates;
        mSubSaveMotorSelection(shipped_test::kRotaryAxis);
        const int16_t found = mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, candidates, binding);
        mSubRestoreMotorSelection(shipped_test::kRotaryAxis);
        mSubSetSearchThreads(0);
        mSubSetProgressReporter(nullptr);
        clicker.stop();
        QVERIFY(clicked);
        QVERIFY(a.Cancelled);
        QVERIFY(a.RateNow);
        QCOMPARE(static_cast<std::size_t>(found) + 1, candidates.size());
        const QString pairs = reporter.loadedWindow()->lblPairs()->text();
        QVERIFY2(pairs.endsWith(QStringLiteral(" / 240000 Pairs Tested.")), qPrintable(pairs));
        QVERIFY2(pairs.section(' ', 1, 1).toLongLong() < 240000, qPrintable(pairs));
        reporter.mSubHideProgress();
        shipped_test::mSubUnloadShippedProgram();
    }

    // The main window sets the progress window as the engine's progress and unloads it when
    // it closes.
    void mainWindowHostsTheProgressWindow() {
        TempDir dir;
        gsSettingsFile = dir.file("Corvane.Ini");
        auto* main = new MDIMain();
        QtProgressReporter* reporter = main->progressReporter();
        QCOMPARE(&gProgress(), static_cast<ProgressReporter*>(reporter));
        gProgress().mSubShowProgress("Search");
        QPointer<frmProgress> w = reporter->loadedWindow();
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), main);
        gProgress().mSubHideProgress();
        main->close();
        QVERIFY(w.isNull());
        delete main;
        // Without a program window the engine's progress is silent and never cancelled.
        QVERIFY(!gProgress().mbFctProgressBarTick(true, 1));
    }
};

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
