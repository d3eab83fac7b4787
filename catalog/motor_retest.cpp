/*
 * Re-tests one motor and drive, named by the caller, against an axis and appends the verdict to a
 * result list. The rotary and linear entry points pack their arguments into a RetestRequest and
 * run the same evaluateMotor, whose Kind parameter supplies what differs. That routine reads motor
 * and pairing, computes the demand, checks the peak and continuous curves and, for motor types
 * that use the model, lets testWithModel replace the curve verdicts. The order matters: the checks
 * need the demand, and the model step overwrites flags the curve step has set.
 */
#include "catalog/motor_retest.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "calc/axis_data.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"
#include "catalog/motor_model_binding.h"
#include "catalog/search_kinds.h"
#include "catalog/search_support.h"

namespace q = catalog_query;

namespace {

// The first motor row of the key and its first pairing of the drive name; False without a motor.
bool readMotor(const std::string& catalog, const std::vector<std::string>& names, const CatalogDatabaseList& databases,
               const std::string& manufacturer, const std::string& family, const std::string& productKey,
               const std::string& driveName, bool rotary, int16_t& motorType, MotorRow& motor, PairingRow& pairing,
               bool& pairingFound) {
    platform::db::Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return false;
    // The family's kept rows: the first motor of the key, its first pairing of the name, each
    // named without regard to case as the catalog queries name them.
    const std::shared_ptr<const CatalogFamilyRows> rows = mFctGetFamilyRows(*db, catalog, manufacturer, family, rotary);
    // Set before the key is searched, so the motor type is delivered even when the family has no
    // such motor.
    motorType = rows->MotorType;
    const auto same = [](const std::string& a, const std::string& b) {
        // The size test comes first because std::equal with three iterators would read past the
        // end of a shorter b. The casts are needed because tolower is undefined for negative char
        // values. "CSM-060" and "csm-060" count as the same.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    const auto it = std::find_if(rows->Motors.begin(), rows->Motors.end(),
                                 [&](const MotorRow& m) { return same(m.ProductKey, productKey); });
    if (it == rows->Motors.end()) return false;
    motor = *it;
    std::vector<PairingRow> pairings;
    // The table lookup is not given the drive name, so the name filter below is needed. Without a
    // table the pairings are read from the database.
    if (const std::shared_ptr<const PairingTable> table = mFctGetCatalogPairings(*db, rotary))
        table->mSubGetRows(motor.ID, pairings);
    else
        mSubReadPairingRows(*db, motor.ID, driveName, rotary, pairings);
    const auto p =
        std::find_if(pairings.begin(), pairings.end(), [&](const PairingRow& r) { return same(r.Name, driveName); });
    // A missing pairing is no failure: the function still returns true, and pairing keeps the
    // value the caller gave it.
    pairingFound = p != pairings.end();
    if (pairingFound) pairing = *p;
    return true;
}

// The model's verdicts on the named drive, recorded into the flags; the drive record tested
// (nullptr when the name is not in the table or the pair could not be tested).
template <typename Candidate>
const DriveRecord* testWithModel(MotorModelBinding& binding, const MotorRow& motor, const std::string& driveName,
                                 Candidate& c) {
    // Starts from "all passed" and thereby discards the flags of the catalog curves. An earlier
    // failure is not lost, since Passed is left alone here.
    c.PeakCurveFound = c.PeakCurveOk = c.ContCurveFound = c.ContCurveOk = true;
    c.PretestOk = c.ThermalOk = true;
    c.PretestText.clear();
    c.ThermalText.clear();
    // An untested pair counts as failed in pretest, thermal and both curve checks. The reason goes
    // into PretestText only; ThermalText stays empty.
    const auto notTested = [&c](const std::string& why) {
        c.PretestOk = false;
        c.PretestText = why;
        c.ThermalOk = false;
        c.PeakCurveOk = c.ContCurveOk = false;
    };
    int16_t position = binding.mnFctFindDrivePosition(driveName);
    if (position == 0) {
        notTested(msFctDriveNotInTableText(driveName, binding.msFctGetCatalog()));
        return nullptr;
    }
    std::string failure;
    if (!motor.ModelRead) {
        binding.mSubReportMessage("DLLSubSendMotorParameters: " + motor.ModelFinding);
        notTested(motor.ModelFinding);
        return nullptr;
    }
    if (!binding.mbFctSendMotorRecord(motor.Model, failure)) {
        notTested(failure);
        return nullptr;
    }
    PairTestResult test;
    binding.mSubTestDrive(position, true, test);
    if (!test.Tested) {
        notTested(test.Failure);
        return nullptr;
    }
    if (!test.PretestOk) {
        c.PretestOk = false;
        c.PretestText = test.PretestText;
    }
    if (!test.PointsOk) c.PeakCurveOk = c.ContCurveOk = false;
    if (!test.ThermalOk) {
        c.ThermalOk = false;
        c.ThermalText = test.ThermalText;
    }
    int16_t count = 0;
    // A drive is returned even when its verdicts are bad: the pointer says that the test ran, the
    // flags say how it went.
    return binding.mFctGetDrive(position, count);
}

// What a re-test is asked; LoadInertia and Brake only count for a rotary motor.
struct RetestRequest {
    // The texts and lists are references to the caller's arguments, so a request must not outlive
    // the call that built it.
    const std::string& Catalog;
    const std::vector<std::string>& Names;
    const CatalogDatabaseList& Databases;
    const std::string& Manufacturer;
    const std::string& Family;
    const std::string& ProductKey;
    const std::string& DriveName;
    double LoadInertia;
    double SpeedDemand;
    bool Append;
    int16_t Axis;
    bool Rate;
    bool Brake;
};

// Returns the number of candidates in results after the run. A motor that is not found adds
// nothing, and the count stays as it was. A motor that fails its checks is still appended, with
// Passed false.
template <typename Kind>
int16_t evaluateMotor(const RetestRequest& r, std::vector<typename Kind::Candidate>& results,
                      MotorModelBinding& binding) {
    CatalogBusyPointer pointer;
    const CatalogCheckScope checkOnce;  // the catalog is checked once for the re-test
    CollectedMessages collecting(binding);
    // The list and the minima are reset together, because the minima gathered by mSubUpdateMinima
    // belong to the candidates in the list.
    if (!r.Append || results.empty()) {
        mSubStartCandidateArray(results);
        Kind::mSubResetMinima();
    }
    int16_t n = mnFctGetCandidateCount(results);
    PairCheckInput in;
    std::vector<double> speeds;
    Kind::mSubGetSideSpeeds(r.Axis, speeds, in.SpeedRatio);
    in.Axis = r.Axis;
    in.Brake = r.Brake;
    in.LoadInertia = r.LoadInertia;
    in.RequiredSpeed = r.SpeedDemand;
    in.SideSpeeds = &speeds;

    MotorRow motor;
    PairingRow pairing;
    bool pairingFound = false;
    if (readMotor(r.Catalog, r.Names, r.Databases, r.Manufacturer, r.Family, r.ProductKey, r.DriveName, Kind::kRotary,
                  in.MotorType, motor, pairing, pairingFound)) {
        typename Kind::Candidate c = Kind::workingRecord(motor);
        if constexpr (Kind::kRotary) c.BrakeWeight = 0;  // the re-test reads no brake weight
        if (pairingFound) Kind::mSubTakePairing(pairing, c);

        MotorDemand demand;
        Kind::mSubComputeDemand(r.Axis, c, r.Brake, false, false, demand);
        if (!demand.Computed)
            binding.mSubReportMessage("The demand of axis " + std::to_string(r.Axis) + " with the motor " +
                                      motor.ProductKey + " cannot be computed: " + demand.Failure);
        const double loadAtMotor = Kind::mdFctSetDemandChecks(c, demand.Rms, in);
        if constexpr (!Kind::kRotary) c.BrakeOk = false;  // the linear re-test records no brake check
        // From here on this routine only clears Passed, so a later good verdict cannot undo an
        // earlier failure.
        c.Passed = Kind::mbFctRetestPassed(c);
        c.CurveDataOk = true;

        // The curves of the motor's own bus voltage: rotary its Voltage, linear 0 (any).
        const double busVoltage = c.dVoltage;
        std::vector<CurvePointRecord> curve;
        CurveScratch scratch;
        bool found = false;
        int16_t points = Kind::mnFctGetCurve(r.Catalog, r.Names, r.Databases, c, busVoltage, curve,
                                             Kind::mbFctFirstCurveIsPeak(in.MotorType), found);
        // A curve that is found but has no points marks the curve data as bad; no curve at all
        // does not. For example, found with 0 points clears CurveDataOk, 1 point changes neither
        // flag, and 2 points set PeakCurveFound.
        if (points == 0 && found) c.CurveDataOk = false;
        if (points > 1) c.PeakCurveFound = true;
        // An exception in the peak check counts as a failed check, so the continuous curve is
        // still examined and the motor still gets its result row.
        try {
            c.PeakCurveOk = Kind::mbFctCheckPeakCurve(c, curve, in, scratch);
        } catch (const std::exception&) {
            c.PeakCurveOk = false;
        }
        // Reuses the curve buffer, so the peak check has to be finished before this read.
        points = Kind::mnFctGetCurve(r.Catalog, r.Names, r.Databases, c, busVoltage, curve, false, found);
        if (points == 0 && found) c.CurveDataOk = false;
        if (points > 1) c.ContCurveFound = true;
        c.ContCurveOk = Kind::mbFctCheckContCurve(c, demand.Rms, r.SpeedDemand, curve, scratch);
        if (!c.ContCurveOk) c.Passed = false;
        if (!c.PeakCurveOk) c.Passed = false;

        c.ManufacturerName = r.Manufacturer;
        c.FamilyName = r.Family;
        c.DatabaseName = r.Catalog;
        c.MotorTypeID = in.MotorType;
        Kind::mSubTakeRetestRowValues(motor, c);
        c.RmsDemand = demand.Rms;
        c.PeakDemand = demand.Peak;
        c.DriveName = r.DriveName;
        if (Kind::mbFctUsesModel(in.MotorType)) {
            const DriveRecord* drive = testWithModel(binding, motor, r.DriveName, c);
            // Folds the model's verdicts into Passed, which so far reflects the catalog checks
            // alone.
            if (!c.ContCurveOk || !c.PeakCurveOk || !c.PretestOk || !c.ThermalOk) c.Passed = false;
            if (drive != nullptr) {
                if (!mbFctReadModelRatings<Kind>(binding, motor.ProductKey, drive->Dname, c)) c.Passed = false;
                c.DriveName = drive->Dname;
                c.dVoltage = drive->VsDefault;
                c.sVoltage = drive->VoltageText;  // as the drive gives it, without the window's supply text
            } else {
                // Without a tested drive the voltage is cleared, while DriveName keeps the
                // requested name. busVoltage was saved earlier and is not affected.
                c.dVoltage = 0;
            }
            c.AmbTemp = mvFctGetAmbientTemperature(r.Axis);
            c.OptPowerIndex = mnFctGetOptPowerIndex(r.Axis);
            c.ChkUserDefinedValue = mnFctGetChkUserDefinedValue(r.Axis);
            c.DriveVoltage = mdFctGetDriveVoltage(r.Axis);
        }
        mbFctAppendCandidate(results, c);
        n = mnFctGetCandidateCount(results);
        Kind::mSubUpdateMinima(c, loadAtMotor);
    }
    // Runs even when no motor was found. With Rate false, several motors can be appended first and
    // rated together by the last call.
    if (r.Rate) Kind::mSubRate(results, n, r.LoadInertia, r.Brake);
    return n;
}

}  // namespace

std::string msFctDriveNotInTableText(const std::string& driveName, const std::string& catalog) {
    return "The drive \"" + driveName + "\" is not in the drive table of " + catalog + ".";
}

int16_t mnFctEvaluateRotaryMotor(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, const std::string& manufacturer,
                                 const std::string& family, const std::string& productKey, const std::string& driveName,
                                 double loadInertia, double speedDemand, std::vector<RotaryCandidateRecord>& results,
                                 bool append, int16_t axis, bool rate, bool brake, MotorModelBinding& binding) {
    // The values follow the member order of RetestRequest. loadInertia and speedDemand are both
    // double, so swapping them would compile without an error.
    const RetestRequest r{catalog,     names,       databases, manufacturer, family, productKey, driveName,
                          loadInertia, speedDemand, append,    axis,         rate,   brake};
    return evaluateMotor<RotaryKind>(r, results, binding);
}

int16_t mnFctEvaluateLinearMotor(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, const std::string& manufacturer,
                                 const std::string& family, const std::string& productKey, const std::string& driveName,
                                 double speedDemand, std::vector<LinearCandidateRecord>& results, bool append,
                                 int16_t axis, bool rate, MotorModelBinding& binding) {
    // A linear motor has no load inertia and no brake to pass, so 0 and false fill those members.
    const RetestRequest r{catalog, names,       databases, manufacturer, family, productKey, driveName,
                          0,       speedDemand, append,    axis,         rate,   false};
    return evaluateMotor<LinearKind>(r, results, binding);
}
