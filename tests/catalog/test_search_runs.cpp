// Search runs of a selection window: the catalog entries, the automatic and the picked-motor
// search, and the run driver that takes the optimum into the axis or clears its motor.
#include "catalog/search_runs.h"

#include <gtest/gtest.h>

#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "core/message_system.h"
#include "core/progress.h"
#include "search_catalogs.h"

using namespace search_test;

namespace {

class RecordingMessages : public MessagePresenter {
public:
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        return kAnswerOK;
    }
    std::vector<MessageLayout> shown;
};

class CancelAtOnce : public ProgressReporter {
public:
    void mSubShowProgress(const std::string&) override {}
    void mSubHideProgress() override { ++hidden; }
    void mSubInitializeProgressBar(int16_t) override {}
    bool mbFctProgressBarTick(bool, int16_t) override { return true; }
    bool mbFctCancelled() const override { return true; }
    int hidden = 0;
};

class Runs : public SearchCatalogs {
protected:
    void SetUp() override {
        SearchCatalogs::SetUp();
        mSubSetMessagePresenter(&messages);
        settings.MotorTypeIndex = 0;
        settings.Status = {1, 2, 3};
    }
    void TearDown() override {
        mSubSetMessagePresenter(nullptr);
        mSubSetProgressReporter(nullptr);
        SearchCatalogs::TearDown();
    }
    // A state as an earlier run left it: one candidate, the optimum, and that motor in the axis.
    void earlierRun() {
        RotaryCandidateRecord old;
        old.ProductKey = "OLD-1";
        old.MotorTypeID = 12;
        old.MaxSpeed = 100;
        old.Inertia = 1e-5;
        state.Candidates = {old, {}};
        state.Optimum = 0;
        state.Selected = 0;
        mSubSetMotorFromRotaryResult(kRotaryAxis, old, false);
    }
    RecordingMessages messages;
    SelectionRunSettings settings;
    RotarySelectionState state;
    SelectionRunReport report;
    MotorModelBinding binding{true, kRotaryAxis};
};

}  // namespace

TEST_F(Runs, EntriesCoverTheFamiliesOfEveryManufacturerOfEachCatalogInOrder) {
    makeCatalog("CorvaneDirectDrive.UDB",
                "INSERT INTO ManufacturerInfo VALUES (2, 'Zeta'), (1, 'Alpha');\n"
                "INSERT INTO MotorFamilies VALUES (1, 'Z1', 2, 200), (2, 'A2', 1, 200), (3, 'A1', 1, 200),"
                " (4, 'A2', 1, 200);\n");
    makeCatalog("NoMaker.UDB", "INSERT INTO MotorFamilies VALUES (1, 'F1', 7, 15), (2, 'F2', 8, 15);\n");
    mSubResetCatalogLists();
    openUserCatalogs(
        {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneLinear.UDB", "CorvaneDirectDrive.UDB", "NoMaker.UDB"});
    SearchEntries e;
    ASSERT_EQ(mnFctBuildSearchEntries(true, 0, e), 5);
    EXPECT_EQ(e.Databases,
              (std::vector<std::string>{"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB",
                                        "CorvaneDirectDrive.UDB", "CorvaneDirectDrive.UDB", ""}));
    // Manufacturers by name, Alpha before Zeta; Alpha's duplicate family once, in table order.
    EXPECT_EQ(e.Manufacturers, (std::vector<std::string>{"Corvane", "Corvane", "Alpha", "Alpha", "Zeta", ""}));
    EXPECT_EQ(e.Families, (std::vector<std::string>{"CST", "CSM", "A2", "A1", "Z1", ""}));
    EXPECT_EQ(mnFctBuildSearchEntries(true, 2, e), 1);
    EXPECT_EQ(mnFctBuildSearchEntries(true, 7, e), 0);
    EXPECT_EQ(e.Families, (std::vector<std::string>{""}));
    ASSERT_EQ(mnFctBuildSearchEntries(false, 0, e), 1);
    EXPECT_EQ(e.Families[0], "CLF");
    // A catalog without manufacturers gives every family, with an empty manufacturer name.
    ASSERT_EQ(mnFctCollectDatabaseFamilies(e, 0, "NoMaker.UDB"), 2);
    EXPECT_EQ(e.Manufacturers, (std::vector<std::string>{"", "", ""}));
    std::vector<std::string> names;
    // The linear window's list holds the linear catalog alone.
    ASSERT_EQ(mnFctProvideDatabaseList(false, e, names), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"CorvaneLinear.UDB", ""}));
    ASSERT_EQ(mnFctProvideDatabaseList(true, e, names), 5);
    EXPECT_EQ(names.back(), "");
}

TEST_F(Runs, AutomaticSelectionTakesTheOptimumIntoTheAxisAndRestoresNothingElse) {
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_TRUE(report.Searched);
    EXPECT_EQ(report.EntriesSearched, 2);  // the stepper and the servo family
    // CST-1, CST-3 (stepper), CSM-A on CDA-230-03; the optimum by score.
    ASSERT_EQ(report.Found, 3);
    ASSERT_GE(state.Optimum, 0);
    const RotaryCandidateRecord& best = state.Candidates[static_cast<std::size_t>(state.Optimum)];
    EXPECT_TRUE(best.Passed && best.WithinInertiaWarning);
    for (std::size_t k = 0; k < 3; ++k) {
        if (state.Candidates[k].WithinInertiaWarning) {
            EXPECT_LE(state.Candidates[k].Score, best.Score);
        }
    }
    EXPECT_EQ(state.Selected, state.Optimum);
    EXPECT_EQ(report.OptimumRow, state.Candidates[static_cast<std::size_t>(state.Optimum)].CandidateSortRow[0] + 1);
    EXPECT_TRUE(report.MotorTaken);
    EXPECT_EQ(msFctGetMotorProductKey(kRotaryAxis), best.ProductKey);
    EXPECT_EQ(msFctGetDrive(kRotaryAxis), best.DriveName);
    // CSM-E's message, once; no warning of the message system.
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(report.Messages, boxes.boxes[0].prompt);
    EXPECT_TRUE(messages.shown.empty());
}

// A family name excluded for one technology skips only that technology's entries.
TEST_F(Runs, FamilyExclusionsBelongToTheTechnologyOfTheEntry) {
    struct Case {
        const char* what;
        ExclusionLists exclusions;
        int16_t searched;
    };
    ExclusionLists servoCst, stepperCst, servoCsm;
    servoCst.ServoFamilies = {"CST"};
    stepperCst.StepperFamilies = {"CST"};
    servoCsm.ServoFamilies = {"CSM"};
    const Case cases[] = {
        {"a servo family named like the stepper family", servoCst, 2},
        {"the stepper family itself", stepperCst, 1},
        {"the servo family", servoCsm, 1},
    };
    for (const Case& k : cases) {
        settings.Exclusions = k.exclusions;
        mSubSearchMotorsByPriority(binding, settings, state, report);
        EXPECT_EQ(report.EntriesSearched, k.searched) << k.what;
    }
}

TEST_F(Runs, FailedAxisCheckNeverTakesAnEarlierOptimum) {
    earlierRun();
    Axis(kRotaryAxis).NumberOfMotionSegments = 0;  // no profile
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_TRUE(report.AxisCheckFailed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].sCaption.find("2015"), std::string::npos);
    EXPECT_EQ(state.Optimum, -1);
    EXPECT_EQ(mnFctGetCandidateCount(state.Candidates), 0);
    EXPECT_FALSE(report.MotorTaken);
    EXPECT_EQ(mnFctGetMotorIdentifier(kRotaryAxis), kMotorNone);
}

TEST_F(Runs, CancelledRunTakesOnlyWhatItFoundItself) {
    earlierRun();
    CancelAtOnce cancel;
    mSubSetProgressReporter(&cancel);
    // Cancelled after the first motor of the first entry: CST-1 is all there is.
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_TRUE(report.Cancelled);
    EXPECT_EQ(report.EntriesSearched, 1);
    ASSERT_EQ(report.Found, 1);
    EXPECT_EQ(state.Optimum, 0);
    EXPECT_EQ(msFctGetMotorProductKey(kRotaryAxis), "CST-1");
    EXPECT_GE(cancel.hidden, 1);

    // Cancelled before anything was found: the axis's motor is cleared, the earlier one not taken.
    earlierRun();
    settings.MotorTypeIndex = 2;
    settings.Exclusions.ServoDrives = {"CDA-230-03", "CDA-230-03M"};
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_TRUE(report.Cancelled);
    EXPECT_EQ(report.Found, 0);
    EXPECT_EQ(state.Optimum, -1);
    EXPECT_EQ(mnFctGetMotorIdentifier(kRotaryAxis), kMotorNone);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].sCaption.find("2016"), std::string::npos);
}

TEST_F(Runs, RunWithoutAPassingCandidateClearsTheAxisMotor) {
    earlierRun();
    settings.MotorTypeIndex = 2;  // the servo catalog
    settings.Status = {0, 0, 0};  // every status tool off
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_EQ(report.Found, 0);
    EXPECT_EQ(state.Optimum, -1);
    EXPECT_EQ(mnFctGetMotorIdentifier(kRotaryAxis), kMotorNone);

    // Shown all and none passing: the first row is offered, but does not become the motor.
    earlierRun();
    settings.ShowAllMotors = true;
    settings.PickDatabase = "CorvaneServos.UDB";
    settings.PickManufacturer = "Corvane";
    settings.PickFamily = "CSM";
    settings.PickProductKey = "CSM-D";  // inertia ratio 20: fails
    mSubAutoSelectMotor(binding, true, false, settings, state, report);
    // On CDA-230-03 and on CDA-230-03R (its pretest fails); a pick admits no drive of status 0.
    EXPECT_EQ(report.Found, 2);
    EXPECT_TRUE(report.Fallback);
    EXPECT_EQ(report.OptimumRow, 1);
    EXPECT_EQ(state.Optimum, -1);
    EXPECT_FALSE(report.MotorTaken);
    EXPECT_EQ(mnFctGetMotorIdentifier(kRotaryAxis), kMotorNone);
}

TEST_F(Runs, UseSelectedMotorSearchesNothingAndKeepsTheOptimum) {
    earlierRun();
    settings.UseSelectedMotor = true;
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_FALSE(report.Searched);
    EXPECT_EQ(state.Optimum, 0);
    EXPECT_EQ(msFctGetMotorProductKey(kRotaryAxis), "OLD-1");
}

// A window opened on an axis that has a motor starts in "Use Selected Motor" with no earlier
// run: Auto Select there searches nothing and must not take the axis's motor away.
TEST_F(Runs, UseSelectedMotorWithoutAnEarlierRunKeepsTheAxisMotor) {
    earlierRun();
    const AxisRecord before = Axis(kRotaryAxis);
    RotarySelectionState fresh;
    settings.UseSelectedMotor = true;
    mSubAutoSelectMotor(binding, false, false, settings, fresh, report);
    EXPECT_FALSE(report.Searched);
    EXPECT_FALSE(report.MotorTaken);
    EXPECT_EQ(fresh.Optimum, -1);
    const AxisRecord& after = Axis(kRotaryAxis);
    EXPECT_EQ(after.MotorProductKey, before.MotorProductKey);
    EXPECT_EQ(after.MotorIdentifier, before.MotorIdentifier);
    EXPECT_NE(after.MotorIdentifier, kMotorNone);
}

TEST_F(Runs, SearchAloneLeavesTheAxisMotorAsItWas) {
    earlierRun();
    const AxisRecord before = Axis(kRotaryAxis);
    mSubSearchMotorsByPriority(binding, settings, state, report);
    EXPECT_GT(report.Found, 0);
    const AxisRecord& after = Axis(kRotaryAxis);
    EXPECT_EQ(after.MotorProductKey, before.MotorProductKey);
    EXPECT_EQ(after.MotorIdentifier, before.MotorIdentifier);
    EXPECT_EQ(after.MotorParameters[3].Data, before.MotorParameters[3].Data);
}

TEST_F(Runs, LinearRunRatesAndTakesItsOptimum) {
    MotorModelBinding linear(false, kLinearAxis);
    LinearSelectionState s;
    mSubAutoSelectMotor(linear, false, false, settings, s, report);
    ASSERT_EQ(report.Found, 1);
    EXPECT_EQ(s.Optimum, 0);
    EXPECT_GT(s.Candidates[0].Score, 0);
    EXPECT_EQ(msFctGetMotorProductKey(kLinearAxis), "CLF-A");
    // The only family excluded: nothing is searched, nothing is taken.
    settings.Exclusions.LinearFamilies = {"CLF"};
    mSubAutoSelectMotor(linear, false, false, settings, s, report);
    EXPECT_EQ(report.EntriesSearched, 0);
    EXPECT_EQ(report.Found, 0);
    EXPECT_EQ(mnFctGetMotorIdentifier(kLinearAxis), kMotorNone);
}
