/*
 * Resolves a product key and a drive name against the fixed export catalog and stops at the first
 * thing that cannot be found, leaving a text id in the plan. The steps build on each other: the
 * key gives the motor id, the id gives the model data, and the drive record supplies the last part
 * of the file name. Two independent helpers convert the motor's reference values and choose a
 * start folder by looking at the disk.
 */
#include "selection/logic/spec_sheet_export.h"

#include <filesystem>
#include <system_error>

#include "core/catalog_lists.h"
#include "core/text_ids.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace selection {

namespace {
constexpr const char* kServoCatalogName = "CorvaneServos.UDB";
constexpr const char* kLinearCatalogName = "CorvaneLinear.UDB";

// The drive's position in the kind's list (read on first use); 0 when the name is not there.
int16_t drivePosition(bool rotary, const std::string& catalog, const std::string& name, DriveRecord& drive) {
    // This first load is made for its count and its record is dropped. It has to precede the name
    // lookup, which is given no catalog and so depends on the list being read already.
    int16_t first = 1;
    DriveRecord unused;
    const int16_t count = rotary
                              ? mnFctLoadRotaryAmplifierData(catalog, gsUserDatabases, goUserDatabases, first, unused)
                              : mnFctLoadLinearAmplifierData(catalog, gsUserDatabases, goUserDatabases, first, unused);
    int16_t position = rotary ? mnFctFindRotaryDriveIndex(name) : mnFctFindLinearDriveIndex(name);
    // An empty list has no record to compare, so the second load is skipped.
    if (count < 1) return 0;
    if (rotary)
        mnFctLoadRotaryAmplifierData(catalog, gsUserDatabases, goUserDatabases, position, drive);
    else
        mnFctLoadLinearAmplifierData(catalog, gsUserDatabases, goUserDatabases, position, drive);
    // The lookup gives 1 for an unknown name: only a matching record counts.
    return drive.Dname == name ? position : 0;
}
}  // namespace

// On a refusal the fields filled so far stay in the plan and FileName stays empty, so RefusalText
// must be checked before anything else is used.
SpecSheetPlan mFctPlanSpecSheetExport(bool rotary, const std::string& productKey, const std::string& driveName) {
    SpecSheetPlan plan;
    plan.Catalog = rotary ? kServoCatalogName : kLinearCatalogName;
    plan.ProductKey = productKey;
    if (productKey.empty()) {
        plan.RefusalText = kTextExportNoMotor;
        return plan;
    }
    plan.MotorId = mnFctGetMotorByProductKey(plan.Catalog, gsUserDatabases, goUserDatabases, productKey);
    // Id 0 means the key was not found; the model data is then not read at all.
    if (plan.MotorId == 0 ||
        !mbFctGetMotorModelData(plan.Catalog, gsUserDatabases, goUserDatabases, plan.MotorId, plan.Model, rotary)) {
        plan.RefusalText = kTextExportNotPossible;
        return plan;
    }
    plan.DriveIndex = drivePosition(rotary, plan.Catalog, driveName, plan.Drive);
    if (plan.DriveIndex == 0) {
        plan.RefusalText = kTextExportUnknownDrive;
        return plan;
    }
    // Key "AB12" with drive "D5" gives "AB12_D5.xlsx".
    plan.FileName = productKey + "_" + plan.Drive.Dname + ".xlsx";
    return plan;
}

// Both weights share one factor; the inertia needs its own.
SpecSheetReference mFctSpecSheetReference(const MotorModelRecord& motor) {
    const double pounds = mdFctGetConversionFactor(kBasicWeightUnit, kPoundUnit);
    const double ounceInchSecond = mdFctGetConversionFactor(kBasicInertiaUnit, kOunceInchSecondSquaredUnit);
    return {motor.Weight * pounds, motor.BrakeWeight * pounds, motor.BrakeInertia * ounceInchSecond};
}

std::string msFctExportFolder(const std::string& lastUsed, const std::string& dataPath) {
    std::error_code ec;
    // With the error code, a path that cannot be examined or opened counts as having no files
    // instead of throwing, and the data folder is used.
    if (!lastUsed.empty() && std::filesystem::is_directory(lastUsed, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(lastUsed, ec))
            if (entry.is_regular_file(ec)) return lastUsed;
    }
    return dataPath;
}

}  // namespace selection
