#pragma once
// S-curve expansion: a segment of constant mean acceleration becomes a jerk-limited course
// (acceleration ramping up linearly, a raised constant middle, ramping down), written as short
// sub-segments ("points") into a profile point array.
//
// Profile point array: five values per point (start velocity, end velocity, duration,
// acceleration, distance); with N points it holds 5N + 1 elements, the last one 0.
//
// Jerk share: percent of the segment time taken by the two ramps together, clamped to 0..100
// (each ramp lasts share/200 of the time; 100 leaves no middle part).
#include <cstdint>
#include <vector>

inline constexpr int kScurveRampSteps = 50;

// The share as the expansion uses it: cut to 0..100, 0 for a value that is not a number.
double mdFctClampJerkShare(double share);

// Appends the points of one solved segment (vs, ve, duration T, mean acceleration a,
// distance d) to points (append False starts a new array) and returns the signed acceleration
// of largest magnitude among the points written. Share 0, a duration not above 0 or a
// constant-velocity segment give one point (vs, ve, T, 2a / (2 - p), d); any other segment
// gives 50 rising steps, a middle point when share < 100, and 50 falling steps. Every point
// after the first of the array starts at the end velocity of the point before it.
double mdFctExpandJerkLimitedSegment(double vs, double ve, double T, double a, double d, double share,
                                     std::vector<double>& points, bool append);

// 0 constant velocity (within 0.99999..1.00001), 1 speed falling in magnitude or changing
// sign from positive, 2 speed rising in magnitude or changing sign from negative.
int16_t mnFctClassifySegmentVelocity(double vs, double ve);

// The jerk share of a solved segment: 0 at constant velocity, else the axis's share.
double mdFctGetSegmentJerkShare(double vs, double ve, double axisShare);

// Jerk shares of the axis's segments (0 to NumberOfMotionSegments, the last element 0): 0 for a
// constant-velocity segment, else the clamped JerkLimitation (JerkLimitationActive is not
// looked at). Returns NumberOfMotionSegments; 0 and a one-element array for an unknown axis.
int16_t mnFctGetSegmentValues(int16_t number, std::vector<double>& shares);
