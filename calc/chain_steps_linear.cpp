/*
 * Builds the torque and inertia at the input shaft of a linear mechanism or winder from the
 * weights, forces and rolls it moves. The four linear steps add friction, slope and thrust along
 * the track and turn the sum into torque through a radius or a lead; the winders use web tension
 * and roll inertias. Each step reads the chain totals, fills a ChainStepOutput and hands it to
 * mSubFinishChainStep, which replaces the totals for the next mechanism. The axis's LoadWeight
 * must therefore be worked out before a step runs.
 */
#include "calc/chain_steps_linear.h"

#include <cmath>

#include "calc/chain_steps_rotary.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_values.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// P serves quantities with a unit, such as weights, lengths and torques. D serves numbers the
// formulas take as entered: friction coefficient, angle in degrees, efficiency.
double P(const MechanismRecord& m, int16_t k) { return mdFctGetParameterValue(m, k); }
double D(const MechanismRecord& m, int16_t k) { return mdFctGetParameterData(m, k); }

// Friction along the track and the weight's component down the slope of a mounting angle.
struct SlopeForces {
    double Friction = 0, Slope = 0;
};
// Weight 100, mu 0.1 and 30 degrees give Friction 8.66 and Slope 50. A negative angle makes Slope
// negative, so it relieves the drive, while Friction keeps its sign.
SlopeForces slopeForces(double weight, double mu, double angleDegrees) {
    const double theta = angleDegrees * kDegree;
    return {weight * mu * std::cos(theta), weight * std::sin(theta)};
}

// Travel range against a length: above it warning `exceeds`, within the margin
// (gdTravelRangeWarning percent) of it `close`.
void checkTravel(AxisRecord& axis, int16_t k, double length, int16_t exceeds, int16_t close) {
    const double x = mdFctGetWalkTravelRange(axis);
    // With length 1000 and a margin of 90, a range from 900 to 1000 is close and above 1000
    // exceeds. A margin of 0 switches off only the close warning.
    const double margin = gdTravelRangeWarning;
    if (x > length)
        mSubAddWarning(axis, k, exceeds);
    else if (margin > 0 && margin / 100 * length <= x)
        mSubAddWarning(axis, k, close);
}

// Output of a step that keeps speed and acceleration.
ChainStepOutput passOn(const ChainStepInput& in) {
    ChainStepOutput out;
    out.Speed = in.Speed;
    out.Acceleration = in.Acceleration;
    return out;
}

}  // namespace

double mdFctGetTerminalVelocity(const ParameterRecord& record, double p) {
    double v = mdFctGetBasicUnitFactor(kUnitTypeAny, record.UnitID) * record.Data;
    // A linear limit of 200 mm/s with p = 0.1 revolutions per mm becomes 20 revolutions per
    // second. A rotary limit needs no lead.
    if (mbFctIsLinearUnit(record.UnitID)) v *= p;
    return v;
}

void mSubCalcConveyorStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag) {
    using namespace ConveyorParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(false);
    const ConveyorValues v = mFctCalcConveyorValues(m);
    const double loadWeight = loadFlag ? axis.LoadWeight.Value : 0;
    const double thrust = thrustFlag ? P(m, kThrustForce) : 0;
    const double belt = P(m, kBeltWeight);
    const double r = v.MotorRadius;
    const double eta = v.Efficiency;
    // Entered inertias and torques are multiplied by kInternalScale to match the products of
    // weight and length below, which are already in the internal unit. mSubFinishChainStep divides
    // the scale out again.
    const double additional = P(m, kAdditionalInertia) * kInternalScale;

    // The load pulleys count as the mechanism value reflects them: (1/i)² x J2 x n / efficiency.
    const double pulleys = v.MotorPulleyInertia + v.ReflectedLoadPulleys;
    // Mass times r², raised by the efficiency loss; an efficiency of 0 drops the term instead of
    // dividing by it.
    const double moved = eta > 0 ? (belt + loadWeight) / (eta * kGravity) * r * r : 0;
    const SlopeForces f = slopeForces(belt + loadWeight, D(m, kFriction), D(m, kAngle));

    ChainStepOutput out = passOn(in);
    out.Inertia = additional + pulleys + moved;
    // The belt's own inertia stands in for `moved`, so the load weight stays out of this figure.
    out.OwnInertia = v.BeltInertia + additional + pulleys;
    if (eta > 0) {
        // Slope 50, thrust 20 and friction 10 with efficiency 0.8 and radius 2 give 80 / 0.8 x 2 =
        // 200. The friction share, 25, is part of that sum and is reported separately, not added
        // again.
        out.LoadTorque = (f.Slope + thrust + f.Friction) / eta * r;
        out.FrictionTorque = f.Friction / eta * r;
    }
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcLeadscrewStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag) {
    using namespace LeadscrewParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(false);
    const LeadscrewValues v = mFctCalcLeadscrewValues(m);
    const double loadWeight = loadFlag ? axis.LoadWeight.Value : 0;
    const double thrust = thrustFlag ? P(m, kThrustForce) : 0;
    const double carriage = P(m, kCarriageWeight);
    const double preload = P(m, kPreloadTorque) * kInternalScale;
    const double additional = P(m, kAdditionalInertia) * kInternalScale;
    const double p = v.Lead;
    const double eta = v.Efficiency;

    // The incoming speed is already the screw's, so the limit is brought to revolutions per second
    // before the two are compared.
    mSubCheckTerminalVelocity(axis, k, in.Speed,
                              mdFctGetTerminalVelocity(m.Parameters[static_cast<size_t>(kMaxVelocity)], p));
    checkTravel(axis, k, P(m, kScrewLength), kTextTravelExceedsScrew, kTextTravelCloseToScrew);

    // Inertia of a mass on a screw, m / (2 pi p)². With p = 0.2 revolutions per mm (5 mm per turn)
    // each unit of mass counts 0.633 mm²; without a lead the term is 0.
    const double moved = p > 0 ? (1 / (p * kFourPiSquared * p)) * ((loadWeight + carriage) / kGravity) : 0;
    const SlopeForces f = slopeForces(loadWeight + carriage, D(m, kFriction), D(m, kAngle));

    ChainStepOutput out = passOn(in);
    if (eta > 0) {  // otherwise both inertias stay 0
        // Only the moved mass is driven through the thread, so only it is divided by the
        // efficiency; screw and additional inertia sit on the shaft.
        out.Inertia = moved / eta + (v.ScrewInertia + additional);
        out.OwnInertia = v.CarriageInertia / eta + v.ScrewInertia;
    }
    if (p > 0 && eta > 0) {
        // Torque per unit of force: one turn moves 1 / p mm, and the work is spread over 2 pi
        // radians. With p = 0.2 and efficiency 0.9 this is 0.884.
        const double perForce = 1 / (p * 2 * kPi * eta);
        // The preload torque acts on the screw itself, so it is added after the conversion and is
        // not scaled by the efficiency.
        out.LoadTorque = (f.Slope + thrust + f.Friction) * perForce + preload;
        out.FrictionTorque = f.Friction * perForce + preload;
    }
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcRackPinionStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag) {
    using namespace RackPinionParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    ChainStepInput in = mFctGetChainStepInput(false);
    // The signs are dropped before passOn copies the values, so mechanisms nearer the input also
    // see positive speed and acceleration.
    in.Speed = std::fabs(in.Speed);
    in.Acceleration = std::fabs(in.Acceleration);
    const RackPinionValues v = mFctCalcRackPinionValues(m);
    const double loadWeight = loadFlag ? axis.LoadWeight.Value : 0;
    const double thrust = thrustFlag ? P(m, kThrustForce) : 0;
    const double rack = P(m, kRackWeight);
    const double additional = P(m, kAdditionalInertia) * kInternalScale;
    const double r = v.Radius;
    const double eta = v.Efficiency;  // never 0

    checkTravel(axis, k, P(m, kRackLength), kTextTravelExceedsRack, kTextTravelCloseToRack);

    const double moved = (rack + loadWeight) / kGravity * r * r;
    const SlopeForces f = slopeForces(rack + loadWeight, D(m, kFriction), D(m, kAngle));

    ChainStepOutput out = passOn(in);
    out.Inertia = moved / eta + (additional + v.PinionInertia);
    // Same sum as the line above with the rack alone as the moving mass, without the load weight.
    out.OwnInertia = v.RackInertia / eta + (additional + v.PinionInertia);
    out.LoadTorque = (f.Slope + thrust + f.Friction) / eta * r;
    out.FrictionTorque = f.Friction / eta * r;
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcLinearActuatorStep(AxisRecord& axis, int16_t k, bool loadFlag, bool thrustFlag) {
    using namespace LinearActuatorParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(false);
    const double loadWeight = loadFlag ? axis.LoadWeight.Value : 0;
    const double thrust = thrustFlag ? P(m, kThrustForce) : 0;
    const double carriage = P(m, kCarriageWeight);
    const double frictionTorque = P(m, kFrictionTorque) * kInternalScale;
    const double p = mdFctGetLeadPitch(m.Parameters[static_cast<size_t>(kLead)]);
    const double eta = mdFctGetEfficiency(D(m, kEfficiency));

    mSubCheckTerminalVelocity(axis, k, in.Speed,
                              mdFctGetTerminalVelocity(m.Parameters[static_cast<size_t>(kMaxVelocity)], p));
    checkTravel(axis, k, P(m, kStrokeLength), kTextTravelExceedsScrew, kTextTravelCloseToScrew);

    // Catalog inertia (kg·cm²) plus the catalog's inertia per kilogram of load; not divided by
    // the efficiency, and the carriage does not enter it.
    const double ownCatalog =
        mdFctGetLinearActuatorInertia(m) * mdFctGetConversionFactor(kBasicInertiaUnit, kKilogramSquareCentimetreUnit);
    // The catalog figure is per kilogram, so the load is converted to kilograms first.
    const double loadMass = loadWeight * mdFctGetConversionFactor(kBasicWeightUnit, kKilogramUnit);
    // A catalog inertia of 2 kg·cm², a load of 10 kg and 0.3 kg·cm² per kilogram add up to 5
    // kg·cm², which is then converted to the basic unit and scaled.
    const double inertia = (ownCatalog + loadMass * D(m, kInertiaPerLoadWeight)) *
                           mdFctGetConversionFactor(kKilogramSquareCentimetreUnit, kBasicInertiaUnit) * kInternalScale;
    // The carriage does count here: it has to be lifted and dragged even though the inertia above
    // leaves it out.
    const SlopeForces f = slopeForces(loadWeight + carriage, D(m, kFriction), D(m, kAngle));

    ChainStepOutput out = passOn(in);
    out.Inertia = inertia;
    out.OwnInertia = mdFctGetLinearActuatorInertia(m) * kInternalScale;
    if (p > 0 && eta > 0) {
        const double perForce = 1 / (p * 2 * kPi * eta);
        // Same conversion as for the leadscrew, with the actuator's friction torque in the place
        // of the preload. Without a lead both torques keep their initial values and the friction
        // torque is left out too.
        out.LoadTorque = (f.Slope + thrust + f.Friction) * perForce + frictionTorque;
        out.FrictionTorque = f.Friction * perForce + frictionTorque;
    }
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcCenterWinderStep(AxisRecord& axis, int16_t k) {
    using namespace RollerParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(false);
    const RollerValues v = mFctCalcRollerValues(m);
    const double i = mdFctGetRadiusRatio(v.OuterRadius2, v.OuterRadius1);
    const double frictionTorque = P(m, kFrictionTorque) * kInternalScale;

    ChainStepOutput out = passOn(in);
    // The web turns the second rolls, so their inertia is reflected to the first by 1 / i². With i
    // = 2, three rolls of 8 and a first roll of 5 the result is 24 / 4 + 5 = 11.
    out.Inertia = (1 / i) * (1 / i) * (v.Inertia2 * v.Count2) + v.Inertia1;
    out.OwnInertia = out.Inertia;
    out.LoadTorque = P(m, kWebTension) * v.OuterRadius1 + frictionTorque;
    out.FrictionTorque = frictionTorque;
    mSubFinishChainStep(axis, k, out);
}

void mSubCalcSurfaceWinderStep(AxisRecord& axis, int16_t k) {
    using namespace RollerParam;
    const MechanismRecord& m = mFctGetStepMechanism(axis, k);
    const ChainStepInput in = mFctGetChainStepInput(false);
    const RollerValues v = mFctCalcRollerValues(m);
    const double i = mdFctGetRadiusRatio(v.OuterRadius1, v.OuterRadius2);
    const double frictionTorque = P(m, kFrictionTorque) * kInternalScale;

    ChainStepOutput out = passOn(in);
    // The i² inside cancels the factor in front, leaving Count2 x Inertia2 + Inertia1 / i². With i
    // = 4, two rolls of 3 and Inertia1 = 32: (48 + 32) / 16 + 3 = 8.
    out.Inertia = (1 / i) * (1 / i) * ((v.Count2 - 1) * v.Inertia2 * i * i + v.Inertia1) + v.Inertia2;
    out.OwnInertia = out.Inertia;
    // Dividing by i moves the web's torque from the first roll to the shaft of the second.
    out.LoadTorque = P(m, kWebTension) * v.OuterRadius1 / i + frictionTorque;
    out.FrictionTorque = frictionTorque;
    mSubFinishChainStep(axis, k, out);
}
