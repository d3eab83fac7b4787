// A row of zero time in the profile (left empty, or refused at standstill), first or between
// filled rows, over the shipped catalogs: the automatic search lists the same pairs with the same
// verdicts, and the re-test of the selected motor gives the same findings, as the same profile
// without the row, rotary and linear, with and without the S-curve. The motor model counts a
// profile up to its first entry of torque 0 and time 0: such a row handed over would cut the
// profile to the dwell before it (every model check passes) or, first, leave no segment at all
// (no pair can be tested, nothing is found).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "catalog/candidate_records.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/search_runs.h"
#include "catalog/selected_motor_check.h"
#include "shipped_program.h"

using namespace shipped_test;

namespace {

// The profile of the sample axes made demanding: a dwell of 0.5 s, 0 -> 3000 in 0.05 s, 1 s at
// 3000, back to 0 in 0.05 s; rotary in rpm at the screw (distance 25 rev/s x 0.05 s = 1.25 rev
// per ramp, 50 rev at speed), linear in mm/s (75 mm per ramp, 3000 mm at speed).
const Move kRotaryMoves[] = {
    {0, 0, 0.5, 0, 0}, {0, 3000, 0.05, 60000, 1.25}, {3000, 3000, 1, 0, 50}, {3000, 0, 0.05, -60000, 1.25}};
const Move kLinearMoves[] = {
    {0, 0, 0.5, 0, 0}, {0, 3000, 0.05, 60000, 75}, {3000, 3000, 1, 0, 3000}, {3000, 0, 0.05, -60000, 75}};

struct Row {
    const char* what;
    std::size_t at;
    Move move;
};
const Row kRows[] = {{"empty first row", 0, {0, 0, 0, 0, 0}},
                     {"empty row after the dwell", 1, {0, 0, 0, 0, 0}},
                     // No speed cannot travel 5 units: the solver refuses the row (time 0).
                     {"refused row after the dwell", 1, {0, 0, 0, 0, 5}}};

// What a run and a re-test find for the axis's profile.
template <typename Candidate>
struct Found {
    std::vector<Candidate> matching, all;
    std::vector<Candidate> retest;  // of the motor in the axis
};

template <typename Candidate>
bool failedTheModel(const Candidate& c) {
    return !c.PretestOk || !c.ThermalOk || !c.PeakCurveOk;
}

class EmptyRowSearch : public ShippedProgram {
protected:
    template <typename State>
    static std::vector<typename decltype(State::Candidates)::value_type> search(bool rotary, int16_t axis,
                                                                                bool showAll) {
        MotorModelBinding binding(rotary, axis);
        SelectionRunSettings settings;
        settings.ShowAllMotors = showAll;
        State state;
        SelectionRunReport report;
        mSubSearchMotorsByPriority(binding, settings, state, report);
        return state.Candidates;
    }

    template <typename State, typename Candidate>
    static Found<Candidate> find(bool rotary, int16_t axis, std::vector<Candidate>& check) {
        Found<Candidate> f;
        f.matching = search<State>(rotary, axis, false);
        f.all = search<State>(rotary, axis, true);
        MotorModelBinding binding(rotary, axis);
        if (mbFctRetestSelectedMotor(rotary, axis, binding)) f.retest = check;
        return f;
    }

    // The axis's profile: the moves with the row put in at its place (none without a row).
    static void setMoves(bool rotary, const Row* row) {
        std::vector<Move> moves;
        for (const Move& m : rotary ? kRotaryMoves : kLinearMoves) moves.push_back(m);
        if (row != nullptr) moves.insert(moves.begin() + static_cast<std::ptrdiff_t>(row->at), row->move);
        setProfile(rotary ? kRotaryAxis : kLinearAxis, moves, !rotary);
    }

    template <typename State, typename Candidate, typename Take>
    void expectSameFindings(bool rotary, std::vector<Candidate>& check, Take take) {
        const int16_t axis = rotary ? kRotaryAxis : kLinearAxis;
        for (const double share : {0.0, 50.0}) {
            const std::string kind = std::string(rotary ? "rotary" : "linear") + (share > 0 ? ", S-curve" : "");
            setMoves(rotary, nullptr);
            mSubSetAxisJerkLimitation(axis, share, share > 0);
            Found<Candidate> without = find<State>(rotary, axis, check);
            // The run lists motors, and the model's checks of the profile refuse some pairs that
            // pass its pretest; the first becomes the axis's motor for the re-test. A profile cut
            // short would pass them.
            ASSERT_GT(without.matching.size(), 1u) << kind;
            const Candidate* refused = nullptr;
            for (const Candidate& c : without.all)
                if (refused == nullptr && c.MotorTypeID == (rotary ? 12 : 201) && c.PretestOk && failedTheModel(c))
                    refused = &c;
            ASSERT_NE(refused, nullptr) << kind;
            const std::string key = refused->ProductKey;
            take(axis, *refused);
            without = find<State>(rotary, axis, check);
            ASSERT_FALSE(without.retest.empty()) << kind;
            EXPECT_EQ(without.retest[0].ProductKey, key) << kind;
            EXPECT_TRUE(failedTheModel(without.retest[0])) << kind;
            for (const Row& row : kRows) {
                const std::string where = kind + ", " + row.what;
                setMoves(rotary, &row);
                mSubSetAxisJerkLimitation(axis, share, share > 0);
                const Found<Candidate> with = find<State>(rotary, axis, check);
                EXPECT_EQ(with.matching, without.matching) << where;
                EXPECT_EQ(with.all, without.all) << where;
                EXPECT_EQ(with.retest, without.retest) << where;
            }
        }
    }
};

}  // namespace

TEST_F(EmptyRowSearch, RotarySearchAndRetestFindAsWithoutTheRow) {
    expectSameFindings<RotarySelectionState>(
        true, gSelectedMotorCheck,
        [](int16_t axis, const RotaryCandidateRecord& c) { mSubSetMotorFromRotaryResult(axis, c, false); });
}

TEST_F(EmptyRowSearch, LinearSearchAndRetestFindAsWithoutTheRow) {
    expectSameFindings<LinearSelectionState>(
        false, gLinearSelectedMotorCheck,
        [](int16_t axis, const LinearCandidateRecord& c) { mSubSetMotorFromLinearResult(axis, c); });
}
