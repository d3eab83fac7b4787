/*
 * Follows an axis's mechanisms from the load end, the highest index, down to index 0 and so finds
 * the speed, inertia and torque at the chain's input. The gdChain totals are the shared state:
 * seedTotals fills them from the load and the motion, and each mechanism step replaces them. One
 * entry point walks once with the profile's peaks and stores the axis results; the other walks
 * once per motion segment and returns vectors. Load values must be computed before seeding,
 * because the load inertia is copied from them. Totals and travel memo are plain globals, so walks
 * must not overlap.
 */
#include "calc/chain_walk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/chain_steps_linear.h"
#include "calc/chain_steps_rotary.h"
#include "calc/mechanism_chain.h"
#include "calc/mechanism_values.h"
#include "calc/motion_segments.h"
#include "calc/nip_roll.h"
#include "calc/segment_solver.h"
#include "calc/travel_range.h"
#include "core/units.h"

// State of the shaft the walk has reached. Torques and inertia carry the factor kInternalScale;
// speed and acceleration do not.
double gdChainLoadTorque = 0;
double gdChainFrictionTorque = 0;
double gdChainInertia = 0;
double gdChainSpeed = 0;
double gdChainAcceleration = 0;

namespace {

// The travel range of the axis being walked, worked out on first use inside one walk.
struct TravelMemo {
    // Set only while a WalkScope lives. Outside a walk nothing is remembered, because the axis may
    // change between calls.
    bool active = false;
    bool known = false;
    int16_t number = 0;
    double value = 0;
};
TravelMemo gTravelMemo;

// Marks the span of one walk; the travel range is forgotten when it ends.
class WalkScope {
public:
    // Starts every walk with an empty memo and keeps the outer one, so a nested walk neither uses
    // nor spoils it.
    WalkScope() : saved_(gTravelMemo) { gTravelMemo = TravelMemo{true, false, 0, 0}; }
    // Runs on exceptions too, so a CalculationError from a step cannot leave the memo active.
    ~WalkScope() { gTravelMemo = saved_; }
    // A copy would restore the saved memo a second time, at the wrong moment.
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    TravelMemo saved_;
};

double loadValue(const AxisRecord& axis, int16_t k) {
    const ParameterRecord& p = axis.LoadParameters[static_cast<std::size_t>(k)];
    // Entered number times its unit factor; k is not checked against the size of the array.
    return p.Data * p.Factor;
}

void seedTotals(const AxisRecord& axis, double speed, double acceleration) {
    // The torques start at 0 because weight and thrust become torque only inside the mechanism
    // steps.
    gdChainLoadTorque = 0;
    gdChainFrictionTorque = 0;
    gdChainInertia = axis.LoadInertia.Value;
    gdChainSpeed = speed;
    gdChainAcceleration = acceleration;
}

void walkChain(AxisRecord& axis, bool loadFlag, bool thrustFlag) {
    // Three mechanisms are visited as 2, 1, 0. With none the loop does not run and the totals stay
    // as seeded.
    for (int16_t k = static_cast<int16_t>(mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms) - 1); k >= 0; --k) {
        mSubCalcMechanismStep(axis, k, loadFlag, thrustFlag);
        loadFlag = true;  // the segment's setting decides only at the load end
    }
}

// Parameter index of the efficiency that a type's chain step uses; -1 for none.
int16_t efficiencyParameter(int16_t mechanismId) {
    switch (mechanismId) {
        case kMechBeltPulley: return BeltPulleyParam::kEfficiency;
        case kMechConveyor: return ConveyorParam::kEfficiency;
        case kMechGearbox: return GearboxParam::kEfficiency;
        case kMechLeadscrew: return LeadscrewParam::kEfficiency;
        case kMechRackPinion: return RackPinionParam::kEfficiency;
        case kMechRotaryTable: return RotaryTableParam::kEfficiency;
        case kMechCorvaneGear: return GearReducerParam::kEfficiency;
        case kMechCorvaneActuator: return LinearActuatorParam::kEfficiency;
        default: return -1;
    }
}

}  // namespace

// The rotary kinds and kLoadNone set LoadWeight and LoadInertia; the linear kinds set LoadMass and
// LoadForce and do not touch the other pair. An unknown identifier changes nothing before the
// check.
void mSubCalcLoadValues(AxisRecord& axis, bool checkFlag) {
    const auto L = [&axis](int16_t k) { return loadValue(axis, k); };
    switch (axis.LoadIdentifier) {
        case kLoadNone:
            axis.LoadWeight.Value = 0;
            axis.LoadInertia.Value = 0;
            break;
        case kLoadRotaryWeight:
            axis.LoadWeight.Value = L(0);
            // A bare weight has no known shape, so it brings no inertia here; the steps that move
            // LoadWeight form their own from it.
            axis.LoadInertia.Value = 0;
            break;
        case kLoadRotarySolidCylinder: {  // solid cylinder: length, diameter, density
            const double r = L(1) / 2;
            const double w = L(0) * (L(2) * kWeightPerDensityVolume) * r * r * kPi;
            axis.LoadWeight.Value = w;
            // Half of mass times r²; the mass is the weight divided by gravity, hence 2g.
            axis.LoadInertia.Value = w * r * r / kTwoGravity;
            break;
        }
        case kLoadRotaryHollowCylinder: {  // hollow cylinder: length, inner and outer diameter, density
            // The ring's area from its diameters: inner 2 and outer 4 give 12 pi / 4 = 9.42.
            const double w = L(0) * ((L(2) * L(2) - L(1) * L(1)) * kPi / 4) * (L(3) * kWeightPerDensityVolume);
            const double ri = L(1) / 2;
            const double ro = L(2) / 2;
            axis.LoadWeight.Value = w;
            // Half the mass times the sum of both squared radii. An inner diameter of 0 gives the
            // solid cylinder's result.
            axis.LoadInertia.Value = (ro * ro + ri * ri) * w / kTwoGravity;
            break;
        }
        case kLoadRotaryBlock: {  // block: length and the two sides of the cross-section, density
            const double w = L(1) * L(0) * L(2) * (L(3) * kWeightPerDensityVolume);
            axis.LoadWeight.Value = w;
            // Turning about the axis along its length: sides 3 and 4 give 25 / 12 = 2.08 times the
            // mass.
            axis.LoadInertia.Value = (L(1) * L(1) + L(2) * L(2)) * (w / kGravity) / 12;
            break;
        }
        case kLoadRotaryInertia:
            axis.LoadWeight.Value = 0;
            // An entered inertia needs the scale; those computed above from weights and lengths
            // are already in the internal unit.
            axis.LoadInertia.Value = L(0) * kInternalScale;
            break;
        case kLoadLinearMass:
            axis.LoadMass.Value = L(0);
            axis.LoadForce.Value = L(1);
            break;
        case kLoadLinearSolidCylinder:
            // The same volume and density product as for the rotary cylinder, divided by gravity
            // because a mass is wanted, not a weight.
            axis.LoadMass.Value = L(0) * (L(2) * kWeightPerDensityVolume) * (L(1) / 2) * (L(1) / 2) * kPi / kGravity;
            axis.LoadForce.Value = 0;
            break;
        case kLoadLinearHollowCylinder:
            axis.LoadMass.Value =
                L(0) * ((L(2) * L(2) - L(1) * L(1)) * kPi / 4) * (L(3) * kWeightPerDensityVolume) / kGravity;
            axis.LoadForce.Value = 0;
            break;
        case kLoadLinearBlock:
            axis.LoadMass.Value = L(1) * L(0) * L(2) * (L(3) * kWeightPerDensityVolume) / kGravity;
            axis.LoadForce.Value = 0;
            break;
        default: break;
    }
    // Callers that walk segment by segment pass false, since each segment then decides about the
    // load through loadFlag.
    if (!checkFlag) return;

    // Every segment in use is looked at; an empty row between loaded ones does not hide them.
    const int16_t n = mnFctBoundCount(axis.NumberOfMotionSegments, kMaxMotionSegments);
    for (int16_t i = 0; i < n; ++i)
        if (!mbFctIsSegmentEmpty(axis, i) && axis.Segments[static_cast<std::size_t>(i)].LoadWeightApplied.Data == 1)
            return;
    // No segment in use carries the load, so a single walk for the whole profile must run without
    // it.
    axis.LoadWeight.Value = 0;
    axis.LoadInertia.Value = 0;
}

// c is written only on success, so the caller has to set it beforehand.
bool mbFctGetWalkLinearConversion(const AxisRecord& axis, double& c) {
    if (axis.MotionMode != 1) return false;
    double value = -1;
    int16_t unit = -1;
    // The test is written as a negation so that a value that is not a number is refused as well.
    if (!mbFctGetAxisLinearConversion(axis.Number, value, unit, true) || !(value > 0)) return false;
    c = value;
    return true;
}

void mSubCalcMechanismChain(int16_t number) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    const WalkScope scope;
    mSubResetRotaryResults(*axis);

    double v = 0;
    double a = 0;
    mSubGetProfilePeaks(number, v, a);
    // The unit factors of the first segment are applied to the peaks of the whole profile.
    const double fv = axis->Segments[0].StartVelocity.Factor;
    const double fa = axis->Segments[0].Acceleration.Factor;
    double c = 1;
    mbFctGetWalkLinearConversion(*axis, c);  // c stays 1 for a rotary profile
    // A peak of 300 with factor 1 and c = 0.1 revolutions per unit of length gives 30.
    axis->LoadVelocity.Value = fv * v * c;
    axis->LoadAcceleration.Value = fa * a * c;

    mSubCalcLoadValues(*axis, true);
    // Has to follow mSubCalcLoadValues, which may just have cleared LoadInertia.
    seedTotals(*axis, axis->LoadVelocity.Value, axis->LoadAcceleration.Value);
    // Both flags are true: whether the load counts was settled by the check above, and thrust
    // counts in the peak walk regardless of the segments.
    walkChain(*axis, true, true);

    axis->RotaryResults[0].Value = gdChainSpeed;
    axis->RotaryResults[1].Value = gdChainInertia / kInternalScale;
    axis->RotaryResults[2].Value = gdChainLoadTorque / kInternalScale;
}

void mSubCalcSegmentChainValues(int16_t number, std::vector<double>& inertias, std::vector<double>& torques) {
    std::vector<double> friction;
    mSubCalcSegmentChainValues(number, inertias, torques, friction);
}

void mSubCalcSegmentChainValues(int16_t number, std::vector<double>& inertias, std::vector<double>& torques,
                                std::vector<double>& frictionTorques) {
    // A negative count is treated as no segments, so the sizes below stay valid.
    const int16_t n = std::max<int16_t>(mnFctGetNumberOfMotionSegments(number), 0);
    // One entry more than there are segments; with three segments index 3 stays 0. The vectors are
    // sized before the axis is tested, so an unknown axis still yields zeros.
    inertias.assign(static_cast<std::size_t>(n) + 1, 0.0);
    torques.assign(static_cast<std::size_t>(n) + 1, 0.0);
    frictionTorques.assign(static_cast<std::size_t>(n) + 1, 0.0);
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    const WalkScope scope;
    mSubResetRotaryResults(*axis);

    std::vector<double> values;
    mSubCalcMotionProfile(number, -1, values, true, false);
    mSubCalcLoadValues(*axis, false);

    for (int16_t i = 0; i < n; ++i) {
        // The profile is one flat array with kSegValueCount numbers per segment, so segment 2
        // starts at twice that count.
        const std::size_t j = static_cast<std::size_t>(kSegValueCount) * static_cast<std::size_t>(i);
        // When the profile has fewer rows than the axis has segments, the remaining entries keep
        // their 0.
        if (j + kSegDistance >= values.size()) break;
        const MotionSegmentRecord& segment = axis->Segments[static_cast<std::size_t>(i)];
        const bool loadFlag = segment.LoadWeightApplied.Data == 1;
        const bool thrustFlag = segment.ThrustForcesApplied.Data == 1;
        const double vs = std::fabs(values[j + kSegStartVelocity]);
        const double ve = std::fabs(values[j + kSegEndVelocity]);
        // Seeding again for each segment keeps one walk's totals out of the next. The faster end
        // counts by magnitude, so -10 to 4 walks with 10, and braking counts like accelerating.
        seedTotals(*axis, ve >= vs ? ve : vs, std::fabs(values[j + kSegAcceleration]));
        // Every walk overwrites the mechanisms' Results, so after the loop they hold those of the
        // last segment walked.
        walkChain(*axis, loadFlag, thrustFlag);
        const std::size_t k = static_cast<std::size_t>(i);
        inertias[k] = gdChainInertia / kInternalScale;
        torques[k] = gdChainLoadTorque / kInternalScale;
        frictionTorques[k] = gdChainFrictionTorque / kInternalScale;
    }
}

void mSubCalcMechanismStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag) {
    // Leaves quietly for an empty chain, where looking up the mechanism would throw.
    if (axis.NumberOfMechanisms <= 0) return;
    switch (mFctGetStepMechanism(axis, k).Identifier) {
        case kMechBeltPulley: mSubCalcBeltPulleyStep(axis, k, loadFlag); break;
        case kMechConveyor: mSubCalcConveyorStep(axis, k, loadFlag, thrustFlag); break;
        case kMechCoupling: mSubCalcCouplingStep(axis, k, loadFlag); break;
        case kMechDisk: mSubCalcDiskStep(axis, k, loadFlag); break;
        case kMechGearbox: mSubCalcGearboxStep(axis, k, loadFlag); break;
        case kMechLeadscrew: mSubCalcLeadscrewStep(axis, k, loadFlag, thrustFlag); break;
        case kMechRackPinion: mSubCalcRackPinionStep(axis, k, loadFlag, thrustFlag); break;
        case kMechRotaryTable: mSubCalcRotaryTableStep(axis, k, loadFlag); break;
        case kMechNipRoll: mSubCalcNipRollStep(axis, k, loadFlag); break;
        case kMechWinder1: mSubCalcCenterWinderStep(axis, k); break;
        case kMechWinder2: mSubCalcSurfaceWinderStep(axis, k); break;
        case kMechGeneric: mSubCalcGenericStep(axis, k, loadFlag); break;
        case kMechCorvaneGear: mSubCalcGearReducerStep(axis, k, loadFlag); break;
        case kMechCorvaneActuator: mSubCalcLinearActuatorStep(axis, k, loadFlag, thrustFlag); break;
        default: break;  // the totals pass unchanged
    }
}

// Product along the chain: 0.95 and 0.9 give 0.855. It reads only parameters, so it needs no walk,
// and an unknown axis counts as 1.
double mdFctGetChainEfficiency(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 1;
    double eta = 1;
    const int16_t n = mnFctBoundCount(axis->NumberOfMechanisms, kMaxMechanisms);
    for (int16_t k = 0; k < n; ++k) {
        const MechanismRecord& m = axis->Mechanisms[static_cast<std::size_t>(k)];
        const int16_t p = efficiencyParameter(m.Identifier);
        // A type without an index leaves the product as it is.
        if (p >= 0) eta *= mdFctGetEfficiency(mdFctGetParameterData(m, p));
    }
    return eta;
}

double mdFctGetWalkTravelRange(const AxisRecord& axis) {
    // The axis number is compared too, so a value remembered for one axis is not returned for
    // another. Over five segments with one leadscrew the range is worked out once instead of five
    // times.
    if (gTravelMemo.active && gTravelMemo.known && gTravelMemo.number == axis.Number) return gTravelMemo.value;
    int16_t unit = -1;
    const double range = mdFctGetTravelRange(axis.Number, unit);
    const double value = range * mdFctGetBasicUnitFactor(kUnitTypeAny, unit);
    if (gTravelMemo.active) {
        gTravelMemo.known = true;
        gTravelMemo.number = axis.Number;
        gTravelMemo.value = value;
    }
    return value;
}

ChainStepInput mFctGetChainStepInput(bool loadFlag) {
    ChainStepInput in;
    in.Speed = gdChainSpeed;
    in.Acceleration = gdChainAcceleration;
    // Speed and acceleration are handed over in any case; without the flag torques and inertia
    // keep their initial values.
    if (loadFlag) {
        in.LoadTorque = gdChainLoadTorque;
        in.FrictionTorque = gdChainFrictionTorque;
        in.Inertia = gdChainInertia;
    }
    return in;
}

MechanismRecord& mFctGetStepMechanism(AxisRecord& axis, int16_t k) {
    // Rejects both a negative index and one equal to the count, so the returned reference always
    // points at a mechanism in use.
    if (k < 0 || k >= mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms))
        throw CalculationError("mechanism " + std::to_string(k) + " is not in the chain");
    return axis.Mechanisms[static_cast<std::size_t>(k)];
}

void mSubFinishChainStep(AxisRecord& axis, int16_t k, const ChainStepOutput& out) {
    // Looked up first, so a bad index throws before any total has changed.
    MechanismRecord& m = mFctGetStepMechanism(axis, k);
    gdChainLoadTorque = out.LoadTorque;
    gdChainFrictionTorque = out.FrictionTorque;
    gdChainInertia = out.Inertia;
    gdChainSpeed = out.Speed;
    gdChainAcceleration = out.Acceleration;
    // The factor 2 pi turns revolutions per second² into radians. Load torque 20, acceleration 10
    // and inertia 0.5 give 20 + 31.4 = 51.4. ExtraTorque shows up in this result only and is not
    // passed along the chain.
    const double total = out.LoadTorque + out.ExtraTorque + 2 * kPi * out.Acceleration * out.Inertia;
    m.Results[0].Value = out.Speed;
    // Results leave the walk without the internal scale, while the totals above keep it for the
    // next step.
    m.Results[1].Value = out.Inertia / kInternalScale;
    m.Results[2].Value = out.LoadTorque / kInternalScale;
    m.Results[3].Value = total / kInternalScale;
    m.Results[4].Value = out.OwnInertia / kInternalScale;
}

void mSubResetChainWalkState() {
    gdChainLoadTorque = 0;
    gdChainFrictionTorque = 0;
    gdChainInertia = 0;
    gdChainSpeed = 0;
    gdChainAcceleration = 0;
    // Also makes the memo inactive, so a walk still running would work out the travel range anew
    // on each request.
    gTravelMemo = TravelMemo{};
}
