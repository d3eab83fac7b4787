/*
 * Runs a chain of dependent choices: database, manufacturer, family, product. Choosing at one
 * level stores a checked index and refills each level below it, with the first entry preselected,
 * so a lower list belongs to the choices above it. An index of -1 means no choice and empties the
 * levels that depend on it. The catalog is reached through replaceable source functions, and Okay
 * turns the chosen indexes into names.
 */
#include "selection/logic/pick_cascade.h"

#include <algorithm>
#include "catalog/catalog_lookups.h"
#include "core/catalog_lists.h"

namespace selection {

namespace {
constexpr const char* kStepperDb = "CorvaneSteppers.UDB";
constexpr const char* kServoDb = "CorvaneServos.UDB";
constexpr const char* kDirectDriveDb = "CorvaneDirectDrive.UDB";
constexpr const char* kLinearDb = "CorvaneLinear.UDB";

// The lookups give n entries and a spare element.
PickEntries trimmed(int16_t n, std::vector<std::string> names, std::vector<int16_t> ids) {
    const auto count = static_cast<std::size_t>(n < 0 ? 0 : n);
    // The names are never lengthened, and the ids are then brought to the same length, so one
    // index is valid for both. With n = 3 and four elements, three remain; a negative n leaves
    // none.
    names.resize(std::min(count, names.size()));
    ids.resize(names.size());
    return {std::move(names), std::move(ids)};
}

const std::string& nameAt(const std::vector<std::string>& names, int i) {
    // Static because the function returns a reference, which has to outlive the call when there is
    // no entry.
    static const std::string empty;
    return i >= 0 && static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)] : empty;
}

int16_t idAt(const PickEntries& e, int i) {
    // Returns -1 as the id when nothing is chosen, the same value that marks a missing index.
    return i >= 0 && static_cast<std::size_t>(i) < e.Ids.size() ? e.Ids[static_cast<std::size_t>(i)] : int16_t{-1};
}

// An index of a list, or -1 (no choice) when it is outside the list.
int bounded(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size ? index : -1; }
}  // namespace

std::vector<std::string> PickDatabases(bool rotary, int16_t motorTypeIndex) {
    if (!rotary) return {kLinearDb};
    switch (motorTypeIndex) {
        // The order matters: SetDatabases preselects the first entry, so this choice opens on the
        // steppers.
        case 0: return {kStepperDb, kServoDb, kDirectDriveDb};
        case 1: return {kStepperDb};
        case 2: return {kServoDb};
        case 3: return {kDirectDriveDb};
        // An unknown index gives no database, which leaves the whole cascade empty.
        default: return {};
    }
}

PickSource CatalogPickSource() {
    PickSource s;
    s.Manufacturers = [](const std::string& catalog) {
        std::vector<std::string> names;
        std::vector<int16_t> ids;
        // The user database globals are read at the time of the lookup and not captured, so later
        // changes to them reach the next lookup. The other functions here do the same.
        const int16_t n = mnFctGetManufacturerList(catalog, gsUserDatabases, goUserDatabases, names, ids);
        return trimmed(n, std::move(names), std::move(ids));
    };
    s.Families = [](const std::string& catalog, int16_t manufacturer) {
        std::vector<std::string> names;
        std::vector<int16_t> ids;
        const int16_t n = mnFctGetFamilyList(catalog, gsUserDatabases, goUserDatabases, manufacturer, names, ids);
        return trimmed(n, std::move(names), std::move(ids));
    };
    s.Products = [](const std::string& catalog, int16_t manufacturer, int16_t family) {
        std::vector<std::string> names;
        std::vector<int16_t> ids;
        const int16_t n =
            mnFctGetProductList(catalog, gsUserDatabases, goUserDatabases, manufacturer, family, names, ids);
        return trimmed(n, std::move(names), std::move(ids));
    };
    s.FamilyMotorType = [](const std::string& catalog, const std::string& manufacturer, const std::string& family) {
        return mnFctGetFamilyMotorType(catalog, gsUserDatabases, goUserDatabases, manufacturer, family);
    };
    return s;
}

void PickCascade::SetDatabases(std::vector<std::string> databases) {
    mDatabases = std::move(databases);
    // Choosing the first database also fills the three lists below, so no further call is needed
    // to get a complete default choice.
    ChooseDatabase(mDatabases.empty() ? -1 : 0);
}

void PickCascade::ChooseDatabase(int index) {
    // An index outside the list, such as -1 from an empty selection, becomes no choice, and the
    // fill then clears the lower lists.
    mDatabase = bounded(index, mDatabases.size());
    fillManufacturers();
}

void PickCascade::ChooseManufacturer(int index) {
    mManufacturer = bounded(index, mManufacturers.Names.size());
    fillFamilies();
}

void PickCascade::ChooseFamily(int index) {
    mFamily = bounded(index, mFamilies.Names.size());
    fillProducts();
}

void PickCascade::fillManufacturers() {
    // Cleared before the conditions, so entries of the previous database do not survive when none
    // is chosen or no source function is set.
    mManufacturers = {};
    if (mDatabase >= 0 && mSource.Manufacturers)
        mManufacturers = mSource.Manufacturers(mDatabases[static_cast<std::size_t>(mDatabase)]);
    mManufacturer = mManufacturers.Names.empty() ? -1 : 0;
    // Called even when the list is empty, because that is how the families and products get
    // cleared too.
    fillFamilies();
}

void PickCascade::fillFamilies() {
    mFamilies = {};
    // A chosen manufacturer implies a chosen database, since manufacturers are loaded only for
    // one; that is why mDatabase is used as a subscript without its own test.
    if (mManufacturer >= 0 && mSource.Families)
        mFamilies =
            mSource.Families(mDatabases[static_cast<std::size_t>(mDatabase)], idAt(mManufacturers, mManufacturer));
    mFamily = mFamilies.Names.empty() ? -1 : 0;
    fillProducts();
}

void PickCascade::fillProducts() {
    mProducts = {};
    // Needs both ids, so without a family the product list stays empty and mProduct becomes -1.
    if (mManufacturer >= 0 && mFamily >= 0 && mSource.Products)
        mProducts = mSource.Products(mDatabases[static_cast<std::size_t>(mDatabase)],
                                     idAt(mManufacturers, mManufacturer), idAt(mFamilies, mFamily));
    mProduct = mProducts.Names.empty() ? -1 : 0;
}

PickResult PickCascade::Okay() const {
    PickResult r;
    // A level without a choice gives an empty name here and below, so the result can be read even
    // when the cascade is incomplete.
    r.Database = nameAt(mDatabases, mDatabase);
    r.Manufacturer = nameAt(mManufacturers.Names, mManufacturer);
    r.Family = nameAt(mFamilies.Names, mFamily);
    r.ProductKey = nameAt(mProducts.Names, mProduct);
    // The type is looked up by the names just collected, not by ids, so this has to follow them.
    // Without a source function MotorType keeps its default.
    if (mSource.FamilyMotorType) r.MotorType = mSource.FamilyMotorType(r.Database, r.Manufacturer, r.Family);
    return r;
}

}  // namespace selection
