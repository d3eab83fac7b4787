#pragma once
// What the catalog searches and re-tests share: the exclusion lists and product-status codes
// they are given, the axis's profile solved once per search, the rows of a family's motors and
// of a motor's pairings read once, and the time spent, for the benchmark.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/linear_force_check.h"
#include "catalog/curve_point_record.h"
#include "catalog/drive_records.h"
#include "catalog/motor_records.h"
#include "catalog/performance_curves.h"
#include "core/catalog_lists.h"

namespace platform::db {
class Database;
}
class MotorModelBinding;
struct PairTestResult;

// The selection window's exclusion lists (family and drive names; exact comparison).
struct ExclusionLists {
    std::vector<std::string> ServoFamilies;
    std::vector<std::string> StepperFamilies;
    std::vector<std::string> DirectDriveFamilies;
    std::vector<std::string> ServoDrives;
    std::vector<std::string> StepperDrives;
    std::vector<std::string> DirectDriveDrives;
    std::vector<std::string> LinearFamilies;
    std::vector<std::string> LinearDrives;
};

bool mbFctIsExcludedName(const std::string& name, const std::vector<std::string>& list);

// The product-status codes of a search: 1 featured, 2 active, 3 mature, 0 for a status tool
// that is off. A status passes when it equals one of the codes, so that a tool that is off
// admits the rows of status 0; when every tool is off, no status passes.
using StatusCodes = std::array<int16_t, 3>;
bool mbFctIsStatusChosen(int16_t status, const StatusCodes& codes);

// Where the time of a search goes. Seconds accumulate over the calls that are given the record.
struct SearchStatistics {
    long long Motors = 0;            // motor rows searched
    long long CatalogPairs = 0;      // pair evaluations: motor x pairing row x bus voltage
    long long ModelPairs = 0;        // motor-drive pairs run through the motor model
    long long CatalogOnlyPairs = 0;  // pair evaluations judged on catalog data alone (no model path)
    long long Candidates = 0;        // candidates appended
    double DatabaseSeconds = 0;      // catalog rows and curves read
    double DemandSeconds = 0;        // the axis's demand with each motor, and the profile
    double ModelSeconds = 0;         // the motor model: hand-overs, checks, readings
    double ProgressSeconds = 0;      // progress ticks
    double TotalSeconds = 0;         // the searches as a whole
};

// Adds the time of its lifetime to a counter (none: nothing is measured).
class SearchTimer {
public:
    explicit SearchTimer(double* seconds) : seconds_(seconds) {
        if (seconds_) start_ = std::chrono::steady_clock::now();
    }
    ~SearchTimer() {
        if (seconds_) *seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    SearchTimer(const SearchTimer&) = delete;
    SearchTimer& operator=(const SearchTimer&) = delete;

private:
    double* seconds_;
    std::chrono::steady_clock::time_point start_;
};

// One MotorData row as the searches use it; a value that cannot be read stays 0 or empty.
struct MotorRow {
    int16_t ID = 0;
    std::string ProductKey;
    int16_t Ranking = 0;
    double Voltage = 0, NominalTorque = 0, MaxTorque = 0, Inertia = 0, BrakeInertia = 0, BrakeWeight = 0;
    double MaxSpeed = 0, GearRatio = 0, GearInertia = 0, Kt = 0, Weight = 0;
    double NominalForce = 0, MaxForce = 0, ForcerMass = 0, FrictionForce = 0, MotorKb = 0;
    // The motor model data of the same row (ModelFinding says why when it cannot be read).
    bool ModelRead = false;
    MotorModelRecord Model;
    std::string ModelFinding;
};

// One Drives row (a pairing): the continuous and peak torque (rotary) or force (linear), each
// converted into the basic unit of torque (type 12) or force (type 23).
struct PairingRow {
    int16_t ID = 0;
    std::string Name;
    double Rated = 0;
    double Max = 0;
};

// The ID of the first ManufacturerInfo row of that name; 0 when there is none.
int16_t mnFctFindManufacturerId(platform::db::Database& db, const std::string& manufacturer);
// The ID and MotorTypeID of the first MotorFamilies row of that manufacturer and name; 0 and 0
// when there is none.
void mSubFindFamily(platform::db::Database& db, int16_t manufacturerId, const std::string& family, int16_t& familyId,
                    int16_t& motorType);
// The motors of a family in ProductKey order (productKey not empty: only the motors of that key),
// each row read once, model data included.
void mSubReadMotorRows(platform::db::Database& db, const std::string& catalog, int16_t manufacturerId, int16_t familyId,
                       const std::string& productKey, bool rotary, std::vector<MotorRow>& rows);
// The pairings of a motor in Name order (driveName not empty: only those of that name).
void mSubReadPairingRows(platform::db::Database& db, int16_t motorId, const std::string& driveName, bool rotary,
                         std::vector<PairingRow>& rows);

// A catalog's whole Drives table in Name order, read once per search, handing out each motor's
// pairings as mSubReadPairingRows reads them.
class PairingTable {
public:
    bool mbFctRead(platform::db::Database& db, bool rotary);  // False when it cannot be read
    bool mbFctIsRead() const { return mbRead; }
    void mSubGetRows(int16_t motorId, std::vector<PairingRow>& rows) const;
    std::size_t mnFctBytes() const;  // estimated memory
    std::size_t mnFctCount(int16_t motorId) const;

private:
    std::unordered_map<int16_t, std::vector<PairingRow>> mRows;
    bool mbRead = false;
};

// What a search solves and reads once (a run shares it between its searches): the axis's profile
// as the pre-checks read it - the jerk flag, the speed of every side of the segments in use
// (calc/segment_peak.h; rotary: load side, rpm; linear: mm/s) with their number and, rotary, the motor/load speed ratio
// -, and each catalog's pairings and performance curves. The model's profile arrays are prepared on the binding the
// first time a pair needs them (ModelProfileReady).
struct SearchContext {
    bool Solved = false;
    int16_t Axis = 0;
    bool Rotary = true;
    int16_t Sides = 0;
    bool Jerk = false;
    std::vector<double> SideSpeeds;
    double SpeedRatio = 0;
    bool ModelProfileReady = false;
    // By catalog name, as the catalog rows handed them out (catalog_rows.h); nullptr: unreadable.
    std::unordered_map<std::string, std::shared_ptr<const PairingTable>> Pairings;
    std::unordered_map<std::string, std::shared_ptr<const PerformanceTable>> Curves;
};
// Solves the profile (and forgets the catalogs read).
void mSubSolveSearchContext(int16_t axis, bool rotary, SearchContext& context);
// Prepares the model's profile on the binding once per context; False when it cannot be.
bool mbFctPrepareModelProfile(SearchContext& context, MotorModelBinding& binding, std::string& failure);
// The catalog's tables, read on first use; nullptr when they cannot be read.
const PairingTable* mFctGetPairingTable(SearchContext& context, platform::db::Database& db, const std::string& catalog,
                                        bool rotary);
const PerformanceTable* mFctGetPerformanceTable(SearchContext& context, const std::string& catalog,
                                                const std::vector<std::string>& names,
                                                const CatalogDatabaseList& databases);

// A catalog force curve in the form of the linear curve checks.
void mSubToForceCurve(const std::vector<CurvePointRecord>& curve, std::vector<CurvePoint>& out);

// True when an earlier candidate of the same motor (indexes ofMotor) differs from c in its
// pairing row's ID alone: the same candidate is not listed once per pairing row.
template <typename Candidate>
bool mbFctIsRepeatCandidate(std::vector<Candidate>& candidates, const std::vector<std::size_t>& ofMotor,
                            const Candidate& c) {
    for (std::size_t i : ofMotor) {
        Candidate& earlier = candidates[i];
        const int16_t id = earlier.DriveID;
        earlier.DriveID = c.DriveID;
        const bool same = earlier == c;
        earlier.DriveID = id;
        if (same) return true;
    }
    return false;
}

// Tests the motor sent to the model with the drive at position a of its drives (1 = the first,
// which also sends the profile). Returns the drive when its product status is chosen and the pair
// passed every check of the model, else nullptr; the test result is left in `test`.
const DriveRecord* mFctTestMotorOnDrive(MotorModelBinding& binding, int16_t a, const StatusCodes& status,
                                        PairTestResult& test, SearchStatistics* statistics);
// The same for a list of every tested pair: with listFailed a drive of a chosen status whose pair
// was tested is returned also when it failed the model's checks; passed tells which.
const DriveRecord* mFctTestMotorOnDrive(MotorModelBinding& binding, int16_t a, const StatusCodes& status,
                                        PairTestResult& test, SearchStatistics* statistics, bool listFailed,
                                        bool& passed);

// The model's verdicts on a pair into its candidate: both curves found and judged by the
// profile-point check, the pretest and thermal check with their texts; passed or not.
template <typename Candidate, typename Test>
void mSubTakeModelVerdict(Candidate& c, const Test& test, bool passed) {
    c.PeakCurveFound = c.ContCurveFound = true;
    c.PeakCurveOk = c.ContCurveOk = test.PointsOk;
    c.PretestOk = test.PretestOk;
    c.ThermalOk = test.ThermalOk;
    c.PretestText = test.PretestText;
    c.ThermalText = test.ThermalText;
    c.Passed = c.Passed && passed;
}

// Whether a search lists a pair: only the passing ones when it keeps only passing pairs; else the
// pairs of the picked product key, or every pair when no key is picked (the list of all motors).
bool mbFctListPair(bool keepOnlyPassing, const std::string& pickedKey, const std::string& productKey, bool passed);
