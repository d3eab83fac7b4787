#pragma once
// The two kinds of the catalog search and the re-test: rotary motors (torque) and linear motors
// (force). One search (catalog_search.cpp) and one re-test (motor_retest.cpp) serve both kinds;
// each kind says here what it does differently.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "catalog/candidate_records.h"
#include "catalog/curve_point_record.h"
#include "catalog/linear_search.h"
#include "catalog/rotary_search.h"
#include "catalog/search_support.h"

class MotorModelBinding;
class PerformanceTable;

// The demand of the axis with a motor: RMS and peak in the basic unit of torque (force) and,
// rotary when asked for, the torque of every side of a segment (unit 55, calc/segment_peak.h)
// with the motor's inertia.
struct MotorDemand {
    bool Computed = false;
    double Rms = 0;
    double Peak = 0;
    std::vector<double> SideTorques;
    std::string Failure;
};

// What the catalog checks of a pair read besides the candidate.
struct PairCheckInput {
    int16_t Axis = 0;
    int16_t MotorType = 0;
    bool Brake = false;
    double LoadInertia = 0;
    double RequiredSpeed = 0;
    const std::vector<double>* SideSpeeds = nullptr;  // per side of a segment, as the curve checks take them
    double SpeedRatio = 0;
    // The side torques of the demand to check the peak curve with; none: solved from the axis.
    const MotorDemand* Demand = nullptr;
    int16_t Sides = 0;
};

// A reusable force curve for the linear curve checks.
struct CurveScratch {
    std::vector<CurvePoint> Force;
};

// The kind's rules; defined for the two kinds in search_kinds.cpp.
template <bool Rotary>
struct SearchKind {
    using Candidate = std::conditional_t<Rotary, RotaryCandidateRecord, LinearCandidateRecord>;
    using Arguments = std::conditional_t<Rotary, RotarySearchArguments, LinearSearchArguments>;
    static constexpr bool kRotary = Rotary;
    static constexpr const char* kRatingsWord = Rotary ? "torques" : "forces";
    static constexpr const char* kDemandWord = Rotary ? "torque" : "force";

    // Motor speed over the axis's speed: a gear motor's ratio (its data are those of its motor
    // shaft), else 1.
    static double mdFctMotorSpeedFactor(const Candidate& c);
    static void mSubResetMinima();
    // The running minima of the demand, a gear motor's taken at its gearhead's output (demand times
    // the ratio) so that the scores of gear and direct motors compare what they do for the axis.
    static void mSubUpdateMinima(const Candidate& c, double loadAtMotor);
    static void mSubRate(std::vector<Candidate>& candidates, int16_t count, double loadInertia, bool brake);

    // Search step 4.1: the motor row's values, everything else empty.
    static Candidate workingRecord(const MotorRow& row);
    // The pairing of a motor without Drives rows: its own rated and peak values.
    static PairingRow pseudoPairing(const MotorRow& row);
    static void mSubTakePairing(const PairingRow& pairing, Candidate& c);
    static void mSubComputeDemand(int16_t axis, const Candidate& c, bool brake, bool jerk, bool segments,
                                  MotorDemand& d);
    // Rotary: only the servo families go through the motor model and are filtered by product
    // status; linear: every family.
    static bool mbFctUsesModel(int16_t motorType);
    // Rotary steppers are checked against their continuous curve first.
    static bool mbFctFirstCurveIsPeak(int16_t motorType);
    static int16_t mnFctGetCurve(const PerformanceTable& table, const Candidate& c, double busVoltage,
                                 std::vector<CurvePointRecord>& curve, bool peak, bool& found);
    static int16_t mnFctGetCurve(const std::string& catalog, const std::vector<std::string>& names,
                                 const CatalogDatabaseList& databases, const Candidate& c, double busVoltage,
                                 std::vector<CurvePointRecord>& curve, bool peak, bool& found);
    // The checks on the catalog values (rotary: continuous torque, brake, inertia ratio and speed;
    // linear: speed); returns the load inertia at the motor (linear 0).
    static double mdFctSetDemandChecks(Candidate& c, double rms, const PairCheckInput& in);
    // The curve checks of the pair's motor (its speeds at the motor shaft).
    static bool mbFctCheckPeakCurve(const Candidate& c, const std::vector<CurvePointRecord>& curve,
                                    const PairCheckInput& in, CurveScratch& scratch);
    static bool mbFctCheckContCurve(const Candidate& c, double rms, double requiredSpeed,
                                    const std::vector<CurvePointRecord>& curve, CurveScratch& scratch);
    // The search's pass before the curve verdicts: with performance rows for the pair the
    // catalog values are judged by the curves.
    static bool mbFctPassedBeforeCurves(const Candidate& c, bool curvesFound);
    // The re-test's pass before the curve verdicts.
    static bool mbFctRetestPassed(const Candidate& c);
    // The model's continuous and peak values at standstill; throws when the model cannot say.
    static void mSubReadModelRatings(MotorModelBinding& binding, Candidate& c);
    // The motor row's values that the search appends with a candidate, and those of the re-test.
    static void mSubTakeRowValues(const MotorRow& row, Candidate& c);
    static void mSubTakeRetestRowValues(const MotorRow& row, Candidate& c);
    // The per-segment speeds and (rotary) the speed ratio the re-test checks the curves with.
    static void mSubGetSideSpeeds(int16_t axis, std::vector<double>& speeds, double& ratio);
    static bool mbFctIsExcludedModelPair(const std::string& family, const std::string& drive, const ExclusionLists& ex);
};

extern template struct SearchKind<true>;
extern template struct SearchKind<false>;
using RotaryKind = SearchKind<true>;
using LinearKind = SearchKind<false>;

// The model's continuous and peak values into c; False, with the failure reported on the
// binding, when the model cannot give them.
template <typename Kind>
bool mbFctReadModelRatings(MotorModelBinding& binding, const std::string& productKey, const std::string& driveName,
                           typename Kind::Candidate& c);

// The catalog search of one family for either kind (rotary_search.h, linear_search.h).
template <typename Kind>
int16_t mnFctRunCatalogSearch(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                              typename Kind::Arguments& arguments, std::vector<typename Kind::Candidate>& candidates,
                              MotorModelBinding& binding);
