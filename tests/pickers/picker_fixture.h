#pragma once
// The pickers' tests: the small unit system of the calculation tests with the rows the catalog
// units need, the parameter catalogue rows of types 66 and 67, and fixture catalogs in a folder.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "platform/db/database.h"
#include "support/temp_dir.h"

namespace picker_test {

using namespace calc_test;

// Catalog units beside those of the unit fixture, by hand: m/s and m/s² are 1000 mm/s(²) and
// 1000 / 25.4 in/s(²); 1 kg·cm² is 1e-4 kg·m²; 1 kg weighs 9.80665 / 4.4482216152605 lb.
inline void InstallCatalogUnits() {
    gConversionFactors.push_back({18, 22, 1000});
    gConversionFactors.push_back({18, 23, 1000 / kInch});
    gConversionFactors.push_back({33, 37, 1000});
    gConversionFactors.push_back({33, 38, 1000 / kInch});
    gConversionFactors.push_back({80, 64, 1e-4 / kPoundInch});
    gConversionFactors.push_back({49, 53, kKilogramWeight / kPoundForce});
    gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
    // Type 66: ratio, inertia, friction, efficiency, weight, two torques, input speed.
    AddRows(66, {21, 13, 12, 19, 11, 12, 12, 5});
    // Type 67: the 13 slots of the linear actuator.
    AddRows(67, {13, 15, 3, 10, 19, 15, 11, 12, 11, 6, 9, 20, 11});
}

class PickerFixture : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        gsDecimalSeparator = ".";
        InstallCatalogUnits();
    }
    // A database in the folder made from SQL.
    void makeDatabase(const std::string& name, const std::string& sql) {
        SQLite::Database db(dir.file(name), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(sql);
    }
    // A database that lives for the test only, written without syncs.
    void makeScratchDatabase(const std::string& name, const std::string& sql) {
        makeDatabase(name, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;" + sql);
    }
    // A database of one spoilt value of a row: an UPDATE of that value before it is opened.
    bool openSpoilt(const std::string& name, const std::string& sql, const std::string& table,
                    const std::string& column, const std::string& value, const std::string& where,
                    platform::db::Database& db) {
        makeScratchDatabase(name, sql + "UPDATE " + table + " SET " + column + " = " + value + " WHERE " + where + ";");
        return db.open(dir.file(name), platform::db::Database::Mode::ReadOnly);
    }
    TempDir dir;
};

// SQL that spoils one to four values of the table's rows 1 to rows with what damaged catalogs
// hold: Null, text, numbers that are not finite, 0, negative, tiny and huge ones.
inline std::string SpoilingSql(std::mt19937& random, const std::string& table, const std::vector<std::string>& columns,
                               int rows) {
    static const char* const values[] = {"NULL",   "'nan'", "'inf'", "'-inf'", "9e999", "0",    "-1",
                                         "1e-300", "'x'",   "''",    "'12'",   "250",   "1e30", "0.5"};
    std::string sql;
    const int spoilt = 1 + static_cast<int>(random() % 4);
    for (int k = 0; k < spoilt; ++k)
        sql += "UPDATE " + table + " SET " + columns[random() % columns.size()] + " = " +
               values[random() % std::size(values)] + " WHERE rowid = " + std::to_string(1 + random() % rows) + ";";
    return sql;
}

}  // namespace picker_test
