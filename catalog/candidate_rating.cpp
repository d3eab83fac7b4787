/*
 * Grades candidates in two stages tied together by shared minima. Each reported demand can lower
 * the running minima; afterwards the rating turns the final minima into reference ratings and
 * writes flags and a score into each record. A reset has to come before a new search and the
 * rating after the last update, otherwise scores refer to demands of another or unfinished set.
 * Rotary and linear searches keep separate minima.
 */
#include "catalog/candidate_rating.h"

#include <algorithm>

#include "calc/gear_motor.h"
#include "core/settings.h"

double gdSearchMinA = 0;
double gdSearchMinB = 0;
double gdSearchMinC = 0;
double gdLinearSearchMinA = 0;
double gdLinearSearchMinB = 0;

namespace {

void takeMinimum(double& minimum, double value) {
    // 0 means no demand seen yet, so a demand of 0 is replaced by the next one: 0, 4, 3 ends at 3.
    if (minimum == 0 || value < minimum) minimum = value;
}

bool withinBand(double value, double demand) {
    return gdMinTorqueFactor * demand <= value && value <= gdMaxTorqueFactor * demand;
}

template <typename Candidate>
std::size_t boundedCount(const std::vector<Candidate>& candidates, int16_t count) {
    return std::min<std::size_t>(count < 0 ? 0 : static_cast<std::size_t>(count), candidates.size());
}

}  // namespace

void mSubResetRotaryMinima() {
    gdSearchMinA = 0;
    gdSearchMinB = 0;
    gdSearchMinC = 0;
}

void mSubResetLinearMinima() {
    gdLinearSearchMinA = 0;
    gdLinearSearchMinB = 0;
}

void mSubUpdateRotaryMinima(double rmsDemand, double peakDemand, double loadInertiaAtMotor) {
    takeMinimum(gdSearchMinA, rmsDemand);
    takeMinimum(gdSearchMinB, peakDemand);
    takeMinimum(gdSearchMinC, loadInertiaAtMotor);
}

void mSubUpdateLinearMinima(double rmsDemand, double peakDemand) {
    takeMinimum(gdLinearSearchMinA, rmsDemand);
    takeMinimum(gdLinearSearchMinB, peakDemand);
}

double mdFctGetLoadInertiaAtMotor(double loadInertia, double gearRatio, double gearInertia) {
    // Load inertia falls with the square of the ratio: 50 through ratio 5 with gear inertia 1 is
    // 50 / 25 + 1 = 3. A ratio of 0 or less counts as no gear, and the gear inertia is left out.
    return gearRatio > 0 ? loadInertia / (gearRatio * gearRatio) + gearInertia : loadInertia;
}

bool mbFctGetInertiaRatio(double loadInertiaAtMotor, double inertia, double brakeInertia, bool brake, double& ratio) {
    const double rotor = brake ? inertia + brakeInertia : inertia;
    ratio = 0;
    // Without rotor inertia no ratio exists; the false result keeps the 0 in ratio from being read
    // as a perfect match.
    if (rotor == 0) return false;
    ratio = loadInertiaAtMotor / rotor;
    return true;
}

double mdFctScoreTerm(double weight, double value, double reference) {
    const double divisor = value >= reference ? value : reference;
    if (divisor == 0) return 0;
    // The term falls off on both sides of the reference: with weight 90 and reference 10, a value
    // of 20 and a value of 5 both give 45.
    return value >= reference ? weight * reference / value : weight * value / reference;
}

void mSubRateRotaryResults(std::vector<RotaryCandidateRecord>& candidates, int16_t count, double loadInertia,
                           bool brake) {
    const std::size_t n = boundedCount(candidates, count);
    const double refA = gdSearchMinA * gdMinTorqueFactor;
    const double refB = gdSearchMinB * gdMinTorqueFactor;
    for (std::size_t k = 0; k < n; ++k) {
        RotaryCandidateRecord& c = candidates[k];
        c.WithinInertiaWarning = false;
        c.WithinTorqueFactors = false;
        // The flags hold a candidate against its own demand, while the score below measures it
        // against the smallest demands of the search.
        if (c.Passed && withinBand(c.NominalTorque, c.RmsDemand) && withinBand(c.MaxTorque, c.PeakDemand)) {
            c.WithinTorqueFactors = true;
            double ratio = 0;
            const double atMotor = mdFctGetLoadInertiaAtMotor(loadInertia, c.GearRatio, c.GearInertia);
            if (mbFctGetInertiaRatio(atMotor, c.Inertia, c.BrakeInertia, brake, ratio) &&
                ratio <= gdMaxInertiaFactorWarning)
                c.WithinInertiaWarning = true;
        }
        // A gear motor's ratings count at its gearhead's output, as its demand does in the minima.
        const double i = mdFctGearSpeedFactor(c.GearRatio);
        c.Score = mdFctScoreTerm(90, c.NominalTorque * i, refA) + mdFctScoreTerm(10, c.MaxTorque * i, refB);
    }
}

void mSubRateLinearResults(std::vector<LinearCandidateRecord>& candidates, int16_t count) {
    const std::size_t n = boundedCount(candidates, count);
    const double refA = gdLinearSearchMinA * gdMinTorqueFactor;
    const double refB = gdLinearSearchMinB * gdMinTorqueFactor;
    for (std::size_t k = 0; k < n; ++k) {
        LinearCandidateRecord& c = candidates[k];
        c.WithinTorqueFactors =
            c.Passed && withinBand(c.NominalForce, c.RmsDemand) && withinBand(c.MaxForce, c.PeakDemand);
        c.ForceBelowRange = c.NominalForce < gdMinTorqueFactor * c.RmsDemand;
        // Both ratings exactly at their references give 90 + 10 = 100, the highest score.
        c.Score = mdFctScoreTerm(90, c.NominalForce, refA) + mdFctScoreTerm(10, c.MaxForce, refB);
    }
}
