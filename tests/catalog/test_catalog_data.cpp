// Data tests of the shipped catalogs in the program folder: every motor complete and consistent for
// the motor model, every motor paired with drives of its catalog, every curve pair complete, the
// catalog ratings following from the motor data, the rules the program relies on.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_lookups.h"
#include "catalog/drive_records.h"
#include "catalog/motor_records.h"
#include "catalog/performance_curves.h"
#include "core/catalog_lists.h"
#include "core/list_helpers.h"
#include "core/settings.h"
#include "core/startup.h"

namespace {

// Checks the shipped catalog files by two routes: the program's own lookup functions, and plain
// read-only SQL that loads the rows into small structs. The tests compare the two, or recompute
// ratings from the motor data and compare those with the stored ones. The lookups work on global
// lists of file names and open databases, which the fixture fills before each test and clears
// after it. Motors, pairings and drives are tied together by ids and names: a pairing points to
// its motor by id and to its drive by name.
constexpr double kOzInPerNm = 141.612;  // 1 / 0.00706155, the settings database's factor
const double kSqrt3 = std::sqrt(3.0);

// The linear flag decides whether a test uses the force or the torque columns, and which of the
// program's functions it calls.
struct Catalog {
    const char* file;
    int16_t motorType;
    bool linear;
};
// The order matters: tests pick entries by index, 0 for the servos, 2 for the direct drives and 3
// for the linear motors. The steppers at 1 are left out of the tests that recompute ratings.
const std::vector<Catalog> kCatalogs = {{"CorvaneServos.UDB", 12, false},
                                        {"CorvaneSteppers.UDB", 15, false},
                                        {"CorvaneDirectDrive.UDB", 200, false},
                                        {"CorvaneLinear.UDB", 201, true}};

// Returns the folder with a slash at its end, so that a file name can be appended directly, or an
// empty string when the variable is not set.
std::string programFolder() {
    const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
    return dir ? std::string(dir) + "/" : std::string();
}

// One motor as its catalog row holds it.
struct Motor {
    int id = 0;
    std::string key;
    int family = 0;
    int ranking = 0;
    double voltage = 0;
    int standardDrive = 0;
    // Rotary catalogs are tested on these columns, linear ones on the force columns below; maximum
    // speed serves both.
    double nominalTorque = 0, maxTorque = 0, inertia = 0, maxSpeed = 0, kt = 0;
    double nominalForce = 0, maxForce = 0, forcerMass = 0, frictionForce = 0;
};

// A row of the Drives table, which is one motor with one drive rather than a drive by itself. Its
// id is what a motor's StandardDrive and the DriveID of the performance curves refer to. readRows
// fills the members by position, so their order must match its column order.
struct Pairing {
    int id = 0;
    std::string name;
    int motorId = 0;
    double ratedTorque = 0, maxTorque = 0, ratedForce = 0, maxForce = 0;
};

// The currents are sine-peak amperes; tests multiply them by √3 / 2 before comparing them with a
// motor's six-state current.
struct Drive {
    double vsDefaultDC = 0, ir = 0, ip = 0, switchFreq = 0;
    bool feedback[6] = {};
};

struct CatalogRows {
    std::vector<Motor> motors;
    std::vector<Pairing> pairings;
    std::map<std::string, Drive> drives;
};

// Opens its own read-only connection, so the rows do not depend on the lookup functions under
// test. The column numbers follow the order of each SELECT, so a column inserted in the middle
// shifts the ones after it. A numeric column that is NULL reads as 0.
CatalogRows readRows(const std::string& file) {
    CatalogRows rows;
    SQLite::Database db(programFolder() + file, SQLite::OPEN_READONLY);
    SQLite::Statement m(db,
                        "SELECT ID, ProductKey, MotorFamily, Ranking, Voltage, StandardDrive, NominalTorque, MaxTorque,"
                        " Inertia, MaxSpeed, Kt, NominalForce, MaxForce, ForcerMass, FrictionForce FROM MotorData"
                        " ORDER BY rowid");
    while (m.executeStep()) {
        Motor x;
        x.id = m.getColumn(0).getInt();
        x.key = m.getColumn(1).getString();
        x.family = m.getColumn(2).getInt();
        x.ranking = m.getColumn(3).getInt();
        x.voltage = m.getColumn(4).getDouble();
        x.standardDrive = m.getColumn(5).getInt();
        x.nominalTorque = m.getColumn(6).getDouble();
        x.maxTorque = m.getColumn(7).getDouble();
        x.inertia = m.getColumn(8).getDouble();
        x.maxSpeed = m.getColumn(9).getDouble();
        x.kt = m.getColumn(10).getDouble();
        x.nominalForce = m.getColumn(11).getDouble();
        x.maxForce = m.getColumn(12).getDouble();
        x.forcerMass = m.getColumn(13).getDouble();
        x.frictionForce = m.getColumn(14).getDouble();
        rows.motors.push_back(x);
    }
    SQLite::Statement p(db,
                        "SELECT ID, Name, MotorID, RatedTorque, MaxTorque, RatedForce, MaxForce FROM Drives"
                        " ORDER BY rowid");
    while (p.executeStep())
        rows.pairings.push_back({p.getColumn(0).getInt(), p.getColumn(1).getString(), p.getColumn(2).getInt(),
                                 p.getColumn(3).getDouble(), p.getColumn(4).getDouble(), p.getColumn(5).getDouble(),
                                 p.getColumn(6).getDouble()});
    SQLite::Statement d(db,
                        "SELECT Dname, VsDefaultDC, IrDrivePeakSine, IpDrivePeakSine, SwitchFreq, IncEncFeedback,"
                        " ResFeedback, Rendat, Endat, Sincos, HallOnly FROM AmplifierDataTable");
    while (d.executeStep()) {
        Drive x;
        x.vsDefaultDC = d.getColumn(1).getDouble();
        x.ir = d.getColumn(2).getDouble();
        x.ip = d.getColumn(3).getDouble();
        x.switchFreq = d.getColumn(4).getDouble();
        // Columns 5 to 10 become feedback 0 to 5. The pretest compares them by index with a
        // motor's flags, so the order of the SELECT must match the order there.
        for (int i = 0; i < 6; ++i) x.feedback[i] = d.getColumn(5 + i).getInt() != 0;
        // Keyed by name because pairings refer to drives by name; of two rows with the same name,
        // the later one would remain.
        rows.drives[d.getColumn(0).getString()] = x;
    }
    return rows;
}

class ShippedCatalogs : public ::testing::Test {
protected:
    // The steps depend on their order: the lists are emptied, the folder is set, the scan fills
    // the list of file names, and only then are the databases opened. A failed assertion here ends
    // the setup, and the test body is then not run.
    void SetUp() override {
        ASSERT_FALSE(programFolder().empty()) << "CORVANE_PROGRAM_DIR is not set";
        ASSERT_TRUE(std::filesystem::exists(programFolder() + "CorvaneServos.UDB"))
            << "the shipped catalogs are not built in " << programFolder();
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
        gsAppPath = programFolder();
        gsDecimalSeparator = ".";
        mSubScanUserDatabases();
        mbFctOpenCatalogDatabases(true);
    }
    // Runs in the reverse order of the setup, closing the databases before the lists are cleared.
    // It also runs when the setup failed partway.
    void TearDown() override {
        mSubCloseDatabases();
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
    }
    // Passes the opposite of the linear flag, since the lookup asks whether the motor is rotary.
    // On failure the callers print the finding as the reason.
    bool modelData(const Catalog& c, int16_t id, MotorModelRecord& r, std::string& finding) {
        return mbFctGetMotorModelData(c.file, gsUserDatabases, goUserDatabases, id, r, !c.linear, finding);
    }
};

}  // namespace

TEST_F(ShippedCatalogs, TheFirstRunScanRegistersTheMotorCatalogsAndTheirVersionsRead) {
    // Only the leading entries up to the count are taken, since the list may be longer than the
    // number of databases registered.
    const std::vector<std::string> listed(gsUserDatabases.begin(), gsUserDatabases.begin() + gnNumberOfUserDatabases);
    for (const Catalog& c : kCatalogs) {
        SCOPED_TRACE(c.file);
        EXPECT_GE(mnFctFindInList(c.file, gsUserDatabases), 0);
        EXPECT_NE(msFctGetDBVersion(c.file, gsUserDatabases, goUserDatabases), kDBVersionFailure);
    }
    // These files are not motor catalogs, or in the template's case hold no motors, so the scan
    // must leave them out of the list.
    for (const char* other : {"Template.Udb", "Gearboxes.udb", "FileNames.udb", "CorvaneScrewActuators.udb",
                              "CorvaneBeltActuators.udb", "CorvaneRackActuators.udb"})
        EXPECT_EQ(mnFctFindInList(other, gsUserDatabases), -1) << other;
    // Names and open databases share their index, so each registered name needs an open database
    // at the same position.
    for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_NE(goUserDatabases[i], nullptr) << listed[i];
    EXPECT_EQ(msFctGetDBVersion("CorvaneServos.UDB", gsUserDatabases, goUserDatabases), "1.10");

    mSubBuildManufacturerList();
    // Four catalogs name the same manufacturer, and the list must hold it once.
    EXPECT_EQ(std::vector<std::string>(gsManufacturers.begin(), gsManufacturers.begin() + gnNumberOfManufacturers),
              std::vector<std::string>{"Corvane"});
}

TEST_F(ShippedCatalogs, FamiliesBelongToTheFirstManufacturerAndHaveTheCatalogsMotorType) {
    for (const Catalog& c : kCatalogs) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> makers, all, own;
        std::vector<int16_t> ids, allTypes, ownTypes;
        ASSERT_EQ(mnFctGetManufacturerList(c.file, gsUserDatabases, goUserDatabases, makers, ids), 1);
        EXPECT_EQ(makers[0], "Corvane");
        const int16_t n = mnFctGetMotorTypes(c.file, gsUserDatabases, goUserDatabases, all, allTypes, "", false);
        ASSERT_GT(n, 0);
        // An empty manufacturer name sets no filter. Getting the same families with the filter on
        // shows that no family belongs to some other manufacturer or to none.
        EXPECT_EQ(mnFctGetMotorTypes(c.file, gsUserDatabases, goUserDatabases, own, ownTypes, makers[0], false), n);
        EXPECT_EQ(own, all);
        for (int16_t k = 0; k < n; ++k) EXPECT_EQ(allTypes[static_cast<std::size_t>(k)], c.motorType) << all[k];
    }
}

TEST_F(ShippedCatalogs, EveryMotorIsCompleteAndConsistentForTheModel) {
    const std::set<std::string> rotaryTypes = {"ROTARY", "FRAMELESS"}, linearTypes = {"LINEAR", "TABLE"};
    for (const Catalog& c : kCatalogs) {
        // Walk the catalog as the pick dialog does: manufacturer, families, products.
        std::vector<std::string> makers, families, keys;
        std::vector<int16_t> makerIds, familyIds, motorIds;
        ASSERT_EQ(mnFctGetManufacturerList(c.file, gsUserDatabases, goUserDatabases, makers, makerIds), 1);
        const int16_t nf =
            mnFctGetFamilyList(c.file, gsUserDatabases, goUserDatabases, makerIds[0], families, familyIds);
        ASSERT_GT(nf, 0) << c.file;
        for (int16_t f = 0; f < nf; ++f) {
            const int16_t np = mnFctGetProductList(c.file, gsUserDatabases, goUserDatabases, makerIds[0],
                                                   familyIds[static_cast<std::size_t>(f)], keys, motorIds);
            EXPECT_GT(np, 0) << families[static_cast<std::size_t>(f)];
            for (int16_t k = 0; k < np; ++k) {
                const std::string& key = keys[static_cast<std::size_t>(k)];
                SCOPED_TRACE(std::string(c.file) + " " + key);
                // Looks the listed key up again and expects the same id, which would not hold if
                // another motor with the same key were found first.
                EXPECT_EQ(mnFctGetMotorByProductKey(c.file, gsUserDatabases, goUserDatabases, key),
                          motorIds[static_cast<std::size_t>(k)]);
                MotorModelRecord r;
                std::string finding;
                ASSERT_TRUE(modelData(c, motorIds[static_cast<std::size_t>(k)], r, finding)) << finding;
                EXPECT_TRUE((c.linear ? linearTypes : rotaryTypes).count(r.MotorType)) << r.MotorType;
                // Several of these are divisors later on: the current at standstill is divided by
                // the winding resistance and the thermal resistances, so a zero would spoil every
                // rating derived from it.
                for (double v :
                     {r.MotorKb, r.WindingResistance, r.MinInductance, r.InertiaOrForcerMass, r.MotorMaxBusVoltage,
                      r.WindingThermalResistance, r.MotorThermalResistance, r.MaxSpeed, r.EncoderMaxSpeed,
                      r.WindingThermalTimeConstant, r.MotorThermalTimeConstant, r.MotorPoles, r.SatN, r.NumberOfTurns})
                    EXPECT_GT(v, 0);
                EXPECT_GE(r.MaxInductance, r.MinInductance);
                EXPECT_GE(r.MotorRptc, 1);
                EXPECT_GE(r.Damping, 0);
                EXPECT_GE(r.FrictionOrFrictionForce, 0);
                // The saturation points must rise strictly in current and in torque loss. A last
                // loss below 100 % leaves some torque at the highest current.
                EXPECT_LT(0, r.ISat1x);
                EXPECT_LT(r.ISat1x, r.ISat2x);
                EXPECT_LT(r.ISat2x, r.ISat3x);
                EXPECT_LT(0, r.TorqSatPercent2x);
                EXPECT_LT(r.TorqSatPercent2x, r.TorqSatPercent3x);
                EXPECT_LT(r.TorqSatPercent3x, 100);
                // The model's saturation is fitted on the measured winding: it must be this one.
                EXPECT_EQ(r.SatN, r.NumberOfTurns);
                // 25 °C is the ambient temperature used for the current at standstill; a rated
                // temperature at or below it would leave no temperature rise to compute a current
                // from.
                EXPECT_GT(r.RatedWindingTemp, 25);
                EXPECT_GT(r.MotorMaxWindingTemp, r.RatedWindingTemp);
                EXPECT_GT(r.MotorMaxCaseTemp, 40);
                EXPECT_LT(r.MotorMinCaseTemp, 25);
                EXPECT_FALSE(r.WindingNumber.empty() || r.HeatSinkType.empty() || r.Th_Description.empty());
                EXPECT_GT(r.Weight, 0);
            }
        }
    }
}

TEST_F(ShippedCatalogs, TheFirstServoRowPrimesTheModelWithAFullMotor) {
    const Catalog& servos = kCatalogs[0];
    MotorModelRecord first, named;
    std::string finding;
    // The id -1 asks for the first row instead of a particular motor. Comparing whole records then
    // shows that this route fills the same fields as a lookup by id.
    ASSERT_TRUE(modelData(servos, -1, first, finding)) << finding;
    const int16_t id = mnFctGetMotorByProductKey(servos.file, gsUserDatabases, goUserDatabases, "CSM-060-064-230");
    ASSERT_TRUE(modelData(servos, id, named, finding)) << finding;
    EXPECT_EQ(first, named);
}

TEST_F(ShippedCatalogs, EveryMotorIsPairedWithDrivesOfItsCatalog) {
    for (const Catalog& c : kCatalogs) {
        SCOPED_TRACE(c.file);
        const CatalogRows rows = readRows(c.file);
        std::vector<std::string> driveNames;
        const int16_t n = mnFctGetDriveNameList(c.file, gsUserDatabases, goUserDatabases, driveNames);
        ASSERT_GT(n, 0);
        for (int16_t k = 0; k < n; ++k) EXPECT_TRUE(rows.drives.count(driveNames[static_cast<std::size_t>(k)]));
        // The motor rows hold a family id while the pick takes a family name, so the ids are
        // translated through this map.
        std::map<int, std::string> familyNames;
        std::vector<std::string> families;
        std::vector<int16_t> familyIds;
        const int16_t nf = mnFctGetFamilyList(c.file, gsUserDatabases, goUserDatabases, 1, families, familyIds);
        for (int16_t f = 0; f < nf; ++f)
            familyNames[familyIds[static_cast<std::size_t>(f)]] = families[static_cast<std::size_t>(f)];
        for (const Motor& m : rows.motors) {
            SCOPED_TRACE(m.key);
            std::set<int> own;
            for (const Pairing& p : rows.pairings) {
                if (p.motorId != m.id) continue;
                own.insert(p.id);
                EXPECT_TRUE(rows.drives.count(p.name)) << p.name;
            }
            EXPECT_FALSE(own.empty());
            // The standard drive is the id of a pairing, and it must be one of this motor's own;
            // an id that exists but belongs to another motor fails here.
            EXPECT_TRUE(own.count(m.standardDrive));
            CatalogMotorRecord pick;
            ASSERT_TRUE(mbFctGetGearMotorData(c.file, gsUserDatabases, goUserDatabases, "Corvane",
                                              familyNames.at(m.family), m.key, pick));
            EXPECT_EQ(pick.DriveName, msFctGetDriveName(c.file, gsUserDatabases, goUserDatabases,
                                                        static_cast<int16_t>(m.standardDrive)));
            // The comparison above would also hold if both lookups came back with a dash, so that
            // is ruled out separately.
            EXPECT_NE(pick.DriveName, "-");
        }
    }
}

TEST_F(ShippedCatalogs, DriveListsHoldEveryDriveWithConsistentSupplies) {
    // One rotary and one linear catalog are enough to cover both loaders, which fill two separate
    // global lists.
    for (const Catalog& c : {kCatalogs[0], kCatalogs[3]}) {
        SCOPED_TRACE(c.file);
        int16_t position = 1;
        DriveRecord d;
        const int16_t n = c.linear
                              ? mnFctLoadLinearAmplifierData(c.file, gsUserDatabases, goUserDatabases, position, d)
                              : mnFctLoadRotaryAmplifierData(c.file, gsUserDatabases, goUserDatabases, position, d);
        ASSERT_GT(n, 0);
        const std::vector<DriveRecord>& list = c.linear ? gLinearDrives : gRotaryDrives;
        for (const auto& [name, drive] : readRows(c.file).drives) {
            const int16_t at = c.linear ? mnFctFindLinearDriveIndex(name) : mnFctFindRotaryDriveIndex(name);
            // Positions are counted from 1, hence the subtraction. Comparing the name found there,
            // and not just accepting a position, shows that the right drive was reached.
            EXPECT_EQ(list[static_cast<std::size_t>(at - 1)].Dname, name) << "a drive left out of the list";
        }
        std::set<std::string> units, models;
        std::set<int16_t> statuses;
        double smallest = 1e9, largest = 0;
        for (int16_t i = 0; i < n; ++i) {
            const DriveRecord& r = list[static_cast<std::size_t>(i)];
            SCOPED_TRACE(r.Dname);
            EXPECT_LE(r.VsMinAmplifier, r.VsDefault);
            EXPECT_LE(r.VsDefault, r.VsMaxAmplifier);
            EXPECT_LE(r.VsMinAmpDC, r.VsDefaultDC);
            EXPECT_LE(r.VsDefaultDC, r.VsMaxAmpDC);
            // An AC supply rectifies to about √2 times its voltage.
            if (r.UnitsOfVoltage == "VAC") {
                // The 2 % leaves room for rounded bus voltages: a 400 V supply rectifies to 565.7
                // V, and a stored 560 V is 5.7 V away, within the allowed 11.2 V.
                EXPECT_NEAR(r.VsDefaultDC, r.VsDefault * std::sqrt(2.0), 0.02 * r.VsDefaultDC);
            } else {
                EXPECT_EQ(r.VsDefaultDC, r.VsDefault);
            }
            EXPECT_LT(0, r.IrDrivePeakSine);
            EXPECT_LE(r.IrDrivePeakSine, r.IpDrivePeakSine);
            EXPECT_GT(r.SwitchFreq, 0);
            EXPECT_GE(r.MaxPeakPower, r.MaxContPower);
            // The voltage has to be a whole number because the text on the next line is built from
            // its integer part, as in “230 VAC”.
            EXPECT_EQ(r.VsDefault, std::round(r.VsDefault));
            EXPECT_EQ(r.VoltageText, std::to_string(static_cast<int>(r.VsDefault)) + " " + r.UnitsOfVoltage);
            units.insert(r.UnitsOfVoltage);
            models.insert(r.VoltageLimitModelType);
            statuses.insert(r.AmpRanking);
            // The range of continuous currents is collected over the whole list and judged after
            // the loop, for the rotary catalog only.
            smallest = std::min(smallest, r.IrDrivePeakSine);
            largest = std::max(largest, r.IrDrivePeakSine);
        }
        EXPECT_EQ(units, (std::set<std::string>{"VAC", "VDC"}));
        if (!c.linear) {
            // Both voltage-limit models, all three statuses, a few to tens of amperes.
            EXPECT_TRUE(models.count("SIXSTATE") && models.count("SINE")) << models.size();
            EXPECT_EQ(statuses, (std::set<int16_t>{1, 2, 3}));
            EXPECT_LE(smallest, 3);
            EXPECT_GE(largest, 24);
        }
    }
}

TEST_F(ShippedCatalogs, EveryCurvePairIsComplete) {
    for (const Catalog& c : kCatalogs) {
        const CatalogRows rows = readRows(c.file);
        // Steppers have a continuous curve only, so for them the peak curve must be empty and the
        // comparisons with it are skipped.
        const bool stepper = c.motorType == 15;
        SQLite::Database db(programFolder() + c.file, SQLite::OPEN_READONLY);
        // The table holds many points per pair, so DISTINCT is what makes the loop run once for
        // each pair.
        SQLite::Statement pairs(db, "SELECT DISTINCT MotorID, DriveID FROM MotorPerformance ORDER BY rowid");
        int curves = 0;
        while (pairs.executeStep()) {
            const int motorId = pairs.getColumn(0).getInt(), driveId = pairs.getColumn(1).getInt();
            const auto pairing = std::find_if(rows.pairings.begin(), rows.pairings.end(),
                                              [&](const Pairing& p) { return p.id == driveId; });
            // Fatal because the iterator is dereferenced from here on.
            ASSERT_NE(pairing, rows.pairings.end());
            SCOPED_TRACE(std::string(c.file) + " pairing " + std::to_string(driveId));
            EXPECT_EQ(pairing->motorId, motorId);
            const Motor& motor =
                *std::find_if(rows.motors.begin(), rows.motors.end(), [&](const Motor& m) { return m.id == motorId; });
            const double bus = rows.drives.at(pairing->name).vsDefaultDC;

            // Puts the force and the torque reader behind one call, so the checks below are the
            // same for both kinds. A bus voltage of 0 names no particular voltage.
            auto read = [&](bool peak, double busVoltage, std::vector<CurvePointRecord>& curve, bool& found) {
                return c.linear ? mnFctGetForceSpeedCurve(c.file, gsUserDatabases, goUserDatabases, motorId, driveId,
                                                          busVoltage, curve, peak, found)
                                : mnFctGetTorqueSpeedCurve(c.file, gsUserDatabases, goUserDatabases, motorId, driveId,
                                                           busVoltage, curve, peak, found);
            };
            std::vector<CurvePointRecord> cont, peak, atBus;
            bool found = false;
            const int16_t nc = read(false, 0, cont, found);
            EXPECT_TRUE(found);
            ASSERT_GE(nc, 2);
            // One bus voltage per pair, the drive's: reading at it gives the same points.
            read(false, bus, atBus, found);
            EXPECT_EQ(atBus, cont);
            const int16_t np = read(true, 0, peak, found);
            if (stepper) {
                EXPECT_EQ(np, 0);
            } else {
                // Fatal because the loop over the points uses one index for both curves.
                ASSERT_EQ(np, nc);
                // The vector still holds the continuous curve at this point, so the read has to
                // replace its contents, not append to them, for the comparison to hold.
                read(true, bus, atBus, found);
                EXPECT_EQ(atBus, peak);
            }
            // Rotary maximum speeds are stored per second and the curve speeds per minute: a
            // stored 50 has to end the curve at 3000. Linear speeds are compared as they are.
            const double top = c.linear ? motor.maxSpeed : motor.maxSpeed * 60;
            EXPECT_EQ(cont[0].Speed, 0);
            EXPECT_NEAR(cont[static_cast<std::size_t>(nc - 1)].Speed, top, 1e-6 * top);
            for (int16_t i = 0; i < nc; ++i) {
                const CurvePointRecord& p = cont[static_cast<std::size_t>(i)];
                EXPECT_EQ(p.SpeedUnitID, c.linear ? 18 : 11);
                EXPECT_EQ(p.TorqueUnitID, c.linear ? 95 : 55);
                EXPECT_GE(p.Torque, 0);
                // Speeds rise strictly, so no point occurs twice. Torque may not rise with speed,
                // apart from 0.01 % for rounding.
                if (i > 0) {
                    EXPECT_GT(p.Speed, cont[static_cast<std::size_t>(i - 1)].Speed);
                    EXPECT_LE(p.Torque, cont[static_cast<std::size_t>(i - 1)].Torque * 1.0001);
                }
                if (!stepper) {
                    // Both curves are sampled at the same speeds, which is what allows their
                    // torques to be compared point by point.
                    EXPECT_EQ(peak[static_cast<std::size_t>(i)].Speed, p.Speed);
                    EXPECT_GE(peak[static_cast<std::size_t>(i)].Torque, p.Torque);
                }
            }
            // The curves start at the pair's catalog ratings.
            EXPECT_NEAR(cont[0].Torque, c.linear ? pairing->ratedForce : pairing->ratedTorque, 0.01 * cont[0].Torque);
            if (!stepper) {
                EXPECT_NEAR(peak[0].Torque, c.linear ? pairing->maxForce : pairing->maxTorque, 0.01 * peak[0].Torque);
            }
            ++curves;
        }
        // Without this check a catalog with an empty curve table would pass, because the loop
        // would not run at all.
        EXPECT_GT(curves, 0) << c.file;
    }
}

// The continuous current at standstill with the winding at its rated temperature in a 25 °C
// ambient, in six-state amperes: the copper loss I² R_hot through winding-to-ambient resistance.
double standstillCurrent(const MotorModelRecord& r) {
    const double rise = r.RatedWindingTemp - 25;
    // 0.00393 per °C is the temperature coefficient of copper. With a rated temperature of 125 °C
    // the rise is 100, and the hot winding has 1.393 times its resistance at 25 °C.
    const double hot = r.WindingResistance * (1 + 0.00393 * rise);
    // Solves I² x hot x thermal resistance = rise for the current. With a rise of 100, a hot
    // resistance of 2 and a total thermal resistance of 2, the current is √(100 / 4) = 5.
    return std::sqrt(rise / (hot * (r.WindingThermalResistance + r.MotorThermalResistance)));
}

TEST_F(ShippedCatalogs, ServoAndLinearRatingsFollowFromTheMotorData) {
    for (const Catalog& c : {kCatalogs[0], kCatalogs[2], kCatalogs[3]}) {
        const CatalogRows rows = readRows(c.file);
        for (const Motor& m : rows.motors) {
            SCOPED_TRACE(std::string(c.file) + " " + m.key);
            MotorModelRecord r;
            std::string finding;
            ASSERT_TRUE(modelData(c, static_cast<int16_t>(m.id), r, finding));
            const double iss = standstillCurrent(r);
            // Fatal because the torque below is taken as proportional to the current, which holds
            // only under the first saturation point.
            ASSERT_LT(iss, r.ISat1x);  // the continuous rating lies below saturation
            // Friction is stored in oz-in for rotary motors, in N for linear ones.
            const double friction = c.linear ? r.FrictionOrFrictionForce : r.FrictionOrFrictionForce / kOzInPerNm;
            const double nominal = r.MotorKb * iss - friction;
            // The peak current is the continuous one times MotorRptc, and this is the torque it
            // would give without saturation.
            const double peakLinear = r.MotorKb * iss * r.MotorRptc;
            const double rated = c.linear ? m.nominalForce : m.nominalTorque;
            const double peak = c.linear ? m.maxForce : m.maxTorque;
            EXPECT_NEAR(rated, nominal, 0.006 * nominal);
            // Saturation takes at most its last percentage off the linear peak.
            EXPECT_LE(peak, peakLinear - friction);
            // With a linear peak of 10, a last loss of 20 % and friction of 0.1, the stored peak
            // must lie between 7.9 and 9.9.
            EXPECT_GE(peak, peakLinear * (1 - r.TorqSatPercent3x / 100) - friction);
            if (!c.linear) {
                // MotorKb is torque per six-state ampere and Kt is torque per sine-peak ampere.
                // The factor √3 / 2 converts between them, as it does for the drive currents
                // below.
                EXPECT_NEAR(m.kt, r.MotorKb * kSqrt3 / 2, 1e-3 * m.kt);
            }

            // A pair's continuous rating: the motor's, or the drive's current when that is lower.
            for (const Pairing& p : rows.pairings) {
                if (p.motorId != m.id) continue;
                SCOPED_TRACE(p.name);
                const Drive& d = rows.drives.at(p.name);
                const double pairRated = c.linear ? p.ratedForce : p.ratedTorque;
                const double pairPeak = c.linear ? p.maxForce : p.maxTorque;
                // 10 sine-peak amperes count as 8.66 six-state amperes, the unit of the motor's
                // current at standstill.
                const double driveSixState = d.ir * kSqrt3 / 2;
                // A drive that can supply the motor's continuous current leaves the motor's rating
                // unchanged. A weaker one sets the rating by its own current, which is then in the
                // linear range as well, because the motor's current already lies below the first
                // saturation point.
                if (driveSixState >= iss) {
                    EXPECT_NEAR(pairRated, rated, 0.006 * rated);
                } else if (driveSixState < r.ISat1x) {
                    EXPECT_NEAR(pairRated, r.MotorKb * driveSixState - friction, 0.006 * pairRated);
                }
                EXPECT_LE(pairRated, rated * 1.006);
                EXPECT_LE(pairPeak, peak * 1.006);
                // An upper limit without tolerance: the drive's peak current times the torque
                // constant, with neither friction nor saturation taken off.
                EXPECT_LE(pairPeak, r.MotorKb * d.ip * kSqrt3 / 2);
            }
        }
    }
}

TEST_F(ShippedCatalogs, EveryModelPairingPassesTheSizeAndSupplyPretests) {
    // The model's pretest of a pair, as far as it depends on the catalogs: motor voltage, the bus
    // voltage range, feedback, the drive-to-motor size ratios (at most 3 either way) and the
    // switching frequency against the electrical time constant.
    for (const Catalog& c : {kCatalogs[0], kCatalogs[2], kCatalogs[3]}) {
        const CatalogRows rows = readRows(c.file);
        SQLite::Database db(programFolder() + c.file, SQLite::OPEN_READONLY);
        for (const Pairing& p : rows.pairings) {
            SCOPED_TRACE(std::string(c.file) + " pairing " + std::to_string(p.id) + " " + p.name);
            MotorModelRecord r;
            std::string finding;
            ASSERT_TRUE(modelData(c, static_cast<int16_t>(p.motorId), r, finding));
            const Drive& d = rows.drives.at(p.name);
            // The supply limits are not among the rows read above, so they are fetched by drive
            // name here, through a bound parameter.
            SQLite::Statement range(db, "SELECT VsMinAmpDC, VsMaxAmpDC FROM AmplifierDataTable WHERE Dname = ?");
            range.bind(1, p.name);
            ASSERT_TRUE(range.executeStep());
            EXPECT_GE(d.vsDefaultDC, range.getColumn(0).getDouble());
            EXPECT_LE(d.vsDefaultDC, range.getColumn(1).getDouble());
            // The bus may exceed the motor's voltage limit by up to 10 %: a limit of 300 V accepts
            // a 330 V bus.
            EXPECT_GE(r.MotorMaxBusVoltage * 1.1, d.vsDefaultDC);
            const bool motorFeedback[6] = {r.IncEncFeedback, r.ResFeedback, r.Rendat, r.Endat, r.Sincos, r.HallOnly};
            // One kind of feedback that both the motor and the drive support is enough.
            bool shared = false;
            for (int i = 0; i < 6; ++i) shared = shared || (motorFeedback[i] && d.feedback[i]);
            EXPECT_TRUE(shared);
            // The inverse of the √3 / 2 conversion, to bring the motor's current to the unit of
            // the drive's: 8.66 six-state amperes become 10.
            const double i1 = 2 * standstillCurrent(r) / kSqrt3;  // sine-peak amperes
            // Checked in both directions, so neither side may be more than three times the other:
            // a motor current of 6 A accepts drives from 2 A to 18 A. The peak currents follow the
            // same rule, with the motor's taken as its continuous current times MotorRptc.
            EXPECT_LE(d.ir, 3 * i1);
            EXPECT_LE(i1, 3 * d.ir);
            EXPECT_LE(d.ip, 3 * i1 * r.MotorRptc);
            EXPECT_LE(i1 * r.MotorRptc, 3 * d.ip);
            // Dividing by 2000 takes the mean of the two inductances and scales it by 1 / 1000 in
            // one step.
            const double inductance = (r.MaxInductance + r.MinInductance) / 2000;
            // With a 325 V bus, 10 A and a mean stored inductance of 5, the left side is 325 / 10
            // / 0.005 / 2.8 = 2321, so the drive needs a stored switching frequency of at least
            // 2.33.
            EXPECT_LE(d.vsDefaultDC / i1 / inductance / 2.8, d.switchFreq * 1000);
        }
    }
}

TEST_F(ShippedCatalogs, ProductKeysAreUniqueAndCarryTheVoltage) {
    for (const Catalog& c : kCatalogs) {
        const CatalogRows rows = readRows(c.file);
        std::set<std::string> keys;
        for (const Motor& m : rows.motors) {
            SCOPED_TRACE(std::string(c.file) + " " + m.key);
            std::string upper = m.key;
            // Keys that differ only in case count as the same key. The cast to unsigned char is
            // needed because toupper is undefined for negative values.
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            EXPECT_TRUE(keys.insert(upper).second) << "a key twice";
            const std::size_t n = m.key.size();
            // Fatal because the positions below are counted back from the end; with a shorter key
            // the unsigned subtraction could wrap round.
            ASSERT_GE(n, 8u);
            if (c.motorType == 15) {
                // "…48VDCP": the voltage, then the unit shown in the list (first three of the last four).
                EXPECT_EQ(m.key.substr(n - 4, 3), "VDC");
                // Cuts out what stands between the last hyphen and the unit. For “ABC-48VDCP” the
                // length is 10 and the hyphen is at 3, so 10 - 4 - 3 - 1 = 2 characters are taken
                // from position 4, giving “48”.
                EXPECT_EQ(m.key.substr(m.key.rfind('-') + 1, n - 4 - m.key.rfind('-') - 1),
                          std::to_string(static_cast<int>(m.voltage)));
            } else if (c.motorType == 200) {
                EXPECT_EQ(m.key.substr(n - 3), "VDC");
                // The same cut with only three characters after the voltage: “ABC-48VDC” gives 9 -
                // 3 - 3 - 1 = 2 characters.
                EXPECT_EQ(m.key.substr(m.key.rfind('-') + 1, n - 3 - m.key.rfind('-') - 1),
                          std::to_string(static_cast<int>(m.voltage)));
            } else {
                // Servo and linear keys end in the supply voltage while the row holds the bus
                // voltage, so the two are matched through this table. A key without a hyphen is
                // taken whole as the suffix, is not found here and fails.
                const std::map<std::string, double> buses = {{"230", 325}, {"400", 560}, {"048", 48}};
                const std::string suffix = m.key.substr(m.key.rfind('-') + 1);
                ASSERT_TRUE(buses.count(suffix)) << suffix;
                EXPECT_EQ(m.voltage, buses.at(suffix));
            }
        }
    }
}

TEST_F(ShippedCatalogs, ServoCatalogSpansTheIntendedRange) {
    const CatalogRows rows = readRows("CorvaneServos.UDB");
    // The starting values lie on the far side of the limits checked below, so an empty catalog
    // fails instead of passing.
    double minTorque = 1e9, maxTorque = 0, minInertia = 1, maxInertia = 0;
    std::set<double> voltages;
    std::set<int> statuses;
    for (const Motor& m : rows.motors) {
        minTorque = std::min(minTorque, m.nominalTorque);
        maxTorque = std::max(maxTorque, m.nominalTorque);
        minInertia = std::min(minInertia, m.inertia);
        maxInertia = std::max(maxInertia, m.inertia);
        voltages.insert(m.voltage);
        statuses.insert(m.ranking);
    }
    EXPECT_LE(minTorque, 0.2);
    EXPECT_GE(maxTorque, 30);
    EXPECT_LE(minInertia, 1e-5);
    EXPECT_GE(maxInertia, 1e-2);
    // The sets must match exactly, so a motor with a fourth bus voltage or another ranking fails
    // just as a missing one does.
    EXPECT_EQ(voltages, (std::set<double>{48, 325, 560}));
    EXPECT_EQ(statuses, (std::set<int>{1, 2, 3}));
}

TEST_F(ShippedCatalogs, TheTemplateIsAnEmptyCatalogWithTheShippedSchema) {
    // The scan leaves the template out, so the list is replaced by hand, with the count set to
    // match, and the databases are opened again from it.
    gsUserDatabases = {"Template.Udb", "CorvaneServos.UDB", ""};
    gnNumberOfUserDatabases = 2;
    mbFctOpenCatalogDatabases(false);
    EXPECT_EQ(msFctGetDBVersion("Template.Udb", gsUserDatabases, goUserDatabases), "1.0");
    std::vector<std::string> makers;
    std::vector<int16_t> ids;
    EXPECT_EQ(mnFctGetManufacturerList("Template.Udb", gsUserDatabases, goUserDatabases, makers, ids), 0);
    auto schema = [](const std::string& file) {
        SQLite::Database db(programFolder() + file, SQLite::OPEN_READONLY);
        // Takes the CREATE statement of each table as stored text, so a difference in column
        // order, type or even spacing counts as a different schema.
        SQLite::Statement s(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
        std::map<std::string, std::string> tables;
        while (s.executeStep()) tables[s.getColumn(0).getString()] = s.getColumn(1).getString();
        return tables;
    };
    const auto tables = schema("Template.Udb");
    // Fixing the number of tables keeps the comparison below from passing on empty schemas.
    EXPECT_EQ(tables.size(), 7u);
    for (const Catalog& c : kCatalogs) EXPECT_EQ(schema(c.file), tables) << c.file;
}
