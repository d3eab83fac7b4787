#pragma once
// The motor torque of a rotary axis over time, point by point of the sampled profile (S-curve
// flanks resolved, segments that reverse split at the zero crossing), by the torque rule of
// rotary_axis.h; each point takes the reflected inertia and load of its own motion segment.
#include <cstdint>
#include <vector>

// torques and durations: 0 to m for m sample points (the last element 0), torques in the display
// torque unit (torqueUnit gets its id). withMotor adds the motor's inertia when the axis has a
// motor. An unknown or incomplete axis, or a failed calculation, leaves one element 0 in each
// array and torqueUnit unchanged.
void mSubGetRotaryTorqueProfile(int16_t number, std::vector<double>& torques, std::vector<double>& durations,
                                int16_t& torqueUnit, bool withMotor);

// The motion segment that sample point p belongs to, read from the segment list the sampling
// gives with its points; -1 when p is not a point of the list.
int16_t mnFctGetSegmentOfProfilePoint(const std::vector<int16_t>& segmentOfPoint, int16_t p);
// The same for the axis's own sampled profile (basic units, at the motor shaft); -1 for an
// unknown axis.
int16_t mnFctGetSegmentOfProfilePoint(int16_t number, int16_t p);
