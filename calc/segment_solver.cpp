/*
 * Solves motion profile segments: from whichever of start velocity, end velocity, time,
 * acceleration and distance are non-zero, it works out the others. Axis-level functions look up
 * the axis, size the result array, turn each record into basic units, run the solver and store
 * five values per segment, with one last 0 after them. One of them can first scale the quantities
 * to a mechanism input or the motor shaft; the other returns the largest entered velocity. The
 * peak functions run a whole profile in field units and scan the stored results. Axis records are
 * only read.
 */
#include "calc/segment_solver.h"

#include <cmath>
#include <cstddef>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/mechanism_chain.h"

namespace {

// The five quantities of a segment record in basic units (Data x Factor).
struct SegmentQuantities {
    // The member order matters: basicQuantities fills the struct by position.
    double vi, vf, t, a, s;
};

SegmentQuantities basicQuantities(const MotionSegmentRecord& segment) {
    return {segment.StartVelocity.Data * segment.StartVelocity.Factor,
            segment.EndVelocity.Data * segment.EndVelocity.Factor, segment.Time.Data * segment.Time.Factor,
            segment.Acceleration.Data * segment.Acceleration.Factor, segment.Distance.Data * segment.Distance.Factor};
}

// A value back in the unit of its field; 0 when the field has no factor.
double inFieldUnit(double value, const ParameterRecord& field) { return field.Factor != 0 ? value / field.Factor : 0; }

// Time from the velocity change and the acceleration; an acceleration against the change of
// velocity is turned round first, so the time comes out positive.
void timeFromAcceleration(double vi, double vf, double& t, double& a) {
    // From 10 to 0 with a = 5 the first time is -2, so a becomes -5 and the time 2. The
    // acceleration must not be 0, since code 5 then gives 0 for both signs.
    t = mdFctCalcSegmentQuantity(5, vi, vf, a);
    if (t <= 0) {
        a = -a;
        t = mdFctCalcSegmentQuantity(5, vi, vf, a);
    }
}

// The range of segments to solve and the array sized for it; false when nothing is solved.
bool prepareRange(const AxisRecord& axis, int16_t segmentIndex, std::vector<double>& values, int16_t& first,
                  int16_t& last) {
    const int16_t count = mnFctBoundCount(axis.NumberOfMotionSegments, kMaxMotionSegments);
    // Index -1 asks for every segment; with a count of 0 the array is a single 0 and last stays
    // below first.
    if (segmentIndex == -1) {
        values.assign(static_cast<std::size_t>(kSegValueCount * count + 1), 0.0);
        first = 0;
        last = static_cast<int16_t>(count - 1);
        return count > 0;
    }
    // A single segment is stored at the start of the array whatever its index; an index out of
    // range leaves six zeros.
    values.assign(kSegValueCount + 1, 0.0);
    first = last = segmentIndex;
    return segmentIndex >= 0 && segmentIndex < count;
}

// j is the offset of the segment's first value; the caller must have sized the array for five
// values from there.
void storeSegment(std::vector<double>& values, std::size_t j, const SegmentQuantities& q,
                  const MotionSegmentRecord& segment, bool basicUnits) {
    if (basicUnits) {
        values[j + kSegStartVelocity] = q.vi;
        values[j + kSegEndVelocity] = q.vf;
        values[j + kSegTime] = q.t;
        values[j + kSegAcceleration] = q.a;
        values[j + kSegDistance] = q.s;
    } else {
        values[j + kSegStartVelocity] = inFieldUnit(q.vi, segment.StartVelocity);
        values[j + kSegEndVelocity] = inFieldUnit(q.vf, segment.EndVelocity);
        values[j + kSegTime] = inFieldUnit(q.t, segment.Time);
        values[j + kSegAcceleration] = inFieldUnit(q.a, segment.Acceleration);
        values[j + kSegDistance] = inFieldUnit(q.s, segment.Distance);
    }
}

// Raises the two peaks but does not reset them, so callers set them to 0 first.
void peaksOf(const std::vector<double>& values, int16_t count, double& peakVelocity, double& peakAcceleration) {
    for (int16_t i = 0; i < count; ++i) {
        const std::size_t j = static_cast<std::size_t>(kSegValueCount * i);
        // Ends the scan when the array holds fewer segments than count, such as the single 0 left
        // when nothing was solved.
        if (j + kSegDistance >= values.size()) break;
        const double vs = std::fabs(values[j + kSegStartVelocity]);
        const double ve = std::fabs(values[j + kSegEndVelocity]);
        const double acc = std::fabs(values[j + kSegAcceleration]);
        if (vs > peakVelocity) peakVelocity = vs;
        if (ve > peakVelocity) peakVelocity = ve;
        if (acc > peakAcceleration) peakAcceleration = acc;
    }
}

}  // namespace

// The meaning of x1 to x3 depends on the code, and a zero divisor gives 0. Code 7 finds the end
// velocity from start velocity, time and distance: 2, 4 and 20 give 2 × 20 / 4 - 2 = 8, whose mean
// with 2 is 5, and 5 × 4 = 20.
double mdFctCalcSegmentQuantity(int16_t code, double x1, double x2, double x3) {
    switch (code) {
        case 1: return x3 != 0 ? (x2 - x1) / x3 : 0;
        case 2: return ((x2 - x1) / 2 + x1) * x3;
        case 3: return x3 * x2 + x1;
        case 4: return x1 * x2 + x3 * x2 * x2 / 2;
        case 5: return x3 != 0 ? (x2 - x1) / x3 : 0;
        case 6: {
            const double average = (x2 - x1) / 2 + x1;
            return average != 0 ? x3 / average : 0;
        }
        case 7: return x2 != 0 ? 2 * x3 / x2 - x1 : 0;
        default: return 0;
    }
}

// Zero means not given, and the first matching branch wins, so the order of the tests sets which
// inputs take priority. When no branch matches, as for a standstill with only a time, the values
// stay as entered and count as solved.
bool mbFctSolveMotionSegment(double& vi, double& vf, double& t, double& a, double& s, bool keepSign) {
    const double dv = vf - vi;
    bool solved = t >= 0;
    if (!solved) {
        // an entered negative time
    } else if (dv != 0 && t != 0) {
        // Velocities and time outrank an entered acceleration or distance, which are overwritten:
        // 0 to 10 in 2 gives a = 5 and s = 10.
        a = mdFctCalcSegmentQuantity(1, vi, vf, t);
        s = mdFctCalcSegmentQuantity(2, vi, vf, t);
    } else if (t != 0 && vi != 0 && vi == vf) {
        a = 0;
        s = mdFctCalcSegmentQuantity(2, vi, vf, t);
    } else if (t != 0 && a != 0) {
        // Only a segment with both velocities 0 gets here, so it starts from rest: t = 2 and a = 3
        // give vf = 6 and s = 6.
        vf = mdFctCalcSegmentQuantity(3, vi, t, a);
        s = mdFctCalcSegmentQuantity(4, vi, t, a);
    } else if (a != 0 && s != 0 && dv != 0) {
        timeFromAcceleration(vi, vf, t, a);
    } else if (s != 0 && dv != 0) {
        t = mdFctCalcSegmentQuantity(6, vi, vf, s);  // 0 when the average velocity is 0
        // A distance against the mean velocity is refused: 0 to 10 over -5 would take a time of
        // -1.
        solved = t > 0;
        if (solved) a = mdFctCalcSegmentQuantity(1, vi, vf, t);
    } else if (s != 0 && vi != 0 && vi == vf) {
        t = mdFctCalcSegmentQuantity(6, vi, vf, s);
        solved = t > 0;
        a = 0;
    } else if (s != 0 && t != 0) {
        // Also from rest, now with no acceleration given: s = 10 in t = 4 gives vf = 5 and a =
        // 1.25.
        vf = mdFctCalcSegmentQuantity(7, vi, t, s);
        a = mdFctCalcSegmentQuantity(1, vi, vf, t);
    } else if (dv != 0 && a != 0) {
        timeFromAcceleration(vi, vf, t, a);
        s = mdFctCalcSegmentQuantity(2, vi, vf, t);
    }

    // Catches infinities and NaN from the inputs as well as from overflow in the formulas.
    solved =
        solved && std::isfinite(vi) && std::isfinite(vf) && std::isfinite(t) && std::isfinite(a) && std::isfinite(s);
    if (!solved) {
        // The velocities are left alone, so a failed segment still shows them beside three zeros.
        t = 0;
        a = 0;
        s = 0;
        return false;
    }
    // Without keepSign the sign tells speeding up from slowing down, not direction: -10 to 0 in 2
    // has a = 5 and is returned as -5. Equal speeds in opposite directions count as positive.
    if (!keepSign && a != 0) a = std::fabs(vf) < std::fabs(vi) ? -std::fabs(a) : std::fabs(a);
    return true;
}

void mSubSolveMotionSegment(double& vi, double& vf, double& t, double& a, double& s, bool keepSign) {
    mbFctSolveMotionSegment(vi, vf, t, a, s, keepSign);
}

void mSubCalcMotionProfile(int16_t number, int16_t segmentIndex, std::vector<double>& values, bool basicUnits,
                           bool atMotorShaft) {
    values.assign(1, 0.0);
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    int16_t first = 0;
    int16_t last = -1;
    if (!prepareRange(*axis, segmentIndex, values, first, last)) return;

    // Linear profile values become revolutions at the last mechanism's input. An axis left in
    // linear mode without a converting mechanism is solved as a rotary one.
    double k = 1.0;
    const bool linear = basicUnits && axis->MotionMode == 1;
    if (linear) {
        double conversion = -1.0;
        int16_t unit = -1;
        if (mbFctGetAxisLinearConversion(number, conversion, unit, true)) k = conversion;
    }
    double m = 1.0;
    const bool atMotor = basicUnits && atMotorShaft;
    // The ratio is used only for a positive load velocity, which also avoids dividing by zero;
    // otherwise m stays 1.
    if (atMotor && axis->LoadVelocity.Value > 0) m = axis->RotaryResults[0].Value / axis->LoadVelocity.Value;
    const double scale = (linear ? k : 1.0) * (atMotor ? m : 1.0);

    for (int16_t i = first; i <= last; ++i) {
        const MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(i)];
        SegmentQuantities q = basicQuantities(segment);
        // Time is left out because velocity, acceleration and distance scaled by one factor still
        // fit the same time. Scaling before the solve lets the derived values come out scaled too.
        if (scale != 1.0) {
            q.vi *= scale;
            q.vf *= scale;
            q.a *= scale;
            q.s *= scale;
        }
        mbFctSolveMotionSegment(q.vi, q.vf, q.t, q.a, q.s, false);
        storeSegment(values, static_cast<std::size_t>(kSegValueCount * (i - first)), q, segment, basicUnits);
    }
}

double mdFctSolveMotionSegments(int16_t number, int16_t segmentIndex, std::vector<double>& values, bool basicUnits) {
    values.assign(1, 0.0);
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    int16_t first = 0;
    int16_t last = -1;
    if (!prepareRange(*axis, segmentIndex, values, first, last)) return 0;

    double peak = 0;
    for (int16_t i = first; i <= last; ++i) {
        const MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(i)];
        SegmentQuantities q = basicQuantities(segment);
        // Read before the solver can change vf, so the peak covers the velocities as entered.
        if (std::fabs(q.vi) > peak) peak = std::fabs(q.vi);
        if (std::fabs(q.vf) > peak) peak = std::fabs(q.vf);
        mbFctSolveMotionSegment(q.vi, q.vf, q.t, q.a, q.s, false);
        storeSegment(values, static_cast<std::size_t>(kSegValueCount * (i - first)), q, segment, basicUnits);
    }
    // One peak stands for all segments, so it takes a single factor, that of the first segment's
    // start velocity; a factor of 0 leaves it in basic units.
    const double factor = axis->Segments[0].StartVelocity.Factor;
    if (!basicUnits && factor != 0) peak /= factor;
    return peak;
}

void mSubGetProfilePeaks(int16_t number, double& peakVelocity, double& peakAcceleration) {
    peakVelocity = 0;
    peakAcceleration = 0;
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    std::vector<double> values;
    // In field units neither the linear conversion nor the motor ratio applies, so the peaks are
    // those of the profile as entered.
    mSubCalcMotionProfile(number, -1, values, false, false);
    peaksOf(values, mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments), peakVelocity, peakAcceleration);
}

void mSubGetLinearProfilePeaks(int16_t number, double& peakVelocity, double& peakAcceleration) {
    peakVelocity = 0;
    peakAcceleration = 0;
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    std::vector<double> values;
    // The returned peak is ignored; peaksOf also finds the acceleration and sees end velocities
    // the solver derived.
    mdFctSolveMotionSegments(number, -1, values, false);
    peaksOf(values, mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments), peakVelocity, peakAcceleration);
}
