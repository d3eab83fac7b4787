/*
 * Turns a catalog file name into its open database, builds the queries on it and reads typed
 * columns from the rows. A caller finds the database, opens a query with equality criteria, then
 * reads columns of the current row while the record set is not at its end. The typed reads share
 * one wrapper that rewrites a failure so that its text names the column. Query and read failures
 * leave as Error, except in the ID look-up, which answers them with its fallback.
 */
#include "catalog/catalog_query.h"

#include "catalog/catalog_databases.h"
#include "core/list_helpers.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Field;
using platform::db::Recordset;

namespace catalog_query {

namespace {

// The field of the current row; a missing column is an error that names it.
Field columnValue(const Recordset& rs, std::string_view column) {
    const std::optional<Field> f = rs.findField(column);
    if (!f) throw Error(platform::db::kErrItemNotFound, "the column " + std::string(column) + " is missing");
    return *f;
}

// Runs a typed read and gives its failure the column's name.
template <typename Read>
auto readColumn(const Recordset& rs, std::string_view column, Read read) {
    // Fetched before the try, since the error for a missing column already names it.
    const Field f = columnValue(rs, column);
    try {
        return read(f);
    } catch (const Error& e) {
        switch (e.number()) {
            case platform::db::kErrInvalidUseOfNull:
                throw Error(e.number(), "the column " + std::string(column) + " is empty");
            case platform::db::kErrOverflow:
                throw Error(e.number(),
                            "the column " + std::string(column) + " holds " + f.asText() + ", a value out of range");
            case platform::db::kErrTypeMismatch:
                throw Error(e.number(), "the column " + std::string(column) + " holds \"" + f.asText() +
                                            "\", which is not a number");
            // Other errors pass on with their number and text unchanged.
            default: throw;
        }
    }
}

bool isView(Database& db, const std::string& table) {
    Recordset rs = db.openQuery("SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", {table});
    return !rs.eof() && rs.field("type").asText() == "view";
}

}  // namespace

Database* mFctFindCatalogDatabase(const std::string& catalog, const std::vector<std::string>& names,
                                  const CatalogDatabaseList& databases) {
    const int16_t i = mnFctFindInList(catalog, names);
    // The position in names is also the index in databases, which may be the shorter list.
    if (i < 0 || static_cast<std::size_t>(i) >= databases.size()) return nullptr;
    Database* db = databases[static_cast<std::size_t>(i)].get();
    if (db == nullptr || !db->isOpen()) return nullptr;
    mSubCheckCatalog(*db);  // a file renamed over the catalog is read from here on
    return db;
}

Database& mFctRequireCatalogDatabase(const std::string& catalog, const std::vector<std::string>& names,
                                     const CatalogDatabaseList& databases) {
    Database* db = mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) throw Error(platform::db::kErrObjectNotSet, "the catalog database " + catalog + " is not open");
    return *db;
}

Recordset mFctOpenQuery(Database& db, const std::string& table, const std::vector<Criterion>& criteria,
                        const std::string& orderColumn) {
    std::string sql = "SELECT * FROM " + db.quotedTable(table);
    std::vector<platform::db::Parameter> parameters;
    // A text criterion and then a number give WHERE first = ?1 COLLATE NOCASE AND second = ?2.
    // Placeholders start at 1, hence i + 1, and the values are pushed in the same order.
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        sql += i == 0 ? " WHERE " : " AND ";
        sql += db.quotedColumn(table, criteria[i].column) + " = ?" + std::to_string(i + 1);
        if (std::holds_alternative<std::string>(criteria[i].value.value())) sql += " COLLATE NOCASE";
        parameters.push_back(criteria[i].value);
    }
    // A view has no rowid of its own to sort by, so its ties, and its rows without an order
    // column, come in no fixed order. For a table, rowid settles both.
    const bool view = isView(db, table);
    if (!orderColumn.empty()) {
        sql += " ORDER BY " + db.quotedColumn(table, orderColumn) + " COLLATE NOCASE";
        if (!view) sql += ", rowid";
    } else if (!view) {
        sql += " ORDER BY rowid";
    }
    return db.openQuery(sql, parameters);
}

int16_t mnFctReadInt16(const Recordset& rs, std::string_view column) {
    return readColumn(rs, column, [](const Field& f) { return f.asInt16(); });
}

double mdFctReadDouble(const Recordset& rs, std::string_view column) {
    return readColumn(rs, column, [](const Field& f) { return f.asDouble(); });
}

bool mbFctReadBool(const Recordset& rs, std::string_view column) {
    return readColumn(rs, column, [](const Field& f) { return f.asBool(); });
}

std::string msFctReadText(const Recordset& rs, std::string_view column) {
    return readColumn(rs, column, [](const Field& f) { return f.asText(); });
}

int16_t mnFctLookUpId(Database& db, const std::string& table, const std::vector<Criterion>& criteria,
                      int16_t fallback) {
    // One try covers the query and the read, so a failed query, an empty ID and one outside 16
    // bits give the same fallback as no row. A caller cannot tell these apart.
    try {
        Recordset rs = mFctOpenQuery(db, table, criteria);
        if (rs.eof()) return fallback;
        return mnFctReadInt16(rs, "ID");
    } catch (const Error&) {
        return fallback;
    }
}

}  // namespace catalog_query
