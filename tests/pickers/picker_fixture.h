#pragma once
// The pickers' tests: the small unit system of the calculation tests with the rows the catalog
// units need, the parameter catalogue rows of types 66 and 67, and fixture catalogs in a folder.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>

#include "calc/calc_fixture.h"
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
    TempDir dir;
};

}  // namespace picker_test
