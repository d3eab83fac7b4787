/*
 * Ranks candidates by repeated selection: each round picks the smallest record not yet placed and
 * writes the round number into that record, so the vector itself stays in place and several orders
 * can exist side by side. The public sorts supply keys to two shared templates, one numeric and
 * one for texts. Position lookups and the optimum search read the rows back, so the matching sort
 * has to run first. The optimum search also needs the flags and scores that the rating step fills
 * in.
 */
#include "catalog/candidate_orders.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/number_helpers.h"
#include "core/unit_codes.h"

namespace {

template <typename Candidate>
std::size_t recordCount(const std::vector<Candidate>& candidates) {
    return static_cast<std::size_t>(mnFctGetCandidateCount(candidates));
}

// True when the order is to be computed: records exist and record 0 has no row for it yet.
template <typename Candidate>
bool startOrder(std::vector<Candidate>& candidates, int16_t order) {
    const std::size_t n = recordCount(candidates);
    if (n == 0) return false;
    // Record 0 stands for the whole list: rows must be back at the unset value before an order is
    // computed afresh, for example after records change.
    if (candidates[0].CandidateSortRow[static_cast<std::size_t>(order)] != kCandidateRowUnset) return false;
    // The done flags are shared by the orders, and a finished sort leaves them set; without this
    // reset the next order would find nothing to place.
    for (std::size_t k = 0; k < n; ++k) candidates[k].CandidateSortDone = false;
    return true;
}

// Selection of the smallest key per row; key(record) gives the torque (force) key.
template <typename Candidate, typename Key>
void sortByValue(std::vector<Candidate>& candidates, int16_t order, Key key) {
    if (!startOrder(candidates, order)) return;
    const std::size_t n = recordCount(candidates);
    for (std::size_t row = 0; row < n; ++row) {
        std::size_t best = n;
        double bestKey = -1.0;
        for (std::size_t k = 0; k < n; ++k) {
            if (candidates[k].CandidateSortDone) continue;
            const double value = key(candidates[k]);
            // The value -1.0 marks a round with no pick yet, so keys have to stay clear of it. The
            // strict comparison leaves the earlier record in front on a tie: keys 7, 3, 3 get rows
            // 2, 0, 1.
            if (bestKey == -1.0 || value < bestKey) {
                best = k;
                bestKey = value;
            }
        }
        if (best == n) break;
        candidates[best].CandidateSortDone = true;
        candidates[best].CandidateSortRow[static_cast<std::size_t>(order)] = static_cast<int16_t>(row);
    }
}

using TextKeys = std::array<std::string, 3>;

// Selection by three texts; keys(k, out) fills the three keys of record k.
template <typename Candidate, typename Keys>
void sortByTexts(std::vector<Candidate>& candidates, int16_t order, Keys keys) {
    if (!startOrder(candidates, order)) return;
    const std::size_t n = recordCount(candidates);
    std::vector<TextKeys> all(n);
    // Keys are built once per record up front, because the rounds below compare them on the order
    // of n squared times.
    for (std::size_t k = 0; k < n; ++k) keys(k, all[k]);
    for (std::size_t row = 0; row < n; ++row) {
        std::size_t best = n;
        for (std::size_t k = 0; k < n; ++k) {
            if (candidates[k].CandidateSortDone) continue;
            // For first keys empty, B, A the empty record is picked, replaced by B unread, and A
            // then wins row 0; B takes row 1 and the empty one row 2.
            if (best == n || all[best][0].empty()) {
                best = k;
                continue;
            }
            // A later key counts only while the earlier ones are equal. When all three match, the
            // loop ends without a change and the record found first stays ahead.
            for (std::size_t level = 0; level < 3; ++level) {
                const int c = all[k][level].compare(all[best][level]);  // by character code
                if (c == 0) continue;
                if (c < 0) best = k;
                break;
            }
        }
        if (best == n) break;
        candidates[best].CandidateSortDone = true;
        candidates[best].CandidateSortRow[static_cast<std::size_t>(order)] = static_cast<int16_t>(row);
    }
}

std::string userDefinedSupply(double voltage, int16_t optPowerIndex) {
    return msFctFormatNumber(voltage) + (optPowerIndex != 0 ? " VDC" : " VAC");
}

std::string rightChars(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : text.substr(text.size() - n);
}

template <typename Candidate>
int16_t findRow(const std::vector<Candidate>& candidates, int16_t order, int16_t position) {
    if (order < 0 || order >= kCandidateSortOrders) return -1;
    const std::size_t n = recordCount(candidates);
    for (std::size_t k = 0; k < n; ++k)
        if (candidates[k].CandidateSortRow[static_cast<std::size_t>(order)] == position) return static_cast<int16_t>(k);
    return -1;
}

template <typename Candidate, typename Qualifies, typename InRange>
int16_t optimumRow(const std::vector<Candidate>& candidates, int16_t order, bool& fallback, Qualifies qualifies,
                   InRange inRange) {
    fallback = false;
    const std::size_t n = recordCount(candidates);
    int16_t bestRow = -1;
    double bestScore = 0;
    // Walking by list row instead of by array index makes a tie go to the candidate shown higher:
    // scores 80, 95, 95 in rows 1 to 3 return 2. Rows count from 1 here, positions from 0 in the
    // lookup.
    for (std::size_t r = 1; r <= n; ++r) {
        const int16_t k = findRow(candidates, order, static_cast<int16_t>(r - 1));
        if (k < 0) continue;
        const Candidate& c = candidates[static_cast<std::size_t>(k)];
        if (qualifies(c) && c.Score > bestScore) {
            bestRow = static_cast<int16_t>(r);
            bestScore = c.Score;
        }
    }
    if (bestRow != -1 || n == 0) return bestRow;
    // One candidate inside the torque factors is enough to withhold the fallback, even though it
    // failed to qualify, for instance through its inertia ratio.
    for (std::size_t k = 0; k < n; ++k)
        if (inRange(candidates[k])) return -1;
    fallback = true;
    return 1;
}

}  // namespace

void mSubSortRotaryResultsByTorque(std::vector<RotaryCandidateRecord>& candidates) {
    // The small share of the peak mainly separates equal continuous ratings: 5 with peak 12 gives
    // 5.12 and precedes 5 with peak 15 at 5.15.
    sortByValue(candidates, kOrderTorque,
                [](const RotaryCandidateRecord& c) { return c.NominalTorque + 0.01 * c.MaxTorque; });
}

void mSubSortRotaryResultsByProductKey(std::vector<RotaryCandidateRecord>& candidates) {
    sortByTexts(candidates, kOrderProductKey, [&](std::size_t k, TextKeys& t) {
        t = {candidates[k].ProductKey, candidates[k].DriveName,
             mvFctGetResultFieldText(candidates, static_cast<int16_t>(k))};
    });
}

void mSubSortRotaryResultsByDriveAmp(std::vector<RotaryCandidateRecord>& candidates) {
    sortByTexts(candidates, kOrderDrive, [&](std::size_t k, TextKeys& t) {
        t = {candidates[k].DriveName, candidates[k].ProductKey,
             mvFctGetResultFieldText(candidates, static_cast<int16_t>(k))};
    });
}

void mSubSortRotaryResultsByVoltage(std::vector<RotaryCandidateRecord>& candidates) {
    sortByTexts(candidates, kOrderVoltage, [&](std::size_t k, TextKeys& t) {
        // Voltages are ordered as text, not as numbers, so "230" comes before "48" because 2
        // precedes 4; "N/A" follows texts that begin with a digit.
        t = {mvFctGetResultFieldText(candidates, static_cast<int16_t>(k)), candidates[k].ProductKey,
             candidates[k].DriveName};
    });
}

void mSubSortLinearResultsByForce(std::vector<LinearCandidateRecord>& candidates) {
    sortByValue(candidates, kOrderTorque,
                [](const LinearCandidateRecord& c) { return c.NominalForce + 0.01 * c.MaxForce; });
}

void mSubSortLinearResultsByProductKey(std::vector<LinearCandidateRecord>& candidates) {
    sortByTexts(candidates, kOrderProductKey, [&](std::size_t k, TextKeys& t) {
        t = {candidates[k].ProductKey, candidates[k].DriveName, candidates[k].sVoltage};
    });
}

void mSubSortLinearResultsByDriveAmp(std::vector<LinearCandidateRecord>& candidates) {
    sortByTexts(candidates, kOrderDrive, [&](std::size_t k, TextKeys& t) {
        t = {candidates[k].DriveName, candidates[k].ProductKey, candidates[k].sVoltage};
    });
}

void mSubSortLinearResultsByVoltage(std::vector<LinearCandidateRecord>& candidates) {
    sortByTexts(candidates, kOrderVoltage, [&](std::size_t k, TextKeys& t) {
        t = {candidates[k].sVoltage, candidates[k].ProductKey, candidates[k].DriveName};
    });
}

void mSubSortRotaryResults(std::vector<RotaryCandidateRecord>& candidates, int16_t order) {
    switch (order) {
        case kOrderTorque: mSubSortRotaryResultsByTorque(candidates); break;
        case kOrderProductKey: mSubSortRotaryResultsByProductKey(candidates); break;
        case kOrderDrive: mSubSortRotaryResultsByDriveAmp(candidates); break;
        case kOrderVoltage: mSubSortRotaryResultsByVoltage(candidates); break;
        default: break;
    }
}

void mSubSortLinearResults(std::vector<LinearCandidateRecord>& candidates, int16_t order) {
    switch (order) {
        case kOrderTorque: mSubSortLinearResultsByForce(candidates); break;
        case kOrderProductKey: mSubSortLinearResultsByProductKey(candidates); break;
        case kOrderDrive: mSubSortLinearResultsByDriveAmp(candidates); break;
        case kOrderVoltage: mSubSortLinearResultsByVoltage(candidates); break;
        default: break;
    }
}

std::string mvFctGetResultFieldText(const std::vector<RotaryCandidateRecord>& candidates, int16_t k) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (k < 0 || static_cast<std::size_t>(k) >= candidates.size())
        throw std::out_of_range("candidate " + std::to_string(k) + " is not in the list");
    const RotaryCandidateRecord& c = candidates[static_cast<std::size_t>(k)];
    switch (c.MotorTypeID) {
        case kMotorDcServoBrushless:
            return c.ChkUserDefinedValue != 0 ? userDefinedSupply(c.DriveVoltage, c.OptPowerIndex) : c.sVoltage;
        case kMotorStepper: {
            if (c.dVoltage == 0) return "N/A";
            // Four characters are taken and the last is dropped: a key ending in CDEF contributes
            // CDE. A key of three characters or fewer is used whole.
            const std::string last4 = rightChars(c.ProductKey, 4);
            return msFctFormatNumber(c.dVoltage) + " " + last4.substr(0, 3);
        }
        case kMotorDirectDrive:
            if (c.dVoltage == 0) return "N/A";
            return msFctFormatNumber(c.dVoltage) + " " + rightChars(c.ProductKey, 3);
        default: return c.dVoltage == 0 ? std::string("N/A") : msFctFormatNumber(c.dVoltage);
    }
}

std::string mvFctFormatVoltage(const std::vector<LinearCandidateRecord>& candidates, int16_t k) {
    if (k < 0 || static_cast<std::size_t>(k) >= candidates.size())
        throw std::out_of_range("candidate " + std::to_string(k) + " is not in the list");
    const LinearCandidateRecord& c = candidates[static_cast<std::size_t>(k)];
    return c.ChkUserDefinedValue != 0 ? userDefinedSupply(c.DriveVoltage, c.OptPowerIndex) : c.sVoltage;
}

int16_t mnFctFindMotorRow(const std::vector<RotaryCandidateRecord>& candidates, int16_t order, int16_t position) {
    return findRow(candidates, order, position);
}

int16_t mnFctFindMotorRow(const std::vector<LinearCandidateRecord>& candidates, int16_t order, int16_t position) {
    return findRow(candidates, order, position);
}

int16_t mnFctFindOptimumRow(const std::vector<RotaryCandidateRecord>& candidates, int16_t order, bool& fallback) {
    // The rating step sets the inertia flag only inside its torque-factor branch, so testing it
    // covers the torque factors as well. A candidate within the factors but over the inertia limit
    // therefore gives -1 without fallback when no other qualifies.
    return optimumRow(
        candidates, order, fallback, [](const RotaryCandidateRecord& c) { return c.Passed && c.WithinInertiaWarning; },
        [](const RotaryCandidateRecord& c) { return c.WithinTorqueFactors; });
}

int16_t mnFctFindOptimumRow(const std::vector<LinearCandidateRecord>& candidates, int16_t order, bool& fallback) {
    // Only the lower edge of the force band counts here, so an oversized motor can still be the
    // optimum; the score ranks it lower the further its ratings exceed the references.
    return optimumRow(
        candidates, order, fallback, [](const LinearCandidateRecord& c) { return c.Passed && !c.ForceBelowRange; },
        [](const LinearCandidateRecord& c) { return c.WithinTorqueFactors; });
}
