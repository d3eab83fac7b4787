#pragma once
// Unit services over the unit list and the conversion factors: unit texts, basic units, the
// units of a type or class, chosen positions, conversion factors, conversion of a parameter
// record into a unit system, and the fixed unit code maps. Every lookup scans from the first
// row and stops at the first that fits; -1 is "no unit" for ids and positions.
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings_database.h"
#include "core/unit_codes.h"

// Lookups in the unit list.
std::string msFctGetUnitText(int16_t nUnitID);  // "" for -1 or an unknown id
// 1 for type 1, 10 for type 4, 26 for type 7; else the first BasicUnit of the type; -1 if none.
int16_t mnFctGetBasicUnitID(int16_t nUnitType);
// The unit of type and class at a position. A position of -1 is replaced, in the caller's
// variable, by the place of the class's first default unit; -1 when there is no such unit.
int16_t mnFctGetUnitIDForSystem(int16_t nUnitType, int16_t& nPosition, const std::string& sUnitClass);
// Indexes into gUnitList of the units of a type (type 1 adds types 2 and 3, type 4 adds 5 and
// 6), in list order; returns their number.
int16_t mnFctGetUnitsOfType(int16_t nUnitType, std::vector<int16_t>& units);
bool mbFctIsLinearUnit(int16_t nUnitID);  // type 3, 6 or 9
bool mbFctIsRotaryUnit(int16_t nUnitID);  // type 2, 5 or 8

// The engine side of a unit combo box: the entries to add, in list order, and the entry to
// select (-1 none). A window adapter copies them into its combo box.
struct UnitComboEntries {
    std::vector<std::string> texts;
    std::vector<int16_t> unitIDs;
    int16_t listIndex = -1;
};
// Lists the units of a type and class. False (position -1) when the unit list is empty or has
// no such unit. A position of -1, below it, or beyond the last entry becomes the place of the
// first default unit (-1 when none is a default); listIndex is the resulting position.
bool mbFctFillUnitCombo(UnitComboEntries& combo, int16_t nUnitType, const std::string& sUnitClass, int16_t& nPosition);

// Conversion.
// The factor that turns a value in unit A into unit B: the first row naming the pair decides
// (Conv as stored, or its reciprocal read backwards; 0 stays 0, so -1 stays -1); 1 when no
// row names the pair.
double mdFctGetConversionFactor(int16_t nFromUnitID, int16_t nToUnitID);
// The factor from a unit to the basic unit of its type. A type of -1 is first replaced, in
// the caller's variable, by the unit's type; a type that stays -1 gives 1.
double mdFctGetBasicUnitFactor(int16_t& nUnitType, int16_t nUnitID);
// The same for a type the caller keeps (a type of -1 is looked up and not handed back).
double mdFctGetBasicUnitFactor(const int16_t& nUnitType, int16_t nUnitID);
// The other unit of the first row marked -1 that names the unit; -1 when none.
int16_t mnFctGetNonProportionalPartner(int16_t nUnitID);
// Converts the record into the chosen unit of its type in a system (1 metric, else English).
// A factor of -1 marks a reciprocal pair: Data becomes 1 / Data (0 stays 0); any other
// negative factor c gives 1 / (|c| x Data), as the profile value conversion does; a factor of 0
// uses the lead and pitch formula.
void mSubConvertParameterToUnitSystem(ParameterRecord& record, int16_t nUnitSystem);
// The record's Data converted between lead and pitch units by formula (41 <-> 47: 25.4 / v;
// 43 <-> 45: 1 / (25.4 v)); 0 for v = 0 and for any other pair.
double mdFctConvertLeadPitch(int16_t nFromUnitID, int16_t nToUnitID, const ParameterRecord& record);

// Chosen positions.
// Types 2, 5, 8 the shared rotary position; 3, 6, 9, 10, 11, 12, 13, 17 the metric position
// when the system is not 0, else the English one; -1 for every other type.
int16_t mnFctGetCurrentUnitPosition(int16_t nUnitType, int16_t nUnitSystem);
// The same for the current system (metric when gnUnits is 1), plus gnUnitType22 for type 22;
// 0 for every other type.
int16_t mnFctGetUnitCode(int16_t nUnitType);

// Fixed code maps.
int16_t mnFctLengthUnitToPairedUnit(int16_t nUnitID);  // 6, 7, 8, 9 -> 44, 43, 47, 48
int16_t mnFctPairedUnitToLengthUnit(int16_t nUnitID);  // 41/43 -> 7, 42/44 -> 6, 45/47 -> 8, 46/48 -> 9
bool mbFctIsPairedUnit(int16_t nUnitID);               // 43, 44, 47, 48
// The acceleration unit of a velocity unit's scale: 10..15 -> 26..31, 18..25 -> 33..40.
int16_t mnFctMapUnitCode(int16_t nUnitID);
