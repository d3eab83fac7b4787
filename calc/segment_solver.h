#pragma once
// The motion segment solver: completes a segment of constant acceleration from the quantities
// the user entered (a zero time, acceleration or distance means "not entered") and solves the
// segments of an axis into a segment value array.
//
// Segment value array: five values per segment in the order start velocity, end velocity,
// time, acceleration, distance (time before acceleration, unlike the record fields); for n
// segments it holds 5n + 1 elements, the last one 0.
//
// A segment that cannot be solved to a positive time (a distance against the direction of the
// velocities, an average velocity of 0 with a distance, an entered negative time) is refused:
// it comes back with time, acceleration and distance 0, so it adds no weight, no travel and no
// acceleration to what the profile's consumers compute.
#include <cstdint>
#include <vector>

// Positions inside one segment's five values.
inline constexpr int kSegStartVelocity = 0;
inline constexpr int kSegEndVelocity = 1;
inline constexpr int kSegTime = 2;
inline constexpr int kSegAcceleration = 3;
inline constexpr int kSegDistance = 4;
inline constexpr int kSegValueCount = 5;

// One kinematic formula by code 1 to 7; any other code gives 0.
//   1 a from (vi, vf, t)   2 s from (vi, vf, t)   3 vf from (vi, t, a)   4 s from (vi, t, a)
//   5 t from (vi, vf, a)   6 t from (vi, vf, s)   7 vf from (vi, t, s)
// Codes 1, 5, 6 and 7 give 0 instead of dividing by zero.
double mdFctCalcSegmentQuantity(int16_t code, double x1, double x2, double x3);

// Completes one segment in place by the first rule that fits; returns False when the segment
// was refused (see above) and leaves it then with t, a and s 0 and the velocities as given.
// An acceleration whose sign would make the time negative takes the sign of the velocity
// change. Afterwards, unless keepSign, a deceleration (|vf| < |vi|) gets a negative sign and
// every other acceleration a positive one.
bool mbFctSolveMotionSegment(double& vi, double& vf, double& t, double& a, double& s, bool keepSign);
// The same without the answer.
void mSubSolveMotionSegment(double& vi, double& vf, double& t, double& a, double& s, bool keepSign);

// Solves segment segmentIndex (-1: all segments) of the axis into values. basicUnits False
// stores each value in the unit of its segment field; True keeps basic units, turned into
// revolutions at the last mechanism for a linear profile (MotionMode 1) and, with
// atMotorShaft, scaled by the motor/load speed ratio of the last chain walk. An unknown axis
// leaves values with its one zero element.
void mSubCalcMotionProfile(int16_t number, int16_t segmentIndex, std::vector<double>& values, bool basicUnits,
                           bool atMotorShaft);

// The same without the rotary/linear conversion and the motor-shaft scaling (linear axes).
// Returns the largest |start| or |end| velocity as entered (before solving), in the unit of the
// first segment's start velocity when basicUnits is False; 0 for an unknown axis.
double mdFctSolveMotionSegments(int16_t number, int16_t segmentIndex, std::vector<double>& values, bool basicUnits);

// Largest |velocity| and |acceleration| of the solved profile in the units of the segment
// fields; 0 and 0 for an unknown axis. The rotary form solves with mSubCalcMotionProfile, the
// linear one with mdFctSolveMotionSegments.
void mSubGetProfilePeaks(int16_t number, double& peakVelocity, double& peakAcceleration);
void mSubGetLinearProfilePeaks(int16_t number, double& peakVelocity, double& peakAcceleration);
