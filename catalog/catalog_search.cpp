// The catalog search of one family, for rotary and linear motors alike (search_kinds.h).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <variant>

#include "calc/axis_data.h"
#include "catalog/candidate_rating.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"
#include "catalog/motor_model_binding.h"
#include "catalog/performance_curves.h"
#include "catalog/search_kinds.h"
#include "catalog/search_threads.h"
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

    // ---- The pair tests on worker threads (search_threads.h) ----
    // What a pair's model tests gave, in their order: messages and candidates to append.
    using PairEvent = std::variant<std::string, Candidate>;
    struct PairJob {
        std::size_t Motor = 0;  // position of the motor row in the family
        const MotorRow* Row = nullptr;
        Candidate W;
        double LoadAtMotor = 0;
        bool End = false;  // the mark that the walk has passed the motor
        std::vector<PairEvent> Events;
        SearchStatistics Statistics;
        bool Done = false;  // under doneMutex_
    };
    // A search on a worker: the shared arguments and context, the worker's binding, its own
    // statistics, and the job's events in place of the candidate array.
    CatalogSearch(const CatalogSearch& main, MotorModelBinding& binding, std::vector<Candidate>& unused, PairJob& job)
        : names_(main.names_),
          databases_(main.databases_),
          a_(main.a_),
          candidates_(unused),
          binding_(binding),
          st_(main.st_ != nullptr ? &job.Statistics : nullptr),
          db_(main.db_),
          motorType_(main.motorType_),
          context_(main.context_),
          events_(&job.Events) {}
    // The axis's ambient temperature as the motor's hand-over has set it; a worker does not read
    // the axis, whose motor the search sets pair by pair: its binding holds the same value.
    double ambientTemperature() const {
        return onWorker_ ? binding_.mdFctGetAmbTemp() : mvFctGetAmbientTemperature(a_.Axis);
    }
    long long pairsOf(const MotorRow& row) const;
    bool startWorkers(const std::vector<MotorRow>& motors);
    bool searchMotorsThreaded(const std::vector<MotorRow>& motors, ProgressReporter& progress);
    void testOnModel(const MotorRow& row, const Candidate& w);
    void runJob(PairJob& job, int worker);
    // Appends the outcomes of the front motors whose pairs are done, each motor followed by
    // merged(its position); True (and the merging ends) when that returns True: cancelled.
    bool mergeDone(const std::function<bool(std::size_t)>& merged);
    void keepOwnMessages(bool keep);
    void waitForWorkers(std::unique_lock<std::mutex>& lock);
    void stopWorkers();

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
        in.SideSpeeds = &context_->SideSpeeds;
        in.SpeedRatio = context_->SpeedRatio;
        in.Demand = a_.SolveEveryPair ? nullptr : &demand_;
        in.Sides = context_->Sides;
        return in;
    }

    const std::vector<std::string>& names_;
    const CatalogDatabaseList& databases_;
    Arguments& a_;
    std::vector<Candidate>& candidates_;
    MotorModelBinding& binding_;
    SearchStatistics* st_;
    // The search's catalog, looked up (and checked for a replacement) once, where the search starts.
    platform::db::Database* db_ = nullptr;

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

    std::vector<PairEvent>* events_ = nullptr;  // a search on a worker: where its outcomes go
    bool onWorker_ = false;
    bool threaded_ = false;
    std::size_t motor_ = 0;            // position of the motor row searched
    std::deque<PairJob> jobs_;         // not yet merged, in catalog order
    std::vector<PairJob*> motorJobs_;  // the pairs of the motor walked, to post
    std::mutex doneMutex_;
    std::condition_variable doneSignal_;
    int running_ = 0;                     // jobs posted and not done, under doneMutex_
    PairJob* watched_ = nullptr;          // the job the search waits for, under doneMutex_
    std::atomic<bool> dropping_ = false;  // cancelled: the jobs not started are not tested
    long long pairsDone_ = 0, pairsTotal_ = 0;
    bool ambientApplied_ = false;
};

template <typename Kind>
int16_t CatalogSearch<Kind>::run() {
    SearchTimer total(seconds(&SearchStatistics::TotalSeconds));
    const CatalogCheckScope checkOnce;  // every catalog read by the search is checked once
    a_.Cancelled = false;
    if (!a_.Append || candidates_.empty()) {
        mSubStartCandidateArray(candidates_);
        Kind::mSubResetMinima();
    }
    count_ = mnFctGetCandidateCount(candidates_);

    std::shared_ptr<const CatalogFamilyRows> family;
    db_ = q::mFctFindCatalogDatabase(a_.Database, names_, databases_);
    if (db_ != nullptr) {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        family = mFctGetFamilyRows(*db_, a_.Database, a_.Manufacturer, a_.Family, Kind::kRotary, !a_.SolveEveryPair);
        motorType_ = family->MotorType;
    }
    const std::vector<MotorRow> none;
    const std::vector<MotorRow>& motors = family ? family->Motors : none;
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
    pairsDone_ = pairsTotal_ = 0;
    if (db_ != nullptr) {
        SearchTimer t(seconds(&SearchStatistics::DatabaseSeconds));
        mFctGetPairingTable(*context_, *db_, a_.Database, Kind::kRotary);
    }
    for (const MotorRow& row : motors) pairsTotal_ += pairsOf(row);
    progress.mSubShowPairs(0, pairsTotal_);
    if (startWorkers(motors)) return searchMotorsThreaded(motors, progress);
    for (const MotorRow& row : motors) {
        searchMotor(row);
        SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
        pairsDone_ += pairsOf(row);
        progress.mSubShowPairs(pairsDone_, pairsTotal_);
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
        const PairingTable* table = db_ != nullptr && !a_.SolveEveryPair
                                        ? mFctGetPairingTable(*context_, *db_, a_.Database, Kind::kRotary)
                                        : nullptr;
        if (table != nullptr)
            table->mSubGetRows(row.ID, pairings_);
        else if (db_ != nullptr)
            mSubReadPairingRows(*db_, row.ID, "", Kind::kRotary, pairings_);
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
        testOnModel(row, w);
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
        c.AmbTemp = ambientTemperature();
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
    if (events_ != nullptr) {  // on a worker: appended when the search merges the pair
        events_->emplace_back(c);
        return true;
    }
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

// ---- The pair tests on worker threads ----------------------------------------------------------
//
// The search walks the motors and their pairings as above on its own thread: the catalog reads,
// the axis's demand and the catalog checks read and write the axis. Only the model path of a pair
// goes to a worker, which runs modelPath with its own binding (its own model instances). The
// pair's messages and candidates are kept with it and appended, with the search's own messages,
// in the order of the pairs; a motor is merged once the walk has passed it and every pair of it
// is done, and the progress then ticks as one thread ticks it.

template <typename Kind>
long long CatalogSearch<Kind>::pairsOf(const MotorRow& row) const {
    long long pairings = 1;
    const auto it = context_->Pairings.find(a_.Database);
    if (it != context_->Pairings.end() && it->second) pairings = std::max<long long>(it->second->mnFctCount(row.ID), 1);
    const long long tests = Kind::mbFctUsesModel(motorType_) ? std::max<long long>(a_.DriveCount, 0) : 1;
    return pairings * static_cast<long long>(a_.BusVoltages.size()) * tests;
}

// True when the model paths of this search go to the workers.
template <typename Kind>
bool CatalogSearch<Kind>::startWorkers(const std::vector<MotorRow>& motors) {
    threaded_ = false;
    const int threads = mnFctGetSearchThreads();
    if (threads <= 1 || a_.SolveEveryPair || !Kind::mbFctUsesModel(motorType_) || motors.size() < 2 ||
        pairsTotal_ < mnFctGetThreadedSearchPairs())
        return false;
    SearchWorkers::instance().mSubStart(threads);
    // What the workers read is read here first: the drive table.
    int16_t position = 1;
    int16_t drives = 0;
    binding_.mFctGetDrive(position, drives);
    dropping_ = false;
    running_ = 0;
    ambientApplied_ = false;
    threaded_ = true;
    return true;
}

template <typename Kind>
void CatalogSearch<Kind>::keepOwnMessages(bool keep) {
    if (!keep) {
        binding_.mSubSetMessageSink({});
        return;
    }
    binding_.mSubSetMessageSink([this](const std::string& message) {
        PairJob& job = jobs_.emplace_back();
        job.Motor = motor_;
        job.Events.emplace_back(message);
        job.Done = true;
    });
}

template <typename Kind>
bool CatalogSearch<Kind>::searchMotorsThreaded(const std::vector<MotorRow>& motors, ProgressReporter& progress) {
    keepOwnMessages(true);
    const std::size_t inFlight = static_cast<std::size_t>(8 * SearchWorkers::instance().mnFctCount());
    const auto tick = [&](std::size_t m) {
        SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
        pairsDone_ += pairsOf(motors[m]);
        progress.mSubShowPairs(pairsDone_, pairsTotal_);
        return progress.mbFctProgressBarTick(true, count_);
    };
    const auto wait = [&]() {
        {
            std::unique_lock<std::mutex> lock(doneMutex_);
            waitForWorkers(lock);
        }
        if (mergeDone(tick)) return true;
        SearchTimer t(seconds(&SearchStatistics::ProgressSeconds));
        return progress.mbFctProgressPoll();
    };
    bool cancelled = false;
    for (motor_ = 0; motor_ < motors.size() && !cancelled; ++motor_) {
        searchMotor(motors[motor_]);
        // The motor's pairs go to one worker, one after the other: its model then holds the
        // motor's limits from pair to pair.
        if (!motorJobs_.empty()) {
            SearchWorkers::instance().mSubPost([this, batch = std::move(motorJobs_)](int worker) {
                for (PairJob* job : batch) runJob(*job, worker);
            });
            motorJobs_.clear();
        }
        PairJob& end = jobs_.emplace_back();  // the walk has passed the motor
        end.Motor = motor_;
        end.End = true;
        end.Done = true;
        cancelled = mergeDone(tick);
        while (!cancelled && jobs_.size() > inFlight) cancelled = wait();
    }
    while (!cancelled && !jobs_.empty()) cancelled = wait();
    stopWorkers();
    keepOwnMessages(false);
    return cancelled;
}

template <typename Kind>
void CatalogSearch<Kind>::testOnModel(const MotorRow& row, const Candidate& w) {
    if (!threaded_) {
        modelPath(row, w);
        return;
    }
    PairJob& job = jobs_.emplace_back();
    job.Motor = motor_;
    job.Row = &row;
    job.W = w;
    job.LoadAtMotor = loadAtMotor_;
    if (row.ModelRead) {
        // The profile the workers send is prepared here, once, and the axis's ambient temperature
        // set as the motor's hand-over sets it.
        bool ready = context_->ModelProfileReady && binding_.mbFctHasPreparedProfile();
        if (!ready) {
            binding_.mSubSetMessageSink([](const std::string&) {});  // the model path reports it
            std::string ignored;
            ready = mbFctPrepareModelProfile(*context_, binding_, ignored);
            keepOwnMessages(true);
        }
        if (!ready) {
            // Without a prepared profile the model path solves it from the axis: here, with this
            // search's binding. No worker has a pair of a motor to send yet.
            std::vector<Candidate> unused;
            CatalogSearch inline_(*this, binding_, unused, job);
            binding_.mSubSetMessageSink([&job](const std::string& message) { job.Events.emplace_back(message); });
            inline_.modelPath(row, w);
            keepOwnMessages(true);
            job.Done = true;
            return;
        }
        if (!ambientApplied_) binding_.mdFctApplyAmbientTemperature();
        ambientApplied_ = true;
    }
    {
        std::lock_guard<std::mutex> lock(doneMutex_);
        ++running_;
    }
    motorJobs_.push_back(&job);  // posted with the motor's other pairs (searchMotorsThreaded)
}

template <typename Kind>
void CatalogSearch<Kind>::runJob(PairJob& job, int worker) {
    if (!dropping_) {
        MotorModelBinding& b = SearchWorkers::instance().mFctBinding(worker, Kind::kRotary, a_.Axis);
        // A motor whose model data cannot be read is only reported; the others need the window's
        // choices and the profile, which this search's binding holds unchanged from here on.
        if (job.Row->ModelRead) b.mSubTakeSettingsOf(binding_);
        std::vector<Candidate> unused;
        CatalogSearch shadow(*this, b, unused, job);
        shadow.onWorker_ = true;
        b.mSubBeginCollectingMessages();
        b.mSubSetMessageSink([&job](const std::string& message) { job.Events.emplace_back(message); });
        try {
            shadow.modelPath(*job.Row, job.W);
        } catch (const std::exception& e) {
            job.Events.emplace_back(std::string("The motor model test of ") + job.Row->ProductKey +
                                    " failed: " + e.what());
        }
        b.mSubSetMessageSink({});
        b.msFctEndCollectingMessages(false);
    }
    // Signalled under the lock: once the search sees the last job done it may end, and with it
    // the signal.
    std::lock_guard<std::mutex> lock(doneMutex_);
    job.Done = true;
    --running_;
    if (&job == watched_ || running_ == 0) doneSignal_.notify_all();
}

template <typename Kind>
void CatalogSearch<Kind>::waitForWorkers(std::unique_lock<std::mutex>& lock) {
    // Wakes when the first pair not done is done (the workers signal that one only), and at the
    // latest after 10 ms to let the window's events run.
    watched_ = nullptr;
    for (PairJob& job : jobs_)
        if (!job.Done) {
            watched_ = &job;
            break;
        }
    if (watched_ == nullptr) return;
    doneSignal_.wait_for(lock, std::chrono::milliseconds(10), [this] { return watched_->Done || running_ == 0; });
    watched_ = nullptr;
}

template <typename Kind>
bool CatalogSearch<Kind>::mergeDone(const std::function<bool(std::size_t)>& merged) {
    std::unique_lock<std::mutex> lock(doneMutex_);
    while (!jobs_.empty()) {
        // The front motor's jobs, up to the mark that the walk has passed it.
        const std::size_t m = jobs_.front().Motor;
        std::size_t end = 0;
        bool done = true;
        bool passed = false;
        while (end < jobs_.size() && jobs_[end].Motor == m && !passed) {
            done = done && jobs_[end].Done;
            passed = jobs_[end++].End;
        }
        if (!passed || !done) break;
        lock.unlock();
        keepOwnMessages(false);  // a message of the appending itself is in its place
        ofMotor_.clear();
        for (std::size_t k = 0; k < end; ++k) {
            PairJob& job = jobs_[k];
            if (st_ != nullptr) {
                st_->ModelPairs += job.Statistics.ModelPairs;
                st_->ModelSeconds += job.Statistics.ModelSeconds;
            }
            loadAtMotor_ = job.LoadAtMotor;
            for (PairEvent& e : job.Events) {
                if (const std::string* message = std::get_if<std::string>(&e)) {
                    binding_.mSubAddCollectedMessage(*message);
                } else if (!append(std::get<Candidate>(e), *job.Row)) {
                    break;  // the array is full: the rest of the pair is not listed
                }
            }
        }
        jobs_.erase(jobs_.begin(), jobs_.begin() + static_cast<std::ptrdiff_t>(end));
        const bool cancelled = merged(m);
        keepOwnMessages(true);
        if (cancelled) return true;
        lock.lock();
    }
    return false;
}

template <typename Kind>
void CatalogSearch<Kind>::stopWorkers() {
    dropping_ = true;
    std::unique_lock<std::mutex> lock(doneMutex_);
    doneSignal_.wait(lock, [this] { return running_ == 0; });
    jobs_.clear();
    threaded_ = false;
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
