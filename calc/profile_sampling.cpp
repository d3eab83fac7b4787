/*
 * Turns the motion segments of an axis into one array of profile points. The public samplers are
 * thin fronts to sampleAxis, which finds the axis, sets the scale, solves each segment and hands
 * it to a Sampler; that expands it into points and keeps the optional segment list in step. All
 * work runs in basic units, and a last pass divides the points into display units when those are
 * asked for. mdFctGetPointJerkShare serves callers walking the array afterwards, by counting
 * points or by reading the segment list.
 */
#include "calc/profile_sampling.h"

#include <cstddef>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/scurve.h"
#include "calc/segment_solver.h"

namespace {

struct Quantities {
    double vs, ve, t, a, d;
};

Quantities basicQuantities(const MotionSegmentRecord& segment) {
    return {segment.StartVelocity.Data * segment.StartVelocity.Factor,
            segment.EndVelocity.Data * segment.EndVelocity.Factor, segment.Time.Data * segment.Time.Factor,
            segment.Acceleration.Data * segment.Acceleration.Factor, segment.Distance.Data * segment.Distance.Factor};
}

// A factor of 0 leaves the value as it is rather than making it infinite.
void divideBy(double& value, double divisor) {
    if (divisor != 0) value /= divisor;
}

// Appends the expansions of one segment and notes the segment of every point written.
class Sampler {
public:
    Sampler(std::vector<double>& points, std::vector<int16_t>* segmentOfPoint)
        : points_(points), segmentOfPoint_(segmentOfPoint) {}

    void expand(int16_t segment, double vs, double ve, double t, double a, double d, double share) {
        mdFctExpandJerkLimitedSegment(vs, ve, t, a, d, share, points_, append_);
        append_ = true;
        // The array holds one element more than its points need, hence the - 1: 11 elements are 2
        // points of five values. resize fills only the new places with this segment, so entries of
        // earlier segments stay.
        if (segmentOfPoint_ != nullptr) segmentOfPoint_->resize((points_.size() - 1) / kSegValueCount, segment);
    }

    // A segment whose velocity changes sign is expanded in two halves split at the zero
    // crossing, each with its own distance.
    void sample(int16_t segment, const Quantities& q, double share) {
        // From 10 to -5 in 3 with the crossing at t0 = 2, the halves get the distances 10 and
        // -2.5, together the 7.5 of the whole segment.
        if (mbFctPassesZeroSpeed(q.vs, q.ve) && q.t > 0) {
            const double t0 = mdFctZeroSpeedTime(q.vs, q.ve, q.t);
            const double t1 = q.t - t0;
            expand(segment, q.vs, 0, t0, q.a, q.vs * t0 / 2, share);
            expand(segment, 0, q.ve, t1, q.a, q.ve * t1 / 2, share);
        } else {
            expand(segment, q.vs, q.ve, q.t, q.a, q.d, share);
        }
    }

private:
    std::vector<double>& points_;
    std::vector<int16_t>* segmentOfPoint_;
    bool append_ = false;
};

void sampleAxis(int16_t number, std::vector<double>& points, bool basicUnits, bool atMotor, bool linearAxis,
                std::vector<int16_t>* segmentOfPoint) {
    points.assign(1, 0.0);
    if (segmentOfPoint != nullptr) segmentOfPoint->clear();
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;

    // Linear profile values become revolutions at the last mechanism; without a converting
    // mechanism the profile is taken as it stands.
    double c = 1.0;
    if (!linearAxis && axis->MotionMode == 1) {
        double conversion = -1.0;
        int16_t unit = -1;
        if (mbFctGetAxisLinearConversion(number, conversion, unit, true)) c = conversion;
    }
    double r = 1.0;
    // The ratio comes from stored results, so the chain walk has to run before sampling at the
    // motor. A motor speed of 3000 over a load velocity of 1500 gives r = 2; a load velocity of 0
    // or less leaves r at 1.
    if (!linearAxis && basicUnits && atMotor && axis->LoadVelocity.Value > 0)
        r = axis->RotaryResults[0].Value / axis->LoadVelocity.Value;
    const double scale = c * r;

    const int16_t n = mnFctGetNumberOfMotionSegments(number);
    const bool expanding = mdFctClampJerkShare(axis->JerkLimitation) > 0;
    // The leading 2 allows for a zero crossing in every segment. This only sizes the reservation,
    // so segments that give fewer points do no harm.
    const std::size_t pointsPerSegment = expanding ? 2 * (2 * kScurveRampSteps + 1) : 2;
    points.reserve(static_cast<std::size_t>(n) * pointsPerSegment * kSegValueCount + 1);
    if (segmentOfPoint != nullptr) segmentOfPoint->reserve(static_cast<std::size_t>(n) * pointsPerSegment);

    Sampler sampler(points, segmentOfPoint);
    for (int16_t k = 0; k < n; ++k) {
        const MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(k)];
        const Quantities entered = basicQuantities(segment);

        // The jerk share is taken from the solved but unscaled velocities, so it is the same
        // whether the points are wanted at the load or at the motor.
        Quantities shareBase = entered;
        mSubSolveMotionSegment(shareBase.vs, shareBase.ve, shareBase.t, shareBase.a, shareBase.d, true);
        const double share = mdFctGetSegmentJerkShare(shareBase.vs, shareBase.ve, axis->JerkLimitation);

        Quantities q = shareBase;
        if (scale != 1.0) {
            // Starts again from the entered values, not the solved ones: a 0 stays 0 when scaled,
            // so the solver meets the same open values as before. Time is not scaled.
            q = entered;
            q.vs *= scale;
            q.ve *= scale;
            q.a *= scale;
            q.d *= scale;
            mSubSolveMotionSegment(q.vs, q.ve, q.t, q.a, q.d, true);
        }
        sampler.sample(k, q, share);
    }

    if (basicUnits || n == 0) return;
    const MotionSegmentRecord& units = axis->Segments[0];
    // Here r is 1 and only the conversion c was applied, so dividing by it takes the profile back
    // to its own linear units. Time never had c in it. The early return for n = 0 keeps
    // Segments[0] from being read without a segment.
    for (std::size_t i = 0; i + kSegValueCount < points.size(); i += kSegValueCount) {
        divideBy(points[i + kSegStartVelocity], units.StartVelocity.Factor * c);
        divideBy(points[i + kSegEndVelocity], units.EndVelocity.Factor * c);
        divideBy(points[i + kSegTime], units.Time.Factor);
        divideBy(points[i + kSegAcceleration], units.Acceleration.Factor * c);
        divideBy(points[i + kSegDistance], units.Distance.Factor * c);
    }
}

}  // namespace

void mSubGetProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits, bool atMotor) {
    sampleAxis(number, points, basicUnits, atMotor, false, nullptr);
}

void mSubGetProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits, bool atMotor,
                          std::vector<int16_t>& segmentOfPoint) {
    sampleAxis(number, points, basicUnits, atMotor, false, &segmentOfPoint);
}

void mSubGetLinearProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits) {
    sampleAxis(number, points, basicUnits, false, true, nullptr);
}

void mSubGetLinearProfilePoints(int16_t number, std::vector<double>& points, bool basicUnits,
                                std::vector<int16_t>& segmentOfPoint) {
    sampleAxis(number, points, basicUnits, false, true, &segmentOfPoint);
}

double mdFctGetPointJerkShare(int16_t n, const std::vector<double>& shares) {
    // count is the index of the last point covered so far, so it starts one before point 0. The
    // last element of shares is not read: {0, 50, 100, 0} covers point 0, points 1 to 101 and
    // points 102 to 201, and point 202 gives 0.
    int count = -1;
    for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        count += shares[i] <= 0 ? 1 : 2 * kScurveRampSteps + (shares[i] < 100 ? 1 : 0);
        if (n <= count) return shares[i];
    }
    return 0;
}

double mdFctGetPointJerkShare(int16_t n, const std::vector<double>& shares,
                              const std::vector<int16_t>& segmentOfPoint) {
    if (n < 0 || static_cast<std::size_t>(n) >= segmentOfPoint.size()) return 0;
    const int16_t k = segmentOfPoint[static_cast<std::size_t>(n)];
    if (k < 0 || static_cast<std::size_t>(k) >= shares.size()) return 0;
    return shares[static_cast<std::size_t>(k)];
}
