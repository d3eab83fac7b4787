/*
 * Re-evaluates the motor and drive stored for an axis and leaves the findings in the global record
 * of the axis's kind. The record is emptied first, then the demand is calculated, the catalog
 * families are collected, and the entries whose manufacturer and family match are evaluated. The
 * axis's motor selection is saved before the calculations and restored on the normal and the
 * exception path alike.
 */
#include "catalog/selected_motor_check.h"

#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "calc/chain_walk.h"
#include "calc/linear_force.h"
#include "calc/mechanism_chain.h"
#include "calc/rotary_axis.h"
#include "calc/selection_values.h"
#include "catalog/candidate_records.h"
#include "catalog/motor_retest.h"
#include "catalog/search_runs.h"
#include "core/catalog_lists.h"

namespace {
void clearRecord(bool rotary) {
    if (rotary)
        gSelectedMotorCheck.clear();
    else
        gLinearSelectedMotorCheck.clear();
}
}  // namespace

bool mbFctRetestSelectedMotor(bool rotary, int16_t axis, MotorModelBinding& binding) {
    clearRecord(rotary);
    MotorRecord motor;
    mnFctGetMotorRecord(axis, motor);
    // Returning here needs no restore, since the selection has not been saved yet.
    if (motor.MotorIdentifier == kMotorNone || motor.MotorProductKey.empty()) return false;

    int16_t count = 0;
    mSubSaveMotorSelection(axis);
    try {
        std::vector<double> demand(5, 0.0);
        SearchEntries entries;
        int16_t n = 0;
        if (rotary) {
            // The chain and RMS calculations come before the demand array is fetched. Both demand
            // values passed to the evaluation below come from that array.
            mSubCalcMechanismChain(axis);
            mSubCalcRotaryRMSTorque(axis, false);
            mbFctGetRotaryDemandArray(axis, demand, false);
            n = mnFctCollectDatabaseFamilies(entries, 0, kStepperCatalog);
            // The running count n goes into each call and comes back updated, so the three
            // catalogs fill one list.
            n = mnFctCollectDatabaseFamilies(entries, n, "CorvaneServos.UDB");
            n = mnFctCollectDatabaseFamilies(entries, n, kDirectDriveCatalog);
            bool append = false;
            for (int16_t i = 0; i < n; ++i) {
                const auto e = static_cast<std::size_t>(i);
                const bool last = i == n - 1;
                const bool match = entries.Manufacturers[e] == motor.MotorManufacturer &&
                                   entries.Families[e] == motor.MotorProductFamily;
                // The last entry is evaluated even when it does not match, so that one call always
                // carries last = true. With n = 5 and a match at i = 1, the calls are i = 1
                // (append false, last false) and i = 4 (append true, last true); count is then
                // what the call for i = 4 returned.
                if (!match && !last) continue;
                count = mnFctEvaluateRotaryMotor(entries.Databases[e], gsUserDatabases, goUserDatabases,
                                                 motor.MotorManufacturer, motor.MotorProductFamily,
                                                 motor.MotorProductKey, motor.Drive, demand[1], demand[0],
                                                 gSelectedMotorCheck, append, axis, last, false, binding);
                append = true;
            }
        } else {
            mSubCalcLinearAxis(axis);
            mvFctGetLinearDemandArray(axis, demand);
            n = mnFctCollectDatabaseFamilies(entries, 0, "CorvaneLinear.UDB");
            // Unlike the rotary loop, this one stops at the first entry that gives a positive
            // count, so each call stands alone with a fixed append flag of false.
            for (int16_t i = 0; i < n && count == 0; ++i) {
                const auto e = static_cast<std::size_t>(i);
                if (entries.Manufacturers[e] != motor.MotorManufacturer ||
                    entries.Families[e] != motor.MotorProductFamily)
                    continue;
                count = mnFctEvaluateLinearMotor(entries.Databases[e], gsUserDatabases, goUserDatabases,
                                                 motor.MotorManufacturer, motor.MotorProductFamily,
                                                 motor.MotorProductKey, motor.Drive, demand[0],
                                                 gLinearSelectedMotorCheck, false, axis, true, binding);
            }
        }
    } catch (...) {
        // The axis keeps its motor selection and no half-written findings stay.
        mSubRestoreMotorSelection(axis);
        clearRecord(rotary);
        throw;
    }
    mSubRestoreMotorSelection(axis);
    if (count > 0) return true;
    clearRecord(rotary);
    return false;
}
