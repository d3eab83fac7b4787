#pragma once
// Rating of candidates against the demand: the torque (force) band flags and the ranking score,
// and the running minima of a selection run that the score is measured against.
//
// Band: a passed candidate is within the torque factors when gdMinTorqueFactor x its RMS demand
// <= its continuous torque <= gdMaxTorqueFactor x its RMS demand and the same holds for its peak
// torque against its peak demand; a rotary one is then also within the inertia warning when the
// load inertia seen by the motor over its rotor inertia is at most gdMaxInertiaFactorWarning.
// A linear one's rated force below gdMinTorqueFactor x its RMS demand is flagged (ForceBelowRange),
// as a rotary one's rated torque below the band clears its torque-range flag.
// Score (0 to 100, every candidate): 90 x r(continuous, minA x gdMinTorqueFactor) + 10 x r(peak,
// minB x gdMinTorqueFactor), r(x, t) = t / x for x >= t, else x / t; a term whose divisor is 0
// adds nothing. A gear motor's torques (at its motor shaft) and its demand in the minima count at
// its gearhead's output, times its ratio, so that gear and direct motors are scored alike.
#include <cstdint>
#include <vector>

#include "catalog/candidate_records.h"

// Running minima of the rotary run (RMS demand, peak demand, load inertia at the motor) and of
// the linear run (RMS and peak force demand); 0 is "none yet".
extern double gdSearchMinA;
extern double gdSearchMinB;
extern double gdSearchMinC;
extern double gdLinearSearchMinA;
extern double gdLinearSearchMinB;

void mSubResetRotaryMinima();
void mSubResetLinearMinima();
// Each minimum takes the value when it is 0 or the value is less.
void mSubUpdateRotaryMinima(double rmsDemand, double peakDemand, double loadInertiaAtMotor);
void mSubUpdateLinearMinima(double rmsDemand, double peakDemand);

// The load inertia seen by a motor with a gearhead (ratio above 0): load / ratio² + gear inertia;
// the load inertia itself without one.
double mdFctGetLoadInertiaAtMotor(double loadInertia, double gearRatio, double gearInertia);
// Load inertia at the motor over the rotor inertia (plus the brake's with brake); False when the
// rotor inertia is 0 (no ratio: the inertia checks fail).
bool mbFctGetInertiaRatio(double loadInertiaAtMotor, double inertia, double brakeInertia, bool brake, double& ratio);

// The score term: weight x r(value, reference).
double mdFctScoreTerm(double weight, double value, double reference);

// Rates the records 0 to count - 1 (bounded by the array) against the current minima.
// mSubRateRotaryResults is the rating the rotary selection window runs over a whole run.
void mSubRateRotaryResults(std::vector<RotaryCandidateRecord>& candidates, int16_t count, double loadInertia,
                           bool brake);
void mSubRateLinearResults(std::vector<LinearCandidateRecord>& candidates, int16_t count);
