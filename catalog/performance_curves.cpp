#include "catalog/performance_curves.h"

#include <optional>

#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Field;
using platform::db::Recordset;
namespace q = catalog_query;

namespace {

// A field read for a curve point: 0 when it cannot be read.
template <typename Read>
auto pointValue(const Recordset& rs, const char* column, Read read) -> decltype(read(rs, column)) {
    try {
        return read(rs, column);
    } catch (const Error&) {
        return {};
    }
}

bool rowIsTaken(const Recordset& rs, bool peak, double busVoltage) {
    const std::optional<Field> kind = rs.findField("PeakCurve");
    if (!kind || kind->isNull()) return false;
    try {
        if (kind->asBool() != peak) return false;
    } catch (const Error&) {
        return false;
    }
    if (busVoltage == 0) return true;
    const std::optional<Field> bus = rs.findField("BusVoltage");
    if (!bus || bus->isNull()) return false;
    try {
        return bus->asDouble() == busVoltage;
    } catch (const Error&) {
        return false;
    }
}

// The common core: the points of one pair. found tells whether the pair has any row.
int16_t readPoints(Database* db, int16_t motorId, int16_t driveId, double busVoltage,
                   std::vector<CurvePointRecord>& curve, bool peak, bool linear, bool& found) {
    int16_t count = 0;
    if (db == nullptr) return 0;
    try {
        Recordset rs = q::mFctOpenQuery(*db, "MotorPerformance", {{"MotorID", motorId}, {"DriveID", driveId}});
        if (!rs.eof()) found = true;
        const char* valueColumn = linear ? "Force" : "Torque";
        const char* unitColumn = linear ? "ForceUnitID" : "TorqueUnitID";
        while (!rs.eof() && count < INT16_MAX) {
            if (rowIsTaken(rs, peak, busVoltage)) {
                CurvePointRecord& p = curve.back();
                p.Speed = pointValue(rs, "Speed", q::mdFctReadDouble);
                p.SpeedUnitID = pointValue(rs, "SpeedUnitID", q::mnFctReadInt16);
                p.Torque = pointValue(rs, valueColumn, q::mdFctReadDouble);
                p.TorqueUnitID = pointValue(rs, unitColumn, q::mnFctReadInt16);
                curve.emplace_back();
                ++count;
            }
            rs.moveNext();
        }
    } catch (const Error&) {
        // the points read so far stay
    }
    return count;
}

int16_t curveByIds(const std::string& catalog, const std::vector<std::string>& names,
                   const CatalogDatabaseList& databases, int16_t motorId, int16_t driveId, double busVoltage,
                   std::vector<CurvePointRecord>& curve, bool peak, bool& found, bool linear) {
    found = false;
    curve.assign(1, CurvePointRecord{});
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    return readPoints(db, motorId, driveId, busVoltage, curve, peak, linear, found);
}

int16_t curveByNames(const std::string& catalog, const std::vector<std::string>& names,
                     const CatalogDatabaseList& databases, const std::string& manufacturer,
                     const std::string& family, const std::string& productKey, const std::string& driveName,
                     double busVoltage, std::vector<CurvePointRecord>& curve, bool peak, bool linear) {
    CatalogBusyPointer pointer;
    curve.assign(1, CurvePointRecord{});
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return 0;
    const int16_t manufacturerId = q::mnFctLookUpId(*db, "ManufacturerInfo", {{"Name", manufacturer}});
    const int16_t familyId =
        q::mnFctLookUpId(*db, "MotorFamilies", {{"Manufacturer", manufacturerId}, {"Name", family}});
    const int16_t motorId = q::mnFctLookUpId(
        *db, "MotorData",
        {{"Manufacturer", manufacturerId}, {"MotorFamily", familyId}, {"ProductKey", productKey}});
    const int16_t driveId = q::mnFctLookUpId(*db, "Drives", {{"MotorID", motorId}, {"Name", driveName}});
    bool found = false;
    return readPoints(db, motorId, driveId, busVoltage, curve, peak, linear, found);
}

}  // namespace

int16_t mnFctGetTorqueSpeedCurve(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, int16_t motorId, int16_t driveId,
                                 double busVoltage, std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    return curveByIds(catalog, names, databases, motorId, driveId, busVoltage, curve, peak, found, false);
}

int16_t mnFctGetForceSpeedCurve(const std::string& catalog, const std::vector<std::string>& names,
                                const CatalogDatabaseList& databases, int16_t motorId, int16_t driveId,
                                double busVoltage, std::vector<CurvePointRecord>& curve, bool peak, bool& found) {
    return curveByIds(catalog, names, databases, motorId, driveId, busVoltage, curve, peak, found, true);
}

int16_t mnFctGetRotaryPerformanceCurve(const std::string& catalog, const std::vector<std::string>& names,
                                       const CatalogDatabaseList& databases, const std::string& manufacturer,
                                       const std::string& family, const std::string& productKey,
                                       const std::string& driveName, double busVoltage,
                                       std::vector<CurvePointRecord>& curve, bool peak) {
    return curveByNames(catalog, names, databases, manufacturer, family, productKey, driveName, busVoltage, curve,
                        peak, false);
}

int16_t mnFctGetLinearPerformanceCurve(const std::string& catalog, const std::vector<std::string>& names,
                                       const CatalogDatabaseList& databases, const std::string& manufacturer,
                                       const std::string& family, const std::string& productKey,
                                       const std::string& driveName, double busVoltage,
                                       std::vector<CurvePointRecord>& curve, bool peak) {
    return curveByNames(catalog, names, databases, manufacturer, family, productKey, driveName, busVoltage, curve,
                        peak, true);
}
