#pragma once
// Chain steps of the mechanisms with rotary output: each turns the chain totals at the
// mechanism's output shaft into those at its input shaft (chain_walk.h), writes the mechanism's
// Results 0 to 4 and appends its warnings to the axis. loadFlag False makes the incoming load
// torque and inertia count as 0 (a segment without the load weight, at the load end).
//
// Speed ratio i: input speed = i x output speed; inertias are reflected by 1 / i² and divided by
// the efficiency, load torques divided by i x efficiency. An efficiency of 0 counts as 100 %.
#include <cstdint>

#include "calc/axis_records.h"
#include "core/text_ids.h"

void mSubCalcBeltPulleyStep(AxisRecord& axis, int16_t k, bool loadFlag);
void mSubCalcCouplingStep(AxisRecord& axis, int16_t k, bool loadFlag);
void mSubCalcDiskStep(AxisRecord& axis, int16_t k, bool loadFlag);
// Gearbox and gear reducer: a ratio of 0 throws CalculationError (the axis check reports it as
// a missing parameter before any calculation walks the chain).
void mSubCalcGearboxStep(AxisRecord& axis, int16_t k, bool loadFlag);
void mSubCalcGearReducerStep(AxisRecord& axis, int16_t k, bool loadFlag);
// A ratio of 0 or below passes speed and acceleration unchanged and reflects nothing.
void mSubCalcGenericStep(AxisRecord& axis, int16_t k, bool loadFlag);
// The table and the axis's LoadWeight on it count as one solid disk; no load torque is passed
// on. Warnings 174 and 175 compare the input speed with the largest allowed one.
void mSubCalcRotaryTableStep(AxisRecord& axis, int16_t k, bool loadFlag);

// The terminal-velocity check shared with the linear steps: speed above maxSpeed gives 174,
// within the margin (gdTerminalVelocityWarning percent) of it 175; nothing when maxSpeed is 0
// or the margin is not above 0.
void mSubCheckTerminalVelocity(AxisRecord& axis, int16_t k, double speed, double maxSpeed);
