/*
 * Converts the parameters of the stored axes one axis after another: motor, mechanism and load
 * parameters for every axis, quick set-up and segment values only for a linear profile. Linear
 * values can be stored under neutral types, so such a record carries a linear type just for the
 * conversion. An exception ends the run at the axis that raised it, and the axes before it stay
 * converted.
 */
#include "calc/unit_system_change.h"

#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "core/settings.h"
#include "core/units.h"

namespace {

// Converts the record under a linear unit type and then gives it the neutral type.
void convertAs(ParameterRecord& record, int16_t linearType, int16_t neutralType) {
    // The linear type has to be in place before the call, because the target unit is chosen by
    // type.
    record.UnitType = linearType;
    mSubConvertParameterToUnitSystem(record, gnUnits);
    record.UnitType = neutralType;
}

int16_t linearTwin(int16_t unitType) {
    switch (unitType) {
        case kUnitTypeDistance: return kUnitTypeLinearLength;
        case kUnitTypeSpeed: return kUnitTypeLinearSpeed;
        case kUnitTypeAcceleration: return kUnitTypeLinearAcceleration;
        // A type without a linear counterpart passes through both twin functions unchanged, so it
        // is converted as it is.
        default: return unitType;
    }
}

int16_t neutralTwin(int16_t unitType) {
    switch (unitType) {
        case kUnitTypeLinearLength: return kUnitTypeDistance;
        case kUnitTypeLinearSpeed: return kUnitTypeSpeed;
        case kUnitTypeLinearAcceleration: return kUnitTypeAcceleration;
        default: return unitType;
    }
}

void convertAxis(AxisRecord& axis) {
    for (int16_t k = 0; k < mnFctBoundCount(axis.MotorDataNumber, kMaxMotorParameters); ++k)
        mSubConvertParameterToUnitSystem(axis.MotorParameters[k], gnUnits);

    for (int16_t m = 0; m < mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms); ++m) {
        MechanismRecord& mechanism = axis.Mechanisms[m];
        for (int16_t p = 0; p < mnFctBoundCount(mechanism.DataNumber, kMaxMechanismParameters); ++p) {
            ParameterRecord& parameter = mechanism.Parameters[p];
            // A speed held in a rotary unit matches neither branch and keeps its unit.
            if (parameter.UnitType != kUnitTypeSpeed)
                mSubConvertParameterToUnitSystem(parameter, gnUnits);
            else if (mbFctIsLinearUnit(parameter.UnitID))
                convertAs(parameter, kUnitTypeLinearSpeed, kUnitTypeSpeed);  // a speed type holding a linear unit
        }
    }

    for (int16_t k = 0; k < mnFctBoundCount(axis.LoadDataNumber, kMaxLoadParameters); ++k)
        mSubConvertParameterToUnitSystem(axis.LoadParameters[k], gnUnits);

    // A linear profile keeps the neutral types 1, 4 and 7 while holding linear units.
    if (axis.MotionMode != 1) return;
    // The last quick set-up parameter is left out of the conversion.
    for (int16_t k = 0; k < kQuickSetupParameterCount - 1; ++k) {
        ParameterRecord& parameter = axis.QuickSetupParameters[k];
        const int16_t linearType = linearTwin(parameter.UnitType);
        // A parameter that arrives with a linear type also ends up with the neutral one.
        convertAs(parameter, linearType, neutralTwin(linearType));
    }
    for (int16_t k = 0; k < mnFctBoundCount(axis.NumberOfMotionSegments, kMaxMotionSegments); ++k) {
        MotionSegmentRecord& segment = axis.Segments[k];
        // Only these four fields of a segment are converted.
        convertAs(segment.StartVelocity, kUnitTypeLinearSpeed, kUnitTypeSpeed);
        convertAs(segment.EndVelocity, kUnitTypeLinearSpeed, kUnitTypeSpeed);
        convertAs(segment.Acceleration, kUnitTypeLinearAcceleration, kUnitTypeAcceleration);
        convertAs(segment.Distance, kUnitTypeLinearLength, kUnitTypeDistance);
    }
}

}  // namespace

void mSubConvertAllAxesUnits() {
    const int16_t n = mnFctGetAxesUpperBound();
    for (int16_t i = 0; i < n; ++i) {
        try {
            convertAxis(gAxes[i]);
        } catch (const std::exception& e) {
            throw AxisCalculationError(gAxes[i].Number, e.what());
        }
    }
}
