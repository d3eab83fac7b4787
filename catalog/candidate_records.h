#pragma once
// Candidate records: one motor-drive pair found in a catalog and tested against one axis.
// Self-contained (types and array helpers only), so that the ranking and the windows can use them.
//
// A candidate array is a std::vector whose elements 0 to n - 1 hold the n candidates and whose
// last element n is an empty spare; n, the upper index, is the candidate count. Every motor value
// of a candidate is a value in the basic unit of its unit type.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Sort orders of a candidate list: 0 torque (force), 1 product key, 2 drive, 3 voltage.
inline constexpr int kCandidateSortOrders = 4;
// The row of an order not computed yet.
inline constexpr int16_t kCandidateRowUnset = -1;
// The most candidates an array holds: the count is a 16-bit value.
inline constexpr int16_t kMaxCandidates = 32767;

struct RotaryCandidateRecord {
    std::string ManufacturerName;
    std::string FamilyName;
    std::string ProductKey;
    std::string DriveName;
    std::string DatabaseName;
    int16_t MotorTypeID = 0;
    int16_t MotorID = 0;
    int16_t DriveID = 0;
    double NominalTorque = 0;
    double MaxTorque = 0;
    double Inertia = 0;
    double MaxSpeed = 0;
    double Kt = 0;
    double Weight = 0;
    double BrakeInertia = 0;
    double BrakeWeight = 0;
    double GearRatio = 0;
    double GearInertia = 0;
    double dVoltage = 0;
    std::string sVoltage;
    double AmbTemp = 0;
    int16_t OptPowerIndex = 0;
    int16_t ChkUserDefinedValue = 0;
    double DriveVoltage = 0;
    double ExtraValue1 = 0;
    double ExtraValue2 = 0;
    double ExtraValue3 = 0;
    bool Passed = false;
    bool WithinInertiaWarning = false;
    bool WithinTorqueFactors = false;
    bool ContTorqueOk = false;
    bool ReservedCheckOk = false;
    bool InertiaRatioOk = false;
    bool SpeedOk = false;
    bool PeakCurveFound = false;
    bool PeakCurveOk = false;
    bool ContCurveFound = false;
    bool ContCurveOk = false;
    bool CurveDataOk = false;
    bool BrakeOk = false;
    bool ExtraLimit1Ok = false;
    bool ExtraLimit2Ok = false;
    bool PretestOk = false;
    std::string PretestText;
    bool ThermalOk = false;
    std::string ThermalText;
    double Score = 0;
    double RmsDemand = 0;
    double PeakDemand = 0;
    bool CandidateSortDone = false;
    std::array<int16_t, kCandidateSortOrders> CandidateSortRow{};

    bool operator==(const RotaryCandidateRecord&) const = default;
};

struct LinearCandidateRecord {
    std::string ManufacturerName;
    std::string FamilyName;
    std::string ProductKey;
    std::string DriveName;
    std::string DatabaseName;
    int16_t MotorTypeID = 0;
    int16_t MotorID = 0;
    int16_t DriveID = 0;
    double NominalForce = 0;
    double MaxForce = 0;
    double MaxSpeed = 0;    // the catalog's MaxSpeed times 1000
    double ForcerMass = 0;  // the catalog's ForcerMass as a weight (unit 49 to unit 51)
    double MotorKb = 0;
    double Weight = 0;
    double RmsDemand = 0;
    double PeakDemand = 0;
    double FrictionForce = 0;
    int16_t OptPowerIndex = 0;
    int16_t ChkUserDefinedValue = 0;
    double dVoltage = 0;
    std::string sVoltage;
    double AmbTemp = 0;
    double DriveVoltage = 0;
    bool Passed = false;
    bool WithinTorqueFactors = false;
    // Set by the rating: the rated force is below gdMinTorqueFactor x the RMS demand (the pair
    // reads "Force ?" when it passed, and is never the optimum).
    bool ForceBelowRange = false;
    bool ContForceOk = false;
    bool ReservedCheckOk = false;
    bool SpeedOk = false;
    bool PeakCurveFound = false;
    bool PeakCurveOk = false;
    bool ContCurveFound = false;
    bool ContCurveOk = false;
    bool CurveDataOk = false;
    bool BrakeOk = false;
    double Score = 0;
    bool PretestOk = false;
    std::string PretestText;
    bool ThermalOk = false;
    std::string ThermalText;
    bool CandidateSortDone = false;
    std::array<int16_t, kCandidateSortOrders> CandidateSortRow{};

    bool operator==(const LinearCandidateRecord&) const = default;
};

// Starts an array: the spare element alone.
template <typename Candidate>
void mSubStartCandidateArray(std::vector<Candidate>& candidates) {
    candidates.assign(1, Candidate{});
}

// The candidate count: the array's upper index (0 for an array without elements).
template <typename Candidate>
int16_t mnFctGetCandidateCount(const std::vector<Candidate>& candidates) {
    if (candidates.empty()) return 0;
    return static_cast<int16_t>(std::min<std::size_t>(candidates.size() - 1, kMaxCandidates));
}

// Fills the spare element with the candidate and adds a new spare. False, with the array as it
// was, when the array already holds kMaxCandidates candidates: the count cannot grow further.
template <typename Candidate>
bool mbFctAppendCandidate(std::vector<Candidate>& candidates, const Candidate& candidate) {
    if (candidates.empty()) candidates.emplace_back();
    if (candidates.size() - 1 >= static_cast<std::size_t>(kMaxCandidates)) return false;
    candidates.back() = candidate;
    candidates.emplace_back();
    return true;
}

// The re-test results of the selected motor and drive of the axis last compared (record 0 is
// read by the requirements overview and the report).
extern std::vector<RotaryCandidateRecord> gSelectedMotorCheck;
extern std::vector<LinearCandidateRecord> gLinearSelectedMotorCheck;
