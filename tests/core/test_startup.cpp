/*
 * Describes a machine to the startup code and checks the globals that come out. A StartupPlatform
 * carries program folder, arguments and screen size; mSubSetStartupPlatform has to take it before
 * mSubPrepareStartup or mSubCheckCommandLine runs, since neither has parameters. The fixture
 * resets settings and catalog lists around its tests because the results are shared state.
 * Settings folder, database closing and decimal separator are tried by direct calls.
 */
#include "core/startup.h"

#include <gtest/gtest.h>

#include "core/catalog_lists.h"
#include "core/settings.h"
#include "support/temp_dir.h"

namespace {

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        mSubResetSettings();
        mSubResetCatalogLists();
    }
    void TearDown() override {
        mSubResetSettings();
        mSubResetCatalogLists();
        // An empty platform is put back so that folder, arguments and screen size of one test do
        // not reach the next.
        mSubSetStartupPlatform({});
    }
    void start(const std::string& folder, std::vector<std::string> args = {}) {
        StartupPlatform p;
        p.programFolder = folder;
        p.arguments = std::move(args);
        p.screenWidth = 1024;
        p.screenHeight = 768;
        mSubSetStartupPlatform(p);
        mSubPrepareStartup();
    }
    TempDir dir;
};

}  // namespace

TEST_F(Startup, CommandLineSwitch) {
    const struct {
        std::vector<std::string> args;
        bool noSplash;
    } cases[] = {
        {{}, false},
        {{"-nosplashscreen"}, false},
        {{"-NOSPLASHSCREEN"}, true},
        {{"/x", "abc-NOSPLASHSCREENdef"}, true},
        {{"-NOSPLASH", "SCREEN"}, false},
    };
    // The switch is matched case-sensitively, anywhere inside a single argument; split over two
    // arguments it does not count. That last row follows two that set the flag, with no reset
    // between, so the check must also clear it.
    for (const auto& c : cases) {
        StartupPlatform p;
        p.arguments = c.args;
        mSubSetStartupPlatform(p);
        mSubCheckCommandLine();
        EXPECT_EQ(gbNoSplashScreen, c.noSplash) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST_F(Startup, ScreenSizeFlags) {
    const struct {
        int w, h;
        bool large, small;
    } cases[] = {{800, 600, false, false}, {801, 601, true, false},  {1024, 480, false, true},
                 {640, 480, false, true},  {641, 481, false, false}, {1920, 1080, true, false}};
    // Large needs more than 800 by 600: 801x601 is, 800x600 is not. A height of 480 is enough for
    // small even at width 1024, while 641x481 is neither.
    for (const auto& c : cases) {
        StartupPlatform p;
        p.programFolder = dir.path();
        p.screenWidth = c.w;
        p.screenHeight = c.h;
        mSubSetStartupPlatform(p);
        mSubPrepareStartup();
        EXPECT_EQ(gbLargeScreen, c.large) << c.w << "x" << c.h;
        EXPECT_EQ(gbSmallScreen, c.small) << c.w << "x" << c.h;
    }
}

TEST_F(Startup, FoldersAndFileNames) {
    std::string folder = dir.path();
    folder.pop_back();  // without the trailing "/"
    start(folder);
    EXPECT_EQ(gsAppPath, dir.path());
    EXPECT_EQ(gsImagesPath, dir.path() + "Images/");
    EXPECT_EQ(gsDataPath, dir.path() + "Data/");
    EXPECT_EQ(gsSettingsDatabase, dir.path() + "Corvane.Mdb");
    EXPECT_EQ(gsTemplateDatabase, dir.path() + "DATATEMP.MDB");
    EXPECT_EQ(gsSettingsFile, dir.path() + "Corvane.Ini");
    EXPECT_TRUE(gbJerkLimitation);
    EXPECT_FALSE(gbBrakeOption);

    StartupPlatform root;
    // The root already ends in "/", so no second one may be added, whereas the folder above had to
    // gain one.
    root.programFolder = "/";
    mSubSetStartupPlatform(root);
    mSubPrepareStartup();
    EXPECT_EQ(gsAppPath, "/");
    EXPECT_EQ(gsDataPath, "/Data/");
}

TEST_F(Startup, FirstRunRule) {
    const struct {
        const char* file;  // nullptr: no settings file
        bool firstRun;
    } cases[] = {
        {nullptr, true},
        {"[System Settings]\r\nVersion=R\r\n", true},
        {"[System Settings]\r\nLanguage=0\r\n", true},
        {"[System Settings]\r\nVersion=\r\n", false},
        {"[System Settings]\r\nVersion=r\r\n", false},
        {"[System Settings]\r\nVersion=L\r\n", false},
    };
    for (const auto& c : cases) {
        TempDir folder;
        if (c.file != nullptr) folder.write("Corvane.Ini", c.file);
        start(folder.path());
        // A file without a Version key, or with exactly "R", counts as not found although it
        // exists. An empty value or a lower-case "r" is an ordinary later run.
        EXPECT_EQ(gbSettingsFileFound, !c.firstRun) << (c.file ? c.file : "no file");
        if (c.firstRun) {
            EXPECT_EQ(gsVersion, "L");
        }
    }
}

TEST_F(Startup, UnwritableProgramFolderKeepsSettingsPerUser) {
    TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards the
    // pointer only tells set from unset.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // A folder that does not exist cannot be written.
    EXPECT_EQ(msFctSettingsFolder(dir.path() + "missing/"), home.path() + "CorvaneAxiplan/");
    EXPECT_EQ(msFctSettingsFolder(dir.path()), dir.path());
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST_F(Startup, CloseDatabasesClosesEveryOpenHandle) {
    mSubCloseDatabases();  // nothing open: nothing happens
    goUserDatabases.push_back(std::make_unique<platform::db::Database>());
    // A null entry among the handles must be passed over, not closed.
    goUserDatabases.push_back(nullptr);
    mSubCloseDatabases();
    for (const auto& db : goUserDatabases) EXPECT_EQ(db, nullptr);
}

TEST(DecimalSeparator, UserLocaleOrPoint) {
    const char* old = std::getenv("LC_ALL");
    const std::string saved = old ? old : "";
    ::setenv("LC_ALL", "C", 1);
    // LC_ALL overrides the other locale variables, so the user's own locale cannot change this
    // result.
    EXPECT_EQ(msFctGetDecimalSeparator(), ".");
    ::setenv("LC_ALL", "no_such_locale.XYZ", 1);
    EXPECT_EQ(msFctGetDecimalSeparator(), ".");
    if (old) {
        ::setenv("LC_ALL", saved.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}
