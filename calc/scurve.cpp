/*
 * Describes a motion segment whose acceleration rises linearly, holds its peak and falls linearly,
 * where the jerk share in percent is the part of the segment time spent in the two ramps together.
 * One half of the code expands such a segment into short points of constant acceleration. The
 * other half works in closed form: Shape integrates the course and its square, and the functions
 * after it use those integrals for velocity fractions, torque ranges, mean squares and pieces.
 * Both halves rest on the same trapezoid, so a change to the ramp rule must be made in both.
 */
#include "calc/scurve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/segment_solver.h"

namespace {

// Relative limits: 1000 and 1000.005 count as equal, while 0 equals nothing but 0.
constexpr double kLowTolerance = 0.99999;
constexpr double kHighTolerance = 1.00001;

// Writes points from index i on; each starts where the one before it in the array ends.
class PointWriter {
public:
    // Holds a reference and never grows the array, so the caller must size it first. With i above
    // 0 firstStart is ignored and the end of the stored point before it counts; an appended
    // segment should therefore begin at the velocity where the last one ended.
    PointWriter(std::vector<double>& points, std::size_t i, double firstStart)
        : points_(points), i_(i), firstStart_(firstStart) {}

    // The 4 is the distance back from a point's start to the end velocity of the point before it;
    // it depends on the order and number of the kSeg values.
    double lastEnd() const { return i_ == 0 ? firstStart_ : points_[i_ - 4]; }

    void write(double end, double duration) {
        const double start = lastEnd();
        const double acceleration = mdFctCalcSegmentQuantity(1, start, end, duration);
        points_[i_ + kSegStartVelocity] = start;
        points_[i_ + kSegEndVelocity] = end;
        points_[i_ + kSegTime] = duration;
        points_[i_ + kSegAcceleration] = acceleration;
        points_[i_ + kSegDistance] = mdFctCalcSegmentQuantity(2, start, end, duration);
        i_ += kSegValueCount;
    }

private:
    std::vector<double>& points_;
    std::size_t i_;
    double firstStart_;
};

}  // namespace

double mdFctClampJerkShare(double share) {
    if (!(share >= kMinJerkShare)) return 0;  // negative, vanishing or not a number
    return share > 100 ? 100 : share;
}

// Example with T = 2, mean acceleration 3 and share 50: p is 0.5, the peak is 6 / 1.5 = 4, each
// ramp lasts 0.5 and gains a velocity of 1, and the middle lasts 1 and gains 4. Together that is
// 6, the same as 3 × 2, so the S-curve reaches the same end velocity in the same time.
double mdFctExpandJerkLimitedSegment(double vs, double ve, double T, double a, double d, double share,
                                     std::vector<double>& points, bool append) {
    share = mdFctClampJerkShare(share);
    if (!append || points.empty()) points.assign(1, 0.0);
    // The array always ends with one spare element; new points start on it and a new spare one
    // follows them.
    const std::size_t u = points.size() - 1;
    const double p = share / 100;
    const double peak = 2 * a / (2 - p);
    const double rampVelocity = T * a * p / (2 * (2 - p));

    // Without a share, a positive time or a change of speed there is nothing to shape, and one
    // point holds the segment.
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
    // At a share of 100 the ramps meet in the centre; the second test also drops a middle that
    // rounding has reduced to nothing.
    const bool middle = share < 100 && middleTime > 0;
    const std::size_t elements = 2 * kScurveRampSteps * kSegValueCount + (middle ? kSegValueCount : 0);
    points.resize(u + elements + 1, 0.0);

    PointWriter writer(points, u, vs);
    double t = 0;
    for (int k = 0; k < kScurveRampSteps; ++k) {
        t += stepTime;
        // The velocity grows with the square of t because the acceleration rises linearly; at t =
        // rampTime the gain is exactly rampVelocity.
        writer.write(vs + t * t * a / ((2 - p) * rampTime), stepTime);
    }
    if (middle) {
        // Kind 1 counts back from the end velocity, the other forward from the start. In the
        // example above, from 0 to 6, both ways give 5.
        const double end = kind == 1 ? ve - rampVelocity : vs + rampVelocity + 2 * T * a * (1 - p) / (2 - p);
        writer.write(end, middleTime);
    }
    t = 0;
    double gained = 0;
    for (int k = 0; k < kScurveRampSteps; ++k) {
        t += stepTime;
        // y is the velocity gained since the fall began; each point adds just the difference to
        // the one before, and the last y equals rampVelocity.
        const double y = a * (2 * t - t * t / rampTime) / (2 - p);
        const double step = y - gained;
        gained += step;
        writer.write(writer.lastEnd() + step, stepTime);
    }
    return peak;
}

// 0 is constant speed, 1 is slowing down or leaving a positive speed through zero, 2 is speeding
// up or leaving a negative one. Speed means magnitude: -5 to -1 is 1, -1 to -5 is 2, and -3 to 3
// is 2.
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
    const bool constant =
        std::fabs(ve) * kLowTolerance <= std::fabs(vs) && std::fabs(vs) <= std::fabs(ve) * kHighTolerance;
    // Velocities of 3 and -3 have equal magnitudes but are a real change, so the zero-speed test
    // keeps their share.
    return constant && !mbFctPassesZeroSpeed(vs, ve) ? 0 : mdFctClampJerkShare(axisShare);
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
        // Completes local copies, because the share depends on both velocities; the stored segment
        // stays as entered.
        mSubSolveMotionSegment(vs, ve, t, a, s, true);
        shares[static_cast<std::size_t>(k)] = mdFctGetSegmentJerkShare(vs, ve, axis->JerkLimitation);
    }
    return n;
}

namespace {

// The acceleration course s scaled to its peak over [0, T] with ramps of r: its integral S1 and
// the integral of its square S2 from 0 to x.
struct Shape {
    double T, r;
    // Dividing by 200 gives each ramp half of the share: 50 percent of T = 2 makes r = 0.5, total1
    // 1.5 and total2 about 1.333.
    Shape(double time, double share) : T(time), r(mdFctClampJerkShare(share) / 200 * time) {}
    double total1() const { return T - r; }
    double total2() const { return T - 4 * r / 3; }
    // For T = 2 and r = 0.5 the integral is 0.25 at 0.5, 1.25 at 1.5 and 1.4375 at 1.75; the
    // falling ramp is counted back from the end by symmetry. With r = 0 no branch that divides by
    // r is reached.
    double s1(double x) const {
        if (!(x > 0)) return 0;
        if (x >= T) return total1();
        if (x <= r) return x * x / (2 * r);
        if (x <= T - r) return r / 2 + (x - r);
        const double y = T - x;
        return total1() - y * y / (2 * r);
    }
    double s2(double x) const {
        if (!(x > 0)) return 0;
        if (x >= T) return total2();
        // On the ramp s is x / r, and its square integrates to x³ / (3r²), so a full ramp adds r /
        // 3.
        if (x <= r) return x * x * x / (3 * r * r);
        if (x <= T - r) return r / 3 + (x - r);
        const double y = T - x;
        return total2() - y * y * y / (3 * r * r);
    }
    // The largest s over [t0, t1].
    double highest(double t0, double t1) const {
        // An interval that touches the held part reaches 1; otherwise it lies within one ramp and
        // its end nearer the middle decides.
        if (t1 >= r && t0 <= T - r) return 1;
        return t1 < r ? t1 / r : (T - t0) / r;
    }
};

// ∫ (c + D s)² dt and ∫ (c + D s) dt over [t0, t1] of one side of the course.
void sideIntegrals(const Shape& shape, double c, double D, double t0, double t1, double& sum, double& squares) {
    // An empty or reversed interval adds nothing, so callers can clip at the zero crossing without
    // checking the order.
    if (!(t1 > t0)) return;
    const double i1 = shape.s1(t1) - shape.s1(t0);
    const double i2 = shape.s2(t1) - shape.s2(t0);
    // Adds to the totals, so the caller must set them to 0 first.
    sum += c * (t1 - t0) + D * i1;
    squares += c * c * (t1 - t0) + 2 * c * D * i1 + D * D * i2;
}

}  // namespace

// With T = 2 and share 50, a sixth of the velocity change is done at t = 0.5: 0.25 / 1.5.
double mdFctScurveVelocityFraction(double T, double share, double t) {
    if (!(t > 0)) return 0;
    if (t >= T) return 1;
    const Shape shape(T, share);
    return shape.s1(t) / shape.total1();
}

// The inverse of mdFctScurveVelocityFraction, solved separately for rise, middle and fall: a
// fraction of 1/6 gives target 0.25 and the time 0.5 again.
double mdFctScurveTimeOfFraction(double T, double share, double f) {
    if (!(f > 0)) return 0;
    if (f >= 1) return T;
    const Shape shape(T, share);
    const double target = f * shape.total1();
    const double r = shape.r;
    if (target <= r / 2) return std::sqrt(2 * r * target);
    if (target <= shape.total1() - r / 2) return r + (target - r / 2);
    return T - std::sqrt(2 * r * (shape.total1() - target));
}

// The course is Before + Swing × s up to Cross and After + Swing × s from there on, so the
// interval is split at Cross. A course that is not expanded is the constant Before.
void mSubScurveCourseIntegrals(const ScurveCourse& c, double t0, double t1, double& sum, double& squares) {
    sum = 0;
    squares = 0;
    if (!c.Expanded) {
        sum = c.Before * (t1 - t0);
        squares = c.Before * c.Before * (t1 - t0);
        return;
    }
    const Shape shape(c.Time, c.Share);
    sideIntegrals(shape, c.Before, c.Swing, t0, std::min(t1, c.Cross), sum, squares);
    sideIntegrals(shape, c.After, c.Swing, std::max(t0, c.Cross), t1, sum, squares);
}

// s is 0 at the outer end of either side, so rest is a value the course really takes, and top is
// its other extreme. On false both outputs stay unchanged.
bool mbFctGetScurveSideRange(const ScurveCourse& c, bool after, double& rest, double& top) {
    const double t0 = after ? c.Cross : 0;
    const double t1 = after ? c.Time : c.Cross;
    if (!c.Expanded || !(t1 > t0)) return false;
    rest = after ? c.After : c.Before;
    top = rest + c.Swing * Shape(c.Time, c.Share).highest(t0, t1);
    return true;
}

void mSubGetScurveCourseRange(const ScurveCourse& c, double& low, double& high) {
    low = high = c.Before;  // the value at the start, before the acceleration rises
    for (bool after : {false, true}) {
        double rest = 0;
        double top = 0;
        if (!mbFctGetScurveSideRange(c, after, rest, top)) continue;
        // Swing can be negative, so top may lie below rest and both are compared each way.
        low = std::min({low, rest, top});
        high = std::max({high, rest, top});
    }
}

double mdFctScurveSquareIntegral(const ScurveCourse& c) {
    if (!c.Expanded) return c.Before * c.Before * c.Time;
    // Without a crossing inside the segment the integral has a direct form: Before 2, Swing 4, T =
    // 2 and p = 0.5 give 8 + 24 + 21.33 = 53.33. Share is used as it stands, so it must already
    // lie within 0 to 100.
    if (c.Cross >= c.Time) {
        // k(p) = 4(1 - 2p/3) / (2 - p)² times (J a)², with J a_pk = D: D²(1 - 2p/3) T.
        const double p = c.Share / 100;
        const double T = c.Time;
        return c.Before * c.Before * T + 2 * c.Before * c.Swing * T * (1 - p / 2) +
               c.Swing * c.Swing * T * (1 - 2 * p / 3);
    }
    double sum = 0;
    double squares = 0;
    mSubScurveCourseIntegrals(c, 0, c.Time, sum, squares);
    return squares;
}

// Appends to pieces without clearing it, so several segments can share one list. No piece spans
// the crossing, which lets each one take a single sign and a single Before or After.
void mSubGetScurvePieces(const ScurveCourse& c, std::vector<ScurvePiece>& pieces) {
    if (!c.Expanded) {
        pieces.push_back({0, c.Time, 0, 1, c.Before});
        return;
    }
    const double T = c.Time;
    const double r = c.Share / 200 * T;
    double rampEnd = r;
    double fallStart = T - r;
    if (!(fallStart > rampEnd)) {  // no middle: keep the apex
        // A sliver of one millionth of T around the centre stands in for the missing middle;
        // without it the ramps' averages would hide the peak.
        const double apex = T * 1e-6;
        rampEnd = T / 2 - apex / 2;
        fallStart = T / 2 + apex / 2;
    }
    // The second T is room for the crossing, which makes a fifth cut.
    double cuts[5] = {0, rampEnd, fallStart, T, T};
    int count = 4;
    if (c.Cross > 0 && c.Cross < T) {
        int k = 3;
        // Inserts the crossing in order: 0, 0.5, 1.5, 2 with a crossing at 1 becomes 0, 0.5, 1,
        // 1.5, 2.
        while (k > 0 && cuts[k - 1] > c.Cross) {
            cuts[k] = cuts[k - 1];
            --k;
        }
        cuts[k] = c.Cross;
        count = 5;
    }
    for (int k = 0; k + 1 < count; ++k) {
        const double t0 = cuts[k];
        const double t1 = cuts[k + 1];
        // A crossing on a cut, or ramps of no length, gives empty pieces; skipping them also
        // avoids dividing by zero below.
        if (!(t1 > t0)) continue;
        ScurvePiece piece{t0, t1, mdFctScurveVelocityFraction(T, c.Share, t0),
                          mdFctScurveVelocityFraction(T, c.Share, t1), 0};
        if (t0 >= rampEnd && t1 <= fallStart) {
            piece.Value = (t1 <= c.Cross ? c.Before : c.After) + c.Swing;  // the peak, held
        } else {
            double sum = 0;
            double squares = 0;
            mSubScurveCourseIntegrals(c, t0, t1, sum, squares);
            // A ramp is replaced by a constant with the same square integral, signed like its
            // mean, so an RMS over the pieces stays right. Before 2 and Swing 4 over a first ramp
            // of 0.5 give √(8.667 / 0.5), about 4.16. The limit at 0 catches rounding below zero.
            const double rms = std::sqrt(std::max(squares, 0.0) / (t1 - t0));
            piece.Value = sum < 0 ? -rms : rms;
        }
        pieces.push_back(piece);
    }
}
