/*
 * Compares what a motor offers with what the axis demands and turns the result into margins,
 * colours, texts and check pictures. Both record kinds are first reduced to one common structure,
 * from which CandidateFigures computes the overview cells. EvaluateComparison applies the same
 * margin rules to a re-tested motor and derives its list mark from them. A quotient that cannot be
 * formed travels as an empty optional through each step, ending as a dash in the text and without
 * a margin.
 */
#include "selection/logic/overview_rules.h"

#include <cmath>

#include "calc/gear_motor.h"
#include "catalog/candidate_rating.h"
#include "catalog/search_kinds.h"
#include "core/number_helpers.h"
#include "core/settings.h"

namespace selection {

OverviewLimits CurrentOverviewLimits() {
    // Positional, so the order must match the fields of OverviewLimits. The settings are read on
    // each call, so a changed setting applies from the next call on.
    return {gdMinTorqueFactor, gdMaxTorqueFactor, gdMinInertiaFactor, gdMaxInertiaFactorWarning,
            gdMaxInertiaFactorDiscard};
}

std::optional<double> Ratio(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    const double q = numerator / denominator;
    // Catches what the zero test cannot: an overflowing quotient or an operand that is already
    // infinite or not a number.
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

std::optional<double> Percentage(double available, double required) {
    auto q = Ratio(available, required);
    if (!q) return q;
    return *q * 100;
}

std::optional<Margin> SpeedMargin(std::optional<double> p) {
    if (!p) return std::nullopt;
    return *p >= 100 ? Margin::Met : Margin::NotMet;
}

std::optional<Margin> RatedMargin(std::optional<double> p, double maxTorqueFactor) {
    if (!p) return std::nullopt;
    // With a factor of 20, 2000 % is oversized, 101 % is met and exactly 100 % is not met. The
    // upper limit goes first because such values also exceed 100.
    if (*p >= 100 * maxTorqueFactor) return Margin::Oversized;
    return *p > 100 ? Margin::Met : Margin::NotMet;
}

std::optional<Margin> PeakMargin(std::optional<double> p, double maxTorqueFactor) {
    if (!p) return std::nullopt;
    if (*p >= 100 * maxTorqueFactor) return Margin::Oversized;
    return *p >= 100 ? Margin::Met : Margin::NotMet;
}

std::optional<Margin> InertiaMargin(std::optional<double> ratio, const OverviewLimits& l) {
    if (!ratio) return std::nullopt;
    // The discard limit is tested before the warning limit, since a ratio above it exceeds both.
    // With the default limits, 6 is met, 6.5 and 10 are oversized, and 10.1 and 0.005 are not met.
    if (*ratio < l.MinInertiaFactor || *ratio > l.MaxInertiaDiscard) return Margin::NotMet;
    if (*ratio > l.MaxInertiaWarning) return Margin::Oversized;
    return Margin::Met;
}

Rgb MarginColor(Margin margin) {
    switch (margin) {
        case Margin::Met: return {0, 128, 0};
        case Margin::Oversized: return {128, 128, 0};
        // Leaves the switch for the red below, which also covers a value outside the enumerators.
        case Margin::NotMet: break;
    }
    return {255, 0, 0};
}

std::string PercentText(std::optional<double> p) { return p ? msFctFormatNumber(*p) + " %" : "-"; }
std::string RatioText(std::optional<double> r) { return r ? msFctFormatNumber(*r) + " : 1" : "-"; }

CheckImage CurveImage(bool peakFound, bool contFound, bool peakOk, bool contOk) {
    if (!peakFound || !contFound) return CheckImage::None;
    return peakOk && contOk ? CheckImage::Checked : CheckImage::Unchecked;
}

CheckImage PretestImage(bool rotary, int16_t motorType, bool pretestOk, bool thermalOk) {
    if (rotary ? !RotaryKind::mbFctUsesModel(motorType) : !LinearKind::mbFctUsesModel(motorType))
        return CheckImage::None;
    return pretestOk && thermalOk ? CheckImage::Checked : CheckImage::Unchecked;
}

CompareOutcome EvaluateComparison(const CompareInputs& in) {
    CompareOutcome out;
    // An empty margin differs from NotMet and so counts as no failure. Failed and Mark are
    // separate results: a shortfall sets Failed in any case, but the mark only when the caller
    // asks for it.
    auto fail = [&](std::optional<Margin> m, bool mark) {
        if (m != Margin::NotMet) return;
        out.Failed = true;
        if (mark) out.Mark = CompareMark::Failed;
    };
    out.Speed = SpeedMargin(in.Speed);
    fail(out.Speed, true);
    out.Rated = RatedMargin(in.Rated, in.MaxTorqueFactor);
    // A rated shortfall marks the row only if there was no continuous curve. With 90 % and a curve
    // found, Failed is set and Mark stays Ok, leaving the mark to the later tests.
    fail(out.Rated, !in.ContCurveFound);
    if (in.Rotary && in.TorqueStatus == 3 && !out.Failed) out.Mark = CompareMark::TorqueQuery;
    // Tests the mark, where the rotary line tests Failed: a linear motor with a rated shortfall
    // that left the mark at Ok can still get the force query.
    if (!in.Rotary && in.TorqueStatus == 2 && out.Mark == CompareMark::Ok) out.Mark = CompareMark::ForceQuery;
    out.Peak = PeakMargin(in.Peak, in.MaxTorqueFactor);
    // Comes after the queries, so a peak shortfall without a peak curve replaces a query mark with
    // Failed.
    fail(out.Peak, !in.PeakCurveFound);
    if (in.Rotary) {
        const int16_t s = in.InertiaStatus;
        if (s == 6 || s == 7 || s == 9) {
            out.Failed = true;
            out.Mark = CompareMark::Failed;
        } else if (s == 8 && !out.Failed) {
            out.Mark = CompareMark::GearboxQuery;
        }
    }
    if (in.Found && !in.OverallPass) out.Mark = CompareMark::Failed;
    // Last, so that a missing record overrides whatever mark the other inputs produced.
    if (!in.Found) {
        out.Mark = CompareMark::NotFound;
        out.Failed = true;
    }
    return out;
}

OverviewCandidate OverviewValuesOf(const RotaryCandidateRecord& r) {
    // The first fourteen values are positional and follow the member order of OverviewCandidate.
    // Several neighbours share a type, so a swapped pair would still compile.
    OverviewCandidate c{r.MotorTypeID, r.NominalTorque, r.MaxTorque,      r.Inertia,     r.MaxSpeed,
                        r.RmsDemand,   r.PeakDemand,    r.PeakCurveFound, r.PeakCurveOk, r.ContCurveFound,
                        r.ContCurveOk, r.PretestOk,     r.ThermalOk,      r.Passed};
    c.GearRatio = r.GearRatio;
    c.GearInertia = r.GearInertia;
    return c;
}

OverviewCandidate OverviewValuesOf(const LinearCandidateRecord& r) {
    // Inertia is 0 and the gear values keep their zero defaults, as a linear candidate has no
    // inertia ratio.
    return {r.MotorTypeID, r.NominalForce,   r.MaxForce,    0,
            r.MaxSpeed,    r.RmsDemand,      r.PeakDemand,  r.PeakCurveFound,
            r.PeakCurveOk, r.ContCurveFound, r.ContCurveOk, r.PretestOk,
            r.ThermalOk,   r.Passed};
}

OverviewFigures CandidateFigures(const OverviewCandidate& c, bool rotary, double speedRequired, double loadInertia,
                                 const OverviewLimits& l) {
    OverviewFigures f;
    f.Speed = Percentage(c.MaxSpeed, speedRequired * mdFctGearSpeedFactor(c.GearRatio));
    f.SpeedMargin = SpeedMargin(f.Speed);
    // The demand is raised by the minimum factor first: 15 offered against 10 demanded at a factor
    // of 1.5 gives 100 %, which is not met here but would be met for the peak. A demand of 0 gives
    // no percentage.
    f.Rated = Percentage(c.Rated, l.MinTorqueFactor * c.RmsDemand);
    f.RatedMargin = RatedMargin(f.Rated, l.MaxTorqueFactor);
    f.Peak = Percentage(c.Peak, l.MinTorqueFactor * c.PeakDemand);
    f.PeakMargin = PeakMargin(f.Peak, l.MaxTorqueFactor);
    // For a linear motor the ratio and its margin stay empty.
    if (rotary) {
        f.Ratio = Ratio(mdFctGetLoadInertiaAtMotor(loadInertia, c.GearRatio, c.GearInertia), c.Inertia);
        f.RatioMargin = InertiaMargin(f.Ratio, l);
    }
    f.Curve = CurveImage(c.PeakCurveFound, c.ContCurveFound, c.PeakCurveOk, c.ContCurveOk);
    f.Pretest = PretestImage(rotary, c.MotorType, c.PretestOk, c.ThermalOk);
    return f;
}

namespace {
std::string userSupplyText(int16_t userDefined, const std::string& supplyText, double driveVoltage,
                           int16_t powerIndex) {
    if (userDefined == 0) return supplyText;
    return msFctFormatNumber(driveVoltage) + (powerIndex == 0 ? " VAC" : " VDC");
}
}  // namespace

std::string ComparisonVoltageText(const RotaryCandidateRecord& r) {
    if (r.MotorTypeID == 12) return userSupplyText(r.ChkUserDefinedValue, r.sVoltage, r.DriveVoltage, r.OptPowerIndex);
    if (r.dVoltage == 0) return "N/A";
    std::string text = msFctFormatNumber(r.dVoltage);
    const std::string& key = r.ProductKey;
    // Takes the three characters before the last one, so a key ABCDEFG adds DEF; the next line
    // takes the last three, EFG. The length tests keep the unsigned subtraction from wrapping
    // around.
    if (r.MotorTypeID == 15 && key.size() >= 4) text += " " + key.substr(key.size() - 4, 3);
    if (r.MotorTypeID == 200 && key.size() >= 3) text += " " + key.substr(key.size() - 3);
    return text;
}

std::string ComparisonVoltageText(const LinearCandidateRecord& r) {
    return userSupplyText(r.ChkUserDefinedValue, r.sVoltage, r.DriveVoltage, r.OptPowerIndex);
}

}  // namespace selection
