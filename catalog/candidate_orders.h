#pragma once
// Candidate orders and result texts. A list order is never a move of the records: every order
// writes each candidate's row under it (CandidateSortRow) and the selection window lists the
// candidates by those rows. Orders: 0 torque (force), 1 product key, 2 drive, 3 voltage. An order
// is computed once per array: it does nothing when record 0 already has a row for it.
//
// The torque (force) key is the continuous value + 0.01 x the peak value, smallest first. The
// text orders compare three texts by character code (case-sensitive), smallest first; while the
// best record of a round has an empty first key the next record replaces it unseen. Equal keys
// keep the array order.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/candidate_records.h"

inline constexpr int16_t kOrderTorque = 0;  // force for linear candidates
inline constexpr int16_t kOrderProductKey = 1;
inline constexpr int16_t kOrderDrive = 2;
inline constexpr int16_t kOrderVoltage = 3;

void mSubSortRotaryResultsByTorque(std::vector<RotaryCandidateRecord>& candidates);
void mSubSortRotaryResultsByProductKey(std::vector<RotaryCandidateRecord>& candidates);  // key, drive, voltage text
void mSubSortRotaryResultsByDriveAmp(std::vector<RotaryCandidateRecord>& candidates);    // drive, key, voltage text
void mSubSortRotaryResultsByVoltage(std::vector<RotaryCandidateRecord>& candidates);     // voltage text, key, drive

void mSubSortLinearResultsByForce(std::vector<LinearCandidateRecord>& candidates);
void mSubSortLinearResultsByProductKey(std::vector<LinearCandidateRecord>& candidates);  // key, drive, sVoltage
void mSubSortLinearResultsByDriveAmp(std::vector<LinearCandidateRecord>& candidates);    // drive, key, sVoltage
void mSubSortLinearResultsByVoltage(std::vector<LinearCandidateRecord>& candidates);     // sVoltage, key, drive

// The order of an index (0 to 3); any other index does nothing.
void mSubSortRotaryResults(std::vector<RotaryCandidateRecord>& candidates, int16_t order);
void mSubSortLinearResults(std::vector<LinearCandidateRecord>& candidates, int16_t order);

// The supply-voltage text of rotary candidate k, by its motor type: 12 the user-defined supply
// ("48 VDC", "400 VAC") when ChkUserDefinedValue is set, else sVoltage; 15 "N/A" for dVoltage 0,
// else the voltage, a blank and the three characters before the last of the product key; 200 the
// same with the last three characters; any other type "N/A" or the voltage. Numbers as
// msFctFormatNumber writes them. Throws std::out_of_range for k outside the records.
std::string mvFctGetResultFieldText(const std::vector<RotaryCandidateRecord>& candidates, int16_t k);
// The same for linear candidate k: the user-defined supply, else sVoltage.
std::string mvFctFormatVoltage(const std::vector<LinearCandidateRecord>& candidates, int16_t k);

// The candidate shown at zero-based list position under the order; -1 when none is.
int16_t mnFctFindMotorRow(const std::vector<RotaryCandidateRecord>& candidates, int16_t order, int16_t position);
int16_t mnFctFindMotorRow(const std::vector<LinearCandidateRecord>& candidates, int16_t order, int16_t position);

// The list row (from 1) of the optimum under the order: among the candidates that passed (rotary:
// and are within the torque factors and the inertia warning; linear: and whose rated force is not
// below the band), the first in list order with the highest score above 0. -1 when none
// qualifies. When none qualifies, the list is not empty and no candidate is within the torque
// factors, row 1 is returned and fallback is set: the list then offers its first row, whose motor
// the caller checks against the demand.
int16_t mnFctFindOptimumRow(const std::vector<RotaryCandidateRecord>& candidates, int16_t order, bool& fallback);
int16_t mnFctFindOptimumRow(const std::vector<LinearCandidateRecord>& candidates, int16_t order, bool& fallback);
