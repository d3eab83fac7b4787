/*
 * Defines the two re-test arrays, each starting with its spare alone.
 */
#include "catalog/candidate_records.h"

std::vector<RotaryCandidateRecord> gSelectedMotorCheck(1);
std::vector<LinearCandidateRecord> gLinearSelectedMotorCheck(1);
