// The main window's start-up and shut-down: the loaders in order and a failing one ending the
// program, the start choice, the first activation running once, the bars by the settings, the
// window placement kept in twips, and the close.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QtTest>

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "calc/axis_store.h"
#include "catalog/catalog.h"
#include "core/catalog_lists.h"
#include "core/message_box.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "design/frmAxisDesign.h"
#include "shell/MDIMain.h"
#include "shell/frmMotorTechnologySelection.h"
#include "shell/window_arrays.h"
#include "shell/window_sets.h"
#include "support/temp_dir.h"
#include "windows/axis_window.h"

namespace {

struct RecordingMessageBox : PlainMessageBoxPresenter {
    std::vector<std::string> titles;
    int16_t mnFctShow(const std::string&, int32_t, const std::string& title) override {
        titles.push_back(title);
        return 1;
    }
};

std::filesystem::path programFolder() {
    const char* program = std::getenv("CORVANE_PROGRAM_DIR");
    if (program == nullptr) qFatal("CORVANE_PROGRAM_DIR is not set");
    return program;
}

// The watchers of onNextModal still waiting; each test ends them.
QList<QPointer<QTimer>> gModalWatchers;

void endModalWatchers() {
    for (const QPointer<QTimer>& t : gModalWatchers) delete t.data();
    gModalWatchers.clear();
}

// Runs action on the next modal dialog that shows, once.
void onNextModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    gModalWatchers << timer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

// Answers the technology dialog with its button, counting the dialogs shown.
void answerTechnology(int button, int* shown, std::function<void()> whileOpen = {}) {
    onNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<frmMotorTechnologySelection*>(modal);
        if (dialog == nullptr) return;
        ++*shown;
        if (whileOpen) whileOpen();
        dialog->cmdCommand(button)->click();
    });
}

}  // namespace

class TestMainWindowStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDir> dir;
    RecordingMessageBox box;

    MDIMain* start(int width = 1280, int height = 1024) {
        mSubResetSettings();
        mSubResetSettingsDatabase();
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
        mSubResetAxisStoreState();
        StartupPlatform p;
        p.programFolder = dir->path();
        p.arguments = {"-NOSPLASHSCREEN"};
        p.screenWidth = width;
        p.screenHeight = height;
        mSubSetStartupPlatform(p);
        MDIMain* w = Main();
        if (!QTest::qWaitFor([w] { return w->firstActivationDone(); })) qWarning("no first activation");
        return w;
    }
    void copySettingsDatabase() {
        std::filesystem::copy_file(programFolder() / "Corvane.Mdb", dir->file("Corvane.Mdb"));
    }

private slots:
    void init() {
        dir = std::make_unique<TempDir>();
        box.titles.clear();
        mSubSetPlainMessageBoxPresenter(&box);
        gMainWindowDialogs = {};
    }
    void cleanup() {
        endModalWatchers();
        mSubSetPlainMessageBoxPresenter(nullptr);
        gMainWindowDialogs = {};
        dir.reset();
    }

    // "Load Default Axis": the technology choice comes at once, the start dialog never; a
    // re-activation while the dialog is open starts nothing a second time.
    void loadDefaultAxisAsksForTheTechnologyOnce() {
        copySettingsDatabase();
        dir->write("Corvane.Ini", "[System Settings]\r\nVersion=L\r\n[Options]\r\nLoad Default Axis=True\r\n");
        int startDialogs = 0;
        gMainWindowDialogs.showStartDialog = [&] { ++startDialogs; };
        int technology = 0;
        MDIMain* main = nullptr;
        answerTechnology(0, &technology, [&] {
            main = qobject_cast<MDIMain*>(QApplication::activeModalWidget()->parentWidget());
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(main, &activate);
            main->MDIForm_Activate();
        });
        std::unique_ptr<MDIMain> w(start());
        QCOMPARE(main, w.get());
        QCOMPARE(technology, 1);
        QCOMPARE(startDialogs, 0);
        QCOMPARE(mnFctGetAxisCount(), int16_t(1));
        QVERIFY(gfrmAxisDesign[1]->isMaximized());
        w->MDIForm_Activate();
        QCOMPARE(technology, 1);
        QCOMPARE(mnFctGetAxisCount(), int16_t(1));
        w->close();
    }

    // Without the option the start dialog is asked once, and its recorded choice is carried
    // out: 2 a new axis, any other value than 0 to 2 nothing.
    void startDialogChoiceIsCarriedOut() {
        struct Case {
            int16_t action;
            int technologyDialogs;
        };
        for (const Case c : {Case{2, 1}, Case{5, 0}}) {
            endModalWatchers();
            init();
            copySettingsDatabase();
            int startDialogs = 0;
            MDIMain* main = nullptr;
            gMainWindowDialogs.showStartDialog = [&] {
                ++startDialogs;
                main = qobject_cast<MDIMain*>(QApplication::activeWindow());
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* m = qobject_cast<MDIMain*>(t)) main = m;
                QCOMPARE(main->mnFctStartAction(), int16_t(0));
                main->mSubSetAppFile("", c.action);
                main->MDIForm_Activate();  // a re-activation while the dialog is up
            };
            int technology = 0;
            answerTechnology(2, &technology);
            std::unique_ptr<MDIMain> w(start());
            QTest::qWait(50);
            QCOMPARE(startDialogs, 1);
            QCOMPARE(technology, c.technologyDialogs);
            QCOMPARE(mnFctGetAxisCount(), int16_t(0));  // the choice was cancelled
            QVERIFY(w->mnuFile()->menuAction()->isEnabled());
            QVERIFY(w->tool("vseTopToolbar", "vseToolNew")->isEnabled());
            w->close();
        }
    }

    // The bars and panes follow the settings and the screen.
    void barsFollowTheSettingsAndTheScreen() {
        struct Case {
            const char* options;
            int width, height;
            bool topBar, statusBar, controlBar;
        };
        const Case cases[] = {
            {"", 1280, 1024, true, true, true},
            {"Show Taskbar=False\r\nShow Message Bar=False\r\n", 1280, 1024, false, false, true},
            {"", 640, 480, true, true, false},
        };
        for (const Case& c : cases) {
            init();
            copySettingsDatabase();
            dir->write("Corvane.Ini", std::string("[System Settings]\r\nVersion=L\r\n[Options]\r\n") + c.options);
            std::unique_ptr<MDIMain> w(start(c.width, c.height));
            QCOMPARE(w->band("vseTopToolbar")->isVisible(), c.topBar);
            QCOMPARE(w->picStatusBar()->isVisible(), c.statusBar);
            QCOMPARE(w->picControlBar()->isVisible(), c.controlBar);
            QCOMPARE(w->windowTitle(), QStringLiteral("Corvane Axiplan"));
            QCOMPARE(w->mnuUnitsFunction(0)->text(), QStringLiteral("&English Engineering"));
            if (gnColorDepth >= 257) QCOMPARE(w->mdiArea()->background().color(), QColor(225, 225, 225));
            w->close();
        }
    }

    // The placement is written in twips at the close and restored at the next start; a
    // maximised window starts maximised; status 1 keeps the designed placement.
    void windowPlacementIsKeptInTwips() {
        copySettingsDatabase();
        dir->write("Corvane.Ini",
                   "[System Settings]\r\nVersion=L\r\n[Window Size]\r\nStatus=0\r\nLeft=1500\r\n"
                   "Top=750\r\nWidth=9000\r\nHeight=6000\r\n");
        std::unique_ptr<MDIMain> w(start());
        QCOMPARE(w->frameGeometry(), QRect(100, 50, 600, 400));
        // A frame of 120, 60, 700 x 500 pixels.
        const QSize frame = w->frameGeometry().size() - w->size();
        w->move(120, 60);
        w->resize(QSize(700, 500) - frame);
        QCOMPARE(w->frameGeometry(), QRect(120, 60, 700, 500));
        w->close();
        w.reset();
        const std::string ini = dir->read("Corvane.Ini");
        QVERIFY2(ini.find("[Window Size]\r\nStatus=0\r\nLeft=1800\r\nTop=900\r\nWidth=10500\r\nHeight=7500\r\n") !=
                     std::string::npos,
                 ini.c_str());

        w.reset(start());
        QCOMPARE(w->frameGeometry(), QRect(120, 60, 700, 500));
        w->showMaximized();
        w->close();
        w.reset();
        QVERIFY(dir->read("Corvane.Ini").find("[Window Size]\r\nStatus=2\r\nLeft=1800\r\nTop=900\r\n") !=
                std::string::npos);
        w.reset(start());
        QVERIFY(w->isMaximized());
        w->close();
        w.reset();

        dir->write("Corvane.Ini",
                   "[System Settings]\r\nVersion=L\r\n[Window Size]\r\nStatus=1\r\nLeft=1500\r\n"
                   "Top=750\r\nWidth=9000\r\nHeight=6000\r\n");
        w.reset(start());
        QCOMPARE(w->size(), QSize(1024, 720));
        w->close();
    }

    // Closing: refused while an axis's windows are being created; otherwise every axis and its
    // windows are closed and the settings are written.
    void closeClosesTheAxesAndIsRefusedWhileWindowsAreCreated() {
        copySettingsDatabase();
        std::unique_ptr<MDIMain> w(start());
        bool refused = false;
        int technology = 0;
        answerTechnology(0, &technology, [&] {
            // Runs while the new axis's windows are created.
            QTimer::singleShot(0, [&] { refused = w->mbCreatingAxisWindowsNow() && !w->close() && w->isVisible(); });
        });
        w->mnuAxisSub(0)->trigger();
        QVERIFY(refused);
        QCOMPARE(mnFctGetAxisCount(), int16_t(1));
        QPointer<frmAxisDesign> design = gfrmAxisDesign[1].data();

        std::filesystem::remove(dir->file("Corvane.Ini"));
        QVERIFY(w->close());
        QCOMPARE(mnFctGetAxisCount(), int16_t(0));
        QVERIFY(!design->mbLoaded());
        QCOMPARE(gAxisDesignSlots[1].SlotState, kSlotFree);
        QVERIFY(dir->read("Corvane.Ini").find("[Window Size]") != std::string::npos);
    }

    // The loaders run in order; the first that fails shows its message (and no later one
    // runs), the program ends, asks nothing and writes no settings: the next start is a first
    // run again.
    void failingLoaderEndsTheProgramWithItsMessage() {
        struct Case {
            const char* sql;  // breaks the fixture; nullptr: no settings database at all
            const char* number;
        };
        const Case cases[] = {
            {nullptr, "1001"},
            {"DROP TABLE UnitList", "1002"},
            {"DROP TABLE ConversionFactors", "1004"},
            {"DROP TABLE ParameterSetup", "1003"},
            {"DROP TABLE FunctionalitySettings", "1012"},
        };
        for (const Case& c : cases) {
            init();
            if (c.sql != nullptr) {
                copySettingsDatabase();
                SQLite::Database db(dir->file("Corvane.Mdb"), SQLite::OPEN_READWRITE);
                db.exec(c.sql);
            }
            int startDialogs = 0;
            gMainWindowDialogs.showStartDialog = [&] { ++startDialogs; };
            std::unique_ptr<MDIMain> w(start());
            QVERIFY(w->ended());
            QVERIFY(!w->isVisible());
            QCOMPARE(box.titles.size(), std::size_t(1));
            QVERIFY2(box.titles[0].find(c.number) != std::string::npos, box.titles[0].c_str());
            QCOMPARE(startDialogs, 0);
            w->close();
            QVERIFY(!std::filesystem::exists(dir->file("Corvane.Ini")));
        }
        // The ended program asked the event loop to end; a loop of its own takes that back.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

QTEST_MAIN(TestMainWindowStartup)
#include "test_main_window_startup.moc"
