#pragma once
// S-curve expansion: a segment of constant mean acceleration becomes a jerk-limited course
// (acceleration ramping up linearly, a raised constant middle, ramping down), written as short
// sub-segments ("points") into a profile point array.
//
// Profile point array: five values per point (start velocity, end velocity, duration,
// acceleration, distance); with N points it holds 5N + 1 elements, the last one 0.
//
// Jerk share: percent of the segment time taken by the two ramps together, clamped to 0..100
// (each ramp lasts share/200 of the time; 100 leaves no middle part). A share below
// kMinJerkShare counts as 0: its ramps would be too short to square.
#include <cmath>
#include <cstdint>
#include <vector>

inline constexpr int kScurveRampSteps = 50;
inline constexpr double kMinJerkShare = 1e-9;  // percent

// The share as the expansion uses it: cut to 0..100, 0 below kMinJerkShare and for a value that
// is not a number.
double mdFctClampJerkShare(double share);

// Appends the points of one solved segment (vs, ve, duration T, mean acceleration a,
// distance d) to points (append False starts a new array) and returns the peak acceleration of
// the course, 2a / (2 - p) (the points' own steepest step falls short of it: 0.99 of it at
// share 100). Share 0, a duration not above 0 or a
// constant-velocity segment give one point (vs, ve, T, 2a / (2 - p), d); any other segment
// gives 50 rising steps, a middle point when share < 100, and 50 falling steps. Every point
// after the first of the array starts at the end velocity of the point before it.
double mdFctExpandJerkLimitedSegment(double vs, double ve, double T, double a, double d, double share,
                                     std::vector<double>& points, bool append);

// A segment whose start and end velocity have opposite signs passes through zero speed.
inline bool mbFctPassesZeroSpeed(double vs, double ve) { return (vs > 0 && ve < 0) || (vs < 0 && ve > 0); }
// The time at which such a segment of duration T reaches zero speed at a constant acceleration.
inline double mdFctZeroSpeedTime(double vs, double ve, double T) {
    return std::fabs(vs) / (std::fabs(vs) + std::fabs(ve)) * T;
}

// 0 constant velocity (within 0.99999..1.00001), 1 speed falling in magnitude or changing
// sign from positive, 2 speed rising in magnitude or changing sign from negative.
int16_t mnFctClassifySegmentVelocity(double vs, double ve);

// The jerk share of a solved segment: 0 at constant velocity, else the axis's share.
double mdFctGetSegmentJerkShare(double vs, double ve, double axisShare);

// Jerk shares of the axis's segments (0 to NumberOfMotionSegments, the last element 0): 0 for a
// constant-velocity segment, else the clamped JerkLimitation (JerkLimitationActive is not
// looked at). Returns NumberOfMotionSegments; 0 and a one-element array for an unknown axis.
int16_t mnFctGetSegmentValues(int16_t number, std::vector<double>& shares);

// The share of the segment's velocity change reached at time t (0 at t <= 0, 1 at t >= T).
double mdFctScurveVelocityFraction(double T, double share, double t);
// The time at which that share reaches f (0 <= f <= 1).
double mdFctScurveTimeOfFraction(double T, double share, double f);

// The course over one segment of a value linear in the acceleration (a torque or a force) when
// the segment runs as an S-curve:
//   value(t) = c(t) + Swing × s(t),
// s the acceleration course scaled to 1 at its peak (rising linearly over the first ramp of
// p/2 × T, 1 in the middle, falling over the last ramp), Swing the value's change at the peak
// acceleration, c the value at zero acceleration: Before until the segment passes through zero
// speed at time Cross, After from there (Cross = Time and After = Before when it does not).
// A segment that is not expanded (Expanded false) holds Before over the whole Time.
struct ScurveCourse {
    double Time = 0;
    double Share = 0;  // percent, clamped
    double Before = 0, After = 0;
    double Swing = 0;
    double Cross = 0;
    bool Expanded = false;
};

// The course of one solved segment (vs, ve, T, share) whose value at the peak acceleration is
// peakValue; atRest(v1, v2) gives the value of a segment from v1 to v2 without acceleration.
// A segment that changes sign between vs and ve takes Before from (vs, vs) and After from
// (ve, ve); the swing is peakValue less the value without acceleration of the segment itself.
template <typename AtRest>
ScurveCourse mFctMakeScurveCourse(double vs, double ve, double T, double share, double peakValue, AtRest atRest) {
    ScurveCourse c;
    c.Time = T;
    c.Share = mdFctClampJerkShare(share);
    c.Before = c.After = peakValue;
    c.Cross = T;
    if (c.Share == 0 || !(T > 0) || mnFctClassifySegmentVelocity(vs, ve) == 0) return c;
    c.Expanded = true;
    const double rest = atRest(vs, ve);
    c.Swing = peakValue - rest;
    c.Before = c.After = rest;
    if (mbFctPassesZeroSpeed(vs, ve)) {
        c.Before = atRest(vs, vs);
        c.After = atRest(ve, ve);
        c.Cross = mdFctScurveTimeOfFraction(T, c.Share, vs / (vs - ve));
    }
    return c;
}

// The course of a segment whose value rule(in) is the torque (force) rule of an input with
// StartVelocity, EndVelocity and Acceleration (a magnitude); in holds the peak acceleration and
// value is rule(in).
template <typename Input, typename Rule>
ScurveCourse mFctMakeScurveCourseOf(const Input& in, double T, double share, double value, Rule rule) {
    return mFctMakeScurveCourse(in.StartVelocity, in.EndVelocity, T, share, value, [&in, &rule](double v1, double v2) {
        Input rest = in;
        rest.StartVelocity = v1;
        rest.EndVelocity = v2;
        rest.Acceleration = 0;
        return rule(rest);
    });
}

// ∫ value dt (sum) and ∫ value² dt (squares) of a course over [t0, t1], worked out exactly.
void mSubScurveCourseIntegrals(const ScurveCourse& c, double t0, double t1, double& sum, double& squares);
// The smallest and the largest value of a course over its time, on both sides of Cross (the
// values at zero acceleration included); Before for a segment not expanded.
void mSubGetScurveCourseRange(const ScurveCourse& c, double& low, double& high);
// One side of an expanded course (before Cross, or after it): its value at zero acceleration
// (rest) and where its acceleration is highest (top); false for an empty side or a course not
// expanded.
bool mbFctGetScurveSideRange(const ScurveCourse& c, bool after, double& rest, double& top);

// ∫ value² dt over the whole segment: c²T + 2cD·T(1 - p/2) + D²T(1 - 2p/3) on each side of Cross
// (D the swing, p the share as a fraction); Before² × Time for a segment not expanded.
double mdFctScurveSquareIntegral(const ScurveCourse& c);

// One piece of a course, for a model that takes constant values: its time span, the share of the
// velocity change at its two ends, and its value: the RMS-equivalent value of the course over
// the span (signed as the course's mean there), exactly c + Swing where the course holds its peak.
struct ScurvePiece {
    double Start = 0, End = 0;
    double FromFraction = 0, ToFraction = 0;
    double Value = 0;
};
// The pieces of a course: the rising ramp, the middle and the falling ramp, each cut where the
// course passes through zero speed. Without a middle (share 100) the peak is kept as a piece of
// a millionth of the segment time taken out of the two ramps. A segment not expanded is one piece.
void mSubGetScurvePieces(const ScurveCourse& c, std::vector<ScurvePiece>& pieces);
