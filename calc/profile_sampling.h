#pragma once
// Profile sampling: the motion profile of an axis as one continuous profile point array (five
// values per point, see scurve.h), every segment solved and, where it has a jerk share,
// expanded into its S-curve steps.
//
// A segment whose velocity changes sign is split at its zero crossing and each half expanded on
// its own; each half keeps its own distance (v · t / 2). The optional segment list receives,
// for every point written, the index of the motion segment it belongs to, so that a caller
// takes each point's inertia and load from the right segment whatever the splits.
#include <cstdint>
#include <vector>

// Samples any axis. basicUnits True keeps basic units (a linear profile, MotionMode 1, turned
// into revolutions at the last mechanism; with atMotor also scaled to the motor shaft by the
// speed ratio of the last chain walk); False gives the display units of the profile (segment
// 0's units) and no motor scaling. An unknown axis or a profile without segments gives the
// one-element array.
void mSubGetProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits, bool atMotor);
void mSubGetProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits, bool atMotor,
                          std::vector<int16_t>& segmentOfPoint);

// The twin for linear-motor axes: no motion-mode conversion and no motor scaling.
void mSubGetLinearProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits);
void mSubGetLinearProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits,
                                std::vector<int16_t>& segmentOfPoint);

// Jerk share of the segment holding point n of an array built from these shares, counting one
// expansion per segment (1 point for share 0, else 100, plus 1 below 100); 0 beyond the last
// segment. A segment split at a zero crossing gives more points than this counts: callers that
// sampled with a segment list use the second form, which reads the segment of point n there.
double mdFctGetPointJerkShare(int16_t n, const std::vector<double>& shares);
double mdFctGetPointJerkShare(int16_t n, const std::vector<double>& shares, const std::vector<int16_t>& segmentOfPoint);
