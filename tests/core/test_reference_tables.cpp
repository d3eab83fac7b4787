/*
 * Checks the loaders that copy reference tables from APPDATA.MDB in gsAppPath into rows of cell
 * texts. Each test works in a fresh temporary folder whose database is built from one fixture;
 * some then change the data, the decimal separator or the path before they load. Besides a
 * loader's result, the failure tests check what is left in the caller's rows.
 */
#include "core/reference_tables.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "core/startup.h"
#include "support/temp_dir.h"

namespace {

using Rows = std::vector<ReferenceTableRow>;

constexpr const char* kFixture = R"sql(
CREATE TABLE Coefficient (Materials TEXT, Coefficient REAL, Note TEXT);
INSERT INTO Coefficient VALUES ('Steel on steel', 0.58, 'dry'), ('brass on steel', 0.35, ''),
                               ('Aluminium on steel', 0.61, NULL);
CREATE TABLE Density (Material TEXT, MetricNumber REAL, EENumber REAL);
INSERT INTO Density VALUES ('Steel', 7.85, 0.2836), ('Aluminium', 2.7, NULL), ('Nylon', 1.15, 4.15e-2);
CREATE TABLE Efficiency (Mechanism TEXT, Efficiency INTEGER);
INSERT INTO Efficiency VALUES ('Leadscrew, ball', 90), ('Belt', 95);
)sql";

class ReferenceTables : public ::testing::Test {
protected:
    void SetUp() override {
        gsAppPath = dir.path();
        gsDecimalSeparator.assign(1, '.');
        build(kFixture);
    }
    void TearDown() override {
        gsAppPath.clear();
        gsDecimalSeparator.assign(1, '.');
    }
    // Opens its own connection and closes it on return, so a loader finds the finished change in
    // the file. The file is created only if it is absent; otherwise the SQL is applied to what is
    // there.
    void build(const std::string& sql) const {
        SQLite::Database db(dir.file("APPDATA.MDB"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(sql);
    }
    TempDir dir;
};

// A marker row: if it is still there after a failed call, the loader has not replaced the caller's
// rows.
const Rows kUntouched = {{std::string("left as it was")}};

}  // namespace

TEST_F(ReferenceTables, RowsInSortOrderWithCellTexts) {
    Rows rows = kUntouched;
    ASSERT_TRUE(mbFctLoadCoefficientTable(rows));
    // Sorted without regard to case; only the listed columns.
    EXPECT_EQ(rows, (Rows{{"Aluminium on steel", "0.61"}, {"brass on steel", "0.35"}, {"Steel on steel", "0.58"}}));

    ASSERT_TRUE(mbFctLoadEfficiencyTable(rows));
    EXPECT_EQ(rows, (Rows{{"Belt", "95"}, {"Leadscrew, ball", "90"}}));
}

TEST_F(ReferenceTables, NullCellKeepsItsPlaceAndOthersShow) {
    Rows rows;
    ASSERT_TRUE(mbFctLoadDensityTable(rows));
    // The stored 4.15e-2 comes out as plain 0.0415, and the NULL becomes nullopt rather than an
    // empty string.
    const Rows expected = {
        {"Aluminium", "2.7", std::nullopt}, {"Nylon", "1.15", "0.0415"}, {"Steel", "7.85", "0.2836"}};
    EXPECT_EQ(rows, expected);
}

TEST_F(ReferenceTables, NumbersUseTheDecimalSeparator) {
    gsDecimalSeparator = ",";
    Rows rows;
    ASSERT_TRUE(mbFctLoadDensityTable(rows));
    EXPECT_EQ(rows[2], (ReferenceTableRow{"Steel", "7,85", "0,2836"}));
}

TEST_F(ReferenceTables, FailuresGiveFalseAndShowNothing) {
    struct Case {
        const char* name;
        const char* change;
        bool (*loader)(Rows&);
        Rows rows;  // what the caller's rows hold afterwards
    };
    const Case cases[] = {
        {"empty table", "DELETE FROM Efficiency", mbFctLoadEfficiencyTable, kUntouched},
        {"missing table", "DROP TABLE Coefficient", mbFctLoadCoefficientTable, kUntouched},
        {"missing sort column", "ALTER TABLE Efficiency DROP COLUMN Mechanism", mbFctLoadEfficiencyTable, kUntouched},
        // The first record is being copied when the missing column is met.
        {"missing listed column",
         "ALTER TABLE Density DROP COLUMN EENumber",
         mbFctLoadDensityTable,
         {{"Aluminium", "2.7"}}},
    };
    for (const Case& c : cases) {
        // SQLite takes a zero-length file as an empty database, so the CREATE TABLE statements in
        // build do not meet the tables of the case before.
        dir.write("APPDATA.MDB", "");
        build(kFixture);
        build(c.change);
        Rows rows = kUntouched;
        EXPECT_FALSE(c.loader(rows)) << c.name;
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST_F(ReferenceTables, MissingOrBrokenDatabaseGivesFalse) {
    dir.write("APPDATA.MDB", std::string(300, '#'));
    Rows rows = kUntouched;
    EXPECT_FALSE(mbFctLoadCoefficientTable(rows));
    EXPECT_EQ(rows, kUntouched);
    // Nothing creates this folder, so here the file is missing, while the bytes written above lack
    // the header of an SQLite file.
    gsAppPath = dir.path() + "elsewhere/";
    EXPECT_FALSE(mbFctLoadDensityTable(rows));
    EXPECT_EQ(rows, kUntouched);
}
