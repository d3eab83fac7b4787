// The catalog search of one family, for rotary and linear motors alike (search_kinds.h).
#include <exception>

#include "calc/axis_data.h"
#include "catalog/candidate_rating.h"
#include "catalog/catalog_query.h"
#include "catalog/motor_model_binding.h"
#include "catalog/performance_curves.h"
#include "catalog/search_kinds.h"
#include "core/progress.h"
#include "core/unit_codes.h"

namespace q = catalog_query;

namespace {

template <typename Kind>
class CatalogSearch {
public:
    using Candidate = typename Kind::Candidate;
    using Arguments = typename Kind::Arguments;

    CatalogSearch(const std::vector<std::string>& names, const CatalogDatabaseList& databases, Arguments& a,
                  std::vector<Candidate>& candidates, MotorModelBinding& binding)
        : names_(names), databases_(databases), a_(a), candidates_(candidates), binding_(binding), st_(a.Statistics) {}

    int16_t run();

private:
    bool searchMotors(const std::vector<MotorRow>& motors);
    void searchMotor(const MotorRow& row);
    void evaluatePair(const MotorRow& row, const PairingRow& pairing, double busVoltage);
    void readCurves(Candidate& w, double busVoltage, bool& firstFound, bool& contFound, int16_t& firstPoints,
                    int16_t& contPoints);
    void modelPath(const MotorRow& row, const Candidate& w);
    void catalogPath(const MotorRow& row, const PairingRow& pairing, const Candidate& w);
    bool append(Candidate& c, const MotorRow& row);
    double* seconds(double SearchStatistics::*field) { return st_ ? &(st_->*field) : nullptr; }

    // What only the rotary arguments hold.
    bool brake() const {
        if constexpr (Kind::kRotary) return a_.Brake;
        return false;
    }
    double loadInertia() const {
        if constexpr (Kind::kRotary) return a_.LoadInertia;
        return 0;
    }
    PairCheckInput checkInput() const {
        PairCheckInput in;
        in.Axis = a_.Axis;
        in.MotorType = motorType_;
        in.Brake = brake();
        in.LoadInertia = loadInertia();
        in.RequiredSpeed = a_.RequiredSpeed;
        in.SegmentSpeeds = &context_->SegmentSpeeds;
        in.SpeedRatio = context_->SpeedRatio;
        in.Demand = a_.SolveEveryPair ? nullptr : &demand_;
        in.Segments = context_->Segments;
        return in;
    }

    const std::vector<std::string>& names_;
    const CatalogDatabaseList& databases_;
    Arguments& a_;
    std::vector<Candidate>& candidates_;
    MotorModelBinding& binding_;
    SearchStatistics* st_;

    int16_t count_ = 0;
    int16_t motorType_ = 0;
    SearchContext localContext_;
    SearchContext* context_ = nullptr;
    MotorDemand demand_;
    bool statusExcluded_ = false;
    double loadAtMotor_ = 0;
    std::vector<PairingRow> pairings_;
    std::vector<CurvePointRecord> firstCurve_, contCurve_;
    CurveScratch scratch_;
    std::vector<std::size_t> ofMotor_;
    PairTestResult test_;
    std::string failure_;
};

template <typename Kind>
int16_t CatalogSearch<Kind>::run() {
    SearchTimer total(seconds(&SearchStatistics::TotalSeconds));
    a_.Cancelled = false;
    if (!a_.Append || candidates_.empty()) {
        mSubStartCandidateArray(candidates_);
        Kind::mSubResetMinima();
    }
    count_ = mnFctGetCandidateCount(candidates_);

    std::vector<MotorRow> motors;
    platform::db::Database* db = q::mFctFindCatalogDatabase(a_.Database, names_, databases_);
    if (db != nullptr) {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        const int16_t manufacturerId = mnFctFindManufacturerId(*db, a_.Manufacturer);
        int16_t familyId = 0;
        mSubFindFamily(*db, manufacturerId, a_.Family, familyId, motorType_);
        mSubReadMotorRows(*db, a_.Database, manufacturerId, familyId, "", Kind::kRotary, motors);
    }
    // A rotary search without motors returns at once; a linear one still rates.
    if (motors.empty() && Kind::kRotary) return count_;
    if (!motors.empty() && searchMotors(motors)) {
        a_.Cancelled = true;
        a_.RateNow = true;
    }
    if (a_.RateNow) Kind::mSubRate(candidates_, count_, loadInertia(), brake());
    return count_;
}

// True when the search was cancelled.
template <typename Kind>
bool CatalogSearch<Kind>::searchMotors(const std::vector<MotorRow>& motors) {
    CollectedMessages collecting(binding_);
    {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        context_ = a_.Context != nullptr ? a_.Context : &localContext_;
        if (!context_->Solved || context_->Axis != a_.Axis || context_->Rotary != Kind::kRotary)
            mSubSolveSearchContext(a_.Axis, Kind::kRotary, *context_);
    }
    ProgressReporter& progress = gProgress();
    progress.mSubShowProgress(" " + a_.Manufacturer + " - " + a_.Family);
    if (a_.Append) {
        SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
        if (progress.mbFctProgressBarTick(false, 0)) return true;
    }
    progress.mSubInitializeProgressBar(static_cast<int16_t>(motors.size()));
    for (const MotorRow& row : motors) {
        searchMotor(row);
        SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
        if (progress.mbFctProgressBarTick(true, count_)) return true;
    }
    return false;
}

template <typename Kind>
void CatalogSearch<Kind>::searchMotor(const MotorRow& row) {
    if (st_) ++st_->Motors;
    const Candidate w = Kind::workingRecord(row);
    statusExcluded_ = Kind::mbFctUsesModel(motorType_) && !mbFctIsStatusChosen(row.Ranking, a_.Status);
    {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        platform::db::Database* db = q::mFctFindCatalogDatabase(a_.Database, names_, databases_);
        const PairingTable* table = db != nullptr && !a_.SolveEveryPair
                                        ? mFctGetPairingTable(*context_, *db, a_.Database, Kind::kRotary)
                                        : nullptr;
        if (table != nullptr)
            table->mSubGetRows(row.ID, pairings_);
        else if (db != nullptr)
            mSubReadPairingRows(*db, row.ID, "", Kind::kRotary, pairings_);
        else
            pairings_.clear();
    }
    if (pairings_.empty()) pairings_.push_back(Kind::pseudoPairing(row));

    if (!a_.SolveEveryPair) {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        Kind::mSubComputeDemand(a_.Axis, w, brake(), context_->Jerk, true, demand_);
    }
    ofMotor_.clear();
    for (const PairingRow& pairing : pairings_)
        for (double bus : a_.BusVoltages) evaluatePair(row, pairing, bus);
}

template <typename Kind>
void CatalogSearch<Kind>::readCurves(Candidate& w, double busVoltage, bool& firstFound, bool& contFound,
                                     int16_t& firstPoints, int16_t& contPoints) {
    SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
    const PerformanceTable* curves =
        a_.SolveEveryPair ? nullptr : mFctGetPerformanceTable(*context_, a_.Database, names_, databases_);
    const bool firstPeak = Kind::mbFctFirstCurveIsPeak(motorType_);
    if (curves != nullptr) {
        firstPoints = Kind::mnFctGetCurve(*curves, w, busVoltage, firstCurve_, firstPeak, firstFound);
        contPoints = Kind::mnFctGetCurve(*curves, w, busVoltage, contCurve_, false, contFound);
    } else {
        firstPoints =
            Kind::mnFctGetCurve(a_.Database, names_, databases_, w, busVoltage, firstCurve_, firstPeak, firstFound);
        contPoints = Kind::mnFctGetCurve(a_.Database, names_, databases_, w, busVoltage, contCurve_, false, contFound);
    }
}

template <typename Kind>
void CatalogSearch<Kind>::evaluatePair(const MotorRow& row, const PairingRow& pairing, double busVoltage) {
    if (st_) {
        ++st_->CatalogPairs;
        if (!Kind::mbFctUsesModel(motorType_)) ++st_->CatalogOnlyPairs;
    }
    Candidate w = Kind::workingRecord(row);
    Kind::mSubTakePairing(pairing, w);
    if (a_.SolveEveryPair) {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        Kind::mSubComputeDemand(a_.Axis, w, brake(), context_->Jerk, true, demand_);
    }
    if (!demand_.Computed) {
        binding_.mSubReportMessage("The demand of axis " + std::to_string(a_.Axis) + " with the motor " +
                                   row.ProductKey + " cannot be computed: " + demand_.Failure);
        return;
    }
    w.RmsDemand = demand_.Rms;
    w.PeakDemand = demand_.Peak;
    const PairCheckInput in = checkInput();
    loadAtMotor_ = Kind::mdFctSetDemandChecks(w, demand_.Rms, in);
    w.CurveDataOk = true;

    bool firstFound = false;
    bool contFound = false;
    int16_t firstPoints = 0;
    int16_t contPoints = 0;
    readCurves(w, busVoltage, firstFound, contFound, firstPoints, contPoints);
    if (firstPoints == 0 && firstFound) w.CurveDataOk = false;
    if (firstPoints > 1) w.PeakCurveFound = true;
    try {
        SearchTimer t(seconds(&SearchStatistics::DemandSeconds));
        w.PeakCurveOk = Kind::mbFctCheckPeakCurve(w, firstCurve_, in, scratch_);
    } catch (const std::exception& e) {
        w.PeakCurveOk = false;
        binding_.mSubReportMessage(std::string("The ") + Kind::kDemandWord + " demand of axis " +
                                   std::to_string(a_.Axis) + " with the motor " + row.ProductKey +
                                   " cannot be checked against its curve: " + e.what());
    }
    if (contPoints == 0 && contFound) w.CurveDataOk = false;
    if (contPoints > 1) w.ContCurveFound = true;
    w.ContCurveOk = Kind::mbFctCheckContCurve(w, demand_.Rms, a_.RequiredSpeed, contCurve_, scratch_);

    w.Passed = Kind::mbFctPassedBeforeCurves(w, firstFound || contFound);
    if (!a_.CurveDataFlag && !w.CurveDataOk) w.Passed = false;
    if (!w.ContCurveOk) w.Passed = false;
    if (!w.PeakCurveOk) w.Passed = false;
    if (!w.ContCurveFound && busVoltage != 0 && busVoltage != w.dVoltage) {
        w.Passed = false;
        w.CurveDataOk = false;
    }
    if constexpr (Kind::kRotary) {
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
    }

    if (!mbFctListPair(a_.KeepOnlyPassing, a_.ProductKey, w.ProductKey, w.Passed)) return;
    if (a_.KeepOnlyPassing) {
        if (a_.CurveDataFlag && !w.CurveDataOk) return;
    } else if (a_.CurveDataFlag) {
        w.CurveDataOk = true;
    }
    if (statusExcluded_) return;
    if (Kind::mbFctUsesModel(motorType_))
        modelPath(row, w);
    else
        catalogPath(row, pairing, w);
}

template <typename Kind>
void CatalogSearch<Kind>::modelPath(const MotorRow& row, const Candidate& w) {
    bool motorSent = false;
    {
        SearchTimer t(seconds(&SearchStatistics::ModelSeconds));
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
    // A gear motor's data are those of its motor shaft.
    if constexpr (Kind::kRotary) binding_.mSubSetGearRatio(w.GearRatio);
    const ExclusionLists* ex = a_.Exclusions;
    for (int16_t a = 1; a <= a_.DriveCount; ++a) {
        bool modelPassed = false;
        const DriveRecord* drive =
            mFctTestMotorOnDrive(binding_, a, a_.Status, test_, st_, !a_.KeepOnlyPassing, modelPassed);
        if (drive == nullptr) continue;
        if (a_.KeepOnlyPassing && ex != nullptr && Kind::mbFctIsExcludedModelPair(a_.Family, drive->Dname, *ex))
            continue;

        Candidate c = w;
        {
            SearchTimer t(seconds(&SearchStatistics::ModelSeconds));
            if (!mbFctReadModelRatings<Kind>(binding_, row.ProductKey, drive->Dname, c)) continue;
        }
        c.DriveName = drive->Dname;
        c.dVoltage = drive->VsDefault;
        c.sVoltage = binding_.msFctGetAmpVoltage(drive->VoltageText);
        c.AmbTemp = mvFctGetAmbientTemperature(a_.Axis);
        c.OptPowerIndex = mnFctGetOptPowerIndex(a_.Axis);
        c.ChkUserDefinedValue = mnFctGetChkUserDefinedValue(a_.Axis);
        c.DriveVoltage = mdFctGetDriveVoltage(a_.Axis);
        mSubTakeModelVerdict(c, test_, modelPassed);
        if (!append(c, row)) return;
    }
}

template <typename Kind>
void CatalogSearch<Kind>::catalogPath(const MotorRow& row, const PairingRow& pairing, const Candidate& w) {
    if constexpr (Kind::kRotary) {
        const ExclusionLists* ex = a_.Exclusions;
        if (a_.KeepOnlyPassing && ex != nullptr) {
            if (motorType_ == kMotorStepper && (mbFctIsExcludedName(a_.Family, ex->StepperFamilies) ||
                                                mbFctIsExcludedName(pairing.Name, ex->StepperDrives)))
                return;
            if (motorType_ == kMotorDirectDrive && (mbFctIsExcludedName(a_.Family, ex->DirectDriveFamilies) ||
                                                    mbFctIsExcludedName(pairing.Name, ex->DirectDriveDrives)))
                return;
        }
    }
    Candidate c = w;
    c.DriveName = pairing.Name;
    append(c, row);
}

// False when the array is full.
template <typename Kind>
bool CatalogSearch<Kind>::append(Candidate& c, const MotorRow& row) {
    Kind::mSubTakeRowValues(row, c);
    c.ManufacturerName = a_.Manufacturer;
    c.FamilyName = a_.Family;
    c.DatabaseName = a_.Database;
    c.MotorTypeID = motorType_;
    c.CandidateSortDone = false;
    c.CandidateSortRow.fill(kCandidateRowUnset);
    if (mbFctIsRepeatCandidate(candidates_, ofMotor_, c)) return true;
    if (!mbFctAppendCandidate(candidates_, c)) {
        binding_.mSubReportMessage("The candidate list is full: " + c.ProductKey + " on " + c.DriveName +
                                   " and the pairs after it are not listed.");
        return false;
    }
    ofMotor_.push_back(static_cast<std::size_t>(count_));
    ++count_;
    if (st_) ++st_->Candidates;
    Kind::mSubUpdateMinima(c, loadAtMotor_);
    return true;
}

}  // namespace

template <typename Kind>
int16_t mnFctRunCatalogSearch(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                              typename Kind::Arguments& arguments, std::vector<typename Kind::Candidate>& candidates,
                              MotorModelBinding& binding) {
    CatalogSearch<Kind> search(names, databases, arguments, candidates, binding);
    return search.run();
}

template int16_t mnFctRunCatalogSearch<RotaryKind>(const std::vector<std::string>&, const CatalogDatabaseList&,
                                                   RotarySearchArguments&, std::vector<RotaryCandidateRecord>&,
                                                   MotorModelBinding&);
template int16_t mnFctRunCatalogSearch<LinearKind>(const std::vector<std::string>&, const CatalogDatabaseList&,
                                                   LinearSearchArguments&, std::vector<LinearCandidateRecord>&,
                                                   MotorModelBinding&);
