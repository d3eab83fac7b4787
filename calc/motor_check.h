#pragma once
// The check of a chosen motor against the demand of its axis: status codes for one motor record,
// and the findings text for the axis's own motor with the fixed texts by id.
//
// Motor values are Data × Factor of the record's parameters (0 beyond its MotorDataNumber), the
// gear ratio its Data: 0 maximum speed, 1 rated torque (force), 2 peak torque (force), 3 rotor
// inertia, 6 brake inertia, 7 gear ratio, 8 gear inertia. Demand values are read in basic units.
// The torque (force) checks, rated and peak alike, find a value below its demand times
// gdMinTorqueFactor, or above its demand times gdMaxTorqueFactor.
#include <cstdint>
#include <string>

#include "calc/axis_records.h"

// Status codes; 0 is no finding for the checks asked.
inline constexpr int16_t kMotorStatusFits = 0;
inline constexpr int16_t kMotorStatusSpeed = 1;  // speed demand above the maximum speed
inline constexpr int16_t kMotorStatusRatedTooLow = 2;
inline constexpr int16_t kMotorStatusRatedTooHigh = 3;
inline constexpr int16_t kMotorStatusPeakTooLow = 4;
inline constexpr int16_t kMotorStatusPeakTooHigh = 5;
inline constexpr int16_t kMotorStatusNoRotorInertia = 6;
inline constexpr int16_t kMotorStatusInertiaDiscard = 7;  // load/rotor ratio above the discard factor
inline constexpr int16_t kMotorStatusInertiaWarning = 8;  // above the warning factor
inline constexpr int16_t kMotorStatusInertiaTooLow = 9;   // below the minimum factor

// Kinds of the rotary status: the checks run, in this order; a later finding replaces an
// earlier one.
inline constexpr int16_t kRotaryCheckAll = 0;  // speed, rated, peak, inertia
inline constexpr int16_t kRotaryCheckSpeedAndRated = 1;
inline constexpr int16_t kRotaryCheckSpeed = 2;
inline constexpr int16_t kRotaryCheckRated = 3;
inline constexpr int16_t kRotaryCheckPeak = 4;
inline constexpr int16_t kRotaryCheckInertia = 5;
// Kinds of the linear status.
inline constexpr int16_t kLinearCheckAll = 0;  // speed, rated, peak
inline constexpr int16_t kLinearCheckSpeed = 1;
inline constexpr int16_t kLinearCheckRated = 2;
inline constexpr int16_t kLinearCheckPeak = 3;

// Rotary motor against the demand, recomputed with the motor inertia when withMotor is set
// (RmsTorqueDemand, PeakTorqueDemand), else without it (RotaryResults 3 and 4); the inertia
// ratio is the reflected load inertia (through the motor's gear when its ratio is above 0, plus
// the gear inertia) over rotor and brake inertia. 0 for an unknown axis. CalculationError from
// the chain walk passes to the caller; the axis's stored demand results are kept.
int16_t mnFctGetRotaryMotorStatus(int16_t number, const MotorRecord& motor, int16_t kind, bool withMotor);
// Linear motor against the recomputed linear demand (LinearResults 0, 2 and 3). 0 for an
// unknown axis.
int16_t mnFctGetLinearMotorStatus(int16_t number, const MotorRecord& motor, int16_t kind);

// Findings for the axis's own motor: each finding (after the heading "Warning : " when
// warningHeading is set) indented by indent spaces and ended by lineBreaks CR LF, the last end
// dropped; "Selected motor meets all requirements." alone when nothing is found. Returns the
// number of findings. A finding whose check fails to compute is left out. An unknown axis gives
// an empty text and 0.
int16_t mnFctCheckRotaryMotor(int16_t number, std::string& text, int16_t indent, bool warningHeading,
                              int16_t lineBreaks);
int16_t mnFctCheckLinearMotor(int16_t number, std::string& text, int16_t indent, bool warningHeading,
                              int16_t lineBreaks);

// True when the axis's chain holds a Gearbox (type 4); the catalog gear reducer does not count.
bool mbFctAxisHasGearbox(int16_t number);
