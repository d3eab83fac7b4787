#pragma once
// The rotary catalog search: the motors of one manufacturer's family in one catalog, each with
// its pairings (Drives rows) and each bus voltage given, pre-checked against the axis's demand
// with that motor and the pair's catalog curves, then
// - motor type 12 (servo): tried through the motor model with every drive of the servo drive
//   table, each drive that passes the pretest, the profile-point check and the thermal check
//   giving a candidate with the model's torques at standstill;
// - any other type: the pairing itself gives a candidate with its catalog torques.
// Candidates are appended to the array (its spare last element kept); with RateNow the whole
// array is rated at the end. The progress ticks once per motor; Cancel ends the search after the
// current motor, rates what was found and keeps it.
//
// The axis's profile is solved once per search (or once per run, given Context), each motor row
// is read once, and the demand with a motor is computed once per motor: it depends on the motor
// alone, not on the pairing or the bus voltage. Each motor tried is left set into the axis as a
// working record of it; the caller saves and restores the axis's motor selection.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/candidate_records.h"
#include "catalog/search_support.h"
#include "core/catalog_lists.h"

class MotorModelBinding;

struct RotarySearchArguments {
    std::string Database;      // a name of the catalog list
    std::string Manufacturer;  // Name of ManufacturerInfo
    std::string Family;        // Name of MotorFamilies
    std::string ProductKey;    // a picked motor; empty in automatic selection
    double LoadInertia = 0;    // reflected to the motor shaft, kg·m² (demand element 1)
    double RequiredSpeed = 0;  // at the motor, rev/s (demand element 0)
    bool Append = false;       // False: a new array and new running minima
    // True: keep the pairs that pass; False: keep the pairs of ProductKey, passed or not.
    bool KeepOnlyPassing = true;
    int16_t Axis = 0;
    bool RateNow = false;                  // in and out: rate the whole array at the end; set by a cancel
    bool Brake = false;                    // the motor's brake counts: its inertia, a motor without one fails
    std::vector<double> BusVoltages{0.0};  // each tried per pair; 0 admits curves of any bus voltage
    bool CurveDataFlag = true;      // a pair whose curve data do not match is dropped (and not flagged in a pick)
    double Limit1 = 0, Limit2 = 0;  // optional limits, tested when above 0
    bool Cancelled = false;         // out
    int16_t DriveCount = 0;         // drives of the servo drive table to try
    StatusCodes Status{1, 2, 3};    // product statuses kept (Ranking, AmpRanking)
    const ExclusionLists* Exclusions = nullptr;  // none: nothing is excluded
    SearchContext* Context = nullptr;            // shared by the calls of a run; none: solved here
    SearchStatistics* Statistics = nullptr;      // none: nothing is measured
    // Recomputes the demand and re-reads the motor from the catalog for every pair, as a check
    // that the shortcuts above change no result.
    bool SolveEveryPair = false;
};

// Returns the number of candidates in the array after the call.
int16_t mnFctSearchRotaryMotors(const std::vector<std::string>& names, const CatalogDatabaseList& databases,
                                RotarySearchArguments& arguments, std::vector<RotaryCandidateRecord>& candidates,
                                MotorModelBinding& binding);
