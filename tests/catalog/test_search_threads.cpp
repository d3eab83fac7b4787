// Searches with their pair tests on worker threads and the catalog rows kept give what the search
// gives on one thread reading every row from the file: the same candidates in the same order with
// the same verdicts and values, the same optimum, the same messages; cancelled at the same motor,
// the same part of the list; the progress counts the same pairs.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "calc/axis_data.h"
#include "calc/chain_walk.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/catalog_rows.h"
#include "catalog/rotary_search.h"
#include "catalog/search_threads.h"
#include "core/message_box.h"
#include "core/progress.h"
#include "shipped_program.h"
#include "support/temp_dir.h"
#include "synthetic_catalog.h"

using namespace shipped_test;

namespace {

// Records the ticks and the pair counts; cancels at the tick given (0: never).
class RecordingProgress : public ProgressReporter {
public:
    explicit RecordingProgress(int cancelAt = 0) : cancelAt_(cancelAt) {}
    void mSubShowProgress(const std::string&) override {}
    void mSubHideProgress() override {}
    void mSubInitializeProgressBar(int16_t steps) override { initialised.push_back(steps); }
    bool mbFctProgressBarTick(bool advance, int16_t found) override {
        if (!advance) return false;
        ticks.push_back(found);
        return static_cast<int>(ticks.size()) == cancelAt_;
    }
    bool mbFctCancelled() const override { return false; }
    void mSubShowPairs(long long done, long long total) override { pairs.emplace_back(done, total); }
    std::vector<int16_t> initialised, ticks;
    std::vector<std::pair<long long, long long>> pairs;

private:
    int cancelAt_;
};

// Boxes are recorded, not shown.
class RecordingBoxes : public PlainMessageBoxPresenter {
public:
    int16_t mnFctShow(const std::string& prompt, int32_t, const std::string&) override {
        shown.push_back(prompt);
        return 1;
    }
    std::vector<std::string> shown;
};

// The reference run: one thread, every row read from the file.
class OneThreadUncached {
public:
    OneThreadUncached() {
        mSubSetSearchThreads(1);
        mSubSetCatalogRowCaching(false);
    }
    ~OneThreadUncached() {
        mSubSetSearchThreads(0);
        mSubSetCatalogRowCaching(true);
    }
};

class ThreadedSearches : public ShippedProgram {
protected:
    void SetUp() override {
        ShippedProgram::SetUp();
        mSubSetPlainMessageBoxPresenter(&boxes);
    }
    void TearDown() override {
        mSubSetPlainMessageBoxPresenter(nullptr);
        mSubSetProgressReporter(nullptr);
        mSubSetSearchThreads(0);
        mSubSetThreadedSearchPairs(2000);
        ShippedProgram::TearDown();
    }
    RecordingBoxes boxes;
};

template <typename State>
struct RunOutcome {
    State state;
    SelectionRunReport report;
    std::vector<std::string> boxes;
    std::vector<int16_t> ticks;
    std::vector<std::pair<long long, long long>> pairs;
};

template <typename State>
RunOutcome<State> autoSelect(MotorModelBinding& binding, RecordingBoxes& boxes, int cancelAt = 0) {
    RecordingProgress progress(cancelAt);
    mSubSetProgressReporter(&progress);
    boxes.shown.clear();
    RunOutcome<State> out;
    SelectionRunSettings settings;
    settings.Status = {1, 0, 0};    // tools off admit the status-0 rows too
    settings.ShowAllMotors = true;  // failing pairs are listed with their verdicts
    mSubAutoSelectMotor(binding, false, false, settings, out.state, out.report);
    mSubSetProgressReporter(nullptr);
    out.boxes = boxes.shown;
    out.ticks = progress.ticks;
    out.pairs = progress.pairs;
    return out;
}

template <typename State>
void expectSameRun(const RunOutcome<State>& threaded, const RunOutcome<State>& reference) {
    EXPECT_EQ(threaded.state.Candidates, reference.state.Candidates);
    EXPECT_EQ(threaded.state.Optimum, reference.state.Optimum);
    EXPECT_EQ(threaded.state.Selected, reference.state.Selected);
    EXPECT_EQ(threaded.report.Found, reference.report.Found);
    EXPECT_EQ(threaded.report.OptimumRow, reference.report.OptimumRow);
    EXPECT_EQ(threaded.report.Fallback, reference.report.Fallback);
    EXPECT_EQ(threaded.report.Cancelled, reference.report.Cancelled);
    EXPECT_EQ(threaded.report.Messages, reference.report.Messages);
    EXPECT_EQ(threaded.boxes, reference.boxes);
    EXPECT_EQ(threaded.ticks, reference.ticks);
    EXPECT_EQ(threaded.pairs, reference.pairs);
}

}  // namespace

// The sample's two axes over the shipped catalogs, every pair listed: on 4 threads with kept rows
// (twice, the second on rows already kept) as on one thread reading the files.
TEST_F(ThreadedSearches, SampleAxesGiveTheOneThreadUncachedRun) {
    MotorModelBinding rotary(true, kRotaryAxis);
    MotorModelBinding linear(false, kLinearAxis);
    RunOutcome<RotarySelectionState> rotaryReference;
    RunOutcome<LinearSelectionState> linearReference;
    {
        OneThreadUncached reference;
        rotaryReference = autoSelect<RotarySelectionState>(rotary, boxes);
        linearReference = autoSelect<LinearSelectionState>(linear, boxes);
    }
    ASSERT_GT(rotaryReference.report.Found, 20);
    ASSERT_GE(rotaryReference.state.Optimum, 0);
    ASSERT_GT(linearReference.report.Found, 10);
    ASSERT_GE(linearReference.state.Optimum, 0);
    mSubSetSearchThreads(4);
    mSubSetThreadedSearchPairs(0);  // the sample's small families on the workers too
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "rows read" : "rows kept");
        expectSameRun(autoSelect<RotarySelectionState>(rotary, boxes), rotaryReference);
        expectSameRun(autoSelect<LinearSelectionState>(linear, boxes), linearReference);
    }
    // Cancelled at the third tick: the candidates of the motors ticked so far, rated.
    RunOutcome<RotarySelectionState> cancelledReference;
    {
        OneThreadUncached reference;
        cancelledReference = autoSelect<RotarySelectionState>(rotary, boxes, 3);
    }
    ASSERT_TRUE(cancelledReference.report.Cancelled);
    expectSameRun(autoSelect<RotarySelectionState>(rotary, boxes, 3), cancelledReference);
}

namespace {

// The synthetic servo catalog in place of the shipped one (so that its drive table is the one the
// model path tries), searched for the sample's rotary axis: 2 families of 60 motors, 3 pairings
// and 40 drives each, 14,400 pairs. Motor 7 of the first family has no winding resistance (its
// model data cannot be read: a message per pairing) and every status is chosen.
class SyntheticSearch : public ThreadedSearches {
protected:
    void SetUp() override {
        ThreadedSearches::SetUp();
        if (IsSkipped()) return;
        SyntheticCatalogShape shape;
        shape.families = 2;
        shape.motorsPerFamily = 60;
        std::string error;
        ASSERT_TRUE(mbFctBuildSyntheticCatalog(dir.file(kServoCatalog), shape, error)) << error;
        {
            SQLite::Database db(dir.file(kServoCatalog), SQLite::OPEN_READWRITE);
            db.exec("UPDATE MotorData SET WindingResistance = '' WHERE ProductKey = '" +
                    msFctSyntheticProductKey(0, 7) + "'");
        }
        ASSERT_TRUE(mbFctUseSyntheticServoCatalog(dir.path()));
        mSubCalcMechanismChain(kRotaryAxis);
        mSubCalcRotaryRMSTorque(kRotaryAxis, false);
        demand.assign(5, 0.0);
        mbFctGetRotaryDemandArray(kRotaryAxis, demand, false);
    }

    struct Outcome {
        std::vector<RotaryCandidateRecord> candidates;
        std::vector<std::string> boxes;
        std::vector<int16_t> ticks;
        std::vector<std::pair<long long, long long>> pairs;
        bool cancelled = false;
    };
    // Both families in one run (the second appends), as the selection window calls them.
    Outcome search(MotorModelBinding& binding, bool keepOnlyPassing, bool everyPair, int cancelAt = 0) {
        RecordingProgress progress(cancelAt);
        mSubSetProgressReporter(&progress);
        boxes.shown.clear();
        Outcome out;
        int16_t first = 1;
        const int16_t drives = binding.DLLFctSendDriveParameters(first);
        mSubSaveMotorSelection(kRotaryAxis);
        for (int f = 0; f < 2 && !out.cancelled; ++f) {
            RotarySearchArguments a = mFctSyntheticSearch(f, demand, kRotaryAxis);
            a.Append = f > 0;
            a.RateNow = f == 1;
            a.KeepOnlyPassing = keepOnlyPassing;
            a.DriveCount = drives;
            a.Status = {1, 2, 3};
            a.SolveEveryPair = everyPair;
            mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, out.candidates, binding);
            out.cancelled = a.Cancelled;
        }
        mSubRestoreMotorSelection(kRotaryAxis);
        mSubSetProgressReporter(nullptr);
        out.boxes = boxes.shown;
        out.ticks = progress.ticks;
        out.pairs = progress.pairs;
        return out;
    }

    TempDir dir;
    std::vector<double> demand;
};

}  // namespace

TEST_F(SyntheticSearch, ThreadedSearchGivesTheOneThreadUncachedSearch) {
    MotorModelBinding binding(true, kRotaryAxis);
    struct Case {
        const char* name;
        bool keepOnlyPassing;
        int cancelAt;
    };
    const Case cases[] = {
        {"passing pairs", true, 0},
        {"every pair of the list of all motors", false, 0},
        {"cancelled at the 50th motor", true, 50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Outcome reference;
        {
            OneThreadUncached one;
            reference = search(binding, k.keepOnlyPassing, true, k.cancelAt);
        }
        ASSERT_GT(reference.candidates.size(), 100u);
        ASSERT_EQ(reference.boxes.size(), 1u);  // the collected messages, once
        EXPECT_NE(reference.boxes[0].find(msFctSyntheticProductKey(0, 7)), std::string::npos);
        EXPECT_EQ(reference.cancelled, k.cancelAt > 0);
        for (int threads : {2, 8}) {
            SCOPED_TRACE(threads);
            mSubSetSearchThreads(threads);
            const Outcome threaded = search(binding, k.keepOnlyPassing, false, k.cancelAt);
            EXPECT_EQ(threaded.candidates, reference.candidates);
            EXPECT_EQ(threaded.boxes, reference.boxes);
            EXPECT_EQ(threaded.ticks, reference.ticks);
            EXPECT_EQ(threaded.pairs, reference.pairs);
            EXPECT_EQ(threaded.cancelled, reference.cancelled);
        }
    }
    // Without a cancel the pairs counted reach the total, a family's 60 x 3 x 40.
    mSubSetSearchThreads(8);
    const Outcome full = search(binding, true, false);
    ASSERT_FALSE(full.pairs.empty());
    EXPECT_EQ(full.pairs.back(), std::make_pair(7200LL, 7200LL));
}
