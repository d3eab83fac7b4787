#pragma once
// A clean calculation engine over a tiny unit system and parameter catalogue, so that tests do
// not depend on the shipped settings database.
//
// Units (id: type, class, text; * default, b basic) with the factor to the basic unit. The ids
// and texts are those of the shipped unit list; the metric default of each type is its basic
// unit (the shipped list makes kg, kg·cm² and mm/rev the metric defaults), so that metric
// catalogue rows read in basic units.
//   1 rev (2, NA *b)          2 deg (2, NA) 1/360
//   10 rev/s (5, NA b)        11 rpm (5, NA *) 1/60
//   26 rev/s² (8, NA b)       27 rpm/s (8, NA *) 1/60
//   7 mm (3, M *b)            6 m (3, M) 1000           8 in (3, EE *) 25.4     9 ft (3, EE) 304.8
//   22 mm/s (6, M *b)         23 in/s (6, EE *) 25.4
//   37 mm/s² (9, M *b)        38 in/s² (9, EE *) 25.4
//   43 rev/mm (10, M *b)      41 mm/rev (10, M) reciprocal (-1)
//   47 rev/in (10, EE *) 1/25.4                         45 in/rev (10, EE) by formula (0)
//   51 N (11, M *b)           49 kg (11, M) 9.80665     53 lb (11, EE *) 4.4482216152605
//   55 N·m (12, M *b)         56 lb·in (12, EE *) 0.112984829027617   57 oz·in (12, EE)
//   59 kg·m² (13, M *b)       80 kg·cm² (13, M) 1e-4    64 lb·in·s² (13, EE *) 0.112984829027617
//   62 g/cm³ (14, M *b)       63 lb/in³ (14, EE *) 453.59237 / 16.387064
//   77 s (22, NA *b)          78 ms (22, NA) 0.001
// Between the pitch units also 45 <-> 47 (reciprocal) and 41 <-> 47 (by formula).
// Unit type 15 is dimensionless (no unit, factor 1).
//
// Catalogue rows are added per test with AddRows; each row k of an owner gets the text id
// owner * 100 + k and the help id owner * 100 + k + 50, so a test can tell whose rows it got.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/calc.h"
#include "calc/chain_walk.h"
#include "calc/mechanism_chain.h"
#include "calc/stacking.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/units.h"

namespace calc_test {

inline constexpr double kInch = 25.4;
inline constexpr double kPoundForce = 4.4482216152605;
inline constexpr double kPoundInch = 0.112984829027617;
inline constexpr double kOunceInch = 0.0070615518142260435;
inline constexpr double kKilogramWeight = 9.80665;
inline constexpr double kPoundPerCubicInch = 453.59237 / 16.387064;

struct FixtureUnit {
    int16_t id, type;
    const char* unitClass;
    const char* text;
    bool isDefault, isBasic;
    double toBasic;  // factor to the basic unit of the type (-1 reciprocal, 0 by formula)
};

inline constexpr FixtureUnit kUnits[] = {
    {1, 2, "NA", "rev", true, true, 1},
    {2, 2, "NA", "deg", false, false, 1.0 / 360},
    {10, 5, "NA", "rev/s", false, true, 1},
    {11, 5, "NA", "rpm", true, false, 1.0 / 60},
    {26, 8, "NA", "rev/s²", false, true, 1},
    {27, 8, "NA", "rpm/s", true, false, 1.0 / 60},
    {7, 3, "M", "mm", true, true, 1},
    {6, 3, "M", "m", false, false, 1000},
    {8, 3, "EE", "in", true, false, kInch},
    {9, 3, "EE", "ft", false, false, 12 * kInch},
    {22, 6, "M", "mm/s", true, true, 1},
    {23, 6, "EE", "in/s", true, false, kInch},
    {37, 9, "M", "mm/s²", true, true, 1},
    {38, 9, "EE", "in/s²", true, false, kInch},
    {43, 10, "M", "rev/mm", true, true, 1},
    {41, 10, "M", "mm/rev", false, false, -1},
    {47, 10, "EE", "rev/in", true, false, 1 / kInch},
    {45, 10, "EE", "in/rev", false, false, 0},
    {51, 11, "M", "N", true, true, 1},
    {49, 11, "M", "kg", false, false, kKilogramWeight},
    {53, 11, "EE", "lb", true, false, kPoundForce},
    {55, 12, "M", "N·m", true, true, 1},
    {56, 12, "EE", "lb·in", true, false, kPoundInch},
    {57, 12, "EE", "oz·in", false, false, kOunceInch},
    {59, 13, "M", "kg·m²", true, true, 1},
    {80, 13, "M", "kg·cm²", false, false, 0.0001},
    {64, 13, "EE", "lb·in·s²", true, false, kPoundInch},
    {62, 14, "M", "g/cm³", true, true, 1},
    {63, 14, "EE", "lb/in³", true, false, kPoundPerCubicInch},
    {77, 22, "NA", "s", true, true, 1},
    {78, 22, "NA", "ms", false, false, 0.001},
};

// Conversion rows beside those from each unit to its basic unit.
inline constexpr ConversionFactorRecord kExtraFactors[] = {
    {45, 47, -1},
    {41, 47, 0},
};

inline const FixtureUnit* FindUnit(int16_t id) {
    for (const auto& u : kUnits)
        if (u.id == id) return &u;
    return nullptr;
}

// The default unit of a parameter unit type in one class, as the catalogue loader derives it:
// types 1, 4 and 7 take the rotary units 1, 11 and 27.
inline const FixtureUnit* DefaultUnit(int16_t unitType, bool metric) {
    switch (unitType) {
        case 1: return FindUnit(1);
        case 4: return FindUnit(11);
        case 7: return FindUnit(27);
        default: break;
    }
    for (const auto& u : kUnits) {
        const std::string c = u.unitClass;
        if (u.type == unitType && u.isDefault && (c == "NA" || c == (metric ? "M" : "EE"))) return &u;
    }
    return nullptr;
}

inline ParameterSetupRecord SetupRow(int16_t owner, int16_t unitType, int16_t k, int16_t status) {
    ParameterSetupRecord row;
    row.MechID = owner;
    row.UnitID = unitType;
    row.Status = status;
    row.TextID = static_cast<int16_t>(owner * 100 + k);
    row.HelpID = static_cast<int16_t>(owner * 100 + k + 50);
    const FixtureUnit* ee = DefaultUnit(unitType, false);
    const FixtureUnit* m = DefaultUnit(unitType, true);
    row.EEUnitID = ee ? ee->id : 0;
    row.MUnitID = m ? m->id : 0;
    row.EEFactor = ee ? ee->toBasic : 1;
    row.MFactor = m ? m->toBasic : 1;
    row.EEUnitText = ee ? ee->text : "";
    row.MUnitText = m ? m->text : "";
    return row;
}

// Appends one catalogue row per unit type for the owner, after the rows it already has.
inline void AddRows(int16_t owner, std::initializer_list<int16_t> unitTypes, int16_t status = 0) {
    int16_t k = 0;
    for (const auto& row : gParameterSetup)
        if (row.MechID == owner) ++k;
    for (int16_t type : unitTypes) gParameterSetup.push_back(SetupRow(owner, type, k++, status));
    gnParameterSetupCount = static_cast<int16_t>(gParameterSetup.size());
}

// Appends n dimensionless rows for the owner.
inline void AddPlainRows(int16_t owner, int n) {
    for (int i = 0; i < n; ++i) AddRows(owner, {15});
}

inline void InstallUnits() {
    gUnitList.clear();
    gConversionFactors.clear();
    for (const auto& u : kUnits) {
        gUnitList.push_back({u.id, u.type, u.unitClass, u.text, u.isDefault, u.isBasic});
        if (!u.isBasic) {
            int16_t basic = 0;
            for (const auto& b : kUnits)
                if (b.type == u.type && b.isBasic) basic = b.id;
            gConversionFactors.push_back({u.id, basic, u.toBasic});
        }
    }
    for (const auto& f : kExtraFactors) gConversionFactors.push_back(f);
    gnUnitListCount = static_cast<int16_t>(gUnitList.size());
    gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
}

inline void ChooseDefaultUnits() {
    for (int16_t* position :
         {&gnRotaryLength, &gnRotaryVelocity, &gnRotaryAcceleration, &gnEELinearLength, &gnEELinearVelocity,
          &gnEELinearAcceleration, &gnEEPitchLead, &gnEEWeight, &gnEETorque, &gnEEInertia, &gnEEKt, &gnMLinearLength,
          &gnMLinearVelocity, &gnMLinearAcceleration, &gnMPitchLead, &gnMWeight, &gnMTorque, &gnMInertia, &gnMKt})
        *position = -1;
}

// A parameter record with a value in a unit of the fixture.
inline ParameterRecord Quantity(double data, int16_t unitType, int16_t unitId) {
    ParameterRecord r;
    r.Data = data;
    r.UnitType = unitType;
    r.UnitID = unitId;
    const FixtureUnit* u = FindUnit(unitId);
    r.Factor = u ? u->toBasic : 1;
    r.UnitText = u ? u->text : "";
    return r;
}

// A dimensional parameter: Data in a unit whose factor to the basic unit is factor.
inline ParameterRecord Dim(double data, double factor = 1) {
    ParameterRecord p;
    p.Data = data;
    p.Factor = factor;
    return p;
}

// A dimensionless parameter, read by its Data; the factor 3 shows if it were applied.
inline ParameterRecord Plain(double data) { return Dim(data, 3); }

// A mechanism of the type with these parameters in order and its type's text id.
inline MechanismRecord Mechanism(int16_t id, std::initializer_list<ParameterRecord> parameters) {
    MechanismRecord m;
    m.Identifier = id;
    m.TextID = mnFctGetMechanismTextID(id);
    int16_t k = 0;
    for (const ParameterRecord& p : parameters) m.Parameters[static_cast<size_t>(k++)] = p;
    m.DataNumber = k;
    return m;
}

// The message ids of the axis's warnings in list order.
inline std::vector<int16_t> WarningIds(const AxisRecord& axis) {
    std::vector<int16_t> ids;
    for (int16_t i = 0; i < axis.NumberOfWarnings; ++i) ids.push_back(axis.Warnings[static_cast<size_t>(i)].MessageID);
    return ids;
}

// The chain totals a step finds on entry (torques and inertia in the internal scale).
inline void SetChainTotals(double torque, double friction, double inertia, double speed, double acceleration) {
    gdChainLoadTorque = torque;
    gdChainFrictionTorque = friction;
    gdChainInertia = inertia;
    gdChainSpeed = speed;
    gdChainAcceleration = acceleration;
}

// Units of linear force and of power with the ids of the shipped list (the units above have
// neither), for the linear demand and the report values:
//   95 N (23, M *b)   96 kN (23, M) 1000   97 lbf (23, EE *) 4.4482216152605
//   72 kW (18, M *b)  73 hp (18, EE *) 0.745699872
inline void InstallForceAndPowerUnits() {
    const FixtureUnit added[] = {
        {95, 23, "M", "N", true, true, 1},
        {96, 23, "M", "kN", false, false, 1000},
        {97, 23, "EE", "lbf", true, false, kPoundForce},
        {72, 18, "M", "kW", true, true, 1},
        {73, 18, "EE", "hp", true, false, 0.745699872},
    };
    for (const auto& u : added) {
        gUnitList.push_back({u.id, u.type, u.unitClass, u.text, u.isDefault, u.isBasic});
        if (!u.isBasic) gConversionFactors.push_back({u.id, static_cast<int16_t>(u.type == 23 ? 95 : 72), u.toBasic});
    }
    gnUnitListCount = static_cast<int16_t>(gUnitList.size());
    gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
}

// The velocity, acceleration and length unit types and units of a profile.
struct SegmentUnits {
    int16_t velocityType, velocity, accelerationType, acceleration, lengthType, length;
};
inline constexpr SegmentUnits kRevs{5, 10, 8, 26, 2, 1};    // rev/s, rev/s2, rev
inline constexpr SegmentUnits kRpm{5, 11, 8, 27, 2, 1};     // rpm, rpm/s, rev
inline constexpr SegmentUnits kMetric{6, 22, 9, 37, 3, 7};  // mm/s, mm/s2, mm
inline constexpr SegmentUnits kInches{6, 23, 9, 38, 3, 8};  // in/s, in/s2, in

// One segment: start and end velocity (rev/s rotary, mm/s linear), time (s), load weight applied.
struct LinearMove {
    double vs, ve, t;
    double loadApplied = 1;
};

// The segments of a profile in the units given (acceleration and distance not entered), thrust
// forces applied.
inline void SetProfileIn(AxisRecord& axis, const std::vector<LinearMove>& moves, const SegmentUnits& u) {
    axis.NumberOfMotionSegments = static_cast<int16_t>(moves.size());
    for (std::size_t k = 0; k < moves.size(); ++k) {
        MotionSegmentRecord& s = axis.Segments[k];
        s.StartVelocity = Quantity(moves[k].vs, u.velocityType, u.velocity);
        s.EndVelocity = Quantity(moves[k].ve, u.velocityType, u.velocity);
        s.Time = Quantity(moves[k].t, 22, 77);
        s.Acceleration = Quantity(0, u.accelerationType, u.acceleration);
        s.Distance = Quantity(0, u.lengthType, u.length);
        s.LoadWeightApplied = Plain(moves[k].loadApplied);
        s.ThrustForcesApplied = Plain(1);
    }
}
// A rotary profile in rev/s, s, rev/s² and rev; a linear one in mm/s, s, mm/s² and mm.
inline void SetRotaryProfile(AxisRecord& axis, const std::vector<LinearMove>& moves) {
    SetProfileIn(axis, moves, kRevs);
}
inline void SetLinearProfile(AxisRecord& axis, const std::vector<LinearMove>& moves) {
    SetProfileIn(axis, moves, kMetric);
}

// A rotary axis (added to the store) of a disc load of inertia (kg·m²) behind a gear reducer
// 1:1 of 100 % that carries friction (N·m) against the motion.
inline AxisRecord& AddFrictionDisc(int16_t number, double inertia, double friction) {
    mSubAddAxis(number, kRotaryAxisKind);
    AxisRecord& axis = *mFctFindAxis(number);
    axis.LoadIdentifier = 24;
    axis.LoadDefined = true;
    axis.LoadDataNumber = 1;
    axis.LoadParameters[0] = Dim(inertia);
    MechanismRecord m =
        Mechanism(kMechCorvaneGear, {Plain(1), Dim(0), Dim(friction), Plain(100), Dim(0), Dim(0), Dim(0), Dim(0)});
    for (ParameterRecord& p : m.Parameters) p.Status = 1;
    axis.Mechanisms[0] = m;
    axis.NumberOfMechanisms = 1;
    return axis;
}

// A linear load of the type with these parameters in order (see the load step for their
// meaning; the angle, in degrees, is read by its Data).
inline void SetLinearLoad(AxisRecord& axis, int16_t type, std::initializer_list<ParameterRecord> parameters) {
    axis.LoadDefined = true;
    axis.LoadIdentifier = type;
    int16_t k = 0;
    for (const ParameterRecord& p : parameters) axis.LoadParameters[static_cast<std::size_t>(k++)] = p;
    axis.LoadDataNumber = k;
}

// The axis's linear motor: maximum speed (mm/s), rated and peak force (N), forcer weight and
// friction force (N).
inline void SetLinearMotor(AxisRecord& axis, double maxSpeed, double rated, double peak, double forcerWeight,
                           double friction) {
    axis.MotorDefined = true;
    axis.MotorIdentifier = kMotorLinear;
    axis.MotorProductKey = "L1";
    axis.MotorDataNumber = 5;
    axis.MotorParameters[0] = Dim(maxSpeed);
    axis.MotorParameters[1] = Dim(rated);
    axis.MotorParameters[2] = Dim(peak);
    axis.MotorParameters[3] = Dim(forcerWeight);
    axis.MotorParameters[4] = Dim(friction);
}

inline constexpr double kTol = 1e-9;

// A parameter record with a value in a unit, its factor and text from the engine's unit list.
inline ParameterRecord Rec(double data, int16_t type, int16_t unit) {
    ParameterRecord r;
    r.Data = data;
    r.UnitType = type;
    r.UnitID = unit;
    r.Factor = mdFctGetBasicUnitFactor(type, unit);
    r.UnitText = msFctGetUnitText(unit);
    return r;
}

// The five values (start and end velocity, time, acceleration, distance) of row k of a solved
// profile or of its sample points, each within kTol.
inline void ExpectSegmentValues(const std::vector<double>& values, std::size_t k, const std::array<double, 5>& expected,
                                const char* what) {
    const std::size_t j = 5 * k;
    ASSERT_LT(j + 4, values.size()) << what << " " << k;
    for (std::size_t v = 0; v < 5; ++v)
        EXPECT_NEAR(values[j + v], expected[v], kTol) << what << " " << k << " value " << v;
}

// Relative closeness for hand-worked values.
inline void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9 + 1e-15) << what;
}

}  // namespace calc_test

// Metric system, default units, fixture units, an empty catalogue and an empty engine.
class CalcFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mSubResetSettings();
        mSubResetSettingsDatabase();
        gnUnits = 1;
        gnLanguage = 0;
        gbBrakeOption = false;
        calc_test::ChooseDefaultUnits();
        calc_test::InstallUnits();
        mSubResetCalcState();
    }
    void TearDown() override {
        mSubResetCalcState();
        mSubResetSettingsDatabase();
        mSubResetSettings();
    }

    // The record of an axis of the store (looked up afresh: adding an axis moves the records).
    static AxisRecord& Axis(int16_t number) {
        AxisRecord* axis = mFctFindAxis(number);
        if (!axis) throw std::logic_error("no axis " + std::to_string(number));
        return *axis;
    }
};
