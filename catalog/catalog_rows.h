#pragma once
// The rows of the catalogs, read once: a family's motors (with their model data), a catalog's
// pairings (Drives) and its performance curves are read from the file on first use and handed out
// again to every search and re-test, until the catalog's file changes (size, modification time,
// file or a commit seen by its connection) or another database is opened under its name. A file
// put in its place by a rename is first opened again, so the rows come from the new file. Within a
// catalog check scope (a search, catalog_databases.h) the file is looked at once, at the scope's
// first use of the catalog's rows. The rows are those the per-call reads give, row for row.
//
// Memory is bounded by kCatalogRowCacheLimit: when a read takes the total beyond it, the other
// catalogs' rows are let go, and rows that do not fit even then are handed out without being
// kept. What is handed out is shared, so a search keeps its rows for its run whatever the cache
// does meanwhile. Only the main thread reads catalogs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "catalog/performance_curves.h"
#include "catalog/search_support.h"

namespace platform::db {
class Database;
}

inline constexpr std::size_t kCatalogRowCacheLimit = std::size_t{256} << 20;

// A family of a catalog as the searches read it.
struct CatalogFamilyRows {
    int16_t ManufacturerId = 0;
    int16_t FamilyId = 0;
    int16_t MotorType = 0;
    std::vector<MotorRow> Motors;  // ProductKey order
};

// The motors of the family of that manufacturer (names matched as the catalog queries match them,
// without regard to case) with the model data of the kind; reuse False reads the file.
std::shared_ptr<const CatalogFamilyRows> mFctGetFamilyRows(platform::db::Database& db, const std::string& catalog,
                                                           const std::string& manufacturer, const std::string& family,
                                                           bool rotary, bool reuse = true);
// The catalog's pairings of the kind; nullptr when they cannot be read.
std::shared_ptr<const PairingTable> mFctGetCatalogPairings(platform::db::Database& db, bool rotary);
// The catalog's performance curves; nullptr when they cannot be read.
std::shared_ptr<const PerformanceTable> mFctGetCatalogCurves(const std::string& catalog,
                                                             const std::vector<std::string>& names,
                                                             const CatalogDatabaseList& databases);

// A list that follows from the catalog's rows alone (a pick list), kept with them under its name:
// read gives it and its estimated memory.
using CatalogListRead = std::function<std::shared_ptr<const void>(std::size_t& bytes)>;
std::shared_ptr<const void> mFctGetCatalogList(platform::db::Database& db, const std::string& name,
                                               const CatalogListRead& read);

// Off: nothing is kept, every call reads the file (the reference the kept rows are tested against).
void mSubSetCatalogRowCaching(bool on);
bool mbFctIsCatalogRowCaching();
// Lets every kept row go.
void mSubClearCatalogRows();

// What the cache holds and did, for the benchmarks.
struct CatalogRowCacheUse {
    std::size_t Bytes = 0;  // estimated memory of the rows kept
    int Catalogs = 0;
    int Families = 0;
    long long Reads = 0;  // reads from a file since the last clear
    long long Reuses = 0;
};
CatalogRowCacheUse mFctGetCatalogRowCacheUse();
