#include "catalog/search_kinds.h"

#include <exception>

#include "calc/axis_data.h"
#include "calc/linear_force.h"
#include "calc/linear_force_check.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/candidate_checks.h"
#include "catalog/candidate_rating.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/performance_curves.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "core/units.h"

namespace {

double basicValue(double value, int16_t unitType, int16_t unit) {
    return value * mdFctGetBasicUnitFactor(unitType, unit);
}

}  // namespace

// ---- rotary ----

void RotaryKind::mSubResetMinima() { mSubResetRotaryMinima(); }

void RotaryKind::mSubUpdateMinima(double rms, double peak, double loadAtMotor) {
    mSubUpdateRotaryMinima(rms, peak, loadAtMotor);
}

void RotaryKind::mSubRate(std::vector<Candidate>& candidates, int16_t count, double loadInertia, bool brake) {
    mSubRateRotaryResults(candidates, count, loadInertia, brake);
}

RotaryCandidateRecord RotaryKind::workingRecord(const MotorRow& row) {
    RotaryCandidateRecord w;
    w.ProductKey = row.ProductKey;
    w.NominalTorque = row.NominalTorque;
    w.MaxTorque = row.MaxTorque;
    w.Inertia = row.Inertia;
    w.dVoltage = row.Voltage;
    w.BrakeInertia = row.BrakeInertia;
    w.BrakeWeight = row.BrakeWeight;
    w.MaxSpeed = row.MaxSpeed;
    w.GearRatio = row.GearRatio;
    w.GearInertia = row.GearInertia;
    w.MotorID = row.ID;
    return w;
}

void RotaryKind::mSubTakePairing(const PairingRow& pairing, Candidate& c) {
    c.NominalTorque = pairing.Rated;
    c.MaxTorque = pairing.Max;
    c.DriveID = pairing.ID;
}

void RotaryKind::mSubComputeDemand(int16_t axis, const Candidate& c, bool brake, bool jerk, bool segments,
                                   MotorDemand& d) {
    d.Computed = false;
    d.Failure.clear();
    d.Rms = d.Peak = 0;
    try {
        mSubSetMotorFromRotaryResult(axis, c, brake);
        mSubCalcRotaryRMSTorque(axis, true);
        int16_t unit = kBasicTorqueUnit;
        d.Rms = basicValue(mdFctGetRotaryResult(axis, 0, unit), kUnitTypeTorque, unit);
        unit = kBasicTorqueUnit;
        d.Peak = basicValue(mdFctGetRotaryResult(axis, 1, unit), kUnitTypeTorque, unit);
        if (segments) {
            int16_t torqueUnit = kBasicTorqueUnit;
            double peakSpeed = 0;
            mdFctCalcRotaryAxis(axis, d.SegmentTorques, torqueUnit, peakSpeed, true, jerk, true);
        }
        d.Computed = true;
    } catch (const std::exception& e) {
        d.Failure = e.what();
    }
}

bool RotaryKind::mbFctUsesModel(int16_t motorType) { return motorType == kMotorDcServoBrushless; }

bool RotaryKind::mbFctFirstCurveIsPeak(int16_t motorType) { return motorType != kMotorStepper; }

int16_t RotaryKind::mnFctGetCurve(const PerformanceTable& table, const Candidate& c, double busVoltage,
                                  std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    return table.mnFctGetTorqueSpeedCurve(c.MotorID, c.DriveID, busVoltage, curve, peak, found);
}

int16_t RotaryKind::mnFctGetCurve(const std::string& catalog, const std::vector<std::string>& names,
                                  const CatalogDatabaseList& databases, const Candidate& c, double busVoltage,
                                  std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    return mnFctGetTorqueSpeedCurve(catalog, names, databases, c.MotorID, c.DriveID, busVoltage, curve, peak, found);
}

double RotaryKind::mdFctSetDemandChecks(Candidate& c, double rms, const PairCheckInput& in) {
    c.ContTorqueOk = in.MotorType == kMotorDcServoBrushless || static_cast<double>(rms * gdMinTorqueFactor) <= c.NominalTorque;
    c.ReservedCheckOk = true;
    c.BrakeOk = !(in.Brake && c.BrakeInertia == 0);
    const double loadAtMotor = mdFctGetLoadInertiaAtMotor(in.LoadInertia, c.GearRatio, c.GearInertia);
    double ratio = 0;
    c.InertiaRatioOk = mbFctGetInertiaRatio(loadAtMotor, c.Inertia, c.BrakeInertia, in.Brake, ratio) &&
                       gdMinInertiaFactor <= ratio && ratio <= gdMaxInertiaFactorDiscard;
    c.SpeedOk = c.MaxSpeed >= in.RequiredSpeed;
    return loadAtMotor;
}

bool RotaryKind::mbFctCheckPeakCurve(const std::vector<CurvePointRecord>& curve, const PairCheckInput& in,
                                     CurveScratch&) {
    if (in.Demand != nullptr)
        return mbFctCheckMotorTorqueSegments(in.Demand->SegmentTorques, in.Segments, *in.SegmentSpeeds, in.SpeedRatio,
                                             curve);
    return mbFctCheckMotorTorque(in.Axis, *in.SegmentSpeeds, in.SpeedRatio, curve);
}

bool RotaryKind::mbFctCheckContCurve(double rms, double requiredSpeed, const std::vector<CurvePointRecord>& curve,
                                     CurveScratch&) {
    return mbFctCheckMotorLimits(rms, requiredSpeed * 60, curve);
}

bool RotaryKind::mbFctPassedBeforeCurves(const Candidate& c, bool curvesFound) {
    if (curvesFound) return c.InertiaRatioOk && c.BrakeOk;
    return mbFctRetestPassed(c);
}

bool RotaryKind::mbFctRetestPassed(const Candidate& c) {
    return c.ContTorqueOk && c.ReservedCheckOk && c.InertiaRatioOk && c.SpeedOk && c.BrakeOk;
}

void RotaryKind::mSubReadModelRatings(MotorModelBinding& binding, Candidate& c) {
    c.NominalTorque = binding.DLLFctGetContTorque(0);
    c.MaxTorque = binding.DLLFctGetPeakTorque(0);
}

void RotaryKind::mSubTakeRowValues(const MotorRow& row, Candidate& c) {
    c.Kt = row.Kt;
    c.Weight = row.Weight;
    c.BrakeWeight = 0;
}

void RotaryKind::mSubTakeRetestRowValues(const MotorRow& row, Candidate& c) { mSubTakeRowValues(row, c); }

void RotaryKind::mSubGetSegmentSpeeds(int16_t axis, std::vector<double>& speeds, double& ratio) {
    mdFctGetRotaryDemandValues(axis, speeds);
    ratio = mdFctGetRotarySpeedRatio(axis);
}

bool RotaryKind::mbFctIsExcludedModelPair(const std::string& family, const std::string& drive,
                                          const ExclusionLists& ex) {
    return mbFctIsExcludedName(family, ex.ServoFamilies) || mbFctIsExcludedName(drive, ex.ServoDrives);
}

// ---- linear ----

void LinearKind::mSubResetMinima() { mSubResetLinearMinima(); }

void LinearKind::mSubUpdateMinima(double rms, double peak, double) { mSubUpdateLinearMinima(rms, peak); }

void LinearKind::mSubRate(std::vector<Candidate>& candidates, int16_t count, double, bool) {
    mSubRateLinearResults(candidates, count);
}

LinearCandidateRecord LinearKind::workingRecord(const MotorRow& row) {
    LinearCandidateRecord w;
    w.ProductKey = row.ProductKey;
    w.MaxSpeed = row.MaxSpeed * 1000;
    w.NominalForce = row.NominalForce;
    w.MaxForce = row.MaxForce;
    w.ForcerMass = row.ForcerMass * mdFctGetConversionFactor(kKilogramUnit, kBasicWeightUnit);
    w.FrictionForce = row.FrictionForce;
    w.MotorID = row.ID;
    return w;
}

void LinearKind::mSubTakePairing(const PairingRow& pairing, Candidate& c) {
    c.NominalForce = pairing.Rated;
    c.MaxForce = pairing.Max;
    c.DriveID = pairing.ID;
}

void LinearKind::mSubComputeDemand(int16_t axis, const Candidate& c, bool, bool, bool, MotorDemand& d) {
    d.Computed = false;
    d.Failure.clear();
    d.Rms = d.Peak = 0;
    try {
        mSubSetMotorFromLinearResult(axis, c);
        mSubCalcLinearRMSForce(axis);
        int16_t unit = kBasicForceUnit;
        d.Rms = basicValue(mvFctGetLinearResult(axis, 0, unit), kUnitTypeForce, unit);
        unit = kBasicForceUnit;
        d.Peak = basicValue(mvFctGetLinearResult(axis, 1, unit), kUnitTypeForce, unit);
        d.Computed = true;
    } catch (const std::exception& e) {
        d.Failure = e.what();
    }
}

int16_t LinearKind::mnFctGetCurve(const PerformanceTable& table, const Candidate& c, double busVoltage,
                                  std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    return table.mnFctGetForceSpeedCurve(c.MotorID, c.DriveID, busVoltage, curve, peak, found);
}

int16_t LinearKind::mnFctGetCurve(const std::string& catalog, const std::vector<std::string>& names,
                                  const CatalogDatabaseList& databases, const Candidate& c, double busVoltage,
                                  std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    return mnFctGetForceSpeedCurve(catalog, names, databases, c.MotorID, c.DriveID, busVoltage, curve, peak, found);
}

double LinearKind::mdFctSetDemandChecks(Candidate& c, double, const PairCheckInput& in) {
    c.ContForceOk = true;
    c.ReservedCheckOk = true;
    c.BrakeOk = true;  // a linear motor has no brake to check
    c.SpeedOk = c.MaxSpeed >= in.RequiredSpeed;
    return 0;
}

bool LinearKind::mbFctCheckPeakCurve(const std::vector<CurvePointRecord>& curve, const PairCheckInput& in,
                                     CurveScratch& scratch) {
    mSubToForceCurve(curve, scratch.Force);
    return mbFctCheckLinearForceCurve(in.Axis, *in.SegmentSpeeds, scratch.Force);
}

bool LinearKind::mbFctCheckContCurve(double rms, double requiredSpeed, const std::vector<CurvePointRecord>& curve,
                                     CurveScratch& scratch) {
    mSubToForceCurve(curve, scratch.Force);
    return mbFctCheckLinearForcePoint(rms, requiredSpeed, scratch.Force);
}

bool LinearKind::mbFctPassedBeforeCurves(const Candidate& c, bool curvesFound) {
    if (curvesFound) return c.BrakeOk;
    return c.ContForceOk && c.ReservedCheckOk && c.SpeedOk && c.BrakeOk;
}

// A motor too slow for the axis fails the re-test as it fails the search.
bool LinearKind::mbFctRetestPassed(const Candidate& c) { return c.ContForceOk && c.ReservedCheckOk && c.SpeedOk; }

void LinearKind::mSubReadModelRatings(MotorModelBinding& binding, Candidate& c) {
    c.NominalForce = binding.DLLFctGetContForce(0);
    c.MaxForce = binding.DLLFctGetPeakForce(0);
}

void LinearKind::mSubTakeRowValues(const MotorRow& row, Candidate& c) {
    c.MotorKb = row.MotorKb;
    c.Weight = row.Weight;
}

void LinearKind::mSubTakeRetestRowValues(const MotorRow& row, Candidate& c) { c.MotorKb = row.MotorKb; }

void LinearKind::mSubGetSegmentSpeeds(int16_t axis, std::vector<double>& speeds, double& ratio) {
    mdFctGetLinearPeakVelocity(axis, speeds);
    ratio = 0;
}

bool LinearKind::mbFctIsExcludedModelPair(const std::string& family, const std::string& drive,
                                          const ExclusionLists& ex) {
    return mbFctIsExcludedName(family, ex.LinearFamilies) || mbFctIsExcludedName(drive, ex.LinearDrives);
}

// ---- both ----

template <typename Kind>
bool mbFctReadModelRatings(MotorModelBinding& binding, const std::string& productKey, const std::string& driveName,
                           typename Kind::Candidate& c) {
    try {
        Kind::mSubReadModelRatings(binding, c);
        return true;
    } catch (const std::exception& e) {
        binding.mSubReportMessage(std::string("The ") + Kind::kRatingsWord + " of " + productKey + " on " + driveName +
                                  " cannot be read from the motor model: " + e.what());
        return false;
    }
}

template bool mbFctReadModelRatings<RotaryKind>(MotorModelBinding&, const std::string&, const std::string&,
                                                RotaryCandidateRecord&);
template bool mbFctReadModelRatings<LinearKind>(MotorModelBinding&, const std::string&, const std::string&,
                                                LinearCandidateRecord&);
