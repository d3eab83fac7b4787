/*
 * Reads linear actuator families and parts from read-only databases and turns a chosen part into a
 * mechanism record. An index database lists the families, and each family file holds its selector
 * fields, its grid columns and its parts. The calls build on each other: read the families, open
 * one, read its fields, query the parts that match the choices, then read one part by its number.
 * Table and column names come from data, so the SQL takes them through quotedTable and
 * quotedColumn, while values are bound as parameters. The reading functions catch database errors
 * and return false with a PickerFailure.
 */
#include "design/pickers/actuator_catalog.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "calc/mechanism_values.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"

namespace {

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;

// Units in which the family files store their values.
constexpr int16_t kCatalogInertiaUnit = 80;   // kg·cm²
constexpr int16_t kCatalogLengthUnit = 7;     // mm
constexpr int16_t kCatalogLeadUnit = 41;      // mm/rev
constexpr int16_t kCatalogMassUnit = 49;      // kg
constexpr int16_t kCatalogTorqueUnit = 55;    // N·m
constexpr int16_t kCatalogForceUnit = 51;     // N
constexpr int16_t kCatalogVelocityUnit = 18;  // m/s
constexpr int16_t kCatalogAccelUnit = 33;     // m/s²
constexpr int16_t kWeightUnitType = 11;
constexpr double kMaxAngle = 360;
constexpr double kMaxEfficiency = 100;  // percent

constexpr int32_t kErrSubscriptOutOfRange = 9;

PickerFailure failureOf(const Error& e) { return {e.number(), e.what()}; }

std::string textOf(const Recordset& rs, const std::string& column) { return rs.field(column).asText(); }

// Every row of a table checked against the schema, in the order of its column order (quoted).
Recordset ordered(Database& db, const std::string& table, const std::string& orderColumn) {
    return db.openQuery("SELECT * FROM " + db.quotedTable(table) + " ORDER BY " + db.quotedColumn(table, orderColumn));
}

// Asking for the quoted name is itself the check. It runs before the parts are read, so a field
// listed for the family but absent from its parts table ends the work early.
void requireColumn(Database& db, const std::string& table, const std::string& column) {
    (void)db.quotedColumn(table, column);  // throws kErrItemNotFound
}

}  // namespace

// On failure files is left empty, and an index that names no family of this type is a failure too.
bool mbFctReadActuatorFamilies(const std::string& indexPath, std::vector<ActuatorFileRecord>& files,
                               PickerFailure& failure) {
    files.clear();
    Database db;
    if (!db.open(indexPath, Database::Mode::ReadOnly)) {
        failure = {db.lastErrorNumber(), db.lastError()};
        return false;
    }
    try {
        Recordset rs = db.openQuery("SELECT * FROM " + db.quotedTable(kActuatorIndexTable) + " WHERE " +
                                        db.quotedColumn(kActuatorIndexTable, "Type") + " = ? ORDER BY " +
                                        db.quotedColumn(kActuatorIndexTable, "Priority"),
                                    {kActuatorFamilyType});
        for (; !rs.eof(); rs.moveNext())
            files.push_back({textOf(rs, "Description"), textOf(rs, "FileName"), textOf(rs, "ParameterTableName"),
                             textOf(rs, "SelectorTableName")});
    } catch (const Error& e) {
        // Rows read before the error are dropped, so the caller does not get half a list.
        files.clear();
        failure = failureOf(e);
        return false;
    }
    if (files.empty()) {
        failure = {platform::db::kErrNoCurrentRecord, msFctGetResText(kTextNoActuatorFamily)};
        return false;
    }
    return true;
}

// Accepts a bare file name only: "a.db" becomes appPath followed by "a.db", while "..", "sub/a.db"
// and "C:a.db" give nullopt. No separator is added, so appPath must already end with one.
std::optional<std::string> mFctResolveFamilyPath(const std::string& appPath, const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\:") != std::string::npos || fileName.find('\0') != std::string::npos)
        return std::nullopt;
    return appPath + fileName;
}

bool mbFctOpenActuatorFamily(const std::string& appPath, const ActuatorFileRecord& file, Database& db,
                             PickerFailure& failure) {
    const std::optional<std::string> path = mFctResolveFamilyPath(appPath, file.FileName);
    if (!path) {
        failure = {platform::db::kErrFileNotFound, msFctGetResText(kTextActuatorFamilyRefused) + " " + file.FileName};
        return false;
    }
    // This text differs from that of a refused name, but both end with the file name, so the user
    // can tell which family is meant.
    if (!db.open(*path, Database::Mode::ReadOnly)) {
        failure = {db.lastErrorNumber(), msFctGetResText(kTextActuatorFamilyMissing) + " " + file.FileName};
        return false;
    }
    return true;
}

// Opens each family only to learn whether it can be opened. One that fails adds its failure and
// the others are still tried; failures is appended to, not cleared, so earlier entries stay.
std::vector<ActuatorFileRecord> mFctAvailableFamilies(const std::string& appPath,
                                                      const std::vector<ActuatorFileRecord>& files,
                                                      std::vector<PickerFailure>& failures) {
    std::vector<ActuatorFileRecord> available;
    for (const ActuatorFileRecord& file : files) {
        Database db;
        PickerFailure failure;
        if (mbFctOpenActuatorFamily(appPath, file, db, failure))
            available.push_back(file);
        else
            failures.push_back(failure);
    }
    return available;
}

bool mbFctReadParameterFields(Database& db, const ActuatorFileRecord& file, ActuatorFamilySetup& setup,
                              PickerFailure& failure) {
    // Cleared first and then filled step by step, so after a failure setup may hold fields without
    // their values; use it only when the result is true.
    setup = {};
    try {
        for (Recordset rs = ordered(db, file.SelectorTableName, "Priority"); !rs.eof(); rs.moveNext()) {
            // Tested before the row is added, so exactly kMaxActuatorSelectors fields are accepted
            // and one more fails the whole family.
            if (setup.fields.size() == kMaxActuatorSelectors)
                throw Error(kErrSubscriptOutOfRange, "Subscript out of range");
            setup.fields.push_back({textOf(rs, "FieldName"), textOf(rs, "AliasName"), textOf(rs, "Type")});
        }
        if (setup.fields.empty()) throw Error(platform::db::kErrNoCurrentRecord, "No current record.");
        for (Recordset rs = ordered(db, kActuatorGridTable, "Priority"); !rs.eof(); rs.moveNext())
            setup.gridFields.push_back({textOf(rs, "DataGridFieldNames"), textOf(rs, "Caption")});
        if (setup.gridFields.empty()) throw Error(platform::db::kErrNoCurrentRecord, "No current record.");

        for (const ActuatorFieldRecord& f : setup.fields) requireColumn(db, file.ParameterTableName, f.FieldName);
        // values[i] belongs to fields[i]; a single pass over the parts feeds all the selectors.
        std::vector<std::vector<std::string>> values(setup.fields.size());
        Recordset rs = db.openQuery("SELECT * FROM " + db.quotedTable(file.ParameterTableName) + " ORDER BY rowid");
        if (rs.eof()) throw Error(platform::db::kErrNoCurrentRecord, "No current record.");
        for (; !rs.eof(); rs.moveNext())
            for (std::size_t i = 0; i < setup.fields.size(); ++i)
                mSubAddDistinct(values[i], textOf(rs, setup.fields[i].FieldName));
        for (std::size_t i = 0; i < setup.fields.size(); ++i)
            mSubSortFilterValues(values[i], 0, setup.fields[i].Type != "A");
        // Handed over only after sorting, so setup.values is either complete or empty.
        setup.values = std::move(values);
    } catch (const Error& e) {
        failure = failureOf(e);
        return false;
    }
    return true;
}

bool mbFctQueryActuatorParts(Database& db, const ActuatorFileRecord& file,
                             const std::vector<ActuatorFieldRecord>& fields, const std::vector<std::string>& choices,
                             const std::vector<ActuatorGridFieldRecord>& gridFields,
                             std::vector<std::vector<std::string>>& rows, PickerFailure& failure) {
    // Cleared here and filled row by row, so an error midway can leave some rows behind; they
    // count only when the result is true.
    rows.clear();
    try {
        const std::string& table = file.ParameterTableName;
        std::string sql = "SELECT * FROM " + db.quotedTable(table);
        std::vector<platform::db::Parameter> parameters;
        for (std::size_t i = 0; i < fields.size() && i < choices.size(); ++i) {
            // An empty choice sets no condition. Choices of "" and "10" filter on the second field
            // alone, and with all of them empty every part is listed.
            if (choices[i].empty()) continue;
            // The parameter list doubles as the marker for the first condition, so it must grow
            // only after the keyword has been chosen.
            sql += parameters.empty() ? " WHERE " : " AND ";
            sql += db.quotedColumn(table, fields[i].FieldName) + " = ?";
            parameters.emplace_back(choices[i]);
        }
        // Checked before the query so that a missing grid column is reported even when no part
        // matches.
        for (const ActuatorGridFieldRecord& g : gridFields) requireColumn(db, table, g.DataGridFieldNames);
        // Without this, SQL promises no order; rowid makes the order the same for each query.
        sql += " ORDER BY rowid";
        for (Recordset rs = db.openQuery(sql, parameters); !rs.eof(); rs.moveNext()) {
            std::vector<std::string> row;
            for (const ActuatorGridFieldRecord& g : gridFields) row.push_back(textOf(rs, g.DataGridFieldNames));
            rows.push_back(std::move(row));
        }
    } catch (const Error& e) {
        failure = failureOf(e);
        return false;
    }
    return true;
}

// The first heading is for the number column, so the heading of gridFields[c] is at index c + 1.
std::vector<std::string> mFctActuatorHeadings(const std::vector<ActuatorGridFieldRecord>& gridFields,
                                              const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> headings{"     #     "};
    for (std::size_t c = 0; c < gridFields.size(); ++c) {
        std::string heading = gridFields[c].Caption;
        if (c < 2) {
            std::size_t longest = 0;
            for (const auto& row : rows)
                if (c < row.size()) longest = std::max(longest, row[c].size());
            // Pads the first two data columns to the length of their longest value. The count
            // rises by one for each two spaces added: a caption of 4 characters over values of up
            // to 10 runs from 4 to 12, nine rounds, and gains 18 spaces.
            for (std::size_t n = heading.size(); n <= longest + 2; ++n) heading += "  ";
        }
        headings.push_back(heading);
    }
    return headings;
}

// Text that is no number counts as 0, and so does a negative value. Only the angle has an upper
// limit: 400 is cut to 360 as an Angle and stays 400 for another input.
std::string msFctCleanActuatorInput(const std::string& text, ActuatorInput input) {
    double v = mFctParseTypedNumber(text).value_or(0);
    if (v < 0) v = 0;
    if (input == ActuatorInput::Angle && v > kMaxAngle) v = kMaxAngle;
    return msFctFormatNumber(v);
}

// Fills element from the row of one part plus the typed inputs. Values set before an error stay in
// element, so it must not be used after a false result.
bool mbFctReadActuatorData(Database& db, const ActuatorFileRecord& file, const std::string& partNumber,
                           const ActuatorInputs& inputs, MechanismRecord& element, std::string& inertiaText,
                           PickerFailure& failure) {
    using namespace LinearActuatorParam;
    const double load = mFctParseTypedNumber(inputs.load).value_or(0);
    // This comes first because the conversions below read the target unit from each parameter's
    // UnitID.
    mSubFillMechanismRecord(element, kMechCorvaneActuator);
    auto slot = [&element](int16_t k) -> ParameterRecord& { return element.Parameters[static_cast<std::size_t>(k)]; };
    auto converted = [&slot](int16_t k, double value, int16_t catalogUnit) {
        slot(k).Data = value * mdFctGetConversionFactor(catalogUnit, slot(k).UnitID);
    };
    // Stricter than the load above: text that is no number throws and fails the read, where the
    // load falls back to 0.
    auto typed = [](const std::string& text) {
        const std::optional<double> v = mFctParseTypedNumber(text);
        if (!v) throw Error(platform::db::kErrTypeMismatch, "Type mismatch");
        return *v;
    };
    try {
        const std::string& table = file.ParameterTableName;
        Recordset rs = db.openQuery(
            "SELECT * FROM " + db.quotedTable(table) + " WHERE " + db.quotedColumn(table, "PartNumber") + " = ?",
            {partNumber});
        // An unknown part number is no failure: the result is true, element keeps what
        // mSubFillMechanismRecord gave it, and inertiaText is not touched.
        if (rs.eof()) return true;
        // A value the element cannot take refuses the part, naming it and the field.
        auto number = [&rs, &partNumber](const char* column) {
            const double value = rs.field(column).asDouble();  // a Null fails as before
            // Only the two friction columns are passed as allowed to be zero, and only Efficiency
            // gets an upper bound; HUGE_VAL stands for no limit in the others.
            const bool zeroAllowed =
                std::string_view(column) == "FrictionCoefficient" || std::string_view(column) == "Friction";
            const double maximum = std::string_view(column) == "Efficiency" ? kMaxEfficiency : HUGE_VAL;
            PickerFailure refused;
            if (!mbFctCheckCatalogValue(partNumber, column, value, zeroAllowed, refused, maximum))
                throw Error(refused.number, refused.description);
            return value;
        };
        element.Manufacturer = msFctGetResText(kTextMotivaraManufacturer);
        element.ProductKey = partNumber;
        const double j = number("DriveTrainInertia");
        const double k = number("LoadReflectedInertiaRatio");
        slot(kInertiaPerLoadWeight).Data = k;
        // The text shows the inertia with the load included, in the catalog's unit: 2 with a ratio
        // of 0.5 and a load of 10 gives 7. The kInertia parameter below takes the 2 alone,
        // converted to its own unit.
        inertiaText = msFctFormatNumber(j + k * load);
        converted(kInertia, j, kCatalogInertiaUnit);
        converted(kStrokeLength, number("LinearTravel"), kCatalogLengthUnit);

        const double r = number("LinearDriveRatio");
        ParameterRecord& lead = slot(kLead);
        // The factor also selects the way to convert. 0 hands the value to mdFctConvertLeadPitch,
        // -1 takes the reciprocal, so 5 becomes 0.2, and another factor multiplies, so 5 at 0.1
        // becomes 0.5.
        const double f = mdFctGetConversionFactor(kCatalogLeadUnit, lead.UnitID);
        if (f == 0) {
            // The copy keeps the parameter's other fields and carries the catalog value as Data,
            // so lead is written only with the converted result.
            ParameterRecord from = lead;
            from.Data = r;
            lead.Data = mdFctConvertLeadPitch(kCatalogLeadUnit, lead.UnitID, from);
        } else if (f == -1) {
            lead.Data = r == 0 ? 0 : 1 / r;
        } else {
            lead.Data = r * f;
        }

        slot(kEfficiency).Data = number("Efficiency");
        slot(kFriction).Data = number("FrictionCoefficient");
        converted(kCarriageWeight, number("CarriageMass"), kCatalogMassUnit);
        converted(kFrictionTorque, number("Friction"), kCatalogTorqueUnit);
        converted(kMaxVelocity, number("TableMaxVelocity"), kCatalogVelocityUnit);
        converted(kMaxAcceleration, number("TableMaxAccel"), kCatalogAccelUnit);
        // The thrust force and the angle come from the user's inputs, not from the part's row; the
        // angle is stored as typed, without conversion.
        converted(kThrustForce, typed(inputs.thrustForce), kCatalogForceUnit);
        slot(kAngle).Data = typed(inputs.angle);
        converted(kWeight, number("TotalActuatorMass"), kCatalogMassUnit);
    } catch (const Error& e) {
        failure = failureOf(e);
        return false;
    }
    return true;
}

// Takes the typed load as kilograms and returns it in the weight unit chosen for the current unit
// system; text that is no number gives 0. With a factor of 2.2, a load of 10 becomes 22.
double mdFctActuatorLoadForSystem(const std::string& loadText) {
    const bool metric = gnUnits == 1;
    // A local copy, so the global unit setting keeps its value even if the lookup changes its
    // argument.
    int16_t position = metric ? gnMWeight : gnEEWeight;
    const int16_t unit = mnFctGetUnitIDForSystem(kWeightUnitType, position, metric ? "M" : "EE");
    return mFctParseTypedNumber(loadText).value_or(0) * mdFctGetConversionFactor(kCatalogMassUnit, unit);
}
