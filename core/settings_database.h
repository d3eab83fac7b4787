#pragma once
// The settings database "Corvane.Mdb": its unit list, conversion factors, parameter catalogue
// and functionality switches, loaded into memory at start-up; the chosen unit positions that
// have no settings key; and ParameterRecord, the quantity-with-unit every axis value is.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"

// One unit of the unit list.
struct UnitListRecord {
    int16_t ID = 0;
    int16_t Type = 0;   // unit type code 1..24
    std::string Class;  // "M", "EE" or "NA"
    std::string Text;   // display text (normalised on loading)
    bool Default = false;
    bool BasicUnit = false;
};

// One conversion: a value in From times Conv is the value in To. Conv -1 marks a pair that is
// converted by the reciprocal, 0 a pair without a factor (lead and pitch formula).
struct ConversionFactorRecord {
    int16_t From = 0;
    int16_t To = 0;
    double Conv = 0;
};

// One row of the parameter catalogue, with the units derived for both systems.
struct ParameterSetupRecord {
    int16_t MechID = 0;  // owner: mechanism, load (20-28), motor (10-18, 200, 201), 30, 40
    int16_t UnitID = 0;  // the unit type of the parameter (not a unit id)
    int16_t Status = 0;
    int16_t TextID = 0;
    int16_t HelpID = 0;
    int16_t EEUnitID = 0;
    int16_t MUnitID = 0;
    double EEFactor = 0;  // EEUnitID to the basic unit of the type
    double MFactor = 0;
    std::string EEUnitText;
    std::string MUnitText;
};

// One quantity with its unit: Data x Factor is the value in the basic unit of UnitType.
// A fresh record is all zeros with an empty text, as an unset record of the file format.
struct ParameterRecord {
    double Data = 0;
    int16_t UnitType = 0;
    int16_t UnitID = 0;  // -1 for none
    double Factor = 0;
    int16_t Status = 0;
    int16_t TextID = 0;
    std::string UnitText;
    int16_t HelpID = 0;

    bool operator==(const ParameterRecord&) const = default;
};

// A record built from a setup row in the current unit system (gnUnits): Data 0, the row's unit
// type, status, text and help ids, and its metric units when gnUnits is not 0, else English.
ParameterRecord mFctParameterFromSetup(const ParameterSetupRecord& row);

// The in-memory tables, indexed from 0; each count equals its table's size.
extern std::vector<UnitListRecord> gUnitList;
extern int16_t gnUnitListCount;
extern std::vector<ConversionFactorRecord> gConversionFactors;
extern int16_t gnConversionFactorCount;
extern std::vector<ParameterSetupRecord> gParameterSetup;
extern int16_t gnParameterSetupCount;

// The open settings database (nullptr before opening and after closing).
extern std::unique_ptr<platform::db::Database> goSettingsDatabase;

// Chosen positions without a settings key; nothing assigns them, they stay 0.
extern int16_t gnUnitType22;
extern int16_t gnEEUnitType23;
extern int16_t gnMUnitType23;
extern int16_t gnEEUnitType24;
extern int16_t gnMUnitType24;

// Functionality switches from the first row of FunctionalitySettings.
extern bool gbDynamicMenu;
extern bool gbSafetyFactors;
extern bool gbReportOptions;
extern bool gbGraphOptions;

// Message numbers of the loader failures.
inline constexpr int16_t kMsgOpenSettingsDatabase = 1001;
inline constexpr int16_t kMsgLoadUnitList = 1002;
inline constexpr int16_t kMsgLoadParameterSetup = 1003;
inline constexpr int16_t kMsgLoadConversionFactors = 1004;
inline constexpr int16_t kMsgReadFunctionalitySettings = 1012;

// The loaders, called in this order at the main window's first activation. Each returns False
// on failure; a database failure has then been shown in a critical message box (number, text
// and message number as listed above). An empty unit list or conversion table returns False
// without a message. Tables filled before a failure keep what was read.
//
// The settings database is opened read-only: the program never writes it.
bool mbFctOpenSettingsDatabase();
bool mbFctLoadUnitList();
bool mbFctLoadConversionFactors();
// Needs the unit list, the conversion factors, gnLanguage and the chosen positions; chosen
// positions of -1 that it uses are resolved to the class default's position. May be called
// again at any time (after the units dialog changed the chosen units).
bool mbFctLoadParameterSetup();
bool mbFctReadFunctionalitySettings();
// Closes and releases the settings database; never fails.
void mSubCloseSettingsDatabase();

// The display form of a unit text: trimmed and, for English (gnLanguage 0), "n/" -> "rev/",
// "/n" -> "/rev", "n" -> "rev", then "rev/min" -> "rpm".
std::string msFctNormaliseUnitText(const std::string& text);

// Empties the tables, closes the database and puts positions and switches back to their
// initial values (for tests).
void mSubResetSettingsDatabase();
