#pragma once
// Screen-free rules of the requirements overview and of the selected-motor comparison: the
// percentage of what a motor offers over what the axis demands, its traffic-light colour, the
// inertia ratio colour, the mark of the selected motor's list row and its voltage text. One
// colour rule serves the overview cell and the mark, so the two agree at every boundary.
#include <cstdint>
#include <optional>
#include <string>

#include "catalog/candidate_records.h"

namespace selection {

enum class Margin { Met, Oversized, NotMet };

// The overview's limits (gdMinTorqueFactor ... gdMaxInertiaFactorDiscard).
struct OverviewLimits {
    double MinTorqueFactor = 1;
    double MaxTorqueFactor = 20;
    double MinInertiaFactor = 0.01;
    double MaxInertiaWarning = 6;
    double MaxInertiaDiscard = 10;
};
OverviewLimits CurrentOverviewLimits();

// available / required x 100; none when required is 0 or the quotient is not finite.
std::optional<double> Percentage(double available, double required);
// available / required; none likewise.
std::optional<double> Ratio(double numerator, double denominator);

// Speed and peak: met from 100 on; rated: met above 100 only. Rated and peak are oversized from
// 100 x MaxTorqueFactor on. None for an undefined percentage.
std::optional<Margin> SpeedMargin(std::optional<double> percent);
std::optional<Margin> RatedMargin(std::optional<double> percent, double maxTorqueFactor);
std::optional<Margin> PeakMargin(std::optional<double> percent, double maxTorqueFactor);
// Load-to-motor inertia ratio: not met below the minimum or above the discard factor, in the
// warning band (oversized colour) above the warning factor.
std::optional<Margin> InertiaMargin(std::optional<double> ratio, const OverviewLimits& limits);

struct Rgb {
    int R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb MarginColor(Margin margin);

// "<number> %", "<number> : 1"; "-" when undefined.
std::string PercentText(std::optional<double> percent);
std::string RatioText(std::optional<double> ratio);

// The check pictures: none shown, tick, cross.
enum class CheckImage { None, Checked, Unchecked };
// Torque-speed (force-speed) mark: none unless both curves were found.
CheckImage CurveImage(bool peakFound, bool contFound, bool peakOk, bool contOk);
// Pretest and thermal mark; none for a motor the search does not test with the motor model (every
// rotary type but the servo: steppers, direct drives).
CheckImage PretestImage(bool rotary, int16_t motorType, bool pretestOk, bool thermalOk);

// The mark in column 1 of the selected motor's list row.
enum class CompareMark { Ok, Failed, TorqueQuery, GearboxQuery, ForceQuery, NotFound };

struct CompareInputs {
    bool Rotary = true;
    bool Found = false;  // the re-test wrote a record
    std::optional<double> Speed, Rated, Peak;
    double MaxTorqueFactor = 20;
    bool PeakCurveFound = false, ContCurveFound = false, OverallPass = false;
    // Rotary: status kind 3; linear: status kind 2, whose 2 (rated force below the band) marks
    // "Force ?" as the search's verdict does, unless a failure was marked before.
    int16_t TorqueStatus = 0;
    int16_t InertiaStatus = 0;  // rotary: status kind 5
};
struct CompareOutcome {
    CompareMark Mark = CompareMark::Ok;
    bool Failed = false;
    std::optional<Margin> Speed, Rated, Peak;
};
CompareOutcome EvaluateComparison(const CompareInputs& in);

// What the overview reads of a candidate or of the re-test's record (basic units).
struct OverviewCandidate {
    int16_t MotorType = 0;
    double Rated = 0, Peak = 0, Inertia = 0, MaxSpeed = 0;
    double RmsDemand = 0, PeakDemand = 0;  // the demand with this motor
    bool PeakCurveFound = false, PeakCurveOk = false, ContCurveFound = false, ContCurveOk = false;
    bool PretestOk = false, ThermalOk = false, Passed = false;
    double GearRatio = 0, GearInertia = 0;  // a gear motor's: its values above are at its motor shaft
};
OverviewCandidate OverviewValuesOf(const RotaryCandidateRecord& r);
OverviewCandidate OverviewValuesOf(const LinearCandidateRecord& r);

// The candidate view's figures: speedRequired (the axis's) in the unit of the candidate's MaxSpeed,
// loadInertia (the chain's, at the axis's drive shaft) in the basic unit (rotary; linear has no
// ratio). A gear motor's speed and inertia ratio are those of its motor shaft, as the search has
// them.
struct OverviewFigures {
    std::optional<double> Speed, Rated, Peak, Ratio;
    std::optional<Margin> SpeedMargin, RatedMargin, PeakMargin, RatioMargin;
    CheckImage Curve = CheckImage::None, Pretest = CheckImage::None;
};
OverviewFigures CandidateFigures(const OverviewCandidate& c, bool rotary, double speedRequired, double loadInertia,
                                 const OverviewLimits& limits);

// Column 4 of the selected motor's row, from the re-test's record.
std::string ComparisonVoltageText(const RotaryCandidateRecord& r);
std::string ComparisonVoltageText(const LinearCandidateRecord& r);

}  // namespace selection
