// The rows a save appends, table by table, in order, for a small application.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "app_file_fixture.h"
#include "calc/stacking.h"

namespace {

// The rows of a table in rowid order, every value as text ("NULL" for none).
std::vector<std::vector<std::string>> Rows(const std::string& file, const std::string& sql) {
    SQLite::Database db(file, SQLite::OPEN_READONLY);
    SQLite::Statement q(db, sql);
    std::vector<std::vector<std::string>> rows;
    while (q.executeStep()) {
        std::vector<std::string> row;
        for (int i = 0; i < q.getColumnCount(); ++i)
            row.push_back(q.getColumn(i).isNull() ? "NULL" : q.getColumn(i).getString());
        rows.push_back(row);
    }
    return rows;
}

ParameterRecord Numbered(double data) {
    ParameterRecord r;
    r.Data = data;
    r.UnitType = 11;
    r.UnitID = 51;
    r.Factor = 1;
    r.Status = 2;
    r.TextID = 71;
    r.UnitText = "N";
    r.HelpID = 3;
    return r;
}

class AppFileRows : public AppFileFixture {
protected:
    // Axis 2: motor 11 with two records, a gearbox with two, a leadscrew with one, load 20 with
    // one, one segment. Axis 5: a linear axis with nothing set. The Data of the records count
    // 1, 2, 3 ... in the order in which the rows are to follow one another.
    void BuildSmallApplication() {
        mSubAddAxis(2, kRotaryAxisKind);
        mSubAddAxis(5, 0);
        AxisRecord& a = Axis(2);
        a.Description = "Feed";
        a.BrakeAppliedAtZeroSpeed = true;  // never stored
        a.MotorDefined = true;
        a.MotorIdentifier = kMotorSynAcServo;
        a.MotorProductKey = "K1";
        a.MotorDataNumber = 2;
        a.MotorParameters[0] = Numbered(1);
        a.MotorParameters[1] = Numbered(2);
        a.MotorParameters[2] = Numbered(99);  // beyond the count: not stored
        a.NumberOfMechanisms = 2;
        mSubFillMechanismRecord(a.Mechanisms[0], kMechGearbox);
        a.Mechanisms[0].DataNumber = 2;
        a.Mechanisms[0].Parameters[0] = Numbered(3);
        a.Mechanisms[0].Parameters[1] = Numbered(4);
        mSubFillMechanismRecord(a.Mechanisms[1], kMechLeadscrew);
        a.Mechanisms[1].Manufacturer = "Screws Ltd";
        a.Mechanisms[1].ProductKey = "LS-16";
        a.Mechanisms[1].DataNumber = 1;
        a.Mechanisms[1].Parameters[0] = Numbered(5);
        a.LoadDefined = true;
        a.LoadIdentifier = 20;
        a.LoadDataNumber = 1;
        a.LoadParameters[0] = Numbered(6);
        a.NumberOfMotionSegments = 1;
        for (int16_t f = 0; f < kSegmentFieldCount; ++f) *mFctSegmentField(a.Segments[0], f) = Numbered(7 + f);
        for (int16_t q = 0; q < 7; ++q) a.QuickSetupParameters[q] = Numbered(14 + q);  // 20 not stored
        AxisRecord& b = Axis(5);
        for (int16_t q = 0; q < 7; ++q) b.QuickSetupParameters[q] = Numbered(21 + q);
        gnNumberOfAxes = 2;
        gdAxisWeight = {1.5, 2.5, 0, 0, 0};
        gnCboIndex = {2, 5, 0, 0, 0};
    }
};

}  // namespace

TEST_F(AppFileRows, EachTableHoldsItsRowsInTheOrderOfSaving) {
    BuildSmallApplication();
    const std::string path = dir.file("Small.dat");
    ASSERT_TRUE(mbFctWriteAppFile(path));

    // AxisData: the axes' own numbers; Booleans -1 / 0; the brake always False.
    using Row = std::vector<std::string>;
    EXPECT_EQ(
        Rows(path,
             "SELECT Number, Description, ParentAxis, ChildAxis, MotorDefined, MotorIdentifier, "
             "MotorProductKey, MotorDataNumber, NumberOfMechanisms, LoadDefined, LoadIdentifier, "
             "LoadDataNumber, MotionMode, BrakeAppliedAtZeroSpeed, NumberOfMotionSegments, "
             "sVoltage, AmbTemp, DriveVoltage FROM AxisData ORDER BY rowid"),
        (std::vector<Row>{
            {"2", "Feed", "-1", "-1", "-1", "11", "K1", "2", "2", "-1", "20", "1", "0", "0", "1", "0", "25.0", "230.0"},
            {"5", "", "-1", "-1", "0", "201", "", "0", "0", "0", "-1", "0", "1", "0", "0", "0", "25.0", "230.0"},
        }));

    // MechData: the chain of axis 2, the mechanisms' name texts 9 (gearbox) and 10 (leadscrew).
    EXPECT_EQ(Rows(path, "SELECT * FROM MechData ORDER BY rowid"),
              (std::vector<Row>{{"4", "9", "", "", "2"}, {"5", "10", "Screws Ltd", "LS-16", "1"}}));

    // DataType: motor (owner 11), gearbox (4), leadscrew (5), load (20), the segment's seven
    // records (30), six quick-setup records (40) of axis 2, then the six of axis 5.
    Row owners, data;
    for (const Row& r : Rows(path, "SELECT MechanismID, Data FROM DataType ORDER BY rowid")) {
        owners.push_back(r[0]);
        data.push_back(r[1]);
    }
    EXPECT_EQ(owners, (Row{"11", "11", "4",  "4",  "5",  "20", "30", "30", "30", "30", "30", "30", "30",
                           "40", "40", "40", "40", "40", "40", "40", "40", "40", "40", "40", "40"}));
    Row expectedData;
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26})
        expectedData.push_back(std::to_string(d) + ".0");
    EXPECT_EQ(data, expectedData);
    EXPECT_EQ(Rows(path, "SELECT * FROM DataType ORDER BY rowid LIMIT 1"),
              (std::vector<Row>{{"11", "1.0", "11", "51", "1.0", "2", "71", "N", "3"}}));

    EXPECT_EQ(Rows(path, "SELECT * FROM MultiAxes"),
              (std::vector<Row>{{"2", "1.5", "2.5", "0.0", "0.0", "0.0", "2", "5", "0", "0", "0"}}));
    EXPECT_EQ(Rows(path, "SELECT * FROM ProjectInfo"),
              (std::vector<Row>{{"Corvane Axiplan Application", "CV-AXIPLAN-1"}}));
}

TEST_F(AppFileRows, AnApplicationWithoutAxesIsAPlainCopyOfTheTemplate) {
    // A deleted axis is no axis in use.
    mSubAddAxis(1, kRotaryAxisKind);
    mSubDeleteAxis(1);
    const std::string path = dir.file("Empty.dat");
    ASSERT_TRUE(mbFctWriteAppFile(path));
    EXPECT_TRUE(dir.read("Empty.dat") == dir.read("DATATEMP.MDB"));
    for (const char* table : {"AxisData", "MechData", "DataType", "MultiAxes"})
        EXPECT_TRUE(Rows(path, std::string("SELECT * FROM ") + table).empty()) << table;
}

TEST_F(AppFileRows, SavingTwiceGivesTheSameRows) {
    BuildSmallApplication();
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("A.dat")));
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("A.dat")));
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("B.dat")));
    for (const char* table : {"AxisData", "MechData", "DataType", "MultiAxes"}) {
        const std::string sql = std::string("SELECT * FROM ") + table + " ORDER BY rowid";
        EXPECT_EQ(Rows(dir.file("A.dat"), sql), Rows(dir.file("B.dat"), sql)) << table;
    }
}
