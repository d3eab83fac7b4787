#pragma once
// What a rotary axis demands of its motor: the motor torque of every motion segment, the peak
// torque with the speed that goes with it, and the time-weighted RMS torque. Every call checks
// the axis, walks the chain and solves the profile afresh; nothing is kept between calls.
//
// With the motor, a gear motor's demand is that of its motor shaft (calc/gear_motor.h): torques,
// the peak speed and the speed stored with the demand.
//
// Torque rule (segments here, sample points in rotary_torque_series.h), all at the motor shaft:
//   T = L + 2π × J × α
// J the reflected inertia of the segment plus the motor's, α the acceleration signed by the
// change of velocity. L is the load torque: its friction part turned against the velocity,
// the rest (weight on the slope, thrust, tension, torques of the mechanisms) as it is, both
// taken without the chain's losses (× η) and then through the efficiency in the direction of
// the power flow: divided by η when the motor drives the load (L and the velocity of one
// sign), multiplied by η when the load drives the motor. At standstill (both velocities 0) a
// horizontal chain (mounting angle 0) has no load torque; an inclined one needs the holding
// torque, without the friction, unless the axis's brake holds it at zero speed.
#include <cstdint>
#include <vector>

#include "calc/axis_records.h"
#include "calc/segment_peak.h"

// Positions of the rotary motor parameters the demand reads.
inline constexpr int16_t kMotorParamInertia = 3;
inline constexpr int16_t kMotorParamBrakeInertia = 6;
inline constexpr int16_t kMotorParamGearRatio = 7;  // Data
inline constexpr int16_t kMotorParamGearInertia = 8;

// The motor torque of every segment in use (torques: 0 to n, the last 0), in unit id 55 with
// basicUnits, else in the display torque unit (torqueUnit gets the id). sCurve takes each
// segment's acceleration from its S-curve expansion; withMotor adds the motor's inertia when
// the axis has a motor. A segment through zero speed gives the torque of its side at the larger
// speed (segment_peak.h). Returns the peak torque (the larger side) as a positive number, and
// peakSpeed the motor speed (rev/s) kept with it: each side of a segment counts at its own speed,
// an S-curve segment with the smallest and the largest torque of its course on that side. An
// unknown or incomplete axis gives 0, one torque element, speed 0 and torqueUnit unchanged.
// CalculationError passes to the caller.
double mdFctCalcRotaryAxis(int16_t number, std::vector<double>& torques, int16_t& torqueUnit, double& peakSpeed,
                           bool basicUnits, bool sCurve, bool withMotor);

// The demand of mdFctCalcRotaryAxis in basic units with the sides of every segment and, with
// sCurve, the course of every segment's torque. False (and an empty demand) as it gives 0.
bool mbFctCalcRotaryDemand(int16_t number, ProfileDemand& demand, bool sCurve, bool withMotor);

// Stores RMS torque, peak torque (display torque unit) and the speed at the peak (unit 10):
// with the motor into RmsTorqueDemand, PeakTorqueDemand and MaxSpeedDemand, without it into
// RotaryResults 3 to 5; the other group keeps its values. S-curve as the axis's
// JerkLimitationActive: the RMS and the peak are those of the sides and the S-curve courses
// (mdFctDemandRms). Neither group changes when nothing was computed or the calculation failed.
void mSubCalcRotaryRMSTorque(int16_t number, bool withMotor);

// Mounting angle in degrees of the mechanism at the load end (conveyor, leadscrew, rack-pinion:
// parameter 9; linear actuator: parameter 11); 0 for any other type, no chain or no axis.
double mdFctGetLastMechanismParameter(int16_t number);

// Rotor and brake inertia of the axis's motor (kg·m², at its motor shaft; the gear inertia and
// the reflection through a gearhead are calc/gear_motor.h's). 0 unless withMotor is set and the
// axis has a motor (MotorDefined and a motor type); parameters beyond MotorDataNumber count as 0.
double mdFctGetMotorInertia(const AxisRecord& axis, bool withMotor);

// The user's torque unit in the current unit system and the factor from unit id 55 into it.
int16_t mnFctGetDisplayTorqueUnit(double& factor);

struct ShaftTorqueInput {
    double StartVelocity = 0, EndVelocity = 0;  // at the motor, signed
    double Acceleration = 0;                    // magnitude; the sign comes from the velocities
    double Inertia = 0;                         // kg·m²
    double LoadTorque = 0;                      // N·m, reflected by the chain walk
    double FrictionTorque = 0;                  // the part of LoadTorque opposing the motion
    double Efficiency = 1;                      // of the whole chain
    double Angle = 0;                           // mounting angle, degrees
    bool BrakeAtStandstill = false;
};
// The torque rule above.
double mdFctCalcShaftTorque(const ShaftTorqueInput& in);
