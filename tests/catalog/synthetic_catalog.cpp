/*
 * Fills a copy of the program folder's template database with made-up motors, drives, pairings and
 * curves, then opens it and prepares searches on it. The builder writes everything in one
 * transaction, and every value follows by formula from the loop indices, so the same shape gives
 * the same rows. The naming functions are shared by the builder and the search arguments, which is
 * how a search finds the family that was written. Build the file first, open it second and search
 * last, because opening replaces the global catalog state.
 */
#include "synthetic_catalog.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "catalog/motor_model_binding.h"
#include "core/catalog_lists.h"
#include "core/startup.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kOzInPerNm = 141.612;

// Zero-pads to at least the given width; a wider number is kept whole, so the shape limits in the
// builder are what keep the names at a fixed length.
std::string padded(int value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", digits, value);
    return buf;
}

// An unset variable gives an empty path, which the builder reports as a missing template.
std::string templatePath() {
    const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
    return dir ? std::string(dir) + "/Template.Udb" : std::string();
}

// Drive d (from 1): continuous currents from 1.5 A upwards by 12 % a step, peak three times.
double driveCurrent(int d) { return 1.5 * std::pow(1.12, d - 1); }

}  // namespace

std::string msFctSyntheticFamilyName(int family) { return "SYN" + std::to_string(family); }

// Motors count from 0 here while their database ids count from 1: family 0, motor 7 is
// "SYN0-0007-230".
std::string msFctSyntheticProductKey(int family, int motor) {
    return msFctSyntheticFamilyName(family) + "-" + padded(motor, 4) + "-230";
}

std::string msFctSyntheticDriveName(int drive) { return "SYD-" + padded(drive, 3); }

bool mbFctBuildSyntheticCatalog(const std::string& path, const SyntheticCatalogShape& shape, std::string& error) {
    const long motors = static_cast<long>(shape.families) * shape.motorsPerFamily;
    // Pairing ids run through the whole catalog, so the product of all three counts must fit 16
    // bits: the default shape needs 4 x 1000 x 3 = 12000. The limits 999 and 9999 match the three
    // and four digits of the names. All this is tested before an existing file at path is
    // overwritten.
    if (shape.families < 1 || shape.motorsPerFamily < 1 || shape.drives < 1 || shape.pairingsPerMotor < 1 ||
        motors > 32767 || motors * shape.pairingsPerMotor > 32767 || shape.drives > 999 ||
        shape.motorsPerFamily > 9999) {
        error = "the shape does not fit the catalog's 16-bit ids";
        return false;
    }
    const std::string source = templatePath();
    std::error_code ec;
    if (source.empty() ||
        !std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing, ec)) {
        error = "no catalog template at \"" + source + "\"";
        return false;
    }
    try {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        // The transaction rolls back in its destructor unless it was committed, so an exception
        // leaves only the copied template at path.
        SQLite::Transaction transaction(db);
        db.exec("INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Synthetic Motors')");
        SQLite::Statement family(
            db, "INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (?, ?, 1, 12)");
        for (int f = 0; f < shape.families; ++f) {
            family.bind(1, f + 1);
            family.bind(2, msFctSyntheticFamilyName(f));
            family.exec();
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // each insert ends with a reset.
            family.reset();
        }
        SQLite::Statement drive(db,
                                "INSERT INTO AmplifierDataTable VALUES (?, 230, 'VAC', 253, 100, ?, ?, 325, 360, 140,"
                                " 16, ?, ?, -1, -1, 0, -1, -1, -1, ?, ?)");
        for (int d = 1; d <= shape.drives; ++d) {
            const double ic = driveCurrent(d);
            drive.bind(1, msFctSyntheticDriveName(d));
            drive.bind(2, 120 * ic);
            drive.bind(3, 360 * ic);
            drive.bind(4, ic);
            drive.bind(5, 3 * ic);
            // Every third drive is SIXSTATE and also gets ranking 1; drives 4 and 5 are SINE with
            // rankings 2 and 3.
            drive.bind(6, d % 3 == 0 ? "SIXSTATE" : "SINE");
            drive.bind(7, 1 + d % 3);
            drive.exec();
            drive.reset();
        }

        // The numbered placeholders tie each bind call below to its column even though constants
        // stand between them.
        SQLite::Statement motor(db, R"sql(INSERT INTO MotorData VALUES (?1, ?2, 1, ?3, ?4, 325, ?5,
            ?6, ?7, ?8, ?9, 3, ?10, 100, 0, 0, ?11, 0, 0, 0, 0, 'ROTARY', ?12, ?13, ?14, ?15, 380, ?16, ?17,
            133.333333, 8, 3.5, ?18, ?19, 0.6, 20, 130, 155, 110, -10, -1, 0, 0, -1, 0, 0,
            ?20, ?21, ?22, 6, 15, 128, 128, 'W230', 'Aluminium plate', 'Flange mounted, 25 °C still air',
            'synthetic motor'))sql");
        SQLite::Statement pairing(db, "INSERT INTO Drives VALUES (?, ?, ?, ?, ?, 55, 0, 0, 95)");
        SQLite::Statement point(db, "INSERT INTO MotorPerformance VALUES (?, ?, ?, 325, ?, 11, ?, 55, 0, 95)");
        // Runs on across all motors, so pairing ids stay unique in the catalog.
        int pairingId = 0;
        for (int f = 0; f < shape.families; ++f) {
            for (int m = 0; m < shape.motorsPerFamily; ++m) {
                const int id = f * shape.motorsPerFamily + m + 1;
                // Sizes repeat every 200 motors, from 0.16 N·m up by 2 % a step.
                const double torque = 0.16 * std::pow(1.02, m % 200);
                // The same for every motor: the back EMF at 6000 rpm (628.3 rad/s) is 62 % of 325
                // V, which gives 0.3207 V per rad/s.
                const double kb = 0.62 * 325 / (6000 * 2 * kPi / 60);
                const double iss = torque / kb;
                const double rth = 105 / (40 * std::pow(torque / 0.64, 0.8));  // losses grow with size
                // For 0.64 N·m, iss is 1.996 A and rth 2.625, so the resistance is 40 / 1.996² /
                // 1.41265, about 7.11 ohms.
                const double resistance = 105 / (rth * iss * iss) / 1.41265;
                const double inductance = 2e-3 * resistance * 1000;  // 2 ms electrical time constant, mH
                // Chosen to agree with the torque constant bound as parameter 11: 2.304 A x 0.2777
                // gives back 0.64 N·m.
                const double i1 = 2 * iss / std::sqrt(3.0);
                // The drives nearest above the motor's continuous current.
                int first = 1;
                while (first < shape.drives && driveCurrent(first) < i1) ++first;
                // Moves the start down so that all pairings fit in the drive table: with 40 drives
                // and 3 pairings it is at most 38. A motor of 0.64 N·m needs 2.304 A and starts at
                // drive 5 (2.36 A).
                first = std::max(1, std::min(first, shape.drives - shape.pairingsPerMotor + 1));

                motor.bind(1, id);
                motor.bind(2, msFctSyntheticProductKey(f, m));
                motor.bind(3, f + 1);
                motor.bind(4, 1 + m % 3);
                // The id that the motor's first pairing receives in the loop below; it must be
                // read before that loop advances the counter.
                motor.bind(5, pairingId + 1);
                motor.bind(6, torque);
                motor.bind(7, 3.2 * torque);
                motor.bind(8, 4e-5 * std::pow(torque / 0.64, 1.3));
                motor.bind(9, 1e-5 * std::pow(torque / 0.64, 1.3));
                motor.bind(10, 10.8 * std::pow(torque / 0.64, 0.8));
                motor.bind(11, kb * std::sqrt(3.0) / 2);
                motor.bind(12, kb);
                motor.bind(13, resistance);
                motor.bind(14, 1.15 * inductance);
                motor.bind(15, 0.85 * inductance);
                motor.bind(16, 0.01 * torque * kOzInPerNm);
                motor.bind(17, 0.012 * torque * kOzInPerNm);
                motor.bind(18, 0.35 * rth);
                motor.bind(19, 0.65 * rth);
                motor.bind(20, 1.6 * iss);
                motor.bind(21, 3.0 * iss);
                motor.bind(22, 4.2 * iss);
                motor.exec();
                motor.reset();

                for (int k = 0; k < shape.pairingsPerMotor; ++k) {
                    const int d = std::min(first + k, shape.drives);
                    // A drive weaker than the motor's current lowers the rated torque in
                    // proportion: 1.5 A for a motor of 2.304 A and 0.64 N·m leaves 0.417 N·m. A
                    // stronger drive adds nothing.
                    const double rated = std::min(torque, torque * driveCurrent(d) / i1);
                    pairing.bind(1, ++pairingId);
                    pairing.bind(2, msFctSyntheticDriveName(d));
                    pairing.bind(3, id);
                    pairing.bind(4, rated);
                    pairing.bind(5, 3 * rated);
                    pairing.exec();
                    pairing.reset();
                    // The test for curveEvery below 1 switches curves off and must stay ahead of
                    // the modulo, which would otherwise divide by zero.
                    if (k != 0 || shape.curveEvery < 1 || m % shape.curveEvery != 0) continue;
                    // The flag -1 marks the peak curve at three times the rated torque, 0 the
                    // continuous one.
                    for (int peak = -1; peak <= 0; ++peak) {
                        for (int i = 0; i < shape.curvePoints; ++i) {
                            // A single point sits at speed 0, which avoids dividing by zero.
                            const double x = shape.curvePoints > 1 ? double(i) / (shape.curvePoints - 1) : 0;
                            point.bind(1, id);
                            point.bind(2, pairingId);
                            point.bind(3, peak);
                            point.bind(4, 6000 * x);
                            // The torque falls with the square of the speed: 92.5 % is left at
                            // 3000 rpm and 70 % at 6000 rpm.
                            point.bind(5, (peak ? 3 * rated : rated) * (1 - 0.3 * x * x));
                            point.exec();
                            point.reset();
                        }
                    }
                }
            }
        }
        transaction.commit();
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool mbFctUseSyntheticServoCatalog(const std::string& folder) {
    gsAppPath = folder;
    // Both resets come before the assignments, so nothing they clear can undo the new list of
    // databases.
    mSubResetCatalogLists();
    mSubResetCatalogAccess();
    gsUserDatabases = {kServoCatalog, ""};
    gnNumberOfUserDatabases = 1;
    // The call's success is not enough; the first slot must also hold an open database.
    return mbFctOpenCatalogDatabases(false) && goUserDatabases[0] != nullptr;
}

RotarySearchArguments mFctSyntheticSearch(int family, const std::vector<double>& demand, int16_t axis) {
    RotarySearchArguments a;
    a.Database = kServoCatalog;
    a.Manufacturer = "Synthetic Motors";
    a.Family = msFctSyntheticFamilyName(family);
    // A demand array that is too short counts as zero inertia or zero speed instead of being read
    // past its end.
    a.LoadInertia = demand.size() > 1 ? demand[1] : 0;
    a.RequiredSpeed = demand.empty() ? 0 : demand[0];
    a.Axis = axis;
    a.RateNow = true;
    return a;
}
