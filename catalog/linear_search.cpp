/*
 * Walks the linear motors of one family and appends the motor and drive pairs that hold up to the
 * candidate array. Control goes from run to searchMotor for a motor, to evaluatePair for a pairing
 * and bus voltage, and to modelPath for the drives tried on a surviving pair. Solving a demand
 * puts the motor under test on the axis itself, so the axis's own motor is replaced during a
 * search and is not put back here. The demand, the pairings and the curve buffers are members
 * reused from motor to motor, and run must set the context before any motor is searched.
 */
#include "catalog/linear_search.h"

#include <exception>

#include "calc/axis_data.h"
#include "calc/linear_force.h"
#include "calc/linear_force_check.h"
#include "calc/selection_values.h"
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

constexpr int16_t kForceUnitType = 23;
constexpr int16_t kMassUnit = 49;
constexpr int16_t kWeightUnit = 51;

// The factor turns a value in the given unit into the basic unit; putValue in
// motor_from_candidate.cpp goes the other way and divides by it.
double basicForce(double value, int16_t unit) {
    int16_t type = kForceUnitType;
    return value * mdFctGetBasicUnitFactor(type, unit);
}

// Rms and Peak are in the basic force unit and count only while Computed is true. After a failure
// they still hold the figures of an earlier motor, so evaluatePair tests Computed before it reads
// them.
struct MotorDemand {
    bool Computed = false;
    double Rms = 0;
    double Peak = 0;
    std::string Failure;
};

// The working motor has to be on the axis before the RMS force is calculated, because the
// calculation is given the axis number and no motor. An exception becomes the Failure text, so one
// motor that cannot be solved does not end the search.
void computeDemand(int16_t axis, const LinearCandidateRecord& working, MotorDemand& d) {
    d.Computed = false;
    d.Failure.clear();
    try {
        mSubSetMotorFromLinearResult(axis, working);
        mSubCalcLinearRMSForce(axis);
        int16_t unit = kBasicForceUnit;
        d.Rms = basicForce(mvFctGetLinearResult(axis, 0, unit), unit);
        unit = kBasicForceUnit;
        d.Peak = basicForce(mvFctGetLinearResult(axis, 1, unit), unit);
        d.Computed = true;
    } catch (const std::exception& e) {
        d.Failure = e.what();
    }
}

// The record starts with the motor's own catalog forces, which evaluatePair replaces with those of
// the pairing. The speed is multiplied by 1000 to match RequiredSpeed in mm/s: a MaxSpeed of 5
// becomes 5000.
LinearCandidateRecord workingRecord(const MotorRow& row) {
    LinearCandidateRecord w;
    w.ProductKey = row.ProductKey;
    w.MaxSpeed = row.MaxSpeed * 1000;
    w.NominalForce = row.NominalForce;
    w.MaxForce = row.MaxForce;
    w.ForcerMass = row.ForcerMass * mdFctGetConversionFactor(kMassUnit, kWeightUnit);
    w.FrictionForce = row.FrictionForce;
    w.MotorID = row.ID;
    return w;
}

// One object serves one search. It keeps references to the caller's arguments, candidates and
// binding, which must outlive it, and it writes the results Cancelled and RateNow straight into
// those arguments.
class LinearSearch {
public:
    LinearSearch(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                 LinearSearchArguments& a, std::vector<LinearCandidateRecord>& candidates, MotorModelBinding& binding)
        : names_(names), databases_(databases), a_(a), candidates_(candidates), binding_(binding),
          st_(a.Statistics) {}

    int16_t run();

private:
    void searchMotor(const MotorRow& row);
    void evaluatePair(const MotorRow& row, const PairingRow& pairing, double busVoltage);
    void modelPath(const MotorRow& row, const LinearCandidateRecord& w);
    // Gives the address of the chosen statistics field, or null when the caller wants no
    // statistics, so the timers can be written without a test at each place.
    double* seconds(double SearchStatistics::*field) { return st_ ? &(st_->*field) : nullptr; }

    const std::vector<std::string>& names_;
    const CatalogDatabaseList& databases_;
    LinearSearchArguments& a_;
    std::vector<LinearCandidateRecord>& candidates_;
    MotorModelBinding& binding_;
    SearchStatistics* st_;

    // The number of listed candidates, those of earlier appending calls included; it is also the
    // index from 0 of the next one.
    int16_t count_ = 0;
    int16_t motorType_ = 0;
    // Used when the caller passes no context. What is solved and read into it is then lost with
    // this search, while a caller's context can serve several families.
    SearchContext localContext_;
    SearchContext* context_ = nullptr;
    MotorDemand demand_;
    bool statusExcluded_ = false;
    std::vector<PairingRow> pairings_;
    std::vector<CurvePointRecord> peakCurve_, contCurve_;
    std::vector<CurvePoint> forceCurve_;
    // Indexes into candidates_ of the entries added for the current motor, so that the test for
    // repeats looks at these alone.
    std::vector<std::size_t> ofMotor_;
    PairTestResult test_;
    std::string failure_;
};

int16_t LinearSearch::run() {
    SearchTimer total(seconds(&SearchStatistics::TotalSeconds));
    a_.Cancelled = false;
    // The minima belong to the candidates in the array, so both are reset together. An appending
    // call keeps them, unless the array is still empty.
    if (!a_.Append || candidates_.empty()) {
        mSubStartCandidateArray(candidates_);
        mSubResetLinearMinima();
    }
    count_ = mnFctGetCandidateCount(candidates_);

    std::vector<MotorRow> motors;
    // Without a database the motor list stays empty, the search is skipped and the function goes
    // straight on to the rating.
    platform::db::Database* db = q::mFctFindCatalogDatabase(a_.Database, names_, databases_);
    if (db != nullptr) {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        const int16_t manufacturerId = mnFctFindManufacturerId(*db, a_.Manufacturer);
        int16_t familyId = 0;
        mSubFindFamily(*db, manufacturerId, a_.Family, familyId, motorType_);
        mSubReadMotorRows(*db, a_.Database, manufacturerId, familyId, "", false, motors);
    }
    if (!motors.empty()) {
        CollectedMessages collecting(binding_);
        {
            SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
            context_ = a_.Context != nullptr ? a_.Context : &localContext_;
            // A context that is already solved is used again only for the same axis and a linear
            // search. One solved for axis 2 is solved anew when the search is for axis 3.
            if (!context_->Solved || context_->Axis != a_.Axis || context_->Rotary)
                mSubSolveSearchContext(a_.Axis, false, *context_);
        }
        ProgressReporter& progress = gProgress();
        progress.mSubShowProgress(" " + a_.Manufacturer + " - " + a_.Family);
        bool cancelled = false;
        // An appending call asks once for a cancel before the bar is set up for the new family, so
        // a cancel here keeps its first motor from being searched.
        if (a_.Append) {
            SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
            cancelled = progress.mbFctProgressBarTick(false, 0);
        }
        if (!cancelled) {
            progress.mSubInitializeProgressBar(static_cast<int16_t>(motors.size()));
            for (const MotorRow& row : motors) {
                searchMotor(row);
                SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
                // A cancel is noticed between motors, after all pairs of the current one. The
                // candidates found so far stay in the array.
                if (progress.mbFctProgressBarTick(true, count_)) {
                    cancelled = true;
                    break;
                }
            }
        }
        if (cancelled) {
            a_.Cancelled = true;
            // A cancelled search still rates what it has found, whatever the caller asked for; the
            // caller sees the change in its arguments.
            a_.RateNow = true;
        }
    }
    if (a_.RateNow) mSubRateLinearResults(candidates_, count_);
    return count_;
}

void LinearSearch::searchMotor(const MotorRow& row) {
    if (st_) ++st_->Motors;
    const LinearCandidateRecord w = workingRecord(row);
    statusExcluded_ = !mbFctIsStatusChosen(row.Ranking, a_.Status);
    {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        platform::db::Database* db = q::mFctFindCatalogDatabase(a_.Database, names_, databases_);
        // The context's pairing table spares a database reading for each motor. With
        // SolveEveryPair, or when there is no table, the rows of this motor are read directly.
        const PairingTable* table =
            db != nullptr && !a_.SolveEveryPair ? mFctGetPairingTable(*context_, *db, a_.Database, false) : nullptr;
        if (table != nullptr)
            table->mSubGetRows(row.ID, pairings_);
        else if (db != nullptr)
            mSubReadPairingRows(*db, row.ID, "", false, pairings_);
        else
            pairings_.clear();
    }
    // A motor without pairings still gets one, with drive ID 0 and the motor's own forces;
    // otherwise the loops below would pass it over.
    if (pairings_.empty()) pairings_.push_back({0, "-", row.NominalForce, row.MaxForce});
    // One solution serves all pairs of the motor: 3 pairings at 2 bus voltages give 6 pairs but
    // one calculation. With SolveEveryPair evaluatePair solves the demand for each pair, with the
    // forces of that pairing.
    if (!a_.SolveEveryPair) {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        computeDemand(a_.Axis, w, demand_);
    }
    ofMotor_.clear();
    for (const PairingRow& pairing : pairings_)
        for (double bus : a_.BusVoltages) evaluatePair(row, pairing, bus);
}

void LinearSearch::evaluatePair(const MotorRow& row, const PairingRow& pairing, double busVoltage) {
    if (st_) ++st_->CatalogPairs;
    LinearCandidateRecord w = workingRecord(row);
    w.NominalForce = pairing.Rated;
    w.MaxForce = pairing.Max;
    w.DriveID = pairing.ID;
    if (a_.SolveEveryPair) {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        computeDemand(a_.Axis, w, demand_);
    }
    // A demand that failed for the whole motor is reported again for each of its pairs; a
    // collector stores such repeats once with a count.
    if (!demand_.Computed) {
        binding_.mSubReportMessage("The demand of axis " + std::to_string(a_.Axis) + " with the motor " +
                                   row.ProductKey + " cannot be computed: " + demand_.Failure);
        return;
    }
    w.RmsDemand = demand_.Rms;
    w.PeakDemand = demand_.Peak;
    // These three have no check in the linear search and stay true, so the speed and the curves
    // decide.
    w.ContForceOk = true;
    w.ReservedCheckOk = true;
    w.BrakeOk = true;
    w.SpeedOk = w.MaxSpeed >= a_.RequiredSpeed;
    w.CurveDataOk = true;

    bool peakFound = false;
    bool contFound = false;
    int16_t peakPoints = 0;
    int16_t contPoints = 0;
    {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        const PerformanceTable* curves =
            a_.SolveEveryPair ? nullptr : mFctGetPerformanceTable(*context_, a_.Database, names_, databases_);
        if (curves != nullptr) {
            peakPoints = curves->mnFctGetForceSpeedCurve(w.MotorID, w.DriveID, busVoltage, peakCurve_, true, peakFound);
            contPoints = curves->mnFctGetForceSpeedCurve(w.MotorID, w.DriveID, busVoltage, contCurve_, false, contFound);
        } else {
            peakPoints = mnFctGetForceSpeedCurve(a_.Database, names_, databases_, w.MotorID, w.DriveID, busVoltage,
                                                 peakCurve_, true, peakFound);
            contPoints = mnFctGetForceSpeedCurve(a_.Database, names_, databases_, w.MotorID, w.DriveID, busVoltage,
                                                 contCurve_, false, contFound);
        }
    }
    // A curve that is found but has no points is bad curve data, while one not found at all is no
    // finding here. A single point does not count as a curve either, since the found mark needs at
    // least two.
    if (peakPoints == 0 && peakFound) w.CurveDataOk = false;
    if (peakPoints > 1) w.PeakCurveFound = true;
    // forceCurve_ serves both checks in turn, so the peak check must be done before the continuous
    // curve is put into it.
    mSubToForceCurve(peakCurve_, forceCurve_);
    try {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        w.PeakCurveOk = mbFctCheckLinearForceCurve(a_.Axis, context_->SegmentSpeeds, forceCurve_);
    } catch (const std::exception& e) {
        w.PeakCurveOk = false;
        binding_.mSubReportMessage("The force demand of axis " + std::to_string(a_.Axis) + " with the motor " +
                                   row.ProductKey + " cannot be checked against its curve: " + e.what());
    }
    if (contPoints == 0 && contFound) w.CurveDataOk = false;
    if (contPoints > 1) w.ContCurveFound = true;
    mSubToForceCurve(contCurve_, forceCurve_);
    w.ContCurveOk = mbFctCheckLinearForcePoint(demand_.Rms, a_.RequiredSpeed, forceCurve_);

    // Once a curve is found, the catalog's maximum speed no longer counts. A motor rated 2000 mm/s
    // at a required 2500 mm/s can still pass, if both curve checks below agree.
    if (peakFound || contFound)
        w.Passed = w.BrakeOk;
    else
        w.Passed = w.ContForceOk && w.ReservedCheckOk && w.SpeedOk && w.BrakeOk;
    if (!a_.CurveDataFlag && !w.CurveDataOk) w.Passed = false;
    if (!w.ContCurveOk) w.Passed = false;
    if (!w.PeakCurveOk) w.Passed = false;
    // A particular bus voltage needs a continuous curve of its own. A bus voltage of 0, the one
    // entry of the default list, does not enter this branch.
    if (!w.ContCurveFound && busVoltage != 0 && busVoltage != w.dVoltage) {
        w.Passed = false;
        w.CurveDataOk = false;
    }

    if (!mbFctListPair(a_.KeepOnlyPassing, a_.ProductKey, w.ProductKey, w.Passed)) return;
    // With CurveDataFlag set, bad curve data does not fail a pair above. It drops the pair here
    // when only passing pairs are kept, and is otherwise marked as good so that the pair can be
    // listed.
    if (a_.KeepOnlyPassing) {
        if (a_.CurveDataFlag && !w.CurveDataOk) return;
    } else if (a_.CurveDataFlag) {
        w.CurveDataOk = true;
    }
    if (statusExcluded_) return;
    modelPath(row, w);
}

// The motor is sent once and stays in the model while the drives change, so the work repeated for
// a drive is small. If the motor cannot be sent, no drive is tried.
void LinearSearch::modelPath(const MotorRow& row, const LinearCandidateRecord& w) {
    bool motorSent = false;
    {
        SearchTimer t(seconds(&SearchStatistics::ModelSeconds));
        if (a_.SolveEveryPair) {
            std::string ignored;
            // The failure text is dropped because mbFctPrepareProfile reports it itself.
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
    if (!motorSent) return;
    const ExclusionLists* ex = a_.Exclusions;
    for (int16_t a = 1; a <= a_.DriveCount; ++a) {
        bool modelPassed = false;
        const DriveRecord* drive =
            mFctTestMotorOnDrive(binding_, a, a_.Status, test_, st_, !a_.KeepOnlyPassing, modelPassed);
        if (drive == nullptr) continue;
        // Exclusions apply to searches that keep passing pairs only; a full listing shows excluded
        // families and drives too.
        if (a_.KeepOnlyPassing && ex != nullptr &&
            (mbFctIsExcludedName(a_.Family, ex->LinearFamilies) || mbFctIsExcludedName(drive->Dname, ex->LinearDrives)))
            continue;

        LinearCandidateRecord c = w;
        try {
            SearchTimer t(seconds(&SearchStatistics::ModelSeconds));
            // The model still holds the drive just tested, so these are the forces at standstill
            // of this very pair. They must be read before the next drive is sent.
            c.NominalForce = binding_.DLLFctGetContForce(0);
            c.MaxForce = binding_.DLLFctGetPeakForce(0);
        } catch (const std::exception& e) {
            binding_.mSubReportMessage("The forces of " + row.ProductKey + " on " + drive->Dname +
                                       " cannot be read from the motor model: " + e.what());
            continue;
        }
        c.ManufacturerName = a_.Manufacturer;
        c.FamilyName = a_.Family;
        c.DatabaseName = a_.Database;
        c.MotorTypeID = motorType_;
        c.DriveName = drive->Dname;
        c.MotorKb = row.MotorKb;
        c.Weight = row.Weight;
        c.dVoltage = drive->VsDefault;
        c.sVoltage = binding_.msFctGetAmpVoltage(drive->VoltageText);
        c.AmbTemp = mvFctGetAmbientTemperature(a_.Axis);
        c.OptPowerIndex = mnFctGetOptPowerIndex(a_.Axis);
        c.ChkUserDefinedValue = mnFctGetChkUserDefinedValue(a_.Axis);
        c.DriveVoltage = mdFctGetDriveVoltage(a_.Axis);
        mSubTakeModelVerdict(c, test_, modelPassed);
        c.CandidateSortDone = false;
        c.CandidateSortRow.fill(kCandidateRowUnset);
        // The same motor can reach the same drive more than once, for instance when two bus
        // voltages both pass.
        if (mbFctIsRepeatCandidate(candidates_, ofMotor_, c)) continue;
        if (!mbFctAppendCandidate(candidates_, c)) {
            binding_.mSubReportMessage("The candidate list is full: " + c.ProductKey + " on " + c.DriveName +
                                       " and the pairs after it are not listed.");
            return;
        }
        // The index is noted before the count goes up: with 4 candidates listed, the new one is
        // element 4 and the count becomes 5.
        ofMotor_.push_back(static_cast<std::size_t>(count_));
        ++count_;
        if (st_) ++st_->Candidates;
        mSubUpdateLinearMinima(c.RmsDemand, c.PeakDemand);
    }
}

}  // namespace

// The binding must have been made for linear motors, because its own kind decides which drive
// list, units and profile calculation it uses.
int16_t mnFctSearchLinearMotors(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                                LinearSearchArguments& arguments, std::vector<LinearCandidateRecord>& candidates,
                                MotorModelBinding& binding) {
    LinearSearch search(names, databases, arguments, candidates, binding);
    return search.run();
}
