#pragma once
// The exchange area between a selection window, its filter dialog and its searches: one pair of
// exclusion lists per technology, holding one window's lists at a time. Each list is a count and
// the names 0 to count - 1 with one empty element after them.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/search_support.h"

namespace selection {

struct ExclusionList {
    int16_t Count = 0;
    std::vector<std::string> Names{std::string()};
};

// The window's lists and the exchange area's lists have the same shape.
struct ExclusionSet {
    ExclusionList StepperFamilies, ServoFamilies, DirectDriveFamilies;
    ExclusionList StepperDrives, ServoDrives, DirectDriveDrives;
    ExclusionList LinearFamilies, LinearDrives;
};

// Copies a pair: the count, then the names 0 to count - 1 and one empty element.
void mSubCopyExclusionList(const ExclusionList& source, ExclusionList& target);
// The rotary window copies its six lists, the linear window its two.
void mSubCopyExclusionSet(const ExclusionSet& source, ExclusionSet& target, bool rotary);
// The lists as the searches read them.
ExclusionLists mFctSearchExclusions(const ExclusionSet& set);

}  // namespace selection

// The exchange area (gnExcl…/gsExcl… pairs) and the dialogs' hand-back flags.
extern selection::ExclusionSet gFilterExchange;
extern int16_t gnFilterMotorType;  // 0 stepper, 1 servo, 2 direct drive
extern bool gbFilterCancelled;
extern bool gbLinearFilterCancelled;
void mSubResetFilterExchange();
