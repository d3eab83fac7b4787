#pragma once
// Load, motor and supply data of an axis, read and changed by axis number. An axis not found
// leaves everything unchanged and the getters return their stated not-found value; a
// parameter position outside 0 to count-1 is ignored (getters return False).
#include <array>
#include <cstdint>
#include <string>

#include "calc/axis_records.h"

// One saved motor selection, not tied to an axis.
struct MotorSelectionRecord {
    bool MotorDefined = false;
    int16_t MotorIdentifier = kMotorNone;
    std::string MotorManufacturer;
    std::string MotorProductFamily;
    std::string MotorProductKey;
    std::string Drive;
    std::string sVoltage;
    double dVoltage = 0;
    double AmbTemp = 0;
    int16_t OptPowerIndex = 0;
    int16_t ChkUserDefinedValue = 0;
    double DriveVoltage = 0;
    int16_t MotorDataNumber = 0;
    std::array<ParameterRecord, kMaxMotorParameters> MotorParameters{};
};
extern MotorSelectionRecord gMotorSelectionBackup;

// Load. Sets the load type and, unless it is -1, creates its parameters from the catalogue;
// True when the axis exists.
bool mbFctSetLoadType(int16_t number, int16_t loadType);
// Sets the type only, keeping the parameter records and their count.
void mSubSetLoadIdentifier(int16_t number, int16_t loadType);
void mSubSetLoadDataNumber(int16_t number, int16_t n);  // cut to 0 .. 6
int16_t mnFctGetLoadIdentifier(int16_t number);         // not found: -1
int16_t mnFctGetLoadDataNumber(int16_t number);         // not found: 0
bool mbFctGetLoadParameter(int16_t number, int16_t k, ParameterRecord& record);
void mSubSetLoadParameter(int16_t number, int16_t k, const ParameterRecord& record);
void mSubSetLoadParameterValue(int16_t number, int16_t k, double value);

// Motor. Copies the axis's motor (identifier, texts, parameters; not the supply) into record
// and returns MotorDataNumber; 0 with record untouched when there is no motor data.
int16_t mnFctGetMotorRecord(int16_t number, MotorRecord& record);
// Stores a motor choice; with alsoSaved the motor part also goes into the saved copy, so that
// showing a motor is no change of the application. Slots beyond the count are cleared.
void mSubSetMotorRecord(int16_t number, const MotorRecord& record, bool alsoSaved);
void mSubResetAxisMotor(int16_t number);  // no motor, no parameters
bool mbFctGetMotorParameter(int16_t number, int16_t k, ParameterRecord& record);
// True for an axis not found, or with empty motor texts and every motor parameter value 0.
bool mbFctIsMotorUndefined(int16_t number);
// True for a linear motor, else when the last mechanism has linear output.
bool mbFctMotorNeedsLinearOutput(int16_t number);
void mSubSaveMotorSelection(int16_t number);     // axis -> gMotorSelectionBackup
void mSubRestoreMotorSelection(int16_t number);  // gMotorSelectionBackup -> axis

// Segment flags: segment k exists and its flag value is exactly 1.
bool mbFctIsLoadWeightApplied(int16_t number, int16_t k);
bool mbFctAreThrustForcesApplied(int16_t number, int16_t k);

// Single fields (not-found value in brackets); the setters write what they are given.
double mvFctGetAmbientTemperature(int16_t number);  // 25
void mSubSetAmbientTemperature(int16_t number, double value);
double mdFctGetDriveVoltage(int16_t number);  // 0
void mSubSetDriveVoltage(int16_t number, double value);
double mdFctGetVoltageValue(int16_t number);      // 0
std::string msFctGetVoltageText(int16_t number);  // ""
int16_t mnFctGetVoltageIndex(int16_t number);     // 0
void mSubSetVoltageIndex(int16_t number, int16_t value);
int16_t mnFctGetOptPowerIndex(int16_t number);  // 0
void mSubSetOptPowerIndex(int16_t number, int16_t value);
int16_t mnFctGetChkUserDefinedValue(int16_t number);  // 0
void mSubSetChkUserDefinedValue(int16_t number, int16_t value);
int16_t mnFctGetMotorIdentifier(int16_t number);              // 10
std::string msFctGetMotorManufacturer(int16_t number);        // ""
std::string msFctGetMotorProductFamily(int16_t number);       // ""
std::string msFctGetMotorProductKey(int16_t number);          // ""
std::string msFctGetDrive(int16_t number);                    // ""
double mdFctGetJerkLimitation(int16_t number, bool& active);  // 0, active False
void mSubSetAxisJerkLimitation(int16_t number, double value, bool active);
bool mbFctGetBrakeAppliedAtZeroSpeed(int16_t number);  // True
void mSubSetBrakeAppliedAtZeroSpeed(int16_t number, bool value);
int16_t mnFctGetMotionMode(int16_t number);  // -1
void mSubSetMotionMode(int16_t number, int16_t value);
int16_t mnFctGetQuickSetupMode(int16_t number);  // -1
void mSubSetQuickSetupMode(int16_t number, int16_t value);
bool mbFctGetQuickSetupDefined(int16_t number);  // False
int16_t mnFctGetSegmentCount(int16_t number);    // 0

// Motor-selection backup back to a fresh record (for tests).
void mSubResetAxisDataState();
