// The progress window behind the engine's progress interface.
// Mouse clicks go through the window system, which keeps them from windows that a modal
// window blocks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include "core/progress.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/ui/frmProgress.h"
#include "shell/MDIMain.h"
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
