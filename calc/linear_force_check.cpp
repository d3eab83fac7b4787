#include "calc/linear_force_check.h"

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
            if (f > curve[i].Force) return false;
            continue;
        }
        // The first point faster than v; below the first point its force holds.
        const double available = i == 0 ? curve[0].Force : interpolate(curve[i - 1], curve[i], v);
        return !(f > available);
    }
    return true;
}

bool mbFctCheckLinearForceCurve(int16_t number, const std::vector<double>& peakVelocities,
                                const std::vector<CurvePoint>& curve) {
    const std::size_t m = pointCount(curve);
    if (m <= 1) return true;
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return true;

    std::vector<double> forces;
    int16_t unit = kBasicForceUnit;
    double peakSpeed = 0;
    mvFctCalcLinearForceDemand(number, forces, unit, peakSpeed, true, axis->JerkLimitationActive, true);
    const double top = largestSpeed(curve, m) * kCurveSpeedTolerance;
    const double fv = speedFactor(curve);
    const double ff = forceFactor(curve);
    const int16_t n = mnFctGetNumberOfMotionSegments(number);
    for (int16_t k = 0; k < n; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        const double velocity = s < peakVelocities.size() ? peakVelocities[s] : 0;
        const double force = s < forces.size() ? forces[s] : 0;
        const double v = std::fabs(velocity * fv);
        const double f = std::fabs(force * ff * gdMinTorqueFactor);
        if (top < v) return false;
        if (f > mdFctGetCurveForceAt(curve, v)) return false;
    }
    return true;
}
