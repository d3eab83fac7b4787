/*
 * Turns a solved motion profile into motor forces for a linear axis. calcSegmentForces is the hub:
 * it checks the setup, reads masses and friction through the load step, solves the profile and
 * hands each segment, together with the force rule, to the demand collector. The per-segment, RMS
 * and peak forces draw on that demand, while the two velocity functions solve the profile without
 * any loads. Forces stay in the basic unit until a result is stored or returned in the display
 * unit. The load step rewrites fields of the shared axis record, so the load's mass is read after
 * it has run.
 */
#include "calc/linear_force.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/axis_checks.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_values.h"
#include "calc/motion_segments.h"
#include "calc/scurve.h"
#include "calc/segment_peak.h"
#include "calc/segment_solver.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

constexpr double kGravityShare = 9.81;         // m/s², the slope's share of the moving mass
constexpr double kWeightPerKilogram = 9.8067;  // N per kg, a weight into a mass

// Zero has no sign, so a segment at constant speed gets no inertial force.
double signOf(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// A position at or beyond the motor's bounded parameter count reads as 0, so a short motor record
// adds neither forcer mass nor friction.
double motorValue(const AxisRecord& axis, int16_t k) {
    if (k >= mnFctBoundCount(axis.MotorDataNumber, kMaxMotorParameters)) return 0;
    const ParameterRecord& p = axis.MotorParameters[static_cast<std::size_t>(k)];
    return p.Data * p.Factor;
}

// The load's mass in kg from what the load step stored: type 25 keeps the entered weight (N),
// types 26 to 28 the weight already divided by standard gravity in mm/s².
double loadMassKilograms(const AxisRecord& axis) {
    const double stored = axis.LoadMass.Value;
    switch (axis.LoadIdentifier) {
        case 25: return stored / kWeightPerKilogram;
        case 26:
        case 27:
        // Multiplying by kGravity undoes the division made in the load step, so a 98.067 N load
        // comes out as 10 kg here just as for type 25.
        case 28: return stored * kGravity / kWeightPerKilogram;
        default: return 0;
    }
}

}  // namespace

double mdFctCalcLinearMotorForce(const LinearForceInput& in) {
    // The magnitude is taken first, so the sign of the input acceleration doesn't matter: 100 to 0
    // mm/s with 500 mm/s² gives -500, which for 10 kg is -5 N.
    const double alpha = signOf(in.EndVelocity - in.StartVelocity) * std::fabs(in.Acceleration);
    const double inertial = alpha / 1000 * in.Mass;
    const double gravity = in.Mass * kGravityShare * std::sin(in.Angle * kPi / 180);

    // With both velocities 0 alpha is 0 as well, so the result is either the holding force or 0.
    if (in.StartVelocity == 0 && in.EndVelocity == 0)
        return (in.Angle != 0 && !in.BrakeAtStandstill ? gravity : 0.0) + inertial;

    // The direction of the motion is that of the larger speed of the segment.
    const double direction =
        std::fabs(in.EndVelocity) > std::fabs(in.StartVelocity) ? signOf(in.EndVelocity) : signOf(in.StartVelocity);
    // On equal magnitudes the start velocity sets the direction. For 10 kg at 30 degrees with 5 N
    // of friction, going from 0 to 100 mm/s at 1000 mm/s², this is 49.05 + 5 + 10 = 64.05 N.
    return gravity + direction * in.FrictionForce + inertial;
}

int16_t mnFctGetDisplayForceUnit(double& factor) {
    const bool metric = gnUnits == 1;
    int16_t position = metric ? gnMUnitType23 : gnEEUnitType23;  // a copy: the chosen unit stays as it is
    const int16_t unit = mnFctGetUnitIDForSystem(kUnitTypeForce, position, metric ? "M" : "EE");
    factor = mdFctGetConversionFactor(kBasicForceUnit, unit);
    return unit;
}

void mSubGetLinearSegmentLoads(int16_t number, std::vector<double>& masses, std::vector<double>& forces,
                               bool includeForcer) {
    // A negative count would turn into a huge size in the casts below.
    const int16_t n = std::max<int16_t>(mnFctGetNumberOfMotionSegments(number), 0);
    masses.assign(static_cast<std::size_t>(n) + 1, 0.0);
    forces.assign(static_cast<std::size_t>(n) + 1, 0.0);
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    // Has to run before LoadMass and LoadForce are read, since it rewrites both from the entered
    // load.
    mSubCalcLoadValues(*axis, false);

    const double loadMass = loadMassKilograms(*axis);
    const double forcerMass = includeForcer ? motorValue(*axis, kLinearMotorForcerMass) / kWeightPerKilogram : 0;
    const double forcerFriction = includeForcer ? motorValue(*axis, kLinearMotorFrictionForce) : 0;
    for (int16_t k = 0; k < n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const bool loaded = axis->Segments[i].LoadWeightApplied.Data == 1;
        masses[i] = (loaded ? loadMass : 0) + forcerMass;
        // Only the mass depends on the segment's load flag; the load's friction force counts on
        // unloaded segments too.
        forces[i] = axis->LoadForce.Value + forcerFriction;
    }
}

double mdFctGetLinearMountingAngle(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    switch (axis->LoadIdentifier) {
        case 25: return axis->LoadParameters[2].Data;
        case 26: return axis->LoadParameters[3].Data;
        case 27:
        case 28: return axis->LoadParameters[4].Data;
        default: return 0;
    }
}

namespace {

// The demand of every segment in N; false for an unknown axis or an incomplete profile.
bool calcSegmentForces(int16_t number, bool sCurve, bool includeForcer, ProfileDemand& d) {
    d.clear();
    if (mFctFindAxis(number) == nullptr) return false;
    std::string report;
    if (!mbFctCheckLinearAxisSetup(number, report)) return false;

    std::vector<double> masses, frictions;
    mSubGetLinearSegmentLoads(number, masses, frictions, includeForcer);
    std::vector<double> profile;
    mdFctSolveMotionSegments(number, -1, profile, true);
    std::vector<double> shares;
    if (sCurve) mnFctGetSegmentValues(number, shares);

    const int16_t n = std::max<int16_t>(mnFctGetNumberOfMotionSegments(number), 0);
    d.Values.assign(static_cast<std::size_t>(n) + 1, 0.0);

    const AxisRecord& axis = *mFctFindAxis(number);
    LinearForceInput in;
    in.Angle = mdFctGetLinearMountingAngle(number);
    in.BrakeAtStandstill = axis.BrakeAppliedAtZeroSpeed;
    PeakTracker tracker;
    std::vector<double> expansion;  // reused for every segment's S-curve
    for (int16_t k = 0; k < n; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        // The profile is one flat array with kSegValueCount values per segment; should it end
        // early, the loop stops and the segments left over contribute no demand.
        const std::size_t j = static_cast<std::size_t>(kSegValueCount) * s;
        if (j + kSegDistance >= profile.size() || s + 1 >= masses.size()) break;
        const double vs = profile[j + kSegStartVelocity];
        const double ve = profile[j + kSegEndVelocity];
        const double share = sCurve && s < shares.size() ? shares[s] : 0;
        // The expansion takes the mean acceleration signed by the change of velocity.
        double a = signOf(ve - vs) * std::fabs(profile[j + kSegAcceleration]);
        if (sCurve && s < shares.size())
            a = mdFctExpandJerkLimitedSegment(vs, ve, profile[j + kSegTime], a, profile[j + kSegDistance], share,
                                              expansion, false);
        in.StartVelocity = vs;
        in.EndVelocity = ve;
        // The force rule takes the sign from the velocities again, so only the magnitude is passed
        // on.
        in.Acceleration = std::fabs(a);
        in.Mass = masses[s];
        in.FrictionForce = frictions[s];
        mSubAddSegmentDemand(d, tracker, k, in, profile[j + kSegTime], mbFctPassesZeroSpeed(vs, ve), sCurve, share,
                             mdFctCalcLinearMotorForce);
    }
    d.Peak = tracker.peak(d.PeakSpeed);
    return true;
}

}  // namespace

double mvFctCalcLinearForceDemand(int16_t number, std::vector<double>& forces, int16_t& forceUnit, double& peakSpeed,
                                  bool basicUnits, bool sCurve, bool includeForcer) {
    ProfileDemand d;
    const bool computed = calcSegmentForces(number, sCurve, includeForcer, d);
    return mdFctGetSegmentValues(computed, d, basicUnits, kBasicForceUnit, mnFctGetDisplayForceUnit, forces, forceUnit,
                                 peakSpeed);
}

bool mbFctCalcLinearDemand(int16_t number, ProfileDemand& demand, bool sCurve, bool includeForcer) {
    if (calcSegmentForces(number, sCurve, includeForcer, demand)) return true;
    demand.clear();
    return false;
}

void mSubCalcLinearAxis(int16_t number) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    // mSubCalcLinearRMSForce returns without writing when there is no demand, so the results have
    // to be reset before it runs.
    mSubResetLinearResults(*axis);
    double speed = 0;
    double acceleration = 0;
    mSubGetLinearProfilePeaks(number, speed, acceleration);
    axis->LinearResults[0] = {speed, axis->Segments[0].StartVelocity.UnitID};
    mSubCalcLinearRMSForce(number);
}

void mSubCalcLinearRMSForce(int16_t number) {
    const AxisRecord* found = mFctFindAxis(number);
    if (found == nullptr) return;
    ProfileDemand d;
    calcSegmentForces(number, found->JerkLimitationActive, true, d);
    // The calculation's return value isn't needed: Values gets n + 1 elements, so one or none
    // means that there is nothing to average, and the stored results stay as they are.
    if (d.Values.size() <= 1) return;
    double peak = 0;
    const double rms = mdFctDemandRms(d, peak);
    const double peakSpeed = d.PeakSpeed;

    double factor = 1;
    const int16_t displayUnit = mnFctGetDisplayForceUnit(factor);
    AxisRecord& axis = *mFctFindAxis(number);
    // rms and peak are in the basic unit up to here; factor takes them to the display unit whose
    // id is stored beside the value.
    axis.LinearResults[2] = axis.RmsForceDemand = {rms * factor, displayUnit};
    axis.LinearResults[3] = axis.PeakForceDemand = {peak * factor, displayUnit};
    axis.LinearResults[4] = axis.MaxLinearSpeedDemand = {peakSpeed, kBasicLinearSpeedUnit};
}

bool mvFctGetLinearDemandArray(int16_t number, std::vector<double>& values) {
    if (mFctFindAxis(number) == nullptr) return false;
    mSubCalcLinearAxis(number);
    const AxisRecord& axis = *mFctFindAxis(number);
    if (values.size() < 3) values.resize(3, 0.0);
    // The results carry their own units, so each is brought back to the basic one by the unit id
    // kept with it. The positions shift: values 1 and 2 come from results 2 and 3.
    const auto basic = [](const ResultRecord& r, int16_t type) {
        return r.Value * mdFctGetBasicUnitFactor(type, r.UnitID);
    };
    values[0] = basic(axis.LinearResults[0], kUnitTypeLinearSpeed);
    values[1] = basic(axis.LinearResults[2], kUnitTypeForce);
    values[2] = basic(axis.LinearResults[3], kUnitTypeForce);
    return true;
}

int16_t mnFctGetLinearSideVelocities(int16_t number, std::vector<double>& velocities) {
    velocities.assign(1, 0.0);
    if (mFctFindAxis(number) == nullptr) return 0;
    std::vector<double> profile;
    mdFctSolveMotionSegments(number, -1, profile, true);
    return mnFctGetSideVelocities(profile, mnFctGetNumberOfMotionSegments(number), 1.0, velocities);
}

double mdFctGetLinearPeakVelocity(int16_t number, std::vector<double>& peaks) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    // This count is the record's own, bounded to the segment limit, not the number of segments in
    // use that the force calculation takes.
    const int16_t n = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    peaks.assign(static_cast<std::size_t>(n) + 1, 0.0);
    double result = 0;
    if (n == 0) return 0;
    std::vector<double> profile;
    mdFctSolveMotionSegments(number, -1, profile, true);
    for (int16_t k = 0; k < n; ++k) {
        const std::size_t j = static_cast<std::size_t>(kSegValueCount) * static_cast<std::size_t>(k);
        if (j + kSegEndVelocity >= profile.size()) break;
        const double vs = profile[j + kSegStartVelocity];
        const double ve = profile[j + kSegEndVelocity];
        // Keeps the sign for peaks while result compares magnitudes: -80 to 50 mm/s stores -80 and
        // can raise result to 80.
        const double v = std::fabs(vs) >= std::fabs(ve) ? vs : ve;
        peaks[static_cast<std::size_t>(k)] = v;
        if (std::fabs(v) > result) result = std::fabs(v);
    }
    return result;
}
