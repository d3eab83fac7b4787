#pragma once
// The candidate list of a selection window without the window: the rotary or linear candidate
// state of the search runs behind one interface, so that the window's list, sorts, Select and
// runs are written once for both kinds.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/search_runs.h"
#include "selection/logic/overview_rules.h"
#include "selection/logic/selection_rules.h"

namespace selection {

// What one grid row shows of a candidate.
struct CandidateRowTexts {
    std::string Verdict;
    std::string ProductKey;
    std::string Drive;
    std::string Voltage;
};

class CandidateList {
public:
    virtual ~CandidateList() = default;

    virtual bool mbFctIsRotary() const = 0;
    virtual int16_t Count() const = 0;
    virtual int16_t Optimum() const = 0;
    virtual int16_t Selected() const = 0;
    virtual int16_t SortOrder() const = 0;
    virtual void setSelected(int16_t k) = 0;
    virtual void setOptimum(int16_t k) = 0;
    virtual void setSortOrder(int16_t order) = 0;
    // The list reset to its spare element (the indexes stay as they are).
    virtual void mSubClear() = 0;

    // The candidate at a zero-based position under the current order; -1 none.
    virtual int16_t mnFctFindMotorRow(int16_t position) const = 0;
    // The zero-based position of candidate k under the current order; -1 none.
    virtual int16_t mnFctRowOf(int16_t k) const = 0;
    // The texts of candidate k's row; an empty row for k outside the list.
    virtual CandidateRowTexts RowTexts(int16_t k) const = 0;
    virtual std::string ProductKey(int16_t k) const = 0;
    virtual SelectFlags Flags(int16_t k) const = 0;
    // What the requirements overview shows of candidate k.
    virtual OverviewCandidate OverviewValues(int16_t k) const = 0;
    // Writes the rows of an order (0 to 3); the candidates stay where they are.
    virtual void mSubSort(int16_t order) = 0;
    // The list row (from 1) of the optimum under the current order, -1 none; fallback as
    // mnFctFindOptimumRow says.
    virtual int16_t mnFctOptimumRow(bool& fallback) const = 0;

    // Candidate k becomes the axis's motor.
    virtual void mSubTakeIntoAxis(int16_t axis, int16_t k, bool withBrake) const = 0;
    // The axis's motor against its demand (no indentation, no heading, one line break).
    virtual int16_t mnFctCheckAxisMotor(int16_t axis, std::string& text) const = 0;

    // The runs of search_runs.h over this list.
    virtual void mSubSearch(MotorModelBinding& binding, const SelectionRunSettings& settings,
                            SelectionRunReport& report) = 0;
    virtual void mSubAutoSelect(MotorModelBinding& binding, bool picked, bool withBrake,
                                const SelectionRunSettings& settings, SelectionRunReport& report) = 0;
};

std::unique_ptr<CandidateList> mFctCreateCandidateList(bool rotary);

// The verdict of a rotary and of a linear candidate (the grid's Result column).
std::string msFctRotaryVerdict(const RotaryCandidateRecord& c);
std::string msFctLinearVerdict(const LinearCandidateRecord& c);

}  // namespace selection
