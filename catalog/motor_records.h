#pragma once
// Motor records from a catalog: the motor model parameters of one motor (for the model hand-over
// and the spec sheet), a motor's ID by product key, and the catalog data of one motor named by
// manufacturer, family and product key (for the axis design window's catalog pick).
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/candidate_records.h"
#include "core/catalog_lists.h"

namespace platform::db {
class Recordset;
}

// The motor model parameters of one MotorData row, one field per column, in the order the
// hand-over reads them: fields 1 to 34 feed the model, 4, 5, 25 and 35 to 40 the spec sheet.
struct MotorModelRecord {
    std::string MotorType;
    double MotorKb = 0;
    double WindingResistance = 0;
    double MaxInductance = 0;
    double MinInductance = 0;
    double InertiaOrForcerMass = 0;  // Inertia (rotary) or ForcerMass (linear)
    double MotorMaxBusVoltage = 0;
    double WindingThermalResistance = 0;
    double MotorThermalResistance = 0;
    double Damping = 0;
    double FrictionOrFrictionForce = 0;  // Friction (rotary) or FrictionForce (linear)
    double RatedWindingTemp = 0;
    double MaxSpeed = 0;
    double EncoderMaxSpeed = 0;
    double WindingThermalTimeConstant = 0;
    double MotorThermalTimeConstant = 0;
    double MotorPoles = 0;
    double MotorRptc = 0;
    bool IncEncFeedback = false;
    bool ResFeedback = false;
    bool Rendat = false;
    bool Endat = false;
    bool Sincos = false;
    bool HallOnly = false;
    double MotorMaxWindingTemp = 0;
    double MotorMaxCaseTemp = 0;
    double MotorMinCaseTemp = 0;
    double ISat1x = 0;
    double ISat2x = 0;
    double ISat3x = 0;
    double TorqSatPercent2x = 0;
    double TorqSatPercent3x = 0;
    double SatN = 0;
    double NumberOfTurns = 0;
    std::string WindingNumber;
    std::string HeatSinkType;
    std::string Th_Description;
    double Weight = 0;
    double BrakeWeight = 0;
    double BrakeInertia = 0;
    // A rotary motor's gearhead (0: none): its data above are those of its motor shaft.
    double GearRatio = 0;
    double GearInertia = 0;

    bool operator==(const MotorModelRecord&) const = default;
};

// The catalog data of one motor for the axis design window.
struct CatalogMotorRecord {
    std::string DriveName;  // the standard drive's pairing name; "-" when the motor has none
    int16_t StandardDrive = 0;
    double MaxSpeed = 0;
    double NominalTorque = 0;
    double MaxTorque = 0;
    double Inertia = 0;
    double Kt = 0;
    double Weight = 0;
    double BrakeInertia = 0;
    double BrakeWeight = 0;
    double GearRatio = 0;
    double GearInertia = 0;
    std::string Comment;

    bool operator==(const CatalogMotorRecord&) const = default;
};

// The ID of the first motor (in table order) whose ProductKey equals the key, letter case
// ignored; 0 when there is none or its ID cannot be read.
int16_t mnFctGetMotorByProductKey(const std::string& catalog, const std::vector<std::string>& names,
                                  const CatalogDatabaseList& databases, const std::string& productKey);

// Reads the motor model parameters of the motor with that ID (-1: the first motor of the table).
// True when all 40 fields were read. Otherwise the record is left cleared, never half-filled,
// and finding tells which motor and which column stopped it ("Motor CSM-060-064-230 (ID 1) of
// CorvaneServos.UDB: the column WindingResistance is empty."), so that the motor is not sent to
// the motor model.
bool mbFctGetMotorModelData(const std::string& catalog, const std::vector<std::string>& names,
                            const CatalogDatabaseList& databases, int16_t motorId, MotorModelRecord& record,
                            bool rotary, std::string& finding);
bool mbFctGetMotorModelData(const std::string& catalog, const std::vector<std::string>& names,
                            const CatalogDatabaseList& databases, int16_t motorId, MotorModelRecord& record,
                            bool rotary);

// Reads the motor model parameters from the current row of an open MotorData recordset (a search
// reads every motor row once); the same rules and findings as mbFctGetMotorModelData, naming the
// catalog in the finding.
bool mbFctReadMotorModelRecord(const platform::db::Recordset& rs, const std::string& catalog, MotorModelRecord& record,
                               bool rotary, std::string& finding);

// Reads the catalog data of the motor with that product key in that family of that manufacturer.
// True when the motor was found; a value that cannot be read leaves its field cleared.
bool mbFctGetGearMotorData(const std::string& catalog, const std::vector<std::string>& names,
                           const CatalogDatabaseList& databases, const std::string& manufacturer,
                           const std::string& family, const std::string& productKey, CatalogMotorRecord& record);

// The rotary candidate of a motor picked in the catalog: the pick's texts, the family's motor
// type, the ten motor values of the catalog record; everything else empty, 0 and False.
RotaryCandidateRecord mFctCandidateFromCatalogMotor(const CatalogMotorRecord& motor, const std::string& manufacturer,
                                                    const std::string& family, const std::string& productKey,
                                                    int16_t motorTypeId);
