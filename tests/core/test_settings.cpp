/*
 * Checks how the global settings are read from and written to Corvane.Ini, and what they get when
 * a key is missing or malformed. Tests write file text or assign globals, call the reader or
 * writer on ini(), and inspect the globals or the raw file. Both functions work on the same
 * globals, so a test of the full circle has to reset or change them before reading back. The last
 * tests cover the catalog files found in gsAppPath and the default registrations. The list globals
 * keep one spare empty element after their counted entries.
 */
#include "core/settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/catalog_lists.h"
#include "core/startup.h"
#include "settings_fixture.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

TEST_F(SettingsFile, MissingFileGivesEveryDefault) {
    EXPECT_FALSE(mbFctReadIniFile(ini()));
    EXPECT_EQ(gsVersion, "R");
    EXPECT_EQ(gnLanguage, 0);
    EXPECT_EQ(gnUnits, 0);
    // A position of -1 means that no unit was chosen; loading the parameter setup can later put
    // the position of the default unit in its place.
    for (int16_t v : {gnRotaryLength, gnRotaryVelocity, gnRotaryAcceleration, gnEELinearLength, gnEEKt, gnMLinearLength,
                      gnMPitchLead, gnMWeight, gnMTorque, gnMInertia, gnMKt})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(gnWindowStatus, 2);
    EXPECT_EQ(gnWindowWidth, 0);
    EXPECT_TRUE(gbShowTaskbar);
    EXPECT_TRUE(gbShowMessageBar);
    EXPECT_TRUE(gbCreateBackupFile);
    EXPECT_FALSE(gbLoadDefaultAxis);
    EXPECT_TRUE(gbPromptForDeleteAxis);
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 20);
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.01);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 6);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorDiscard, 10);
    EXPECT_DOUBLE_EQ(gdTravelRangeWarning, 95);
    EXPECT_DOUBLE_EQ(gdTerminalVelocityWarning, 98);
    EXPECT_EQ(gnReportBackColor, 16777215);
    EXPECT_EQ(gnReportTextColor, 0);
    EXPECT_EQ(gnReportFontSize, 10);
    EXPECT_EQ(gnNumberOfUserDatabases, 0);
    EXPECT_EQ(gsUserDatabases.size(), 1u);
}

TEST_F(SettingsFile, UnitSystemDefaultFollowsTheLanguage) {
    // Without a Units key, language 1000 gives unit system 1, where language 0 gives 0 in the test
    // above. The second file shows that a stored Units=0 wins over that default.
    dir.write("Corvane.Ini", "[System Settings]\r\nLanguage=1000\r\n");
    EXPECT_TRUE(mbFctReadIniFile(ini()));
    EXPECT_EQ(gnUnits, 1);
    dir.write("Corvane.Ini", "[System Settings]\r\nLanguage=1000\r\n[Unit Settings]\r\nUnits=0\r\n");
    mbFctReadIniFile(ini());
    EXPECT_EQ(gnUnits, 0);
}

TEST_F(SettingsFile, RoundTripKeepsValuesAndForeignKeys) {
    // The file starts with a key and a section that belong to no setting. The writer has to change
    // the file in place, because building it anew from the globals would lose both.
    dir.write("Corvane.Ini", "[System Settings]\r\nMyOwnKey=kept\r\n[Foreign]\r\nx=1\r\n");
    mbFctReadIniFile(ini());
    gsVersion = "L";
    gnLanguage = 2000;
    gsLastApp[0] = "/data/a.dat";
    gsLastApp[9] = "/data/j.dat";
    gnUnits = 1;
    gnMTorque = 3;
    gnEEKt = 2;
    gsUserDatabases = {"CorvaneServos.UDB", "CorvaneLinear.UDB", ""};
    gnNumberOfUserDatabases = 2;
    gsRegisteredMotorTypes = {"10", "200", ""};
    gnNumberOfRegisteredMotorTypes = 2;
    gbLoadDefaultAxis = true;
    gbShowTaskbar = false;
    gdMinTorqueFactor = 1.25;
    gdMinInertiaFactor = 0.01;
    gnReportBackColor = 12632256;
    gnReportFontSize = 12;
    gnWindowStatus = 0;
    gnWindowLeft = 150;
    gnWindowWidth = 12000;
    ASSERT_TRUE(mSubWriteIniFile(ini()));

    const std::string text = dir.read("Corvane.Ini");
    EXPECT_NE(text.find("MyOwnKey=kept\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Foreign]\r\nx=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("SystemDB=" + gsAppPath + "Corvane.Mdw\r\n"), std::string::npos);
    EXPECT_NE(text.find("Min. Inertia Factor=0.01\r\n"), std::string::npos);
    // Keys count from 1 and elements from 0, so gsLastApp[0] is stored as Last App 1 and
    // gsUserDatabases[1] as Database2.
    EXPECT_NE(text.find("Last App 1=/data/a.dat\r\n"), std::string::npos);
    EXPECT_NE(text.find("Database2=CorvaneLinear.UDB\r\n"), std::string::npos);
    EXPECT_NE(text.find("Motor Type1=10\r\n"), std::string::npos);
    // Sections of a new file come in the writer's order.
    size_t last = 0;
    for (const char* s : {"[Unit Settings]", "[Manufacturer Databases]", "[Distributor Databases]", "[User Databases]",
                          "[Registered Manufacturers]", "[Registered Motor Types]", "[Window Size]", "[Options]"}) {
        const size_t at = text.find(s);
        ASSERT_NE(at, std::string::npos) << s;
        EXPECT_GT(at, last) << s;
        last = at;
    }

    // Without these resets the values assigned above would pass the checks below even if the
    // reader did nothing.
    mSubResetSettings();
    mSubResetCatalogLists();
    EXPECT_TRUE(mbFctReadIniFile(ini()));
    EXPECT_EQ(gsVersion, "L");
    EXPECT_EQ(gnLanguage, 2000);
    EXPECT_EQ(gsLastApp[0], "/data/a.dat");
    EXPECT_EQ(gsLastApp[9], "/data/j.dat");
    EXPECT_EQ(gsLastApp[1], "");
    EXPECT_EQ(gnUnits, 1);
    EXPECT_EQ(gnMTorque, 3);
    EXPECT_EQ(gnEEKt, 2);
    EXPECT_EQ(gnMKt, -1);
    ASSERT_EQ(gnNumberOfUserDatabases, 2);
    EXPECT_EQ(gsUserDatabases.size(), 3u);
    EXPECT_EQ(gsUserDatabases[1], "CorvaneLinear.UDB");
    EXPECT_EQ(gnNumberOfRegisteredMotorTypes, 2);
    EXPECT_EQ(gsRegisteredMotorTypes[1], "200");
    EXPECT_TRUE(gbLoadDefaultAxis);
    EXPECT_FALSE(gbShowTaskbar);
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1.25);
    EXPECT_EQ(gnReportBackColor, 12632256);
    EXPECT_EQ(gnReportFontSize, 12);
    EXPECT_EQ(gnWindowStatus, 0);
    EXPECT_EQ(gnWindowLeft, 150);
    EXPECT_EQ(gnWindowWidth, 12000);
}

TEST_F(SettingsFile, WriterTakesThePlacementOfTheMainWindow) {
    gnWindowStatus = 2;
    // The writer asks this hook for the placement and prefers the answer to the globals: status 0
    // replaces the 2 set above, and 30, 6000 and 3300 come back as top, height and tree width.
    gfnMainWindowPlacement = [] { return WindowPlacement{0, 15, 30, 9000, 6000, 3300}; };
    ASSERT_TRUE(mSubWriteIniFile(ini()));
    EXPECT_NE(dir.read("Corvane.Ini").find("Height=6000\r\nTree Width=3300\r\n"), std::string::npos);
    mSubResetSettings();
    mbFctReadIniFile(ini());
    EXPECT_EQ(gnWindowStatus, 0);
    EXPECT_EQ(gnWindowTop, 30);
    EXPECT_EQ(gnWindowHeight, 6000);
    EXPECT_EQ(gnTreeWidth, 3300);
}

TEST_F(SettingsFile, FlagsAreTrueOnlyForTheExactText) {
    // Only "True" in this spelling counts as true. The four flags that end false default to true
    // when their key is missing, so an empty or differently spelled value does not fall back to
    // the default.
    dir.write("Corvane.Ini",
              "[Options]\r\nShow Taskbar=true\r\nShow Message Bar=\r\nCreate Backup File=TRUE\r\n"
              "Load Default Axis=True\r\nPrompt For Delete Axis=False\r\n");
    mbFctReadIniFile(ini());
    EXPECT_FALSE(gbShowTaskbar);
    EXPECT_FALSE(gbShowMessageBar);
    EXPECT_FALSE(gbCreateBackupFile);
    EXPECT_TRUE(gbLoadDefaultAxis);
    EXPECT_FALSE(gbPromptForDeleteAxis);
}

TEST_F(SettingsFile, NumbersReadEitherSeparatorAndFallBackToTheDefault) {
    // Under a comma separator both "1,5" and "0.02" are read, and the blanks around 90 are
    // skipped. The text has to be a number to its end: "12x" is dropped for the default 10, not
    // read as 12.
    dir.write("Corvane.Ini",
              "[Options]\r\nMin. Torque Factor=1,5\r\nMax. Torque Factor=abc\r\nMin. Inertia Factor=0.02\r\n"
              "Max. Inertia Factor Warning=\r\nMax. Inertia Factor Discard=12x\r\nTravel Range Warning= 90 \r\n");
    gsDecimalSeparator = ",";
    mbFctReadIniFile(ini());
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1.5);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 20);  // not a number: the default, never 0
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.02);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 6);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorDiscard, 10);
    EXPECT_DOUBLE_EQ(gdTravelRangeWarning, 90);
}

TEST_F(SettingsFile, CommaSeparatorIsWrittenAndReadBack) {
    gsDecimalSeparator = ",";
    mbFctReadIniFile(ini());
    ASSERT_TRUE(mSubWriteIniFile(ini()));
    EXPECT_NE(dir.read("Corvane.Ini").find("Min. Inertia Factor=0,01\r\n"), std::string::npos);
    gdMinInertiaFactor = 0;
    mbFctReadIniFile(ini());
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.01);
}

TEST_F(SettingsFile, IntegersOutsideSixteenBitsLeaveTheVariable) {
    // Integers are read more loosely than the decimal options: "12abc" gives its leading 12, 255.6
    // rounds to 256, and "x" gives 0 instead of the default font size 10. 40000 lies above 32767,
    // the largest int16_t, so the width keeps the 0 it had.
    dir.write("Corvane.Ini",
              "[Window Size]\r\nWidth=40000\r\nHeight=-5\r\nLeft=12abc\r\n[Options]\r\n"
              "Report Back Color=255.6\r\nReport Text Color=red\r\nReport Font Size=x\r\n");
    mbFctReadIniFile(ini());
    EXPECT_EQ(gnWindowWidth, 0);
    EXPECT_EQ(gnWindowHeight, -5);
    EXPECT_EQ(gnWindowLeft, 12);
    EXPECT_EQ(gnReportBackColor, 256);
    EXPECT_EQ(gnReportTextColor, 0);
    EXPECT_EQ(gnReportFontSize, 0);
}

TEST_F(SettingsFile, ListCountsAreBoundedAndNamesChecked) {
    struct Case {
        const char* section;
        const char* body;
        int16_t* count;
        std::vector<std::string>* names;
        std::vector<std::string> expected;  // entries, spare slot not included
    };
    // The count decides how many keys are looked up: 3 with one key gives two empty names, and -2
    // gives none. Database names that carry a path or are ".." are left out and the rest close up,
    // so of the four keys in the third case only B.udb remains and the count drops to 1.
    const Case cases[] = {
        {"User Databases",
         "Number Of Databases=3\r\nDatabase1=A.UDB\r\n",
         &gnNumberOfUserDatabases,
         &gsUserDatabases,
         {"A.UDB", "", ""}},
        {"User Databases",
         "Number Of Databases=-2\r\nDatabase1=A.UDB\r\n",
         &gnNumberOfUserDatabases,
         &gsUserDatabases,
         {}},
        {"User Databases",
         "Number Of Databases=4\r\nDatabase1=/etc/passwd\r\nDatabase2=B.udb\r\nDatabase3=../x.udb\r\nDatabase4=..\r\n",
         &gnNumberOfUserDatabases,
         &gsUserDatabases,
         {"B.udb"}},
        {"Distributor Databases",
         "Number Of Databases=1\r\nDatabase1=D.UDB\r\n",
         &gnNumberOfDistributorDatabases,
         &gsDistributorDatabases,
         {"D.UDB"}},
        {"Registered Manufacturers",
         "Number Of Entries=2\r\nManufacturer1=Acme\r\nManufacturer2=Corvane\r\n",
         &gnNumberOfRegisteredManufacturers,
         &gsRegisteredManufacturers,
         {"Acme", "Corvane"}},
    };
    for (const auto& c : cases) {
        dir.write("Corvane.Ini", std::string("[") + c.section + "]\r\n" + c.body);
        mbFctReadIniFile(ini());
        ASSERT_EQ(*c.count, static_cast<int16_t>(c.expected.size())) << c.body;
        ASSERT_EQ(c.names->size(), c.expected.size() + 1) << c.body;
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ((*c.names)[i], c.expected[i]) << c.body;
    }

    // 30000 fits in int16_t, so it is the cap on entries that limits the count here, not the range
    // of the type.
    dir.write("Corvane.Ini", "[User Databases]\r\nNumber Of Databases=30000\r\n");
    mbFctReadIniFile(ini());
    EXPECT_EQ(gnNumberOfUserDatabases, kMaxSettingsListEntries);
}

TEST_F(SettingsFile, ShorterListLeavesOldEntriesInTheFile) {
    gsUserDatabases = {"A.UDB", "B.UDB", "C.UDB", ""};
    gnNumberOfUserDatabases = 3;
    ASSERT_TRUE(mSubWriteIniFile(ini()));
    // The second write replaces Database1 and the count but removes no old keys, so Database3
    // stays in the file. The reader goes by the count of 1, so the leftover does not come back.
    gsUserDatabases = {"A.UDB", ""};
    gnNumberOfUserDatabases = 1;
    ASSERT_TRUE(mSubWriteIniFile(ini()));
    EXPECT_NE(dir.read("Corvane.Ini").find("Database3=C.UDB"), std::string::npos);
    mbFctReadIniFile(ini());
    EXPECT_EQ(gnNumberOfUserDatabases, 1);
    EXPECT_EQ(gsUserDatabases.size(), 2u);
}

TEST_F(SettingsFile, UnwritableFileIsLeftAsItWas) {
    ::mkdir(dir.file("Corvane.Ini").c_str(), 0700);  // a folder where the file should be
    EXPECT_FALSE(mbFctReadIniFile(ini()));
    EXPECT_FALSE(mSubWriteIniFile(ini()));
    ::rmdir(dir.file("Corvane.Ini").c_str());
    dir.write("Corvane.Ini", "[System Settings]\r\nVersion=L\r\nLanguage=2000\r\n");
    // Permission bits do not bind root, so the part with mode 0 needs an ordinary user for the
    // file to be unreadable.
    unprivileged::RunAsOrdinaryUser(dir.path(), [&] {
        ::chmod(dir.file("Corvane.Ini").c_str(), 0);
        // The result is not checked here. What matters is that the following write fails instead
        // of replacing a file it could not read with the settings in memory.
        mbFctReadIniFile(ini());
        EXPECT_FALSE(mSubWriteIniFile(ini()));
        ::chmod(dir.file("Corvane.Ini").c_str(), 0600);
        EXPECT_EQ(dir.read("Corvane.Ini"), "[System Settings]\r\nVersion=L\r\nLanguage=2000\r\n");
    });
}

// The extension and the template's name match in any letter case. Names listed in the FileNames
// table are compared without folder or case, so the entry for Rods.udb keeps out rods.UDB and
// Belts.UDB keeps out belts.udb. Hidden files, folders and the bare name udb are passed over. The
// result is in byte order, so the capitals of A, Broken and Empty come before b.
TEST_F(SettingsFile, ScanFindsCatalogFilesButNotTheTemplate) {
    // The gear reducer catalog, the actuator list, the actuator family files and the template
    // share the extension with the motor catalogs and are not registered.
    const std::vector<std::pair<const char*, const char*>> databases = {
        {"b.udb", "CREATE TABLE MotorData (ID INTEGER)"},
        {"A.UDB", "CREATE TABLE motordata (ID INTEGER)"},
        {"Template.Udb", "CREATE TABLE MotorData (ID INTEGER)"},
        {"TEMPLATE.udb", "CREATE TABLE MotorData (ID INTEGER)"},
        {"Gearboxes.udb", "CREATE TABLE tblAllParts (PartNumber TEXT)"},
        {"filenames.UDB",
         "CREATE TABLE FileNames (FileName TEXT); INSERT INTO FileNames VALUES ('Belts.UDB'),"
         " ('C:\\Actuators\\Rods.udb'), (NULL)"},
        {"Screws.udb", "CREATE TABLE Parts (PartNumber TEXT); CREATE TABLE DataGridFields (Caption TEXT)"},
        {".hidden.UDB", "CREATE TABLE MotorData (ID INTEGER)"},
    };
    for (const auto& [name, sql] : databases) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.file(name).c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << name;
        sqlite3_close(db);
    }
    // Files that are no database stay in, unless the actuator list names them.
    for (const char* name : {"Broken.UDB", "Empty.UDB", "belts.udb", "rods.UDB", "notes.txt", "udb"})
        dir.write(name, std::string(name) == "Empty.UDB" ? "" : "x");
    ::mkdir(dir.file("Folder.UDB").c_str(), 0700);
    // Four stale names and four expected ones give the same count, so only the comparison of the
    // names shows that the old list was replaced.
    gsUserDatabases = {"Old1.UDB", "Old2.UDB", "Old3.UDB", "Old4.UDB", ""};
    gnNumberOfUserDatabases = 4;
    mSubScanUserDatabases();
    EXPECT_EQ(gnNumberOfUserDatabases, 4);
    EXPECT_EQ(gsUserDatabases, (std::vector<std::string>{"A.UDB", "Broken.UDB", "Empty.UDB", "b.udb", ""}));

    TempDir empty;
    gsAppPath = empty.path();
    mSubScanUserDatabases();
    EXPECT_EQ(gnNumberOfUserDatabases, 0);
    EXPECT_EQ(gsUserDatabases, std::vector<std::string>{""});
}

TEST_F(SettingsFile, DefaultRegistrations) {
    // Both known manufacturers get registered, and the eleven motor type IDs plus the spare
    // element make twelve strings.
    gsManufacturers = {"Acme", "Corvane", ""};
    gnNumberOfManufacturers = 2;
    mSubSetDefaultRegistrations();
    const std::vector<std::string> ids = {"10", "11", "12", "13", "14", "15", "16", "17", "18", "200", "201", ""};
    EXPECT_EQ(gnNumberOfRegisteredMotorTypes, 11);
    EXPECT_EQ(gsRegisteredMotorTypes, ids);
    EXPECT_EQ(gnNumberOfRegisteredManufacturers, 2);
    EXPECT_EQ(gsRegisteredManufacturers, (std::vector<std::string>{"Acme", "Corvane", ""}));
}
