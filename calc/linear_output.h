#pragma once
// Linear output of a mechanism: which types turn the motor's rotation into linear travel, the
// revolutions at their input per unit of travel, and whether a mechanism's data is complete.
// Nothing here writes the axis store.
#include <cstdint>

#include "calc/axis_records.h"

// True for Conveyor, Leadscrew, RackPinion, NipRoll, both winders and the linear actuator.
bool mbFctIsLinearMechanism(int16_t mechanismId);

// Revolutions at the mechanism's input per unit of linear travel, with its unit (a unit of the
// pitch/lead type), in the basic pitch/lead unit when toBasic is set. False for a rotary-output
// type, with value -1 and unit -1. A zero or negative pitch or diameter gives value 0 (True).
bool mbFctGetLinearConversion(const MechanismRecord& mechanism, double& value, int16_t& unit, bool toBasic);

// A mechanism's data is complete: a coupling or disk once its inertia can be formed, any other
// type when no parameter in use with Status 0 has Data 0.
bool mbFctIsMechanismDataComplete(const MechanismRecord& mechanism);

// Mechanism k of the axis (every mechanism when k is -1) is complete. False when no axis has
// the number; True when the axis has no mechanism or k is not an index of the chain.
bool mbFctCheckMechanismData(int16_t axisNumber, int16_t k);
