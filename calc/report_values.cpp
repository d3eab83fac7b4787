/*
 * Turns a stored axis record and the results of the calculation modules into the numbers and texts
 * a report shows. Functions that take an axis number look the axis up first and give a neutral
 * result when it is not found. Segment power joins two separate calculations, speeds from the load
 * side and torques at the motor shaft, so the speeds are brought to the motor shaft before the two
 * are multiplied. Mechanism results and warnings are read from the record as they stand, while the
 * load inertia is worked out from the load's parameters on each call.
 */
#include "calc/report_values.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/gear_motor.h"
#include "calc/mechanism_values.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

// Example: 95.5 N·m at 1000 rpm gives 95.5 × 1000 / 9550 = 10 kW.
constexpr double kKilowattDivisor = 9550;     // N·m × rpm per kW
constexpr double kHorsepowerDivisor = 63025;  // lb·in × rpm per hp

// k is not checked here; mdFctGetLoadInertia passes positions 0 to 2.
double loadValue(const AxisRecord& axis, std::size_t k) {
    const ParameterRecord& p = axis.LoadParameters[k];
    return p.Data * p.Factor;
}

}  // namespace

// powerUnit is set before the axis is looked up, so the caller gets it even when the arrays stay
// untouched.
void mSubGetRotaryReportValues(int16_t number, std::vector<double>& power, int16_t& powerUnit,
                               std::vector<double>& speeds) {
    const bool metric = gnUnits == 1;
    powerUnit = metric ? kKilowattUnit : kHorsepowerUnit;
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return;
    const int16_t n = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    power.assign(static_cast<std::size_t>(n) + 1, 0.0);
    speeds.assign(static_cast<std::size_t>(n) + 1, 0.0);
    if (n == 0) return;

    // A gear motor turns its motor shaft i times as fast as the chain's drive shaft; its torque
    // below is that of its motor shaft too.
    const double gear = mFctGetAxisMotorGear(*axis).Ratio;
    mdFctGetRotaryDemandValues(number, speeds);
    std::vector<double> torques;
    // Only the torque calculation is guarded: when it fails, the speeds are still reported.
    try {
        int16_t unit = kBasicTorqueUnit;
        double peakSpeed = 0;
        mdFctCalcRotaryAxis(number, torques, unit, peakSpeed, true, false, true);
    } catch (const CalculationError&) {
        torques.assign(1, 0.0);  // no torque: the segments show no power
    }
    // Both ratios are needed because the torques apply behind the gearhead: with a chain ratio of
    // 5 and a gearhead of 3, a load speed of 100 becomes 1500.
    const double r = mdFctGetRotarySpeedRatio(number) * gear;
    const double toEnglish = mdFctGetConversionFactor(kBasicTorqueUnit, kPoundInchUnit);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) && i < speeds.size(); ++i) {
        // The torque list can be shorter than the segment list, as after a failure; missing
        // entries count as 0.
        double torque = i < torques.size() ? torques[i] : 0;
        if (!metric) torque *= toEnglish;
        // The speed is scaled in place before the power line reads it; swapping the two lines
        // would give the power at the load-side speed.
        speeds[i] *= r;
        power[i] = torque * speeds[i] / (metric ? kKilowattDivisor : kHorsepowerDivisor);
    }
}

double mdFctGetMechanismResult(int16_t number, int16_t k, int16_t j, int16_t& unit) {
    unit = -1;
    const AxisRecord* axis = mFctFindAxis(number);
    // An unknown axis returns before the index checks, so it never throws, whatever k and j are.
    if (axis == nullptr) return 0;
    if (k < 0 || k >= mnFctBoundCount(axis->NumberOfMechanisms, kMaxMechanisms))
        throw CalculationError("mechanism " + std::to_string(k) + " is not in the chain");
    if (j < 0 || j >= kMechanismResultCount) throw CalculationError("mechanism result " + std::to_string(j));
    const ResultRecord& r = axis->Mechanisms[static_cast<std::size_t>(k)].Results[static_cast<std::size_t>(j)];
    unit = r.UnitID;
    return r.Value;
}

// Each case forms the inertia from weight over gravity, and the common division by kInternalScale
// at the end brings it to the returned unit.
double mdFctGetLoadInertia(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    const auto P = [axis](std::size_t k) { return loadValue(*axis, k); };
    const double w = axis->LoadWeight.Value;
    double j = 0;
    switch (axis->LoadIdentifier) {
        // Half the mass times the radius squared; P(1) is a diameter and is halved first, so 4
        // gives r = 2 and j = 4 × w / kTwoGravity.
        case kLoadRotarySolidCylinder: {
            const double r = P(1) / 2;
            j = w * r * r / kTwoGravity;
            break;
        }
        // With an inner diameter of 0 this equals the solid cylinder.
        case kLoadRotaryHollowCylinder: {
            const double r1 = P(1) / 2;
            const double r2 = P(2) / 2;
            j = (r1 * r1 + r2 * r2) * w / kTwoGravity;
            break;
        }
        case kLoadRotaryBlock: j = (P(1) * P(1) + P(2) * P(2)) * (w / kGravity) / 12; break;
        // Multiplied by the scale only to cancel the division at the end: the entered inertia
        // comes back unchanged.
        case kLoadRotaryInertia: j = P(0) * kInternalScale; break;
        default: break;
    }
    return j != 0 ? j / kInternalScale : 0;
}

std::string msFctFormatValueWithUnit(double value, int16_t unitType, int16_t storedUnit, std::string& unitText,
                                     const std::string& unitClass) {
    // A local copy of the chosen position, so the lookup below cannot alter the user's choice.
    int16_t position = mnFctGetUnitCode(unitType);
    const int16_t target = mnFctGetUnitIDForSystem(unitType, position, unitClass);
    const double f = mdFctGetConversionFactor(storedUnit, target);
    double converted = value * f;
    // The sign of the factor selects the method: above 0 it multiplies, 0 means no plain factor
    // exists and the lead/pitch conversion decides, below 0 the result is a reciprocal.
    if (f == 0) {
        ParameterRecord record;
        record.Data = value;
        converted = mdFctConvertLeadPitch(storedUnit, target, record);
    } else if (f < 0) {
        // A reciprocal pair (-1), or the reciprocal of the scaled value.
        const double x = -f * value;
        // With f = -2 and a value of 4 the result is 1 / 8 = 0.125; a value of 0 stays 0 instead
        // of dividing by zero.
        converted = x == 0 ? 0 : 1 / x;
    }
    unitText = msFctGetUnitText(target);
    return msFctFormatNumber(converted);
}

std::string msFctGetAxisWarningText(int16_t number, int16_t k, int16_t n) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return "";
    // A negative count is set to 0 before the cast, which would otherwise make it huge; the list
    // size limits a count that is too large.
    const std::size_t count = std::min(
        static_cast<std::size_t>(axis->NumberOfWarnings > 0 ? axis->NumberOfWarnings : 0), axis->Warnings.size());
    int16_t found = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const WarningRecord& w = axis->Warnings[i];
        if (w.MechanismIndex != k) continue;
        // n counts only the warnings of mechanism k: n = 0 gives its first one, n = 2 its third,
        // whatever lies between them in the list.
        if (++found > n) return msFctGetResText(kTextWarningPrefix) + msFctGetResText(w.MessageID);
    }
    return "";
}
