/*
 * Computes input revolutions per unit of linear travel from a lead or a driven diameter, and tests
 * whether mechanism data is complete. The conversion picks a formula by mechanism type, which
 * yields a value together with its matching unit, and then rescales both to the basic pitch unit
 * on request. The completeness check finds the axis, settles the index range and asks the test for
 * a single mechanism, which borrows the inertia formulas for couplings and disks.
 */
#include "calc/linear_output.h"

#include "calc/axis_store.h"
#include "calc/mechanism_values.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

// A pitch/lead record: a revolutions-per-length unit as it stands, a length-per-revolution
// unit by its reciprocal in the partner unit.
void pitchConversion(const ParameterRecord& lead, double& value, int16_t& unit) {
    // Value and unit have to change together. A lead of 5 length units per revolution becomes 1 /
    // 5 = 0.2 revolutions per length unit, so it needs the partner unit's id; the division is why
    // that branch demands a positive Data.
    if (mbFctIsPairedUnit(lead.UnitID)) {
        value = lead.Data;
        unit = lead.UnitID;
    } else if (lead.Data > 0) {
        value = 1 / lead.Data;
        unit = mnFctGetNonProportionalPartner(lead.UnitID);
    } else {
        value = 0;
        unit = lead.UnitID;
    }
}

// A roller or pulley on the motor shaft: one revolution per circumference.
void circumferenceConversion(const ParameterRecord& diameter, double& value, int16_t& unit) {
    // The unit is set even when the diameter gives no usable value. A diameter of 100 gives 1 /
    // (pi * 100), about 0.00318 revolutions per length unit.
    unit = mnFctLengthUnitToPairedUnit(diameter.UnitID);
    value = diameter.Data > 0 ? 1 / (kPi * diameter.Data) : 0;
}

}  // namespace

bool mbFctIsLinearMechanism(int16_t mechanismId) {
    switch (mechanismId) {
        case kMechConveyor:
        case kMechLeadscrew:
        case kMechRackPinion:
        case kMechNipRoll:
        case kMechWinder1:
        case kMechWinder2:
        case kMechCorvaneActuator: return true;
        default: return false;
    }
}

bool mbFctGetLinearConversion(const MechanismRecord& mechanism, double& value, int16_t& unit, bool toBasic) {
    value = -1.0;
    unit = -1;
    const auto& par = mechanism.Parameters;
    switch (mechanism.Identifier) {
        case kMechLeadscrew: pitchConversion(par[LeadscrewParam::kLead], value, unit); break;
        case kMechCorvaneActuator: pitchConversion(par[LinearActuatorParam::kLead], value, unit); break;
        case kMechRackPinion: pitchConversion(par[RackPinionParam::kLead], value, unit); break;
        case kMechConveyor: {
            const ParameterRecord& motorPulley = par[ConveyorParam::kMotorPulleyDiameter];
            if (motorPulley.UnitID == par[ConveyorParam::kLoadPulleyDiameter].UnitID) {
                circumferenceConversion(motorPulley, value, unit);
            } else {
                // The diameter in its basic unit, beside the basic length unit's id.
                const double diameter = motorPulley.Data * motorPulley.Factor;
                // The product is tested as well as Data, because a Factor of 0 would otherwise
                // lead to a division by zero.
                value = (motorPulley.Data > 0 && diameter > 0) ? 1 / (kPi * diameter) : 0;
                unit = mnFctGetBasicUnitID(motorPulley.UnitType);
            }
            break;
        }
        case kMechNipRoll:
        case kMechWinder1: circumferenceConversion(par[RollerParam::kRoller1OuterDiameter], value, unit); break;
        case kMechWinder2: circumferenceConversion(par[RollerParam::kRoller2OuterDiameter], value, unit); break;
        default: return false;
    }

    if (toBasic) {
        const double factor = mdFctGetBasicUnitFactor(kUnitTypePitch, unit);
        const int16_t basicUnit = mnFctGetBasicUnitID(kUnitTypePitch);
        // A factor of 0 stands for a unit that multiplication cannot bring to the basic one, so
        // the value takes the lead/pitch conversion instead, in a temporary record of which only
        // Data is set here.
        if (factor != 0) {
            value *= factor;
        } else {
            ParameterRecord record;
            record.Data = value;
            value = mdFctConvertLeadPitch(unit, basicUnit, record);
        }
        unit = basicUnit;
    }
    return true;
}

bool mbFctIsMechanismDataComplete(const MechanismRecord& mechanism) {
    switch (mechanism.Identifier) {
        // A zero field does not settle the matter for couplings and disks: their weight can be
        // entered or formed from density and dimensions, so a nonzero inertia is the test.
        case kMechCoupling: return mdFctCalcCouplingInertia(mechanism) != 0;
        case kMechDisk: return mdFctCalcDiskInertia(mechanism) != 0;
        default: {
            const int16_t count = mnFctBoundCount(mechanism.DataNumber, kMaxMechanismParameters);
            for (int16_t j = 0; j < count; ++j) {
                const ParameterRecord& p = mechanism.Parameters[static_cast<size_t>(j)];
                if (p.Data == 0 && p.Status == 0) return false;
            }
            return true;
        }
    }
}

bool mbFctCheckMechanismData(int16_t axisNumber, int16_t k) {
    const AxisRecord* axis = mFctFindAxis(axisNumber);
    if (axis == nullptr) return false;
    const int16_t count = mnFctBoundCount(axis->NumberOfMechanisms, kMaxMechanisms);
    // The empty chain is answered before k is looked at, so last cannot become -1. With three
    // mechanisms, k = -1 checks 0 to 2 and k = 2 checks only that one.
    if (count < 1) return true;
    int16_t first = k, last = k;
    if (k == -1) {
        first = 0;
        last = static_cast<int16_t>(count - 1);
    } else if (k < 0 || k > count - 1) {
        return true;  // nothing of the chain to check
    }
    for (int16_t j = first; j <= last; ++j)
        if (!mbFctIsMechanismDataComplete(axis->Mechanisms[static_cast<size_t>(j)])) return false;
    return true;
}
