/*
 * Puts the rotary and the linear search state behind one interface with a single class template,
 * where the few differences are settled at compile time by the record type. Each object holds its
 * own state: the search and automatic selection runs receive it whole, and the accessors, sorts
 * and verdict texts work on what it then contains. A candidate is addressed by its index k in the
 * list, while its place on screen comes from the row number it stores per sort order. Sorting and
 * choosing the current order are separate calls, so a caller that wants a new order shown needs
 * both.
 */
#include "selection/logic/candidate_list.h"

#include <type_traits>

#include "calc/motor_check.h"
#include "catalog/candidate_orders.h"
#include "catalog/motor_from_candidate.h"
#include "core/text_ids.h"
#include "core/texts.h"

namespace selection {

namespace {

std::string query(int16_t id) { return msFctGetResText(id) + " ?"; }

template <typename State>
class CandidateListOf final : public CandidateList {
    using Candidate = typename decltype(State::Candidates)::value_type;
    // Derived from the record type, so the branches below need no flag at run time and calls for
    // the other kind are not instantiated.
    static constexpr bool kRotary = std::is_same_v<Candidate, RotaryCandidateRecord>;

public:
    bool mbFctIsRotary() const override { return kRotary; }
    int16_t Count() const override { return mnFctGetCandidateCount(state_.Candidates); }
    int16_t Optimum() const override { return state_.Optimum; }
    int16_t Selected() const override { return state_.Selected; }
    int16_t SortOrder() const override { return state_.SortOrder; }
    void setSelected(int16_t k) override { state_.Selected = k; }
    void setOptimum(int16_t k) override { state_.Optimum = k; }
    void setSortOrder(int16_t order) override { state_.SortOrder = order; }
    void mSubClear() override { mSubStartCandidateArray(state_.Candidates); }

    // The leading :: is required: without it the name finds this method, which hides the free
    // function of the same name.
    int16_t mnFctFindMotorRow(int16_t position) const override {
        return ::mnFctFindMotorRow(state_.Candidates, state_.SortOrder, position);
    }
    int16_t mnFctRowOf(int16_t k) const override {
        // Both indexes are checked before the subscript. With 5 candidates, k = 5 gives -1, and so
        // does a sort order outside the stored row numbers.
        if (k < 0 || k >= Count() || state_.SortOrder < 0 || state_.SortOrder >= kCandidateSortOrders) return -1;
        return at(k).CandidateSortRow[static_cast<std::size_t>(state_.SortOrder)];
    }
    CandidateRowTexts RowTexts(int16_t k) const override {
        CandidateRowTexts t;
        if (k < 0 || k >= Count()) return t;
        const Candidate& c = at(k);
        t.ProductKey = c.ProductKey;
        t.Drive = c.DriveName;
        if constexpr (kRotary) {
            t.Verdict = msFctRotaryVerdict(c);
            t.Voltage = mvFctGetResultFieldText(state_.Candidates, k);
        } else {
            t.Verdict = msFctLinearVerdict(c);
            t.Voltage = mvFctFormatVoltage(state_.Candidates, k);
        }
        return t;
    }
    // An index outside the list gives the key of a default record, because at() never fails.
    std::string ProductKey(int16_t k) const override { return at(k).ProductKey; }
    // The values are positional and must stay in the member order of SelectFlags.
    SelectFlags Flags(int16_t k) const override {
        const Candidate& c = at(k);
        return SelectFlags{c.BrakeOk, c.CurveDataOk, c.PeakCurveFound, c.PeakCurveOk, c.ContCurveFound, c.ContCurveOk};
    }
    OverviewCandidate OverviewValues(int16_t k) const override { return OverviewValuesOf(at(k)); }
    // Passes the candidates but not state_.SortOrder, so the order used by the row lookups changes
    // through setSortOrder alone.
    void mSubSort(int16_t order) override {
        if constexpr (kRotary)
            mSubSortRotaryResults(state_.Candidates, order);
        else
            mSubSortLinearResults(state_.Candidates, order);
    }
    int16_t mnFctOptimumRow(bool& fallback) const override {
        return mnFctFindOptimumRow(state_.Candidates, state_.SortOrder, fallback);
    }
    // withBrake has an effect for rotary motors only; the linear branch ignores it.
    void mSubTakeIntoAxis(int16_t axis, int16_t k, bool withBrake) const override {
        if constexpr (kRotary)
            mSubSetMotorFromRotaryResult(axis, at(k), withBrake);
        else
            mSubSetMotorFromLinearResult(axis, at(k));
    }
    int16_t mnFctCheckAxisMotor(int16_t axis, std::string& text) const override {
        // Emptied first, so no text of an earlier check can remain in the caller's string.
        text.clear();
        if constexpr (kRotary)
            return mnFctCheckRotaryMotor(axis, text, 0, false, 1);
        else
            return mnFctCheckLinearMotor(axis, text, 0, false, 1);
    }
    void mSubSearch(MotorModelBinding& binding, const SelectionRunSettings& settings,
                    SelectionRunReport& report) override {
        mSubSearchMotorsByPriority(binding, settings, state_, report);
    }
    void mSubAutoSelect(MotorModelBinding& binding, bool picked, bool withBrake, const SelectionRunSettings& settings,
                        SelectionRunReport& report) override {
        ::mSubAutoSelectMotor(binding, picked, withBrake, settings, state_, report);
    }

private:
    // Returns a reference into the list, or to a shared default record when k is out of range,
    // which lets callers pass -1 for no selection. The reference must not be kept across a search
    // or a clear, since both may change the list.
    const Candidate& at(int16_t k) const {
        static const Candidate none{};
        if (k < 0 || k >= Count()) return none;
        return state_.Candidates[static_cast<std::size_t>(k)];
    }

    State state_;
};

}  // namespace

std::string msFctRotaryVerdict(const RotaryCandidateRecord& c) {
    if (c.Passed && c.WithinInertiaWarning) return msFctGetResText(kTextOkButton);
    if (c.Passed && !c.WithinTorqueFactors) return msFctGetResText(kTextMarkTorqueQuery);
    if (c.Passed) return query(kTextGearbox);
    if (!c.BrakeOk) return msFctGetResText(kTextNoBrake);
    // The case of both limits failing has to come before the single ones; otherwise the test of
    // the first limit would catch it and report the length instead of the size.
    if (!c.ExtraLimit1Ok && !c.ExtraLimit2Ok) return query(kTextSize);
    if (!c.ExtraLimit1Ok) return query(kTextLength);
    if (!c.ExtraLimit2Ok) return query(kTextFlange);
    if (!c.CurveDataOk) return query(kTextVoltage);
    return msFctGetResText(kTextMarkFailed);
}

std::string msFctLinearVerdict(const LinearCandidateRecord& c) {
    // The force query needs a pass: a failed candidate below the range still reads as failed.
    if (c.Passed && c.ForceBelowRange) return msFctGetResText(kTextMarkForceQuery);
    return msFctGetResText(c.Passed ? kTextOkButton : kTextMarkFailed);
}

// The caller owns the list, and each call starts with a fresh state, so two windows share no
// candidates or selection.
std::unique_ptr<CandidateList> mFctCreateCandidateList(bool rotary) {
    if (rotary) return std::make_unique<CandidateListOf<RotarySelectionState>>();
    return std::make_unique<CandidateListOf<LinearSelectionState>>();
}

}  // namespace selection
