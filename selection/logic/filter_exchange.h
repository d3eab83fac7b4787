#pragma once
// The exclusion lists of a selection window, which its filter dialog edits and its searches
// read: one pair per technology. Each list is a count and the names 0 to count - 1 with one
// empty element after them.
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

// What a filter dialog is handed: the window's lists and the technology it opens on (rotary:
// 0 stepper, 1 servo, 2 direct drive).
struct FilterRequest {
    ExclusionSet Lists;
    int16_t MotorType = 0;
};

}  // namespace selection
