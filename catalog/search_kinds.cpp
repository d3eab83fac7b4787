/*
 * Holds the steps in which torque and force selection differ, as functions without state of their
 * own, with the kind fixed at compile time. A motor row becomes a working record, the demand is
 * computed with that record set into the axis, a pairing then replaces the ratings, and the check
 * flags are written for the pass rules to combine. The ratings and flags live in the candidate, so
 * the order of these steps decides which values are judged. Gear motors go through all of it in
 * motor-shaft values.
 */
#include "catalog/search_kinds.h"

#include <exception>

#include "calc/axis_data.h"
#include "calc/gear_motor.h"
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

// One number serves two ways: with a ratio of 5, 10 rev/s at the axis are 50 rev/s at the motor,
// and 2 N·m at the motor count as 10 at the gearhead's output.
template <bool Rotary>
double SearchKind<Rotary>::mdFctMotorSpeedFactor(const Candidate& c) {
    if constexpr (Rotary) return mdFctGearSpeedFactor(c.GearRatio);
    return 1;
}

template <bool Rotary>
void SearchKind<Rotary>::mSubResetMinima() {
    if constexpr (Rotary)
        mSubResetRotaryMinima();
    else
        mSubResetLinearMinima();
}

template <bool Rotary>
void SearchKind<Rotary>::mSubUpdateMinima(const Candidate& c, double loadAtMotor) {
    if constexpr (Rotary) {
        const double i = mdFctMotorSpeedFactor(c);
        mSubUpdateRotaryMinima(c.RmsDemand * i, c.PeakDemand * i, loadAtMotor);
    } else {
        mSubUpdateLinearMinima(c.RmsDemand, c.PeakDemand);
    }
}

template <bool Rotary>
void SearchKind<Rotary>::mSubRate(std::vector<Candidate>& candidates, int16_t count, double loadInertia, bool brake) {
    if constexpr (Rotary)
        mSubRateRotaryResults(candidates, count, loadInertia, brake);
    else
        mSubRateLinearResults(candidates, count);
}

template <bool Rotary>
typename SearchKind<Rotary>::Candidate SearchKind<Rotary>::workingRecord(const MotorRow& row) {
    Candidate w;
    w.ProductKey = row.ProductKey;
    w.MotorID = row.ID;
    if constexpr (Rotary) {
        w.NominalTorque = row.NominalTorque;
        w.MaxTorque = row.MaxTorque;
        w.Inertia = row.Inertia;
        w.dVoltage = row.Voltage;
        w.BrakeInertia = row.BrakeInertia;
        w.BrakeWeight = row.BrakeWeight;
        w.MaxSpeed = row.MaxSpeed;
        w.GearRatio = row.GearRatio;
        w.GearInertia = row.GearInertia;
    } else {
        // The required speed of a linear axis is in mm/s, so the row's speed is scaled to be
        // comparable: 2.5 becomes 2500.
        w.MaxSpeed = row.MaxSpeed * 1000;
        w.NominalForce = row.NominalForce;
        w.MaxForce = row.MaxForce;
        w.ForcerMass = row.ForcerMass * mdFctGetConversionFactor(kKilogramUnit, kBasicWeightUnit);
        w.FrictionForce = row.FrictionForce;
    }
    return w;
}

// Taking this pairing leaves the working record's ratings as they are and sets DriveID to 0. Both
// returns are compiled for the rotary kind, which works because MotorRow has the fields of both
// kinds.
template <bool Rotary>
PairingRow SearchKind<Rotary>::pseudoPairing(const MotorRow& row) {
    if constexpr (Rotary) return {0, "-", row.NominalTorque, row.MaxTorque};
    return {0, "-", row.NominalForce, row.MaxForce};
}

template <bool Rotary>
void SearchKind<Rotary>::mSubTakePairing(const PairingRow& pairing, Candidate& c) {
    c.DriveID = pairing.ID;
    if constexpr (Rotary) {
        c.NominalTorque = pairing.Rated;
        c.MaxTorque = pairing.Max;
    } else {
        c.NominalForce = pairing.Rated;
        c.MaxForce = pairing.Max;
    }
}

// The motor goes into the axis first because the calculations read it from there, and it stays set
// afterwards. An exception ends up as text in Failure. Computed is set last, so Rms and Peak count
// only when it is True. SideTorques are filled only with segments set, and jerk affects them
// alone.
template <bool Rotary>
void SearchKind<Rotary>::mSubComputeDemand(int16_t axis, const Candidate& c, bool brake, bool jerk, bool segments,
                                           MotorDemand& d) {
    d.Computed = false;
    d.Failure.clear();
    d.Rms = d.Peak = 0;
    try {
        if constexpr (Rotary) {
            mSubSetMotorFromRotaryResult(axis, c, brake);
            mSubCalcRotaryRMSTorque(axis, true);
            d.Rms = mdFctGetRotaryResultInBasicUnits(axis, 0);
            d.Peak = mdFctGetRotaryResultInBasicUnits(axis, 1);
            if (segments) {
                ProfileDemand sides;
                mbFctCalcRotaryDemand(axis, sides, jerk, true);
                mnFctGetSideValues(sides, d.SideTorques);
            }
        } else {
            mSubSetMotorFromLinearResult(axis, c);
            mSubCalcLinearRMSForce(axis);
            d.Rms = mdFctGetLinearResultInBasicUnits(axis, 0);
            d.Peak = mdFctGetLinearResultInBasicUnits(axis, 1);
        }
        d.Computed = true;
    } catch (const std::exception& e) {
        d.Failure = e.what();
    }
}

template <bool Rotary>
bool SearchKind<Rotary>::mbFctUsesModel(int16_t motorType) {
    return !Rotary || motorType == kMotorDcServoBrushless;
}

template <bool Rotary>
bool SearchKind<Rotary>::mbFctFirstCurveIsPeak(int16_t motorType) {
    return !Rotary || motorType != kMotorStepper;
}

template <bool Rotary>
int16_t SearchKind<Rotary>::mnFctGetCurve(const PerformanceTable& table, const Candidate& c, double busVoltage,
                                          std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    if constexpr (Rotary) return table.mnFctGetTorqueSpeedCurve(c.MotorID, c.DriveID, busVoltage, curve, peak, found);
    return table.mnFctGetForceSpeedCurve(c.MotorID, c.DriveID, busVoltage, curve, peak, found);
}

// Reads the catalog on each call instead of using a PerformanceTable. Both readers must keep the
// same parameter list, or the conditional could not give one function pointer.
template <bool Rotary>
int16_t SearchKind<Rotary>::mnFctGetCurve(const std::string& catalog, const std::vector<std::string>& names,
                                          const CatalogDatabaseList& databases, const Candidate& c, double busVoltage,
                                          std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    const auto read = Rotary ? mnFctGetTorqueSpeedCurve : mnFctGetForceSpeedCurve;
    return read(catalog, names, databases, c.MotorID, c.DriveID, busVoltage, curve, peak, found);
}

// Judges the ratings c holds at the call, so mSubTakePairing has to come first where the pair's
// values are to count. The flags stay separate because the pass rules below use different sets of
// them.
template <bool Rotary>
double SearchKind<Rotary>::mdFctSetDemandChecks(Candidate& c, double rms, const PairCheckInput& in) {
    c.ReservedCheckOk = true;
    // Equality passes: with a gear factor of 5, a required 10 rev/s needs a MaxSpeed of at least
    // 50.
    c.SpeedOk = c.MaxSpeed >= in.RequiredSpeed * mdFctMotorSpeedFactor(c);
    if constexpr (Rotary) {
        // Servo motors skip this test, as they go through the motor model. For the others the RMS
        // torque is raised by the factor first: 2 N·m with a factor of 1.5 would need 3 N·m.
        c.ContTorqueOk =
            in.MotorType == kMotorDcServoBrushless || static_cast<double>(rms * gdMinTorqueFactor) <= c.NominalTorque;
        c.BrakeOk = !(in.Brake && c.BrakeInertia == 0);
        const double loadAtMotor = mdFctGetLoadInertiaAtMotor(in.LoadInertia, c.GearRatio, c.GearInertia);
        double ratio = 0;
        // If no ratio can be formed the check fails before ratio is read. Both bounds are
        // inclusive.
        c.InertiaRatioOk = mbFctGetInertiaRatio(loadAtMotor, c.Inertia, c.BrakeInertia, in.Brake, ratio) &&
                           gdMinInertiaFactor <= ratio && ratio <= gdMaxInertiaFactorDiscard;
        return loadAtMotor;
    } else {
        c.ContForceOk = true;
        c.BrakeOk = true;  // a linear motor has no brake to check
        return 0;
    }
}

template <bool Rotary>
bool SearchKind<Rotary>::mbFctCheckPeakCurve(const Candidate& c, const std::vector<CurvePointRecord>& curve,
                                             const PairCheckInput& in, CurveScratch& scratch) {
    if constexpr (Rotary) {
        // The curve is that of the motor shaft, as are the segment torques with this motor.
        const double ratio = in.SpeedRatio * mdFctMotorSpeedFactor(c);
        // Side torques from mSubComputeDemand spare a new solution of the axis. Without them the
        // axis is solved with the motor now set in it, which must then be the one in c.
        if (in.Demand != nullptr)
            return mbFctCheckMotorTorqueSegments(in.Demand->SideTorques, in.Sides, *in.SideSpeeds, ratio, curve);
        return mbFctCheckMotorTorque(in.Axis, *in.SideSpeeds, ratio, curve);
    } else {
        mSubToForceCurve(curve, scratch.Force);
        return mbFctCheckLinearForceCurve(in.Axis, *in.SideSpeeds, scratch.Force);
    }
}

template <bool Rotary>
bool SearchKind<Rotary>::mbFctCheckContCurve(const Candidate& c, double rms, double requiredSpeed,
                                             const std::vector<CurvePointRecord>& curve, CurveScratch& scratch) {
    if constexpr (Rotary) {
        // The factor 60 turns rev/s into rev/min: 10 rev/s with a gear factor of 5 is tested at
        // 3000 rev/min.
        return mbFctCheckMotorLimits(rms, requiredSpeed * mdFctMotorSpeedFactor(c) * 60, curve);
    } else {
        (void)c;
        mSubToForceCurve(curve, scratch.Force);
        return mbFctCheckLinearForcePoint(rms, requiredSpeed, scratch.Force);
    }
}

template <bool Rotary>
bool SearchKind<Rotary>::mbFctPassedBeforeCurves(const Candidate& c, bool curvesFound) {
    if constexpr (Rotary) {
        // ContTorqueOk and SpeedOk are left out here: a motor whose catalog MaxSpeed is too low
        // can still pass if its curves cover the demand.
        if (curvesFound) return c.InertiaRatioOk && c.BrakeOk;
        return mbFctRetestPassed(c);
    } else {
        if (curvesFound) return c.BrakeOk;
        return c.ContForceOk && c.ReservedCheckOk && c.SpeedOk && c.BrakeOk;
    }
}

// Linear: a motor too slow for the axis fails the re-test as it fails the search.
template <bool Rotary>
bool SearchKind<Rotary>::mbFctRetestPassed(const Candidate& c) {
    // The rotary search applies this rule too, to pairs without curves, so a change here moves
    // both. The linear search has its own list in mbFctPassedBeforeCurves.
    if constexpr (Rotary)
        return c.ContTorqueOk && c.ReservedCheckOk && c.InertiaRatioOk && c.SpeedOk && c.BrakeOk;
    else
        return c.ContForceOk && c.ReservedCheckOk && c.SpeedOk;
}

template <bool Rotary>
void SearchKind<Rotary>::mSubReadModelRatings(MotorModelBinding& binding, Candidate& c) {
    // No motor or drive is passed, so the binding answers for the pair it holds at the moment.
    if constexpr (Rotary) {
        c.NominalTorque = binding.DLLFctGetContTorque(0);
        c.MaxTorque = binding.DLLFctGetPeakTorque(0);
    } else {
        c.NominalForce = binding.DLLFctGetContForce(0);
        c.MaxForce = binding.DLLFctGetPeakForce(0);
    }
}

template <bool Rotary>
void SearchKind<Rotary>::mSubTakeRowValues(const MotorRow& row, Candidate& c) {
    c.Weight = row.Weight;
    if constexpr (Rotary) {
        c.Kt = row.Kt;
        c.BrakeWeight = 0;
    } else {
        c.MotorKb = row.MotorKb;
    }
}

// The linear re-test takes no weight.
template <bool Rotary>
void SearchKind<Rotary>::mSubTakeRetestRowValues(const MotorRow& row, Candidate& c) {
    if constexpr (Rotary)
        mSubTakeRowValues(row, c);
    else
        c.MotorKb = row.MotorKb;
}

template <bool Rotary>
void SearchKind<Rotary>::mSubGetSideSpeeds(int16_t axis, std::vector<double>& speeds, double& ratio) {
    if constexpr (Rotary) {
        mnFctGetRotarySideSpeeds(axis, speeds);
        ratio = mdFctGetRotarySpeedRatio(axis);
    } else {
        mnFctGetLinearSideVelocities(axis, speeds);
        ratio = 0;
    }
}

template <bool Rotary>
bool SearchKind<Rotary>::mbFctIsExcludedModelPair(const std::string& family, const std::string& drive,
                                                  const ExclusionLists& ex) {
    // One excluded name, family or drive, is enough to drop the pair. Stepper and direct drive
    // families have lists of their own, chosen in mFctExcludedFamiliesOf.
    const auto& families = Rotary ? ex.ServoFamilies : ex.LinearFamilies;
    const auto& drives = Rotary ? ex.ServoDrives : ex.LinearDrives;
    return mbFctIsExcludedName(family, families) || mbFctIsExcludedName(drive, drives);
}

// The header declares both instantiations extern, so the members are compiled here; without these
// lines other units that use them would not link.
template struct SearchKind<true>;
template struct SearchKind<false>;

// ---- both ----

template <typename Kind>
bool mbFctReadModelRatings(MotorModelBinding& binding, const std::string& productKey, const std::string& driveName,
                           typename Kind::Candidate& c) {
    // A failure of the model costs only this pair. The two values are read in turn, so after False
    // c may hold a new continuous value beside its old peak value.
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
