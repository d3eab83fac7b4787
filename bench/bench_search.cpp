// Catalog searches end to end: the automatic selection of the sample application's rotary axis
// (gearbox and leadscrew, trapezoidal move) over the shipped catalogs, the same for its linear
// axis, and a search of a large synthetic servo catalog for the rotary axis. Each reports pairs
// tested per second, the time per pair and the shares of time spent in catalog reads, in the
// axis's demand and in the motor model, and in the progress ticks.
//
// A pair tested is one motor-drive pair run through the motor model, or one catalog pairing
// judged on its catalog data (steppers, direct drives). The sample searches also count the file
// look-ups by name (stat) per search: the catalog checks ask the file system with them. The
// opening of the shipped catalogs, as the start-up opens them, is timed on its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_rows.h"
#include "catalog/drive_records.h"
#include "catalog/motor_model_binding.h"
#include "catalog/rotary_search.h"
#include "catalog/search_runs.h"
#include "catalog/search_threads.h"
#include "catalog/synthetic_catalog.cpp"  // the builder of the tests' synthetic catalog
#include "core/catalog_lists.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "support/temp_dir.h"

namespace {
std::atomic<long long> gStatCalls{0};
}  // namespace

// The file look-ups by name of the process, counted: the program's own (stat) and the database
// engine's (stat64) stand in for the C library's and ask the kernel themselves.
extern "C" int stat(const char* path, struct stat* buf) noexcept {
    gStatCalls.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(::syscall(SYS_newfstatat, AT_FDCWD, path, buf, 0));
}

extern "C" int stat64(const char* path, struct stat64* buf) noexcept {
    gStatCalls.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(::syscall(SYS_newfstatat, AT_FDCWD, path, buf, 0));
}

namespace {

constexpr int16_t kRotaryAxis = 1;
constexpr int16_t kLinearAxis = 2;

std::string programFolder() {
    if (const char* dir = std::getenv("CORVANE_PROGRAM_DIR")) return dir;
    char exe[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return ".";
    return (std::filesystem::path(std::string(exe, static_cast<std::size_t>(n))).parent_path().parent_path() /
            "CorvaneAxiplan")
        .string();
}

// Messages and boxes are answered silently.
class Silent : public MessagePresenter, public PlainMessageBoxPresenter {
public:
    int16_t mnFctShowModal(const MessageLayout&) override { return kAnswerOK; }
    int16_t mnFctShow(const std::string&, int32_t, const std::string&) override { return 1; }
};

// Ticks as a progress window would, without drawing.
class CountingProgress : public ProgressReporter {
public:
    void mSubShowProgress(const std::string& caption) override { caption_ = caption; }
    void mSubHideProgress() override {}
    void mSubInitializeProgressBar(int16_t steps) override { steps_ = steps, ticks_ = 0; }
    bool mbFctProgressBarTick(bool advance, int16_t found) override {
        if (advance) ++ticks_, found_ = found;
        return false;
    }
    bool mbFctCancelled() const override { return false; }

private:
    std::string caption_;
    int16_t steps_ = 0, ticks_ = 0, found_ = 0;
};

Silent gSilent;
CountingProgress gCountingProgress;

// The settings database of the program folder, the shipped catalogs and the sample application.
void loadProgram(const std::string& folder, const std::vector<std::string>& catalogs) {
    mSubResetSettings();
    mbFctReadIniFile(folder + "/no-such-settings.ini");  // the default options
    gnLanguage = 0;
    gnUnits = 1;
    gsAppPath = folder + "/";
    gsSettingsDatabase = gsAppPath + "Corvane.Mdb";
    gsTemplateDatabase = gsAppPath + "DATATEMP.MDB";
    gsDecimalSeparator = ".";
    if (!(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
          mbFctLoadParameterSetup()))
        throw std::runtime_error("the settings database of " + folder + " cannot be loaded");
    mSubCloseSettingsDatabase();
    if (!mbFctReadAppFile(gsAppPath + "Demo.Dat")) throw std::runtime_error("Demo.Dat cannot be read");
    mSubResetCatalogLists();
    mSubResetCatalogAccess();
    gsUserDatabases = catalogs;
    gsUserDatabases.emplace_back();
    gnNumberOfUserDatabases = static_cast<int16_t>(catalogs.size());
    mbFctOpenCatalogDatabases(false);
}

// Rates over the whole time of the iterations (wall clock, end to end): pairs tested per second,
// microseconds per pair, and the shares of that time spent in catalog reads, in the demand, in the
// motor model and in the progress ticks (the rest: the run's own steps, checks and candidates).
void report(benchmark::State& state, const SearchStatistics& s, long long pairs, double seconds, int threads) {
    const double total = seconds > 0 ? seconds : 1;
    const CatalogRowCacheUse rows = mFctGetCatalogRowCacheUse();
    state.counters["threads"] = benchmark::Counter(threads);
    state.counters["rows_MB"] = benchmark::Counter(static_cast<double>(rows.Bytes) / (1 << 20));
    const double iterations = static_cast<double>(state.iterations());
    state.counters["pairs"] = benchmark::Counter(static_cast<double>(pairs) / iterations);
    state.counters["pairs_per_s"] = benchmark::Counter(static_cast<double>(pairs) / total);
    state.counters["us_per_pair"] = benchmark::Counter(pairs > 0 ? total / static_cast<double>(pairs) * 1e6 : 0);
    state.counters["db_share"] = benchmark::Counter(s.DatabaseSeconds / total);
    state.counters["demand_share"] = benchmark::Counter(s.DemandSeconds / total);
    // The model's time is summed over the threads that ran it: its share of each thread's time.
    state.counters["model_share"] = benchmark::Counter(s.ModelSeconds / total / (threads > 0 ? threads : 1));
    state.counters["tick_share"] = benchmark::Counter(s.ProgressSeconds / total);
    state.counters["found"] = benchmark::Counter(static_cast<double>(s.Candidates) / iterations);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's thread count (argument 0 of the sample benchmarks, 1 of the synthetic one).
int useThreads(int threads) {
    mSubSetSearchThreads(threads);
    return mnFctGetSearchThreads();
}

// coldCatalog: every search is the first after a change of the catalog (its rows are read);
// sCurve: the axis moves with a jerk share of 50 % (the demand and the model's profile follow
// the S-curve course).
template <typename State>
void autoSelect(benchmark::State& state, bool rotary, int16_t axis, bool coldCatalog = false, bool sCurve = false) {
    const int threads = useThreads(static_cast<int>(state.range(0)));
    const std::string folder = programFolder();
    loadProgram(folder, {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB", "CorvaneLinear.UDB"});
    if (AxisRecord* a = mFctFindAxis(axis); a != nullptr && sCurve) {
        a->JerkLimitation = 50;
        a->JerkLimitationActive = true;
    }
    mSubSetMessagePresenter(&gSilent);
    mSubSetPlainMessageBoxPresenter(&gSilent);
    mSubSetProgressReporter(&gCountingProgress);
    MotorModelBinding binding(rotary, axis);
    SelectionRunSettings settings;
    settings.Status = {1, 2, 3};
    SearchStatistics stats;
    settings.Statistics = &stats;
    State selection;
    SelectionRunReport run;
    const long long statsBefore = gStatCalls;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (coldCatalog) mSubClearCatalogRows();
        mSubAutoSelectMotor(binding, false, false, settings, selection, run);
        benchmark::DoNotOptimize(selection.Optimum);
    }
    const double seconds = secondsSince(start);
    if (selection.Optimum < 0) state.SkipWithError("the sample axis found no optimum");
    report(state, stats, stats.ModelPairs + stats.CatalogOnlyPairs, seconds, threads);
    state.counters["stat_calls"] =
        benchmark::Counter(static_cast<double>(gStatCalls - statsBefore) / static_cast<double>(state.iterations()));
    mSubSetProgressReporter(nullptr);
}

void BM_AutoSelectSampleRotaryAxis(benchmark::State& state) {
    autoSelect<RotarySelectionState>(state, true, kRotaryAxis);
}

void BM_AutoSelectSampleLinearAxis(benchmark::State& state) {
    autoSelect<LinearSelectionState>(state, false, kLinearAxis);
}

void BM_AutoSelectSampleRotaryAxisSCurve(benchmark::State& state) {
    autoSelect<RotarySelectionState>(state, true, kRotaryAxis, false, true);
}

void BM_AutoSelectSampleLinearAxisSCurve(benchmark::State& state) {
    autoSelect<LinearSelectionState>(state, false, kLinearAxis, false, true);
}

// The first search after the catalogs changed: their rows are read again.
void BM_AutoSelectSampleRotaryAxisFirstAfterCatalogChange(benchmark::State& state) {
    autoSelect<RotarySelectionState>(state, true, kRotaryAxis, true);
}

void BM_AutoSelectSampleLinearAxisFirstAfterCatalogChange(benchmark::State& state) {
    autoSelect<LinearSelectionState>(state, false, kLinearAxis, true);
}

// The four shipped catalogs opened as the start-up opens them (each file checked).
void BM_OpenShippedCatalogs(benchmark::State& state) {
    const std::string folder = programFolder();
    loadProgram(folder, {});
    mSubSetPlainMessageBoxPresenter(&gSilent);
    gsUserDatabases = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB", "CorvaneLinear.UDB", ""};
    gnNumberOfUserDatabases = 4;
    for (auto _ : state) {
        mbFctOpenCatalogDatabases(false);
        benchmark::DoNotOptimize(goUserDatabases.data());
    }
    for (int i = 0; i < 4; ++i)
        if (goUserDatabases[static_cast<std::size_t>(i)] == nullptr) state.SkipWithError("a catalog did not open");
    mSubResetCatalogLists();
}

// The synthetic catalog stands in as the servo catalog, so that its drive table is the one the
// model path tries.
void BM_SearchSyntheticCatalog(benchmark::State& state) {
    const int threads = useThreads(static_cast<int>(state.range(1)));
    const std::string folder = programFolder();
    // A folder of this run's own, removed at the end: runs at the same time do not meet.
    const TempDir scratch;
    const std::filesystem::path dir = std::filesystem::path(scratch.path()).parent_path();
    for (const char* file : {"Corvane.Mdb", "Demo.Dat", "Template.Udb", "DATATEMP.MDB"})
        std::filesystem::copy_file(folder + "/" + file, dir / file);
    SyntheticCatalogShape shape;
    shape.families = 1;
    shape.motorsPerFamily = static_cast<int>(state.range(0));
    std::string error;
    setenv("CORVANE_PROGRAM_DIR", folder.c_str(), 1);
    if (!mbFctBuildSyntheticCatalog((dir / kServoCatalog).string(), shape, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    loadProgram(dir.string(), {kServoCatalog});
    mSubSetMessagePresenter(&gSilent);
    mSubSetPlainMessageBoxPresenter(&gSilent);
    mSubSetProgressReporter(&gCountingProgress);
    MotorModelBinding binding(true, kRotaryAxis);
    int16_t first = 1;
    const int16_t drives = binding.DLLFctSendDriveParameters(first);

    mSubCalcMechanismChain(kRotaryAxis);
    mSubCalcRotaryRMSTorque(kRotaryAxis, false);
    std::vector<double> demand(5, 0.0);
    mbFctGetRotaryDemandArray(kRotaryAxis, demand, false);

    SearchStatistics stats;
    std::vector<RotaryCandidateRecord> candidates;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mSubSaveMotorSelection(kRotaryAxis);
        RotarySearchArguments a = mFctSyntheticSearch(0, demand, kRotaryAxis);
        a.DriveCount = drives;
        a.Statistics = &stats;
        mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, candidates, binding);
        mSubRestoreMotorSelection(kRotaryAxis);
    }
    report(state, stats, stats.ModelPairs + stats.CatalogOnlyPairs, secondsSince(start), threads);
    mSubSetProgressReporter(nullptr);
    mSubResetCatalogLists();
}

}  // namespace

// Arguments: threads (1: the search's own thread only; 8); the synthetic catalog: motors (3
// pairings and 40 drives each: 200 motors are 24,000 pairs, 1667 are 200,040), threads.
BENCHMARK(BM_AutoSelectSampleRotaryAxis)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoSelectSampleLinearAxis)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoSelectSampleRotaryAxisSCurve)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoSelectSampleLinearAxisSCurve)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AutoSelectSampleRotaryAxisFirstAfterCatalogChange)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_AutoSelectSampleLinearAxisFirstAfterCatalogChange)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_OpenShippedCatalogs)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SearchSyntheticCatalog)
    ->Args({200, 1})
    ->Args({200, 8})
    ->Args({1667, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
