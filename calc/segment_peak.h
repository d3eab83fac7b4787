#pragma once
// The peak and the RMS of the segment values (torques or forces) of a motion profile. The peak
// of an S-curve segment is the largest magnitude of its course, the course its RMS integrates.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "calc/scurve.h"
#include "calc/segment_solver.h"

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
    // The smallest and the largest value of a segment's course, at the segment's speed.
    void add(const ScurveCourse& course, double speed) {
        double low = 0;
        double high = 0;
        mSubGetScurveCourseRange(course, low, high);
        add(low, speed);
        if (high != low) add(high, speed);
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

// The time-weighted RMS of the segment values 0 to n - 1 (values: 0 to n, the last 0) over the
// segment times of the solved profile; peak becomes the largest magnitude.
inline double mdFctSegmentRms(const std::vector<double>& values, const std::vector<double>& profile, double& peak) {
    double sum = 0;
    double time = 0;
    peak = 0;
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        const std::size_t j = static_cast<std::size_t>(kSegValueCount) * k + kSegTime;
        const double t = j < profile.size() ? profile[j] : 0;
        sum += values[k] * values[k] * t;
        time += t;
        if (std::fabs(values[k]) > peak) peak = std::fabs(values[k]);
    }
    return time > 0 ? std::sqrt(sum / time) : 0;
}

// The RMS of the segment courses (courses: one per segment, values: 0 to n, the last 0): the
// square root of the summed ∫ value² dt over the summed time; peak becomes the largest |value|
// of the courses (of values[k] for a segment without a course).
inline double mdFctCourseRms(const std::vector<double>& values, const std::vector<ScurveCourse>& courses,
                             double& peak) {
    double sum = 0;
    double time = 0;
    peak = 0;
    for (std::size_t k = 0; k + 1 < values.size(); ++k) {
        double largest = std::fabs(values[k]);
        if (k < courses.size()) {
            sum += mdFctScurveSquareIntegral(courses[k]);
            time += courses[k].Time;
            double low = 0;
            double high = 0;
            mSubGetScurveCourseRange(courses[k], low, high);
            largest = std::max(std::fabs(low), std::fabs(high));
        }
        if (largest > peak) peak = largest;
    }
    return time > 0 ? std::sqrt(sum / time) : 0;
}
