/*
 * Measures motors against what an axis demands and hands out the axis's stored results as plain
 * numbers. The margin functions first rerun the torque or force calculation, which refreshes the
 * axis record, and then divide a motor parameter by the demand read back from that record. The
 * demand array and the single-result readers take the record as it stands. Anything that needs the
 * reflected inertia runs a chain walk, with the demand groups saved before it and put back after
 * it. The load-side speeds do not come from the stored results but from a fresh solve of the
 * motion profile.
 */
#include "calc/selection_values.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/chain_walk.h"
#include "calc/gear_motor.h"
#include "calc/linear_force.h"
#include "calc/motion_segments.h"
#include "calc/rotary_axis.h"
#include "calc/segment_solver.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

// a / b, 0 when b is 0 or the quotient is no number.
double quotient(double a, double b) {
    if (b == 0) return 0;
    const double q = a / b;
    // A very small b can overflow the quotient to infinity, and a NaN operand passes the zero test
    // above; both end up as 0 here.
    return std::isfinite(q) ? q : 0;
}

// The torque demand of the chosen group in basic units.
struct TorqueDemand {
    double speed = 0, rms = 0, peak = 0;
};
TorqueDemand readTorqueDemand(const AxisRecord& axis, bool withMotor) {
    TorqueDemand d;
    // The speed is the same with and without the motor, so withMotor only switches the two torques
    // between the demand fields and RotaryResults 3 and 4.
    d.speed = mdFctGetResultInBasicUnits(axis.RotaryResults[0], kUnitTypeAny);
    d.rms = mdFctGetResultInBasicUnits(withMotor ? axis.RmsTorqueDemand : axis.RotaryResults[3], kUnitTypeTorque);
    d.peak = mdFctGetResultInBasicUnits(withMotor ? axis.PeakTorqueDemand : axis.RotaryResults[4], kUnitTypeTorque);
    return d;
}

void checkRequirementIndex(int16_t k) {
    // The test runs on the signed value, because callers cast k to size_t afterwards and a
    // negative index would turn into a huge one there.
    if (k < 0 || k >= kAxisResultCount) throw CalculationError("requirement " + std::to_string(k) + " out of range");
}

}  // namespace

double mdFctGetMotorRecordValue(const MotorRecord& motor, int16_t k) {
    // An index past the record's count reads as 0, which callers cannot tell from a parameter
    // whose value is 0.
    if (k < 0 || k >= mnFctBoundCount(motor.MotorDataNumber, kMaxMotorParameters)) return 0;
    const ParameterRecord& p = motor.Parameters[static_cast<std::size_t>(k)];
    return k == kMotorParamGearRatio ? p.Data : p.Data * p.Factor;
}

double mdFctGetResultInBasicUnits(const ResultRecord& result, int16_t unitType) {
    return result.Value * mdFctGetBasicUnitFactor(unitType, result.UnitID);
}

double mdFctGetReflectedLoadInertia(int16_t number) {
    AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    // The walk resets every demand result; the demand groups are put back afterwards.
    const std::array<ResultRecord, 6> kept = {axis->RotaryResults[3], axis->RotaryResults[4], axis->RotaryResults[5],
                                              axis->RmsTorqueDemand,  axis->PeakTorqueDemand, axis->MaxSpeedDemand};
    // Looks the axis up again by number instead of relying on the pointer taken before the walk.
    // RotaryResults 0 to 2 are not in the saved set, so after this call they hold what the new
    // walk left there.
    const auto restore = [number, &kept]() {
        AxisRecord& a = *mFctFindAxis(number);
        a.RotaryResults[3] = kept[0];
        a.RotaryResults[4] = kept[1];
        a.RotaryResults[5] = kept[2];
        a.RmsTorqueDemand = kept[3];
        a.PeakTorqueDemand = kept[4];
        a.MaxSpeedDemand = kept[5];
    };
    try {
        mSubCalcMechanismChain(number);
    } catch (const CalculationError&) {
        // The demand groups go back before the exception passes on, so a caller that handles a
        // failed walk still finds its earlier torques.
        restore();
        throw;
    }
    restore();
    // Element 1 is the result wanted from the walk. It is not among the restored elements, so
    // reading it after restore() still gives the new value.
    return mdFctGetResultInBasicUnits(mFctFindAxis(number)->RotaryResults[1], kUnitTypeInertia);
}

double mdFctGetMotorInertiaRatio(const MotorRecord& motor, double loadInertia, double& reflected) {
    const double motorInertia =
        mdFctGetMotorRecordValue(motor, kMotorParamInertia) + mdFctGetMotorRecordValue(motor, kMotorParamBrakeInertia);
    const double ratio = mdFctGetMotorRecordValue(motor, kMotorParamGearRatio);
    // Inertia falls with the square of the gear ratio: a load of 0.08 through a ratio of 4 gives
    // 0.08 / 16 = 0.005, and a gear inertia of 0.001 makes it 0.006. Without a positive ratio the
    // load passes unchanged and the gear inertia is left out as well.
    reflected = ratio > 0 ? loadInertia / (ratio * ratio) + mdFctGetMotorRecordValue(motor, kMotorParamGearInertia)
                          : loadInertia;
    return quotient(reflected, motorInertia);
}

double mdFctGetRotaryMotorMargins(int16_t number, const MotorRecord& motor, int16_t kind, bool withMotor) {
    if (mFctFindAxis(number) == nullptr) return 0;
    try {
        // Has to come before the demand is read, since it refreshes the fields that
        // readTorqueDemand picks. It runs for every kind, so even a call that ends in the default
        // branch recalculates the axis.
        mSubCalcRotaryRMSTorque(number, withMotor);
        const TorqueDemand d = readTorqueDemand(*mFctFindAxis(number), withMotor);
        switch (kind) {
            case 2:
                // A gear motor's speed limit is that of its motor shaft.
                return quotient(mdFctGetMotorRecordValue(motor, kMotorParamMaxSpeed),
                                d.speed * mFctGetMotorRecordGear(motor).Ratio) *
                       100;
            // With a rated torque of 6, a demand of 4 and a factor of 1.25 the margin is 6 / (4 ×
            // 1.25) × 100 = 120; 100 means the motor just covers the demand including the factor.
            case 3:
                return quotient(mdFctGetMotorRecordValue(motor, kMotorParamNominalTorque), d.rms * gdMinTorqueFactor) *
                       100;
            case 4:
                return quotient(mdFctGetMotorRecordValue(motor, kMotorParamMaxTorque), d.peak * gdMinTorqueFactor) *
                       100;
            case 0:
            case 5: {
                double reflected = 0;
                // Called only to fill reflected; the returned ratio is dropped because the margin
                // below is its inverse. A motor inertia of 0.003 against a reflected 0.006 is a
                // ratio of 2 but a margin of 50, so a larger value means a relatively stronger
                // rotor.
                mdFctGetMotorInertiaRatio(motor, mdFctGetReflectedLoadInertia(number), reflected);
                const double motorInertia = mdFctGetMotorRecordValue(motor, kMotorParamInertia) +
                                            mdFctGetMotorRecordValue(motor, kMotorParamBrakeInertia);
                return quotient(motorInertia, reflected) * 100;
            }
            default: return 0;
        }
    } catch (const CalculationError&) {
        // Catches a failure of the torque calculation as well as one that
        // mdFctGetReflectedLoadInertia passes on after restoring the demand groups.
        return 0;
    }
}

double mdFctGetLinearMotorMargins(int16_t number, const MotorRecord& motor, int16_t kind, bool withMotor) {
    if (mFctFindAxis(number) == nullptr) return 0;
    // withMotor plays no part in this calculation and only chooses which pair of results is read
    // below. Unlike in the rotary form, an exception raised here is not turned into 0 but reaches
    // the caller.
    mSubCalcLinearAxis(number);
    const AxisRecord& axis = *mFctFindAxis(number);
    const double speed = mdFctGetResultInBasicUnits(axis.LinearResults[0], kUnitTypeAny);
    const double rms =
        mdFctGetResultInBasicUnits(withMotor ? axis.RmsForceDemand : axis.LinearResults[2], kUnitTypeForce);
    const double peak =
        mdFctGetResultInBasicUnits(withMotor ? axis.PeakForceDemand : axis.LinearResults[3], kUnitTypeForce);
    // The kinds are numbered one lower than in the rotary form (speed is 1 here and 2 there), so a
    // kind cannot be passed from one function to the other unchanged.
    switch (kind) {
        case 1: return quotient(mdFctGetMotorRecordValue(motor, kLinearMotorMaxSpeed), speed) * 100;
        case 2: return quotient(mdFctGetMotorRecordValue(motor, kLinearMotorRatedForce), rms * gdMinTorqueFactor) * 100;
        case 3: return quotient(mdFctGetMotorRecordValue(motor, kLinearMotorPeakForce), peak * gdMinTorqueFactor) * 100;
        default: return 0;
    }
}

bool mbFctGetRotaryDemandArray(int16_t number, std::vector<double>& demand, bool withMotor) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return false;
    // A longer vector keeps its size, and its elements from 4 on are not touched.
    if (demand.size() < 4) demand.resize(4, 0.0);
    const TorqueDemand d = readTorqueDemand(*axis, withMotor);
    demand[0] = d.speed;
    demand[2] = d.rms;
    demand[3] = d.peak;
    // Filled last because it runs a chain walk that rewrites the axis results; the speed in
    // element 0 is therefore the one stored before that walk. A CalculationError from the walk
    // passes through to the caller.
    demand[1] = mdFctGetReflectedLoadInertia(number);
    return true;
}

double mdFctGetRotaryDemandValues(int16_t number, std::vector<double>& speeds) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) {
        speeds.assign(1, 0.0);
        return 0;
    }
    const int16_t n = mnFctBoundCount(axis->NumberOfMotionSegments, kMaxMotionSegments);
    speeds.assign(static_cast<std::size_t>(n) + 1, 0.0);
    if (n == 0) return 0;
    std::vector<double> values;
    // Basic units without the motor-shaft scaling give speeds at the load, so a single factor
    // turns all of them into rpm.
    mSubCalcMotionProfile(number, -1, values, true, false);
    const double toRpm = mdFctGetConversionFactor(kBasicRotarySpeedUnit, kRpmUnit);
    double largest = 0;
    for (int16_t i = 0; i < n; ++i) {
        const std::size_t j = static_cast<std::size_t>(kSegValueCount) * static_cast<std::size_t>(i);
        // Should the solver return fewer values than the segment count asks for, the remaining
        // speeds keep the 0 they were filled with.
        if (j + kSegEndVelocity >= values.size()) break;
        const double vs = values[j + kSegStartVelocity] * toRpm;
        const double ve = values[j + kSegEndVelocity] * toRpm;
        // The sign survives the comparison of magnitudes: a start of 10 rev/s and an end of -30
        // rev/s store -1800 rpm, while largest becomes 1800.
        const double v = std::fabs(vs) < std::fabs(ve) ? ve : vs;
        speeds[static_cast<std::size_t>(i)] = v;
        if (std::fabs(v) > largest) largest = std::fabs(v);
    }
    return largest;
}

int16_t mnFctGetRotarySideSpeeds(int16_t number, std::vector<double>& speeds) {
    speeds.assign(1, 0.0);
    if (mFctFindAxis(number) == nullptr) return 0;
    std::vector<double> values;
    // Solved for all segments on the load side, as in mdFctGetRotaryDemandValues, so the speeds of
    // both functions can be compared.
    mSubCalcMotionProfile(number, -1, values, true, false);
    const double toRpm = mdFctGetConversionFactor(kBasicRotarySpeedUnit, kRpmUnit);
    return mnFctGetSideVelocities(values, mnFctGetNumberOfMotionSegments(number), toRpm, speeds);
}

double mdFctGetRotarySpeedRatio(int16_t number) {
    if (mFctFindAxis(number) == nullptr) return 0;
    std::vector<double> speeds;
    const double load = mdFctGetRotaryDemandValues(number, speeds);
    // The record is looked up after the profile has been solved, and its speed is brought to rpm
    // to match load: 3000 rpm at the motor over 600 rpm at the load gives 5.
    const ResultRecord& motor = mFctFindAxis(number)->RotaryResults[0];
    const double motorSpeed = motor.Value * mdFctGetConversionFactor(motor.UnitID, kRpmUnit);
    return load > 0 ? motorSpeed / load : 0;
}

double mdFctGetRotaryResult(int16_t number, int16_t k, int16_t& unit) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    const ResultRecord* r = k == 0   ? &axis->RmsTorqueDemand
                            : k == 1 ? &axis->PeakTorqueDemand
                            : k == 2 ? &axis->MaxSpeedDemand
                                     : nullptr;
    // Returns before unit is written. mdFctGetRotaryResultInBasicUnits relies on this to notice
    // that nothing was read.
    if (r == nullptr) return 0;
    unit = r->UnitID;
    return r->Value;
}

double mvFctGetLinearResult(int16_t number, int16_t k, int16_t& unit) {
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    const ResultRecord* r = k == 0   ? &axis->RmsForceDemand
                            : k == 1 ? &axis->PeakForceDemand
                            : k == 2 ? &axis->MaxLinearSpeedDemand
                                     : nullptr;
    if (r == nullptr) return 0;
    unit = r->UnitID;
    return r->Value;
}

double mdFctGetRotaryResultInBasicUnits(int16_t number, int16_t k) {
    int16_t unit = -1;
    const double value = mdFctGetRotaryResult(number, k, unit);
    // A unit still at -1 means the accessor found no axis or no such k; the value is then 0 and no
    // conversion factor is looked up for an id that does not exist.
    return unit == -1 ? value : value * mdFctGetBasicUnitFactor(kUnitTypeAny, unit);
}

double mdFctGetLinearResultInBasicUnits(int16_t number, int16_t k) {
    int16_t unit = -1;
    const double value = mvFctGetLinearResult(number, k, unit);
    return unit == -1 ? value : value * mdFctGetBasicUnitFactor(kUnitTypeAny, unit);
}

double mdFctGetRotaryRequirement(int16_t number, int16_t k, int16_t& unit) {
    unit = -1;
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    // Checked only after the axis was found, so an invalid k throws for an existing axis but gives
    // 0 for an unknown one.
    checkRequirementIndex(k);
    const ResultRecord& r = axis->RotaryResults[static_cast<std::size_t>(k)];
    unit = r.UnitID;
    return r.Value;
}

double mvFctGetLinearRequirement(int16_t number, int16_t k, int16_t& unit) {
    unit = -1;
    const AxisRecord* axis = mFctFindAxis(number);
    if (axis == nullptr) return 0;
    checkRequirementIndex(k);
    const ResultRecord& r = axis->LinearResults[static_cast<std::size_t>(k)];
    unit = r.UnitID;
    return r.Value;
}
