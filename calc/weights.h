#pragma once
// The weights an axis moves: of each mechanism, of the load and of the whole axis, in the basic
// weight unit (newton). Entered weights are used as they stand; a weight of 0 is formed from
// geometry and density. Nothing is stored.
#include <cstdint>

#include "calc/axis_records.h"

// Weight of one mechanism, one function per type.
double mdFctGetBeltPulleyWeight(const MechanismRecord& mechanism);  // one load pulley counts
double mdFctGetConveyorWeight(const MechanismRecord& mechanism);
double mdFctGetCouplingWeight(const MechanismRecord& mechanism);
double mdFctGetDiskWeight(const MechanismRecord& mechanism);
double mdFctGetGearboxWeight(const MechanismRecord& mechanism);
double mdFctGetLeadscrewWeight(const MechanismRecord& mechanism);
double mdFctGetRackPinionWeight(const MechanismRecord& mechanism);
double mdFctGetRotaryTableWeight(const MechanismRecord& mechanism);
double mdFctGetNipRollWeight(const MechanismRecord& mechanism);
double mdFctGetCenterWinderWeight(const MechanismRecord& mechanism);
double mdFctGetSurfaceWinderWeight(const MechanismRecord& mechanism);
double mdFctGetGenericWeight(const MechanismRecord& mechanism);  // 0
double mdFctGetGearReducerWeight(const MechanismRecord& mechanism);
double mdFctGetLinearActuatorWeight(const MechanismRecord& mechanism);

// The same for mechanism k of an axis; CalculationError when k is outside the chain.
double mdFctGetBeltPulleyWeight(const AxisRecord& axis, int16_t k);
double mdFctGetConveyorWeight(const AxisRecord& axis, int16_t k);
double mdFctGetCouplingWeight(const AxisRecord& axis, int16_t k);
double mdFctGetDiskWeight(const AxisRecord& axis, int16_t k);
double mdFctGetGearboxWeight(const AxisRecord& axis, int16_t k);
double mdFctGetLeadscrewWeight(const AxisRecord& axis, int16_t k);
double mdFctGetRackPinionWeight(const AxisRecord& axis, int16_t k);
double mdFctGetRotaryTableWeight(const AxisRecord& axis, int16_t k);
double mdFctGetNipRollWeight(const AxisRecord& axis, int16_t k);
double mdFctGetCenterWinderWeight(const AxisRecord& axis, int16_t k);
double mdFctGetSurfaceWinderWeight(const AxisRecord& axis, int16_t k);
double mdFctGetGenericWeight(const AxisRecord& axis, int16_t k);
double mdFctGetGearReducerWeight(const AxisRecord& axis, int16_t k);
double mdFctGetLinearActuatorWeight(const AxisRecord& axis, int16_t k);

// Weight of a mechanism chosen by its Identifier; 0 for any other type.
double mdFctGetMechanismWeight(const MechanismRecord& mechanism);
// Weight of mechanism k of an axis: 0 when no axis has the number or it has no mechanism;
// CalculationError when k is outside the chain.
double mdFctGetMechanismWeight(int16_t axisNumber, int16_t k);

// Weight of the axis load by its LoadIdentifier; 0 for type 24, none and unknown types.
double mdFctGetLoadWeight(const AxisRecord& axis);
double mdFctGetLoadWeight(int16_t axisNumber);  // 0 when no axis has the number

// A rotary-motor axis: motor weight (motor parameter 5) + every mechanism + the load when
// withLoad is set. 0 when no axis has the number.
double mdFctGetAxisTotalWeight(int16_t axisNumber, bool withLoad);
// A linear-motor axis: motor weight (motor parameter 6) + the load when withLoad is set.
double mdFctGetAxisLoadWeight(int16_t axisNumber, bool withLoad);
