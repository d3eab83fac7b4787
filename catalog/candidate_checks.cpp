/*
 * Holds a demanded torque against the torque a curve gives at the same speed, after converting the
 * demand into the curve's own units. The segment check first takes side torques from the axis
 * calculation, then runs a shared loop that stops at the first failing side; the single-point
 * check walks the curve itself. Both interpolate linearly between neighbouring points and rely on
 * points listed by rising speed. No state is kept between calls.
 */
#include "catalog/candidate_checks.h"

#include <cmath>

#include "calc/axis_data.h"
#include "calc/motion_segments.h"
#include "calc/rotary_axis.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

// An empty list needs its own case, because 0 - 1 in an unsigned size would wrap to a huge count.
std::size_t pointCount(const std::vector<CurvePointRecord>& curve) { return curve.empty() ? 0 : curve.size() - 1; }

double topSpeed(const std::vector<CurvePointRecord>& curve, std::size_t n) {
    double top = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (curve[i].Speed > top) top = curve[i].Speed;
    return top;
}

double interpolate(const CurvePointRecord& lower, const CurvePointRecord& upper, double speed) {
    // Two points at one speed would divide by zero, so the lower point's torque stands. Otherwise
    // torque 10 at 1000 and 6 at 3000 give 8 at 2000.
    const double fraction = upper.Speed == lower.Speed ? 0.0 : (speed - lower.Speed) / (upper.Speed - lower.Speed);
    return lower.Torque + (upper.Torque - lower.Torque) * fraction;
}

}  // namespace

bool mbFctCheckMotorTorqueSegments(const std::vector<double>& segmentTorques, int16_t segments,
                                   const std::vector<double>& segmentSpeeds, double speedRatio,
                                   const std::vector<CurvePointRecord>& curve) {
    const std::size_t n = pointCount(curve);
    if (n < 2) return true;
    const double speedFactor = mdFctGetConversionFactor(kRpmUnit, curve[0].SpeedUnitID);
    const double torqueFactor = mdFctGetConversionFactor(kBasicTorqueUnit, curve[0].TorqueUnitID);
    const double top = topSpeed(curve, n) * kCurveTopSpeedTolerance;
    for (int16_t k = 0; k < segments; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        // Missing entries count as 0 and keep the index inside both vectors; with no torques at
        // all, the top-speed test still applies.
        const double v = s < segmentSpeeds.size() ? segmentSpeeds[s] : 0;
        const double t = s < segmentTorques.size() ? segmentTorques[s] : 0;
        const double speed = std::fabs(v * speedRatio * speedFactor);
        const double torque = std::fabs(torqueFactor * t * gdMinTorqueFactor);
        if (top < speed) return false;
        for (std::size_t j = 0; j + 1 < n; ++j) {
            if (curve[j].Speed <= speed && speed <= curve[j + 1].Speed) {
                if (torque > interpolate(curve[j], curve[j + 1], speed)) return false;
                // A speed exactly on a point belongs to two intervals, and the break leaves the
                // second unread.
                break;
            }
        }
    }
    return true;
}

bool mbFctCheckMotorTorque(int16_t axis, const std::vector<double>& sideSpeeds, double speedRatio,
                           const std::vector<CurvePointRecord>& curve) {
    if (pointCount(curve) < 2) return true;
    bool jerk = false;
    mdFctGetJerkLimitation(axis, jerk);
    ProfileDemand demand;
    std::vector<double> torques;
    // Without a demand every segment in use counts as one side of torque 0.
    const int16_t sides = mbFctCalcRotaryDemand(axis, demand, jerk, true) ? mnFctGetSideValues(demand, torques)
                                                                          : mnFctGetNumberOfMotionSegments(axis);
    return mbFctCheckMotorTorqueSegments(torques, sides, sideSpeeds, speedRatio, curve);
}

bool mbFctCheckMotorLimits(double torque, double speed, const std::vector<CurvePointRecord>& curve) {
    const std::size_t n = pointCount(curve);
    if (n < 2) return true;
    const double s = mdFctGetConversionFactor(kRpmUnit, curve[0].SpeedUnitID) * speed;
    const double t = mdFctGetConversionFactor(kBasicTorqueUnit, curve[0].TorqueUnitID) * torque * gdMinTorqueFactor;
    if (topSpeed(curve, n) * kCurveTopSpeedTolerance < s) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (s < curve[i].Speed) {
            const double available = i == 0 ? curve[0].Torque : interpolate(curve[i - 1], curve[i], s);
            return !(t > available);
        }
        // Reached for points at or below the speed; past the last point the loop has compared the
        // torque with the whole curve.
        if (t > curve[i].Torque) return false;
    }
    return true;
}
