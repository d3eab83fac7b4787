#pragma once
// The mechanism chain walk: the load step, then every mechanism from the load end (the last
// one) to the motor (mechanism 0), each replacing the running chain totals at its output shaft
// by those at its input shaft. After mechanism 0 the totals are the demand at the motor shaft.
//
// Torques and inertias are carried 1000 times larger while the walk runs (N·mm and
// 1/1000 kg·m²); every torque or inertia stored in a result is divided by 1000 again.
//
// The walks handle no faults themselves: an arithmetic fault in a step (a gear ratio of 0) or
// an index outside the chain throws CalculationError, which ends the walk; what was written up
// to then stays. Single-threaded: the chain totals are shared module state.
#include <cstdint>
#include <vector>

#include "calc/axis_records.h"

// The chain totals: the values at the current point of the chain, internal scale for torque and
// inertia, basic units for speed and acceleration. gdChainFrictionTorque is the part of
// gdChainLoadTorque that opposes the motion (guide friction, preload and friction torques); the
// torque rule turns it against the velocity.
extern double gdChainLoadTorque;
extern double gdChainFrictionTorque;
extern double gdChainInertia;
extern double gdChainSpeed;
extern double gdChainAcceleration;

// The load of the axis by its LoadIdentifier: LoadWeight and LoadInertia (internal scale) for
// the rotary types 20 to 24, LoadMass and LoadForce for the linear types 25 to 28. With
// checkFlag the rotary load counts only when a segment of the profile that is not empty applies
// the load weight; otherwise LoadWeight and LoadInertia become 0.
void mSubCalcLoadValues(AxisRecord& axis, bool checkFlag);

// One walk at the largest speed and acceleration of the profile: resets the rotary results,
// writes LoadVelocity, LoadAcceleration, the load, every mechanism's Results, the warnings and
// RotaryResults 0 to 2. A linear profile (MotionMode 1) is turned into revolutions at the last
// mechanism; without a conversion above 0 it is taken as a rotary one. Unknown axis: nothing.
void mSubCalcMechanismChain(int16_t number);

// One walk per motion segment in use (mnFctGetNumberOfMotionSegments), with the segment's own
// load-weight and thrust flags at the mechanism at the load end. The arrays get n + 1 elements
// (the last 0): the inertia (kg·m²), the load torque (N·m) and its friction part (N·m) at the
// motor shaft. Unknown axis: the zero arrays.
void mSubCalcSegmentChainValues(int16_t number, std::vector<double>& inertias, std::vector<double>& torques);
void mSubCalcSegmentChainValues(int16_t number, std::vector<double>& inertias, std::vector<double>& torques,
                                std::vector<double>& frictionTorques);

// The chain step of mechanism k chosen by its Identifier; a type without a step passes the
// totals unchanged, an empty chain does nothing. CalculationError for k outside the chain.
void mSubCalcMechanismStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag);

// Product of the chain's efficiencies as a fraction (each 0 taken as 100 %); 1 for an unknown
// axis or an empty chain. The Generic mechanism's own efficiency does not enter it.
double mdFctGetChainEfficiency(int16_t number);

// The rotary/linear conversion the walk uses: True with c (revolutions at the last mechanism
// per basic length unit) when MotionMode is 1 and the last mechanism gives a conversion above
// 0. False for a rotary profile and for a linear profile without a usable conversion.
bool mbFctGetWalkLinearConversion(const AxisRecord& axis, double& c);

// Travel range of the axis's profile in the basic length unit, for the travel checks of the
// steps. Worked out once per walk (the profile does not change during one).
double mdFctGetWalkTravelRange(const AxisRecord& axis);

// The frame shared by the chain steps.
struct ChainStepInput {
    double Speed = 0, Acceleration = 0;                      // at the output shaft
    double LoadTorque = 0, FrictionTorque = 0, Inertia = 0;  // incoming, internal scale
};
struct ChainStepOutput {
    double Speed = 0, Acceleration = 0;                      // at the input shaft
    double LoadTorque = 0, FrictionTorque = 0, Inertia = 0;  // handed on, internal scale
    double OwnInertia = 0;                                   // the mechanism's own inertia at its input, internal scale
    double ExtraTorque = 0;  // enters only the total torque result (the nip roll's incoming torque)
};
// The totals on entry; load torque, friction and inertia count as 0 when loadFlag is False.
ChainStepInput mFctGetChainStepInput(bool loadFlag);
// Writes the totals and Results 0 to 4 of mechanism k: input speed, inertia, load torque, total
// torque (load + extra + 2π × acceleration × inertia) and own inertia, torques and inertias / 1000.
void mSubFinishChainStep(AxisRecord& axis, int16_t k, const ChainStepOutput& out);
// Mechanism k of the axis for writing; CalculationError when k is outside the chain.
MechanismRecord& mFctGetStepMechanism(AxisRecord& axis, int16_t k);

// Chain totals back to 0 (for tests).
void mSubResetChainWalkState();
