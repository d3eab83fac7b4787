/*
 * Writes small SQLite catalog files into a temporary folder and opens them through the program's
 * own global catalog list. The row helpers only return SQL text; nothing reaches a file until
 * makeCatalog executes it, and nothing is open until openUserCatalogs has listed the names. Tests
 * therefore join rows into one string, make the files and then open them, or let useCatalog do
 * both for a single catalog. The fixture resets the shared catalog state before and after a test,
 * and the two recorders keep what the lookups would otherwise do to the pointer and the screen.
 */
#pragma once
// Small catalog databases built from SQL inside a test, registered in the user catalog list and
// opened the way the program opens them.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_pointer.h"
#include "core/catalog_lists.h"
#include "core/message_box.h"
#include "core/startup.h"
#include "support/temp_dir.h"

namespace catalog_test {

// The catalog tables without constraints, so that a test can leave any value empty.
inline const char* const kCatalogSchema = R"sql(
CREATE TABLE ManufacturerInfo (ID INTEGER, Name TEXT);
CREATE TABLE MotorFamilies (ID INTEGER, Name TEXT, Manufacturer INTEGER, MotorTypeID INTEGER);
CREATE TABLE MotorData (ID INTEGER, ProductKey TEXT, Manufacturer INTEGER, MotorFamily INTEGER,
    Ranking INTEGER, Voltage REAL, NominalTorque REAL, MaxTorque REAL, Inertia REAL, BrakeInertia REAL,
    BrakeWeight REAL, Weight REAL, MaxSpeed REAL, GearRatio REAL, GearInertia REAL, Kt REAL,
    NominalForce REAL, MaxForce REAL, ForcerMass REAL, FrictionForce REAL, MotorKb REAL,
    StandardDrive INTEGER, Comment TEXT, MotorType TEXT, WindingResistance REAL, MaxInductance REAL,
    MinInductance REAL, MotorMaxBusVoltage REAL, WindingThermalResistance REAL,
    MotorThermalResistance REAL, Damping REAL, Friction REAL, RatedWindingTemp REAL,
    EncoderMaxSpeed REAL, WindingThermalTimeConstant REAL, MotorThermalTimeConstant REAL,
    MotorPoles REAL, MotorRptc REAL, IncEncFeedback INTEGER, ResFeedback INTEGER, Rendat INTEGER,
    Endat INTEGER, Sincos INTEGER, HallOnly INTEGER, MotorMaxWindingTemp REAL, MotorMaxCaseTemp REAL,
    MotorMinCaseTemp REAL, ISat1x REAL, ISat2x REAL, ISat3x REAL, TorqSatPercent2x REAL,
    TorqSatPercent3x REAL, SatN REAL, NumberOfTurns REAL, WindingNumber TEXT, HeatSinkType TEXT,
    Th_Description TEXT);
CREATE TABLE Drives (ID INTEGER, Name TEXT, MotorID INTEGER, RatedTorque REAL, MaxTorque REAL,
    TorqueUnitID INTEGER, RatedForce REAL, MaxForce REAL, ForceUnitID INTEGER);
CREATE TABLE MotorPerformance (MotorID INTEGER, DriveID INTEGER, PeakCurve INTEGER, BusVoltage REAL,
    Speed REAL, SpeedUnitID INTEGER, Torque REAL, TorqueUnitID INTEGER, Force REAL, ForceUnitID INTEGER);
CREATE TABLE AmplifierDataTable (Dname TEXT, VsDefault REAL, UnitsOfVoltage TEXT, VsMaxAmplifier REAL,
    VsMinAmplifier REAL, MaxContPower REAL, MaxPeakPower REAL, VsDefaultDC REAL, VsMaxAmpDC REAL,
    VsMinAmpDC REAL, SwitchFreq REAL, IrDrivePeakSine REAL, IpDrivePeakSine REAL,
    IncEncFeedback INTEGER, ResFeedback INTEGER, Rendat INTEGER, Endat INTEGER, Sincos INTEGER,
    HallOnly INTEGER, VoltageLimitModelType TEXT, AmpRanking INTEGER);
CREATE TABLE VersionTable (VersionNumber TEXT);
)sql";

// A drive row of AmplifierDataTable: name, default supply, its unit, currents, ranking.
inline std::string driveRow(const std::string& name, double vsDefault, const std::string& units, double ir, double ip,
                            int ranking, const std::string& model = "SINE") {
    // The INSERT names no columns, so the values must stay in the column order of
    // AmplifierDataTable; a column added to the schema needs a value at the same place here. Name,
    // unit and model are passed as bare text and get their quotes here, unlike the values given to
    // motorRow.
    return "INSERT INTO AmplifierDataTable VALUES ('" + name + "', " + std::to_string(vsDefault) + ", '" + units +
           "', 253, 100, 1000, 3000, 325, 360, 140, 16, " + std::to_string(ir) + ", " + std::to_string(ip) +
           ", -1, 0, 0, -1, -1, 0, '" + model + "', " + std::to_string(ranking) + ");\n";
}

// A MotorData row: every model column gets a value of its own (the motor model column k, in the
// order of the hand-over, holds k + 0.5), then the given columns (SQL literals) override.
inline std::string motorRow(std::map<std::string, std::string> values) {
    // The position in this list decides the value a column gets, so a new model column belongs at
    // its place in the hand-over order, not at the end.
    static const char* const kModelColumns[] = {"MotorKb",
                                                "WindingResistance",
                                                "MaxInductance",
                                                "MinInductance",
                                                "Inertia",
                                                "MotorMaxBusVoltage",
                                                "WindingThermalResistance",
                                                "MotorThermalResistance",
                                                "Damping",
                                                "Friction",
                                                "RatedWindingTemp",
                                                "MaxSpeed",
                                                "EncoderMaxSpeed",
                                                "WindingThermalTimeConstant",
                                                "MotorThermalTimeConstant",
                                                "MotorPoles",
                                                "MotorRptc",
                                                "IncEncFeedback",
                                                "ResFeedback",
                                                "Rendat",
                                                "Endat",
                                                "Sincos",
                                                "HallOnly",
                                                "MotorMaxWindingTemp",
                                                "MotorMaxCaseTemp",
                                                "MotorMinCaseTemp",
                                                "ISat1x",
                                                "ISat2x",
                                                "ISat3x",
                                                "TorqSatPercent2x",
                                                "TorqSatPercent3x",
                                                "SatN",
                                                "NumberOfTurns"};
    // These are the MotorData columns outside the list above; together the two cover the whole
    // table. The values are SQL literals, so text carries its own single quotes.
    std::map<std::string, std::string> row = {{"ID", "1"},
                                              {"ProductKey", "'K1'"},
                                              {"Manufacturer", "1"},
                                              {"MotorFamily", "1"},
                                              {"Ranking", "1"},
                                              {"Voltage", "325"},
                                              {"NominalTorque", "1.3"},
                                              {"MaxTorque", "4.2"},
                                              {"BrakeInertia", "0.00012"},
                                              {"BrakeWeight", "0.35"},
                                              {"Weight", "17"},
                                              {"GearRatio", "0"},
                                              {"GearInertia", "0"},
                                              {"Kt", "0.28"},
                                              {"NominalForce", "0"},
                                              {"MaxForce", "0"},
                                              {"ForcerMass", "2.5"},
                                              {"FrictionForce", "6"},
                                              {"StandardDrive", "0"},
                                              {"Comment", "'a comment'"},
                                              {"MotorType", "'ROTARY'"},
                                              {"WindingNumber", "'W1'"},
                                              {"HeatSinkType", "'plate'"},
                                              {"Th_Description", "'still air'"}};
    // Counting from 2 gives MotorKb 2.5, WindingResistance 3.5 and so on up to NumberOfTurns 34.5.
    // As the numbers differ, two columns swapped on the way to the model show up as wrong values.
    int k = 2;  // field 1 is MotorType
    for (const char* column : kModelColumns) row[column] = std::to_string(k++) + ".5";
    // The flags have already used up the numbers 19 to 24 in the loop above, so the column after
    // them, MotorMaxWindingTemp, still holds 25.5. Setting them to 0 before that loop would be
    // lost.
    for (const char* flag : {"IncEncFeedback", "ResFeedback", "Rendat", "Endat", "Sincos", "HallOnly"}) row[flag] = "0";
    // The caller's values come last so that they win over both defaults and numbering. The literal
    // NULL leaves a column empty; a name the table lacks is added to the column list and makes
    // SQLite refuse the INSERT.
    for (auto& [column, value] : values) row[column] = value;
    std::string columns, literals;
    // The map runs in alphabetical order, not in that of the table, so the INSERT must name its
    // columns. Filling both lists in one pass keeps each literal at the position of its column.
    for (const auto& [column, value] : row) {
        columns += (columns.empty() ? "" : ", ") + column;
        literals += (literals.empty() ? "" : ", ") + value;
    }
    return "INSERT INTO MotorData (" + columns + ") VALUES (" + literals + ");\n";
}

// Records what the catalog lookups do with the mouse pointer.
struct PointerRecorder {
    std::vector<CatalogPointer> shown;
    void install() {
        // The hook holds the address of this recorder, which must therefore stay alive and unmoved
        // while lookups can still call it. TearDown of CatalogTest replaces the hook with an empty
        // one.
        mSubSetCatalogPointerHook([this](CatalogPointer p) { shown.push_back(p); });
    }
};

// Records the message boxes shown.
class RecordingMessageBox : public PlainMessageBoxPresenter {
public:
    struct Box {
        std::string prompt;
        int32_t style;
        std::string title;
    };
    // Each box is answered with 1 whatever its style, so a test cannot script another answer; it
    // reads the prompt, style and title from boxes afterwards, in the order shown.
    int16_t mnFctShow(const std::string& prompt, int32_t style, const std::string& title) override {
        boxes.push_back({prompt, style, title});
        return 1;
    }
    std::vector<Box> boxes;
};

class CatalogTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it before opening catalogs, since the
    // program folder has to point at the folder makeCatalog writes to.
    void SetUp() override {
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
        gsAppPath = dir.path();
        gsDecimalSeparator = ".";
        // The presenter is a member of the fixture, so the global pointer to it must be withdrawn
        // before the fixture goes; TearDown does that.
        mSubSetPlainMessageBoxPresenter(&boxes);
    }
    // GoogleTest calls this while the fixture still exists, so dir and boxes are valid until the
    // lists, the hook and the presenter have been reset.
    void TearDown() override {
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
        mSubSetCatalogPointerHook({});
        mSubSetPlainMessageBoxPresenter(nullptr);
    }

    // Makes the catalog file "name" in the program folder from the schema (unless told not to)
    // and the given SQL. Without the schema it is still a database file, of no tables: an empty
    // file is no catalog.
    void makeCatalog(const std::string& name, const std::string& sql, bool withSchema = true) {
        // An existing file is opened, not replaced, and the schema has no IF NOT EXISTS: making
        // the same name twice with the schema throws at the first CREATE TABLE. The connection
        // closes at the end of the function, before the program opens the file.
        SQLite::Database db(dir.file(name), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // SQLite leaves a new file at zero bytes until the first write; setting user_version
        // writes the header without creating a table.
        db.exec(withSchema ? kCatalogSchema : "PRAGMA user_version = 1");
        if (!sql.empty()) db.exec(sql);
    }

    // Lists the names as the user catalogs and opens them.
    void openUserCatalogs(const std::vector<std::string>& names) {
        gsUserDatabases = names;
        // The list carries one empty entry past the names, which the count leaves out: two names
        // give three entries and a count of 2.
        gsUserDatabases.emplace_back();
        gnNumberOfUserDatabases = static_cast<int16_t>(names.size());
        mbFctOpenCatalogDatabases(false);
    }

    // Makes one catalog and opens it as the only user catalog.
    void useCatalog(const std::string& sql, const std::string& name = "Test.UDB") {
        // The list of user catalogs is replaced, not extended, so after a second call with another
        // name only the later catalog is listed. For several at once, call makeCatalog for each
        // and then openUserCatalogs once.
        makeCatalog(name, sql);
        openUserCatalogs({name});
    }

    // GoogleTest builds a new fixture object for each test, so files and recorded boxes do not
    // carry over from one test to the next.
    TempDir dir;
    RecordingMessageBox boxes;
};

}  // namespace catalog_test
