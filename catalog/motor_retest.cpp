#include "catalog/motor_retest.h"

#include <exception>

#include "calc/axis_data.h"
#include "calc/linear_force.h"
#include "calc/linear_force_check.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/candidate_checks.h"
#include "catalog/candidate_rating.h"
#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/performance_curves.h"
#include "catalog/search_support.h"
#include "core/settings.h"
#include "core/units.h"

namespace q = catalog_query;

namespace {

constexpr int16_t kServoType = 12;
constexpr int16_t kStepperType = 15;

double basicValue(double value, int16_t unitType, int16_t unit) {
    return value * mdFctGetBasicUnitFactor(unitType, unit);
}

// The first motor row of the key and its first pairing of the drive name; False without a motor.
bool readMotor(const std::string& catalog, const std::vector<std::string>& names, const CatalogDatabaseList& databases,
               const std::string& manufacturer, const std::string& family, const std::string& productKey,
               const std::string& driveName, bool rotary, int16_t& motorType, MotorRow& motor, PairingRow& pairing,
               bool& pairingFound) {
    platform::db::Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return false;
    const int16_t manufacturerId = mnFctFindManufacturerId(*db, manufacturer);
    int16_t familyId = 0;
    mSubFindFamily(*db, manufacturerId, family, familyId, motorType);
    std::vector<MotorRow> rows;
    mSubReadMotorRows(*db, catalog, manufacturerId, familyId, productKey, rotary, rows);
    if (rows.empty()) return false;
    motor = std::move(rows.front());
    std::vector<PairingRow> pairings;
    mSubReadPairingRows(*db, motor.ID, driveName, rotary, pairings);
    pairingFound = !pairings.empty();
    if (pairingFound) pairing = pairings.front();
    return true;
}

// The model's verdicts on the named drive, recorded into the flags; the drive record tested
// (nullptr when the name is not in the table or the pair could not be tested).
template <typename Candidate>
const DriveRecord* testWithModel(MotorModelBinding& binding, const MotorRow& motor, const std::string& driveName,
                                 Candidate& c) {
    c.PeakCurveFound = c.PeakCurveOk = c.ContCurveFound = c.ContCurveOk = true;
    c.PretestOk = c.ThermalOk = true;
    c.PretestText.clear();
    c.ThermalText.clear();
    const auto notTested = [&c](const std::string& why) {
        c.PretestOk = false;
        c.PretestText = why;
        c.ThermalOk = false;
        c.PeakCurveOk = c.ContCurveOk = false;
    };
    int16_t position = binding.mnFctFindDrivePosition(driveName);
    if (position == 0) {
        notTested(msFctDriveNotInTableText(driveName, binding.msFctGetCatalog()));
        return nullptr;
    }
    std::string failure;
    if (!motor.ModelRead) {
        binding.mSubReportMessage("DLLSubSendMotorParameters: " + motor.ModelFinding);
        notTested(motor.ModelFinding);
        return nullptr;
    }
    if (!binding.mbFctSendMotorRecord(motor.Model, failure)) {
        notTested(failure);
        return nullptr;
    }
    PairTestResult test;
    binding.mSubTestDrive(position, true, test);
    if (!test.Tested) {
        notTested(test.Failure);
        return nullptr;
    }
    if (!test.PretestOk) {
        c.PretestOk = false;
        c.PretestText = test.PretestText;
    }
    if (!test.PointsOk) c.PeakCurveOk = c.ContCurveOk = false;
    if (!test.ThermalOk) {
        c.ThermalOk = false;
        c.ThermalText = test.ThermalText;
    }
    int16_t count = 0;
    return binding.mFctGetDrive(position, count);
}

}  // namespace

std::string msFctDriveNotInTableText(const std::string& driveName, const std::string& catalog) {
    return "The drive \"" + driveName + "\" is not in the drive table of " + catalog + ".";
}

int16_t mnFctEvaluateRotaryMotor(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, const std::string& manufacturer,
                                 const std::string& family, const std::string& productKey,
                                 const std::string& driveName, double loadInertia, double speedDemand,
                                 std::vector<RotaryCandidateRecord>& results, bool append, int16_t axis, bool rate,
                                 bool brake, MotorModelBinding& binding) {
    CatalogBusyPointer pointer;
    CollectedMessages collecting(binding);
    if (!append || results.empty()) {
        mSubStartCandidateArray(results);
        mSubResetRotaryMinima();
    }
    int16_t n = mnFctGetCandidateCount(results);
    std::vector<double> speeds;
    mdFctGetRotaryDemandValues(axis, speeds);
    const double ratio = mdFctGetRotarySpeedRatio(axis);

    int16_t motorType = 0;
    MotorRow motor;
    PairingRow pairing;
    bool pairingFound = false;
    if (readMotor(catalog, names, databases, manufacturer, family, productKey, driveName, true, motorType, motor,
                  pairing, pairingFound)) {
        RotaryCandidateRecord c;
        c.ProductKey = motor.ProductKey;
        c.dVoltage = motor.Voltage;
        c.NominalTorque = motor.NominalTorque;
        c.MaxTorque = motor.MaxTorque;
        c.Inertia = motor.Inertia;
        c.BrakeInertia = motor.BrakeInertia;
        c.MaxSpeed = motor.MaxSpeed;
        c.GearRatio = motor.GearRatio;
        c.GearInertia = motor.GearInertia;
        c.MotorID = motor.ID;
        if (pairingFound) {
            c.DriveID = pairing.ID;
            c.NominalTorque = pairing.Rated;
            c.MaxTorque = pairing.Max;
        }

        double rms = 0;
        double peak = 0;
        try {
            mSubSetMotorFromRotaryResult(axis, c, brake);
            mSubCalcRotaryRMSTorque(axis, true);
            int16_t unit = kBasicTorqueUnit;
            rms = basicValue(mdFctGetRotaryResult(axis, 0, unit), 12, unit);
            unit = kBasicTorqueUnit;
            peak = basicValue(mdFctGetRotaryResult(axis, 1, unit), 12, unit);
        } catch (const std::exception& e) {
            binding.mSubReportMessage("The demand of axis " + std::to_string(axis) + " with the motor " +
                                      motor.ProductKey + " cannot be computed: " + e.what());
        }
        c.ContTorqueOk = motorType == kServoType || static_cast<double>(rms * gdMinTorqueFactor) <= c.NominalTorque;
        c.ReservedCheckOk = true;
        c.BrakeOk = !(brake && c.BrakeInertia == 0);
        const double loadAtMotor = mdFctGetLoadInertiaAtMotor(loadInertia, c.GearRatio, c.GearInertia);
        double inertiaRatio = 0;
        c.InertiaRatioOk = mbFctGetInertiaRatio(loadAtMotor, c.Inertia, c.BrakeInertia, brake, inertiaRatio) &&
                           gdMinInertiaFactor <= inertiaRatio && inertiaRatio <= gdMaxInertiaFactorDiscard;
        c.SpeedOk = c.MaxSpeed >= speedDemand;
        c.Passed = c.ContTorqueOk && c.ReservedCheckOk && c.InertiaRatioOk && c.SpeedOk && c.BrakeOk;
        c.CurveDataOk = true;

        std::vector<CurvePointRecord> curve;
        bool found = false;
        int16_t points = mnFctGetTorqueSpeedCurve(catalog, names, databases, c.MotorID, c.DriveID, motor.Voltage,
                                                  curve, motorType != kStepperType, found);
        if (points == 0 && found) c.CurveDataOk = false;
        if (points > 1) c.PeakCurveFound = true;
        try {
            c.PeakCurveOk = mbFctCheckMotorTorque(axis, speeds, ratio, curve);
        } catch (const std::exception&) {
            c.PeakCurveOk = false;
        }
        points = mnFctGetTorqueSpeedCurve(catalog, names, databases, c.MotorID, c.DriveID, motor.Voltage, curve, false,
                                          found);
        if (points == 0 && found) c.CurveDataOk = false;
        if (points > 1) c.ContCurveFound = true;
        c.ContCurveOk = mbFctCheckMotorLimits(rms, speedDemand * 60, curve);
        if (!c.ContCurveOk) c.Passed = false;
        if (!c.PeakCurveOk) c.Passed = false;

        c.ManufacturerName = manufacturer;
        c.FamilyName = family;
        c.DatabaseName = catalog;
        c.MotorTypeID = motorType;
        c.Kt = motor.Kt;
        c.Weight = motor.Weight;
        c.RmsDemand = rms;
        c.PeakDemand = peak;
        if (motorType == kServoType) {
            const DriveRecord* drive = testWithModel(binding, motor, driveName, c);
            if (!c.ContCurveOk || !c.PeakCurveOk || !c.PretestOk || !c.ThermalOk) c.Passed = false;
            if (drive != nullptr) {
                try {
                    c.NominalTorque = binding.DLLFctGetContTorque(0);
                    c.MaxTorque = binding.DLLFctGetPeakTorque(0);
                } catch (const std::exception& e) {
                    binding.mSubReportMessage("The torques of " + motor.ProductKey + " on " + drive->Dname +
                                              " cannot be read from the motor model: " + e.what());
                    c.Passed = false;
                }
                c.DriveName = drive->Dname;
                c.dVoltage = drive->VsDefault;
                c.sVoltage = drive->VoltageText;
            } else {
                c.DriveName = driveName;
                c.dVoltage = 0;
            }
            c.AmbTemp = mvFctGetAmbientTemperature(axis);
            c.OptPowerIndex = mnFctGetOptPowerIndex(axis);
            c.ChkUserDefinedValue = mnFctGetChkUserDefinedValue(axis);
            c.DriveVoltage = mdFctGetDriveVoltage(axis);
        } else {
            c.DriveName = driveName;
        }
        mbFctAppendCandidate(results, c);
        n = mnFctGetCandidateCount(results);
        mSubUpdateRotaryMinima(rms, peak, loadAtMotor);
    }
    if (rate) mSubRateRotaryResults(results, n, loadInertia, brake);
    return n;
}

int16_t mnFctEvaluateLinearMotor(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, const std::string& manufacturer,
                                 const std::string& family, const std::string& productKey,
                                 const std::string& driveName, double speedDemand,
                                 std::vector<LinearCandidateRecord>& results, bool append, int16_t axis, bool rate,
                                 MotorModelBinding& binding) {
    CatalogBusyPointer pointer;
    CollectedMessages collecting(binding);
    if (!append || results.empty()) {
        mSubStartCandidateArray(results);
        mSubResetLinearMinima();
    }
    int16_t n = mnFctGetCandidateCount(results);
    std::vector<double> velocities;
    mdFctGetLinearPeakVelocity(axis, velocities);

    int16_t motorType = 0;
    MotorRow motor;
    PairingRow pairing;
    bool pairingFound = false;
    if (readMotor(catalog, names, databases, manufacturer, family, productKey, driveName, false, motorType, motor,
                  pairing, pairingFound)) {
        LinearCandidateRecord c;
        c.ProductKey = motor.ProductKey;
        c.MaxSpeed = motor.MaxSpeed * 1000;
        c.NominalForce = motor.NominalForce;
        c.MaxForce = motor.MaxForce;
        c.ForcerMass = motor.ForcerMass * mdFctGetConversionFactor(49, 51);
        c.FrictionForce = motor.FrictionForce;
        c.MotorID = motor.ID;
        if (pairingFound) {
            c.DriveID = pairing.ID;
            c.NominalForce = pairing.Rated;
            c.MaxForce = pairing.Max;
        }

        double rms = 0;
        double peak = 0;
        try {
            mSubSetMotorFromLinearResult(axis, c);
            mSubCalcLinearRMSForce(axis);
            int16_t unit = kBasicForceUnit;
            rms = basicValue(mvFctGetLinearResult(axis, 0, unit), kLinearForceUnitType, unit);
            unit = kBasicForceUnit;
            peak = basicValue(mvFctGetLinearResult(axis, 1, unit), kLinearForceUnitType, unit);
        } catch (const std::exception& e) {
            binding.mSubReportMessage("The demand of axis " + std::to_string(axis) + " with the motor " +
                                      motor.ProductKey + " cannot be computed: " + e.what());
        }
        c.ContForceOk = true;
        c.ReservedCheckOk = true;
        c.SpeedOk = c.MaxSpeed >= speedDemand;
        c.Passed = c.ContForceOk && c.ReservedCheckOk && c.SpeedOk;
        c.CurveDataOk = true;

        std::vector<CurvePointRecord> curve;
        std::vector<CurvePoint> forceCurve;
        bool found = false;
        int16_t points =
            mnFctGetForceSpeedCurve(catalog, names, databases, c.MotorID, c.DriveID, 0, curve, true, found);
        if (points == 0 && found) c.CurveDataOk = false;
        if (points > 1) c.PeakCurveFound = true;
        mSubToForceCurve(curve, forceCurve);
        try {
            c.PeakCurveOk = mbFctCheckLinearForceCurve(axis, velocities, forceCurve);
        } catch (const std::exception&) {
            c.PeakCurveOk = false;
        }
        points = mnFctGetForceSpeedCurve(catalog, names, databases, c.MotorID, c.DriveID, 0, curve, false, found);
        if (points == 0 && found) c.CurveDataOk = false;
        if (points > 1) c.ContCurveFound = true;
        mSubToForceCurve(curve, forceCurve);
        c.ContCurveOk = mbFctCheckLinearForcePoint(rms, speedDemand, forceCurve);
        if (!c.ContCurveOk) c.Passed = false;
        if (!c.PeakCurveOk) c.Passed = false;

        const DriveRecord* drive = testWithModel(binding, motor, driveName, c);
        if (!c.ContCurveOk || !c.PeakCurveOk || !c.PretestOk || !c.ThermalOk) c.Passed = false;
        if (drive != nullptr) {
            try {
                c.NominalForce = binding.DLLFctGetContForce(0);
                c.MaxForce = binding.DLLFctGetPeakForce(0);
            } catch (const std::exception& e) {
                binding.mSubReportMessage("The forces of " + motor.ProductKey + " on " + drive->Dname +
                                          " cannot be read from the motor model: " + e.what());
                c.Passed = false;
            }
            c.DriveName = drive->Dname;
            c.dVoltage = drive->VsDefault;
            c.sVoltage = drive->VoltageText;
        } else {
            c.DriveName = driveName;
        }
        c.ManufacturerName = manufacturer;
        c.FamilyName = family;
        c.DatabaseName = catalog;
        c.MotorTypeID = motorType;
        c.MotorKb = motor.MotorKb;
        c.RmsDemand = rms;
        c.PeakDemand = peak;
        c.OptPowerIndex = mnFctGetOptPowerIndex(axis);
        c.ChkUserDefinedValue = mnFctGetChkUserDefinedValue(axis);
        c.DriveVoltage = mdFctGetDriveVoltage(axis);
        c.AmbTemp = mvFctGetAmbientTemperature(axis);
        mbFctAppendCandidate(results, c);
        n = mnFctGetCandidateCount(results);
        mSubUpdateLinearMinima(rms, peak);
    }
    if (rate) mSubRateLinearResults(results, n);
    return n;
}
