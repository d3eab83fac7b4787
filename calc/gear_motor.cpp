/*
 * Builds a gearhead description from stored motor parameters and moves a segment's demand from the
 * gearhead output to the motor shaft. Axis and catalog motor records go through the same template.
 */
#include "calc/gear_motor.h"

#include <cmath>
#include <cstddef>

#include "calc/rotary_axis.h"

double mdFctGearSpeedFactor(double ratio) { return std::isfinite(ratio) && ratio > 0 ? ratio : 1; }

MotorGear mFctMakeMotorGear(double ratio, double gearInertia) {
    MotorGear g;
    // NaN, infinite, zero and negative ratios keep the default ratio of 1, so mSubToMotorShaft
    // doesn't divide by 0 for them; their gear inertia is dropped too.
    if (std::isfinite(ratio) && ratio > 0) {
        g.Ratio = ratio;
        g.Inertia = std::isfinite(gearInertia) ? gearInertia : 0;
    }
    return g;
}

namespace {

template <typename Parameters>
MotorGear gearOf(const Parameters& parameters, int16_t count) {
    const int16_t n = mnFctBoundCount(count, kMaxMotorParameters);
    if (n <= kMotorParamGearRatio) return {};
    double inertia = 0;
    if (n > kMotorParamGearInertia) {
        const ParameterRecord& j = parameters[static_cast<std::size_t>(kMotorParamGearInertia)];
        inertia = j.Data * j.Factor;
    }
    return mFctMakeMotorGear(parameters[static_cast<std::size_t>(kMotorParamGearRatio)].Data, inertia);
}

}  // namespace

MotorGear mFctGetAxisMotorGear(const AxisRecord& axis) {
    if (!axis.MotorDefined || axis.MotorIdentifier == kMotorNone) return {};
    return gearOf(axis.MotorParameters, axis.MotorDataNumber);
}

MotorGear mFctGetMotorRecordGear(const MotorRecord& motor) { return gearOf(motor.Parameters, motor.MotorDataNumber); }

void mSubToMotorShaft(const MotorGear& gear, double motorInertia, ShaftTorqueInput& in) {
    const double i = gear.Ratio;
    const double eta = gear.Efficiency > 0 ? gear.Efficiency : 1;
    in.StartVelocity *= i;
    in.EndVelocity *= i;
    in.Acceleration *= i;
    // With i = 5 an inertia of 0.05 kg·m² at the output becomes 0.002 here; the motor and gear
    // inertias already belong to the motor shaft and are added undivided.
    in.Inertia = in.Inertia / (i * i) + motorInertia + gear.Inertia;
    in.LoadTorque /= i * eta;
    in.FrictionTorque /= i * eta;
}
