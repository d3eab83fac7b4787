/*
 * Holds what a filter dialog edits, as a catalog name list with a parallel list of included flags
 * for each technology. Show loads a technology's names through the source functions and sets the
 * flags from the exchange area, Move changes flags, and WriteBack turns the flags into exclusion
 * lists again. The Built mark links these steps: it keeps a second Show from discarding edits and
 * keeps WriteBack away from lists that were not loaded.
 */
#include "selection/logic/filter_lists.h"

#include <algorithm>

#include "catalog/catalog_lookups.h"
#include "catalog/drive_records.h"
#include "core/catalog_lists.h"

namespace selection {

namespace {
constexpr const char* kRotaryCatalogs[] = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB"};
constexpr const char* kLinearCatalog = "CorvaneLinear.UDB";

// A rotary technology must be 0 to 2, as it is used unchecked as a subscript; linear ignores it.
std::string catalogOf(bool rotary, int technology) { return rotary ? kRotaryCatalogs[technology] : kLinearCatalog; }

// As a template it serves both a const set, which Show reads, and a writable one, which WriteBack
// assigns to.
template <typename Set>
auto& familiesPair(Set& s, bool rotary, int t) {
    if (!rotary) return s.LinearFamilies;
    return t == 0 ? s.StepperFamilies : t == 1 ? s.ServoFamilies : s.DirectDriveFamilies;
}
template <typename Set>
auto& drivesPair(Set& s, bool rotary, int t) {
    if (!rotary) return s.LinearDrives;
    return t == 0 ? s.StepperDrives : t == 1 ? s.ServoDrives : s.DirectDriveDrives;
}

bool excluded(const ExclusionList& list, const std::string& name) {
    // Limits the search to the counted names, so the empty end element does not make an empty
    // catalog name count as excluded.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(list.Count, 0)), list.Names.size());
    return std::find(list.Names.begin(), list.Names.begin() + static_cast<std::ptrdiff_t>(n), name) !=
           list.Names.begin() + static_cast<std::ptrdiff_t>(n);
}

void build(FilterList& list, std::vector<std::string> names, const ExclusionList& exclusions) {
    list.Names = std::move(names);
    list.Included.clear();
    // Walks the catalog's names, not the exclusions. An excluded name the catalog lacks gets no
    // entry and is therefore gone from the list that WriteBack produces.
    for (const std::string& n : list.Names) list.Included.push_back(!excluded(exclusions, n));
    list.Built = true;
}

std::vector<std::string> driveNames(const std::vector<DriveRecord>& drives) {
    std::vector<std::string> names;
    // Leaves out the last element, the spare one: three records give two names. Writing i <
    // drives.size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < drives.size(); ++i) names.push_back(drives[i].Dname);
    return names;
}
}  // namespace

std::vector<std::string> FilterList::Side(bool included) const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Included[i] == included) names.push_back(Names[i]);
    // Sorts the copy, so Names keeps catalog order and stays aligned with Included.
    std::sort(names.begin(), names.end());
    return names;
}

void FilterList::Move(const std::vector<std::string>& names, bool toIncluded) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (std::find(names.begin(), names.end(), Names[i]) != names.end()) Included[i] = toIncluded;
}

ExclusionList FilterList::Excluded() const {
    ExclusionList list;
    // A new ExclusionList already holds one empty name, which would otherwise stand before the
    // excluded ones.
    list.Names.clear();
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (!Included[i]) list.Names.push_back(Names[i]);
    list.Count = static_cast<int16_t>(list.Names.size());
    list.Names.emplace_back();
    return list;
}

FilterSource CatalogFilterSource() {
    FilterSource s;
    s.Families = [](bool rotary, int t) {
        std::vector<std::string> families;
        std::vector<int16_t> types;
        const int16_t n =
            mnFctGetMotorTypes(catalogOf(rotary, t), gsUserDatabases, goUserDatabases, families, types, "", false);
        // Cuts the list to the reported number of entries; a negative result gives an empty list.
        families.resize(static_cast<std::size_t>(std::max<int16_t>(n, 0)));
        return families;
    };
    s.Drives = [](bool rotary, int t) {
        const std::string catalog = catalogOf(rotary, t);
        DriveRecord unused;
        int16_t first = 1;
        if (!rotary) {
            // The global drive list is loaded when empty and otherwise used as it stands, so
            // reopening the dialog does not load it again. The servo branch does the same with its
            // own list.
            if (gLinearDrives.empty())
                mnFctLoadLinearAmplifierData(catalog, gsUserDatabases, goUserDatabases, first, unused);
            return driveNames(gLinearDrives);
        }
        if (t == 1) {
            if (gRotaryDrives.empty())
                mnFctLoadRotaryAmplifierData(catalog, gsUserDatabases, goUserDatabases, first, unused);
            return driveNames(gRotaryDrives);
        }
        std::vector<std::string> names;
        const int16_t n = mnFctGetDriveNameList(catalog, gsUserDatabases, goUserDatabases, names);
        names.resize(static_cast<std::size_t>(std::max<int16_t>(n, 0)));
        return names;
    };
    return s;
}

// Creates one unbuilt entry per technology, matching Technologies(), which bounds the subscripts
// in Show and WriteBack.
FilterState::FilterState(bool rotary, FilterSource source)
    : mRotary(rotary), mSource(std::move(source)), mFamilies(rotary ? 3 : 1), mDrives(rotary ? 3 : 1) {}

void FilterState::Show(int t, const ExclusionSet& exchange) {
    if (t < 0 || t >= Technologies()) return;
    // Families and drives are checked separately. Once built, a list no longer follows changes in
    // the exchange area.
    if (!Families(t).Built)
        build(Families(t), mSource.Families ? mSource.Families(mRotary, t) : std::vector<std::string>{},
              familiesPair(exchange, mRotary, t));
    if (!Drives(t).Built)
        build(Drives(t), mSource.Drives ? mSource.Drives(mRotary, t) : std::vector<std::string>{},
              drivesPair(exchange, mRotary, t));
}

void FilterState::WriteBack(ExclusionSet& exchange) const {
    for (int t = 0; t < Technologies(); ++t) {
        const auto i = static_cast<std::size_t>(t);
        // An unbuilt list has no names, so writing it would wipe the exclusions of a technology
        // the user never opened.
        if (mFamilies[i].Built) familiesPair(exchange, mRotary, t) = mFamilies[i].Excluded();
        if (mDrives[i].Built) drivesPair(exchange, mRotary, t) = mDrives[i].Excluded();
    }
}

}  // namespace selection
