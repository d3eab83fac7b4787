#pragma once
// The motor force of a linear-motor axis over time, point by point of the sampled profile
// (S-curve flanks resolved, segments that reverse split at the zero crossing), by the force rule
// of linear_force.h: the gravity share of an inclined axis included, the forcer counted once,
// each point with the moving mass and friction of its own motion segment.
#include <cstdint>
#include <vector>

// forces and durations: 0 to m for m sample points (the last element 0), forces in the display
// force unit (forceUnit gets its id), durations in seconds. includeForcer adds the forcer's mass
// and friction. An unknown axis or an incomplete profile leaves one element 0 in each array and
// forceUnit unchanged.
void mSubGetLinearForceProfile(int16_t number, std::vector<double>& forces, std::vector<double>& durations,
                               int16_t& forceUnit, bool includeForcer);
