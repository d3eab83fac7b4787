#pragma once
// Chain steps of the mechanisms that turn rotation into linear motion (conveyor, leadscrew,
// rack-pinion, the maker's linear actuator) and of the two winders. None takes the incoming
// load torque or inertia: the first four build their load from the axis's LoadWeight (counted
// when loadFlag is set) and their thrust force (counted when thrustFlag is set); the winders
// from their own web and rolls. Speed and acceleration pass unchanged (the rack-pinion passes
// their magnitudes): the walk already gives them as revolutions at the mechanism's input.
#include <cstdint>

#include "calc/axis_records.h"
#include "core/text_ids.h"

void mSubCalcConveyorStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag);
void mSubCalcLeadscrewStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag);
void mSubCalcRackPinionStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag);
void mSubCalcLinearActuatorStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag);
void mSubCalcCenterWinderStep(AxisRecord& axis, int16_t k);
void mSubCalcSurfaceWinderStep(AxisRecord& axis, int16_t k);

// Largest allowed speed of a terminal-velocity record in revolutions per second: its value in
// the basic unit of its own type, times the lead p (revolutions per mm) when it is a linear speed.
double mdFctGetTerminalVelocity(const ParameterRecord& record, double p);
