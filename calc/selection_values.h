#pragma once
// The demand of an axis as plain numbers for the selection windows and the catalog searches:
// margins of a motor in per cent, demand arrays in basic units, the load-side segment speeds,
// the motor/load speed ratio, and the single results with their unit ids.
#include <cstdint>
#include <vector>

#include "calc/axis_records.h"

// Motor parameter positions read here and by the motor check (rotary and linear alike: 0 to 2
// are the maximum speed, the rated and the peak torque or force).
inline constexpr int16_t kMotorParamMaxSpeed = 0;
inline constexpr int16_t kMotorParamNominalTorque = 1;
inline constexpr int16_t kMotorParamMaxTorque = 2;

// Parameter k of a motor record as Data × Factor; the gear ratio (7) as its Data. 0 beyond the
// record's MotorDataNumber.
double mdFctGetMotorRecordValue(const MotorRecord& motor, int16_t k);
// A result in the basic unit of its type (-1: the type of its unit id).
double mdFctGetResultInBasicUnits(const ResultRecord& result, int16_t unitType);
// The reflected load inertia at the motor shaft (kg·m², RotaryResults 1) from a fresh chain walk
// at the profile's maxima. The axis's RMS and peak demand results (with and without the motor)
// keep their values. 0 for an unknown axis; CalculationError passes to the caller.
double mdFctGetReflectedLoadInertia(int16_t number);
// The load-to-rotor inertia ratio of the motor: the reflected inertia through the motor's gear
// (ratio above 0) plus the gear inertia, over rotor and brake inertia. reflected receives the
// numerator; the ratio is 0 when rotor and brake inertia are 0.
double mdFctGetMotorInertiaRatio(const MotorRecord& motor, double loadInertia, double& reflected);

// Margin in per cent of a rotary motor, the demand recomputed with (withMotor) or without the
// axis's motor inertia: kind 2 speed, 3 rated torque, 4 peak torque (both against the demand
// times gdMinTorqueFactor), 0 or 5 rotor and brake inertia over the reflected inertia. 0 for any
// other kind, an unknown axis, a zero demand or a failed calculation.
double mdFctGetRotaryMotorMargins(int16_t number, const MotorRecord& motor, int16_t kind, bool withMotor);
// Margin of a linear motor against the recomputed linear demand: kind 1 speed, 2 rated force,
// 3 peak force (against the demand times gdMinTorqueFactor); 0 otherwise.
double mdFctGetLinearMotorMargins(int16_t number, const MotorRecord& motor, int16_t kind, bool withMotor);

// The rotary demand as it stands, in basic units: 0 motor speed, 1 reflected inertia (from a
// fresh chain walk), 2 RMS and 3 peak torque (with or without the motor). demand grows to four
// elements when shorter. False for an unknown axis. The caller computes the demand first.
bool mbFctGetRotaryDemandArray(int16_t number, std::vector<double>& demand, bool withMotor);

// Load-side speed of each segment in rpm (0 to NumberOfMotionSegments, the last 0): the signed
// start or end velocity of larger magnitude (start on a tie). Returns the largest magnitude; 0
// without segments or for an unknown axis.
double mdFctGetRotaryDemandValues(int16_t number, std::vector<double>& speeds);
// The same for every side of the segments in use (segment_peak.h, mnFctGetSideVelocities): one
// speed a side and a last 0; returns the number of sides (0 and one element for an unknown axis).
int16_t mnFctGetRotarySideSpeeds(int16_t number, std::vector<double>& speeds);
// Motor speed of the last chain walk (RotaryResults 0) over the largest load-side speed; 0 when
// that speed is 0 or the axis is unknown.
double mdFctGetRotarySpeedRatio(int16_t number);

// Single results with their unit ids. Result accessors, k 0 RMS, 1 peak, 2 speed at the peak;
// another k or an unknown axis gives 0 and leaves unit as it was.
double mdFctGetRotaryResult(int16_t number, int16_t k, int16_t& unit);  // RmsTorqueDemand, ...
double mvFctGetLinearResult(int16_t number, int16_t k, int16_t& unit);  // RmsForceDemand, ...
// The same results in the basic unit of their type (N·m or N, rev/s or m/s); 0 as above.
double mdFctGetRotaryResultInBasicUnits(int16_t number, int16_t k);
double mdFctGetLinearResultInBasicUnits(int16_t number, int16_t k);
// Requirement accessors: RotaryResults or LinearResults element k (0 to 6); unit is -1 first,
// an unknown axis gives 0, a k outside 0 to 6 throws CalculationError.
double mdFctGetRotaryRequirement(int16_t number, int16_t k, int16_t& unit);
double mvFctGetLinearRequirement(int16_t number, int16_t k, int16_t& unit);
