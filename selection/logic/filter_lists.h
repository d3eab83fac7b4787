#pragma once
// The filter dialogs without their window: per technology the catalog's families and drives with
// an included flag each, built from the exchange area once per showing, moved by name (entries
// of one name move together), shown alphabetically per side, and written back by Okay in
// catalog order for the lists built in this showing only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "selection/logic/filter_exchange.h"

namespace selection {

struct FilterList {
    std::vector<std::string> Names;  // catalog order
    std::vector<bool> Included;
    bool Built = false;

    // One side's names, sorted alphabetically.
    std::vector<std::string> Side(bool included) const;
    // Every entry whose name is one of names goes to the given side.
    void Move(const std::vector<std::string>& names, bool toIncluded);
    // The excluded names in catalog order.
    ExclusionList Excluded() const;
};

// Technologies: rotary 0 stepper, 1 servo, 2 direct drive; linear 0.
struct FilterSource {
    std::function<std::vector<std::string>(bool rotary, int technology)> Families;
    std::function<std::vector<std::string>(bool rotary, int technology)> Drives;
};
FilterSource CatalogFilterSource();

class FilterState {
public:
    FilterState(bool rotary, FilterSource source);

    int Technologies() const { return mRotary ? 3 : 1; }
    // Builds the technology's lists from the exchange area unless built in this showing.
    void Show(int technology, const ExclusionSet& exchange);
    FilterList& Families(int technology) { return mFamilies[static_cast<std::size_t>(technology)]; }
    FilterList& Drives(int technology) { return mDrives[static_cast<std::size_t>(technology)]; }
    // Okay: the built lists into the exchange area; the others stay as they are.
    void WriteBack(ExclusionSet& exchange) const;

private:
    bool mRotary;
    FilterSource mSource;
    std::vector<FilterList> mFamilies, mDrives;
};

}  // namespace selection
