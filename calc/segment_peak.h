#pragma once
// The demand of a motion profile segment by segment (torques or forces), its peak and its RMS.
//
// A segment through zero speed (mbFctPassesZeroSpeed) is two sides split at the zero: before it
// the value takes the direction of the start velocity and counts at the speed |vs|, after it the
// direction of the end velocity at |ve|. Any other segment is one side at the larger of |vs| and
// |ve|. The peak of an S-curve segment is the largest magnitude of its course, the course its
// RMS integrates.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/scurve.h"
#include "calc/segment_solver.h"

// One side of a segment: the whole segment, or its part before or after zero speed.
struct SegmentSide {
    int16_t Segment = 0;
    double Value = 0;                           // by the rule at the side's direction
    double Time = 0;                            // s
    double StartVelocity = 0, EndVelocity = 0;  // of the side (0 at the zero)
    double Speed = 0;                           // its largest |velocity|
};

// The demand of the segments in use, in basic units.
struct ProfileDemand {
    std::vector<double> Values;         // per segment (0 to n, the last 0): its side at the larger speed
    std::vector<SegmentSide> Sides;     // segment by segment, the side before the zero first
    std::vector<ScurveCourse> Courses;  // with the S-curve: one per segment; else empty
    double Peak = 0;                    // the larger side, positive
    double PeakSpeed = 0;               // kept with it

    void clear() {
        Values.assign(1, 0.0);
        Sides.clear();
        Courses.clear();
        Peak = PeakSpeed = 0;
    }
};

// The peak of a run of signed segment values and the speed that goes with it: the largest value
// of each sign is kept with the largest speed at which it occurs.
class PeakTracker {
public:
    void add(double value, double speed) {
        if (value >= positive_) {
            positive_ = value;
            if (speed > positiveSpeed_) positiveSpeed_ = speed;
        }
        if (value <= negative_) {
            negative_ = value;
            if (speed > negativeSpeed_) negativeSpeed_ = speed;
        }
    }
    // One segment: its smallest and its largest value count, each at the largest speed of the
    // values that reach it.
    void addSegment(const SegmentSide* values, std::size_t count) {
        if (count == 0) return;
        SegmentSide low = values[0];
        SegmentSide high = values[0];
        for (std::size_t i = 1; i < count; ++i) {
            const SegmentSide& v = values[i];
            if (v.Value < low.Value || (v.Value == low.Value && v.Speed > low.Speed)) low = v;
            if (v.Value > high.Value || (v.Value == high.Value && v.Speed > high.Speed)) high = v;
        }
        add(low.Value, low.Speed);
        if (high.Value != low.Value) add(high.Value, high.Speed);
    }
    // An S-curve segment by its course: each side's values at that side's speed.
    void add(const ScurveCourse& course, double speedBefore, double speedAfter) {
        SegmentSide values[5];
        std::size_t count = 0;
        values[count].Value = course.Before;  // at the start, before the acceleration rises
        values[count++].Speed = speedBefore;
        for (bool after : {false, true}) {
            double rest = 0;
            double top = 0;
            if (!mbFctGetScurveSideRange(course, after, rest, top)) continue;
            for (double v : {rest, top}) {
                values[count].Value = v;
                values[count++].Speed = after ? speedAfter : speedBefore;
            }
        }
        addSegment(values, count);
    }
    // The larger side as a positive number; two sides within 1 % keep the larger speed.
    double peak(double& speed) const {
        const double n = std::fabs(negative_);
        const double p = positive_;
        double result = n;
        speed = negativeSpeed_;
        if (p > n) {
            result = p;
            speed = positiveSpeed_;
        }
        if (0.99 * n <= p && p <= 1.01 * n) speed = std::max(positiveSpeed_, negativeSpeed_);
        return result;
    }

private:
    double positive_ = 0, positiveSpeed_ = 0, negative_ = 0, negativeSpeed_ = 0;
};

// Adds segment k to the demand: in is the segment at the motor with its acceleration (the
// S-curve peak acceleration with the S-curve) running for T, value = rule(in) its value at the
// side of the larger speed, reverses whether it passes through zero speed. With sCurve the
// segment's course (jerk share `share`) is kept and counts for the peak; otherwise its sides.
template <typename Input, typename Rule>
void mSubAddSegmentDemand(ProfileDemand& d, PeakTracker& tracker, int16_t k, const Input& in, double T, bool reverses,
                          bool sCurve, double share, Rule rule) {
    const std::size_t s = static_cast<std::size_t>(k);
    const double value = rule(in);
    if (s < d.Values.size()) d.Values[s] = value;
    ScurveCourse course;
    if (sCurve) {
        course = mFctMakeScurveCourseOf(in, T, share, value, rule);
        d.Courses.push_back(course);
    }
    const double vs = in.StartVelocity;
    const double ve = in.EndVelocity;
    const std::size_t first = d.Sides.size();
    if (!reverses) {
        d.Sides.push_back({k, value, T, vs, ve, std::max(std::fabs(vs), std::fabs(ve))});
    } else {
        // The side at the larger speed has the segment's value (its direction decides the rule).
        const bool beforeLarger = std::fabs(vs) >= std::fabs(ve);
        Input other = in;
        (beforeLarger ? other.StartVelocity : other.EndVelocity) = 0;
        const double otherValue = rule(other);
        const double t0 = course.Expanded ? course.Cross : mdFctZeroSpeedTime(vs, ve, T);
        d.Sides.push_back({k, beforeLarger ? value : otherValue, t0, vs, 0, std::fabs(vs)});
        d.Sides.push_back({k, beforeLarger ? otherValue : value, T - t0, 0, ve, std::fabs(ve)});
    }
    if (course.Expanded)
        tracker.add(course, d.Sides[first].Speed, d.Sides.back().Speed);
    else
        tracker.addSegment(&d.Sides[first], d.Sides.size() - first);
}

// The segment values of a demand into values, in basicUnit or (basicUnits false) in the unit
// displayUnit gives with its factor from basicUnit (unit gets the id), and its peak speed;
// returns its peak in that unit. A demand not computed gives 0, one value, speed 0 and unit
// unchanged.
inline double mdFctGetSegmentValues(bool computed, ProfileDemand& d, bool basicUnits, int16_t basicUnit,
                                    int16_t (*displayUnit)(double&), std::vector<double>& values, int16_t& unit,
                                    double& peakSpeed) {
    peakSpeed = 0;
    if (!computed) {
        values.assign(1, 0.0);
        return 0;
    }
    double factor = 1;
    unit = basicUnits ? basicUnit : displayUnit(factor);
    values.swap(d.Values);
    for (double& v : values) v *= factor;
    peakSpeed = d.PeakSpeed;
    return d.Peak * factor;
}

// The value of every side of the demand (values: one a side and a last 0); returns the number of
// sides.
inline int16_t mnFctGetSideValues(const ProfileDemand& d, std::vector<double>& values) {
    values.clear();
    for (const SegmentSide& side : d.Sides) values.push_back(side.Value);
    values.push_back(0);
    return static_cast<int16_t>(d.Sides.size());
}

// The RMS of the demand: the square root of the summed ∫ value² dt over the summed time, an
// expanded S-curve segment by its course, every other segment by its sides; peak becomes the
// largest |value| (over the whole course of an S-curve segment).
inline double mdFctDemandRms(const ProfileDemand& d, double& peak) {
    double sum = 0;
    double time = 0;
    peak = 0;
    for (std::size_t i = 0; i < d.Sides.size(); ++i) {
        const SegmentSide& side = d.Sides[i];
        const std::size_t k = static_cast<std::size_t>(side.Segment);
        double largest = std::fabs(side.Value);
        if (k < d.Courses.size() && d.Courses[k].Expanded) {
            if (i > 0 && d.Sides[i - 1].Segment == side.Segment) continue;  // the course counted once
            const ScurveCourse& c = d.Courses[k];
            sum += mdFctScurveSquareIntegral(c);
            time += c.Time;
            double low = 0;
            double high = 0;
            mSubGetScurveCourseRange(c, low, high);
            largest = std::max(std::fabs(low), std::fabs(high));
        } else {
            sum += side.Value * side.Value * side.Time;
            time += side.Time;
        }
        if (largest > peak) peak = largest;
    }
    return time > 0 ? std::sqrt(sum / time) : 0;
}

// The signed velocity of larger magnitude (the start's on a tie) of every side of the solved
// profile's segments 0 to n - 1 (five values a segment), times factor: a segment through zero
// speed gives its start and then its end velocity. velocities: one per side and a last 0.
// Returns the number of sides.
inline int16_t mnFctGetSideVelocities(const std::vector<double>& profile, int16_t n, double factor,
                                      std::vector<double>& velocities) {
    velocities.clear();
    for (int16_t k = 0; k < n; ++k) {
        const std::size_t j = static_cast<std::size_t>(kSegValueCount) * static_cast<std::size_t>(k);
        if (j + kSegEndVelocity >= profile.size()) break;
        const double vs = profile[j + kSegStartVelocity] * factor;
        const double ve = profile[j + kSegEndVelocity] * factor;
        if (mbFctPassesZeroSpeed(vs, ve)) {
            velocities.push_back(vs);
            velocities.push_back(ve);
        } else {
            velocities.push_back(std::fabs(vs) < std::fabs(ve) ? ve : vs);
        }
    }
    velocities.push_back(0);
    return static_cast<int16_t>(velocities.size() - 1);
}
