/*
 * Works out the nip roll's step of the drive chain: inertia, torques, speed and acceleration at
 * the drive roller's shaft are gathered in a ChainStepOutput, which mSubFinishChainStep takes for
 * step k.
 */
#include "calc/nip_roll.h"

#include "calc/chain_walk.h"
#include "calc/mechanism_values.h"

void mSubCalcNipRollStep(AxisRecord& axis, int16_t k, bool loadFlag) {
    using namespace RollerParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(loadFlag);
    const RollerValues v = mFctCalcRollerValues(m);
    const double i = mdFctGetRadiusRatio(v.OuterRadius2, v.OuterRadius1);

    double reflected = 0;
    double reflectedOwn = 0;
    // Without a positive ratio both stay 0 instead of dividing by it. With i = 2, three driven
    // rollers of 4 and an incoming 8 give 0.25 · 20 = 5, of which 3 is own.
    if (i > 0) {
        reflected = (1 / i) * (1 / i) * (v.Count2 * v.Inertia2 + in.Inertia);
        reflectedOwn = (1 / i) * (1 / i) * v.Count2 * v.Inertia2;
    }
    const double frictionTorque = mdFctGetParameterValue(m, kFrictionTorque) * kInternalScale;

    ChainStepOutput out;
    out.Inertia = reflected + v.Inertia1;
    out.OwnInertia = reflectedOwn + v.Inertia1;
    out.LoadTorque = v.OuterRadius1 * mdFctGetParameterValue(m, kWebTension) + frictionTorque;
    out.FrictionTorque = frictionTorque;
    out.ExtraTorque = in.LoadTorque;
    out.Speed = in.Speed;
    out.Acceleration = in.Acceleration;
    mSubFinishChainStep(axis, k, out);
}
