/*
 * Serves one gearbox table in three stages: the filtered query fills text rows, the filter value
 * lists are drawn from those rows, and the part picked is read into numbers and built into a
 * mechanism element. GearboxValues carries the numbers from the read to the build and stays in
 * catalog units until the build converts it. Database errors raised by the queries are caught
 * here: the list query ends with no rows, the part read with a filled PickerFailure.
 */
#include "design/pickers/gear_catalog.h"

#include <cmath>
#include <utility>

#include "calc/mechanism_values.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/units.h"
#include "design/pickers/picker_support.h"

namespace {

// Units in which the catalog stores its values.
constexpr int16_t kCatalogInertiaUnit = 80;  // kg·cm²
constexpr int16_t kCatalogTorqueUnit = 55;   // N·m
constexpr int16_t kCatalogWeightUnit = 49;   // kg
constexpr int16_t kCatalogSpeedUnit = 10;    // rev/s
constexpr double kMaxEfficiency = 100;       // percent

// A Null comes back as an empty text, so a part with a missing field is still listed instead of
// ending the query.
std::string text(const platform::db::Recordset& rs, const char* name) {
    const platform::db::Field f = rs.field(name);
    return f.isNull() ? std::string() : f.asText();
}

}  // namespace

bool mbFctQueryGearboxes(platform::db::Database& db, const GearboxFilter& filter, bool filtersActive,
                         std::vector<GearboxRowRecord>& rows) {
    rows.clear();
    try {
        std::string sql = "SELECT * FROM " + db.quotedTable(kGearboxTable);
        std::vector<platform::db::Parameter> parameters;
        if (filtersActive) {
            const std::pair<const char*, const std::string*> conditions[] = {{"Model", &filter.Model},
                                                                             {"FrameSize", &filter.FrameSize},
                                                                             {"GearboxRatio", &filter.GearboxRatio},
                                                                             {"txtBacklash", &filter.txtBacklash}};
            for (const auto& [column, value] : conditions) {
                // An empty box puts no condition on its column, so with all four boxes empty the
                // statement is the same as with the filters switched off.
                if (value->empty()) continue;
                // The bound values double as the count of conditions written so far: the first one
                // opens with WHERE, later ones with AND. With Model and GearboxRatio chosen the
                // text gets "WHERE Model = ? AND GearboxRatio = ?" (names quoted) and two
                // parameters in that same order, which the question marks rely on.
                sql += parameters.empty() ? " WHERE " : " AND ";
                // The box's text against the stored text (a ratio too: what is shown is compared).
                sql += db.quotedColumn(kGearboxTable, column) + " = ?";
                parameters.emplace_back(*value);
            }
        }
        sql += " ORDER BY " + db.quotedColumn(kGearboxTable, "PartNumber");
        for (platform::db::Recordset rs = db.openQuery(sql, parameters); !rs.eof(); rs.moveNext())
            rows.push_back({text(rs, "PartNumber"), text(rs, "Model"), text(rs, "FrameSize"), text(rs, "GearboxRatio"),
                            text(rs, "txtBacklash")});
    } catch (const platform::db::Error&) {
        // A query the catalog refuses lists no gearbox: the picker shows its empty table.
        rows.clear();
    }
    // False covers both an empty result and a failed query; the caller cannot tell them apart from
    // this value.
    return !rows.empty();
}

std::vector<std::string> mFctGearboxFilterValues(const std::vector<GearboxRowRecord>& rows, GearboxFilterField field) {
    std::vector<std::string> values;
    for (const GearboxRowRecord& r : rows) {
        switch (field) {
            case GearboxFilterField::Model: mSubAddDistinct(values, r.Model); break;
            case GearboxFilterField::FrameSize: mSubAddDistinct(values, r.FrameSize); break;
            case GearboxFilterField::Ratio: mSubAddDistinct(values, r.GearboxRatio); break;
            case GearboxFilterField::Backlash: mSubAddDistinct(values, r.txtBacklash); break;
        }
    }
    // Model skips the sort and keeps the order of the rows. The last argument asks for number
    // order except for the backlash texts: as numbers "5" comes before "10", as text it would come
    // after. The count 0 means the whole list.
    if (field != GearboxFilterField::Model) mSubSortFilterValues(values, 0, field != GearboxFilterField::Backlash);
    return values;
}

// For callers that need just the yes or no; the reason for a refusal is dropped.
bool mSubReadGearboxData(platform::db::Database& db, const std::string& partNumber, GearboxValues& values) {
    PickerFailure failure;
    return mSubReadGearboxData(db, partNumber, values, failure);
}

bool mSubReadGearboxData(platform::db::Database& db, const std::string& partNumber, GearboxValues& values,
                         PickerFailure& failure) {
    // Both outputs are reset before anything can fail, so a false return leaves zeros and not the
    // values of a part read earlier.
    values = {};
    failure = {};
    try {
        platform::db::Recordset rs = db.openQuery("SELECT * FROM " + db.quotedTable(kGearboxTable) + " WHERE " +
                                                      db.quotedColumn(kGearboxTable, "PartNumber") + " = ?",
                                                  {partNumber});
        // The failure keeps its number 0 here, which tells a part that was not found from one that
        // was refused or could not be read.
        if (rs.eof()) return false;
        // The values gather in a local record and reach the caller after all eight have passed; a
        // part refused at its fifth field hands over none of the first four.
        GearboxValues v;
        const std::pair<const char*, double*> fields[] = {{"GearboxRatio", &v.Ratio},
                                                          {"GearboxInertia", &v.Inertia},
                                                          {"Friction", &v.Friction},
                                                          {"Efficiency", &v.Efficiency},
                                                          {"Weight", &v.Weight},
                                                          {"NominalTorque", &v.NominalTorque},
                                                          {"MaxOutputTorque", &v.MaxOutputTorque},
                                                          {"MaxVelocityLimit", &v.MaxVelocity}};
        // Each column is paired with the member of v it fills. The fields are checked in this
        // order, and the failure names the first one refused.
        for (const auto& [column, target] : fields) {
            const double value = rs.field(column).asDouble();  // a Null fails as before
            // The target's address singles out the efficiency: 100 passes, 100.5 is refused. The
            // other fields get HUGE_VAL, which sets no upper limit for a finite value.
            const double maximum = target == &v.Efficiency ? kMaxEfficiency : HUGE_VAL;
            if (!mbFctCheckCatalogValue(partNumber, column, value, false, failure, maximum)) return false;
            *target = value;
        }
        values = v;
        return true;
    } catch (const platform::db::Error& e) {
        failure = {e.number(), e.what()};
        return false;
    }
}

MechanismRecord mFctBuildGearboxElement(const std::string& partNumber, const GearboxValues& values) {
    using namespace GearReducerParam;
    MechanismRecord m;
    // The fill has to come first, because set() below reads the UnitID each parameter already
    // carries.
    mSubFillMechanismRecord(m, kMechCorvaneGear);
    m.Manufacturer = msFctGetResText(kTextMotivaraManufacturer);
    m.ProductKey = partNumber;
    // A catalog unit of -1 marks a plain number, the ratio and the efficiency, stored as it is.
    // Other values are multiplied by the factor from the catalog unit to the parameter's unit: an
    // inertia of 2.5 kg·cm² becomes 0.00025 if the parameter is in kg·m².
    auto set = [&m](int16_t k, double value, int16_t catalogUnit) {
        ParameterRecord& p = m.Parameters[static_cast<std::size_t>(k)];
        p.Data = catalogUnit < 0 ? value : value * mdFctGetConversionFactor(catalogUnit, p.UnitID);
    };
    set(kRatio, values.Ratio, -1);
    set(kInertia, values.Inertia, kCatalogInertiaUnit);
    set(kFrictionTorque, values.Friction, kCatalogTorqueUnit);
    set(kEfficiency, values.Efficiency, -1);
    set(kWeight, values.Weight, kCatalogWeightUnit);
    set(kNominalOutputTorque, values.NominalTorque, kCatalogTorqueUnit);
    set(kMaxOutputTorque, values.MaxOutputTorque, kCatalogTorqueUnit);
    set(kMaxInputSpeed, values.MaxVelocity, kCatalogSpeedUnit);
    return m;
}
