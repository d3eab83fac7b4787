// The splash window and the start-up wait it ends.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QtTest>

#include <filesystem>
#include <memory>

#include "core/catalog_lists.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/ui/frmStartup.h"
#include "shell/MDIMain.h"
#include "support/temp_dir.h"

namespace {

// Notes every splash window that is shown.
struct SplashShowSpy : QObject {
    int shown = 0;
    // Sits on the application object, so it sees the events of every widget; returning false lets
    // each event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<frmStartup*>(watched) != nullptr) ++shown;
        return false;
    }
};

// Null when no main window exists, which cleanup() relies on: deleting null does nothing.
MDIMain* findMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<MDIMain*>(w)) return main;
    return nullptr;
}

}  // namespace

class TestSplash : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;

    // Main with the given arguments in a program folder that holds the settings database.
    MDIMain* start(std::vector<std::string> arguments) {
        // Settings and catalog lists are global and outlive a test, so they are reset before the
        // program folder moves to this test's directory.
        mSubResetSettings();
        mSubResetCatalogLists();
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        if (program == nullptr) qFatal("CORVANE_PROGRAM_DIR is not set");
        std::filesystem::copy_file(std::filesystem::path(program) / "Corvane.Mdb", dir->file("Corvane.Mdb"),
                                   std::filesystem::copy_options::overwrite_existing);
        StartupPlatform p;
        p.programFolder = dir->path();
        p.arguments = std::move(arguments);
        p.screenWidth = 1280;
        p.screenHeight = 1024;
        mSubSetStartupPlatform(p);
        // Main() returns only once the start-up wait is over. Whatever has to happen during the
        // wait must be queued on a timer before this call.
        return Main();
    }

private slots:
    void init() { dir = std::make_unique<TempDir>(); }
    // Qt Test also runs this after a failed check, which leaves the test function early, so
    // windows are released here and not in the tests. They go before the folder they were started
    // from.
    void cleanup() {
        delete findMainWindow();
        mSubUnloadStartupWindow();
        dir.reset();
    }

    void windowShowsVersionNoticesAndOkay() {
        // The expected "Version " and "OK" below are the texts of language 0, so it is set before
        // the window is built.
        gnLanguage = 0;
        frmStartup w;
        QCOMPARE(w.lblVersion()->text(), QString::fromStdString("Version " + msFctGetProgramVersion()));
        QCOMPARE(w.lblCopyright()->text(), QString::fromStdString(msFctGetResText(kTextFurtherInformation) + "\n\n" +
                                                                  msFctGetResText(kTextCopyright)));
        QCOMPARE(w.cmdOkay()->text(), QStringLiteral("OK"));
        QCOMPARE(w.cmdOkay()->palette().color(QPalette::Button), QColor(205, 205, 205));
        QCOMPARE(w.size(), QSize(509, 430));
    }

    // Full width 7515 twips in 23 steps: step k is 7515 / 23 x k rounded (326.74 per step).
    void barGrowsInTwentyThreeStepsAndStopsFull() {
        frmStartup w;
        QCOMPARE(w.tmrSystem()->interval(), 200);
        QVERIFY(w.tmrSystem()->isActive());
        QCOMPARE(w.nProgressWidth(), int16_t(90));
        // Tick 1 replaces the initial 90 rather than adding to it: 326.74 rounds to 327. Tick 22
        // gives 7188.26, so 7188. Tick 23 fills the bar with the timer still running, and only
        // tick 24 stops it.
        const struct {
            int tick;
            int16_t width;
            bool running;
        } steps[] = {{1, 327, true},   {2, 653, true},   {11, 3594, true},
                     {22, 7188, true}, {23, 7515, true}, {24, 7515, false}};
        int ticks = 0;
        for (const auto& s : steps) {
            while (ticks < s.tick) {
                // Called directly with no event loop running, so the real 200 ms timer cannot add
                // ticks of its own.
                w.tmrSystem_Timer();
                ++ticks;
            }
            QCOMPARE(w.nProgressWidth(), s.width);
            QCOMPARE(w.tmrSystem()->isActive(), s.running);
        }
        // The label is measured in pixels, 15 twips each: 7515 / 15 = 501.
        QCOMPARE(w.lblProgress()->width(), 7515 / 15);
    }

    void okayFillsTheBarAtTheNextTick() {
        frmStartup w;
        for (int i = 0; i < 3; ++i) w.tmrSystem_Timer();
        QCOMPARE(w.nProgressWidth(), int16_t(980));  // 326.74 x 3
        // Cleared first, because an earlier test may have left it true and the check after the
        // click would then prove nothing.
        gbStartupDone = false;
        QTest::mouseClick(w.cmdOkay(), Qt::LeftButton);
        QVERIFY(gbStartupDone);
        // The click only sets the flag. The next tick both fills the bar and stops the timer,
        // where an undisturbed run needs two ticks for that.
        QCOMPARE(w.nProgressWidth(), int16_t(980));
        w.tmrSystem_Timer();
        QCOMPARE(w.nProgressWidth(), int16_t(7515));
        QVERIFY(!w.tmrSystem()->isActive());
    }

    // The main window waits with its load until Okay, then shows itself and unloads the splash.
    void okayEndsTheWaitAtOnce() {
        // Both flags start at the failing value, so the test fails if the timer callback never
        // runs or returns early.
        bool mainShownBeforeOkay = true;
        bool splashShown = false;
        QTimer::singleShot(300, [&] {
            frmStartup* splash = mfrmFctStartupWindow();
            QVERIFY(splash != nullptr);
            splashShown = splash->isVisible();
            MDIMain* main = findMainWindow();
            // A missing main window counts as a failure too: it must already exist, still hidden,
            // while the splash is up.
            mainShownBeforeOkay = main == nullptr || main->isVisible();
            QTest::mouseClick(splash->cmdOkay(), Qt::LeftButton);
        });
        QElapsedTimer clock;
        clock.start();
        MDIMain* w = start({});
        const qint64 elapsed = clock.elapsed();
        QVERIFY(splashShown);
        QVERIFY(!mainShownBeforeOkay);
        // Upper bounds are generous: a loaded machine delivers timer events late.
        QVERIFY2(elapsed >= 300 && elapsed < 4000, qPrintable(QString::number(elapsed)));
        QVERIFY(gbStartupDone);
        QVERIFY(!w->tmrSystem()->isActive());
        QVERIFY(w->isVisible());
        QVERIFY(mfrmFctStartupWindow() == nullptr);
    }

    void withoutOkayTheWaitEndsAfterFiveSeconds() {
        // Stays 0 if the splash is already gone, which fails the lower bound of 6861 (7515 * 21 /
        // 23 in integers). A bar at tick 21 is 6862 wide and passes.
        int16_t barAtTheEnd = 0;
        // A default coarse timer may be off by 5 percent, about 250 ms here, and could fire after
        // the wait has ended at 5 s.
        QTimer::singleShot(4950, Qt::PreciseTimer, [&] {
            if (frmStartup* splash = mfrmFctStartupWindow()) {
                barAtTheEnd = splash->nProgressWidth();
            }
        });
        QElapsedTimer clock;
        clock.start();
        MDIMain* w = start({});
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 5000 && elapsed < 10000, qPrintable(QString::number(elapsed)));
        // Full after 23 ticks (4.6 s); allow two late ticks on a loaded machine.
        QVERIFY2(barAtTheEnd >= 7515 * 21 / 23, qPrintable(QString::number(barAtTheEnd)));
        QVERIFY(gbStartupDone);
        QVERIFY(w->isVisible());
        QVERIFY(mfrmFctStartupWindow() == nullptr);
    }

    void switchSuppressesSplashAndWait() {
        // The splash is unloaded by the time start() returns, so a brief showing can only be
        // caught by watching events during the call.
        SplashShowSpy spy;
        qApp->installEventFilter(&spy);
        QElapsedTimer clock;
        clock.start();
        MDIMain* w = start({"-NOSPLASHSCREEN"});
        const qint64 elapsed = clock.elapsed();
        qApp->removeEventFilter(&spy);
        QCOMPARE(spy.shown, 0);
        // Well below the 5 s of a full wait, so a wait that still ran would fail here.
        QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
