#pragma once
// The peak of a run of signed segment values (torques or forces) and the speed that goes with
// it: the largest value of each sign is kept with the largest speed at which it occurs.
#include <algorithm>
#include <cmath>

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
