#pragma once
// A candidate becomes the motor of an axis: the axis's motor record (the defaults of motor type
// 10 or 201 when it has none) takes the candidate's texts, supply values and motor type, and every
// motor value, held by the candidate in the basic unit of its type, is put into the unit the
// current unit system chooses for that type. The axis keeps its own supply options.
//
//   k   rotary                     linear
//   0   MaxSpeed                   MaxSpeed
//   1   NominalTorque              NominalForce
//   2   MaxTorque                  MaxForce
//   3   Inertia                    ForcerMass
//   4   Kt                         FrictionForce
//   5   Weight                     MotorKb
//   6   BrakeInertia (brake only)  Weight
//   7   GearRatio
//   8   GearInertia
//   9   BrakeWeight (brake only)
//
// Only the record's MotorDataNumber parameters are stored.
#include <cstdint>

#include "calc/axis_records.h"
#include "catalog/candidate_records.h"

// The axis's motor stays as it was when the axis is unknown or a unit's factor is 0.
void mSubSetMotorFromRotaryResult(int16_t axis, const RotaryCandidateRecord& candidate, bool brake);
void mSubSetMotorFromLinearResult(int16_t axis, const LinearCandidateRecord& candidate);

// The motor record the two store, built without storing it; False when it cannot be built.
bool mbFctBuildMotorFromRotaryResult(int16_t axis, const RotaryCandidateRecord& candidate, bool brake,
                                     MotorRecord& motor);
bool mbFctBuildMotorFromLinearResult(int16_t axis, const LinearCandidateRecord& candidate, MotorRecord& motor);
