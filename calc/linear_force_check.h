#pragma once
// Checks of a linear motor-drive pair's force-speed curve from the catalog against what the axis
// needs. The required force is scaled by the safety factor gdMinTorqueFactor; the curve is
// interpolated linearly between its points, holds its first point's force below the first speed
// and its last point's force up to the speed tolerance above the last speed.
#include <cstdint>
#include <vector>

// One point of a catalog force-speed curve. The units of point 0 hold for the whole curve.
struct CurvePoint {
    double Speed = 0;
    int16_t SpeedUnitID = 0;
    double Force = 0;
    int16_t ForceUnitID = 0;
};

// A curve is a vector whose points are elements 0 to size - 2, in order of rising speed; the
// last element is a spare, not a point. A curve of fewer than two points passes every check.

// A required speed passes the top of the curve up to this many times its largest speed.
inline constexpr double kCurveSpeedTolerance = 1.00001;

// The curve's force at speed v (both in the curve's units), as the checks read it.
double mdFctGetCurveForceAt(const std::vector<CurvePoint>& curve, double v);

// One required point, force in unit id 95 and speed in unit id 22: True when the curve covers
// it, at its speed and at every curve point slower than it.
bool mbFctCheckLinearForcePoint(double requiredForce, double requiredSpeed, const std::vector<CurvePoint>& curve);

// Every side of the motion segments of the axis (segment_peak.h): its force (forcer included,
// S-curve as the axis's JerkLimitationActive) at its velocity (sideVelocities from
// mnFctGetLinearSideVelocities, mm/s; a side beyond them counts at speed 0). True when the curve
// covers all of them.
bool mbFctCheckLinearForceCurve(int16_t number, const std::vector<double>& sideVelocities,
                                const std::vector<CurvePoint>& curve);
