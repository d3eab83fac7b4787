/*
 * Turns rows of the MotorData table into plain records under two policies. Model parameters are
 * all or nothing: readModelFields throws at the first column it cannot read, and
 * mbFctReadMotorModelRecord turns that into a cleared record and a finding that names the motor.
 * The data of a picked motor tolerates gaps: tryRead guards a single value, and
 * mFctCandidateFromCatalogMotor then copies the result into a rotary candidate. No state is kept
 * between calls; the databases come from the caller's list.
 */
#include "catalog/motor_records.h"

#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"
#include "catalog/drive_records.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;
namespace q = catalog_query;

namespace {

// Lets the Error of the first unreadable column pass to the caller, so r may be half filled on a
// throw and should be a scratch record. With rotary false, the inertia and friction fields take
// ForcerMass and FrictionForce instead.
void readModelFields(const Recordset& rs, MotorModelRecord& r, bool rotary) {
    r.MotorType = q::msFctReadText(rs, "MotorType");
    r.MotorKb = q::mdFctReadDouble(rs, "MotorKb");
    r.WindingResistance = q::mdFctReadDouble(rs, "WindingResistance");
    r.MaxInductance = q::mdFctReadDouble(rs, "MaxInductance");
    r.MinInductance = q::mdFctReadDouble(rs, "MinInductance");
    r.InertiaOrForcerMass = q::mdFctReadDouble(rs, rotary ? "Inertia" : "ForcerMass");
    r.MotorMaxBusVoltage = q::mdFctReadDouble(rs, "MotorMaxBusVoltage");
    r.WindingThermalResistance = q::mdFctReadDouble(rs, "WindingThermalResistance");
    r.MotorThermalResistance = q::mdFctReadDouble(rs, "MotorThermalResistance");
    r.Damping = q::mdFctReadDouble(rs, "Damping");
    r.FrictionOrFrictionForce = q::mdFctReadDouble(rs, rotary ? "Friction" : "FrictionForce");
    r.RatedWindingTemp = q::mdFctReadDouble(rs, "RatedWindingTemp");
    r.MaxSpeed = q::mdFctReadDouble(rs, "MaxSpeed");
    r.EncoderMaxSpeed = q::mdFctReadDouble(rs, "EncoderMaxSpeed");
    r.WindingThermalTimeConstant = q::mdFctReadDouble(rs, "WindingThermalTimeConstant");
    r.MotorThermalTimeConstant = q::mdFctReadDouble(rs, "MotorThermalTimeConstant");
    r.MotorPoles = q::mdFctReadDouble(rs, "MotorPoles");
    r.MotorRptc = q::mdFctReadDouble(rs, "MotorRptc");
    r.IncEncFeedback = q::mbFctReadBool(rs, "IncEncFeedback");
    r.ResFeedback = q::mbFctReadBool(rs, "ResFeedback");
    r.Rendat = q::mbFctReadBool(rs, "Rendat");
    r.Endat = q::mbFctReadBool(rs, "Endat");
    r.Sincos = q::mbFctReadBool(rs, "Sincos");
    r.HallOnly = q::mbFctReadBool(rs, "HallOnly");
    r.MotorMaxWindingTemp = q::mdFctReadDouble(rs, "MotorMaxWindingTemp");
    r.MotorMaxCaseTemp = q::mdFctReadDouble(rs, "MotorMaxCaseTemp");
    r.MotorMinCaseTemp = q::mdFctReadDouble(rs, "MotorMinCaseTemp");
    r.ISat1x = q::mdFctReadDouble(rs, "ISat1x");
    r.ISat2x = q::mdFctReadDouble(rs, "ISat2x");
    r.ISat3x = q::mdFctReadDouble(rs, "ISat3x");
    r.TorqSatPercent2x = q::mdFctReadDouble(rs, "TorqSatPercent2x");
    r.TorqSatPercent3x = q::mdFctReadDouble(rs, "TorqSatPercent3x");
    r.SatN = q::mdFctReadDouble(rs, "SatN");
    r.NumberOfTurns = q::mdFctReadDouble(rs, "NumberOfTurns");
    r.WindingNumber = q::msFctReadText(rs, "WindingNumber");
    r.HeatSinkType = q::msFctReadText(rs, "HeatSinkType");
    r.Th_Description = q::msFctReadText(rs, "Th_Description");
    r.Weight = q::mdFctReadDouble(rs, "Weight");
    r.BrakeWeight = q::mdFctReadDouble(rs, "BrakeWeight");
    r.BrakeInertia = q::mdFctReadDouble(rs, "BrakeInertia");
    if (rotary) {
        // Missing gear data must not reject the whole motor, so the Error stops here. Both values
        // are zeroed together: if GearRatio reads as 5 and GearInertia then fails, the ratio goes
        // back to 0 too. A linear motor skips the block and keeps the default 0.
        try {
            r.GearRatio = q::mdFctReadDouble(rs, "GearRatio");
            r.GearInertia = q::mdFctReadDouble(rs, "GearInertia");
        } catch (const Error&) {
            r.GearRatio = r.GearInertia = 0;  // a catalog without gear columns has no gear motors
        }
    }
}

// "Motor CSM-060-064-230 (ID 1)" or, without a readable key, "Motor ID 1".
std::string motorName(const Recordset& rs, int16_t motorId) {
    // The name is built while another Error is being reported, so each read has its own try: a
    // second failure may shorten the name but must not replace the first finding.
    std::string id = std::to_string(motorId);
    try {
        id = std::to_string(q::mnFctReadInt16(rs, "ID"));
    } catch (const Error&) {
        // Without a readable ID the name keeps the given one.
    }
    try {
        const std::string key = q::msFctReadText(rs, "ProductKey");
        if (!key.empty()) return "Motor " + key + " (ID " + id + ")";
    } catch (const Error&) {
        // Without a readable key the motor is named by its ID.
    }
    return "Motor ID " + id;
}

// Runs one read of the catalog pick; a value that cannot be read leaves the field as it is.
template <typename T, typename Read>
void tryRead(T& field, Read read) {
    try {
        field = read();
    } catch (const Error&) {
        // A value that cannot be read leaves the field as it is.
    }
}

}  // namespace

bool mbFctReadMotorModelRecord(const Recordset& rs, const std::string& catalog, MotorModelRecord& record, bool rotary,
                               std::string& finding) {
    record = MotorModelRecord{};
    finding.clear();
    // The columns go into this local first. If the tenth column fails, the nine values already
    // read are dropped with it and the caller's record stays cleared.
    MotorModelRecord read;
    try {
        readModelFields(rs, read, rotary);
    } catch (const Error& e) {
        int16_t id = 0;
        try {
            id = q::mnFctReadInt16(rs, "ID");
        } catch (const Error&) {
            // Without a readable ID the message names ID 0.
        }
        finding = motorName(rs, id) + " of " + catalog + ": " + e.what() + ".";
        return false;
    }
    record = std::move(read);
    return true;
}

int16_t mnFctGetMotorByProductKey(const std::string& catalog, const std::vector<std::string>& names,
                                  const CatalogDatabaseList& databases, const std::string& productKey) {
    CatalogBusyPointer pointer;
    try {
        // Errors of finding the database and of the lookup share one handler, so the result 0
        // covers a failed read as well as an unknown key.
        Database& db = q::mFctRequireCatalogDatabase(catalog, names, databases);
        return q::mnFctLookUpId(db, "MotorData", {{"ProductKey", productKey}});
    } catch (const Error&) {
        return 0;
    }
}

bool mbFctGetMotorModelData(const std::string& catalog, const std::vector<std::string>& names,
                            const CatalogDatabaseList& databases, int16_t motorId, MotorModelRecord& record,
                            bool rotary, std::string& finding) {
    CatalogBusyPointer pointer;
    // Cleared before the first check, so that an early return does not hand back the data of an
    // earlier motor.
    record = MotorModelRecord{};
    finding.clear();
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) {
        finding = "The catalog database " + catalog + " is not open.";
        return false;
    }
    try {
        std::vector<q::Criterion> criteria;
        // The ID -1 adds no criterion, so the query covers the whole table and its first row is
        // read. With motorId 7 the only criterion is ID = 7.
        if (motorId != -1) criteria.push_back({"ID", motorId});
        Recordset rs = q::mFctOpenQuery(*db, "MotorData", criteria);
        if (rs.eof()) {
            finding = "No motor of " + catalog + " has the ID " + std::to_string(motorId) + ".";
            return false;
        }
        // The row reader catches its own column errors and writes the finding that names motor and
        // column. The handler below therefore serves errors of the query itself.
        return mbFctReadMotorModelRecord(rs, catalog, record, rotary, finding);
    } catch (const Error& e) {
        finding = "The motors of " + catalog + " cannot be read: " + e.what() + ".";
        return false;
    }
}

bool mbFctGetMotorModelData(const std::string& catalog, const std::vector<std::string>& names,
                            const CatalogDatabaseList& databases, int16_t motorId, MotorModelRecord& record,
                            bool rotary) {
    std::string finding;
    return mbFctGetMotorModelData(catalog, names, databases, motorId, record, rotary, finding);
}

bool mbFctGetGearMotorData(const std::string& catalog, const std::vector<std::string>& names,
                           const CatalogDatabaseList& databases, const std::string& manufacturer,
                           const std::string& family, const std::string& productKey, CatalogMotorRecord& record) {
    CatalogBusyPointer pointer;
    record = CatalogMotorRecord{};
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return false;
    const int16_t manufacturerId = q::mnFctLookUpId(*db, "ManufacturerInfo", {{"Name", manufacturer}});
    // The family is looked up under its manufacturer's ID, so equal family names of two
    // manufacturers stay apart. The manufacturer has to be resolved first.
    const int16_t familyId =
        q::mnFctLookUpId(*db, "MotorFamilies", {{"Manufacturer", manufacturerId}, {"Name", family}});
    try {
        Recordset rs =
            q::mFctOpenQuery(*db, "MotorData",
                             {{"Manufacturer", manufacturerId}, {"MotorFamily", familyId}, {"ProductKey", productKey}});
        if (rs.eof()) return false;
        // DriveName keeps three cases apart: with StandardDrive 12 it is the name of drive 12,
        // with 0 or less it is "-", and when the column cannot be read it stays empty. The inner
        // try keeps a drive problem from losing the motor values below.
        try {
            record.StandardDrive = q::mnFctReadInt16(rs, "StandardDrive");
            record.DriveName = record.StandardDrive > 0
                                   ? msFctGetDriveName(catalog, names, databases, record.StandardDrive)
                                   : std::string("-");
        } catch (const Error&) {
            // no readable standard drive: no drive name
        }
        // Each value has its own guard, so a catalog without gear columns still delivers speed,
        // torque and inertia.
        tryRead(record.MaxSpeed, [&] { return q::mdFctReadDouble(rs, "MaxSpeed"); });
        tryRead(record.NominalTorque, [&] { return q::mdFctReadDouble(rs, "NominalTorque"); });
        tryRead(record.MaxTorque, [&] { return q::mdFctReadDouble(rs, "MaxTorque"); });
        tryRead(record.Inertia, [&] { return q::mdFctReadDouble(rs, "Inertia"); });
        tryRead(record.Kt, [&] { return q::mdFctReadDouble(rs, "Kt"); });
        tryRead(record.Weight, [&] { return q::mdFctReadDouble(rs, "Weight"); });
        tryRead(record.BrakeInertia, [&] { return q::mdFctReadDouble(rs, "BrakeInertia"); });
        tryRead(record.BrakeWeight, [&] { return q::mdFctReadDouble(rs, "BrakeWeight"); });
        tryRead(record.GearRatio, [&] { return q::mdFctReadDouble(rs, "GearRatio"); });
        tryRead(record.GearInertia, [&] { return q::mdFctReadDouble(rs, "GearInertia"); });
        tryRead(record.Comment, [&] { return q::msFctReadText(rs, "Comment"); });
        // True says that the row exists, not that its values were read: an unread number is 0,
        // just like a stored 0.
        return true;
    } catch (const Error&) {
        return false;
    }
}

RotaryCandidateRecord mFctCandidateFromCatalogMotor(const CatalogMotorRecord& motor, const std::string& manufacturer,
                                                    const std::string& family, const std::string& productKey,
                                                    int16_t motorTypeId) {
    // Fields not assigned below keep their defaults. StandardDrive and Comment are not carried
    // over, and the motor type comes from the caller because the catalog record has none.
    RotaryCandidateRecord c;
    c.ManufacturerName = manufacturer;
    c.FamilyName = family;
    c.ProductKey = productKey;
    c.DriveName = motor.DriveName;
    c.MotorTypeID = motorTypeId;
    c.NominalTorque = motor.NominalTorque;
    c.MaxTorque = motor.MaxTorque;
    c.Inertia = motor.Inertia;
    c.MaxSpeed = motor.MaxSpeed;
    c.Kt = motor.Kt;
    c.Weight = motor.Weight;
    c.BrakeInertia = motor.BrakeInertia;
    c.BrakeWeight = motor.BrakeWeight;
    c.GearRatio = motor.GearRatio;
    c.GearInertia = motor.GearInertia;
    return c;
}
