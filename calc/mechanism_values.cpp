/*
 * Derives radii, weights and inertias of drive mechanisms from their parameter records, and from
 * these the inertia each one presents at its input. Parameters are first brought to basic units,
 * then a calculation per type fills a struct of intermediate values, and a separate function sums
 * these into the inertia. Intermediate inertias are held larger by kInternalScale and are divided
 * by it at the end, whereas inertias entered directly are already in the final scale. Overloads
 * taking an axis and index resolve the mechanism and reuse the same formulas, and one dispatcher
 * selects the formula by type.
 */
#include "calc/mechanism_values.h"

#include <cmath>
#include <string>

#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

const ParameterRecord& parameter(const MechanismRecord& mechanism, int16_t k) {
    // An index outside the fixed parameter array raises an error instead of reading beyond it.
    // DataNumber is not consulted, so a parameter beyond the used ones can still be read.
    if (k < 0 || k >= kMaxMechanismParameters)
        throw CalculationError("mechanism parameter " + std::to_string(k) + " out of range");
    return mechanism.Parameters[static_cast<size_t>(k)];
}

// Shorthands: P the value in the basic unit, D the bare Data.
double P(const MechanismRecord& mechanism, int16_t k) { return mdFctGetParameterValue(mechanism, k); }
// Used for percentages, counts and ratios, which enter the formulas as plain numbers without a
// unit factor.
double D(const MechanismRecord& mechanism, int16_t k) { return mdFctGetParameterData(mechanism, k); }

}  // namespace

double mdFctGetParameterValue(const MechanismRecord& mechanism, int16_t k) {
    const ParameterRecord& p = parameter(mechanism, k);
    // A Factor of 0 or -1 has a special meaning for leads, so those go through mdFctGetLeadPitch
    // instead of this product.
    return p.Data * p.Factor;
}

double mdFctGetParameterData(const MechanismRecord& mechanism, int16_t k) { return parameter(mechanism, k).Data; }

double mdFctGetEfficiency(double percent) {
    const double eta = percent / 100;
    // An efficiency of 0 counts as not entered and means no loss, so 85 gives 0.85 and 0 gives 1.
    // Negative values pass through, which is why most users test for a result above 0 before
    // dividing.
    return eta == 0 ? 1.0 : eta;
}

// Falls back to 1 when either radius is missing, so callers can form 1 / ratio without dividing by
// zero. Radii r1 = 2 and r2 = 4 give a ratio of 2.
double mdFctGetRadiusRatio(double r2, double r1) { return (r1 > 0 && r2 > 0) ? r2 / r1 : 1.0; }

double mdFctCalcSolidCylinderWeight(double density, double length, double radius) {
    // Volume pi * r * r * length times density; kWeightPerDensityVolume brings the product into
    // the weight unit of the formulas.
    return density * kWeightPerDensityVolume * length * radius * radius * kPi;
}

double mdFctCalcHollowCylinderWeight(double density, double length, double outerRadius, double innerRadius) {
    const double rho = density * kWeightPerDensityVolume;
    // The full outer cylinder less the bore. With an inner radius of 0 this equals the solid
    // cylinder.
    return rho * length * outerRadius * outerRadius * kPi - rho * length * innerRadius * innerRadius * kPi;
}

CheckedWeight mFctCheckWeight(double entered, double computed) {
    CheckedWeight result{entered, false};
    // The entered weight holds as long as the computed one lies within 1 percent of it. Entered
    // 100 against computed 100.5 keeps 100; against 103 it yields 103 with Replaced set. If either
    // is 0 there is nothing to compare.
    if (entered != 0 && computed != 0 && !(entered * 0.99 <= computed && computed <= entered * 1.01)) {
        result.Weight = computed;
        result.Replaced = true;
    }
    // A weight that was not entered is filled in from the geometry without setting Replaced,
    // because no user value was overridden.
    if (result.Weight == 0) result.Weight = computed;
    return result;
}

double mdFctGetLeadPitch(const ParameterRecord& lead) {
    double p;
    // The result is in revolutions per length. A Factor of 0 means that no plain factor exists for
    // the unit, so the conversion routine is used; other factors are applied by multiplication,
    // with the sign dropped.
    if (lead.Factor == 0)
        p = mdFctConvertLeadPitch(lead.UnitID, mnFctGetBasicUnitID(kUnitTypePitch), lead);
    else
        p = std::fabs(lead.Data * lead.Factor);
    // A Factor of -1 marks a record holding length per revolution. Data 5 gives |5 * -1| = 5 above
    // and 1 / 5 = 0.2 here; a lead of 0 stays 0 rather than being divided.
    if (lead.Factor == -1 && p != 0) p = 1 / p;
    return p;
}

BeltPulleyValues mFctCalcBeltPulleyValues(const MechanismRecord& m) {
    using namespace BeltPulleyParam;
    BeltPulleyValues v;
    v.MotorRadius = P(m, kMotorPulleyDiameter) / 2;
    v.LoadRadius = P(m, kLoadPulleyDiameter) / 2;
    v.Efficiency = mdFctGetEfficiency(D(m, kEfficiency));
    const double r1 = v.MotorRadius, r2 = v.LoadRadius, eta = v.Efficiency;
    // The checked weight, not the entered one, feeds the inertia below, so the weights must be
    // settled first.
    v.MotorPulleyWeight =
        mFctCheckWeight(P(m, kMotorPulleyWeight),
                        mdFctCalcSolidCylinderWeight(P(m, kMotorPulleyDensity), P(m, kMotorPulleyThickness), r1));
    v.LoadPulleyWeight =
        mFctCheckWeight(P(m, kLoadPulleyWeight),
                        mdFctCalcSolidCylinderWeight(P(m, kLoadPulleyDensity), P(m, kLoadPulleyThickness), r2));
    // A solid cylinder has the inertia W * r * r / (2 * g); dividing by gravity turns weight into
    // mass.
    v.MotorPulleyInertia = r1 * r1 * v.MotorPulleyWeight.Weight / kTwoGravity;
    v.LoadPulleyInertia = r2 * r2 * v.LoadPulleyWeight.Weight / kTwoGravity;
    v.Ratio = mdFctGetRadiusRatio(r2, r1);
    // Belt and load pulleys are driven through the belt, so their share is divided by the
    // efficiency, and it is computed only if that is positive. The motor pulley sits on the shaft
    // and carries no loss. With a ratio of 2, each load pulley counts with a quarter of its
    // inertia.
    if (eta > 0) {
        v.BeltInertia = P(m, kBeltWeight) / (eta * kGravity) * r1 * r1;
        v.ReflectedLoadPulleys = (1 / v.Ratio) * (1 / v.Ratio) * v.LoadPulleyInertia * D(m, kLoadPulleyCount) / eta;
    }
    return v;
}

ConveyorValues mFctCalcConveyorValues(const MechanismRecord& m) {
    using namespace ConveyorParam;
    ConveyorValues v;
    v.MotorRadius = P(m, kMotorPulleyDiameter) / 2;
    v.LoadRadius = P(m, kLoadPulleyDiameter) / 2;
    v.Efficiency = mdFctGetEfficiency(D(m, kEfficiency));
    const double r1 = v.MotorRadius, r2 = v.LoadRadius, eta = v.Efficiency;
    // Pulley weights are taken as entered; unlike the belt-and-pulley type, there is no density
    // from which to check or replace them.
    v.MotorPulleyInertia = r1 * r1 * P(m, kMotorPulleyWeight) / kTwoGravity;
    v.LoadPulleyInertia = r2 * r2 * P(m, kLoadPulleyWeight) / kTwoGravity;
    v.Ratio = mdFctGetRadiusRatio(r2, r1);
    // No test of the efficiency here: 0 is already 1, a negative one makes the term negative.
    v.ReflectedLoadPulleys = (1 / v.Ratio) * (1 / v.Ratio) * v.LoadPulleyInertia * D(m, kLoadPulleyCount) / eta;
    if (eta > 0) v.BeltInertia = P(m, kBeltWeight) / (eta * kGravity) * r1 * r1;
    return v;
}

CouplingValues mFctCalcCouplingValues(const MechanismRecord& m) {
    using namespace CouplingParam;
    CouplingValues v;
    v.OuterRadius = P(m, kOuterDiameter) / 2;
    v.InnerRadius = P(m, kInnerDiameter) / 2;
    v.Weight = mFctCheckWeight(
        P(m, kWeight), mdFctCalcHollowCylinderWeight(P(m, kDensity), P(m, kLength), v.OuterRadius, v.InnerRadius));
    // A hollow cylinder adds the squares of both radii. With a bore of 0 the formula becomes that
    // of the disk.
    v.Inertia = (v.OuterRadius * v.OuterRadius + v.InnerRadius * v.InnerRadius) * (v.Weight.Weight / kTwoGravity);
    return v;
}

DiskValues mFctCalcDiskValues(const MechanismRecord& m) {
    using namespace DiskParam;
    DiskValues v;
    v.Radius = P(m, kDiameter) / 2;
    // The weight may come from density and thickness when none is entered, so a disk can have an
    // inertia with either set of data.
    v.Weight = mFctCheckWeight(P(m, kWeight), mdFctCalcSolidCylinderWeight(P(m, kDensity), P(m, kThickness), v.Radius));
    v.Inertia = v.Weight.Weight * v.Radius * v.Radius / kTwoGravity;
    return v;
}

LeadscrewValues mFctCalcLeadscrewValues(const MechanismRecord& m) {
    using namespace LeadscrewParam;
    LeadscrewValues v;
    v.Radius = P(m, kScrewDiameter) / 2;
    v.Efficiency = mdFctGetEfficiency(D(m, kEfficiency));
    const double r = v.Radius;
    // The fourth power combines the r * r of the screw's weight with the r * r of its inertia, so
    // no separate weight is needed.
    v.ScrewInertia =
        r * r * r * r * (P(m, kScrewLength) * P(m, kDensity) * kWeightPerDensityVolume) * kPi / kTwoGravity;
    v.Lead = mdFctGetLeadPitch(parameter(m, kLead));
    const double p = v.Lead;
    // A mass moved by a screw acts like an inertia of m / (2 * pi * p) squared, with p in
    // revolutions per length. Doubling p therefore quarters the share, and a p of 0 must be kept
    // out of the division. Efficiency is applied later, when the total is formed.
    if (p > 0) v.CarriageInertia = (1 / (p * kFourPiSquared * p)) * (P(m, kCarriageWeight) / kGravity);
    return v;
}

RackPinionValues mFctCalcRackPinionValues(const MechanismRecord& m) {
    using namespace RackPinionParam;
    RackPinionValues v;
    v.Radius = P(m, kPinionDiameter) / 2;
    v.Efficiency = mdFctGetEfficiency(D(m, kEfficiency));
    const double r = v.Radius;
    v.PinionInertia =
        r * r * r * r * (P(m, kPinionLength) * P(m, kDensity) * kWeightPerDensityVolume) * kPi / kTwoGravity;
    // The rack moves in a straight line at the pinion's radius, so its whole mass counts at r * r,
    // without the half that applies to a rotating cylinder.
    v.RackInertia = r * r * (P(m, kRackWeight) / kGravity);
    return v;
}

RotaryTableValues mFctCalcRotaryTableValues(const MechanismRecord& m) {
    using namespace RotaryTableParam;
    RotaryTableValues v;
    v.Efficiency = mdFctGetEfficiency(D(m, kEfficiency));
    // A ratio of 0 counts as not entered and means direct drive.
    v.Ratio = D(m, kRatio) == 0 ? 1.0 : D(m, kRatio);
    v.Radius = P(m, kTableDiameter) / 2;
    const double r = v.Radius;
    v.TableWeight = P(m, kTableThickness) * P(m, kDensity) * kWeightPerDensityVolume * r * r * kPi;
    v.TableInertia = v.TableWeight * r * r / kTwoGravity;
    // Inertia behind a reduction falls with the square of the ratio: at a ratio of 10, the motor
    // side sees 1/100 of the table.
    if (v.Ratio > 0) v.ReflectedInertia = (1 / (v.Ratio * v.Ratio)) * v.TableInertia;
    return v;
}

RollerValues mFctCalcRollerValues(const MechanismRecord& m) {
    using namespace RollerParam;
    RollerValues v;
    v.OuterRadius1 = P(m, kRoller1OuterDiameter) / 2;
    v.InnerRadius1 = P(m, kRoller1InnerDiameter) / 2;
    v.OuterRadius2 = P(m, kRoller2OuterDiameter) / 2;
    v.InnerRadius2 = P(m, kRoller2InnerDiameter) / 2;
    // The count is kept apart, so Weight2 and Inertia2 describe a single roller; the inertia
    // functions multiply by it.
    v.Count2 = D(m, kRoller2Count);
    v.Weight1 =
        mdFctCalcHollowCylinderWeight(P(m, kRoller1Density), P(m, kRoller1Length), v.OuterRadius1, v.InnerRadius1);
    v.Weight2 =
        mdFctCalcHollowCylinderWeight(P(m, kRoller2Density), P(m, kRoller2Length), v.OuterRadius2, v.InnerRadius2);
    v.Inertia1 = (v.OuterRadius1 * v.OuterRadius1 + v.InnerRadius1 * v.InnerRadius1) * v.Weight1 / kTwoGravity;
    v.Inertia2 = (v.OuterRadius2 * v.OuterRadius2 + v.InnerRadius2 * v.InnerRadius2) * v.Weight2 / kTwoGravity;
    return v;
}

double mdFctCalcBeltPulleyInertia(const MechanismRecord& m) {
    const BeltPulleyValues v = mFctCalcBeltPulleyValues(m);
    return (v.BeltInertia + v.MotorPulleyInertia + v.ReflectedLoadPulleys) / kInternalScale;
}

double mdFctCalcConveyorInertia(const MechanismRecord& m) {
    const ConveyorValues v = mFctCalcConveyorValues(m);
    // The additional inertia is entered in the final scale, so it is raised by kInternalScale to
    // match the other terms before the common division.
    return (v.BeltInertia + P(m, ConveyorParam::kAdditionalInertia) * kInternalScale + v.MotorPulleyInertia +
            v.ReflectedLoadPulleys) /
           kInternalScale;
}

double mdFctCalcCouplingInertia(const MechanismRecord& m) { return mFctCalcCouplingValues(m).Inertia / kInternalScale; }

double mdFctCalcDiskInertia(const MechanismRecord& m) { return mFctCalcDiskValues(m).Inertia / kInternalScale; }

// The entered inertia only needs its unit factor; dividing by kInternalScale here would make it
// too small.
double mdFctGetGearboxInertia(const MechanismRecord& m) { return P(m, GearboxParam::kInertia); }

double mdFctCalcLeadscrewInertia(const MechanismRecord& m) {
    const LeadscrewValues v = mFctCalcLeadscrewValues(m);
    // Only the carriage is driven through the screw, so only its share is divided by the
    // efficiency. Without a positive efficiency the screw alone is counted.
    if (v.Efficiency > 0) return (v.CarriageInertia / v.Efficiency + v.ScrewInertia) / kInternalScale;
    return v.ScrewInertia / kInternalScale;
}

double mdFctCalcRackPinionInertia(const MechanismRecord& m) {
    const RackPinionValues v = mFctCalcRackPinionValues(m);
    if (v.Efficiency > 0) return (v.RackInertia / v.Efficiency + v.PinionInertia) / kInternalScale;
    return v.PinionInertia / kInternalScale;
}

double mdFctCalcRotaryTableInertia(const MechanismRecord& m) {
    const RotaryTableValues v = mFctCalcRotaryTableValues(m);
    const double additional = P(m, RotaryTableParam::kAdditionalInertia) * kInternalScale;
    // The table's share carries the loss while the additional inertia does not; that one remains
    // as the sole term when the efficiency is not positive.
    if (v.Efficiency > 0) return (v.ReflectedInertia / v.Efficiency + additional) / kInternalScale;
    return additional / kInternalScale;
}

double mdFctCalcNipRollInertia(const MechanismRecord& m) {
    const RollerValues v = mFctCalcRollerValues(m);
    // Roller 1 is on the motor shaft, and the others are referred to it. Outer radii 2 and 4 give
    // i = 2, so each second roller counts with a quarter of its inertia.
    const double i = mdFctGetRadiusRatio(v.OuterRadius2, v.OuterRadius1);
    return (v.Inertia1 + (1 / i) * (1 / i) * v.Count2 * v.Inertia2) / kInternalScale;
}

double mdFctCalcCenterWinderInertia(const MechanismRecord& m) { return mdFctCalcNipRollInertia(m); }

double mdFctCalcSurfaceWinderInertia(const MechanismRecord& m) {
    const RollerValues v = mFctCalcRollerValues(m);
    // The radii are swapped against the nip roll because here the second rollers are on the driven
    // side and roller 1 is reflected. Radii of 6 for roller 1 and 2 for roller 2 give i = 3 and a
    // ninth of Inertia1.
    const double i = mdFctGetRadiusRatio(v.OuterRadius1, v.OuterRadius2);
    return (v.Count2 * v.Inertia2 + v.Inertia1 / (i * i)) / kInternalScale;
}

double mdFctGetGenericInertia(const MechanismRecord& m) { return P(m, GenericParam::kInertia); }

double mdFctGetGearReducerInertia(const MechanismRecord& m) { return P(m, GearReducerParam::kInertia); }

double mdFctGetLinearActuatorInertia(const MechanismRecord& m) { return P(m, LinearActuatorParam::kInertia); }

const MechanismRecord& mFctGetChainMechanism(const AxisRecord& axis, int16_t k) {
    // Throws for a position outside the chain, even if the array has an entry there. The result is
    // a reference into the axis record, so it follows later edits of the chain.
    if (k < 0 || k >= mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms))
        throw CalculationError("mechanism " + std::to_string(k) + " is not in the chain");
    return axis.Mechanisms[static_cast<size_t>(k)];
}

// This and the following overloads do not check the mechanism's type: a wrong index within the
// chain would have its parameters read with another type's layout.
double mdFctCalcBeltPulleyInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcBeltPulleyInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcConveyorInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcConveyorInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcCouplingInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcCouplingInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcDiskInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcDiskInertia(mFctGetChainMechanism(axis, k));
}
double mdFctGetGearboxInertia(const AxisRecord& axis, int16_t k) {
    return mdFctGetGearboxInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcLeadscrewInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcLeadscrewInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcRackPinionInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcRackPinionInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcRotaryTableInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcRotaryTableInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcNipRollInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcNipRollInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcCenterWinderInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcCenterWinderInertia(mFctGetChainMechanism(axis, k));
}
double mdFctCalcSurfaceWinderInertia(const AxisRecord& axis, int16_t k) {
    return mdFctCalcSurfaceWinderInertia(mFctGetChainMechanism(axis, k));
}
double mdFctGetGenericInertia(const AxisRecord& axis, int16_t k) {
    return mdFctGetGenericInertia(mFctGetChainMechanism(axis, k));
}
double mdFctGetGearReducerInertia(const AxisRecord& axis, int16_t k) {
    return mdFctGetGearReducerInertia(mFctGetChainMechanism(axis, k));
}
double mdFctGetLinearActuatorInertia(const AxisRecord& axis, int16_t k) {
    return mdFctGetLinearActuatorInertia(mFctGetChainMechanism(axis, k));
}

// A new mechanism type needs its own case here, since an identifier not listed, including the
// empty -1, gives 0 without an error.
double mdFctCalcMechanismInertia(const MechanismRecord& m) {
    switch (m.Identifier) {
        case kMechBeltPulley: return mdFctCalcBeltPulleyInertia(m);
        case kMechConveyor: return mdFctCalcConveyorInertia(m);
        case kMechCoupling: return mdFctCalcCouplingInertia(m);
        case kMechDisk: return mdFctCalcDiskInertia(m);
        case kMechGearbox: return mdFctGetGearboxInertia(m);
        case kMechLeadscrew: return mdFctCalcLeadscrewInertia(m);
        case kMechRackPinion: return mdFctCalcRackPinionInertia(m);
        case kMechRotaryTable: return mdFctCalcRotaryTableInertia(m);
        case kMechNipRoll: return mdFctCalcNipRollInertia(m);
        case kMechWinder1: return mdFctCalcCenterWinderInertia(m);
        case kMechWinder2: return mdFctCalcSurfaceWinderInertia(m);
        case kMechGeneric: return mdFctGetGenericInertia(m);
        case kMechCorvaneGear: return mdFctGetGearReducerInertia(m);
        case kMechCorvaneActuator: return mdFctGetLinearActuatorInertia(m);
        default: return 0;
    }
}

// Unlike the overloads by axis record, this lookup by axis number does not throw for a bad
// position. A result of 0 can thus mean no axis, no such mechanism, or data that yields no
// inertia.
double mdFctCalcMechanismValues(int16_t axisNumber, int16_t k) {
    const AxisRecord* axis = mFctFindAxis(axisNumber);
    if (axis == nullptr) return 0;
    // The design window shows 0 as "...": an index outside the chain is answered the same way.
    if (k < 0 || k >= mnFctBoundCount(axis->NumberOfMechanisms, kMaxMechanisms)) return 0;
    return mdFctCalcMechanismInertia(axis->Mechanisms[static_cast<size_t>(k)]);
}
