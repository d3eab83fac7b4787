#pragma once
// Pre-checks of a rotary motor-drive pair against one catalog torque-speed curve, run before the
// pair goes to the motor model: every motion segment against the curve (the peak curve), and one
// operating point (the RMS torque at the required speed) against it (the continuous curve).
//
// The curve is a CurvePointRecord list with its spare last element; the units of point 0 hold
// for every point. Demand torques come in unit 55, speeds in unit 11; both checks scale the
// torque by gdMinTorqueFactor. A curve of fewer than two points passes. A speed up to 1.00001
// times the curve's top speed is inside it. Torque comparisons are strict (equal passes).
#include <cstdint>
#include <vector>

#include "catalog/curve_point_record.h"

inline constexpr double kCurveTopSpeedTolerance = 1.00001;

// Each side of a motion segment (calc/segment_peak.h: a segment through zero speed is checked
// before and after the zero) with its |speed x ratio| and |torque x gdMinTorqueFactor| against
// the curve interpolated in the first interval that holds the speed (a speed in no interval is
// not tested). The speeds are those of mnFctGetRotarySideSpeeds, the torques the axis's side
// torques with its motor, from mbFctCalcRotaryDemand with the axis's jerk flag; a
// CalculationError of that calculation passes to the caller.
bool mbFctCheckMotorTorque(int16_t axis, const std::vector<double>& sideSpeeds, double speedRatio,
                           const std::vector<CurvePointRecord>& curve);
// The same with the side torques (unit 55) already computed for sides 0 to segments - 1.
bool mbFctCheckMotorTorqueSegments(const std::vector<double>& segmentTorques, int16_t segments,
                                   const std::vector<double>& segmentSpeeds, double speedRatio,
                                   const std::vector<CurvePointRecord>& curve);

// The point (signed values): every curve point up to the speed must carry the torque, and the
// curve interpolated at the speed too. A speed below the first point is held against the first
// point's torque.
bool mbFctCheckMotorLimits(double torque, double speed, const std::vector<CurvePointRecord>& curve);
