/*
 * Covers opening the settings database, loading its unit list, conversion factors, parameter setup
 * and functionality switches into globals, and the messages shown on failure. The fixture builds a
 * small SQLite file, points gsSettingsDatabase at it and registers a recorder in place of the
 * message box. Tests of the loaders open the database first; the parameter setup draws on the
 * units and factors, so those two are loaded before it. The last test needs no database and checks
 * the rewriting of unit texts.
 */
#include "core/settings_database.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/message_box.h"
#include "core/settings.h"
#include "core/startup.h"
#include "support/temp_dir.h"

namespace {

class RecordingMessageBox : public PlainMessageBoxPresenter {
public:
    struct Shown {
        std::string prompt;
        int32_t buttonsAndIcon;
        std::string title;
    };
    int16_t mnFctShow(const std::string& prompt, int32_t buttonsAndIcon, const std::string& title) override {
        shown.push_back({prompt, buttonsAndIcon, title});
        return 1;
    }
    std::vector<Shown> shown;
};

// A small settings database: units of a few types in both classes, their conversions, a
// parameter catalogue stored out of Index order and the functionality switches.
constexpr const char* kFixture = R"sql(
CREATE TABLE UnitList (ID INTEGER, Type INTEGER, Class TEXT, Text TEXT, "Default", BasicUnit, Active);
INSERT INTO UnitList VALUES
  (1, 1, 'NA', 'rev', 0, -1, -1),
  (2, 2, 'NA', 'rev', 0, -1, -1),
  (3, 2, 'NA', 'deg', 'True', 0, 'True'),
  (4, 2, 'NA', 'rad', 0, 0, 1),
  (7, 3, 'M', 'mm', -1, -1, -1),
  (6, 3, 'M', 'm', 0, 0, -1),
  (8, 3, 'EE', 'in', -1, 0, -1),
  (9, 3, 'EE', 'ft', 0, 0, -1),
  (10, 5, 'NA', 'rev/s', 0, -1, -1),
  (11, 5, 'NA', ' n/min ', -1, 0, -1),
  (26, 8, 'NA', 'rev/s²', -1, -1, -1),
  (43, 10, 'M', 'n/mm', -1, -1, -1),
  (41, 10, 'M', 'mm/n', 0, 0, -1),
  (47, 10, 'EE', 'n/in', 0, 0, -1),
  (45, 10, 'EE', 'in/n', -1, 0, -1),
  (99, 12, 'M', 'kN·m', -1, 0, 0),
  (97, 12, 'M', 'MN·m', -1, 0, NULL),
  (57, 12, 'M', 'N·cm', 0, 0, -1),
  (55, 12, 'M', 'N·m', -1, -1, -1),
  (58, 12, 'EE', 'oz·in', 0, 0, -1),
  (56, 12, 'EE', 'lb·in', -1, 0, -1),
  (62, 14, 'M', 'M14', -1, -1, -1),
  (63, 14, 'EE', 'EE14', -1, 0, -1),
  (66, 17, 'M', 'N·m/A', -1, -1, -1),
  (67, 17, 'EE', 'lb·in/A', -1, 0, -1),
  (81, 22, 'NA', 'ms', 0, 0, -1),
  (80, 22, 'NA', 's', -1, -1, -1),
  (98, 22, 'NA', 'h', 0, 0, 'False');

CREATE TABLE ConversionFactors ("From" INTEGER, "To" INTEGER, Factor REAL, Divisor REAL);
INSERT INTO ConversionFactors VALUES
  (3, 2, 1, 360),
  (11, 10, 0, 60),
  (6, 7, 1000, 0),
  (8, 7, 25.4, 1),
  (41, 43, -1, 5),
  (45, 43, 0, 0),
  (57, 55, 1, 100),
  (56, 55, 0.112984829, 0),
  (47, 43, 1, 25.4),
  (63, 62, 2, 0),
  (81, 80, 1, 1000),
  (0, 7, 5, 0);

CREATE TABLE ParameterSetup ("Index" INTEGER, MechID INTEGER, UnitID INTEGER, Status INTEGER,
                             TextID INTEGER, HelpID INTEGER);
INSERT INTO ParameterSetup VALUES
  (5, 1, 12, 2, 505, 905),
  (0, 1, 0, 1, 500, 900),
  (3, 1, 15, 0, 503, 903),
  (2, 1, 3, 0, 502, 902),
  (1, 1, 1, 0, 501, 901),
  (8, 40, 5, 0, 508, 908),
  (4, 40, 22, 0, 504, 904),
  (6, 30, 14, 3, 506, 906),
  (9, 40, 4, 0, 509, 909),
  (7, 30, 10, 0, 507, 907);

CREATE TABLE FunctionalitySettings (DynamicMenu, SafetyFactors, ReportOptions, GraphOptions);
INSERT INTO FunctionalitySettings VALUES (-1, 0, 'True', 1), (0, -1, 0, 0);
)sql";

// Ends the texts of messages 1001 to 1004; 1012 goes without it.
const std::string kReinstall = "\r\n\r\nPlease, re-install the program.";

class SettingsDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        mSubResetSettings();
        mSubResetSettingsDatabase();
        mSubSetPlainMessageBoxPresenter(&messages);
        gsSettingsDatabase = dir.file("Corvane.Mdb");
        build(kFixture);
    }
    void TearDown() override {
        mSubResetSettingsDatabase();
        mSubResetSettings();
        mSubSetPlainMessageBoxPresenter(nullptr);
    }
    // Uses a connection of its own because the one under test is read-only. It closes on return,
    // so the change is complete in the file before a loader runs.
    void build(const std::string& sql) const {
        SQLite::Database db(gsSettingsDatabase, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(sql);
    }
    // A position counts from 0 among the active units of one type and class, and -1 asks for the
    // default. Metric length has mm and m, so 1 picks m; English pitch lead has n/in and in/n, so
    // 0 picks n/in although in/n is the default.
    static void setChosenPositions() {
        gnEELinearLength = -1;
        gnMLinearLength = 1;
        gnEETorque = -1;
        gnMTorque = -1;
        gnEEPitchLead = 0;
        gnMPitchLead = -1;
        gnRotaryLength = -1;
        gnRotaryVelocity = -1;
        gnRotaryAcceleration = -1;
        gnEEKt = -1;
        gnMKt = -1;
        gnEEWeight = -1;
        gnMInertia = -1;
    }

    TempDir dir;
    RecordingMessageBox messages;
};

}  // namespace

// The order is that of the table, not of the IDs: 7 comes before 6 and 43 before 41. Of the 28
// rows stored, 25 are kept.
TEST_F(SettingsDatabase, UnitListTakesActiveRowsInTableOrder) {
    ASSERT_TRUE(mbFctOpenSettingsDatabase());
    ASSERT_TRUE(mbFctLoadUnitList());
    std::vector<int16_t> ids;
    for (const UnitListRecord& u : gUnitList) ids.push_back(u.ID);
    // 99 and 98 are inactive; 97 has no Active value.
    EXPECT_EQ(ids, (std::vector<int16_t>{1,  2,  3,  4,  7,  6,  8,  9,  10, 11, 26, 43, 41,
                                         47, 45, 57, 55, 58, 56, 62, 63, 66, 67, 81, 80}));
    EXPECT_EQ(gnUnitListCount, static_cast<int16_t>(gUnitList.size()));

    // The switch columns hold mixed forms of true: the text 'True', -1 and 1. Unit 4, for example,
    // is active through a plain 1.
    const UnitListRecord& deg = gUnitList[2];
    EXPECT_EQ(deg.Type, 2);
    EXPECT_EQ(deg.Class, "NA");
    EXPECT_TRUE(deg.Default);  // stored as text 'True'
    EXPECT_FALSE(deg.BasicUnit);
    EXPECT_TRUE(gUnitList[0].BasicUnit);  // stored as -1
    EXPECT_EQ(gUnitList[9].Text, "rpm");  // stored " n/min "
    EXPECT_EQ(gUnitList[11].Text, "rev/mm");
    EXPECT_EQ(gUnitList[12].Text, "mm/rev");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsDatabase, ConversionFactorsFollowFactorAndDivisor) {
    ASSERT_TRUE(mbFctOpenSettingsDatabase());
    ASSERT_TRUE(mbFctLoadConversionFactors());
    // Rows keep the order of the table. Conv is Factor over Divisor; without the special cases for
    // 0, the row with 1000 and 0 would divide by zero, and the one with 0 and 60 would lose its
    // 1/60.
    const std::vector<ConversionFactorRecord> expected = {
        {3, 2, 1.0 / 360},      // both given
        {11, 10, 1.0 / 60},     // factor 0 counts as 1
        {6, 7, 1000},           // divisor 0 counts as 1
        {8, 7, 25.4},           //
        {41, 43, -1},           // marker; the divisor is not looked at
        {45, 43, 0},            // both 0: no factor
        {57, 55, 0.01},         //
        {56, 55, 0.112984829},  //
        {47, 43, 1 / 25.4},     //
        {63, 62, 2},            //
        {81, 80, 0.001},        //
        {0, 7, 5},
    };
    ASSERT_EQ(gConversionFactors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(gConversionFactors[i].From, expected[i].From) << i;
        EXPECT_EQ(gConversionFactors[i].To, expected[i].To) << i;
        EXPECT_DOUBLE_EQ(gConversionFactors[i].Conv, expected[i].Conv) << i;
    }
    EXPECT_EQ(gnConversionFactorCount, static_cast<int16_t>(gConversionFactors.size()));
}

TEST_F(SettingsDatabase, ParameterSetupInIndexOrderWithDerivedUnits) {
    // Has to come before the load, which reads these positions and writes the ones it resolves
    // back to the same globals.
    setChosenPositions();
    ASSERT_TRUE(mbFctOpenSettingsDatabase());
    ASSERT_TRUE(mbFctLoadUnitList());
    ASSERT_TRUE(mbFctLoadConversionFactors());
    ASSERT_TRUE(mbFctLoadParameterSetup());

    // Rows come in the order 0 to 9 of Index, though the table stores 5 first. Where a type has
    // units, the factor converts the chosen one to the basic unit: for type 3, in gives 25.4 and m
    // gives 1000 because mm is basic. The basic unit itself has factor 1, such as N·m for type 12.
    // Units of class NA serve both systems, so the two halves are equal for types 1, 5 and 22.
    const std::vector<ParameterSetupRecord> expected = {
        // MechID, type, Status, TextID, HelpID, EE id, M id, EE factor, M factor, EE text, M text
        {1, 0, 1, 500, 900, 0, 0, 1, 1, "", ""},  // no listed row before: factor from unit 0 to 0
        {1, 1, 0, 501, 901, 1, 1, 1, 1, "rev", "rev"},
        {1, 3, 0, 502, 902, 8, 6, 25.4, 1000, "in", "m"},
        {1, 15, 0, 503, 903, 0, 0, 5, 5, "", ""},                 // unit 0 to mm, the basic unit of the row before
        {40, 22, 0, 504, 904, 81, 81, 0.001, 0.001, "ms", "ms"},  // position 0, not the default
        {1, 12, 2, 505, 905, 56, 55, 0.112984829, 1, "lb·in", "N·m"},
        {30, 14, 3, 506, 906, 63, 62, 2, 1, "EE14", "M14"},
        {30, 10, 0, 507, 907, 47, 43, 1 / 25.4, 1, "rev/in", "rev/mm"},
        {40, 5, 0, 508, 908, 11, 11, 1.0 / 60, 1.0 / 60, "rpm", "rpm"},
        {40, 4, 0, 509, 909, 11, 11, 1.0 / 60, 1.0 / 60, "rpm", "rpm"},
    };
    ASSERT_EQ(gParameterSetup.size(), expected.size());
    EXPECT_EQ(gnParameterSetupCount, static_cast<int16_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ParameterSetupRecord& a = gParameterSetup[i];
        const ParameterSetupRecord& e = expected[i];
        EXPECT_EQ(a.MechID, e.MechID) << i;
        EXPECT_EQ(a.UnitID, e.UnitID) << i;
        EXPECT_EQ(a.Status, e.Status) << i;
        EXPECT_EQ(a.TextID, e.TextID) << i;
        EXPECT_EQ(a.HelpID, e.HelpID) << i;
        EXPECT_EQ(a.EEUnitID, e.EEUnitID) << i;
        EXPECT_EQ(a.MUnitID, e.MUnitID) << i;
        EXPECT_DOUBLE_EQ(a.EEFactor, e.EEFactor) << i;
        EXPECT_DOUBLE_EQ(a.MFactor, e.MFactor) << i;
        EXPECT_EQ(a.EEUnitText, e.EEUnitText) << i;
        EXPECT_EQ(a.MUnitText, e.MUnitText) << i;
    }

    // Positions of -1 that were used now hold the default's place among the type's units of
    // the class (the inactive default kN·m does not count); unused ones stay -1.
    EXPECT_EQ(gnEELinearLength, 0);
    EXPECT_EQ(gnMLinearLength, 1);
    EXPECT_EQ(gnEETorque, 1);
    EXPECT_EQ(gnMTorque, 1);
    EXPECT_EQ(gnMPitchLead, 0);
    EXPECT_EQ(gnRotaryVelocity, 1);
    EXPECT_EQ(gnUnitType22, 0);
    EXPECT_EQ(gnEEWeight, -1);
    EXPECT_EQ(gnMInertia, -1);
    // Resolved even though no row uses them.
    EXPECT_EQ(gnRotaryLength, 1);
    EXPECT_EQ(gnRotaryAcceleration, 0);
    EXPECT_EQ(gnEEKt, 0);
    EXPECT_EQ(gnMKt, 0);

    // A second load for new chosen units rebuilds the table.
    gnMTorque = 0;
    // The unit list need not be loaded again: position 0 now picks N·cm, whose factor is 1/100,
    // for the row at Index 5.
    ASSERT_TRUE(mbFctLoadParameterSetup());
    EXPECT_EQ(gParameterSetup[5].MUnitID, 57);
    EXPECT_DOUBLE_EQ(gParameterSetup[5].MFactor, 0.01);
    EXPECT_EQ(gParameterSetup[5].MUnitText, "N·cm");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SettingsDatabase, ParameterRecordFromSetupRowTakesTheCurrentSystem) {
    // gnUnits 1 takes the metric ID, factor and text of the row, here 55, 1 and N·m, and 0 takes
    // the English ones, 56, 0.112984829 and lb·in. Type, status, text ID and help ID are the same
    // in both results. The record starts with 0, not with the row's MechID of 1.
    ParameterSetupRecord row{1, 12, 2, 505, 905, 56, 55, 0.112984829, 1, "lb·in", "N·m"};
    gnUnits = 1;
    const ParameterRecord metric = mFctParameterFromSetup(row);
    EXPECT_EQ(metric, (ParameterRecord{0, 12, 55, 1, 2, 505, "N·m", 905}));
    gnUnits = 0;
    const ParameterRecord english = mFctParameterFromSetup(row);
    EXPECT_EQ(english, (ParameterRecord{0, 12, 56, 0.112984829, 2, 505, "lb·in", 905}));
}

TEST_F(SettingsDatabase, FunctionalitySwitchesComeFromTheFirstRow) {
    ASSERT_TRUE(mbFctOpenSettingsDatabase());
    // The second row of the fixture holds the opposite of the first in all four columns, so
    // reading it would fail every switch check below.
    ASSERT_TRUE(mbFctReadFunctionalitySettings());
    EXPECT_TRUE(gbDynamicMenu);
    EXPECT_FALSE(gbSafetyFactors);
    EXPECT_TRUE(gbReportOptions);
    EXPECT_TRUE(gbGraphOptions);
}

TEST_F(SettingsDatabase, OpenedReadOnlyAndClosedAtTheEnd) {
    ASSERT_TRUE(mbFctOpenSettingsDatabase());
    ASSERT_NE(goSettingsDatabase, nullptr);
    // Goes past the loaders to the connection itself: SQLite refuses the DELETE because the file
    // was opened read-only.
    EXPECT_THROW(goSettingsDatabase->handle()->exec("DELETE FROM UnitList"), std::exception);
    mSubCloseSettingsDatabase();
    EXPECT_EQ(goSettingsDatabase, nullptr);
    mSubCloseSettingsDatabase();  // a second close is harmless
    // Without an open database the loader returns false and reports error 91. This is the only
    // message, so neither close reported anything.
    EXPECT_FALSE(mbFctLoadUnitList());
    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this tests how the prompt
    // begins.
    EXPECT_EQ(messages.shown[0].prompt.rfind("91 - ", 0), 0u) << messages.shown[0].prompt;
}

TEST_F(SettingsDatabase, OpeningFailuresShowMessage1001) {
    const std::string openText = "Serious error while attempting to open databases. Program will abort." + kReinstall;
    struct Case {
        const char* name;
        // Runs inside the test, when the temporary folder exists, and leaves gsSettingsDatabase
        // naming the file that cannot be opened.
        std::function<void(const TempDir&)> prepare;
        int32_t errorNumber;
    };
    const Case cases[] = {
        {"missing file", [](const TempDir& d) { gsSettingsDatabase = d.file("Nowhere.Mdb"); }, 3024},
        {"not a database",
         [](const TempDir& d) {
             d.write("Text.Mdb", std::string(200, 'x'));
             gsSettingsDatabase = d.file("Text.Mdb");
         },
         3343},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        c.prepare(dir);
        EXPECT_FALSE(mbFctOpenSettingsDatabase()) << c.name;
        EXPECT_EQ(goSettingsDatabase, nullptr) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        const RecordingMessageBox::Shown& m = messages.shown[0];
        EXPECT_EQ(m.title, "Critical Message - 1001") << c.name;
        EXPECT_EQ(m.buttonsAndIcon, kMbCritical | kMbOKOnly) << c.name;
        const std::string head = std::to_string(c.errorNumber) + " - ";
        EXPECT_EQ(m.prompt.rfind(head, 0), 0u) << m.prompt;
        EXPECT_NE(m.prompt.find(gsSettingsDatabase), std::string::npos) << m.prompt;
        // A prompt starts with the error number and ends with an empty line and the fixed text.
        // The description between them is only searched for the file's path, not compared whole.
        const std::string tail = "\r\n\r\n" + openText;
        // Guards the subtraction below, which would wrap around in size_t if the prompt were
        // shorter than its tail.
        ASSERT_GT(m.prompt.size(), tail.size());
        EXPECT_EQ(m.prompt.substr(m.prompt.size() - tail.size()), tail) << c.name;
    }
}

TEST_F(SettingsDatabase, LoaderFailuresShowTheirMessageNumbers) {
    struct Case {
        const char* name;
        const char* change;
        bool (*loader)();
        bool result;
        int16_t messageNumber;  // 0: no message
        int32_t errorNumber;
        std::string text;
    };
    const std::string units = "Unable to read units list." + kReinstall;
    const std::string conversions = "Unable to read conversion factors." + kReinstall;
    const std::string setup = "Unable to create parameter control table." + kReinstall;
    const std::string switches = "Error while attempting to read functionality settings.";
    // The error numbers follow the kind of failure: 3078 for a missing table, 3265 for a missing
    // column, 94 for a Null where a value is needed and 3021 for no record. An empty result
    // differs by loader: units and factors return false without a message, the parameter setup
    // returns true, and the switches fail with a message.
    const Case cases[] = {
        {"no UnitList", "DROP TABLE UnitList", mbFctLoadUnitList, false, 1002, 3078, units},
        {"UnitList without BasicUnit", "ALTER TABLE UnitList DROP COLUMN BasicUnit", mbFctLoadUnitList, false, 1002,
         3265, units},
        {"Null id", "UPDATE UnitList SET ID = NULL WHERE ID = 7", mbFctLoadUnitList, false, 1002, 94, units},
        {"all inactive", "UPDATE UnitList SET Active = 0", mbFctLoadUnitList, false, 0, 0, ""},
        {"no ConversionFactors", "DROP TABLE ConversionFactors", mbFctLoadConversionFactors, false, 1004, 3078,
         conversions},
        {"without Divisor", "ALTER TABLE ConversionFactors DROP COLUMN Divisor", mbFctLoadConversionFactors, false,
         1004, 3265, conversions},
        {"empty ConversionFactors", "DELETE FROM ConversionFactors", mbFctLoadConversionFactors, false, 0, 0, ""},
        {"no ParameterSetup", "DROP TABLE ParameterSetup", mbFctLoadParameterSetup, false, 1003, 3078, setup},
        {"without Index", "ALTER TABLE ParameterSetup DROP COLUMN \"Index\"", mbFctLoadParameterSetup, false, 1003,
         3265, setup},
        {"without HelpID", "ALTER TABLE ParameterSetup DROP COLUMN HelpID", mbFctLoadParameterSetup, false, 1003, 3265,
         setup},
        {"empty ParameterSetup", "DELETE FROM ParameterSetup", mbFctLoadParameterSetup, true, 0, 0, ""},
        {"no FunctionalitySettings", "DROP TABLE FunctionalitySettings", mbFctReadFunctionalitySettings, false, 1012,
         3078, switches},
        {"empty FunctionalitySettings", "DELETE FROM FunctionalitySettings", mbFctReadFunctionalitySettings, false,
         1012, 3021, switches},
        {"Null switch", "UPDATE FunctionalitySettings SET GraphOptions = NULL", mbFctReadFunctionalitySettings, false,
         1012, 94, switches},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mSubResetSettingsDatabase();
        messages.shown.clear();
        // IF EXISTS is needed because the case before may have dropped one of the tables. The rest
        // have to go as well, because kFixture creates all four again.
        build(
            "DROP TABLE IF EXISTS UnitList; DROP TABLE IF EXISTS ConversionFactors;"
            "DROP TABLE IF EXISTS ParameterSetup; DROP TABLE IF EXISTS FunctionalitySettings;");
        build(kFixture);
        build(c.change);
        // Opened only after the change, and no other loader runs first, so a message has to come
        // from the loader of the case itself.
        ASSERT_TRUE(mbFctOpenSettingsDatabase());
        EXPECT_EQ(c.loader(), c.result);
        if (c.messageNumber == 0) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        const RecordingMessageBox::Shown& m = messages.shown[0];
        EXPECT_EQ(m.title, "Critical Message - " + std::to_string(c.messageNumber));
        EXPECT_EQ(m.buttonsAndIcon, kMbCritical);
        EXPECT_EQ(m.prompt.rfind(std::to_string(c.errorNumber) + " - ", 0), 0u) << m.prompt;
        const std::string tail = "\r\n\r\n" + c.text;
        ASSERT_GT(m.prompt.size(), tail.size());
        EXPECT_EQ(m.prompt.substr(m.prompt.size() - tail.size()), tail);
    }
}

TEST_F(SettingsDatabase, RowsReadBeforeAFailureStay) {
    // Unit 7 is the fifth row, so the loader has stored four units when it meets the Null. It
    // neither clears them nor goes on to later rows, and the count agrees with what is there.
    build("UPDATE UnitList SET ID = NULL WHERE ID = 7");
    ASSERT_TRUE(mbFctOpenSettingsDatabase());
    EXPECT_FALSE(mbFctLoadUnitList());
    std::vector<int16_t> ids;
    for (const UnitListRecord& u : gUnitList) ids.push_back(u.ID);
    EXPECT_EQ(ids, (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(gnUnitListCount, 4);
}

TEST(UnitTextNormalisation, EnglishRewritesRevolutionsOnly) {
    struct Case {
        int16_t language;
        const char* stored;
        const char* shown;
    };
    // In English an n that stands alone before or after the slash becomes rev, but not both at
    // once: n/n gives rev/n. The n in min and the capital N stay. rev/min is shown as rpm, and
    // n/min ends there too. With language 1000 the blanks are still cut, but the n stays.
    const Case cases[] = {
        {0, " n/min ", "rpm"}, {0, "n/s", "rev/s"},        {0, "mm/n", "mm/rev"}, {0, "n", "rev"},
        {0, "rev/min", "rpm"}, {0, "n/n", "rev/n"},        {0, "N/m", "N/m"},     {0, "min", "min"},
        {0, "  ", ""},         {1000, " n/min ", "n/min"}, {2000, "n", "n"},
    };
    for (const Case& c : cases) {
        gnLanguage = c.language;
        EXPECT_EQ(msFctNormaliseUnitText(c.stored), c.shown) << c.language << " '" << c.stored << "'";
    }
    // This test has no fixture to reset the global, so it sets the language back itself for tests
    // that run later.
    gnLanguage = 0;
}
