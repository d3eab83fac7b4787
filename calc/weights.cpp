/*
 * Works out the weight of mechanisms, loads and whole axes in basic units, from entered weights or
 * from density and dimensions. The overloads taking a MechanismRecord hold the formulas, while
 * those taking an axis and k fetch the record through mFctGetChainMechanism and pass it on.
 * mdFctGetMechanismWeight picks the formula by the record's Identifier, and
 * mdFctGetAxisTotalWeight sums it over the chain together with the motor and, on request, the
 * load. Unknown axes and identifiers weigh 0.
 */
#include "calc/weights.h"

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/mechanism_values.h"

namespace {

double P(const MechanismRecord& mechanism, int16_t k) { return mdFctGetParameterValue(mechanism, k); }
double D(const MechanismRecord& mechanism, int16_t k) { return mdFctGetParameterData(mechanism, k); }

// Load parameter k in its basic unit.
double L(const AxisRecord& axis, int16_t k) {
    // k is not compared with the axis's load parameter count; the callers here pass fixed
    // positions 0 to 3 that belong to the load type.
    const ParameterRecord& p = axis.LoadParameters[static_cast<size_t>(k)];
    return p.Data * p.Factor;
}

// Motor parameter k in its basic unit; 0 when the motor has no such parameter.
double motorParameterValue(int16_t axisNumber, int16_t k) {
    ParameterRecord p;
    // The answer of the lookup below is not examined, so the record must be cleared first for a
    // missing parameter to come out as 0.
    mSubClearParameterRecord(p);
    mbFctGetMotorParameter(axisNumber, k, p);
    return p.Data * p.Factor;
}

// The weight sits at a different position in rotary and linear motor parameters, so each total has
// to use the constant of its motor kind.
constexpr int16_t kRotaryMotorWeight = 5;
constexpr int16_t kLinearMotorWeight = 6;

// An entered weight, or the geometric one when the entry is 0.
double enteredOr(double entered, double computed) { return entered != 0 ? entered : computed; }

// Roller layouts: one roller 1 and the count of rollers 2.
double rollerWeight(const MechanismRecord& m) {
    const RollerValues v = mFctCalcRollerValues(m);
    // The count applies to the second weight alone: 3 rollers of 4 and a single one of 10 give 22.
    return v.Count2 * v.Weight2 + v.Weight1;
}

}  // namespace

double mdFctGetBeltPulleyWeight(const MechanismRecord& m) {
    using namespace BeltPulleyParam;
    // Each pulley is decided on its own, so an entered weight for one can be combined with a
    // computed weight for the other. The cylinder functions take a radius, hence the halved
    // diameters. The belt has no geometric fallback.
    const double motorPulley = enteredOr(
        P(m, kMotorPulleyWeight), mdFctCalcSolidCylinderWeight(P(m, kMotorPulleyDensity), P(m, kMotorPulleyThickness),
                                                               P(m, kMotorPulleyDiameter) / 2));
    const double loadPulley = enteredOr(
        P(m, kLoadPulleyWeight), mdFctCalcSolidCylinderWeight(P(m, kLoadPulleyDensity), P(m, kLoadPulleyThickness),
                                                              P(m, kLoadPulleyDiameter) / 2));
    return motorPulley + loadPulley + P(m, kBeltWeight);
}

double mdFctGetConveyorWeight(const MechanismRecord& m) {
    using namespace ConveyorParam;
    // Entered weights only, without a fallback to the geometry. The count multiplies just the load
    // pulleys: 4 of weight 2, a motor pulley of 3 and a belt of 1 give 12.
    return D(m, kLoadPulleyCount) * P(m, kLoadPulleyWeight) + P(m, kMotorPulleyWeight) + P(m, kBeltWeight);
}

double mdFctGetCouplingWeight(const MechanismRecord& m) {
    using namespace CouplingParam;
    // The fallback is a hollow cylinder, so the bore is taken off the coupling's weight.
    return enteredOr(P(m, kWeight), mdFctCalcHollowCylinderWeight(P(m, kDensity), P(m, kLength),
                                                                  P(m, kOuterDiameter) / 2, P(m, kInnerDiameter) / 2));
}

double mdFctGetDiskWeight(const MechanismRecord& m) {
    using namespace DiskParam;
    return enteredOr(P(m, kWeight),
                     mdFctCalcSolidCylinderWeight(P(m, kDensity), P(m, kThickness), P(m, kDiameter) / 2));
}

double mdFctGetGearboxWeight(const MechanismRecord& m) { return P(m, GearboxParam::kWeight); }

double mdFctGetLeadscrewWeight(const MechanismRecord& m) {
    using namespace LeadscrewParam;
    // Only the carriage weight is entered; the screw is always computed as a solid cylinder, so a
    // density of 0 leaves the carriage alone.
    return P(m, kCarriageWeight) +
           mdFctCalcSolidCylinderWeight(P(m, kDensity), P(m, kScrewLength), P(m, kScrewDiameter) / 2);
}

double mdFctGetRackPinionWeight(const MechanismRecord& m) {
    using namespace RackPinionParam;
    // Built like the leadscrew: the rack's weight is entered and the pinion's comes from its
    // density and size.
    return P(m, kRackWeight) +
           mdFctCalcSolidCylinderWeight(P(m, kDensity), P(m, kPinionLength), P(m, kPinionDiameter) / 2);
}

double mdFctGetRotaryTableWeight(const MechanismRecord& m) {
    using namespace RotaryTableParam;
    // There is no entered weight to take precedence here; the table is always computed from its
    // dimensions.
    return mdFctCalcSolidCylinderWeight(P(m, kDensity), P(m, kTableThickness), P(m, kTableDiameter) / 2);
}

double mdFctGetNipRollWeight(const MechanismRecord& m) { return rollerWeight(m); }
double mdFctGetCenterWinderWeight(const MechanismRecord& m) { return rollerWeight(m); }
double mdFctGetSurfaceWinderWeight(const MechanismRecord& m) { return rollerWeight(m); }
// A generic mechanism adds nothing to the axis total, whatever its parameters hold.
double mdFctGetGenericWeight(const MechanismRecord&) { return 0; }
double mdFctGetGearReducerWeight(const MechanismRecord& m) { return P(m, GearReducerParam::kWeight); }
double mdFctGetLinearActuatorWeight(const MechanismRecord& m) { return P(m, LinearActuatorParam::kWeight); }

double mdFctGetBeltPulleyWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetBeltPulleyWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetConveyorWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetConveyorWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetCouplingWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetCouplingWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetDiskWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetDiskWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetGearboxWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetGearboxWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetLeadscrewWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetLeadscrewWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetRackPinionWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetRackPinionWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetRotaryTableWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetRotaryTableWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetNipRollWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetNipRollWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetCenterWinderWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetCenterWinderWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetSurfaceWinderWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetSurfaceWinderWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetGenericWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetGenericWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetGearReducerWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetGearReducerWeight(mFctGetChainMechanism(axis, k));
}
double mdFctGetLinearActuatorWeight(const AxisRecord& axis, int16_t k) {
    return mdFctGetLinearActuatorWeight(mFctGetChainMechanism(axis, k));
}

double mdFctGetMechanismWeight(const MechanismRecord& m) {
    // The Identifier also fixes what each parameter position means, so a record must go to the
    // formula of its own type. A new mechanism type without a case here would weigh 0 in the axis
    // total.
    switch (m.Identifier) {
        case kMechBeltPulley: return mdFctGetBeltPulleyWeight(m);
        case kMechConveyor: return mdFctGetConveyorWeight(m);
        case kMechCoupling: return mdFctGetCouplingWeight(m);
        case kMechDisk: return mdFctGetDiskWeight(m);
        case kMechGearbox: return mdFctGetGearboxWeight(m);
        case kMechLeadscrew: return mdFctGetLeadscrewWeight(m);
        case kMechRackPinion: return mdFctGetRackPinionWeight(m);
        case kMechRotaryTable: return mdFctGetRotaryTableWeight(m);
        case kMechNipRoll: return mdFctGetNipRollWeight(m);
        case kMechWinder1: return mdFctGetCenterWinderWeight(m);
        case kMechWinder2: return mdFctGetSurfaceWinderWeight(m);
        case kMechGeneric: return mdFctGetGenericWeight(m);
        case kMechCorvaneGear: return mdFctGetGearReducerWeight(m);
        case kMechCorvaneActuator: return mdFctGetLinearActuatorWeight(m);
        default: return 0;
    }
}

double mdFctGetMechanismWeight(int16_t axisNumber, int16_t k) {
    const AxisRecord* axis = mFctFindAxis(axisNumber);
    // An empty chain is answered here, before mFctGetChainMechanism is asked for a record; k goes
    // to that function as given.
    if (axis == nullptr || axis->NumberOfMechanisms <= 0) return 0;
    return mdFctGetMechanismWeight(mFctGetChainMechanism(*axis, k));
}

double mdFctGetLoadWeight(const AxisRecord& axis) {
    // Every density below is multiplied by this factor so that density times volume comes out in
    // the basic weight unit.
    const double rho = kWeightPerDensityVolume;
    switch (axis.LoadIdentifier) {
        case kLoadRotaryWeight:
        case kLoadLinearMass: return L(axis, 0);
        case kLoadRotarySolidCylinder:
        case kLoadLinearSolidCylinder:
            // Length times density times π r², with the diameter in parameter 1 and the density in
            // 2. A length of 2, a diameter of 4 and a scaled density of 1 give 2 × 1 × 2 × 2 × π,
            // about 25.1.
            return L(axis, 0) * (L(axis, 2) * rho) * (L(axis, 1) / 2) * (L(axis, 1) / 2) * kPi;
        case kLoadRotaryHollowCylinder:
        case kLoadLinearHollowCylinder: {
            // The inner diameter comes before the outer one, and the density moves to parameter 3.
            // The bore is subtracted as a cylinder of its own: diameters of 2 and 4 with a perArea
            // of 1 give 4π - π, about 9.42.
            const double ri = L(axis, 1) / 2, ro = L(axis, 2) / 2;
            const double perArea = L(axis, 0) * L(axis, 3) * rho;
            return ro * ro * perArea * kPi - ri * ri * perArea * kPi;
        }
        case kLoadRotaryBlock:
        // The three edges may come in any order as they are only multiplied; the density is in
        // parameter 3, as for the hollow cylinder.
        case kLoadLinearBlock: return L(axis, 1) * L(axis, 0) * L(axis, 2) * (L(axis, 3) * rho);
        default: return 0;  // 24 (entered inertia), none and unknown types
    }
}

double mdFctGetLoadWeight(int16_t axisNumber) {
    const AxisRecord* axis = mFctFindAxis(axisNumber);
    return axis == nullptr ? 0 : mdFctGetLoadWeight(*axis);
}

double mdFctGetAxisTotalWeight(int16_t axisNumber, bool withLoad) {
    const AxisRecord* axis = mFctFindAxis(axisNumber);
    if (axis == nullptr) return 0;
    double weight = motorParameterValue(axisNumber, kRotaryMotorWeight);
    const int16_t count = mnFctBoundCount(axis->NumberOfMechanisms, kMaxMechanisms);
    // Goes through the stored records directly, with the count bounded by the array size, so each
    // mechanism in use is added once.
    for (int16_t k = 0; k < count; ++k) weight += mdFctGetMechanismWeight(axis->Mechanisms[static_cast<size_t>(k)]);
    if (withLoad) weight += mdFctGetLoadWeight(*axis);
    return weight;
}

double mdFctGetAxisLoadWeight(int16_t axisNumber, bool withLoad) {
    const AxisRecord* axis = mFctFindAxis(axisNumber);
    if (axis == nullptr) return 0;
    // Mechanisms are left out here: the sum is the linear motor's weight plus, on request, the
    // load, whereas mdFctGetAxisTotalWeight takes the rotary motor and the whole chain.
    double weight = motorParameterValue(axisNumber, kLinearMotorWeight);
    if (withLoad) weight += mdFctGetLoadWeight(*axis);
    return weight;
}
