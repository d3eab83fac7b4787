// Automatic selection over the shipped catalogs for the sample application's two axes.
#include <gtest/gtest.h>

#include "calc/axis_data.h"
#include "calc/chain_walk.h"
#include "calc/linear_force.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/linear_search.h"
#include "catalog/motor_model_binding.h"
#include "catalog/motor_retest.h"
#include "catalog/rotary_search.h"
#include "catalog/search_runs.h"
#include "shipped_program.h"

using namespace shipped_test;

namespace {

// The settings stay as constructed in the tests below: nothing is excluded, no motor is picked and
// failing motors are not asked for. GoogleTest builds a new fixture for each test, so no run sees
// the report of another.
class ShippedSelection : public ShippedProgram {
protected:
    SelectionRunSettings settings;
    SelectionRunReport report;
};

// Serves the rotary and the linear state alike, as it reads only members that both have. The run
// must have finished on the given axis, because the motor and drive are read back from there and
// compared with the optimum's record.
template <typename State>
void expectOptimum(const State& state, const SelectionRunReport& report, int16_t axis) {
    ASSERT_GT(report.Found, 0);
    // Optimum is -1 when a run chose nothing; cast to size_t, that would index far outside the
    // list.
    ASSERT_GE(state.Optimum, 0);
    const auto& best = state.Candidates[static_cast<std::size_t>(state.Optimum)];
    EXPECT_TRUE(best.Passed);
    EXPECT_TRUE(best.WithinTorqueFactors);
    EXPECT_TRUE(report.MotorTaken);
    EXPECT_EQ(msFctGetMotorProductKey(axis), best.ProductKey);
    EXPECT_EQ(msFctGetDrive(axis), best.DriveName);
    // The last element is left out because a candidate list ends with a blank record: of 4
    // elements, rows 0 to 2 are checked. Writing k + 1 < size() also keeps an empty list from
    // wrapping around, as size() - 1 would.
    for (std::size_t k = 0; k + 1 < state.Candidates.size(); ++k) EXPECT_TRUE(state.Candidates[k].Passed) << k;
}

}  // namespace

TEST_F(ShippedSelection, RotarySampleAxisFindsPassingCandidatesAndTakesTheOptimum) {
    MotorModelBinding binding(true, kRotaryAxis);
    RotarySelectionState state;
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_FALSE(report.AxisCheckFailed);
    EXPECT_EQ(report.Messages, "");
    expectOptimum(state, report, kRotaryAxis);
    // Checked here and not in expectOptimum, which the linear run shares.
    EXPECT_TRUE(state.Candidates[static_cast<std::size_t>(state.Optimum)].WithinInertiaWarning);
}

TEST_F(ShippedSelection, LinearSampleAxisFindsPassingCandidatesAndTakesTheOptimum) {
    MotorModelBinding binding(false, kLinearAxis);
    LinearSelectionState state;
    mSubAutoSelectMotor(binding, false, false, settings, state, report);
    EXPECT_EQ(report.Messages, "");
    expectOptimum(state, report, kLinearAxis);
}

// Calls the search functions directly instead of through the run driver, so it prepares the
// demand, drive count, entries and context itself. Each search runs once with shortcuts and once
// solving every pair.
TEST_F(ShippedSelection, ShortcutsGiveTheResultsOfSolvingEveryPair) {
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<double> demand(4, 0.0);
    // Chain first, then RMS torque, then the demand array, whose element 0 becomes the required
    // speed and element 1 the load inertia.
    mSubCalcMechanismChain(kRotaryAxis);
    mSubCalcRotaryRMSTorque(kRotaryAxis, false);
    mbFctGetRotaryDemandArray(kRotaryAxis, demand, false);
    int16_t first = 1;
    const int16_t drives = binding.DLLFctSendDriveParameters(first);
    SearchEntries entries;
    mnFctBuildSearchEntries(true, 0, entries);
    ASSERT_GT(entries.Count, 3);
    std::vector<RotaryCandidateRecord> fast, slow;
    for (bool everyPair : {false, true}) {
        std::vector<RotaryCandidateRecord>& list = everyPair ? slow : fast;
        // A new context for each pass, shared by its entries, so the second pass cannot reuse
        // anything the first left there.
        SearchContext context;
        mSubSolveSearchContext(kRotaryAxis, true, context);
        for (int16_t i = 0; i < entries.Count; ++i) {
            RotarySearchArguments a;
            a.Database = entries.Databases[static_cast<std::size_t>(i)];
            a.Manufacturer = entries.Manufacturers[static_cast<std::size_t>(i)];
            a.Family = entries.Families[static_cast<std::size_t>(i)];
            a.LoadInertia = demand[1];
            a.RequiredSpeed = demand[0];
            // With 5 entries, entry 0 starts the list, 1 to 4 add to it, and only 4 rates, once
            // the list is whole.
            a.Append = i > 0;
            a.Axis = kRotaryAxis;
            a.RateNow = i == entries.Count - 1;
            a.DriveCount = drives;
            a.Context = &context;
            a.SolveEveryPair = everyPair;
            mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, list, binding);
        }
    }
    // Without a minimum size, two empty lists would compare equal and prove nothing.
    EXPECT_GT(fast.size(), 20u);
    EXPECT_EQ(fast, slow);

    MotorModelBinding linear(false, kLinearAxis);
    std::vector<double> linearDemand;
    mvFctGetLinearDemandArray(kLinearAxis, linearDemand);
    // Set again so that the linear call does not depend on what the rotary call left in it.
    first = 1;
    const int16_t linearDrives = linear.DLLFctSendDriveParameters(first);
    mnFctBuildSearchEntries(false, 0, entries);
    std::vector<LinearCandidateRecord> lfast, lslow;
    for (bool everyPair : {false, true}) {
        std::vector<LinearCandidateRecord>& list = everyPair ? lslow : lfast;
        for (int16_t i = 0; i < entries.Count; ++i) {
            LinearSearchArguments a;
            a.Database = entries.Databases[static_cast<std::size_t>(i)];
            a.Manufacturer = entries.Manufacturers[static_cast<std::size_t>(i)];
            a.Family = entries.Families[static_cast<std::size_t>(i)];
            a.RequiredSpeed = linearDemand[0];
            a.Append = i > 0;
            a.Axis = kLinearAxis;
            a.RateNow = i == entries.Count - 1;
            a.DriveCount = linearDrives;
            a.SolveEveryPair = everyPair;
            mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, a, list, linear);
        }
    }
    EXPECT_GT(lfast.size(), 10u);
    // Vector equality compares element by element, so a different order fails as well as a
    // different value.
    EXPECT_EQ(lfast, lslow);
}

TEST_F(ShippedSelection, SampleMotorOfTheRotaryAxisPassesItsRetest) {
    MotorModelBinding binding(true, kRotaryAxis);
    std::vector<double> demand(4, 0.0);
    mSubCalcMechanismChain(kRotaryAxis);
    mSubCalcRotaryRMSTorque(kRotaryAxis, false);
    mbFctGetRotaryDemandArray(kRotaryAxis, demand, false);
    // demand[1] goes before demand[0]; both are doubles, so swapping them would still compile. The
    // result must be 1 before record 0 of the global list is read.
    ASSERT_EQ(mnFctEvaluateRotaryMotor("CorvaneServos.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSM",
                                       "CSM-060-064-230", "CDA-230-03", demand[1], demand[0], gSelectedMotorCheck,
                                       false, kRotaryAxis, true, false, binding),
              1);
    const RotaryCandidateRecord& r = gSelectedMotorCheck[0];
    EXPECT_TRUE(r.Passed && r.PretestOk && r.ThermalOk && r.PeakCurveOk && r.ContCurveOk);
    EXPECT_EQ(r.DriveName, "CDA-230-03");
    EXPECT_EQ(r.sVoltage, "230 VAC");
}
