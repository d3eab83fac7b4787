#pragma once
// Search runs of a selection window, without the window: the catalog entries (catalog,
// manufacturer, family) a search covers, the automatic search over them, the search of one
// picked motor, and the run driver that takes the optimum into the axis. The window hands in
// what its controls show (SelectionRunSettings) and its candidate state (SelectionState), and
// afterwards fills its list, tools and labels from the state and the report.
//
// A run always starts from an empty candidate list and no optimum, so that a failed axis check,
// a cancelled run or a run without a passing candidate never takes an earlier run's optimum into
// the axis; only the "Use Selected Motor" method leaves list and optimum as they are. The optimum
// is the passing candidate of the list's best row (candidate_orders.h); when the list falls back
// to its first row, that row's candidate is the optimum only when it passed. Without an optimum
// the run driver clears the axis's motor. Messages of the catalog searches are collected and
// shown once at the end of the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/candidate_records.h"
#include "catalog/search_support.h"
#include "core/text_ids.h"

class MotorModelBinding;

inline constexpr const char* kStepperCatalog = "CorvaneSteppers.UDB";
inline constexpr const char* kDirectDriveCatalog = "CorvaneDirectDrive.UDB";

// Message numbers and texts of the runs.
inline constexpr int16_t kAxisSetupErrorMessage = 2015;  // text 382
inline constexpr int16_t kNoMotorFoundMessage = 2016;    // text 386
inline constexpr int16_t kFallbackMotorMessage = 2017;   // the first row's findings

// The entries of a search: three parallel lists with one spare element each.
struct SearchEntries {
    std::vector<std::string> Databases{std::string()};
    std::vector<std::string> Manufacturers{std::string()};
    std::vector<std::string> Families{std::string()};
    int16_t Count = 0;
};

// Appends at nStart (0: the lists start anew) the families of every manufacturer of the catalog,
// manufacturers by name, each family once per manufacturer in the catalog's order (every family
// of the catalog with an empty manufacturer when it has none); returns the new count.
int16_t mnFctCollectDatabaseFamilies(SearchEntries& entries, int16_t nStart, const std::string& sDatabase);
// The entries of the catalogs a motor-type index chooses: rotary 0 stepper, servo and direct
// drive (in this order), 1 stepper, 2 servo, 3 direct drive, any other none; linear the linear
// catalog. Returns the count.
int16_t mnFctBuildSearchEntries(bool rotary, int16_t motorTypeIndex, SearchEntries& entries);
// Rebuilds the entries of the window's catalogs (rotary: stepper, servo, direct drive; linear:
// the linear catalog) and gives each entry's catalog name (count + spare).
int16_t mnFctProvideDatabaseList(bool rotary, SearchEntries& entries, std::vector<std::string>& asDatabases);

// What the window's controls show when a run starts.
struct SelectionRunSettings {
    int16_t MotorTypeIndex = 0;     // rotary motor-type list (0 all types, 1 stepper, 2 servo, 3 direct drive)
    StatusCodes Status{1, 0, 0};    // P_Featured, P_Active, P_Mature: 1, 2, 3 when ticked, else 0
    bool UseSelectedMotor = false;  // selection method "Use Selected Motor": no search
    bool ShowAllMotors = false;     // show mode "Show All Motors": failing pairs are listed too
    ExclusionLists Exclusions;      // the window's exclusion lists
    // The motor handed over by the pick dialog.
    std::string PickDatabase, PickManufacturer, PickFamily, PickProductKey;
    SearchStatistics* Statistics = nullptr;  // none: nothing is measured
};

// The window's candidate state: the list (with its spare element), the optimum and selected
// candidate (-1 none) and the order it is shown in.
template <typename Candidate>
struct SelectionState {
    std::vector<Candidate> Candidates = std::vector<Candidate>(1);
    int16_t Optimum = -1;
    int16_t Selected = -1;
    int16_t SortOrder = 0;
};
using RotarySelectionState = SelectionState<RotaryCandidateRecord>;
using LinearSelectionState = SelectionState<LinearCandidateRecord>;

// What a run did, for the window.
struct SelectionRunReport {
    bool Searched = false;         // the run got past the selection method and the axis check
    bool AxisCheckFailed = false;  // warning 2015 shown
    std::string AxisCheckText;     // the check's errors and warnings
    bool Cancelled = false;
    int16_t EntriesSearched = 0;
    int16_t Found = 0;             // candidates listed
    int16_t OptimumRow = -1;       // list row (from 1) the list shows as current; -1 none
    bool Fallback = false;         // no candidate within the torque factors: the first row is offered
    std::string FallbackFindings;  // the first row's motor checked against the demand (warning 2017)
    std::string Messages;          // the collected messages, shown once
    bool MotorTaken = false;       // run driver: the optimum became the axis's motor (else cleared)
};

// The family exclusion list of the technology of an entry's catalog.
const std::vector<std::string>& mFctExcludedFamiliesOf(const std::string& database, const ExclusionLists& lists);

// The automatic search (nothing happens with UseSelectedMotor).
void mSubSearchMotorsByPriority(MotorModelBinding& binding, const SelectionRunSettings& settings,
                                RotarySelectionState& state, SelectionRunReport& report);
void mSubSearchMotorsByPriority(MotorModelBinding& binding, const SelectionRunSettings& settings,
                                LinearSelectionState& state, SelectionRunReport& report);
// The search of the picked motor: status codes 1, 2, 3, every tested pair listed, rated.
void mSubSearchPickedMotor(MotorModelBinding& binding, const SelectionRunSettings& settings,
                           RotarySelectionState& state, SelectionRunReport& report);
void mSubSearchPickedMotor(MotorModelBinding& binding, const SelectionRunSettings& settings,
                           LinearSelectionState& state, SelectionRunReport& report);
// The run driver: the search, then the optimum into the axis (withBrake for a rotary one), or the
// axis's motor cleared when there is none. With UseSelectedMotor nothing is searched: an earlier
// run's optimum is taken again, and without one the axis keeps its motor.
void mSubAutoSelectMotor(MotorModelBinding& binding, bool picked, bool withBrake, const SelectionRunSettings& settings,
                         RotarySelectionState& state, SelectionRunReport& report);
void mSubAutoSelectMotor(MotorModelBinding& binding, bool picked, bool withBrake, const SelectionRunSettings& settings,
                         LinearSelectionState& state, SelectionRunReport& report);
