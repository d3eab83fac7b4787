#pragma once
// The shipped program folder as the searches see it: the settings database's units and parameter
// catalogue, the default options, the four shipped catalogs as the user catalogs, and the two
// axes of the sample application built in memory (as the sample's generator builds them):
//   1 a rotary servo axis: gearbox 2:1 and a 5 mm leadscrew moving 20 kg; at the screw 0 to
//     1200 rpm in 0.2 s, 0.6 s at 1200 rpm, back to 0 in 0.2 s, 0.5 s dwell;
//   2 a linear-motor axis moving 8 kg with 10 N friction; 0 to 1000 mm/s in 0.1 s, 0.3 s at
//     1000 mm/s, back to 0 in 0.1 s, 0.4 s dwell.
// Free of any test framework, so that GoogleTest and Qt Test programs share it.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_chain.h"
#include "calc/stacking.h"
#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "catalog/motor_model_binding.h"
#include "catalog/search_runs.h"
#include "core/catalog_lists.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/units.h"

namespace shipped_test {

inline constexpr int16_t kRotaryAxis = 1;
inline constexpr int16_t kLinearAxis = 2;

struct Move {
    double startVelocity, endVelocity, time, acceleration, distance;
};

inline MotionSegmentRecord rotarySegment(const Move& m) {
    // Catalogue order: start and end velocity, time, acceleration, distance, the two flags; the
    // record keeps acceleration before time.
    static constexpr int16_t kRecordField[kSegmentFieldCount] = {0, 1, 3, 2, 4, 5, 6};
    std::array<ParameterRecord, kSegmentFieldCount> rows{};
    mnFctFillParametersFromCatalogue(kOwnerMotionSegment, rows);
    const double values[kSegmentFieldCount] = {
        m.startVelocity, m.endVelocity, m.time, m.acceleration, m.distance, 1, 1};
    MotionSegmentRecord segment;
    for (int16_t p = 0; p < kSegmentFieldCount; ++p) {
        rows[p].Data = values[p];
        *mFctSegmentField(segment, kRecordField[p]) = rows[p];
    }
    return segment;
}

inline void toLinearUnit(ParameterRecord& record, int16_t linearType) {
    int16_t position = -1;
    record.UnitID = mnFctGetUnitIDForSystem(linearType, position, "M");
    int16_t type = -1;
    record.Factor = mdFctGetBasicUnitFactor(type, record.UnitID);
    record.UnitText = msFctGetUnitText(record.UnitID);
}

inline void setProfile(int16_t number, std::span<const Move> moves, bool linear) {
    AxisRecord& axis = *mFctFindAxis(number);
    axis.NumberOfMotionSegments = static_cast<int16_t>(moves.size());
    for (std::size_t k = 0; k < moves.size(); ++k) {
        MotionSegmentRecord s = rotarySegment(moves[k]);
        if (linear) {
            toLinearUnit(s.StartVelocity, 6);
            toLinearUnit(s.EndVelocity, 6);
            toLinearUnit(s.Acceleration, 9);
            toLinearUnit(s.Distance, 3);
        }
        axis.Segments[k] = s;
    }
    axis.JerkLimitationActive = false;
    axis.QuickSetupDefined = false;
    mnFctFillParametersFromCatalogue(kOwnerQuickSetup, axis.QuickSetupParameters);
    if (linear) axis.MotionMode = 1;
}

inline void buildRotaryAxis() {
    mSubAddAxis(kRotaryAxis, kRotaryAxisKind);
    mSubAppendMechanism(kRotaryAxis, kMechGearbox);
    const double gearbox[] = {95, 0.1, 2, 0.8};
    for (int16_t p = 0; p < 4; ++p) mSubSetMechanismParameterValue(kRotaryAxis, 0, p, gearbox[p]);
    mSubAppendMechanism(kRotaryAxis, kMechLeadscrew);
    const double leadscrew[] = {16, 500, 7.85, 5, 90, 0.1, 0.05, 0, 10, 0, 0, 3000};
    for (int16_t p = 0; p < 12; ++p) mSubSetMechanismParameterValue(kRotaryAxis, 1, p, leadscrew[p]);
    mbFctSetLoadType(kRotaryAxis, kFirstRotaryLoad);
    mSubSetLoadParameterValue(kRotaryAxis, 0, 20);
    const Move moves[] = {
        {0, 1200, 0.2, 6000, 2}, {1200, 1200, 0.6, 0, 12}, {1200, 0, 0.2, -6000, 2}, {0, 0, 0.5, 0, 0}};
    setProfile(kRotaryAxis, moves, false);
}

inline void buildLinearAxis() {
    mSubAddAxis(kLinearAxis, 0);
    mbFctSetLoadType(kLinearAxis, kFirstLinearLoad);
    mSubSetLoadParameterValue(kLinearAxis, 0, 8);
    mSubSetLoadParameterValue(kLinearAxis, 1, 10);
    const Move moves[] = {
        {0, 1000, 0.1, 10000, 50}, {1000, 1000, 0.3, 0, 300}, {1000, 0, 0.1, -10000, 50}, {0, 0, 0.4, 0, 0}};
    setProfile(kLinearAxis, moves, true);
}

// A rotary axis without mechanisms (or with one generic mechanism holding a steady torque at
// its drive shaft) whose load is an inertia, given in kg·cm², and a profile of moves in rpm.
inline void buildHandAxis(int16_t number, double loadInertia, double steadyTorque, std::span<const Move> moves) {
    if (mFctFindAxis(number) == nullptr) mSubAddAxis(number, kRotaryAxisKind);
    if (steadyTorque != 0) {
        mSubAppendMechanism(number, kMechGeneric);
        // Inertia kg·cm², torque N·m, ratio 0 (none), efficiency 100 %.
        const double generic[] = {0, steadyTorque, 0, 100};
        for (int16_t p = 0; p < 4; ++p) mSubSetMechanismParameterValue(number, 0, p, generic[p]);
    }
    mbFctSetLoadType(number, kLoadRotaryInertia);
    mSubSetLoadParameterValue(number, 0, loadInertia);
    setProfile(number, moves, false);
}

// Loads the program folder's settings and catalogs into a fresh state and builds both sample
// axes; False when the settings database or the catalogs cannot be read.
inline bool mbFctLoadShippedProgram(const std::string& dir) {
    mSubResetSettings();
    mSubResetSettingsDatabase();
    mbFctReadIniFile(dir + "/no-such-settings.ini");  // the default options
    gnLanguage = 0;
    gnUnits = 1;
    for (int16_t* position :
         {&gnRotaryLength, &gnRotaryVelocity, &gnRotaryAcceleration, &gnEELinearLength, &gnEELinearVelocity,
          &gnEELinearAcceleration, &gnEEPitchLead, &gnEEWeight, &gnEETorque, &gnEEInertia, &gnEEKt, &gnMLinearLength,
          &gnMLinearVelocity, &gnMLinearAcceleration, &gnMPitchLead, &gnMWeight, &gnMTorque, &gnMInertia, &gnMKt})
        *position = -1;
    gsAppPath = dir + "/";
    gsSettingsDatabase = gsAppPath + "Corvane.Mdb";
    gsDecimalSeparator.assign(1, '.');  // assigning "." trips a false -Wrestrict of GCC 12
    if (!(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
          mbFctLoadParameterSetup()))
        return false;
    mSubCloseSettingsDatabase();
    mSubResetAxisStoreState();
    mSubResetMechanismChainState();
    mSubResetAxisDataState();
    mSubResetStackingState();
    mSubResetChainWalkState();
    mSubResetCatalogLists();
    mSubResetCatalogAccess();
    gsUserDatabases = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB", "CorvaneLinear.UDB", ""};
    gnNumberOfUserDatabases = 4;
    if (!mbFctOpenCatalogDatabases(false)) return false;
    buildRotaryAxis();
    buildLinearAxis();
    return true;
}

// Auto Select for the binding's axis among a motor type (rotary 0 all, 1 stepper, 2 servo, 3
// direct drive); True when a motor became the axis's motor.
inline bool mbFctAutoSelect(MotorModelBinding& binding, int16_t motorType = 0) {
    SelectionRunSettings settings;
    settings.MotorTypeIndex = motorType;
    SelectionRunReport report;
    if (binding.mbFctIsRotary()) {
        RotarySelectionState state;
        mSubAutoSelectMotor(binding, false, false, settings, state, report);
    } else {
        LinearSelectionState state;
        mSubAutoSelectMotor(binding, false, false, settings, state, report);
    }
    return report.MotorTaken;
}

inline void mSubUnloadShippedProgram() {
    mSubResetCatalogLists();
    mSubResetCatalogAccess();
    mSubResetAxisStoreState();
    mSubResetSettingsDatabase();
    mSubResetSettings();
}

}  // namespace shipped_test
