#pragma once
// Checks of an axis before it is calculated. The set-up checks build a readable report of the
// errors and warnings (line breaks CR LF) and show nothing themselves; an unknown axis gives
// False and leaves the report text untouched.
#include <cstdint>
#include <string>

#include "calc/axis_records.h"
#include "core/text_ids.h"

// Rotary axis: chain, load, profile, motion mode and every mechanism parameter; then the chain
// walk at the profile's maxima collects the mechanism warnings into the report. True when the
// axis can be calculated (warnings allowed).
bool mbFctCheckRotaryAxisSetup(int16_t number, std::string& report);
// The same verdict without the report and without the walk (the calculations walk anyway).
bool mbFctIsRotaryAxisComplete(int16_t number);

// Linear axis: only the motion profile (segments or a complete quick setup).
bool mbFctCheckLinearAxisSetup(int16_t number, std::string& report);

// The load parameters that the axis's load type needs are set (by their Data). checkFlag False
// lets the weight of types 20 and 25 be 0.
bool mbFctCheckLoadData(int16_t number, bool checkFlag);
// The same for the linear load types 25 to 28; False for any other type and for no load.
bool mbFctCheckLinearLoadData(int16_t number);

// Parameter p of a mechanism is missing: Data 0 with Status 0, and the ratio of a gearbox or
// gear reducer whenever its Data is 0 or not a finite number (it divides by it).
bool mbFctIsMechanismParameterMissing(const MechanismRecord& mechanism, int16_t p);

// The parameter that a mechanism type's calculation divides by without a fallback (the ratio of
// a gearbox or gear reducer); -1 for a type without one.
int16_t mnFctGetDivisorParameter(int16_t mechanismId);

// A value of a mechanism that its calculation cannot take and that the user cannot mend in the
// mechanism's parameters: a divisor outside the parameters the mechanism holds (DataNumber) that
// is 0, or any parameter that is not a finite number.
struct UncalculableValue {
    int16_t Mechanism = -1;  // chain index
    int16_t Parameter = -1;
    double Value = 0;
};
// The first such value of the axis's chain in chain order; false when there is none.
bool mbFctFindUncalculableValue(const AxisRecord& axis, UncalculableValue& found);
