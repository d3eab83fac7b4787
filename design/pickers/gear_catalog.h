#pragma once
// The gear reducer picker's catalog work, free of the screen: the filtered query of
// tblAllParts, the filter boxes' value lists, reading one part and building its type-66
// element in the units of the current unit system.
#include <string>
#include <vector>

#include "calc/axis_records.h"
#include "design/pickers/picker_support.h"
#include "platform/db/database.h"

inline constexpr const char* kGearboxCatalogFile = "Gearboxes.udb";
inline constexpr const char* kGearboxTable = "tblAllParts";

// One listed part, every field as text.
struct GearboxRowRecord {
    std::string PartNumber;
    std::string Model;
    std::string FrameSize;
    std::string GearboxRatio;
    std::string txtBacklash;
};

// The four boxes' choices; an empty text is "All". Every choice compares with the stored text.
struct GearboxFilter {
    std::string Model;
    std::string FrameSize;
    std::string GearboxRatio;
    std::string txtBacklash;
};

// The values of one part, in the catalog's units (inertia kg·cm², torques N·m, weight kg,
// speed rev/s).
struct GearboxValues {
    double Ratio = 0;
    double Inertia = 0;
    double Friction = 0;
    double Efficiency = 0;
    double Weight = 0;
    double NominalTorque = 0;
    double MaxOutputTorque = 0;
    double MaxVelocity = 0;
};

// The parts that pass the filter (ignored while filtersActive is false), in PartNumber order.
// False when none is found; a failing query lists nothing.
bool mbFctQueryGearboxes(platform::db::Database& db, const GearboxFilter& filter, bool filtersActive,
                         std::vector<GearboxRowRecord>& rows);

// The distinct values of one field of the listed parts as the filter box offers them (without
// "All"): Model in order of first appearance, FrameSize and GearboxRatio ascending as numbers,
// txtBacklash ascending as text.
enum class GearboxFilterField { Model, FrameSize, Ratio, Backlash };
std::vector<std::string> mFctGearboxFilterValues(const std::vector<GearboxRowRecord>& rows, GearboxFilterField field);

// Reads the part's values; false (values set to 0) when the part is not found or a value
// cannot be read, so that a part not found never hands on another part's values. A value that
// is not a number above 0 (an efficiency above 100 %) refuses the part: false, with the failure
// naming the part and the field (a part not found gives failure number 0).
bool mSubReadGearboxData(platform::db::Database& db, const std::string& partNumber, GearboxValues& values);
bool mSubReadGearboxData(platform::db::Database& db, const std::string& partNumber, GearboxValues& values,
                         PickerFailure& failure);

// The type-66 element of a part: filled for type 66, the maker and part number set, and the
// eight values converted from the catalog's units into the units its parameters carry.
MechanismRecord mFctBuildGearboxElement(const std::string& partNumber, const GearboxValues& values);
