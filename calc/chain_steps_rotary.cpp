/*
 * Carries inertia, torque, speed and acceleration from a rotary mechanism's output shaft to its
 * input shaft. Each step copies the chain totals, reflects them through the ratio and efficiency
 * where the mechanism has them, adds the mechanism's own inertia and torque, and passes the result
 * to mSubFinishChainStep. That call overwrites the totals, so a step must read its input before it
 * finishes, and the steps must run from the load end towards the input. Gearbox and gear reducer
 * share gearStep, while coupling and disk turn at a ratio of one.
 */
#include "calc/chain_steps_rotary.h"

#include "calc/calc_error.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_values.h"
#include "core/settings.h"

namespace {

// P feeds quantities with a unit, such as torques, inertias and speeds; D feeds the bare ratios
// and efficiencies.
double P(const MechanismRecord& m, int16_t k) { return mdFctGetParameterValue(m, k); }
double D(const MechanismRecord& m, int16_t k) { return mdFctGetParameterData(m, k); }

// Warnings of an entered weight that was replaced or could not be formed.
void weightWarnings(AxisRecord& axis, int16_t k, const CheckedWeight& weight, int16_t inconsistent,
                    int16_t incomplete) {
    // The two tests are independent, so one weight can raise both warnings.
    if (weight.Replaced) mSubAddWarning(axis, k, inconsistent);
    if (weight.Weight == 0) mSubAddWarning(axis, k, incomplete);
}

// Divides by a gear's ratio x efficiency; a product of 0 is outside what a gear accepts.
double throughGear(double torque, double ratio, double efficiency) {
    // A torque of 100 through ratio 5 and efficiency 0.8 leaves 25 at the input.
    const double divisor = ratio * efficiency;
    if (divisor == 0) throw CalculationError("gear ratio 0");
    return torque / divisor;
}

// Gearbox and gear reducer share one step; the reducer adds its friction torque.
void gearStep(AxisRecord& axis, int16_t k, bool loadFlag, double ratio, double gearInertia, double frictionTorque,
              double efficiency) {
    const ChainStepInput in = mFctGetChainStepInput(loadFlag);
    // The guard avoids dividing by a ratio of 0; throughGear then throws below, before
    // mSubFinishChainStep has changed any total.
    const double reflected = ratio > 0 ? in.Inertia / (ratio * ratio) : 0;
    ChainStepOutput out;
    // An inertia of 50 behind ratio 5 and efficiency 0.8 counts 50 / 25 / 0.8 = 2.5. The gear's
    // own inertia is already referred to the input, so it is added as it is.
    out.Inertia = reflected / efficiency + gearInertia;
    // The gear's friction torque acts at the input shaft, so it is added after the division, here
    // and in the friction total.
    out.LoadTorque = throughGear(in.LoadTorque, ratio, efficiency) + frictionTorque;
    out.FrictionTorque = throughGear(in.FrictionTorque, ratio, efficiency) + frictionTorque;
    out.Speed = ratio * in.Speed;
    out.Acceleration = ratio * in.Acceleration;
    out.OwnInertia = gearInertia;
    mSubFinishChainStep(axis, k, out);
}

}  // namespace

void mSubCheckTerminalVelocity(AxisRecord& axis, int16_t k, double speed, double maxSpeed) {
    const double margin = gdTerminalVelocityWarning;
    // No limit or no margin switches off both warnings, even the one for a speed above the limit.
    // The negated test also stops on a margin that is not a number.
    if (maxSpeed == 0 || !(margin > 0)) return;
    // With a limit of 50 and a margin of 90, speeds from 45 to 50 are close and anything above 50
    // exceeds.
    if (speed > maxSpeed)
        mSubAddWarning(axis, k, kTextTerminalVelocityExceeded);
    else if (margin / 100 * maxSpeed <= speed)
        mSubAddWarning(axis, k, kTextTerminalVelocityClose);
}

void mSubCalcBeltPulleyStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    using namespace BeltPulleyParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(loadFlag);
    const BeltPulleyValues v = mFctCalcBeltPulleyValues(m);
    weightWarnings(axis, k, v.MotorPulleyWeight, kTextMotorPulleyWeightInconsistent, kTextMotorPulleyWeightIncomplete);
    weightWarnings(axis, k, v.LoadPulleyWeight, kTextLoadPulleyWeightInconsistent, kTextLoadPulleyWeightIncomplete);

    const double i = v.Ratio;
    const double eta = v.Efficiency;
    const double inputTorque = P(m, kInputTorque) * kInternalScale;
    ChainStepOutput out;
    // The load pulleys come already reflected to the motor pulley, so the three parts can simply
    // be added.
    out.OwnInertia = v.BeltInertia + v.MotorPulleyInertia + v.ReflectedLoadPulleys;
    out.Inertia = out.OwnInertia + (eta > 0 ? (1 / i) * (1 / i) * (in.Inertia / eta) : 0);
    if (i > 0 && eta > 0) {
        // A load torque of 38 with i = 2 and efficiency 0.95 becomes 20. The input torque acts on
        // the motor side, so it is added undivided.
        out.LoadTorque = in.LoadTorque / (i * eta) + inputTorque;
        out.FrictionTorque = in.FrictionTorque / (i * eta);
    } else {
        // Without a usable ratio and efficiency no torque is carried over from the output; just
        // the mechanism's own input torque remains.
        out.LoadTorque = inputTorque;
    }
    out.Speed = i * in.Speed;
    out.Acceleration = i * in.Acceleration;
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcCouplingStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    const ChainStepInput in = mFctGetChainStepInput(loadFlag);
    const CouplingValues v = mFctCalcCouplingValues(mFctGetStepMechanism(axis, k));
    weightWarnings(axis, k, v.Weight, kTextCouplingWeightInconsistent, kTextCouplingWeightIncomplete);
    ChainStepOutput out;
    out.OwnInertia = v.Inertia;
    // Both halves turn together without loss, so the inertias add directly and the other totals
    // pass as they are.
    out.Inertia = in.Inertia + v.Inertia;
    out.LoadTorque = in.LoadTorque;
    out.FrictionTorque = in.FrictionTorque;
    out.Speed = in.Speed;
    out.Acceleration = in.Acceleration;
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcDiskStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    const ChainStepInput in = mFctGetChainStepInput(loadFlag);
    const DiskValues v = mFctCalcDiskValues(mFctGetStepMechanism(axis, k));
    weightWarnings(axis, k, v.Weight, kTextDiskWeightInconsistent, kTextDiskWeightIncomplete);
    ChainStepOutput out;
    out.OwnInertia = v.Inertia;
    // The disk sits on the same shaft as the load, so its inertia needs no reflection.
    out.Inertia = in.Inertia + v.Inertia;
    out.LoadTorque = in.LoadTorque;
    out.FrictionTorque = in.FrictionTorque;
    out.Speed = in.Speed;
    out.Acceleration = in.Acceleration;
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcGearboxStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    using namespace GearboxParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    // The gearbox has no friction torque of its own, hence the 0.
    gearStep(axis, k, loadFlag, D(m, kRatio), mdFctGetGearboxInertia(m) * kInternalScale, 0,
             mdFctGetEfficiency(D(m, kEfficiency)));
}

void mSubCalcGearReducerStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    using namespace GearReducerParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    gearStep(axis, k, loadFlag, D(m, kRatio), mdFctGetGearReducerInertia(m) * kInternalScale,
             P(m, kFrictionTorque) * kInternalScale, mdFctGetEfficiency(D(m, kEfficiency)));
}

void mSubCalcGenericStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    using namespace GenericParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(loadFlag);
    const double ownInertia = mdFctGetGenericInertia(m) * kInternalScale;
    const double ownTorque = P(m, kTorque) * kInternalScale;
    const double i = D(m, kRatio);
    const double eta = mdFctGetEfficiency(D(m, kEfficiency));
    ChainStepOutput out;
    // Starting value for a ratio that is not above 0: the inertia then passes without reflection.
    double reflected = in.Inertia;
    if (i > 0) {
        reflected = in.Inertia / (i * i);
        // With i = 3 and efficiency 0.9 a load torque of 54 becomes 20 before the own torque is
        // added.
        out.LoadTorque = in.LoadTorque / (eta * i) + ownTorque;
        out.FrictionTorque = in.FrictionTorque / (eta * i);
        out.Speed = i * in.Speed;
        out.Acceleration = i * in.Acceleration;
    } else {
        out.LoadTorque = ownTorque + in.LoadTorque;
        out.FrictionTorque = in.FrictionTorque;
        out.Speed = in.Speed;
        out.Acceleration = in.Acceleration;
    }
    // The efficiency divides the inertia in both branches, whereas the torque is divided by it
    // only when there is a ratio.
    out.Inertia = reflected / eta + ownInertia;
    out.OwnInertia = ownInertia;
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcRotaryTableStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    using namespace RotaryTableParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const RotaryTableValues v = mFctCalcRotaryTableValues(m);
    const ChainStepInput in = mFctGetChainStepInput(loadFlag);
    const double loadWeight = loadFlag ? axis.LoadWeight.Value : 0;
    const double i = v.Ratio;
    const double eta = v.Efficiency;
    const double additional = P(m, kAdditionalInertia) * kInternalScale;
    // The limit applies to the table's input shaft, so the output speed is multiplied by the ratio
    // before the check.
    mSubCheckTerminalVelocity(axis, k, in.Speed * i, P(m, kMaxInputVelocity));

    // The load on the table turns with it as part of one solid disk of the table's radius.
    const double r = v.Radius;
    // Solid disk formula, weight x r² / (2g), for the load; TableInertia already covers the table
    // itself.
    const double disk = v.TableInertia + loadWeight * r * r / kTwoGravity;
    // Table, load and whatever arrives from further down turn at output speed, so they are summed
    // first and reflected together by 1 / i².
    const double reflected = i > 0 ? (in.Inertia + disk) / (i * i) : 0;
    ChainStepOutput out;
    out.Inertia = eta > 0 ? reflected / eta + additional : additional;
    // Counts the table without its load, so the own inertia does not depend on loadFlag.
    out.OwnInertia = eta > 0 ? v.ReflectedInertia / eta + additional : additional;
    out.Speed = i * in.Speed;
    out.Acceleration = i * in.Acceleration;
    mSubFinishChainStep(axis, k, out);  // no load torque passes the table
}
