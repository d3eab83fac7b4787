/*
 * Reads the peak or continuous points of motor-drive pairs from the MotorPerformance table, with a
 * query for one pair or from a PerformanceTable held in memory. Both routes turn a record into a
 * PerformanceRow with readRow, choose it with rowIsTaken and store it with addPoint, so the same
 * rows give the same points in the same order. Calls that name motor and drive first resolve the
 * names to ids in pairByNames, then prefer the cached table and fall back on the query. The curve
 * vector must hold one zero element before the first point is added, which each route sees to
 * itself. A database error while a pair's rows are read ends the curve early and keeps the points
 * read so far.
 */
#include "catalog/performance_curves.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"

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
        // Value-initialises whatever type the reader returns, 0.0 for a double and 0 for an
        // int16_t, so one bad column costs one value and not the row.
        return {};
    }
}

// One MotorPerformance row as the curve readers see it: its curve kind and bus voltage (unset
// when missing, empty or unreadable: such a row belongs to no curve) and its point, both value
// columns read (a value that cannot be read is 0).
PerformanceRow readRow(const Recordset& rs) {
    PerformanceRow row;
    // findField gives an empty optional for a column the table lacks, so such a table leaves Kind
    // at -1 without an exception.
    const std::optional<Field> kind = rs.findField("PeakCurve");
    if (kind && !kind->isNull()) {
        try {
            row.Kind = kind->asBool() ? 1 : 0;
        } catch (const Error&) {
            // An unreadable kind keeps the default.
        }
    }
    const std::optional<Field> bus = rs.findField("BusVoltage");
    if (bus && !bus->isNull()) {
        try {
            row.BusVoltage = bus->asDouble();
            // Set after asDouble has succeeded, so a throw leaves it false; the flag tells a
            // stored 0 from a voltage that was not read.
            row.BusVoltageRead = true;
        } catch (const Error&) {
            // An unreadable bus voltage counts as not read.
        }
    }
    // Torque and force are both read whatever the motor is, because a row kept in a
    // PerformanceTable serves both curve types; addPoint picks the pair of columns later.
    row.Speed = pointValue(rs, "Speed", q::mdFctReadDouble);
    row.SpeedUnitID = pointValue(rs, "SpeedUnitID", q::mnFctReadInt16);
    row.Torque = pointValue(rs, "Torque", q::mdFctReadDouble);
    row.TorqueUnitID = pointValue(rs, "TorqueUnitID", q::mnFctReadInt16);
    row.Force = pointValue(rs, "Force", q::mdFctReadDouble);
    row.ForceUnitID = pointValue(rs, "ForceUnitID", q::mnFctReadInt16);
    return row;
}

// Decides whether a row belongs to the requested curve. Voltages are compared exactly, so the
// caller has to pass the value as stored: a request for 325 takes a row of 325 and refuses one of
// 324.9.
bool rowIsTaken(const PerformanceRow& row, bool peak, double busVoltage) {
    // The test for a negative kind must stay: with Kind -1 the second test alone reads (false !=
    // peak), which would let an unreadable row into the continuous curve.
    if (row.Kind < 0 || (row.Kind == 1) != peak) return false;
    // Returns before BusVoltageRead is looked at, so a request with 0 also takes rows whose
    // voltage could not be read, and mixes the points of different voltages in table order.
    if (busVoltage == 0) return true;
    return row.BusVoltageRead && row.BusVoltage == busVoltage;
}

// Fills the spare zero element at the end of the curve and appends a new one. After three points
// the curve has four elements, 0 to 2 filled and 3 zero. The curve must not be empty on entry, as
// back() needs an element.
void addPoint(const PerformanceRow& row, bool linear, std::vector<CurvePointRecord>& curve) {
    CurvePointRecord& p = curve.back();
    p.Speed = row.Speed;
    p.SpeedUnitID = row.SpeedUnitID;
    // For a linear motor the force and its unit travel in the torque fields, so code that uses the
    // points must know which kind of curve it asked for.
    p.Torque = linear ? row.Force : row.Torque;
    p.TorqueUnitID = linear ? row.ForceUnitID : row.TorqueUnitID;
    // This can move the vector's storage, so p must not be used after it.
    curve.emplace_back();
}

// The common core: the points of one pair. found tells whether the pair has any row.
int16_t readPoints(Database* db, int16_t motorId, int16_t driveId, double busVoltage,
                   std::vector<CurvePointRecord>& curve, bool peak, bool linear, bool& found) {
    int16_t count = 0;
    if (db == nullptr) return 0;
    try {
        Recordset rs = q::mFctOpenQuery(*db, "MotorPerformance", {{"MotorID", motorId}, {"DriveID", driveId}});
        // Set before any row is filtered: a pair whose rows are all of another kind or voltage
        // gives found true with 0 points, which callers can tell from a pair without rows. It is
        // not reset here, so the caller must clear it first.
        if (!rs.eof()) found = true;
        // Stops at 32767 points, the largest count the int16_t result can hold.
        while (!rs.eof() && count < INT16_MAX) {
            const PerformanceRow row = readRow(rs);
            if (rowIsTaken(row, peak, busVoltage)) {
                addPoint(row, linear, curve);
                ++count;
            }
            // Outside the test, so that a refused row advances the loop too.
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
    // Both outputs are reset before the catalog is looked up, so a catalog that is not open gives
    // found false and a curve of one zero element, not the values of an earlier call.
    found = false;
    curve.assign(1, CurvePointRecord{});
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    return readPoints(db, motorId, driveId, busVoltage, curve, peak, linear, found);
}

int16_t tableCurve(const PerformanceTable& table, int16_t motorId, int16_t driveId, double busVoltage,
                   std::vector<CurvePointRecord>& curve, bool peak, bool& found, bool linear) {
    found = false;
    curve.assign(1, CurvePointRecord{});
    const std::vector<PerformanceRow>* rows = table.mFctFindRows(motorId, driveId);
    if (rows == nullptr) return 0;
    // An entry in the table means at least one row, since mbFctRead creates it only to add a row;
    // this matches what readPoints reports for the same pair.
    found = true;
    int16_t count = 0;
    for (const PerformanceRow& row : *rows) {
        if (count == INT16_MAX) break;
        if (!rowIsTaken(row, peak, busVoltage)) continue;
        addPoint(row, linear, curve);
        ++count;
    }
    return count;
}

// The catalog and the (MotorData ID, Drives ID) of a motor and drive named as the window names
// them; nullptr when the catalog is not open.
Database* pairByNames(const std::string& catalog, const std::vector<std::string>& names,
                      const CatalogDatabaseList& databases, const std::string& manufacturer, const std::string& family,
                      const std::string& productKey, const std::string& driveName, int16_t& motorId, int16_t& driveId) {
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return nullptr;
    // Looked up once while the catalog's file is unchanged (catalog_rows.h).
    const auto read = [&](std::size_t& bytes) {
        auto ids = std::make_shared<std::pair<int16_t, int16_t>>();
        // The ids are resolved from the top down, as each one narrows the next query: the
        // manufacturer for the family, both for the motor, and the motor for the drive.
        const int16_t manufacturerId = q::mnFctLookUpId(*db, "ManufacturerInfo", {{"Name", manufacturer}});
        const int16_t familyId =
            q::mnFctLookUpId(*db, "MotorFamilies", {{"Manufacturer", manufacturerId}, {"Name", family}});
        ids->first =
            q::mnFctLookUpId(*db, "MotorData",
                             {{"Manufacturer", manufacturerId}, {"MotorFamily", familyId}, {"ProductKey", productKey}});
        ids->second = q::mnFctLookUpId(*db, "Drives", {{"MotorID", ids->first}, {"Name", driveName}});
        // The estimated memory of the cached entry, reported back to the list; the name lengths
        // count because the key contains the names.
        bytes = sizeof(*ids) + 64 + manufacturer.size() + family.size() + productKey.size() + driveName.size();
        return std::shared_ptr<const void>(ids);
    };
    // The line breaks keep the names apart: without them family "A" with key "BC" and family "AB"
    // with key "C" would share one entry.
    const std::string key = "pair " + manufacturer + '\n' + family + '\n' + productKey + '\n' + driveName;
    // The list hands back an untyped pointer, so the type in this cast must be the one the reader
    // above stores.
    const auto ids = std::static_pointer_cast<const std::pair<int16_t, int16_t>>(mFctGetCatalogList(*db, key, read));
    motorId = ids->first;
    driveId = ids->second;
    return db;
}

int16_t curveByNames(const std::string& catalog, const std::vector<std::string>& names,
                     const CatalogDatabaseList& databases, const std::string& manufacturer, const std::string& family,
                     const std::string& productKey, const std::string& driveName, double busVoltage,
                     std::vector<CurvePointRecord>& curve, bool peak, bool linear) {
    CatalogBusyPointer pointer;
    curve.assign(1, CurvePointRecord{});
    int16_t motorId = 0, driveId = 0;
    Database* db =
        pairByNames(catalog, names, databases, manufacturer, family, productKey, driveName, motorId, driveId);
    if (db == nullptr) return 0;
    // Needed by the shared readers but not passed on: callers by name cannot tell a pair without
    // rows from one without matching rows.
    bool found = false;
    // The shared pointer keeps the table alive while its rows are copied into the curve.
    if (const std::shared_ptr<const PerformanceTable> table = mFctGetCatalogCurves(catalog, names, databases))
        return tableCurve(*table, motorId, driveId, busVoltage, curve, peak, found, linear);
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
    return curveByNames(catalog, names, databases, manufacturer, family, productKey, driveName, busVoltage, curve, peak,
                        false);
}

int16_t mnFctGetLinearPerformanceCurve(const std::string& catalog, const std::vector<std::string>& names,
                                       const CatalogDatabaseList& databases, const std::string& manufacturer,
                                       const std::string& family, const std::string& productKey,
                                       const std::string& driveName, double busVoltage,
                                       std::vector<CurvePointRecord>& curve, bool peak) {
    return curveByNames(catalog, names, databases, manufacturer, family, productKey, driveName, busVoltage, curve, peak,
                        true);
}

std::vector<double> mFctGetPerformanceBusVoltages(const std::string& catalog, const std::vector<std::string>& names,
                                                  const CatalogDatabaseList& databases, const std::string& manufacturer,
                                                  const std::string& family, const std::string& productKey,
                                                  const std::string& driveName, bool peak) {
    CatalogBusyPointer pointer;
    std::vector<double> voltages;
    int16_t motorId = 0, driveId = 0;
    Database* db =
        pairByNames(catalog, names, databases, manufacturer, family, productKey, driveName, motorId, driveId);
    if (db == nullptr) return voltages;
    try {
        Recordset rs = q::mFctOpenQuery(*db, "MotorPerformance", {{"MotorID", motorId}, {"DriveID", driveId}});
        for (; !rs.eof(); rs.moveNext()) {
            const PerformanceRow row = readRow(rs);
            // Stricter than a curve request with voltage 0: a row without a readable voltage has
            // nothing to list.
            if (row.Kind < 0 || (row.Kind == 1) != peak || !row.BusVoltageRead) continue;
            // A linear search keeps the order of first appearance: rows of 325, 230 and 325 give
            // 325, 230.
            if (std::find(voltages.begin(), voltages.end(), row.BusVoltage) == voltages.end())
                voltages.push_back(row.BusVoltage);
        }
    } catch (const Error&) {
        // the voltages read so far stay
    }
    return voltages;
}

bool PerformanceTable::mbFctRead(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases) {
    // Cleared first, so that a failed second read does not leave the rows of the first.
    mRows.clear();
    mbRead = false;
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return false;
    try {
        Recordset rs = q::mFctOpenQuery(*db, "MotorPerformance");
        while (!rs.eof()) {
            // A row whose ids cannot be read matches no pair.
            int16_t motorId = 0;
            int16_t driveId = 0;
            bool ids = true;
            try {
                motorId = q::mnFctReadInt16(rs, "MotorID");
                driveId = q::mnFctReadInt16(rs, "DriveID");
            } catch (const Error&) {
                ids = false;
            }
            // The key puts the motor id in the upper 16 bits and the drive id in the lower: motor
            // 3 with drive 5 gives 3 * 65536 + 5 = 196613. Appending in reading order keeps each
            // pair's rows in table order.
            if (ids) mRows[key(motorId, driveId)].push_back(readRow(rs));
            rs.moveNext();
        }
    } catch (const Error&) {
        // A half-read table would make the pairs not yet reached look like pairs without rows, so
        // all of it is dropped.
        mRows.clear();
        return false;
    }
    mbRead = true;
    return true;
}

std::size_t PerformanceTable::mnFctBytes() const {
    // An estimate: one pointer for each bucket, two for each node, and the rows by capacity, since
    // reserved space takes memory too.
    std::size_t bytes = sizeof(*this) + mRows.bucket_count() * sizeof(void*);
    for (const auto& [pair, rows] : mRows)
        bytes += sizeof(pair) + sizeof(rows) + 2 * sizeof(void*) + rows.capacity() * sizeof(PerformanceRow);
    return bytes;
}

// The pointer leads into mRows and is valid until the next mbFctRead, which clears the map.
const std::vector<PerformanceRow>* PerformanceTable::mFctFindRows(int16_t motorId, int16_t driveId) const {
    const auto it = mRows.find(key(motorId, driveId));
    return it == mRows.end() ? nullptr : &it->second;
}

// A table that has not been read answers like one without the pair: 0 points and found false.
int16_t PerformanceTable::mnFctGetTorqueSpeedCurve(int16_t motorId, int16_t driveId, double busVoltage,
                                                   std::vector<CurvePointRecord>& curve, bool peak, bool& found) const {
    return tableCurve(*this, motorId, driveId, busVoltage, curve, peak, found, false);
}

int16_t PerformanceTable::mnFctGetForceSpeedCurve(int16_t motorId, int16_t driveId, double busVoltage,
                                                  std::vector<CurvePointRecord>& curve, bool peak, bool& found) const {
    return tableCurve(*this, motorId, driveId, busVoltage, curve, peak, found, true);
}
