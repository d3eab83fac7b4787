#pragma once
// Chain step of the nip roll: a drive roller on the input shaft turns a number of driven
// rollers by surface contact; a web tension acts on the drive roller's surface and a friction
// torque on its shaft. The incoming inertia is reflected through the rollers with the driven
// ones; the incoming load torque is not handed on and enters only the mechanism's total torque
// result. loadFlag False makes the incoming torque and inertia count as 0.
#include <cstdint>

#include "calc/axis_records.h"

void mSubCalcNipRollStep(AxisRecord& axis, int16_t k, bool loadFlag);
