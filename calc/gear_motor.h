#pragma once
// A catalog motor's own gearhead. The ratings, curves and speed limit of a gear motor are those of
// its motor shaft; the axis's chain ends at the gearhead's output. For output speed ω and the
// chain's demand at the output (load torque T_L, reflected inertia R), with the gearhead's
// ratio i, efficiency η and inertia Jg:
//   motor speed  = i × ω
//   motor torque = T_L / (i × η) + 2π (R / i² + Jr + Jb + Jg) × i × dω/dt
// A motor without a gearhead (ratio 0 or below, or 1) has i = 1 and its gear inertia counts only
// when a ratio is given, so its demand is that of the chain's drive shaft plus the motor's inertia.
#include "calc/axis_records.h"

struct MotorGear {
    double Ratio = 1;       // i: motor speed over output speed
    double Inertia = 0;     // Jg at the motor shaft, kg·m²
    double Efficiency = 1;  // η: the catalogs give none
};

// Motor speed over output speed for a gearhead ratio as a catalog row or a motor record holds it:
// the ratio when it is a number above 0, else 1 (no gearhead).
double mdFctGearSpeedFactor(double ratio);
// The gearhead of a ratio and gear inertia as a catalog row or a motor record holds them.
MotorGear mFctMakeMotorGear(double ratio, double gearInertia);
// The gearhead of the axis's motor (parameters 7 and 8); none without a motor.
MotorGear mFctGetAxisMotorGear(const AxisRecord& axis);
MotorGear mFctGetMotorRecordGear(const MotorRecord& motor);

// What one segment (or sample point) asks of the shaft it is computed for.
struct ShaftTorqueInput;
// Turns a segment's input at the gearhead output (velocities, acceleration, the chain's reflected
// inertia R in Inertia, load and friction torque) into its input at the motor shaft, adding the
// motor's rotor and brake inertia (motorInertia, kg·m²) and the gear inertia.
void mSubToMotorShaft(const MotorGear& gear, double motorInertia, ShaftTorqueInput& in);
