#pragma once
// The travel range of an axis: the length of track its motion profile sweeps, from the lowest
// to the highest position reached at the ends of the segments, counted from the start.
#include <cstdint>

// The range in the unit of the first segment's distance (unit gets that unit id); a rotary
// profile on an axis whose last mechanism converts rotation into travel is given as linear
// travel in the length unit of the conversion. -1 for an unknown axis (unit unchanged); 0 for
// a profile without segments.
double mdFctGetTravelRange(int16_t number, int16_t& unit);
