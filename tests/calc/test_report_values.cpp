#include "calc/report_values.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/rotary_axis.h"
#include "calc_fixture.h"
#include "core/settings.h"

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Plain;
using calc_test::Quantity;

constexpr double kPi = 3.14159265358979;
// Load inertia for 10 N·m at 955 / 60 rev/s² (no chain: T = 2pi J alpha).
constexpr double kInertia = 10 / (2 * kPi * 955 / 60);

class ReportValues : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::InstallForceAndPowerUnits();
        mSubAddAxis(1, kRotaryAxisKind);
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = 24;
        axis.LoadDataNumber = 1;
        axis.LoadParameters[0] = Dim(kInertia);
        // 0 -> 955 rpm in 1 s (10 N·m), 1 s at 955 rpm (0), 955 -> 0 rpm in 2 s (-5 N·m).
        const double v = 955.0 / 60;
        calc_test::SetRotaryProfile(axis, {{0, v, 1}, {v, v, 1}, {v, 0, 2}});
    }
};

TEST_F(ReportValues, SegmentPowerInBothUnitSystems) {
    // Metric: 10 x 955 / 9550 = 1 kW; -5 x 955 / 9550 = -0.5 (the decelerating segment at its
    // starting speed). English: N·m / 0.112984829027617 into lb·in, / 63025 for hp.
    const double lbIn = 1 / calc_test::kPoundInch;
    const struct {
        int16_t units;
        int16_t powerUnit;
        double power[3];
    } cases[] = {
        {1, 72, {1, 0, -0.5}},
        {0, 73, {10 * lbIn * 955 / 63025, 0, -5 * lbIn * 955 / 63025}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        gnUnits = c.units;
        std::vector<double> power, speeds;
        int16_t unit = -5;
        mSubGetRotaryReportValues(1, power, unit, speeds);
        EXPECT_EQ(unit, c.powerUnit);
        ASSERT_EQ(power.size(), 4u);
        ASSERT_EQ(speeds.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i) {
            ExpectClose(power[i], c.power[i], "power " + std::to_string(i));
            ExpectClose(speeds[i], 955, "speed " + std::to_string(i));
        }
        EXPECT_EQ(power[3], 0);
    }
}

TEST_F(ReportValues, MotorSpeedThroughTheChain) {
    // A loss-free gearbox of ratio 2: 1910 rpm at the motor, J / 4 at twice the acceleration:
    // 5 N·m; 5 x 1910 / 9550 = 1 kW.
    MechanismRecord gearbox = calc_test::Mechanism(kMechGearbox, {Plain(100), Dim(0), Plain(2), Dim(0)});
    for (ParameterRecord& p : gearbox.Parameters) p.Status = 1;
    Axis(1).Mechanisms[0] = gearbox;
    Axis(1).NumberOfMechanisms = 1;
    std::vector<double> power, speeds;
    int16_t unit = 0;
    mSubGetRotaryReportValues(1, power, unit, speeds);
    ExpectClose(speeds[0], 1910, "motor speed");
    ExpectClose(power[0], 1, "power");
    ExpectClose(power[2], -0.5, "power decelerating");

    std::vector<double> untouched{7}, speedsUntouched{8};
    mSubGetRotaryReportValues(9, untouched, unit, speedsUntouched);
    EXPECT_EQ(untouched, std::vector<double>{7});
    EXPECT_EQ(speedsUntouched, std::vector<double>{8});
    EXPECT_EQ(unit, 72);
}

// A gear motor of ratio i is judged at its motor shaft: speed i x 955 rpm and the torque there.
// With a gear inertia Jg equal to the load's share at the motor shaft (J / i²), the accelerating
// segment asks 2π (J / i² + Jg) x i x α = 2 x 10 / i N·m and the braking one 2 x -5 / i; the
// direct motor (ratio 0) counts no gear inertia and keeps the load's 10 and -5 N·m at 955 rpm.
// - i 5: 4775 rpm; 4 N·m x 4775 / 9550 = 2 kW, -2 N·m: -1 kW;
// - i 2: 1910 rpm; 10 N·m x 1910 / 9550 = 2 kW, -5 N·m: -1 kW;
// - ratio 0: 10 x 955 / 9550 = 1 kW, -0.5 kW.
// English: N·m / 0.112984829027617 into lb·in, x rpm / 63025 for hp.
TEST_F(ReportValues, GearMotorSpeedAndPowerAtItsMotorShaft) {
    const double lbIn = 1 / calc_test::kPoundInch;
    const struct {
        double ratio;
        double rpm;
        double torque[3];  // N·m
    } cases[] = {
        {5, 4775, {4, 0, -2}},
        {2, 1910, {10, 0, -5}},
        {0, 955, {10, 0, -5}},
    };
    for (const auto& c : cases) {
        for (const int16_t units : {int16_t{1}, int16_t{0}}) {
            SCOPED_TRACE(std::to_string(c.ratio) + (units == 1 ? " metric" : " English"));
            gnUnits = units;
            AxisRecord& axis = Axis(1);
            axis.MotorDefined = true;
            axis.MotorIdentifier = kMotorGeneric;
            axis.MotorDataNumber = 9;
            axis.MotorParameters[kMotorParamGearRatio] = Plain(c.ratio);
            axis.MotorParameters[kMotorParamGearInertia] = Dim(c.ratio > 0 ? kInertia / (c.ratio * c.ratio) : kInertia);
            std::vector<double> power, speeds;
            int16_t unit = 0;
            mSubGetRotaryReportValues(1, power, unit, speeds);
            ASSERT_EQ(power.size(), 4u);
            ASSERT_EQ(speeds.size(), 4u);
            for (std::size_t i = 0; i < 3; ++i) {
                const double torque = units == 1 ? c.torque[i] : c.torque[i] * lbIn;
                ExpectClose(speeds[i], c.rpm, "speed " + std::to_string(i));
                ExpectClose(power[i], torque * c.rpm / (units == 1 ? 9550 : 63025), "power " + std::to_string(i));
            }
        }
    }
}

TEST_F(ReportValues, MechanismResults) {
    Axis(1).Mechanisms[0] = calc_test::Mechanism(kMechGearbox, {Plain(100), Dim(0), Plain(2), Dim(0)});
    Axis(1).NumberOfMechanisms = 1;
    Axis(1).Mechanisms[0].Results[5] = {3.5, 55};
    int16_t unit = 0;
    EXPECT_EQ(mdFctGetMechanismResult(1, 0, 5, unit), 3.5);
    EXPECT_EQ(unit, 55);
    EXPECT_THROW(mdFctGetMechanismResult(1, 1, 0, unit), CalculationError);
    EXPECT_THROW(mdFctGetMechanismResult(1, 0, 6, unit), CalculationError);
    EXPECT_EQ(mdFctGetMechanismResult(9, 0, 0, unit), 0);
    EXPECT_EQ(unit, -1);
}

TEST_F(ReportValues, LoadInertia) {
    const struct {
        int16_t type;
        double p0, p1, p2, weight, inertia;
    } cases[] = {
        {21, 0, 100, 0, 19613.4, 2.5},         // 19613.4 x 50² / 19613.4 / 1000
        {22, 0, 100, 200, 19613.4, 12.5},      // (50² + 100²) x 19613.4 / 19613.4 / 1000
        {23, 0, 100, 200, 9806.7, 50 / 12.0},  // (100² + 200²) x 1 / 12 / 1000
        {24, 0.02, 0, 0, 0, 0.02},
        {25, 5, 5, 5, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        AxisRecord& axis = Axis(1);
        axis.LoadIdentifier = c.type;
        axis.LoadParameters[0] = Dim(c.p0);
        axis.LoadParameters[1] = Dim(c.p1);
        axis.LoadParameters[2] = Dim(c.p2);
        axis.LoadWeight.Value = c.weight;
        ExpectClose(mdFctGetLoadInertia(1), c.inertia, "inertia");
    }
    // Parameters are read in basic units: a diameter of 10 cm.
    Axis(1).LoadIdentifier = 21;
    Axis(1).LoadParameters[1] = Dim(10, 10);
    Axis(1).LoadWeight.Value = 19613.4;
    ExpectClose(mdFctGetLoadInertia(1), 2.5, "diameter in cm");
    EXPECT_EQ(mdFctGetLoadInertia(9), 0);
}

TEST_F(ReportValues, ValueWithItsDisplayUnit) {
    const struct {
        const char* name;
        double value;
        int16_t type, stored;
        const char* unitClass;
        const char* text;
        const char* unit;
    } cases[] = {
        {"metric default", 1000, 6, 22, "M", "1000", "mm/s"},
        {"English", 1000, 6, 22, "EE", "39.37", "in/s"},  // 1000 / 25.4
        // 0.2 rev/mm into in/rev by the formula 1 / (25.4 x 0.2) = 0.19685.
        {"lead by formula", 0.2, 10, 43, "EE", "0.196850394", "in/rev"},
        // 5 mm/rev into rev/mm, a reciprocal pair: 1 / 5.
        {"reciprocal pair", 5, 10, 41, "M", "0.2", "rev/mm"},
        {"force in lbf", 44.482216152605, 23, 95, "EE", "10", "lbf"},
        {"no unit system", 90, 22, 78, "NA", "0.09", "s"},  // 90 ms
        {"zero", 0, 6, 22, "EE", "0", "in/s"},
    };
    gnEEPitchLead = 1;  // in/rev, the second English pitch unit
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gnUnits = std::string(c.unitClass) == "EE" ? 0 : 1;  // the chosen units are those of the system
        std::string unitText = "old";
        EXPECT_EQ(msFctFormatValueWithUnit(c.value, c.type, c.stored, unitText, c.unitClass), c.text);
        EXPECT_EQ(unitText, c.unit);
    }
}

TEST_F(ReportValues, WarningsOfAMechanism) {
    AxisRecord& axis = Axis(1);
    axis.Warnings = {{0, 6, 265}, {1, 7, 266}, {0, 6, 267}, {}};
    axis.NumberOfWarnings = 3;
    const std::string w = "Warning : ";
    EXPECT_EQ(msFctGetAxisWarningText(1, 0, 0), w + "Selected motor does not meet the speed requirements.");
    EXPECT_EQ(msFctGetAxisWarningText(1, 0, 1),
              w + "Selected motor does not meet the max. (peak) torque requirements.");
    EXPECT_EQ(msFctGetAxisWarningText(1, 0, 2), "");
    EXPECT_EQ(msFctGetAxisWarningText(1, 1, 0),
              w + "Selected motor does not meet the RMS (rated) torque requirements.");
    EXPECT_EQ(msFctGetAxisWarningText(1, 2, 0), "");
    EXPECT_EQ(msFctGetAxisWarningText(9, 0, 0), "");
}

}  // namespace
