/*
 * Moves exclusion lists between the window, its filter dialog and the searches. Every copy goes
 * through one helper that takes just the counted names, so a count that disagrees with the stored
 * names is corrected on the way. Copies for the dialog get their empty end element back, while the
 * searches receive bare names.
 */
#include "selection/logic/filter_exchange.h"

#include <algorithm>

namespace selection {

namespace {
std::vector<std::string> names(const ExclusionList& list) {
    // Clamps the count to the names present: -1 gives 0, and 5 with 3 stored elements gives 3.
    const std::size_t n =
        std::min<std::size_t>(list.Count > 0 ? static_cast<std::size_t>(list.Count) : 0, list.Names.size());
    return {list.Names.begin(), list.Names.begin() + static_cast<std::ptrdiff_t>(n)};
}
}  // namespace

void mSubCopyExclusionList(const ExclusionList& source, ExclusionList& target) {
    // The names are copied before the target is touched, so source and target may be the same
    // list.
    std::vector<std::string> copied = names(source);
    // Counted before the empty element is added: two names give Count 2 and three elements.
    target.Count = static_cast<int16_t>(copied.size());
    copied.emplace_back();
    target.Names = std::move(copied);
}

// The lists of the other kind keep their contents in the target.
void mSubCopyExclusionSet(const ExclusionSet& s, ExclusionSet& t, bool rotary) {
    if (rotary) {
        mSubCopyExclusionList(s.ServoFamilies, t.ServoFamilies);
        mSubCopyExclusionList(s.StepperFamilies, t.StepperFamilies);
        mSubCopyExclusionList(s.DirectDriveFamilies, t.DirectDriveFamilies);
        mSubCopyExclusionList(s.ServoDrives, t.ServoDrives);
        mSubCopyExclusionList(s.StepperDrives, t.StepperDrives);
        mSubCopyExclusionList(s.DirectDriveDrives, t.DirectDriveDrives);
    } else {
        mSubCopyExclusionList(s.LinearFamilies, t.LinearFamilies);
        mSubCopyExclusionList(s.LinearDrives, t.LinearDrives);
    }
}

ExclusionLists mFctSearchExclusions(const ExclusionSet& s) {
    ExclusionLists e;
    e.ServoFamilies = names(s.ServoFamilies);
    e.StepperFamilies = names(s.StepperFamilies);
    e.DirectDriveFamilies = names(s.DirectDriveFamilies);
    e.ServoDrives = names(s.ServoDrives);
    e.StepperDrives = names(s.StepperDrives);
    e.DirectDriveDrives = names(s.DirectDriveDrives);
    e.LinearFamilies = names(s.LinearFamilies);
    e.LinearDrives = names(s.LinearDrives);
    return e;
}

}  // namespace selection
