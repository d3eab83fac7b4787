#pragma once
// What the spec-sheet export of a selection window hands to the motor model library, worked out
// without the window: the motor and drive of the axis looked up in the export catalog, the
// refusals, the proposed file name and the reference data.
#include <cstdint>
#include <string>

#include "catalog/drive_records.h"
#include "catalog/motor_records.h"

namespace selection {

struct SpecSheetPlan {
    int16_t RefusalText = 0;  // a text id; 0 when the export may go on
    std::string Catalog;
    int16_t MotorId = 0;
    int16_t DriveIndex = 0;  // from 1 in the kind's drive list
    MotorModelRecord Model;
    DriveRecord Drive;
    std::string ProductKey;
    std::string FileName;  // ProductKey_Dname.xlsx
};

// The rotary export reads the servo catalog, the linear one the linear catalog. An empty product
// key, a key missing from the catalog, unreadable model data and a drive that is not in the
// kind's drive list are refused.
SpecSheetPlan mFctPlanSpecSheetExport(bool rotary, const std::string& productKey, const std::string& driveName);

// The reference values in the units the sheet's rows name: the catalog's weights (N) in lb, its
// brake inertia (kg·m²) in oz·in·s².
struct SpecSheetReference {
    double Weight = 0, BrakeWeight = 0, BrakeInertia = 0;
};
SpecSheetReference mFctSpecSheetReference(const MotorModelRecord& motor);

// The folder the save dialog starts in: the last used one when it holds files, else the data
// folder. Nothing is written back.
std::string msFctExportFolder(const std::string& lastUsed, const std::string& dataPath);

}  // namespace selection
