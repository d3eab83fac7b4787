#pragma once
// The records of one motion axis: AxisRecord with its mechanism chain, motion segments,
// computed results and warnings, and MotorRecord, the form in which a motor choice travels
// between a catalog candidate, the selection windows and the axis.
//
// Lists inside a record are fixed arrays with the record's own count field; entries 0 to
// count-1 are in use and the slot at the count is the spare one (kept as a fresh record).
// Counts are never trusted as they stand: loops run to mnFctBoundCount(count, capacity).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings_database.h"
#include "core/unit_codes.h"

// Capacities of the record lists.
inline constexpr int16_t kMaxMechanismParameters = 14;
inline constexpr int16_t kMaxMotorParameters = 10;
inline constexpr int16_t kMaxLoadParameters = 6;
inline constexpr int16_t kMaxMechanisms = 7;
inline constexpr int16_t kMaxMotionSegments = 25;
inline constexpr int16_t kQuickSetupParameterCount = 7;
inline constexpr int16_t kSegmentFieldCount = 7;
inline constexpr int16_t kMechanismResultCount = 6;
inline constexpr int16_t kAxisResultCount = 7;
inline constexpr int16_t kActuatorChoiceCount = 6;

// Mechanism types (MechanismID). 50 to 56 and 64 are older codes of 0, 1, 3, 5, 6, 7, 9, 2.
inline constexpr int16_t kMechBeltPulley = 0;
inline constexpr int16_t kMechConveyor = 1;
inline constexpr int16_t kMechCoupling = 2;
inline constexpr int16_t kMechDisk = 3;
inline constexpr int16_t kMechGearbox = 4;
inline constexpr int16_t kMechLeadscrew = 5;
inline constexpr int16_t kMechRackPinion = 6;
inline constexpr int16_t kMechRotaryTable = 7;
inline constexpr int16_t kMechNipRoll = 9;
inline constexpr int16_t kMechWinder1 = 61;  // centre driven
inline constexpr int16_t kMechWinder2 = 62;  // surface driven
inline constexpr int16_t kMechGeneric = 65;
inline constexpr int16_t kMechCorvaneGear = 66;
inline constexpr int16_t kMechCorvaneActuator = 67;

// Load types (LoadIdentifier): 20 to 24 rotary, 25 to 28 linear.
inline constexpr int16_t kLoadNone = -1;
inline constexpr int16_t kLoadRotaryWeight = 20;          // a weight on the axis, without inertia
inline constexpr int16_t kLoadRotarySolidCylinder = 21;   // length, diameter, density
inline constexpr int16_t kLoadRotaryHollowCylinder = 22;  // length, inner and outer diameter, density
inline constexpr int16_t kLoadRotaryBlock = 23;           // length, the two sides of the cross-section, density
inline constexpr int16_t kLoadRotaryInertia = 24;         // an inertia given as such
inline constexpr int16_t kLoadLinearMass = 25;            // a mass and an external force
inline constexpr int16_t kLoadLinearSolidCylinder = 26;
inline constexpr int16_t kLoadLinearHollowCylinder = 27;
inline constexpr int16_t kLoadLinearBlock = 28;
inline constexpr int16_t kFirstRotaryLoad = kLoadRotaryWeight;
inline constexpr int16_t kLastRotaryLoad = kLoadRotaryInertia;
inline constexpr int16_t kFirstLinearLoad = kLoadLinearMass;
inline constexpr int16_t kLastLinearLoad = kLoadLinearBlock;

// Owners of the parameter catalogue that are neither mechanisms, loads nor motors.
inline constexpr int16_t kOwnerMotionSegment = 30;
inline constexpr int16_t kOwnerQuickSetup = 40;

// Kind argument of mSubInitAxisRecord and mSubAddAxis.
inline constexpr int16_t kRotaryAxisKind = -1;

// A computed value with its unit id; never stored in the application file.
struct ResultRecord {
    double Value = 0;
    int16_t UnitID = 0;
};

// One warning of the last calculation.
struct WarningRecord {
    int16_t MechanismIndex = 0;
    int16_t MechanismTextID = 0;  // the mechanism's TextID when the warning was added
    int16_t MessageID = 0;
};

// One segment of a motion profile (catalogue owner 30). The two flags are on when their value
// is exactly 1.
struct MotionSegmentRecord {
    ParameterRecord StartVelocity;
    ParameterRecord EndVelocity;
    ParameterRecord Acceleration;
    ParameterRecord Time;
    ParameterRecord Distance;
    ParameterRecord LoadWeightApplied;
    ParameterRecord ThrustForcesApplied;
};

// Field p (0 StartVelocity ... 6 ThrustForcesApplied) of a segment; nullptr outside 0 to 6.
ParameterRecord* mFctSegmentField(MotionSegmentRecord& segment, int16_t p);
const ParameterRecord* mFctSegmentField(const MotionSegmentRecord& segment, int16_t p);

// One element of the mechanism chain. Identifier -1 marks an empty record (the empty clipboard).
struct MechanismRecord {
    int16_t Identifier = -1;
    int16_t TextID = 0;
    std::string Manufacturer;
    std::string ProductKey;
    int16_t DataNumber = 0;  // at most 14
    std::array<ParameterRecord, kMaxMechanismParameters> Parameters{};
    std::array<ResultRecord, kMechanismResultCount> Results{};  // written by the chain walk
};

// A motor choice with its supply. A fresh record is the "no motor" record.
struct MotorRecord {
    int16_t MotorIdentifier = kMotorNone;
    int16_t TextID = 254;
    std::string MotorManufacturer;
    std::string MotorProductFamily;
    std::string MotorProductKey;
    std::string Drive;
    std::string sVoltage;
    double dVoltage = 0;
    double AmbTemp = 25;
    int16_t OptPowerIndex = 0;
    int16_t ChkUserDefinedValue = 0;
    double DriveVoltage = 0;
    int16_t MotorDataNumber = 0;  // at most 10
    std::array<ParameterRecord, kMaxMotorParameters> Parameters{};
};

// One axis of the application, fields in declared order. A fresh record is empty (Number 0);
// mSubInitAxisRecord makes it a new axis.
struct AxisRecord {
    int16_t Number = 0;  // -1 marks a deleted element of the store
    std::string Description;
    int16_t ParentAxis = -1;
    int16_t ChildAxis = -1;
    int16_t VoltageIndex = 0;
    double dVoltage = 0;
    double AmbTemp = 0;
    int16_t OptPowerIndex = 0;
    int16_t ChkUserDefinedValue = 0;
    double DriveVoltage = 0;
    std::string sVoltage;
    bool MotorDefined = false;
    int16_t MotorIdentifier = kMotorNone;
    std::string MotorManufacturer;
    std::string MotorProductFamily;
    std::string MotorProductKey;
    std::string Drive;
    int16_t MotorDataNumber = 0;  // at most 10
    std::array<ParameterRecord, kMaxMotorParameters> MotorParameters{};
    std::array<ResultRecord, kAxisResultCount> RotaryResults{};
    std::array<ResultRecord, kAxisResultCount> LinearResults{};
    int16_t NumberOfMechanisms = 0;                                // at most 7
    std::array<MechanismRecord, kMaxMechanisms + 1> Mechanisms{};  // entry 0 next to the motor
    bool LoadDefined = false;
    int16_t LoadIdentifier = kLoadNone;  // 20 to 24 rotary, 25 to 28 linear, -1 none
    int16_t LoadDataNumber = 0;          // at most 6
    std::array<ParameterRecord, kMaxLoadParameters> LoadParameters{};
    int16_t MotionMode = 0;  // 0 rotary profile, 1 linear profile
    bool BrakeAppliedAtZeroSpeed = false;
    int16_t NumberOfMotionSegments = 0;  // at most 25
    bool JerkLimitationActive = false;
    double JerkLimitation = 0;  // percent
    std::array<MotionSegmentRecord, kMaxMotionSegments + 1> Segments{};
    bool QuickSetupDefined = false;
    int16_t QuickSetupMode = 0;
    std::array<ParameterRecord, kQuickSetupParameterCount> QuickSetupParameters{};
    ResultRecord LoadVelocity;
    ResultRecord LoadAcceleration;
    ResultRecord LoadWeight;
    ResultRecord LoadInertia;
    ResultRecord LoadTorque;
    ResultRecord LoadMass;   // linear load, basic units
    ResultRecord LoadForce;  // linear load, basic units; never reset
    ResultRecord RmsTorqueDemand;
    ResultRecord PeakTorqueDemand;
    ResultRecord RmsForceDemand;
    ResultRecord PeakForceDemand;
    ResultRecord MaxSpeedDemand;
    ResultRecord MaxLinearSpeedDemand;
    int16_t NumberOfWarnings = 0;
    std::vector<WarningRecord> Warnings = std::vector<WarningRecord>(1);  // count + spare
    std::array<int16_t, kActuatorChoiceCount> CboSelIndex{};
    int16_t TabMainCurrTab = 0;
    int16_t RowIndex = 0;
    std::string AppliedLoad;
    std::string ThrustForce;
    std::string Angle;
};

// A count field cut to 0 .. capacity; every loop over a record list runs to this.
constexpr int16_t mnFctBoundCount(int16_t count, int16_t capacity) {
    return count < 0 ? 0 : (count > capacity ? capacity : count);
}

// Initialises an axis as a new one: kind -1 a rotary axis (no motor, rotary profile), any
// other kind a linear axis (linear motor 201, linear profile). Empties chain and profile.
void mSubInitAxisRecord(AxisRecord& axis, int16_t kind);

// Makes the record a default mechanism of the type, its parameters from the catalogue; slots
// beyond them are cleared. For -1 only the header is set (no texts, no parameters in use) and
// the parameter records are left alone.
void mSubFillMechanismRecord(MechanismRecord& mechanism, int16_t mechanismId);

// Makes the record a default motor of the type (texts empty, dVoltage 0, AmbTemp 25), its
// parameters from the catalogue; every slot beyond them is cleared (all ten for -1).
// OptPowerIndex, ChkUserDefinedValue and DriveVoltage are not touched.
void mSubFillMotorRecord(MotorRecord& motor, int16_t motorIdentifier);

// Text id of a motor type's name; -1 for an identifier not in the table.
int16_t mnFctGetMotorTextID(int16_t motorIdentifier);
// Text id of a mechanism type's name; 0 for an identifier not in the table (-1 included).
int16_t mnFctGetMechanismTextID(int16_t mechanismId);
// Key of the mechanism's tool in the design window's palette; "" for other identifiers.
std::string_view msFctGetMechanismToolName(int16_t mechanismId);

// Result resets: the named results get 0 with their fixed unit ids, then the warnings are
// emptied. Entries not named keep their values.
void mSubResetRotaryResults(AxisRecord& axis);
void mSubResetLinearResults(AxisRecord& axis);

// Appends a warning about the mechanism at mechanismIndex with that mechanism's TextID.
// Throws CalculationError when the index is outside the chain.
void mSubAddWarning(AxisRecord& axis, int16_t mechanismIndex, int16_t messageId);

// Copies all eight fields.
void mSubCopyParameterRecord(const ParameterRecord& source, ParameterRecord& target);
// The cleared record: Data 0, UnitType -1, UnitID -1, Factor 0, Status 1, TextID 0, no unit
// text, HelpID 0.
void mSubClearParameterRecord(ParameterRecord& record);

// Fills slots 0, 1, ... from the catalogue rows of the owner (gParameterSetup, table order) in
// the current unit system and returns the number filled; rows beyond the slots are ignored and
// the slots from the count on keep what they held.
int16_t mnFctFillParametersFromCatalogue(int16_t owner, std::span<ParameterRecord> slots);

// Mechanism copy: header, DataNumber and all fourteen parameter records; Results are not copied.
void mSubCopyMechanismRecord(const MechanismRecord& source, MechanismRecord& target);

// Segment k is empty when the Data of its first five fields are all exactly 0; a position
// outside 0 to NumberOfMotionSegments-1 holds no segment and counts as empty.
bool mbFctIsSegmentEmpty(const AxisRecord& axis, int16_t k);
// True when the axis has no segment or every segment is empty.
bool mbFctAreAllSegmentsEmpty(const AxisRecord& axis);
