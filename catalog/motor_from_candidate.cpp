/*
 * Builds an axis's motor record from a search candidate. The two public builders lay out the
 * candidate's values in the order of the motor parameters, buildMotor fills the record's texts and
 * supply values, and putValue turns each number from its basic unit into the chosen one. The two
 * setters store the record only when the whole build succeeds.
 */
#include "catalog/motor_from_candidate.h"

#include <array>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "core/settings.h"
#include "core/units.h"

namespace {

// The rotary count. A linear motor fills the first 7 and passes that number on, so the zeros
// behind them are not used.
constexpr std::size_t kCandidateValues = 10;

// Puts value (basic unit) into parameter k in the chosen unit of its type (a type whose units
// both systems share, such as rotary speed, takes them from class "NA"); False for a factor of 0.
bool putValue(ParameterRecord& p, double value, const std::string& unitClass) {
    int16_t position = mnFctGetUnitCode(p.UnitType);
    p.UnitID = mnFctGetUnitIDForSystem(p.UnitType, position, unitClass);
    // No unit in the chosen class: the class shared by both systems is tried before the factor is
    // looked up.
    if (p.UnitID == -1) {
        position = mnFctGetUnitCode(p.UnitType);
        p.UnitID = mnFctGetUnitIDForSystem(p.UnitType, position, "NA");
    }
    int16_t type = p.UnitType;
    p.Factor = mdFctGetBasicUnitFactor(type, p.UnitID);
    if (p.Factor == 0) return false;
    // With a factor of 1000 a basic value of 5000 is stored as 5.
    p.Data = value / p.Factor;
    p.UnitText = msFctGetUnitText(p.UnitID);
    return true;
}

// The candidate type is a template parameter because the texts and supply values have the same
// names in both records. On False the motor may be partly filled and must not be stored.
template <typename Candidate>
bool buildMotor(int16_t axis, const Candidate& candidate, int16_t defaultType,
                const std::array<double, kCandidateValues>& values, std::size_t valueCount, MotorRecord& motor) {
    if (mFctFindAxis(axis) == nullptr) return false;
    const std::string unitClass = gnUnits == 1 ? "M" : "EE";
    MotorRecord fresh;
    motor = fresh;
    // A result of 0 means the axis has no motor yet, so the defaults of the given type supply the
    // fields that the candidate does not set.
    if (mnFctGetMotorRecord(axis, motor) == 0) mSubFillMotorRecord(motor, defaultType);
    motor.MotorIdentifier = candidate.MotorTypeID;
    motor.MotorManufacturer = candidate.ManufacturerName;
    motor.MotorProductFamily = candidate.FamilyName;
    motor.MotorProductKey = candidate.ProductKey;
    motor.Drive = candidate.DriveName;
    motor.sVoltage = candidate.sVoltage;
    motor.dVoltage = candidate.dVoltage;
    motor.AmbTemp = candidate.AmbTemp;
    for (std::size_t k = 0; k < valueCount; ++k)
        if (!putValue(motor.Parameters[k], values[k], unitClass)) return false;
    return true;
}

}  // namespace

bool mbFctBuildMotorFromRotaryResult(int16_t axis, const RotaryCandidateRecord& c, bool brake, MotorRecord& motor) {
    // Without a brake its inertia and weight go in as 0, which also overwrites those of the axis's
    // earlier motor.
    const std::array<double, kCandidateValues> values = {c.MaxSpeed,
                                                         c.NominalTorque,
                                                         c.MaxTorque,
                                                         c.Inertia,
                                                         c.Kt,
                                                         c.Weight,
                                                         brake ? c.BrakeInertia : 0,
                                                         c.GearRatio,
                                                         c.GearInertia,
                                                         brake ? c.BrakeWeight : 0};
    return buildMotor(axis, c, kMotorGeneric, values, kCandidateValues, motor);
}

bool mbFctBuildMotorFromLinearResult(int16_t axis, const LinearCandidateRecord& c, MotorRecord& motor) {
    const std::array<double, kCandidateValues> values = {c.MaxSpeed,      c.NominalForce, c.MaxForce, c.ForcerMass,
                                                         c.FrictionForce, c.MotorKb,      c.Weight};
    return buildMotor(axis, c, kMotorLinear, values, 7, motor);
}

void mSubSetMotorFromRotaryResult(int16_t axis, const RotaryCandidateRecord& candidate, bool brake) {
    MotorRecord motor;
    if (mbFctBuildMotorFromRotaryResult(axis, candidate, brake, motor)) mSubSetMotorRecord(axis, motor, false);
}

void mSubSetMotorFromLinearResult(int16_t axis, const LinearCandidateRecord& candidate) {
    MotorRecord motor;
    if (mbFctBuildMotorFromLinearResult(axis, candidate, motor)) mSubSetMotorRecord(axis, motor, false);
}
