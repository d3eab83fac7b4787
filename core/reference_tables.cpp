/*
 * Copies one table of the reference database into rows of cell text. The three loaders differ only
 * in the table, sort column and column list they pass to loadTable, which opens, reads and closes
 * the database within the call and turns a database error while reading into a False result.
 */
#include "core/reference_tables.h"

#include <charconv>

#include "core/startup.h"
#include "platform/db/database.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Field;

namespace {

// A field as cell text: numbers with up to 15 significant digits, the user's decimal
// separator and an upper-case exponent.
std::string cellText(const Field& field) {
    // Only Real fields are reformatted. to_chars writes a point and a small e whatever the locale,
    // so with "," as separator 0.25 becomes "0,25" and 1e-7 becomes "1E-07".
    if (field.type() != Field::Type::Real) return field.asText();
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, field.asDouble(), std::chars_format::general, 15);
    if (ec != std::errc()) return field.asText();
    std::string text;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '.' && !gsDecimalSeparator.empty())
            text += gsDecimalSeparator;
        else
            text += *p == 'e' ? 'E' : *p;
    }
    return text;
}

bool loadTable(const std::string& table, const std::string& sortColumn, const std::vector<std::string>& columns,
               std::vector<ReferenceTableRow>& rows) {
    Database db;
    if (!db.open(msFctReferenceDatabasePath(), Database::Mode::ReadOnly)) return false;
    bool result = false;
    try {
        platform::db::Recordset rs = db.openQuery("SELECT * FROM " + db.quotedTable(table) + " ORDER BY " +
                                                  db.quotedColumn(table, sortColumn) + " COLLATE NOCASE");
        // `rows` is cleared only once a first record exists, which is how an empty table leaves
        // the caller's rows alone.
        if (!rs.eof()) {
            result = true;
            rows.clear();
            while (!rs.eof()) {
                ReferenceTableRow& row = rows.emplace_back();
                for (const std::string& column : columns) {
                    const Field f = rs.field(column);
                    row.push_back(f.isNull() ? std::nullopt : std::optional<std::string>(cellText(f)));
                }
                rs.moveNext();
            }
        }
    } catch (const Error&) {
        result = false;
    }
    // Reached after a caught Error too; the recordset has already gone out of scope with the try
    // block.
    db.close();
    return result;
}

}  // namespace

// No separator is inserted, so gsAppPath has to end with one.
std::string msFctReferenceDatabasePath() { return gsAppPath + "APPDATA.MDB"; }

bool mbFctLoadCoefficientTable(std::vector<ReferenceTableRow>& rows) {
    return loadTable("Coefficient", "Materials", {"Materials", "Coefficient"}, rows);
}

bool mbFctLoadDensityTable(std::vector<ReferenceTableRow>& rows) {
    return loadTable("Density", "Material", {"Material", "MetricNumber", "EENumber"}, rows);
}

bool mbFctLoadEfficiencyTable(std::vector<ReferenceTableRow>& rows) {
    return loadTable("Efficiency", "Mechanism", {"Mechanism", "Efficiency"}, rows);
}
