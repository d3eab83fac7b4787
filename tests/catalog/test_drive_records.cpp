// Drive records: the drive lists read once per run, positions, names, the drive name list.
#include <SQLiteCpp/SQLiteCpp.h>

#include "catalog/drive_records.h"
#include "catalog_fixture.h"

using namespace catalog_test;

namespace {

// Each test works on lists held in globals, gRotaryDrives and gLinearDrives, which outlive a
// single call. What a load returns therefore depends on the loads before it in the same test.
class DriveRecords : public CatalogTest {
protected:
    // Row order matters: the position tests expect CDA-230-06 at 1, CDL-048-10 at 2 and CDA-400-12
    // at 3.
    void useThreeDrives() {
        useCatalog(driveRow("CDA-230-06", 230, "VAC", 6, 18, 1) + driveRow("CDL-048-10", 48, "VDC", 10, 30, 2) +
                   driveRow("CDA-400-12", 400, "VAC", 12, 36, 3, "ANALOG"));
    }
    // Returns the number of drives in the list, not the position. The position goes in as a
    // request and comes back clamped, so callers must pass a variable they can afford to have
    // overwritten.
    int16_t load(int16_t& position, DriveRecord& drive, const std::string& catalog = "Test.UDB") {
        return mnFctLoadRotaryAmplifierData(catalog, gsUserDatabases, goUserDatabases, position, drive);
    }
};

}  // namespace

TEST_F(DriveRecords, ThreeDrivesAreHandedOutByClampedPosition) {
    useThreeDrives();
    struct Case {
        int16_t asked;
        int16_t clamped;
        const char* name;
    };
    // Positions count from 1. Anything below goes to the first drive (-5 becomes 1), anything
    // above the count to the last (7 becomes 3).
    for (const Case& c : std::vector<Case>{{2, 2, "CDL-048-10"},
                                           {0, 1, "CDA-230-06"},
                                           {-5, 1, "CDA-230-06"},
                                           {3, 3, "CDA-400-12"},
                                           {7, 3, "CDA-400-12"}}) {
        SCOPED_TRACE(c.asked);
        int16_t position = c.asked;
        DriveRecord drive;
        EXPECT_EQ(load(position, drive), 3);
        EXPECT_EQ(position, c.clamped);
        EXPECT_EQ(drive.Dname, c.name);
    }
    // The vector holds one cleared record after the last drive, so its size is the count plus one,
    // and position p sits at index p - 1.
    ASSERT_EQ(gRotaryDrives.size(), 4u);
    EXPECT_EQ(gRotaryDrives[3], DriveRecord{});
    EXPECT_TRUE(gLinearDrives.empty());
}

TEST_F(DriveRecords, EveryColumnReachesItsField) {
    // The INSERT names no columns, so the values follow the table's column order. The numeric
    // values differ from each other, so two swapped columns would show.
    useCatalog(
        "INSERT INTO AmplifierDataTable VALUES ('D1', 230, 'VAC', 253, 100, 1000, 3000, 325, 360, 140, 16, 6, 18,"
        " -1, 0, -1, 0, -1, 0, 'SINE', 2);");
    int16_t position = 1;
    DriveRecord d;
    ASSERT_EQ(load(position, d), 1);
    // Comparing whole records also checks the members not set here: they must keep their defaults.
    // The flags expected true come from columns holding -1.
    DriveRecord expected;
    expected.Dname = "D1";
    expected.VoltageText = "230 VAC";
    expected.UnitsOfVoltage = "VAC";
    expected.VsDefault = 230;
    expected.VsMaxAmplifier = 253;
    expected.VsMinAmplifier = 100;
    expected.MaxContPower = 1000;
    expected.MaxPeakPower = 3000;
    expected.VsDefaultDC = 325;
    expected.VsMaxAmpDC = 360;
    expected.VsMinAmpDC = 140;
    expected.SwitchFreq = 16;
    expected.IrDrivePeakSine = 6;
    expected.IpDrivePeakSine = 18;
    expected.IncEncFeedback = true;
    expected.Rendat = true;
    expected.Sincos = true;
    expected.VoltageLimitModelType = "SINE";
    expected.AmpRanking = 2;
    EXPECT_EQ(d, expected);
}

TEST_F(DriveRecords, VoltageTextUsesTheGeneralFormAndTheDecimalSeparator) {
    // Must be set before the load, because the finished text is stored in the records when the
    // list is read.
    gsDecimalSeparator = ",";
    useCatalog(driveRow("A", 230, "VAC", 6, 18, 1) + driveRow("B", 48, "VDC", 6, 18, 1) +
               driveRow("C", 115.5, "VAC", 6, 18, 1));
    int16_t position = 1;
    DriveRecord d;
    load(position, d);
    EXPECT_EQ(gRotaryDrives[0].VoltageText, "230 VAC");
    EXPECT_EQ(gRotaryDrives[1].VoltageText, "48 VDC");
    EXPECT_EQ(gRotaryDrives[2].VoltageText, "115,5 VAC");
}

TEST_F(DriveRecords, ListIsReadOnceWhateverCatalogLaterCallsName) {
    // The catalogs hold one and two drives, so the returned count alone tells which one was read.
    makeCatalog("Servo.UDB", driveRow("S1", 230, "VAC", 6, 18, 1));
    makeCatalog("Linear.UDB", driveRow("L1", 230, "VAC", 6, 18, 1) + driveRow("L2", 230, "VAC", 6, 18, 1));
    openUserCatalogs({"Servo.UDB", "Linear.UDB"});
    int16_t position = 1;
    DriveRecord d;
    EXPECT_EQ(load(position, d, "Servo.UDB"), 1);
    // Linear.UDB would give 2; the answer 1 shows that the rotary list already read is used again.
    EXPECT_EQ(load(position, d, "Linear.UDB"), 1);
    EXPECT_EQ(d.Dname, "S1");
    // The linear list is a list of its own.
    position = 2;
    // The lower-case name still finds Linear.UDB, as catalog names are matched without regard to
    // case.
    EXPECT_EQ(mnFctLoadLinearAmplifierData("linear.udb", gsUserDatabases, goUserDatabases, position, d), 2);
    EXPECT_EQ(d.Dname, "L2");
}

// The list is kept while its catalog file is unchanged, and read again from it once the file has
// changed, also when a later call names another catalog.
TEST_F(DriveRecords, AChangedCatalogFileIsReadAgain) {
    makeCatalog("Servo.UDB", driveRow("S1", 230, "VAC", 6, 18, 1));
    makeCatalog("Linear.UDB", driveRow("L1", 230, "VAC", 6, 18, 1));
    openUserCatalogs({"Servo.UDB", "Linear.UDB"});
    int16_t position = 1;
    DriveRecord d;
    ASSERT_EQ(load(position, d, "Servo.UDB"), 1);
    ASSERT_EQ(d.Dname, "S1");
    {
        // A second connection changes the file behind the catalog already open. The block closes
        // it before the next load. The UPDATE runs before the INSERT, so only S1 is renamed and S2
        // keeps its name.
        SQLite::Database other(dir.file("Servo.UDB"), SQLite::OPEN_READWRITE);
        other.exec("UPDATE AmplifierDataTable SET Dname = 'S9'");
        other.exec(driveRow("S2", 48, "VDC", 10, 30, 2));
    }
    // The count 2 comes from the changed Servo.UDB; Linear.UDB, named here, has one drive.
    EXPECT_EQ(load(position, d, "Linear.UDB"), 2);
    EXPECT_EQ(d.Dname, "S9");
    position = 2;
    EXPECT_EQ(load(position, d, "Servo.UDB"), 2);
    EXPECT_EQ(d.Dname, "S2");
}

TEST_F(DriveRecords, AListThatCannotBeReadStaysEmptyForTheRun) {
    makeCatalog("Empty.UDB", "");
    makeCatalog("NoTable.UDB", "", false);
    openUserCatalogs({"Empty.UDB", "NoTable.UDB"});
    for (const char* catalog : {"Empty.UDB", "NoTable.UDB", "NotListed.UDB"}) {
        SCOPED_TRACE(catalog);
        // Without this reset the second and third catalogs would meet the state left by the first
        // instead of being tried themselves.
        mSubResetDriveLists();
        int16_t position = 1;
        DriveRecord d;
        // A leftover name shows that a failed load clears the record instead of leaving the
        // caller's old drive in it.
        d.Dname = "old";
        EXPECT_EQ(load(position, d, catalog), 0);
        EXPECT_EQ(d, DriveRecord{});
        // Position 0 occurs only with an empty list; with drives present the clamp starts at 1.
        EXPECT_EQ(position, 0);
        EXPECT_TRUE(gRotaryDrives.empty());
    }
}

TEST_F(DriveRecords, RowsWithUnreadableValuesAreLeftOut) {
    // Half fills only three columns, and the 40000 of Overflow exceeds 32767, the largest signed
    // 16-bit value. Each costs its own row only, and reading goes on to Good2.
    useCatalog(driveRow("Good1", 230, "VAC", 6, 18, 1) +
               "INSERT INTO AmplifierDataTable (Dname, VsDefault, UnitsOfVoltage) VALUES ('Half', 230, 'VAC');\n" +
               driveRow("Overflow", 230, "VAC", 6, 18, 40000) + driveRow("Good2", 400, "VAC", 12, 36, 2));
    // Positions count the rows kept: Good2 is the fourth row of the table but the second drive.
    int16_t position = 2;
    DriveRecord d;
    EXPECT_EQ(load(position, d), 2);
    EXPECT_EQ(d.Dname, "Good2");
    EXPECT_EQ(gRotaryDrives[0].Dname, "Good1");
    EXPECT_EQ(mnFctFindRotaryDriveIndex("Overflow"), 1);
}

TEST_F(DriveRecords, PositionLookupIsExactAndFallsBackToTheFirstDrive) {
    EXPECT_EQ(mnFctFindRotaryDriveIndex("CDA-400-12"), 1);  // not read yet
    useThreeDrives();
    int16_t position = 1;
    DriveRecord d;
    load(position, d);
    struct Case {
        const char* name;
        int16_t position;
    };
    // The comparison is case-sensitive. A result of 1 can mean the first drive or no match, so it
    // does not prove that the name is in the list.
    for (const Case& c :
         std::vector<Case>{{"CDA-400-12", 3}, {"CDL-048-10", 2}, {"cdl-048-10", 1}, {"", 1}, {"Unknown", 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mnFctFindRotaryDriveIndex(c.name), c.position);
    }
    // Only the rotary list was loaded, so the linear lookup falls back to 1 although the rotary
    // one gives 3 for this name.
    EXPECT_EQ(mnFctFindLinearDriveIndex("CDA-400-12"), 1);
}

TEST_F(DriveRecords, DriveNameListKeepsFirstOccurrencesAndStopsAtAnEmptyValue) {
    // Traced by ID: A and B are taken, the second A is skipped, the '' of row 4 adds nothing but
    // does not end the list, C and a follow (a differs from A by case), and the NULL of row 7 ends
    // it before D.
    useCatalog(
        "INSERT INTO Drives (ID, Name, MotorID) VALUES (1, 'A', 1), (2, 'B', 1), (3, 'A', 2), (4, '', 2),"
        " (5, 'C', 3), (6, 'a', 3), (7, NULL, 4), (8, 'D', 4);");
    std::vector<std::string> names = {"old"};
    // The count leaves out the closing empty string, so the vector has five entries for four
    // names.
    EXPECT_EQ(mnFctGetDriveNameList("Test.UDB", gsUserDatabases, goUserDatabases, names), 4);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "a", ""}));

    // A failed read also replaces the old names, leaving just the closing empty string.
    EXPECT_EQ(mnFctGetDriveNameList("Missing.UDB", gsUserDatabases, goUserDatabases, names), 0);
    EXPECT_EQ(names, std::vector<std::string>{""});
}

TEST_F(DriveRecords, DriveNameById) {
    useCatalog("INSERT INTO Drives (ID, Name, MotorID) VALUES (3, 'CDA-230-06', 1), (4, NULL, 1), (5, 'X''Y', 1);");
    EXPECT_EQ(msFctGetDriveName("Test.UDB", gsUserDatabases, goUserDatabases, 3), "CDA-230-06");
    EXPECT_EQ(msFctGetDriveName("Test.UDB", gsUserDatabases, goUserDatabases, 5), "X'Y");
    // A NULL name, an unknown ID and an unknown catalog all read as an empty string, so a caller
    // cannot tell them apart.
    EXPECT_EQ(msFctGetDriveName("Test.UDB", gsUserDatabases, goUserDatabases, 4), "");
    EXPECT_EQ(msFctGetDriveName("Test.UDB", gsUserDatabases, goUserDatabases, 9), "");
    EXPECT_EQ(msFctGetDriveName("Missing.UDB", gsUserDatabases, goUserDatabases, 3), "");
}
