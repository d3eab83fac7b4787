// Catalog values beyond what a motor can hold: the pair is refused with a finding, and an
// automatic search over a catalog of random and extreme motor values always ends.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "catalog/motor_model_binding.h"
#include "catalog/search_runs.h"
#include "search_catalogs.h"

using namespace search_test;

namespace {

// Without a message presenter every message takes its default answer.
class SearchBounds : public SearchCatalogs {
protected:
    SearchBounds() {
        settings.MotorTypeIndex = 0;
        settings.Status = {1, 2, 3};
    }
    void setServoValue(const std::string& column, const std::string& value, int id = 1) {
        SQLite::Database db(dir.file("CorvaneServos.UDB"), SQLite::OPEN_READWRITE);
        db.exec("PRAGMA synchronous = OFF");
        db.exec("UPDATE MotorData SET " + column + " = " + value + " WHERE ID = " + std::to_string(id));
    }
    bool found(const RotarySelectionState& s, const std::string& key) const {
        for (int16_t k = 0; k < report.Found; ++k)
            if (s.Candidates[static_cast<std::size_t>(k)].ProductKey == key) return true;
        return false;
    }
    SelectionRunSettings settings;
    RotarySelectionState state;
    SelectionRunReport report;
    MotorModelBinding binding{true, kRotaryAxis};
};

}  // namespace

TEST_F(SearchBounds, AWindingTimeConstantOfMicrosecondsRefusesThePairWithAFinding) {
    // 1e-6 min: a time step of 3 microseconds, far below what a winding can have.
    setServoValue("WindingThermalTimeConstant", "1e-6");
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    ASSERT_TRUE(report.Searched);
    // Without CSM-A's two pairs only the steppers CST-1 and CST-3 are listed.
    EXPECT_EQ(report.Found, 2);
    EXPECT_FALSE(found(state, "CSM-A"));
    EXPECT_NE(report.Messages.find("winding thermal time constant"), std::string::npos) << report.Messages;
}

// Every model column of the servo CSM-A in turn given an extreme value: each search ends, and
// the other motors are listed as without it.
TEST_F(SearchBounds, ExtremeMotorValuesNeverStallASearch) {
    const char* const columns[] = {"MotorKb",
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
    const char* const values[] = {"0",   "-1",   "1e-300", "-1e-300", "1e300",   "1e-8", "2147483647.5",
                                  "'x'", "NULL", "9e999",  "-9e999",  "4.9e-324"};
    std::mt19937 random(20261219);
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    for (; rounds < 150 && std::chrono::steady_clock::now() - start < std::chrono::seconds(25); ++rounds) {
        const std::string column = columns[random() % std::size(columns)];
        const std::string value = values[random() % std::size(values)];
        SCOPED_TRACE(column + " = " + value);
        {
            SQLite::Database db(dir.file("CorvaneServos.UDB"), SQLite::OPEN_READWRITE);
            db.exec("PRAGMA synchronous = OFF");
            db.exec(
                "DELETE FROM MotorData; DELETE FROM Drives; DELETE FROM AmplifierDataTable;"
                "DELETE FROM MotorFamilies; DELETE FROM ManufacturerInfo;");
            db.exec(ServoCatalog());
        }
        setServoValue(column, value);
        state = RotarySelectionState{};
        report = SelectionRunReport{};
        mSubAutoSelectMotor(binding, false, false, settings, state, report);
        EXPECT_TRUE(report.Searched);
        EXPECT_TRUE(found(state, "CST-1"));
        EXPECT_TRUE(found(state, "CST-3"));
        EXPECT_FALSE(found(state, "CSM-B"));
    }
    EXPECT_GT(rounds, 0);
}
