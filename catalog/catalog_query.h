#pragma once
// How the catalog operations address a catalog and query it: the database of a catalog file name,
// read-only queries of the one shape every catalog query has (equality criteria joined by "and",
// optionally one ascending order), and column reads with the catalog's types.
//
// Every value reaches a query as a bound parameter; text criteria and text orders compare without
// regard to case, as the catalog engine always did. Table and column names are checked against
// the schema and quoted. Failures are platform::db::Error, whose text names the column read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog_lists.h"
#include "platform/db/database.h"

namespace catalog_query {

// The open database of a catalog file name in a name list (compared without regard to case);
// nullptr when the name is not in the list or its database is not open. A catalog whose file was
// replaced by a rename is first opened again on the new file (mSubCheckCatalog: in a search,
// at its first look-up only).
platform::db::Database* mFctFindCatalogDatabase(const std::string& catalog, const std::vector<std::string>& names,
                                                const CatalogDatabaseList& databases);
// As above, but a catalog that cannot be addressed is a kErrObjectNotSet error.
platform::db::Database& mFctRequireCatalogDatabase(const std::string& catalog, const std::vector<std::string>& names,
                                                   const CatalogDatabaseList& databases);

struct Criterion {
    std::string column;
    platform::db::Parameter value;
};

// The rows of a table that meet every criterion, in the ascending order of orderColumn (ties
// and no order: insertion order).
platform::db::Recordset mFctOpenQuery(platform::db::Database& db, const std::string& table,
                                      const std::vector<Criterion>& criteria = {}, const std::string& orderColumn = {});

// Column reads of the current row with the catalog's types: an empty value, a missing column, a
// value that is no number or out of the 16-bit range fail.
int16_t mnFctReadInt16(const platform::db::Recordset& rs, std::string_view column);
double mdFctReadDouble(const platform::db::Recordset& rs, std::string_view column);
bool mbFctReadBool(const platform::db::Recordset& rs, std::string_view column);
std::string msFctReadText(const platform::db::Recordset& rs, std::string_view column);

// The first row's value of a lookup by criteria; the fallback when there is no row or the
// value cannot be read.
int16_t mnFctLookUpId(platform::db::Database& db, const std::string& table, const std::vector<Criterion>& criteria,
                      int16_t fallback = 0);

}  // namespace catalog_query
