// Start-up and shut-down of the main window: first run, settings written, second start.
#include <QtTest/QtTest>

#include <array>
#include <filesystem>

#include "core/catalog_lists.h"
#include "core/message_box.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "shell/MDIMain.h"
#include "support/program_start.h"
#include "support/temp_dir.h"

namespace {

// Records the plain message boxes instead of showing them.
struct RecordingMessageBox : PlainMessageBoxPresenter {
    std::vector<std::string> titles;
    // Returning 1 answers the box at once, so a start that reports an error runs on without anyone
    // at the screen. The title is kept because the message number is looked for there.
    int16_t mnFctShow(const std::string&, int32_t, const std::string& title) override {
        titles.push_back(title);
        return 1;
    }
};

// A shipped file of the program folder copied into a test folder.
void addProgramFile(const TempDir& dir, const char* name) {
    const char* program = std::getenv("CORVANE_PROGRAM_DIR");
    QVERIFY(program != nullptr);
    std::filesystem::copy_file(std::filesystem::path(program) / name, dir.file(name));
}

// A program folder with the shipped settings database.
void addSettingsDatabase(const TempDir& dir) { addProgramFile(dir, "Corvane.Mdb"); }

}  // namespace

class TestMainFrame : public QObject {
    Q_OBJECT

    static MDIMain* start(const TempDir& dir) {
        // The settings and catalogue lists are globals that outlive a window, so they are reset
        // before Main() runs. Without that, a second start in the same process could pass on
        // values left by the first one.
        mSubResetSettings();
        mSubResetCatalogLists();
        mSubSetTestStartup(dir);
        MDIMain* w = Main();
        w->activateWindow();
        // A desktop may delay or refuse activation, so this only warns. Tests that depend on the
        // activation wait for firstActivationDone() themselves.
        if (!QTest::qWaitForWindowActive(w)) qWarning("main window not active");
        return w;
    }

private slots:
    void firstRunWritesTheSettingsAndSecondStartIsNotAFirstRun() {
        TempDir dir;
        addSettingsDatabase(dir);
        addProgramFile(dir, "CorvaneServos.UDB");
        // This empty database lies next to the real one. The settings checked below list one
        // database, CorvaneServos.UDB, so this file must not be counted.
        dir.write("Template.Udb", "");

        MDIMain* w = start(dir);
        QVERIFY(gbNoSplashScreen);
        QVERIFY(!gbSettingsFileFound);
        QVERIFY(w->isVisible());
        QTRY_VERIFY(w->firstActivationDone());
        QVERIFY(!w->ended());
        QVERIFY(gnUnitListCount > 0);
        QVERIFY(gnParameterSetupCount > 0);
        QCOMPARE(QString::fromStdString(gsLastUsedPath), QString::fromStdString(dir.path() + "Data/"));

        // Written at the end of a successful first start.
        std::string text = dir.read("Corvane.Ini");
        // Each searched text ends with the line break, so a longer value such as Units=01 would
        // not match.
        QVERIFY(text.find("Version=L\r\n") != std::string::npos);
        QVERIFY(text.find("Last App 1=" + dir.path() + "Demo.Dat\r\n") != std::string::npos);
        QVERIFY(text.find("Units=0\r\n") != std::string::npos);
        QVERIFY(text.find("Motor Type11=201\r\n") != std::string::npos);

        w->close();
        delete w;
        // Read a second time, now as the shut-down leaves the file.
        text = dir.read("Corvane.Ini");
        for (const char* section : {"[System Settings]", "[Unit Settings]", "[Manufacturer Databases]",
                                    "[Distributor Databases]", "[User Databases]", "[Registered Manufacturers]",
                                    "[Registered Motor Types]", "[Window Size]", "[Options]"})
            QVERIFY2(text.find(section) != std::string::npos, section);
        QVERIFY(text.find("Number Of Databases=1\r\nDatabase1=CorvaneServos.UDB\r\n") != std::string::npos);
        QVERIFY(text.find("SystemDB=" + dir.path() + "Corvane.Mdw\r\n") != std::string::npos);

        MDIMain* again = start(dir);
        QVERIFY(gbSettingsFileFound);
        // The array counts from 0 and the file from 1, so gsLastApp[0] is the entry "Last App 1"
        // written by the first start.
        QCOMPARE(QString::fromStdString(gsLastApp[0]), QString::fromStdString(dir.path() + "Demo.Dat"));
        QCOMPARE(gnNumberOfRegisteredMotorTypes, int16_t(11));
        again->close();
        delete again;
    }

    // A settings file still marked as a first run: only the first recent file becomes the
    // sample application, the others stay as read.
    void firstRunReplacesOnlyTheFirstRecentFile() {
        TempDir dir;
        addSettingsDatabase(dir);
        // The file exists, yet Version=R makes the start count as a first run. gbSettingsFileFound
        // therefore stays false here, while a file with Version=L sets it.
        dir.write("Corvane.Ini",
                  "[System Settings]\r\nVersion=R\r\nLast App 1=/a/One.dat\r\n"
                  "Last App 2=/a/Two.dat\r\nLast App 3=/a/Three.dat\r\n");
        MDIMain* w = start(dir);
        QVERIFY(!gbSettingsFileFound);
        QTRY_VERIFY(w->firstActivationDone());
        // The eight elements not listed are empty strings, so comparing whole arrays also proves
        // that no further recent file was made up.
        const std::array<std::string, 11> expected = {dir.path() + "Demo.Dat", "/a/Two.dat", "/a/Three.dat"};
        QCOMPARE(gsLastApp, expected);
        w->close();
        delete w;
    }

    void corruptSettingsFileNeverCrashesAndKeepsForeignLines() {
        TempDir dir;
        addSettingsDatabase(dir);
        std::string junk =
            "[System Settings]\r\nVersion=L\r\nLanguage=\xff\xfe\r\n\x01\x02 no equals\r\n[Options]\r\n"
            "Min. Torque Factor=1.1.1\r\n[[broken\r\n=\r\n";
        dir.write("Corvane.Ini", junk);
        MDIMain* w = start(dir);
        QVERIFY(gbSettingsFileFound);
        // The text 1.1.1 must give 1.0 and not 1.1, so it is not read up to its second point. The
        // same value is written back below as 1.
        QCOMPARE(gdMinTorqueFactor, 1.0);
        w->close();
        delete w;
        const std::string text = dir.read("Corvane.Ini");
        QVERIFY(text.find("\x01\x02 no equals\r\n") != std::string::npos);
        QVERIFY(text.find("Min. Torque Factor=1\r\n") != std::string::npos);
    }

    // Without the settings database the start ends with the loader's message, and the next
    // start is a first run again.
    void missingSettingsDatabaseEndsTheStartAndStaysAFirstRun() {
        TempDir dir;
        RecordingMessageBox box;
        // The presenter is a pointer to a local object, so it is set back to null before the box
        // goes out of scope.
        mSubSetPlainMessageBoxPresenter(&box);
        MDIMain* w = start(dir);
        QTRY_VERIFY(w->firstActivationDone());
        QVERIFY(w->ended());
        mSubSetPlainMessageBoxPresenter(nullptr);
        QCOMPARE(box.titles.size(), size_t(1));
        QVERIFY(box.titles[0].find("1001") != std::string::npos);
        delete w;
        // With no settings file left behind, the next start finds none and is a first run again.
        QVERIFY(!std::filesystem::exists(dir.file("Corvane.Ini")));
    }
};

QTEST_MAIN(TestMainFrame)
#include "test_main_frame.moc"
