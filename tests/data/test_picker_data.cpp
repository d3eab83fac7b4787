// Data tests of the shipped gear reducer catalog "Gearboxes.udb" and the linear actuator list
// "FileNames.udb" with its family files, in the program folder.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Walks each catalog row by row over a read-only SQLite connection and checks storage types,
// ranges and relations between values, so a bad row is reported under its part number. The gear
// reducer tests read one known table. The actuator test starts from an index whose rows name a
// family file and its tables, then opens each file and checks its column lists before its parts.
// Paths come from CORVANE_PROGRAM_DIR, or are relative to the working directory when that is
// unset.
std::filesystem::path programFile(const std::string& name) {
    const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
    return (dir ? std::filesystem::path(dir) : std::filesystem::path()) / name;
}

std::set<std::string> columnsOf(SQLite::Database& db, const std::string& table) {
    std::set<std::string> columns;
    SQLite::Statement q(db, "SELECT name FROM pragma_table_info(?)");
    q.bind(1, table);
    while (q.executeStep()) columns.insert(q.getColumn(0).getString());
    return columns;
}

// Tests how the value is stored, not whether it could be converted: the text "12" and NULL both
// fail.
bool isNumber(const SQLite::Column& c) { return c.isInteger() || c.isFloat(); }

TEST(GearboxData, EveryPartHasEveryValueThePickerReads) {
    ASSERT_TRUE(std::filesystem::exists(programFile("Gearboxes.udb")));
    SQLite::Database db(programFile("Gearboxes.udb").string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT * FROM tblAllParts ORDER BY PartNumber");
    std::set<double> ratios;
    std::set<std::string> models;
    while (q.executeStep()) {
        const std::string part = q.getColumn("PartNumber").getString();
        SCOPED_TRACE(part);
        for (const char* text : {"Model", "FrameSize", "GearboxRatio", "txtBacklash"}) {
            EXPECT_TRUE(q.getColumn(text).isText()) << text;  // the filters compare text
            EXPECT_FALSE(q.getColumn(text).getString().empty()) << text;
        }
        const double ratio = std::stod(q.getColumn("GearboxRatio").getString());
        // The round trip accepts whole numbers in plain form only: "10" becomes 10 and then "10"
        // again, while "10.0" comes back as "10" and "5.5" as "5", and both fail.
        EXPECT_EQ(q.getColumn("GearboxRatio").getString(), std::to_string(static_cast<int>(ratio)));
        ratios.insert(ratio);
        models.insert(q.getColumn("Model").getString());
        for (const char* value : {"GearboxInertia", "Friction", "Efficiency", "Weight", "NominalTorque",
                                  "MaxOutputTorque", "MaxVelocityLimit"}) {
            // A wrong storage type ends the whole test here, because getDouble would turn NULL or
            // unreadable text into 0 and hide the cause.
            ASSERT_TRUE(isNumber(q.getColumn(value))) << value;
            EXPECT_GT(q.getColumn(value).getDouble(), 0) << value;
        }
        EXPECT_LE(q.getColumn("Efficiency").getDouble(), 100);
        EXPECT_GE(q.getColumn("MaxOutputTorque").getDouble(), q.getColumn("NominalTorque").getDouble());
    }
    // The set orders the ratios as numbers, so its ends are the smallest and the largest. As text,
    // "100" would sort before "3".
    EXPECT_EQ(*ratios.begin(), 3);
    EXPECT_EQ(*ratios.rbegin(), 100);
    EXPECT_GE(models.size(), 2u);
}

// Each pass sorts the parts so that a group's rows are adjacent and compares every row with the
// one before it. The casts in the sort matter because frame size and ratio are text, where "100"
// precedes "60".
TEST(GearboxData, TorqueGrowsWithTheFrameAndInertiaFallsWithTheRatio) {
    SQLite::Database db(programFile("Gearboxes.udb").string(), SQLite::OPEN_READONLY);
    // Ordered by frame size within model, ratio and class: the torque must grow.
    SQLite::Statement byFrame(db,
                              "SELECT Model, GearboxRatio, txtBacklash, NominalTorque, PartNumber FROM tblAllParts"
                              " ORDER BY Model, txtBacklash, CAST(GearboxRatio AS REAL), CAST(FrameSize AS REAL)");
    std::tuple<std::string, std::string, std::string> group;
    double last = 0;
    while (byFrame.executeStep()) {
        // The key leaves out the frame size, the one quantity that varies within a group.
        const auto key = std::make_tuple(byFrame.getColumn(0).getString(), byFrame.getColumn(1).getString(),
                                         byFrame.getColumn(2).getString());
        const double torque = byFrame.getColumn(3).getDouble();
        if (key == group) {
            // Strictly greater: torques of 20, 45 and 45 in one group fail at the third row. A
            // group's first row has nothing to be compared with.
            EXPECT_GT(torque, last) << byFrame.getColumn(4).getString();
        }
        group = key;
        last = torque;
    }
    SQLite::Statement byRatio(db,
                              "SELECT Model, FrameSize, txtBacklash, GearboxInertia, PartNumber FROM tblAllParts"
                              " ORDER BY Model, txtBacklash, CAST(FrameSize AS REAL), CAST(GearboxRatio AS REAL)");
    while (byRatio.executeStep()) {
        // Here the frame size is part of the key and the ratio varies, so the neighbour is the
        // same frame with the next lower ratio.
        const auto key = std::make_tuple(byRatio.getColumn(0).getString(), byRatio.getColumn(1).getString(),
                                         byRatio.getColumn(2).getString());
        const double inertia = byRatio.getColumn(3).getDouble();
        if (key == group) {
            EXPECT_LT(inertia, last) << byRatio.getColumn(4).getString();
        }
        group = key;
        last = inertia;
    }
}

TEST(ActuatorData, EveryFamilyKeepsTheRulesAndEveryPartHasEveryValueTheElementNeeds) {
    ASSERT_TRUE(std::filesystem::exists(programFile("FileNames.udb")));
    SQLite::Database index(programFile("FileNames.udb").string(), SQLite::OPEN_READONLY);
    SQLite::Statement families(index,
                               "SELECT FileName, ParameterTableName, SelectorTableName FROM FileNames"
                               " WHERE Type = 'RotaryToLinear' ORDER BY Priority");
    int count = 0;
    while (families.executeStep()) {
        ++count;
        const std::string file = families.getColumn(0).getString();
        const std::string parts = families.getColumn(1).getString();
        const std::string selectors = families.getColumn(2).getString();
        SCOPED_TRACE(file);
        // Equal only when the entry has no directory part: "sub/a.udb" gives "a.udb" and fails.
        EXPECT_EQ(std::filesystem::path(file).filename().string(), file);  // a plain name
        ASSERT_TRUE(std::filesystem::exists(programFile(file)));
        SQLite::Database db(programFile(file).string(), SQLite::OPEN_READONLY);
        const std::set<std::string> columns = columnsOf(db, parts);
        ASSERT_TRUE(columns.count("PartNumber"));

        std::vector<std::string> selectorColumns;
        // SQLite cannot bind an identifier, so the table name is joined into the statement, in
        // double quotes to allow spaces and the like.
        SQLite::Statement sel(db, "SELECT FieldName FROM \"" + selectors + "\" ORDER BY Priority");
        while (sel.executeStep()) selectorColumns.push_back(sel.getColumn(0).getString());
        EXPECT_GE(selectorColumns.size(), 1u);
        EXPECT_LE(selectorColumns.size(), 6u);
        for (const std::string& c : selectorColumns) EXPECT_TRUE(columns.count(c)) << c;

        std::vector<std::string> shown;
        SQLite::Statement grid(db, "SELECT DataGridFieldNames FROM DataGridFields ORDER BY Priority");
        while (grid.executeStep()) shown.push_back(grid.getColumn(0).getString());
        // Must stop the test when the list is empty, since the next line reads its first element.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], "PartNumber");
        for (const std::string& c : shown) EXPECT_TRUE(columns.count(c)) << c;

        SQLite::Statement q(db, "SELECT * FROM \"" + parts + "\"");
        int rows = 0;
        while (q.executeStep()) {
            ++rows;
            const std::string part = q.getColumn("PartNumber").getString();
            SCOPED_TRACE(part);
            // Selector values must be non-empty text, whereas the grid columns below may hold any
            // type but NULL.
            for (const std::string& c : selectorColumns) {
                EXPECT_TRUE(q.getColumn(c.c_str()).isText()) << c;
                EXPECT_FALSE(q.getColumn(c.c_str()).getString().empty()) << c;
            }
            for (const std::string& c : shown) EXPECT_FALSE(q.getColumn(c.c_str()).isNull()) << c;
            for (const char* value : {"DriveTrainInertia", "LoadReflectedInertiaRatio", "LinearTravel",
                                      "LinearDriveRatio", "Efficiency", "FrictionCoefficient", "CarriageMass",
                                      "Friction", "TableMaxVelocity", "TableMaxAccel", "TotalActuatorMass"}) {
                ASSERT_TRUE(isNumber(q.getColumn(value))) << value;
                // Zero is allowed for these values, for instance for friction; efficiency gets its
                // stricter lower bound further down.
                EXPECT_GE(q.getColumn(value).getDouble(), 0) << value;
            }
            // The reflected inertia per kg is the square of the travel per radian in cm.
            const double lead = q.getColumn("LinearDriveRatio").getDouble();
            // The lead is in mm per revolution. A lead of 10 gives 1 cm per revolution, about
            // 0.159 cm per radian and a ratio of about 0.0253, accepted within 0.1 percent. The
            // same lead caps the speed below at 0.5 m/s.
            const double perRadian = lead / 10 / (2 * 3.14159265358979);
            EXPECT_NEAR(q.getColumn("LoadReflectedInertiaRatio").getDouble(), perRadian * perRadian,
                        1e-3 * perRadian * perRadian);
            // Never faster than the travel per revolution at 3000 rpm (50 rev/s), in m/s.
            EXPECT_LE(q.getColumn("TableMaxVelocity").getDouble(), lead * 50 / 1000);
            EXPECT_GT(q.getColumn("TotalActuatorMass").getDouble(), q.getColumn("CarriageMass").getDouble());
            EXPECT_GT(q.getColumn("Efficiency").getDouble(), 0);
            EXPECT_LE(q.getColumn("Efficiency").getDouble(), 100);
        }
        // Without this, an empty parts table would pass, as the loop would check nothing.
        EXPECT_GT(rows, 0);
    }
    EXPECT_GE(count, 3);
}

}  // namespace
