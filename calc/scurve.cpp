#include "calc/scurve.h"

#include <cmath>
#include <cstddef>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/segment_solver.h"

namespace {

constexpr double kLowTolerance = 0.99999;
constexpr double kHighTolerance = 1.00001;

// Writes points from index i on; each starts where the one before it in the array ends.
class PointWriter {
public:
    PointWriter(std::vector<double>& points, std::size_t i, double firstStart)
        : points_(points), i_(i), firstStart_(firstStart) {}

    double lastEnd() const { return i_ == 0 ? firstStart_ : points_[i_ - 4]; }

    void write(double end, double duration) {
        const double start = lastEnd();
        const double acceleration = mdFctCalcSegmentQuantity(1, start, end, duration);
        points_[i_ + kSegStartVelocity] = start;
        points_[i_ + kSegEndVelocity] = end;
        points_[i_ + kSegTime] = duration;
        points_[i_ + kSegAcceleration] = acceleration;
        points_[i_ + kSegDistance] = mdFctCalcSegmentQuantity(2, start, end, duration);
        if (std::fabs(result_) < std::fabs(acceleration)) result_ = acceleration;
        i_ += kSegValueCount;
    }

    double result() const { return result_; }

private:
    std::vector<double>& points_;
    std::size_t i_;
    double firstStart_;
    double result_ = 0;
};

}  // namespace

double mdFctClampJerkShare(double share) {
    if (!(share > 0)) return 0;  // negative or not a number
    return share > 100 ? 100 : share;
}

double mdFctExpandJerkLimitedSegment(double vs, double ve, double T, double a, double d, double share,
                                     std::vector<double>& points, bool append) {
    share = mdFctClampJerkShare(share);
    if (!append || points.empty()) points.assign(1, 0.0);
    const std::size_t u = points.size() - 1;
    const double p = share / 100;
    const double peak = 2 * a / (2 - p);
    const double rampVelocity = T * a * p / (2 * (2 - p));

    const int16_t kind = (share == 0 || !(T > 0)) ? 0 : mnFctClassifySegmentVelocity(vs, ve);
    if (kind == 0) {
        points.resize(u + kSegValueCount + 1, 0.0);
        points[u + kSegStartVelocity] = vs;
        points[u + kSegEndVelocity] = ve;
        points[u + kSegTime] = T;
        points[u + kSegAcceleration] = peak;
        points[u + kSegDistance] = d;
        return peak;
    }

    const double rampTime = (p / 2) * T;
    const double stepTime = rampTime / kScurveRampSteps;
    const double middleTime = T - 2 * rampTime;
    const bool middle = share < 100 && middleTime > 0;
    const std::size_t elements = 2 * kScurveRampSteps * kSegValueCount + (middle ? kSegValueCount : 0);
    points.resize(u + elements + 1, 0.0);

    PointWriter writer(points, u, vs);
    double t = 0;
    for (int k = 0; k < kScurveRampSteps; ++k) {
        t += stepTime;
        writer.write(vs + t * t * a / ((2 - p) * rampTime), stepTime);
    }
    if (middle) {
        const double end = kind == 1 ? ve - rampVelocity : vs + rampVelocity + 2 * T * a * (1 - p) / (2 - p);
        writer.write(end, middleTime);
    }
    t = 0;
    double gained = 0;
    for (int k = 0; k < kScurveRampSteps; ++k) {
        t += stepTime;
        const double y = a * (2 * t - t * t / rampTime) / (2 - p);
        const double step = y - gained;
        gained += step;
        writer.write(writer.lastEnd() + step, stepTime);
    }
    return writer.result();
}

int16_t mnFctClassifySegmentVelocity(double vs, double ve) {
    if (vs >= 0 && ve >= 0) {
        if (ve * kLowTolerance <= vs && vs <= ve * kHighTolerance) return 0;
        return vs > ve ? 1 : 2;
    }
    if (!(vs > 0) && !(ve > 0)) {
        if (std::fabs(ve * kLowTolerance) <= std::fabs(vs) && std::fabs(vs) <= std::fabs(ve * kHighTolerance)) return 0;
        return vs <= ve ? 1 : 2;
    }
    return vs > 0 ? 1 : 2;
}

double mdFctGetSegmentJerkShare(double vs, double ve, double axisShare) {
    const bool opposite = (vs > 0 && ve < 0) || (vs < 0 && ve > 0);
    const bool constant =
        std::fabs(ve) * kLowTolerance <= std::fabs(vs) && std::fabs(vs) <= std::fabs(ve) * kHighTolerance;
    return constant && !opposite ? 0 : mdFctClampJerkShare(axisShare);
}

int16_t mnFctGetSegmentValues(int16_t number, std::vector<double>& shares) {
    shares.assign(1, 0.0);
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    const int16_t n = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    shares.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int16_t k = 0; k < n; ++k) {
        const MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(k)];
        double vs = segment.StartVelocity.Data * segment.StartVelocity.Factor;
        double ve = segment.EndVelocity.Data * segment.EndVelocity.Factor;
        double t = segment.Time.Data * segment.Time.Factor;
        double a = segment.Acceleration.Data * segment.Acceleration.Factor;
        double s = segment.Distance.Data * segment.Distance.Factor;
        mSubSolveMotionSegment(vs, ve, t, a, s, true);
        shares[static_cast<std::size_t>(k)] = mdFctGetSegmentJerkShare(vs, ve, axis->JerkLimitation);
    }
    return n;
}
