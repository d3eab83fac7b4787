/*
 * Runs a whole motor selection for one axis, from the check of its setup to the motor it ends up
 * with. Catalog families are gathered into a list of entries, the demand is computed once, and the
 * entries are searched into one candidate array, which is rated, sorted and asked for its optimum;
 * a picked motor takes the same path with a single entry. The searches use the axis as their
 * workspace, so its motor selection is saved before them and restored after, and only then does
 * the automatic selection set the optimum. The state carries the array and the chosen row from one
 * call to the next, while the report is started anew by each run.
 */
#include "catalog/search_runs.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "calc/axis_checks.h"
#include "calc/axis_data.h"
#include "calc/chain_walk.h"
#include "calc/linear_force.h"
#include "calc/motor_check.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/candidate_orders.h"
#include "catalog/candidate_rating.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_lookups.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"
#include "catalog/linear_search.h"
#include "catalog/motor_from_candidate.h"
#include "catalog/motor_model_binding.h"
#include "catalog/rotary_search.h"
#include "core/catalog_lists.h"
#include "core/message_system.h"
#include "core/progress.h"

namespace {

// The message object is shared, so the text number goes back to 0 after the display; otherwise the
// next message could inherit it.
void showWarning(int16_t textId, const std::string& extraText, int16_t messageNumber) {
    gMessageSystem.nStyle = kStyleWarning;
    gMessageSystem.nTextID = textId;
    gMessageSystem.sExtraText = extraText;
    gMessageSystem.nMessageNumber = messageNumber;
    gMessageSystem.nFctDisplay();
    gMessageSystem.nTextID = 0;
}

// Restores the axis's saved motor selection when the run leaves, also early.
class SavedMotorSelection {
public:
    explicit SavedMotorSelection(int16_t axis) : axis_(axis) { mSubSaveMotorSelection(axis_); }
    ~SavedMotorSelection() { mSubRestoreMotorSelection(axis_); }
    // Copying is barred because a copy's destructor would restore the selection a second time.
    SavedMotorSelection(const SavedMotorSelection&) = delete;
    SavedMotorSelection& operator=(const SavedMotorSelection&) = delete;

private:
    int16_t axis_;
};

// Hides the progress when the run leaves.
class ProgressShown {
public:
    ~ProgressShown() { gProgress().mSubHideProgress(); }
};

// Primes the model with the catalog's first motor, drive 1 and the axis's profile; the number of
// drives of the drive table.
int16_t primeModel(MotorModelBinding& binding, int16_t axis) {
    // The drive table is refreshed before drive 1 is sent. The count returned by that sending
    // becomes DriveCount, the number of drives each search tries.
    int16_t motor = -1;
    binding.DLLSubSendMotorParameters(motor);
    binding.mSubRefreshDriveTable();
    int16_t drive = 1;
    const int16_t drives = binding.DLLFctSendDriveParameters(drive);
    binding.DLLSubSendTSProfile(axis);
    return drives;
}

struct RunDemand {
    double Speed = 0;        // rotary rev/s at the motor, linear mm/s
    double LoadInertia = 0;  // rotary, at the motor shaft
};

// The rotary steps build on each other: the mechanism chain, the torque, then the demand array.
// Element 0 is the speed and element 1 the load inertia; a linear axis leaves the inertia at 0.
RunDemand computeRunDemand(int16_t axis, bool rotary) {
    RunDemand d;
    std::vector<double> demand(5, 0.0);
    if (rotary) {
        mSubCalcMechanismChain(axis);
        mSubCalcRotaryRMSTorque(axis, false);
        mbFctGetRotaryDemandArray(axis, demand, false);
        d.Speed = demand[0];
        d.LoadInertia = demand.size() > 1 ? demand[1] : 0;
    } else {
        mvFctGetLinearDemandArray(axis, demand);
        d.Speed = demand[0];
    }
    return d;
}

// One catalog entry searched; the search's count.
int16_t searchEntry(MotorModelBinding& binding, RotarySelectionState& state, const std::string& database,
                    const std::string& manufacturer, const std::string& family, const std::string& productKey,
                    const RunDemand& demand, bool append, bool keepOnlyPassing, bool& rateNow, int16_t driveCount,
                    const StatusCodes& status, const SelectionRunSettings& settings, SearchContext& context,
                    bool& cancelled) {
    RotarySearchArguments a;
    a.Database = database;
    a.Manufacturer = manufacturer;
    a.Family = family;
    a.ProductKey = productKey;
    a.LoadInertia = demand.LoadInertia;
    a.RequiredSpeed = demand.Speed;
    a.Append = append;
    a.KeepOnlyPassing = keepOnlyPassing;
    a.Axis = binding.mnFctGetAxisNumber();
    a.RateNow = rateNow;
    // The brake stays out of the whole search; withBrake counts only when takeOptimum sets the
    // chosen motor. Bus voltages and limits keep their defaults, so each pair is tried once, with
    // curves of any bus voltage and no limit tested.
    a.Brake = false;
    a.DriveCount = driveCount;
    a.Status = status;
    a.Exclusions = &settings.Exclusions;
    a.Context = &context;
    a.Statistics = settings.Statistics;
    const int16_t found = mnFctSearchRotaryMotors(gsUserDatabases, goUserDatabases, a, state.Candidates, binding);
    rateNow = a.RateNow;
    cancelled = a.Cancelled;
    return found;
}

int16_t searchEntry(MotorModelBinding& binding, LinearSelectionState& state, const std::string& database,
                    const std::string& manufacturer, const std::string& family, const std::string& productKey,
                    const RunDemand& demand, bool append, bool keepOnlyPassing, bool& rateNow, int16_t driveCount,
                    const StatusCodes& status, const SelectionRunSettings& settings, SearchContext& context,
                    bool& cancelled) {
    LinearSearchArguments a;
    a.Database = database;
    a.Manufacturer = manufacturer;
    a.Family = family;
    a.ProductKey = productKey;
    a.RequiredSpeed = demand.Speed;
    a.Append = append;
    a.KeepOnlyPassing = keepOnlyPassing;
    a.Axis = binding.mnFctGetAxisNumber();
    a.RateNow = rateNow;
    a.DriveCount = driveCount;
    a.Status = status;
    a.Exclusions = &settings.Exclusions;
    a.Context = &context;
    a.Statistics = settings.Statistics;
    const int16_t found = mnFctSearchLinearMotors(gsUserDatabases, goUserDatabases, a, state.Candidates, binding);
    rateNow = a.RateNow;
    cancelled = a.Cancelled;
    return found;
}

// The fallback's check of the first row's motor against the demand.
int16_t checkFallbackMotor(int16_t axis, const RotaryCandidateRecord& c, std::string& text) {
    // This replaces the axis's motor, so it may run only while a SavedMotorSelection is alive to
    // undo it.
    mSubSetMotorFromRotaryResult(axis, c, false);
    return mnFctCheckRotaryMotor(axis, text, 0, false, 1);
}

int16_t checkFallbackMotor(int16_t axis, const LinearCandidateRecord& c, std::string& text) {
    mSubSetMotorFromLinearResult(axis, c);
    return mnFctCheckLinearMotor(axis, text, 0, false, 1);
}

void sortByOrderZero(RotarySelectionState& state) { mSubSortRotaryResultsByTorque(state.Candidates); }
void sortByOrderZero(LinearSelectionState& state) { mSubSortLinearResultsByForce(state.Candidates); }

// Steps after the loop: order 0, the optimum, the fallback, the "none found" warning.
template <typename State>
void finishRun(int16_t axis, State& state, SelectionRunReport& report) {
    // The optimum is looked up by order number, so the array must first be sorted in the order
    // that SortOrder names.
    sortByOrderZero(state);
    state.SortOrder = 0;
    const int16_t n = mnFctGetCandidateCount(state.Candidates);
    report.Found = n;
    bool fallback = false;
    const int16_t row = mnFctFindOptimumRow(state.Candidates, state.SortOrder, fallback);
    report.OptimumRow = row;
    report.Fallback = fallback;
    // Rows count from 1, positions from 0: row 3 is position 2 of the order, which
    // mnFctFindMotorRow turns into an index of the array.
    state.Optimum = row == -1 ? int16_t{-1} : mnFctFindMotorRow(state.Candidates, state.SortOrder, int16_t(row - 1));
    if (fallback && state.Optimum >= 0) {
        // The check stands first in the condition below so that FallbackFindings is filled for a
        // failed row too; with the operands swapped it would be skipped.
        const auto& first = state.Candidates[static_cast<std::size_t>(state.Optimum)];
        // Only a candidate that passed may become the axis's motor, and only then is it told
        // what it lacks: a failed first row says so in its own row.
        if (checkFallbackMotor(axis, first, report.FallbackFindings) > 0 && first.Passed)
            showWarning(0, report.FallbackFindings, kFallbackMotorMessage);
        // The report keeps the row and the fallback flag, but the axis gets no motor from this
        // list.
        if (!first.Passed) state.Optimum = -1;
    }
    if (n == 0) showWarning(kTextNoMotorMatches, "", kNoMotorFoundMessage);
    // Copied last, so that a fallback just dropped is not left selected.
    state.Selected = state.Optimum;
}

// The warning shows only a general text; the findings themselves go to AxisCheckText.
bool checkAxis(int16_t axis, bool rotary, SelectionRunReport& report) {
    const bool ok = rotary ? mbFctCheckRotaryAxisSetup(axis, report.AxisCheckText)
                           : mbFctCheckLinearAxisSetup(axis, report.AxisCheckText);
    if (!ok) {
        report.AxisCheckFailed = true;
        showWarning(kTextAxisSetupErrors, "", kAxisSetupErrorMessage);
    }
    return ok;
}

// Searches the entries one after another into one array. Array, rows and report are emptied before
// the axis check, so a failed check leaves no candidates of an earlier run behind.
template <typename State>
void searchByPriority(MotorModelBinding& binding, const SelectionRunSettings& settings, State& state,
                      SelectionRunReport& report) {
    constexpr bool rotary = std::is_same_v<State, RotarySelectionState>;
    report = SelectionRunReport{};
    if (settings.UseSelectedMotor) return;
    const int16_t axis = binding.mnFctGetAxisNumber();
    mSubStartCandidateArray(state.Candidates);
    state.Optimum = -1;
    state.Selected = -1;
    state.SortOrder = 0;
    if (!checkAxis(axis, rotary, report)) return;
    report.Searched = true;

    const CatalogCheckScope checkOnce;  // each catalog is checked once, before the model is primed
    CollectedMessages collecting(binding);
    ProgressShown progressShown;
    const int16_t driveCount = primeModel(binding, axis);
    {
        // The inner block ends before the messages are closed, so the axis has its motor back by
        // then and whatever the restoring reports to the binding is still collected.
        SavedMotorSelection saved(axis);
        const bool keepOnlyPassing = !settings.ShowAllMotors;
        // Demand and context are solved once for the run, before the searches begin to set trial
        // motors into the axis.
        const RunDemand demand = computeRunDemand(axis, rotary);
        SearchEntries entries;
        mnFctBuildSearchEntries(rotary, settings.MotorTypeIndex, entries);
        SearchContext context;
        mSubSolveSearchContext(axis, rotary, context);
        // Becomes True only after an entry was really searched: if entries 0 and 1 are excluded,
        // entry 2 is the first call and still starts a new array and new minima.
        bool append = false;
        bool rated = false;
        for (int16_t i = 0; i < entries.Count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (mbFctIsExcludedName(entries.Families[k],
                                    mFctExcludedFamiliesOf(entries.Databases[k], settings.Exclusions)))
                continue;
            // A linear list is rated within the call for its last entry, or within a cancelled
            // one, and the flag tells so on return. A rotary list waits until after the loop.
            bool rateNow = !rotary && i == entries.Count - 1;
            bool cancelled = false;
            searchEntry(binding, state, entries.Databases[k], entries.Manufacturers[k], entries.Families[k], "", demand,
                        append, keepOnlyPassing, rateNow, driveCount, settings.Status, settings, context, cancelled);
            append = true;
            ++report.EntriesSearched;
            rated = rated || rateNow;
            if (cancelled) {
                report.Cancelled = true;
                break;
            }
        }
        // Hidden before the final steps, which may show warnings. ProgressShown hides it once more
        // and covers the early exits.
        gProgress().mSubHideProgress();
        const int16_t found = mnFctGetCandidateCount(state.Candidates);
        if constexpr (rotary) {
            // A rotary list is rated here in any case, over the results of all entries, even if a
            // cancelled search has rated it before.
            mSubRateRotaryResults(state.Candidates, found, demand.LoadInertia, false);
        } else if (!rated) {
            // The last entry was excluded: its call would have rated the list.
            mSubRateLinearResults(state.Candidates, found);
        }
        // This has to stay inside the block: the fallback check sets a candidate's motor into the
        // axis, and saved must still undo that.
        finishRun(axis, state, report);
    }
    report.Messages = collecting.msFctEnd();
}

// Follows searchByPriority with a single entry but without its filters: pairs that fail are kept,
// settings.Status gives way to the statuses 1, 2 and 3, and the family is not tested here against
// the catalog's exclusion list. The one call also rates the array, so no rating follows it.
template <typename State>
void searchPicked(MotorModelBinding& binding, const SelectionRunSettings& settings, State& state,
                  SelectionRunReport& report) {
    constexpr bool rotary = std::is_same_v<State, RotarySelectionState>;
    report = SelectionRunReport{};
    if (settings.UseSelectedMotor) return;
    const int16_t axis = binding.mnFctGetAxisNumber();
    mSubStartCandidateArray(state.Candidates);
    state.Optimum = -1;
    state.Selected = -1;
    state.SortOrder = 0;
    if (!checkAxis(axis, rotary, report)) return;
    report.Searched = true;

    const CatalogCheckScope checkOnce;  // each catalog is checked once, before the model is primed
    CollectedMessages collecting(binding);
    ProgressShown progressShown;
    const int16_t driveCount = primeModel(binding, axis);
    {
        SavedMotorSelection saved(axis);
        const RunDemand demand = computeRunDemand(axis, rotary);
        SearchContext context;
        mSubSolveSearchContext(axis, rotary, context);
        bool rateNow = true;
        bool cancelled = false;
        searchEntry(binding, state, settings.PickDatabase, settings.PickManufacturer, settings.PickFamily,
                    settings.PickProductKey, demand, false, false, rateNow, driveCount, StatusCodes{1, 2, 3}, settings,
                    context, cancelled);
        report.EntriesSearched = 1;
        report.Cancelled = cancelled;
        gProgress().mSubHideProgress();
        finishRun(axis, state, report);
    }
    report.Messages = collecting.msFctEnd();
}

void takeOptimum(int16_t axis, const RotarySelectionState& state, bool withBrake) {
    mSubSetMotorFromRotaryResult(axis, state.Candidates[static_cast<std::size_t>(state.Optimum)], withBrake);
}

void takeOptimum(int16_t axis, const LinearSelectionState& state, bool) {
    mSubSetMotorFromLinearResult(axis, state.Candidates[static_cast<std::size_t>(state.Optimum)]);
}

// The run has given the axis its former motor back by now, so what is set here stays. Without an
// optimum the axis's motor is reset, also when the axis check failed and nothing was searched.
template <typename State>
void autoSelect(MotorModelBinding& binding, bool picked, bool withBrake, const SelectionRunSettings& settings,
                State& state, SelectionRunReport& report) {
    if (picked)
        mSubSearchPickedMotor(binding, settings, state, report);
    else
        mSubSearchMotorsByPriority(binding, settings, state, report);
    const int16_t axis = binding.mnFctGetAxisNumber();
    const int16_t n = mnFctGetCandidateCount(state.Candidates);
    // The upper bound keeps the spare last element of the array from being taken as a motor.
    if (state.Optimum >= 0 && state.Optimum < n) {
        takeOptimum(axis, state, withBrake);
        report.MotorTaken = true;
    } else if (settings.UseSelectedMotor) {
        // Nothing was searched: the motor the axis has stays its motor.
        report.MotorTaken = false;
    } else {
        state.Optimum = -1;
        mSubResetAxisMotor(axis);
        report.MotorTaken = false;
    }
}

}  // namespace

namespace {

// The (manufacturer, family) entries of a catalog: manufacturers by name, each family once per
// manufacturer in the catalog's order (every family with an empty manufacturer when it has none).
struct CatalogEntryList {
    // Parallel lists: index k in both makes one entry.
    std::vector<std::string> Manufacturers, Families;
};

// The loops are bounded by the returned counts, not by the sizes of the vectors. bytes is an
// estimate of the list's memory, handed to the cache that keeps it.
std::shared_ptr<const CatalogEntryList> readCatalogEntries(const std::string& sDatabase, std::size_t& bytes) {
    auto list = std::make_shared<CatalogEntryList>();
    std::vector<std::string> manufacturers;
    std::vector<int16_t> ids;
    const int16_t makers = mnFctGetManufacturerList(sDatabase, gsUserDatabases, goUserDatabases, manufacturers, ids);
    // Without a manufacturer row the empty name reads every family of the catalog.
    if (makers <= 0) manufacturers.assign(1, std::string());
    const std::size_t makerCount = makers > 0 ? static_cast<std::size_t>(makers) : 1;
    bytes = sizeof(*list);
    for (std::size_t m = 0; m < makerCount; ++m) {
        std::vector<std::string> families;
        std::vector<int16_t> types;
        const int16_t n =
            mnFctGetMotorTypes(sDatabase, gsUserDatabases, goUserDatabases, families, types, manufacturers[m], false);
        // Entries are counted in int16_t, so the list stops growing at INT16_MAX.
        for (int16_t k = 0; k < n && list->Families.size() < static_cast<std::size_t>(INT16_MAX); ++k) {
            list->Manufacturers.push_back(manufacturers[m]);
            list->Families.push_back(families[static_cast<std::size_t>(k)]);
            bytes +=
                2 * sizeof(std::string) + manufacturers[m].capacity() + families[static_cast<std::size_t>(k)].size();
        }
    }
    return list;
}

}  // namespace

// nStart is the count so far: 0 or less starts a new list, more continues one. With 12 entries
// present, the resize to 12 drops the spare empty element behind them; 20 more families then give
// a Count of 32 and vectors of 33 elements, the last one spare again.
int16_t mnFctCollectDatabaseFamilies(SearchEntries& entries, int16_t nStart, const std::string& sDatabase) {
    if (nStart <= 0) {
        nStart = 0;
        entries = SearchEntries{};
    }
    // Kept with the catalog's rows (catalog_rows.h) while its file is unchanged.
    std::shared_ptr<const CatalogEntryList> list;
    std::size_t bytes = 0;
    // The cast is unchecked, so this key must always hold the type that readCatalogEntries makes.
    // If the catalog is not found, the list is read without being kept.
    if (platform::db::Database* db =
            catalog_query::mFctFindCatalogDatabase(sDatabase, gsUserDatabases, goUserDatabases))
        list = std::static_pointer_cast<const CatalogEntryList>(mFctGetCatalogList(
            *db, "search entries", [&](std::size_t& b) { return readCatalogEntries(sDatabase, b); }));
    else
        list = readCatalogEntries(sDatabase, bytes);
    int32_t total = nStart;
    entries.Databases.resize(static_cast<std::size_t>(total));
    entries.Manufacturers.resize(static_cast<std::size_t>(total));
    entries.Families.resize(static_cast<std::size_t>(total));
    // Stops at 32766 entries, so that with the spare element the 32767 still fit an int16_t.
    // Further families are dropped.
    for (std::size_t k = 0; k < list->Families.size() && total < INT16_MAX - 1; ++k, ++total) {
        entries.Databases.push_back(sDatabase);
        entries.Manufacturers.push_back(list->Manufacturers[k]);
        entries.Families.push_back(list->Families[k]);
    }
    entries.Databases.emplace_back();
    entries.Manufacturers.emplace_back();
    entries.Families.emplace_back();
    entries.Count = static_cast<int16_t>(total);
    return entries.Count;
}

// A catalog not named here is treated as a servo catalog. The result refers into lists, which must
// outlive its use.
const std::vector<std::string>& mFctExcludedFamiliesOf(const std::string& database, const ExclusionLists& lists) {
    if (database == kStepperCatalog) return lists.StepperFamilies;
    if (database == kDirectDriveCatalog) return lists.DirectDriveFamilies;
    if (database == kLinearCatalog) return lists.LinearFamilies;
    return lists.ServoFamilies;
}

// The order of the catalogs is the order in which they are searched. Each call takes the count of
// the one before as its start, which joins the lists. A linear axis ignores motorTypeIndex.
int16_t mnFctBuildSearchEntries(bool rotary, int16_t motorTypeIndex, SearchEntries& entries) {
    entries = SearchEntries{};
    if (!rotary) return mnFctCollectDatabaseFamilies(entries, 0, kLinearCatalog);
    switch (motorTypeIndex) {
        case 0: {
            int16_t n = mnFctCollectDatabaseFamilies(entries, 0, kStepperCatalog);
            n = mnFctCollectDatabaseFamilies(entries, n, kServoCatalog);
            return mnFctCollectDatabaseFamilies(entries, n, kDirectDriveCatalog);
        }
        case 1: return mnFctCollectDatabaseFamilies(entries, 0, kStepperCatalog);
        case 2: return mnFctCollectDatabaseFamilies(entries, 0, kServoCatalog);
        case 3: return mnFctCollectDatabaseFamilies(entries, 0, kDirectDriveCatalog);
        // Any other index gives an empty list, so a run searches nothing and ends with the warning
        // that no motor matches.
        default: return 0;
    }
}

// Collects the catalogs of the kind whatever motor type is chosen. asDatabases gets one name per
// entry, so a catalog's name repeats for each of its families, and one empty spare at the end.
int16_t mnFctProvideDatabaseList(bool rotary, SearchEntries& entries, std::vector<std::string>& asDatabases) {
    int16_t n = 0;
    if (rotary) {
        n = mnFctCollectDatabaseFamilies(entries, 0, kStepperCatalog);
        n = mnFctCollectDatabaseFamilies(entries, n, kServoCatalog);
        n = mnFctCollectDatabaseFamilies(entries, n, kDirectDriveCatalog);
    } else {
        n = mnFctCollectDatabaseFamilies(entries, 0, kLinearCatalog);
    }
    asDatabases.assign(entries.Databases.begin(), entries.Databases.begin() + n);
    asDatabases.emplace_back();
    return n;
}

// These public overloads only forward; the type of state picks the template instance and with it
// rotary or linear.
void mSubSearchMotorsByPriority(MotorModelBinding& binding, const SelectionRunSettings& settings,
                                RotarySelectionState& state, SelectionRunReport& report) {
    searchByPriority(binding, settings, state, report);
}

void mSubSearchMotorsByPriority(MotorModelBinding& binding, const SelectionRunSettings& settings,
                                LinearSelectionState& state, SelectionRunReport& report) {
    searchByPriority(binding, settings, state, report);
}

void mSubSearchPickedMotor(MotorModelBinding& binding, const SelectionRunSettings& settings,
                           RotarySelectionState& state, SelectionRunReport& report) {
    searchPicked(binding, settings, state, report);
}

void mSubSearchPickedMotor(MotorModelBinding& binding, const SelectionRunSettings& settings,
                           LinearSelectionState& state, SelectionRunReport& report) {
    searchPicked(binding, settings, state, report);
}

// picked chooses between the two runs above, and withBrake reaches only the motor that is finally
// set.
void mSubAutoSelectMotor(MotorModelBinding& binding, bool picked, bool withBrake, const SelectionRunSettings& settings,
                         RotarySelectionState& state, SelectionRunReport& report) {
    autoSelect(binding, picked, withBrake, settings, state, report);
}

void mSubAutoSelectMotor(MotorModelBinding& binding, bool picked, bool withBrake, const SelectionRunSettings& settings,
                         LinearSelectionState& state, SelectionRunReport& report) {
    autoSelect(binding, picked, withBrake, settings, state, report);
}
