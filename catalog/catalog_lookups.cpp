/*
 * Reads the names and ids that the selection lists offer: manufacturers, families, products and
 * motor types. The three ordered lists share one path, in which orderedList finds the database,
 * has the rows read through the store of catalog_rows.h under a key, and copies the result to the
 * caller. The motor type look-ups query the database directly. Lists carry an empty spare entry
 * after the last one, so the returned count is one less than their size. Database errors end in a
 * shorter list or a -1 and are not passed on.
 */
#include "catalog/catalog_lookups.h"

#include <memory>
#include <optional>
#include <string>

#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"
#include "core/list_helpers.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;
namespace q = catalog_query;

namespace {

// The common pattern of the three ordered lists; a value that cannot be read leaves its entry
// empty (or 0) and the entry still counts.
int16_t readOrderedList(Database& db, const std::string& table, const std::vector<q::Criterion>& criteria,
                        const std::string& textColumn, std::vector<std::string>& texts, std::vector<int16_t>& ids) {
    // Each row fills the spare entry and adds a new one, which keeps both lists at n + 1 entries
    // with a shared index: rows with ids 4 and 7 give 4, 7, 0 and the count 2.
    texts.assign(1, std::string());
    ids.assign(1, 0);
    int16_t n = 0;
    try {
        Recordset rs = q::mFctOpenQuery(db, table, criteria, textColumn);
        while (!rs.eof() && n < INT16_MAX) {
            // Text and id are read in separate try blocks, so that a failure of one does not lose
            // the other or end the list.
            try {
                texts.back() = q::msFctReadText(rs, textColumn);
            } catch (const Error&) {
                // An unreadable text stays empty.
            }
            try {
                ids.back() = q::mnFctReadInt16(rs, "ID");
            } catch (const Error&) {
                // An unreadable id stays 0.
            }
            texts.emplace_back();
            ids.push_back(0);
            ++n;
            // The entry is complete and counted before the move, so an error here leaves lists and
            // count in agreement.
            rs.moveNext();
        }
    } catch (const Error&) {
        // the entries gathered so far stay
    }
    return n;
}

// A list with its spare entries, as kept with the catalog's rows.
struct OrderedList {
    std::vector<std::string> Texts;
    std::vector<int16_t> Ids;
    int16_t Count = 0;
};

// The list read once while the catalog's file is unchanged (catalog_rows.h); key names the list.
int16_t orderedList(const std::string& catalog, const std::vector<std::string>& names,
                    const CatalogDatabaseList& databases, const std::string& table,
                    const std::vector<q::Criterion>& criteria, const std::string& key, const std::string& textColumn,
                    std::vector<std::string>& texts, std::vector<int16_t>& ids) {
    CatalogBusyPointer pointer;
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    // A catalog without an open database gives the same shape as an empty list: the spare entry
    // and the count 0.
    if (db == nullptr) {
        texts.assign(1, std::string());
        ids.assign(1, 0);
        return 0;
    }
    // The lambda holds references to this call's arguments and locals, so it may run only while
    // the call lasts.
    const auto read = [&](std::size_t& bytes) {
        auto list = std::make_shared<OrderedList>();
        list->Count = readOrderedList(*db, table, criteria, textColumn, list->Texts, list->Ids);
        // The size reported to the store counts the reserved capacity of the ids and texts, not
        // just the part in use.
        bytes = sizeof(*list) + list->Ids.capacity() * sizeof(int16_t);
        for (const std::string& t : list->Texts) bytes += sizeof(t) + t.capacity();
        // The pointer to const void still destroys an OrderedList, because shared_ptr keeps the
        // deleter it was made with.
        return std::shared_ptr<const void>(list);
    };
    // The cast back is right only while keys starting with "list " are used for an OrderedList and
    // nothing else.
    const auto list = std::static_pointer_cast<const OrderedList>(mFctGetCatalogList(*db, "list " + key, read));
    // The caller gets copies, so changing them does not touch the kept list.
    texts = list->Texts;
    ids = list->Ids;
    return list->Count;
}

}  // namespace

int16_t mnFctGetManufacturerList(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, std::vector<std::string>& manufacturers,
                                 std::vector<int16_t>& ids) {
    return orderedList(catalog, names, databases, "ManufacturerInfo", {}, "manufacturers", "Name", manufacturers, ids);
}

int16_t mnFctGetFamilyList(const std::string& catalog, const std::vector<std::string>& names,
                           const CatalogDatabaseList& databases, int16_t manufacturerId,
                           std::vector<std::string>& families, std::vector<int16_t>& ids) {
    // The key must carry each value the criteria use; without the id, one manufacturer's families
    // would be returned for another.
    return orderedList(catalog, names, databases, "MotorFamilies", {{"Manufacturer", manufacturerId}},
                       "families " + std::to_string(manufacturerId), "Name", families, ids);
}

int16_t mnFctGetProductList(const std::string& catalog, const std::vector<std::string>& names,
                            const CatalogDatabaseList& databases, int16_t manufacturerId, int16_t familyId,
                            std::vector<std::string>& productKeys, std::vector<int16_t>& ids) {
    // The space between the ids keeps pairs apart: 1 and 23 give "products 1 23", 12 and 3 give
    // "products 12 3".
    return orderedList(
        catalog, names, databases, "MotorData", {{"Manufacturer", manufacturerId}, {"MotorFamily", familyId}},
        "products " + std::to_string(manufacturerId) + " " + std::to_string(familyId), "ProductKey", productKeys, ids);
}

int16_t mnFctGetMotorTypes(const std::string& catalog, const std::vector<std::string>& names,
                           const CatalogDatabaseList& databases, std::vector<std::string>& families,
                           std::vector<int16_t>& motorTypes, const std::string& manufacturer, bool append) {
    CatalogBusyPointer pointer;
    int16_t n = 0;
    if (!append || families.empty()) {
        families.assign(1, std::string());
        motorTypes.assign(1, 0);
    } else {
        // Appending goes on at the old spare entry: 3 elements mean 2 families, so n starts at 2.
        // The resizing then gives motorTypes the same length as families.
        n = static_cast<int16_t>(std::min<std::size_t>(families.size() - 1, INT16_MAX));
        families.resize(static_cast<std::size_t>(n) + 1);
        motorTypes.resize(static_cast<std::size_t>(n) + 1);
    }
    try {
        Database& db = q::mFctRequireCatalogDatabase(catalog, names, databases);
        std::vector<q::Criterion> criteria;
        if (!manufacturer.empty()) {
            Recordset maker = q::mFctOpenQuery(db, "ManufacturerInfo", {{"Name", manufacturer}});
            // With append, n still counts the entries of the earlier calls, which stay.
            if (maker.eof()) return n;  // a manufacturer the catalog does not hold
            criteria.push_back({"Manufacturer", q::mnFctReadInt16(maker, "ID")});
        }
        Recordset rs = q::mFctOpenQuery(db, "MotorFamilies", criteria);
        while (!rs.eof() && n < INT16_MAX) {
            const std::string name = q::msFctReadText(rs, "Name");
            // The first family of a name wins. With append this also covers names from earlier
            // calls, whose motor type is kept.
            if (!name.empty() && !mbFctIsInList(name, families)) {
                // Read before either list is changed: if it throws, no name is left without its
                // type.
                const int16_t type = q::mnFctReadInt16(rs, "MotorTypeID");
                families.back() = name;
                motorTypes.back() = type;
                families.emplace_back();
                motorTypes.push_back(0);
                ++n;
            }
            rs.moveNext();
        }
    } catch (const Error&) {
        // the first failure ends the list
    }
    return n;
}

// The manufacturer's name is turned into its id first, as families of different manufacturers may
// share a name. An unknown manufacturer, an unknown family and a failed read all give -1; of
// several matching rows the first counts.
int16_t mnFctGetFamilyMotorType(const std::string& catalog, const std::vector<std::string>& names,
                                const CatalogDatabaseList& databases, const std::string& manufacturer,
                                const std::string& family) {
    CatalogBusyPointer pointer;
    try {
        Database& db = q::mFctRequireCatalogDatabase(catalog, names, databases);
        Recordset maker = q::mFctOpenQuery(db, "ManufacturerInfo", {{"Name", manufacturer}});
        if (maker.eof()) return -1;
        const int16_t manufacturerId = q::mnFctReadInt16(maker, "ID");
        Recordset rs = q::mFctOpenQuery(db, "MotorFamilies", {{"Name", family}, {"Manufacturer", manufacturerId}});
        if (rs.eof()) return -1;
        return q::mnFctReadInt16(rs, "MotorTypeID");
    } catch (const Error&) {
        return -1;
    }
}

void mSubBuildManufacturerList() {
    if (gbManufacturersListed) return;
    // Set before the reading, so a catalog that cannot be read is not tried at each call;
    // mSubResetCatalogAccess clears it.
    gbManufacturersListed = true;
    gnNumberOfManufacturers = 0;
    gsManufacturers.assign(1, std::string());
    const std::size_t catalogs =
        std::min(static_cast<std::size_t>(std::max<int16_t>(gnNumberOfUserDatabases, 0)), gsUserDatabases.size());
    for (std::size_t i = 0; i < catalogs; ++i) {
        std::vector<std::string> makers;
        std::vector<int16_t> ids;
        const int16_t n = mnFctGetManufacturerList(gsUserDatabases[i], gsUserDatabases, goUserDatabases, makers, ids);
        for (int16_t k = 0; k < n && gnNumberOfManufacturers < INT16_MAX; ++k) {
            const std::string& name = makers[static_cast<std::size_t>(k)];
            // An empty name is a row whose text was empty or unreadable. Catalogs with A, B and B,
            // C give A, B, C and the count 3.
            if (name.empty() || mbFctIsInList(name, gsManufacturers)) continue;
            gsManufacturers.back() = name;
            gsManufacturers.emplace_back();
            ++gnNumberOfManufacturers;
        }
    }
    // The merged names are ordered only within each catalog, so the whole is sorted at the end;
    // the count leaves out the spare entry.
    mSubSortList(gsManufacturers, gnNumberOfManufacturers, false);
}
