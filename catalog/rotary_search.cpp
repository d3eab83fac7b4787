/*
 * Searches one motor family of a catalog for motors that meet the demand of a rotary axis, and
 * appends a candidate record for each motor and drive to be listed. run reads the motor rows and
 * solves the axis once, searchMotor gets a motor's pairings and usually its demand, and
 * evaluatePair judges each pairing at each bus voltage from catalog data. Pairs that stay go to
 * modelPath for motor type 12, where drives are tested through the motor model, and to catalogPath
 * for other types; both end in append. The steps hand over demand_, statusExcluded_, loadAtMotor_
 * and ofMotor_ as members, so they depend on this order.
 */
#include "catalog/rotary_search.h"

#include <exception>

#include "calc/axis_data.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/candidate_checks.h"
#include "catalog/candidate_rating.h"
#include "catalog/catalog_query.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/performance_curves.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/units.h"

namespace q = catalog_query;

namespace {

constexpr int16_t kServoType = 12;
constexpr int16_t kStepperType = 15;
constexpr int16_t kDirectDriveType = 200;
// A unit type for the conversion factor, not a motor type, although it has the same value as
// kServoType.
constexpr int16_t kTorqueUnitType = 12;

double basicTorque(double value, int16_t unit) {
    int16_t type = kTorqueUnitType;
    return value * mdFctGetBasicUnitFactor(type, unit);
}

// The demand of the axis with a motor: RMS and peak torque (basic unit) and the torque of every
// segment (unit 55), with the motor's inertia.
struct MotorDemand {
    // The figures below belong to the current motor when this is true; otherwise they may be left
    // from an earlier motor and Failure holds the reason.
    bool Computed = false;
    double Rms = 0;
    double Peak = 0;
    std::vector<double> SegmentTorques;
    std::string Failure;
};

// Puts the motor into the axis and then runs the axis calculations, which is why the motor must be
// set first. The axis keeps this motor afterwards, as nothing here puts the former one back.
void computeDemand(int16_t axis, const RotaryCandidateRecord& working, bool brake, bool jerk, MotorDemand& d) {
    d.Computed = false;
    d.Failure.clear();
    try {
        mSubSetMotorFromRotaryResult(axis, working, brake);
        mSubCalcRotaryRMSTorque(axis, true);
        int16_t unit = kBasicTorqueUnit;
        d.Rms = basicTorque(mdFctGetRotaryResult(axis, 0, unit), unit);
        // Set again because the unit goes through the call above as a variable; the second read
        // and its conversion must not depend on what the first left in it.
        unit = kBasicTorqueUnit;
        d.Peak = basicTorque(mdFctGetRotaryResult(axis, 1, unit), unit);
        int16_t torqueUnit = kBasicTorqueUnit;
        double peakSpeed = 0;
        mdFctCalcRotaryAxis(axis, d.SegmentTorques, torqueUnit, peakSpeed, true, jerk, true);
        // Set last, so an exception in any step before it leaves the demand marked as not
        // computed.
        d.Computed = true;
    } catch (const std::exception& e) {
        d.Failure = e.what();
    }
}

// The working record of a motor row (search step: the row's values, everything else empty).
RotaryCandidateRecord workingRecord(const MotorRow& row) {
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

// One object serves one search. It holds references to the caller's lists, arguments and
// candidates, so it must not outlive the call that made it.
class RotarySearch {
public:
    RotarySearch(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                 RotarySearchArguments& a, std::vector<RotaryCandidateRecord>& candidates, MotorModelBinding& binding)
        : names_(names), databases_(databases), a_(a), candidates_(candidates), binding_(binding),
          st_(a.Statistics) {}

    int16_t run();

private:
    void searchMotor(const MotorRow& row);
    void evaluatePair(const MotorRow& row, const PairingRow& pairing, double busVoltage);
    void modelPath(const MotorRow& row, const RotaryCandidateRecord& w);
    void catalogPath(const MotorRow& row, const PairingRow& pairing, const RotaryCandidateRecord& w);
    void append(RotaryCandidateRecord& c, const MotorRow& row);
    // The place where a SearchTimer adds its time, or nullptr when the caller wants no statistics.
    double* seconds(double SearchStatistics::*field) { return st_ ? &(st_->*field) : nullptr; }

    const std::vector<std::string>& names_;
    const CatalogDatabaseList& databases_;
    RotarySearchArguments& a_;
    std::vector<RotaryCandidateRecord>& candidates_;
    MotorModelBinding& binding_;
    SearchStatistics* st_;

    // The number of listed records, and so also the index the next one gets.
    int16_t count_ = 0;
    int16_t motorType_ = 0;
    // Used when the caller passes no context; a context from the caller can carry its solved axis
    // on to the next search.
    SearchContext localContext_;
    SearchContext* context_ = nullptr;
    MotorDemand demand_;
    bool statusExcluded_ = false;
    // Set by evaluatePair and read by append for the minima, so append must run for the same pair.
    double loadAtMotor_ = 0;
    // These buffers are members so that their storage is reused from motor to motor; their content
    // is replaced each time.
    std::vector<PairingRow> pairings_;
    std::vector<CurvePointRecord> firstCurve_, contCurve_;
    // The indices in candidates_ of the records of the current motor, which the check for repeats
    // compares against.
    std::vector<std::size_t> ofMotor_;
    PairTestResult test_;
    std::string failure_;
};

int16_t RotarySearch::run() {
    SearchTimer total(seconds(&SearchStatistics::TotalSeconds));
    a_.Cancelled = false;
    // The minima are reset together with the list they describe. When a further family is appended
    // both are kept, so the later rating sees the minima of all listed records.
    if (!a_.Append || candidates_.empty()) {
        mSubStartCandidateArray(candidates_);
        mSubResetRotaryMinima();
    }
    count_ = mnFctGetCandidateCount(candidates_);

    std::vector<MotorRow> motors;
    platform::db::Database* db = q::mFctFindCatalogDatabase(a_.Database, names_, databases_);
    if (db != nullptr) {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        const int16_t manufacturerId = mnFctFindManufacturerId(*db, a_.Manufacturer);
        int16_t familyId = 0;
        mSubFindFamily(*db, manufacturerId, a_.Family, familyId, motorType_);
        mSubReadMotorRows(*db, a_.Database, manufacturerId, familyId, "", true, motors);
    }
    // A catalog that is not open and a family without motors both end here, with the earlier
    // records untouched, before the axis is solved and before the rating step.
    if (motors.empty()) return count_;

    CollectedMessages collecting(binding_);
    {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        context_ = a_.Context != nullptr ? a_.Context : &localContext_;
        // Solved once and then reused for the same rotary axis: a context solved for axis 2 is
        // solved anew when axis 3 is searched. Changed data of the same axis are not noticed here,
        // so the caller must clear Solved after such a change.
        if (!context_->Solved || context_->Axis != a_.Axis || !context_->Rotary)
            mSubSolveSearchContext(a_.Axis, true, *context_);
    }

    ProgressReporter& progress = gProgress();
    progress.mSubShowProgress(" " + a_.Manufacturer + " - " + a_.Family);
    bool cancelled = false;
    // An appended family asks for a cancellation once before its first motor, so a cancelled run
    // of families does not start another one.
    if (a_.Append) {
        SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
        cancelled = progress.mbFctProgressBarTick(false, 0);
    }
    if (!cancelled) {
        progress.mSubInitializeProgressBar(static_cast<int16_t>(motors.size()));
        for (const MotorRow& row : motors) {
            searchMotor(row);
            SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
            // Asked after each motor, so a cancelled search still holds all pairs of the last
            // motor it began.
            if (progress.mbFctProgressBarTick(true, count_)) {
                cancelled = true;
                break;
            }
        }
    }
    if (cancelled) {
        a_.Cancelled = true;
        // Written to the caller's arguments as well: a cancelled search rates what it has found,
        // even when the rating was meant for a later call.
        a_.RateNow = true;
    }
    if (a_.RateNow) mSubRateRotaryResults(candidates_, count_, a_.LoadInertia, a_.Brake);
    return count_;
}

void RotarySearch::searchMotor(const MotorRow& row) {
    if (st_) ++st_->Motors;
    const RotaryCandidateRecord w = workingRecord(row);
    // Noted here but applied at the end of evaluatePair, so the pairs of an excluded motor are
    // still counted in the statistics.
    statusExcluded_ = motorType_ == kServoType && !mbFctIsStatusChosen(row.Ranking, a_.Status);

    {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        platform::db::Database* db = q::mFctFindCatalogDatabase(a_.Database, names_, databases_);
        // With SolveEveryPair nothing is taken from the shared table; the pairings then come from
        // a query for each motor, as they do when no table is available.
        const PairingTable* table =
            db != nullptr && !a_.SolveEveryPair ? mFctGetPairingTable(*context_, *db, a_.Database, true) : nullptr;
        if (table != nullptr)
            table->mSubGetRows(row.ID, pairings_);
        else if (db != nullptr)
            mSubReadPairingRows(*db, row.ID, "", true, pairings_);
        else
            pairings_.clear();
    }
    // A motor without pairings is still judged once for each voltage, with drive id 0, the name
    // "-" and its own torques.
    if (pairings_.empty()) pairings_.push_back({0, "-", row.NominalTorque, row.MaxTorque});

    // One calculation serves all pairings of the motor. With SolveEveryPair evaluatePair does it
    // for each pair instead, with the torques of the pairing in the record.
    if (!a_.SolveEveryPair) {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        computeDemand(a_.Axis, w, a_.Brake, context_->Jerk, demand_);
    }
    ofMotor_.clear();
    // Three pairings and two bus voltages make six evaluations; an empty voltage list makes none.
    for (const PairingRow& pairing : pairings_)
        for (double bus : a_.BusVoltages) evaluatePair(row, pairing, bus);
}

void RotarySearch::evaluatePair(const MotorRow& row, const PairingRow& pairing, double busVoltage) {
    if (st_) {
        ++st_->CatalogPairs;
        if (motorType_ != kServoType) ++st_->CatalogOnlyPairs;
    }
    RotaryCandidateRecord w = workingRecord(row);
    // The torques of the pairing replace those of the motor row, so the checks below judge the
    // motor as rated with this drive.
    w.NominalTorque = pairing.Rated;
    w.MaxTorque = pairing.Max;
    w.DriveID = pairing.ID;

    if (a_.SolveEveryPair) {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        computeDemand(a_.Axis, w, a_.Brake, context_->Jerk, demand_);
    }
    if (!demand_.Computed) {
        binding_.mSubReportMessage("The demand of axis " + std::to_string(a_.Axis) + " with the motor " +
                                   row.ProductKey + " cannot be computed: " + demand_.Failure);
        return;
    }
    w.RmsDemand = demand_.Rms;
    w.PeakDemand = demand_.Peak;

    // Type 12 is not held to the catalog torque here. For other types the demand is raised by the
    // factor first: with a factor of 1.2, a demand of 2 needs a nominal torque of 2.4.
    w.ContTorqueOk = motorType_ == kServoType || static_cast<double>(demand_.Rms * gdMinTorqueFactor) <= w.NominalTorque;
    w.ReservedCheckOk = true;
    // A brake inertia of 0 counts as a motor without a brake, which fails when a brake is wanted.
    w.BrakeOk = !(a_.Brake && w.BrakeInertia == 0);
    loadAtMotor_ = mdFctGetLoadInertiaAtMotor(a_.LoadInertia, w.GearRatio, w.GearInertia);
    double ratio = 0;
    // Both limits belong to the accepted range, and the ratio is compared only after it could be
    // computed.
    w.InertiaRatioOk = mbFctGetInertiaRatio(loadAtMotor_, w.Inertia, w.BrakeInertia, a_.Brake, ratio) &&
                       gdMinInertiaFactor <= ratio && ratio <= gdMaxInertiaFactorDiscard;
    w.SpeedOk = w.MaxSpeed >= a_.RequiredSpeed;
    w.CurveDataOk = true;

    bool firstFound = false;
    bool contFound = false;
    int16_t firstPoints = 0;
    int16_t contPoints = 0;
    {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        const PerformanceTable* curves =
            a_.SolveEveryPair ? nullptr : mFctGetPerformanceTable(*context_, a_.Database, names_, databases_);
        // For type 15 the first curve is the continuous one too, so both reads below give the same
        // points and the segment check runs against the continuous curve.
        const bool firstPeak = motorType_ != kStepperType;
        if (curves != nullptr) {
            firstPoints = curves->mnFctGetTorqueSpeedCurve(w.MotorID, w.DriveID, busVoltage, firstCurve_, firstPeak,
                                                           firstFound);
            contPoints = curves->mnFctGetTorqueSpeedCurve(w.MotorID, w.DriveID, busVoltage, contCurve_, false, contFound);
        } else {
            firstPoints = mnFctGetTorqueSpeedCurve(a_.Database, names_, databases_, w.MotorID, w.DriveID, busVoltage,
                                                   firstCurve_, firstPeak, firstFound);
            contPoints = mnFctGetTorqueSpeedCurve(a_.Database, names_, databases_, w.MotorID, w.DriveID, busVoltage,
                                                  contCurve_, false, contFound);
        }
    }
    // Rows exist, but none for this kind and voltage: a gap in the data. A pair without any rows
    // is not a gap and is judged by its nominal values further down.
    if (firstPoints == 0 && firstFound) w.CurveDataOk = false;
    // One point does not make a curve: with a single point the data count as present but the curve
    // as not found.
    if (firstPoints > 1) w.PeakCurveFound = true;
    // The first form works from the axis as it stands with this pair's motor, the second from the
    // segment torques already computed for the motor.
    if (a_.SolveEveryPair)
        w.PeakCurveOk = mbFctCheckMotorTorque(a_.Axis, context_->SegmentSpeeds, context_->SpeedRatio, firstCurve_);
    else
        w.PeakCurveOk = mbFctCheckMotorTorqueSegments(demand_.SegmentTorques, context_->Segments,
                                                      context_->SegmentSpeeds, context_->SpeedRatio, firstCurve_);
    if (contPoints == 0 && contFound) w.CurveDataOk = false;
    if (contPoints > 1) w.ContCurveFound = true;
    // The factor 60 turns a speed per second into one per minute: 50 becomes 3000.
    w.ContCurveOk = mbFctCheckMotorLimits(demand_.Rms, a_.RequiredSpeed * 60, contCurve_);

    // Without curve rows the nominal torque and the maximum speed decide. With rows the curves
    // take over, and those two results stay in the record without counting.
    if (!firstFound && !contFound)
        w.Passed = w.ContTorqueOk && w.ReservedCheckOk && w.InertiaRatioOk && w.SpeedOk && w.BrakeOk;
    else
        w.Passed = w.InertiaRatioOk && w.BrakeOk;
    if (!a_.CurveDataFlag && !w.CurveDataOk) w.Passed = false;
    if (!w.ContCurveOk) w.Passed = false;
    if (!w.PeakCurveOk) w.Passed = false;
    // Away from the motor's own voltage a continuous curve is required: a 230 motor asked for at
    // 325 without one fails, whatever CurveDataFlag says, while 0 or 230 does not come in here.
    if (!w.ContCurveFound && busVoltage != 0 && busVoltage != w.dVoltage) {
        w.Passed = false;
        w.CurveDataOk = false;
    }
    w.ExtraLimit1Ok = true;
    w.ExtraLimit2Ok = true;
    if (a_.Limit1 > 0 && (a_.Brake ? w.ExtraValue1 : w.ExtraValue2) > a_.Limit1) {
        w.ExtraLimit1Ok = false;
        w.Passed = false;
    }
    if (a_.Limit2 > 0 && w.ExtraValue3 > a_.Limit2) {
        w.ExtraLimit2Ok = false;
        w.Passed = false;
    }

    if (!mbFctListPair(a_.KeepOnlyPassing, a_.ProductKey, w.ProductKey, w.Passed)) return;
    // With CurveDataFlag a gap in the data did not fail the pair above. A list of passing pairs
    // drops it here, while a full list shows it with its data marked as good.
    if (a_.KeepOnlyPassing) {
        if (a_.CurveDataFlag && !w.CurveDataOk) return;
    } else if (a_.CurveDataFlag) {
        w.CurveDataOk = true;
    }
    if (statusExcluded_) return;
    if (motorType_ == kServoType)
        modelPath(row, w);
    else
        catalogPath(row, pairing, w);
}

// Runs for each pairing and voltage that gets here and goes through the same drives each time;
// append drops the repeats this gives.
void RotarySearch::modelPath(const MotorRow& row, const RotaryCandidateRecord& w) {
    bool motorSent = false;
    {
        SearchTimer t(seconds(&SearchStatistics::ModelSeconds));
        // The direct way prepares the profile and sends the motor by its id for each pair; the
        // other way keeps the profile in the context and sends the record read with the motor row.
        if (a_.SolveEveryPair) {
            std::string ignored;
            binding_.mbFctPrepareProfile(a_.Axis, ignored);
            context_->ModelProfileReady = binding_.mbFctHasPreparedProfile();
            motorSent = binding_.mbFctSendMotorParameters(a_.Database, w.MotorID, failure_);
        } else if (!row.ModelRead) {
            binding_.mSubReportMessage("DLLSubSendMotorParameters: " + row.ModelFinding);
        } else {
            mbFctPrepareModelProfile(*context_, binding_, failure_);
            motorSent = binding_.mbFctSendMotorRecord(row.Model, failure_);
        }
    }
    if (!motorSent) return;  // the motor's drives cannot be tested: none is taken
    binding_.mSubSetGearRatio(w.GearRatio);  // a gear motor's data are those of its motor shaft
    const ExclusionLists* ex = a_.Exclusions;
    // Drives are numbered from 1 to DriveCount inclusive.
    for (int16_t a = 1; a <= a_.DriveCount; ++a) {
        bool modelPassed = false;
        const DriveRecord* drive =
            mFctTestMotorOnDrive(binding_, a, a_.Status, test_, st_, !a_.KeepOnlyPassing, modelPassed);
        if (drive == nullptr) continue;
        if (a_.KeepOnlyPassing && ex != nullptr &&
            (mbFctIsExcludedName(a_.Family, ex->ServoFamilies) || mbFctIsExcludedName(drive->Dname, ex->ServoDrives)))
            continue;

        // A fresh copy for each drive, so that the values of one do not carry over to the next.
        RotaryCandidateRecord c = w;
        try {
            SearchTimer t(seconds(&SearchStatistics::ModelSeconds));
            // Read before the loop tests the next drive, and put in place of the pairing's catalog
            // torques. If they cannot be read, this drive is left out with a message and the loop
            // goes on.
            c.NominalTorque = binding_.DLLFctGetContTorque(0);
            c.MaxTorque = binding_.DLLFctGetPeakTorque(0);
        } catch (const std::exception& e) {
            binding_.mSubReportMessage("The torques of " + row.ProductKey + " on " + drive->Dname +
                                       " cannot be read from the motor model: " + e.what());
            continue;
        }
        c.DriveName = drive->Dname;
        // Replaces the motor's own voltage, which the catalog checks in evaluatePair have already
        // used.
        c.dVoltage = drive->VsDefault;
        c.sVoltage = binding_.msFctGetAmpVoltage(drive->VoltageText);
        c.AmbTemp = mvFctGetAmbientTemperature(a_.Axis);
        c.OptPowerIndex = mnFctGetOptPowerIndex(a_.Axis);
        c.ChkUserDefinedValue = mnFctGetChkUserDefinedValue(a_.Axis);
        c.DriveVoltage = mdFctGetDriveVoltage(a_.Axis);
        mSubTakeModelVerdict(c, test_, modelPassed);
        append(c, row);
    }
}

void RotarySearch::catalogPath(const MotorRow& row, const PairingRow& pairing, const RotaryCandidateRecord& w) {
    const ExclusionLists* ex = a_.Exclusions;
    // The exclusion lists apply to a list of passing pairs only, and here to types 15 and 200;
    // other types pass through unfiltered.
    if (a_.KeepOnlyPassing && ex != nullptr) {
        if (motorType_ == kStepperType &&
            (mbFctIsExcludedName(a_.Family, ex->StepperFamilies) || mbFctIsExcludedName(pairing.Name, ex->StepperDrives)))
            return;
        if (motorType_ == kDirectDriveType && (mbFctIsExcludedName(a_.Family, ex->DirectDriveFamilies) ||
                                               mbFctIsExcludedName(pairing.Name, ex->DirectDriveDrives)))
            return;
    }
    RotaryCandidateRecord c = w;
    c.DriveName = pairing.Name;
    append(c, row);
}

void RotarySearch::append(RotaryCandidateRecord& c, const MotorRow& row) {
    c.Kt = row.Kt;
    c.Weight = row.Weight;
    c.ManufacturerName = a_.Manufacturer;
    c.FamilyName = a_.Family;
    c.DatabaseName = a_.Database;
    c.MotorTypeID = motorType_;
    c.BrakeWeight = 0;
    c.CandidateSortDone = false;
    c.CandidateSortRow.fill(kCandidateRowUnset);
    // Compared before anything is counted, so a repeat changes neither the list nor the minima.
    if (mbFctIsRepeatCandidate(candidates_, ofMotor_, c)) return;
    if (!mbFctAppendCandidate(candidates_, c)) {
        binding_.mSubReportMessage("The candidate list is full: " + c.ProductKey + " on " + c.DriveName +
                                   " and the pairs after it are not listed.");
        return;
    }
    // The count before the increment is the index of the new record: with four listed, it is 4 and
    // the count becomes 5.
    ofMotor_.push_back(static_cast<std::size_t>(count_));
    ++count_;
    if (st_) ++st_->Candidates;
    // Reached by listed records only, so a repeat or a record that found no room does not lower a
    // minimum.
    mSubUpdateRotaryMinima(c.RmsDemand, c.PeakDemand, loadAtMotor_);
}

}  // namespace

// The result counts the records of earlier calls too when Append is set. Cancelled, and RateNow
// after a cancellation, come back through the arguments.
int16_t mnFctSearchRotaryMotors(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                                RotarySearchArguments& arguments, std::vector<RotaryCandidateRecord>& candidates,
                                MotorModelBinding& binding) {
    RotarySearch search(names, databases, arguments, candidates, binding);
    return search.run();
}
