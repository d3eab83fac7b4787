/*
 * Supports the motor search by deciding which names and status codes are admitted, reading motor
 * and drive rows from a catalog, and testing a motor on a drive through the binding.
 * mSubSolveSearchContext comes first: it replaces the whole context, including the profile flag
 * and the per-catalog tables that the later calls fill on first use. Drive pairings can be read
 * per motor by query or from a PairingTable that holds the whole drive table by motor. Database
 * errors in the row readers stay local, so a bad column costs one value and not the search.
 */
#include "catalog/search_support.h"

#include <algorithm>

#include "calc/axis_data.h"
#include "calc/linear_force.h"
#include "calc/linear_force_check.h"
#include "calc/motion_segments.h"
#include "calc/selection_values.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"
#include "catalog/motor_model_binding.h"
#include "core/unit_codes.h"
#include "core/units.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;
namespace q = catalog_query;

namespace {

// The read runs before the assignment, so a throwing read leaves the field untouched, normally at
// its default. Only database errors are absorbed; other exceptions pass through.
template <typename T, typename Read>
void readInto(T& field, Read read) {
    try {
        field = read();
    } catch (const Error&) {
        // the value stays as it was
    }
}

void readDouble(const Recordset& rs, const char* column, double& field) {
    readInto(field, [&] { return q::mdFctReadDouble(rs, column); });
}

}  // namespace

// The comparison is exact, including case, and an empty list excludes nothing.
bool mbFctIsExcludedName(const std::string& name, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool mbFctIsStatusChosen(int16_t status, const StatusCodes& codes) {
    // A status tool that is off gives the code 0, which admits the rows of status 0; a choice
    // with every tool off admits nothing.
    const auto isOff = [](int16_t code) { return code == 0; };
    // This test must come first, because {0, 0, 0} would otherwise admit status 0. With {1, 0, 0},
    // statuses 1 and 0 are admitted and 2 is not.
    if (std::all_of(codes.begin(), codes.end(), isOff)) return false;
    return std::find(codes.begin(), codes.end(), status) != codes.end();
}

void mSubSolveSearchContext(int16_t axis, bool rotary, SearchContext& context) {
    context = SearchContext{};
    context.Axis = axis;
    context.Rotary = rotary;
    mdFctGetJerkLimitation(axis, context.Jerk);
    if (rotary) {
        context.Sides = mnFctGetRotarySideSpeeds(axis, context.SideSpeeds);
        context.SpeedRatio = mdFctGetRotarySpeedRatio(axis);
    } else {
        context.Sides = mnFctGetLinearSideVelocities(axis, context.SideSpeeds);
    }
    // Set last, so the flag stands only once the jerk and side speeds are filled in. SpeedRatio
    // keeps its default for a linear axis.
    context.Solved = true;
}

bool mbFctPrepareModelProfile(SearchContext& context, MotorModelBinding& binding, std::string& failure) {
    failure.clear();
    // Both conditions are needed: the context remembers its own success, but the binding may no
    // longer hold the profile. A failed preparation leaves the flag false, so the next call tries
    // again.
    if (context.ModelProfileReady && binding.mbFctHasPreparedProfile()) return true;
    context.ModelProfileReady = binding.mbFctPrepareProfile(context.Axis, failure);
    return context.ModelProfileReady;
}

const PairingTable* mFctGetPairingTable(SearchContext& context, Database& db, const std::string& catalog, bool rotary) {
    // The key is the catalog name alone, so db and rotary matter only on the first call for a
    // catalog. A null result is stored too and is not loaded again within this context.
    auto [it, added] = context.Pairings.try_emplace(catalog);
    if (added) it->second = mFctGetCatalogPairings(db, rotary);
    return it->second.get();
}

const PerformanceTable* mFctGetPerformanceTable(SearchContext& context, const std::string& catalog,
                                                const std::vector<std::string>& names,
                                                const CatalogDatabaseList& databases) {
    auto [it, added] = context.Curves.try_emplace(catalog);
    if (added) it->second = mFctGetCatalogCurves(catalog, names, databases);
    return it->second.get();
}

int16_t mnFctFindManufacturerId(Database& db, const std::string& manufacturer) {
    return q::mnFctLookUpId(db, "ManufacturerInfo", {{"Name", manufacturer}});
}

void mSubFindFamily(Database& db, int16_t manufacturerId, const std::string& family, int16_t& familyId,
                    int16_t& motorType) {
    // Zeroed before the query, so a family that is not found looks the same as one that cannot be
    // read. The columns are read separately, so a valid id can come with motor type 0.
    familyId = 0;
    motorType = 0;
    try {
        Recordset rs = q::mFctOpenQuery(db, "MotorFamilies", {{"Manufacturer", manufacturerId}, {"Name", family}});
        if (rs.eof()) return;
        readInto(familyId, [&] { return q::mnFctReadInt16(rs, "ID"); });
        readInto(motorType, [&] { return q::mnFctReadInt16(rs, "MotorTypeID"); });
    } catch (const Error&) {
        // A family that cannot be read has no id and motor type 0.
    }
}

void mSubReadMotorRows(Database& db, const std::string& catalog, int16_t manufacturerId, int16_t familyId,
                       const std::string& productKey, bool rotary, std::vector<MotorRow>& rows) {
    rows.clear();
    try {
        std::vector<q::Criterion> criteria = {{"Manufacturer", manufacturerId}, {"MotorFamily", familyId}};
        if (!productKey.empty()) criteria.push_back({"ProductKey", productKey});
        Recordset rs = q::mFctOpenQuery(db, "MotorData", criteria, productKey.empty() ? "ProductKey" : "");
        // The cap of 32767 rows keeps positions and counts within int16_t.
        while (!rs.eof() && rows.size() < static_cast<std::size_t>(INT16_MAX)) {
            // The row joins the list before its columns are read, so an unreadable column leaves a
            // default value and not a missing motor. The reference holds only until the next
            // emplace_back.
            MotorRow& r = rows.emplace_back();
            readInto(r.ID, [&] { return q::mnFctReadInt16(rs, "ID"); });
            readInto(r.ProductKey, [&] { return q::msFctReadText(rs, "ProductKey"); });
            readInto(r.Ranking, [&] { return q::mnFctReadInt16(rs, "Ranking"); });
            readDouble(rs, "Voltage", r.Voltage);
            readDouble(rs, "NominalTorque", r.NominalTorque);
            readDouble(rs, "MaxTorque", r.MaxTorque);
            readDouble(rs, "Inertia", r.Inertia);
            readDouble(rs, "BrakeInertia", r.BrakeInertia);
            readDouble(rs, "BrakeWeight", r.BrakeWeight);
            readDouble(rs, "MaxSpeed", r.MaxSpeed);
            readDouble(rs, "GearRatio", r.GearRatio);
            readDouble(rs, "GearInertia", r.GearInertia);
            readDouble(rs, "Kt", r.Kt);
            readDouble(rs, "Weight", r.Weight);
            readDouble(rs, "NominalForce", r.NominalForce);
            readDouble(rs, "MaxForce", r.MaxForce);
            readDouble(rs, "ForcerMass", r.ForcerMass);
            readDouble(rs, "FrictionForce", r.FrictionForce);
            readDouble(rs, "MotorKb", r.MotorKb);
            // The row stays listed whatever the result; ModelRead and ModelFinding carry the
            // outcome to the caller.
            r.ModelRead = mbFctReadMotorModelRecord(rs, catalog, r.Model, rotary, r.ModelFinding);
            rs.moveNext();
        }
    } catch (const Error&) {
        // the rows read so far stay
    }
}

namespace {

PairingRow readPairing(const Recordset& rs, bool rotary) {
    PairingRow r;
    readInto(r.ID, [&] { return q::mnFctReadInt16(rs, "ID"); });
    readInto(r.Name, [&] { return q::msFctReadText(rs, "Name"); });
    readDouble(rs, rotary ? "RatedTorque" : "RatedForce", r.Rated);
    readDouble(rs, rotary ? "MaxTorque" : "MaxForce", r.Max);
    try {
        const int16_t unit = q::mnFctReadInt16(rs, rotary ? "TorqueUnitID" : "ForceUnitID");
        // The factor is complete before either value is scaled, so an error leaves both as stored
        // and never just one converted. With a factor of 0.5, a stored 2 and 6 become 1 and 3.
        const double factor = mdFctGetBasicUnitFactor(rotary ? kUnitTypeTorque : kUnitTypeForce, unit);
        r.Rated *= factor;
        r.Max *= factor;
    } catch (const Error&) {
        // no unit: the values stay as stored
    }
    return r;
}

}  // namespace

void mSubReadPairingRows(Database& db, int16_t motorId, const std::string& driveName, bool rotary,
                         std::vector<PairingRow>& rows) {
    rows.clear();
    try {
        std::vector<q::Criterion> criteria = {{"MotorID", motorId}};
        if (!driveName.empty()) criteria.push_back({"Name", driveName});
        Recordset rs = q::mFctOpenQuery(db, "Drives", criteria, driveName.empty() ? "Name" : "");
        while (!rs.eof() && rows.size() < static_cast<std::size_t>(INT16_MAX)) {
            rows.push_back(readPairing(rs, rotary));
            rs.moveNext();
        }
    } catch (const Error&) {
        // A drive table that cannot be read pairs no further drive.
    }
}

// Reads the drive table in one pass and groups it by motor. Sorting by Name keeps each group in
// the order mSubReadPairingRows gives: A for motor 7, B for 3, C for 7 yields A, C under 7 and B
// under 3.
bool PairingTable::mbFctRead(Database& db, bool rotary) {
    mRows.clear();
    mbRead = false;
    try {
        Recordset rs = q::mFctOpenQuery(db, "Drives", {}, "Name");
        while (!rs.eof()) {
            int16_t motorId = 0;
            bool id = true;
            try {
                motorId = q::mnFctReadInt16(rs, "MotorID");
            } catch (const Error&) {
                id = false;  // a row without a readable motor belongs to none
            }
            if (id) {
                std::vector<PairingRow>& rows = mRows[motorId];
                if (rows.size() < static_cast<std::size_t>(INT16_MAX)) rows.push_back(readPairing(rs, rotary));
            }
            // Outside the inner try, so a row without a readable motor is also stepped over;
            // otherwise the loop would never end.
            rs.moveNext();
        }
    } catch (const Error&) {
        // A partial table is discarded, since a motor whose rows were not reached would look like
        // one without drives.
        mRows.clear();
        return false;
    }
    mbRead = true;
    return true;
}

// The caller gets its own copy, and an unknown motor empties the list so no rows of an earlier
// motor remain.
void PairingTable::mSubGetRows(int16_t motorId, std::vector<PairingRow>& rows) const {
    const auto it = mRows.find(motorId);
    if (it == mRows.end())
        rows.clear();
    else
        rows = it->second;
}

std::size_t PairingTable::mnFctCount(int16_t motorId) const {
    const auto it = mRows.find(motorId);
    return it == mRows.end() ? 0 : it->second.size();
}

// An estimate: bucket array, two pointers per node and the reserved capacity of the rows, not just
// their used size.
std::size_t PairingTable::mnFctBytes() const {
    std::size_t bytes = sizeof(*this) + mRows.bucket_count() * sizeof(void*);
    for (const auto& [id, rows] : mRows) {
        bytes += sizeof(id) + sizeof(rows) + 2 * sizeof(void*) + rows.capacity() * sizeof(PairingRow);
        // Common string implementations hold up to 15 characters inside the object, already
        // counted by sizeof. A capacity of 20 adds 21 bytes with the terminator.
        for (const PairingRow& r : rows) bytes += r.Name.capacity() > 15 ? r.Name.capacity() + 1 : 0;
    }
    return bytes;
}

// Values and unit ids are carried over without conversion, and earlier contents of out are
// replaced.
void mSubToForceCurve(const std::vector<CurvePointRecord>& curve, std::vector<CurvePoint>& out) {
    out.resize(curve.size());
    for (std::size_t i = 0; i < curve.size(); ++i)
        out[i] = CurvePoint{curve[i].Speed, curve[i].SpeedUnitID, curve[i].Torque, curve[i].TorqueUnitID};
}

const DriveRecord* mFctTestMotorOnDrive(MotorModelBinding& binding, int16_t a, const StatusCodes& status,
                                        PairTestResult& test, SearchStatistics* statistics, bool listFailed,
                                        bool& passed) {
    int16_t position = a;
    int16_t drives = 0;
    const DriveRecord* drive = binding.mFctGetDrive(position, drives);
    const bool chosen = drive != nullptr && mbFctIsStatusChosen(drive->AmpRanking, status);
    {
        // The enclosing block ends the timer right after the test, so the drive lookup is not
        // measured.
        SearchTimer t(statistics ? &statistics->ModelSeconds : nullptr);
        if (statistics) ++statistics->ModelPairs;
        // The test also runs for a drive whose status is not chosen, so test and passed are filled
        // even when null is returned.
        binding.mSubTestDrive(position, a == 1, test);
    }
    passed = test.Tested && test.PretestOk && test.PointsOk && test.ThermalOk;
    if (!chosen || !test.Tested) return nullptr;
    // With listFailed, a returned drive does not mean success; the caller must look at passed.
    return passed || listFailed ? drive : nullptr;
}

const DriveRecord* mFctTestMotorOnDrive(MotorModelBinding& binding, int16_t a, const StatusCodes& status,
                                        PairTestResult& test, SearchStatistics* statistics) {
    bool passed = false;
    // The flag can be dropped here, because without listFailed a non-null drive has passed.
    return mFctTestMotorOnDrive(binding, a, status, test, statistics, false, passed);
}

bool mbFctListPair(bool keepOnlyPassing, const std::string& pickedKey, const std::string& productKey, bool passed) {
    if (keepOnlyPassing) return passed;
    // The result of the test plays no part here: with "M2" picked, a failing M2 pair is listed and
    // a passing M3 pair is not.
    return pickedKey.empty() || pickedKey == productKey;
}
