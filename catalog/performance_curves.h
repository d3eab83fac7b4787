#pragma once
// Catalog performance curves: the peak or continuous speed-torque (speed-force) curve of a
// motor-drive pair from the catalog's MotorPerformance table, in table order, units as stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/curve_point_record.h"
#include "core/catalog_lists.h"

// The points of the pair (MotorData ID, Drives ID) whose PeakCurve equals the peak flag and
// whose BusVoltage equals the bus voltage (any bus voltage when it is 0). found becomes True when
// the pair has any row at all. Returns the number of points n; the curve holds them in elements 0
// to n - 1 and a zero element n. A value that cannot be read leaves that field of its point 0.
int16_t mnFctGetTorqueSpeedCurve(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, int16_t motorId, int16_t driveId,
                                 double busVoltage, std::vector<CurvePointRecord>& curve, bool peak, bool& found);
int16_t mnFctGetForceSpeedCurve(const std::string& catalog, const std::vector<std::string>& names,
                                const CatalogDatabaseList& databases, int16_t motorId, int16_t driveId,
                                double busVoltage, std::vector<CurvePointRecord>& curve, bool peak, bool& found);

// The same for a motor named by manufacturer, family and product key and a drive named by its
// pairing name; a name that is not found leaves the curve empty.
int16_t mnFctGetRotaryPerformanceCurve(const std::string& catalog, const std::vector<std::string>& names,
                                       const CatalogDatabaseList& databases, const std::string& manufacturer,
                                       const std::string& family, const std::string& productKey,
                                       const std::string& driveName, double busVoltage,
                                       std::vector<CurvePointRecord>& curve, bool peak);
int16_t mnFctGetLinearPerformanceCurve(const std::string& catalog, const std::vector<std::string>& names,
                                       const CatalogDatabaseList& databases, const std::string& manufacturer,
                                       const std::string& family, const std::string& productKey,
                                       const std::string& driveName, double busVoltage,
                                       std::vector<CurvePointRecord>& curve, bool peak);

// The distinct bus voltages of the peak (or continuous) rows of a motor and drive named as
// above, in the order of their first row; empty when the pair has no such readable row.
std::vector<double> mFctGetPerformanceBusVoltages(const std::string& catalog, const std::vector<std::string>& names,
                                                  const CatalogDatabaseList& databases, const std::string& manufacturer,
                                                  const std::string& family, const std::string& productKey,
                                                  const std::string& driveName, bool peak);

// One MotorPerformance row as the curves read it.
struct PerformanceRow {
    int8_t Kind = -1;  // PeakCurve: 1 peak, 0 continuous, -1 unreadable (in no curve)
    bool BusVoltageRead = false;
    double BusVoltage = 0;
    double Speed = 0;
    int16_t SpeedUnitID = 0;
    double Torque = 0;
    int16_t TorqueUnitID = 0;
    double Force = 0;
    int16_t ForceUnitID = 0;
};

// A catalog's whole MotorPerformance table, read once so that a search reads the curves of all
// its pairs without a query per pair. Its curves are those the per-pair readers above give.
class PerformanceTable {
public:
    // False (and an empty table) when the table cannot be read.
    bool mbFctRead(const std::string& catalog, const std::vector<std::string>& names,
                   const CatalogDatabaseList& databases);
    bool mbFctIsRead() const { return mbRead; }
    int16_t mnFctGetTorqueSpeedCurve(int16_t motorId, int16_t driveId, double busVoltage,
                                     std::vector<CurvePointRecord>& curve, bool peak, bool& found) const;
    int16_t mnFctGetForceSpeedCurve(int16_t motorId, int16_t driveId, double busVoltage,
                                    std::vector<CurvePointRecord>& curve, bool peak, bool& found) const;
    // The rows of a pair in table order; nullptr when it has none.
    const std::vector<PerformanceRow>* mFctFindRows(int16_t motorId, int16_t driveId) const;
    std::size_t mnFctBytes() const;  // estimated memory

private:
    static int32_t key(int16_t motorId, int16_t driveId) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(motorId)) << 16 |
                                    static_cast<uint16_t>(driveId));
    }
    std::unordered_map<int32_t, std::vector<PerformanceRow>> mRows;
    bool mbRead = false;
};
