#pragma once
// The values the report windows print for an axis: segment motor speed and power, mechanism
// results, the load inertia, the warnings of each mechanism, and any value in its display unit.
#include <cstdint>
#include <string>
#include <vector>

#include "core/unit_codes.h"

// Per segment (0 to NumberOfMotionSegments, the last 0): the motor speed in rpm (the load-side
// speed of larger magnitude times the motor/load speed ratio, and times the ratio of a gear
// motor's own gearhead) and the power of the segment's motor torque (with the motor inertia, at
// a gear motor's motor shaft, no S-curve) at that speed: kW from N·m (÷ 9550) when
// gnUnits is 1, else hp from lb·in (÷ 63025). powerUnit is 72 or 73. A segment whose torque
// cannot be computed has power 0. An unknown axis leaves both arrays as they were.
void mSubGetRotaryReportValues(int16_t number, std::vector<double>& power, int16_t& powerUnit,
                               std::vector<double>& speeds);

// Result j (0 to 5) of mechanism k with its unit id (unit -1 first); 0 for an unknown axis.
// CalculationError for a k outside the chain or a j outside 0 to 5.
double mdFctGetMechanismResult(int16_t number, int16_t k, int16_t j, int16_t& unit);

// Inertia of the rotary load in kg·m² from its parameters and the LoadWeight as it stands
// (types 21 to 24); 0 for any other type and an unknown axis.
double mdFctGetLoadInertia(int16_t number);

// The value converted from its stored unit into the chosen unit of the unit type in the unit
// class ("M", "EE" or "NA"), as number text; unitText receives that unit's text. A pair without
// a conversion row keeps the value; a lead/pitch pair converts by its formula or reciprocal.
std::string msFctFormatValueWithUnit(double value, int16_t unitType, int16_t storedUnit, std::string& unitText,
                                     const std::string& unitClass);

// "Warning : " and the text of the (n + 1)-th warning about mechanism k, in list order; "" when
// there is none or the axis is unknown.
std::string msFctGetAxisWarningText(int16_t number, int16_t k, int16_t n);
