/*
 * Decides whether a catalog force-speed curve covers an axis's demand, either for one given point
 * or for the sides of its motion segments. Required values are converted into the units of the
 * curve's first point, and the force is scaled by the safety factor, before they are compared. The
 * point check walks the curve itself and also looks at slower points; the side check reads one
 * force per side through mdFctGetCurveForceAt.
 */
#include "calc/linear_force_check.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/axis_store.h"
#include "calc/linear_force.h"
#include "calc/motion_segments.h"
#include "core/settings.h"
#include "core/units.h"

namespace {

// The number of points of a curve (its upper bound).
std::size_t pointCount(const std::vector<CurvePoint>& curve) { return curve.empty() ? 0 : curve.size() - 1; }

double largestSpeed(const std::vector<CurvePoint>& curve, std::size_t m) {
    double top = 0;
    for (std::size_t i = 0; i < m; ++i)
        if (curve[i].Speed > top) top = curve[i].Speed;
    return top;
}

double interpolate(const CurvePoint& lower, const CurvePoint& upper, double v) {
    const double dS = upper.Speed - lower.Speed;
    // Two points at the same speed would divide by 0; the lower point's force is taken instead.
    const double q = dS == 0 ? 0 : (v - lower.Speed) / dS;
    return (upper.Force - lower.Force) * q + lower.Force;
}

double speedFactor(const std::vector<CurvePoint>& curve) {
    return mdFctGetConversionFactor(kBasicLinearSpeedUnit, curve[0].SpeedUnitID);
}
double forceFactor(const std::vector<CurvePoint>& curve) {
    return mdFctGetConversionFactor(kBasicForceUnit, curve[0].ForceUnitID);
}

}  // namespace

double mdFctGetCurveForceAt(const std::vector<CurvePoint>& curve, double v) {
    const std::size_t m = pointCount(curve);
    if (m == 0) return 0;
    if (v < curve[0].Speed) return curve[0].Force;
    // The first interval that holds v wins. Between (0, 100) and (1000, 60) a speed of 250 gives q
    // = 0.25 and a force of 90.
    for (std::size_t i = 0; i + 1 < m; ++i)
        if (curve[i].Speed <= v && v <= curve[i + 1].Speed) return interpolate(curve[i], curve[i + 1], v);
    return curve[m - 1].Force;
}

bool mbFctCheckLinearForcePoint(double requiredForce, double requiredSpeed, const std::vector<CurvePoint>& curve) {
    const std::size_t m = pointCount(curve);
    if (m <= 1) return true;
    const double v = requiredSpeed * speedFactor(curve);
    const double f = requiredForce * forceFactor(curve) * gdMinTorqueFactor;
    if (largestSpeed(curve, m) * kCurveSpeedTolerance < v) return false;
    for (std::size_t i = 0; i < m; ++i) {
        if (v >= curve[i].Speed) {
            // A dip at a lower speed fails the point even when the curve is high enough at v
            // itself.
            if (f > curve[i].Force) return false;
            continue;
        }
        // The first point faster than v; below the first point its force holds.
        const double available = i == 0 ? curve[0].Force : interpolate(curve[i - 1], curve[i], v);
        return !(f > available);
    }
    // Reached when no point is faster than v; the loop has then compared f with every point, the
    // last included.
    return true;
}

bool mbFctCheckLinearForceCurve(int16_t number, const std::vector<double>& sideVelocities,
                                const std::vector<CurvePoint>& curve) {
    const std::size_t m = pointCount(curve);
    if (m <= 1) return true;
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return true;

    ProfileDemand demand;
    const bool computed = mbFctCalcLinearDemand(number, demand, axis->JerkLimitationActive, true);
    const double top = largestSpeed(curve, m) * kCurveSpeedTolerance;
    const double fv = speedFactor(curve);
    const double ff = forceFactor(curve);
    // Without a demand every segment in use counts as one side of force 0.
    const std::size_t n = computed
                              ? demand.Sides.size()
                              : static_cast<std::size_t>(std::max<int16_t>(mnFctGetNumberOfMotionSegments(number), 0));
    // Force and velocity are matched by index, so sideVelocities must list the sides in the same
    // order as the demand.
    for (std::size_t k = 0; k < n; ++k) {
        const double velocity = k < sideVelocities.size() ? sideVelocities[k] : 0;
        const double force = k < demand.Sides.size() ? demand.Sides[k].Value : 0;
        const double v = std::fabs(velocity * fv);
        const double f = std::fabs(force * ff * gdMinTorqueFactor);
        if (top < v) return false;
        if (f > mdFctGetCurveForceAt(curve, v)) return false;
    }
    return true;
}
