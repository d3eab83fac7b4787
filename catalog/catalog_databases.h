#pragma once
// The catalog databases: opening the three catalog lists of the settings at start-up, pruning
// them of missing files, and the version of a catalog. The lists themselves live in
// core/catalog_lists.h; every other catalog operation addresses a catalog by its file name in
// gsUserDatabases and the open database at the same index of goUserDatabases.
#include <functional>
#include <string>
#include <vector>

#include "core/catalog_lists.h"

// The result of msFctGetDBVersion when a catalog's version cannot be read.
inline constexpr const char* kDBVersionFailure = "Unable to retrive DB Version.";
// The message number of the catalog opening's critical message.
inline constexpr int kCatalogOpenMessageNumber = 1013;

// Opens every database of the manufacturer, distributor and user lists from the program folder,
// read-only, after removing missing files when removeMissing is True. Only bare file names are
// opened, and only a file that the engine's quick check passes (an empty or damaged file is
// refused). A file that cannot be opened is reported in a critical message box, its database slot
// stays empty and its name stays in the list (and so in the settings); the opening goes on with
// the next file. The result is True: a catalog that cannot be opened no longer ends the program,
// it only leaves that catalog out of the run (its queries then fail as for an unlisted name).
bool mbFctOpenCatalogDatabases(bool removeMissing);

// Reopens a catalog's connection when its file name has been given to another file since the
// connection was opened (a new file saved and renamed over the old one): what is read next comes
// from the new file, checked as the opening checks it. A name with no file, a file that cannot be
// opened and a connection with a query still running keep the connection as it is, readable, and
// the next call tries again; a file that cannot be opened is reported once in the critical
// message of the opening. True when it was reopened. Every operation that addresses a catalog by
// its name calls it first (mSubCheckCatalog, through catalog_query::mFctFindCatalogDatabase).
bool mbFctReopenReplacedCatalog(platform::db::Database& db);

// The reads of one search (or re-test) as a whole: while a scope lives on the thread, each
// catalog is checked for a replacement once, at its first look-up in the scope, and read as it
// was then until the scope ends; the next scope sees a replacement made meanwhile. Scopes nest,
// an inner one belongs to the outermost. Outside a scope every look-up checks.
class CatalogCheckScope {
public:
    CatalogCheckScope();
    ~CatalogCheckScope();
    CatalogCheckScope(const CatalogCheckScope&) = delete;
    CatalogCheckScope& operator=(const CatalogCheckScope&) = delete;
};
// Where a read of the catalog starts: mbFctReopenReplacedCatalog, within a CatalogCheckScope
// only at the catalog's first look-up in it.
void mSubCheckCatalog(platform::db::Database& db);
// The number of the scope living on the thread (each scope has its own), 0 outside one.
unsigned long long mnFctCatalogCheckScope();
// Whether the connection is on another file than the one its file name now names.
bool mbFctIsCatalogReplaced(platform::db::Database& db);
// Called with the file's path when a replaced catalog is about to be opened again, before its
// new file is opened (tests change the folder there); an empty function removes it.
void mSubSetCatalogReopenHook(std::function<void(const std::string& path)> hook);

// Drops from each of the three lists every name whose file is not a plain, visible file in the
// program folder (or is no bare file name), keeping the order of the others.
void mSubRemoveMissingDatabases();

// The catalog's version: the newest VersionNumber of its VersionTable, versions compared part by
// part as numbers ("1.10" is newer than "1.2"); kDBVersionFailure when there is none.
std::string msFctGetDBVersion(const std::string& catalog, const std::vector<std::string>& names,
                              const CatalogDatabaseList& databases);

// Compares two version texts part by part ("." separated): the leading digits of a part as a
// number, then the rest of the part without regard to case; a missing part counts as 0.
// Negative, 0 or positive as a is older than, equal to or newer than b.
int mnFctCompareVersions(const std::string& a, const std::string& b);
