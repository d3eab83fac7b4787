#pragma once
// The linear catalog search: the linear counterpart of the rotary search (rotary_search.h) for
// the motors of one manufacturer's family in the linear catalog. Every pair that passes the
// force, speed and catalog force-curve checks goes through the motor model with every drive of
// the linear drive table; there is no gearhead, inertia check or catalog-only path, and every
// motor is filtered by its product status. With RateNow the whole array is rated at the end,
// also when the family has no motors.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/candidate_records.h"
#include "catalog/search_support.h"
#include "core/catalog_lists.h"

class MotorModelBinding;

struct LinearSearchArguments {
    std::string Database;
    std::string Manufacturer;
    std::string Family;
    std::string ProductKey;    // a picked motor; empty in automatic selection
    double RequiredSpeed = 0;  // mm/s (linear demand element 0); compared with MaxSpeed x 1000
    bool Append = false;
    bool KeepOnlyPassing = true;
    int16_t Axis = 0;
    bool RateNow = false;    // in and out
    bool Cancelled = false;  // out
    std::vector<double> BusVoltages{0.0};
    bool CurveDataFlag = true;
    int16_t DriveCount = 0;  // drives of the linear drive table to try
    StatusCodes Status{1, 2, 3};
    const ExclusionLists* Exclusions = nullptr;
    SearchContext* Context = nullptr;
    SearchStatistics* Statistics = nullptr;
    bool SolveEveryPair = false;
};

int16_t mnFctSearchLinearMotors(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                                LinearSearchArguments& arguments, std::vector<LinearCandidateRecord>& candidates,
                                MotorModelBinding& binding);
