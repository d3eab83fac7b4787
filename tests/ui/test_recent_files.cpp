// The recent files in the main window's File menu and tool band.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QtTest>

#include <filesystem>

#include "core/catalog_lists.h"
#include "core/recent_files.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "shell/MDIMain.h"
#include "support/program_start.h"
#include "support/temp_dir.h"

namespace {

// Writes the slots directly, so menu and tools keep their old state until mSubUpdateRecentFileMenu
// runs. The index is not checked: entries must not outnumber the slots of gsLastApp.
void setList(const std::vector<std::string>& entries) {
    for (auto& e : gsLastApp) e.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) gsLastApp[i] = entries[i];
}

// Texts of the visible File menu items 12 to 24, separators as "-".
QStringList fileMenu(const MDIMain& w) {
    QStringList shown;
    // A full list takes all 13 items: a separator at 12, ten files at 13 to 22, a separator at 23
    // and Exit at 24.
    for (int i = 12; i <= 24; ++i)
        if (QAction* a = w.mnuFileFunction(i); a->isVisible())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return shown;
}

// Texts of the visible and usable tools of the recent-file band.
QStringList appTools(const MDIMain& w) {
    QStringList shown;
    for (int n = 1; n <= 10; ++n) {
        QAction* t = w.tool("MnuBand1", QString("App%1").arg(n));
        // QtTest's checking macros return without a value, so they cannot stand in a function that
        // returns a list. A text no test expects makes the caller's comparison fail and names the
        // tool.
        if (t == nullptr) return {"missing App" + QString::number(n)};
        if (t->isVisible() != t->isEnabled())
            return {"App" + QString::number(n) + " visible but off, or hidden but on"};
        if (t->isVisible()) shown << t->text();
    }
    return shown;
}

}  // namespace

// Each test builds its own window, but the list and the flags are globals that outlive it, hence
// the resets around every test.
class TestRecentFiles : public QObject {
    Q_OBJECT

private slots:
    void init() {
        mSubResetSettings();
        gnLanguage = 0;
    }
    // QtTest also runs this after a failed test, where a failed check has returned before the
    // test's last lines.
    void cleanup() {
        mSubResetSettings();
        mSubResetSettingsDatabase();
    }

    void menuAndToolsShowTheList() {
        MDIMain w;
        w.mSubSetLanguageCaptions();
        gbDynamicMenu = true;
        QCOMPARE(fileMenu(w), (QStringList{"-", "E&xit"}));
        // The window is not shown in this test, so isVisible() would be false in any case;
        // isVisibleTo tells whether the band would appear with it.
        QVERIFY(!w.band("MnuBand1")->isVisibleTo(&w));

        setList({"/data/first.dat", "/data/R&D/second.dat", "/data/third.dat"});
        // The path is already third in the list: adding it again moves it to the front and leaves
        // three entries, not four.
        mSubAddRecentFile("/data/third.dat");
        mSubUpdateRecentFileMenu(12);
        // A single & in an action's text marks a shortcut letter, so a literal one is doubled; the
        // tooltip below keeps the plain path.
        const QStringList entries{"/data/third.dat", "/data/first.dat", "/data/R&&D/second.dat"};
        QCOMPARE(fileMenu(w), (QStringList{"-"} + entries + QStringList{"-", "E&xit"}));
        QCOMPARE(appTools(w), entries);
        QVERIFY(w.band("MnuBand1")->isVisibleTo(&w));
        QCOMPARE(w.tool("MnuBand1", "App3")->toolTip(), QStringLiteral("/data/R&D/second.dat"));

        setList({});
        mSubUpdateRecentFileMenu(12);
        QCOMPARE(fileMenu(w), (QStringList{"-", "E&xit"}));
        QCOMPARE(appTools(w), QStringList{});
        QVERIFY(!w.band("MnuBand1")->isVisibleTo(&w));
    }

    void tenFilesFillMenuAndToolsAndAnEleventhPushesTheOldestOut() {
        MDIMain w;
        gbDynamicMenu = true;
        setList({});
        for (int i = 1; i <= 11; ++i) mSubAddRecentFile("/apps/axis" + std::to_string(i) + ".dat");
        mSubUpdateRecentFileMenu(12);
        QStringList expected;
        // Newest first: axis11 down to axis2, with axis1 dropped.
        for (int i = 11; i >= 2; --i) expected << QString("/apps/axis%1.dat").arg(i);
        QCOMPARE(appTools(w), expected);
        QCOMPARE(fileMenu(w).mid(1, 10), expected);
    }

    // A path too long for the menu shows shortened alike in its File menu entry and on its
    // tool, "..." included; the tools' band goes and comes back with the tool bar.
    void toolsShowTheShortenedPathAndHideWithTheToolBar() {
        MDIMain w;
        w.mSubSetLanguageCaptions();
        gbDynamicMenu = true;
        const std::string path = "/tmp/projects/customer-abcdefgh/machine-line-number-7/axes/Winder.dat";
        setList({path, "/data/first.dat"});
        mSubUpdateRecentFileMenu(12);
        QToolBar* band = w.band("MnuBand1");
        // Reads the button, not its action: by default Qt gives a tool button the action's icon
        // text, from which it strips "...".
        auto shown = [&](int n) {
            auto* button =
                qobject_cast<QToolButton*>(band->widgetForAction(w.tool("MnuBand1", QString("App%1").arg(n))));
            return button == nullptr ? QString() : button->text();
        };
        // The folders machine-line-number-7/axes give way to "...", which cuts 69 characters to
        // 46.
        const QString shortened = QStringLiteral("/tmp/projects/customer-abcdefgh/.../Winder.dat");
        QCOMPARE(w.mnuFileFunction(13)->text(), shortened);
        QCOMPARE(shown(1), shortened);
        QCOMPARE(shown(2), QStringLiteral("/data/first.dat"));

        w.show();
        QVERIFY(band->isVisible());
        gbShowTaskbar = false;
        w.mSubShowBars();
        QVERIFY(!w.band("vseTopToolbar")->isVisible());
        QVERIFY(!band->isVisible());
        // Refreshing a list that has entries must not bring the band back while the tool bar is
        // off.
        mSubUpdateRecentFileMenu(12);
        QVERIFY(!band->isVisible());
        gbShowTaskbar = true;
        w.mSubShowBars();
        QVERIFY(band->isVisible());
    }

    // A first run registers the sample application, which the first activation shows.
    void firstActivationShowsTheSampleApplication() {
        // Declared before the window, so the folder is destroyed after it.
        TempDir dir;
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        QVERIFY(program != nullptr);
        std::filesystem::copy_file(std::filesystem::path(program) / "Corvane.Mdb", dir.file("Corvane.Mdb"));
        mSubResetCatalogLists();
        mSubSetTestStartup(dir);
        std::unique_ptr<MDIMain> w(Main());
        // Runs the event loop while waiting, as the activation is not finished when Main()
        // returns.
        QTRY_VERIFY(w->firstActivationDone());
        QVERIFY(!w->ended());
        QVERIFY(gbDynamicMenu);
        const QString demo = QString::fromStdString(dir.path() + "Demo.Dat");
        QCOMPARE(appTools(*w), QStringList{demo});
        QCOMPARE(fileMenu(*w).mid(0, 2), (QStringList{"-", demo}));
        w->close();
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRecentFiles)
#include "test_recent_files.moc"
