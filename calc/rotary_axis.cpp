/*
 * Works out the torque a rotary axis needs in each motion segment and condenses it to a peak, the
 * speed at that peak and an RMS value. The public calculations all run through calcSegmentTorques,
 * which takes efficiency, inertias and load torques from the chain, solves the motion profile,
 * moves each segment to the motor shaft and adds it to a ProfileDemand with mdFctCalcShaftTorque
 * as the torque rule. The chain walk writes into the shared axis record, so the record is looked
 * up again after it, and mSubCalcRotaryRMSTorque saves and restores the demand results around it.
 */
#include "calc/rotary_axis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "calc/axis_checks.h"
#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/chain_walk.h"
#include "calc/gear_motor.h"
#include "calc/mechanism_values.h"
#include "calc/motion_segments.h"
#include "calc/scurve.h"
#include "calc/segment_peak.h"
#include "calc/segment_solver.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

// A position beyond the parameters in use gives 0: with MotorDataNumber 5, the brake inertia at
// position 6 counts as absent.
double motorValue(const AxisRecord& axis, int16_t k) {
    if (k >= mnFctBoundCount(axis.MotorDataNumber, kMaxMotorParameters)) return 0;
    const ParameterRecord& p = axis.MotorParameters[static_cast<std::size_t>(k)];
    return p.Data * p.Factor;
}

// Gives 0 for 0, which lets a segment of constant speed have no acceleration torque.
double signOf(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// The demand of every segment in N·m; false when the axis is unknown or incomplete.
bool calcSegmentTorques(int16_t number, bool sCurve, bool withMotor, ProfileDemand& d) {
    // Cleared first, so a false return leaves an empty demand and not that of an earlier call.
    d.clear();
    if (mFctFindAxis(number) == nullptr || !mbFctIsRotaryAxisComplete(number)) return false;

    const double eta = mdFctGetChainEfficiency(number);
    std::vector<double> inertias, loadTorques, frictionTorques;
    mSubCalcSegmentChainValues(number, inertias, loadTorques, frictionTorques);
    mSubCalcMechanismChain(number);
    // Taken only after the chain walk, since RotaryResults is read below.
    const AxisRecord& axis = *mFctFindAxis(number);
    const double motorInertia = mdFctGetMotorInertia(axis, withMotor);
    // Without the motor a default gear is used and the motor inertia is 0, so a gear motor's own
    // gearhead does not enter.
    const MotorGear gear = withMotor ? mFctGetAxisMotorGear(axis) : MotorGear{};

    std::vector<double> profile;
    mSubCalcMotionProfile(number, -1, profile, true, false);
    std::vector<double> shares;
    if (sCurve) mnFctGetSegmentValues(number, shares);

    // A negative segment count becomes 0, which keeps the array size below valid: one element and
    // no segments.
    const int16_t n = std::max<int16_t>(mnFctGetNumberOfMotionSegments(number), 0);
    d.Values.assign(static_cast<std::size_t>(n) + 1, 0.0);
    // Shaft speed per unit of load velocity: a result of 50 at a load velocity of 2 gives 25, and
    // a segment velocity of 1 then becomes 25. Without a positive load velocity the ratio is 1,
    // which avoids a division by zero.
    const double r = axis.LoadVelocity.Value > 0 ? axis.RotaryResults[0].Value / axis.LoadVelocity.Value : 1.0;

    ShaftTorqueInput in;
    in.Efficiency = eta;
    in.Angle = mdFctGetLastMechanismParameter(number);
    in.BrakeAtStandstill = axis.BrakeAppliedAtZeroSpeed;
    PeakTracker tracker;
    std::vector<double> expansion;  // reused for every segment's S-curve
    for (int16_t i = 0; i < n; ++i) {
        const std::size_t j = static_cast<std::size_t>(kSegValueCount) * static_cast<std::size_t>(i);
        const std::size_t s = static_cast<std::size_t>(i);
        // The chain arrays carry one closing element after the last segment, hence s + 1; the loop
        // stops as soon as either source has no full entry for the segment.
        if (j + kSegDistance >= profile.size() || s + 1 >= inertias.size()) break;
        const double vs = profile[j + kSegStartVelocity];
        const double ve = profile[j + kSegEndVelocity];
        const double share = sCurve && s < shares.size() ? shares[s] : 0;
        // The expansion takes the mean acceleration signed by the change of velocity.
        double a = profile[j + kSegAcceleration];
        // From 2 to 0 with an acceleration of 4 this gives -4; at equal velocities the value keeps
        // its own sign.
        a = ve > vs ? std::fabs(a) : (ve < vs ? -std::fabs(a) : a);
        // From here on a is the peak acceleration and no longer the mean: a mean of 3 at a share
        // of 50 becomes 4. The points written to expansion are not used.
        if (sCurve && s < shares.size())
            a = mdFctExpandJerkLimitedSegment(vs, ve, profile[j + kSegTime], a, profile[j + kSegDistance], share,
                                              expansion, false);
        in.StartVelocity = vs * r;
        in.EndVelocity = ve * r;
        // Passed as a magnitude, because mdFctCalcShaftTorque takes the sign from the two
        // velocities.
        in.Acceleration = std::fabs(r * a);
        in.Inertia = inertias[s];
        in.LoadTorque = loadTorques[s];
        in.FrictionTorque = frictionTorques[s];
        // Changes in in place, so the velocities, acceleration, inertia and torques must be set
        // anew for each segment before this call.
        mSubToMotorShaft(gear, motorInertia, in);
        mSubAddSegmentDemand(d, tracker, i, in, profile[j + kSegTime], mbFctPassesZeroSpeed(vs, ve), sCurve, share,
                             mdFctCalcShaftTorque);
    }
    d.Peak = tracker.peak(d.PeakSpeed);
    return true;
}

}  // namespace

// Example for LoadTorque 10, FrictionTorque 4 and Efficiency 0.8: steady is 4.8. Forward, friction
// adds 3.2, and 8 / 0.8 gives back 10. Backward, 4.8 - 3.2 leaves 1.6, which acts against the
// direction and so becomes 1.6 × 0.8 = 1.28. Efficiency must be above 0.
double mdFctCalcShaftTorque(const ShaftTorqueInput& in) {
    const double velocityChange = in.EndVelocity - in.StartVelocity;
    const double alpha = signOf(velocityChange) * std::fabs(in.Acceleration);
    // The factor 2π turns rev/s² into rad/s²: 0.01 kg·m² at 50 rev/s² needs about 3.14 N·m.
    const double accelerationTorque = 2 * kPi * in.Inertia * alpha;

    const bool standstill = in.StartVelocity == 0 && in.EndVelocity == 0;
    const bool inclined = in.Angle != 0;
    const double eta = in.Efficiency;
    const double steady = (in.LoadTorque - in.FrictionTorque) * eta;  // without losses
    if (standstill) return (inclined && !in.BrakeAtStandstill ? steady : 0.0) + accelerationTorque;

    // The direction of the motion is that of the larger speed of the segment.
    const double direction =
        std::fabs(in.EndVelocity) > std::fabs(in.StartVelocity) ? signOf(in.EndVelocity) : signOf(in.StartVelocity);
    double load = steady + direction * in.FrictionTorque * eta;
    // A product of 0 or more means the motor drives the load and must cover the losses; below 0
    // the load drives and the losses help to hold it.
    load = load * direction >= 0 ? load / eta : load * eta;
    return load + accelerationTorque;
}

double mdFctGetMotorInertia(const AxisRecord& axis, bool withMotor) {
    if (!withMotor || !axis.MotorDefined || axis.MotorIdentifier == kMotorNone) return 0;
    return motorValue(axis, kMotorParamInertia) + motorValue(axis, kMotorParamBrakeInertia);
}

int16_t mnFctGetDisplayTorqueUnit(double& factor) {
    const bool metric = gnUnits == 1;
    int16_t position = metric ? gnMTorque : gnEETorque;  // a copy: the chosen unit stays as it is
    const int16_t unit = mnFctGetUnitIDForSystem(kUnitTypeTorque, position, metric ? "M" : "EE");
    factor = mdFctGetConversionFactor(kBasicTorqueUnit, unit);
    return unit;
}

// A CalculationError passes through with the demand possibly half filled; the demand counts only
// after a return of true.
bool mbFctCalcRotaryDemand(int16_t number, ProfileDemand& demand, bool sCurve, bool withMotor) {
    if (calcSegmentTorques(number, sCurve, withMotor, demand)) return true;
    demand.clear();
    return false;
}

double mdFctCalcRotaryAxis(int16_t number, std::vector<double>& torques, int16_t& torqueUnit, double& peakSpeed,
                           bool basicUnits, bool sCurve, bool withMotor) {
    ProfileDemand d;
    const bool computed = mbFctCalcRotaryDemand(number, d, sCurve, withMotor);
    return mdFctGetSegmentValues(computed, d, basicUnits, kBasicTorqueUnit, mnFctGetDisplayTorqueUnit, torques,
                                 torqueUnit, peakSpeed);
}

void mSubCalcRotaryRMSTorque(int16_t number, bool withMotor) {
    AxisRecord* before = mFctFindAxis(number);
    if (before == nullptr) return;
    // The chain walk resets both groups of demand results; only the chosen one is rewritten.
    const std::array<ResultRecord, 6> kept = {before->RotaryResults[3], before->RotaryResults[4],
                                              before->RotaryResults[5], before->RmsTorqueDemand,
                                              before->PeakTorqueDemand, before->MaxSpeedDemand};
    // Looks the axis up again instead of using the pointer from before the calculation.
    const auto restore = [number, &kept]() {
        AxisRecord& axis = *mFctFindAxis(number);
        axis.RotaryResults[3] = kept[0];
        axis.RotaryResults[4] = kept[1];
        axis.RotaryResults[5] = kept[2];
        axis.RmsTorqueDemand = kept[3];
        axis.PeakTorqueDemand = kept[4];
        axis.MaxSpeedDemand = kept[5];
    };
    ProfileDemand d;
    bool computed = false;
    try {
        computed = calcSegmentTorques(number, before->JerkLimitationActive, withMotor, d);
    } catch (const CalculationError&) {
        computed = false;  // a failed calculation leaves the stored demand as it was
    }
    // Must run on success and failure alike, and before the new results are stored, or it would
    // overwrite them with the old ones.
    restore();
    // A single element is just the closing 0, so there are no segments to average.
    if (!computed || d.Values.size() <= 1) return;

    double peak = 0;
    const double rms = mdFctDemandRms(d, peak);

    double factor = 1;
    const int16_t unit = mnFctGetDisplayTorqueUnit(factor);
    AxisRecord& axis = *mFctFindAxis(number);
    ResultRecord& rmsResult = withMotor ? axis.RmsTorqueDemand : axis.RotaryResults[3];
    ResultRecord& peakResult = withMotor ? axis.PeakTorqueDemand : axis.RotaryResults[4];
    ResultRecord& speedResult = withMotor ? axis.MaxSpeedDemand : axis.RotaryResults[5];
    rmsResult = {rms * factor, unit};
    peakResult = {peak * factor, unit};
    // The factor converts torques only; the speed is stored as calculated.
    speedResult = {d.PeakSpeed, kBasicRotarySpeedUnit};
}

double mdFctGetLastMechanismParameter(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    // Only the last mechanism of the chain is looked at; angles of the ones before it have no
    // influence here.
    const int16_t n = mnFctBoundCount(axis->NumberOfMechanisms, kMaxMechanisms);
    if (n < 1) return 0;
    const MechanismRecord& last = axis->Mechanisms[static_cast<std::size_t>(n - 1)];
    switch (last.Identifier) {
        case kMechConveyor: return mdFctGetParameterData(last, ConveyorParam::kAngle);
        case kMechLeadscrew: return mdFctGetParameterData(last, LeadscrewParam::kAngle);
        case kMechRackPinion: return mdFctGetParameterData(last, RackPinionParam::kAngle);
        case kMechCorvaneActuator: return mdFctGetParameterData(last, LinearActuatorParam::kAngle);
        default: return 0;
    }
}
