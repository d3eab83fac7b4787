#pragma once
// What a linear-motor axis demands of its motor: the force of every motion segment, the peak
// force with the speed that goes with it, the time-weighted RMS force and the peak speed. Every
// call checks the axis, runs the load step and solves the profile afresh; nothing is kept.
//
// Force rule (segments here, sample points in linear_force_series.h), forward up the slope:
//   F = G + d × F_f + m × α / 1000
// m the moving mass (kg), α the acceleration (mm/s²) signed by the change of velocity,
// G = m × 9.81 × sin θ the gravity share of an axis mounted at θ degrees, F_f the friction
// forces (load and forcer, N) turned against the motion, d the direction of the larger speed of
// the segment. At standstill (both velocities 0) a horizontal axis (θ = 0) needs no force; an
// inclined one needs the holding force G, without the friction, unless the axis's brake holds
// it at zero speed. This is the torque rule of rotary_axis.h without a chain (efficiency 1).
#include <cstdint>
#include <vector>

#include "calc/segment_peak.h"
#include "core/unit_codes.h"

// Positions of the linear motor parameters.
inline constexpr int16_t kLinearMotorMaxSpeed = 0;
inline constexpr int16_t kLinearMotorRatedForce = 1;
inline constexpr int16_t kLinearMotorPeakForce = 2;
inline constexpr int16_t kLinearMotorForcerMass = 3;  // a weight
inline constexpr int16_t kLinearMotorFrictionForce = 4;

struct LinearForceInput {
    double StartVelocity = 0, EndVelocity = 0;  // mm/s, signed
    double Acceleration = 0;                    // mm/s², magnitude; the sign comes from the velocities
    double Mass = 0;                            // kg
    double FrictionForce = 0;                   // N, opposes the motion
    double Angle = 0;                           // mounting angle, degrees
    bool BrakeAtStandstill = false;
};
// The force rule above, in N.
double mdFctCalcLinearMotorForce(const LinearForceInput& in);

// The user's linear force unit (type 23) in the current unit system and the factor from unit
// id 95 into it.
int16_t mnFctGetDisplayForceUnit(double& factor);

// Per segment in use (0 to n, the last 0): the moving mass in kg (the load's when the segment
// applies the load weight, whatever the load type) and the friction force in N; with
// includeForcer the motor's forcer mass and friction force are added to every segment. Runs the
// load step, which rewrites LoadMass and LoadForce. Unknown axis: the zero arrays.
void mSubGetLinearSegmentLoads(int16_t number, std::vector<double>& masses, std::vector<double>& forces,
                               bool includeForcer);

// Mounting angle of the load in degrees (type 25: parameter 2, 26: 3, 27 and 28: 4); 0 for any
// other type and an unknown axis.
double mdFctGetLinearMountingAngle(int16_t number);

// The motor force of every segment in use (forces: 0 to n, the last 0), in unit id 95 with
// basicUnits, else in the display force unit (forceUnit gets the id). sCurve takes each
// segment's acceleration from its S-curve expansion; includeForcer adds the forcer. A segment
// through zero speed gives the force of its side at the larger speed (segment_peak.h). Returns
// the peak force (the larger side) as a positive number, and peakSpeed (mm/s) the speed kept
// with it: each side of a segment counts at its own largest speed, an S-curve segment with the
// smallest and the largest force of its course on that side. An unknown axis or an incomplete
// profile gives 0, one force element, speed 0 and forceUnit unchanged.
double mvFctCalcLinearForceDemand(int16_t number, std::vector<double>& forces, int16_t& forceUnit, double& peakSpeed,
                                  bool basicUnits, bool sCurve, bool includeForcer);

// The demand of mvFctCalcLinearForceDemand in basic units with the sides of every segment and,
// with sCurve, the course of every segment's force. False (and an empty demand) as it gives 0.
bool mbFctCalcLinearDemand(int16_t number, ProfileDemand& demand, bool sCurve, bool includeForcer);

// Resets the linear results and writes LinearResults 0 (peak speed in the unit of segment 0's
// start velocity), then the RMS and peak force.
void mSubCalcLinearAxis(int16_t number);
// RMS force and peak force in the display force unit into LinearResults 2 and 3 and
// RmsForceDemand and PeakForceDemand, the speed at the peak (unit 22) into LinearResults 4 and
// MaxLinearSpeedDemand; forcer included, S-curve as the axis's JerkLimitationActive (the RMS and
// the peak are those of the sides and the S-curve courses, mdFctDemandRms). Nothing is written
// when the axis has no segment in use.
void mSubCalcLinearRMSForce(int16_t number);

// Recomputes the linear results and puts the peak speed, RMS force and peak force in basic
// units into values 0, 1, 2 (grown to three elements when shorter). False for an unknown axis.
bool mvFctGetLinearDemandArray(int16_t number, std::vector<double>& values);

// The largest speed magnitude of the profile (mm/s); peaks(k) the signed velocity of larger
// magnitude of segment k (start on a tie), 0 to NumberOfMotionSegments with the last 0. An
// unknown axis returns 0 and leaves peaks as it was.
double mdFctGetLinearPeakVelocity(int16_t number, std::vector<double>& peaks);
// The same for every side of the segments in use (mnFctGetSideVelocities): one velocity a side
// and a last 0; returns the number of sides (0 and one element for an unknown axis).
int16_t mnFctGetLinearSideVelocities(int16_t number, std::vector<double>& velocities);
