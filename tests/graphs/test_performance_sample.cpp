// The performance graph of the sample axes after an automatic selection: the motor model's curves
// and the catalogs' curves against the demand, in the display units.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/axis_data.h"
#include "catalog/motor_model_binding.h"
#include "catalog/shipped_program.h"
#include "core/settings.h"
#include "fills/performance_plot.h"

using namespace shipped_test;
using platform::view::ChartModel;

namespace {

class SampleGraph : public ShippedProgram {
protected:
    void select(MotorModelBinding& binding, int16_t motorType = 0) { ASSERT_TRUE(mbFctAutoSelect(binding, motorType)); }
    fills::PerformancePlotValues plot(ChartModel& chart, bool rotary, MotorModelBinding& binding,
                                      fills::PerformancePlotOptions o = {}) {
        fills::PerformanceCurveSource source{&binding, fills::mFctCurveCatalogs(rotary)};
        return fills::mSubUpdatePerformanceGraph(chart, rotary, rotary ? kRotaryAxis : kLinearAxis, source, o);
    }
};

// Every drawn value of every set lies inside the chart's range.
void expectInsideRange(const ChartModel& chart, double xMax) {
    for (int s = 1; s <= chart.NumSets(); ++s)
        for (const auto& p : chart.Series(s)) {
            EXPECT_LE(p.y, chart.YAxisMax * (1 + 1e-6)) << s;
            EXPECT_GE(p.y, 0) << s;
            EXPECT_LE(p.x, xMax * (1 + 1e-6)) << s;
        }
}

}  // namespace

TEST_F(SampleGraph, RotaryModelCurvesOfAHundredPointsAgainstTheDemand) {
    MotorModelBinding binding(true, kRotaryAxis);
    select(binding, 2);
    MotorRecord motor;
    mnFctGetMotorRecord(kRotaryAxis, motor);
    ASSERT_EQ(motor.MotorIdentifier, kMotorDcServoBrushless);

    gdMinTorqueFactor = 1.5;
    for (bool transposed : {false, true}) {
        ChartModel chart;
        fills::PerformancePlotOptions o;
        o.TorqueOverSpeed = !transposed;
        const auto v = plot(chart, true, binding, o);
        SCOPED_TRACE(transposed);
        EXPECT_EQ(v.PeakPoints, 101);
        EXPECT_GT(v.ContinuousPoints, 1);
        EXPECT_EQ(chart.NumSets(), 4);
        EXPECT_EQ(chart.NumPoints(), 100);
        EXPECT_EQ(chart.GraphTitle, motor.MotorProductKey);
        // Screw at 1200 rpm through the 2:1 gearbox: the motor needs 2400 rpm.
        EXPECT_EQ(msFctGetUnitText(v.SpeedUnit), "rpm");
        EXPECT_NEAR(v.RmsSpeed, 2400, 1e-6);
        EXPECT_NEAR(std::fabs(v.PeakSpeed), 2400, 1e-6);
        // The model samples 0 to 10000 rpm; the peak curve's first 100 points reach 9900 rpm.
        EXPECT_NEAR(chart.Series(1)[99].x == 0 ? chart.Series(1)[99].y : chart.Series(1)[99].x, 9900, 1e-6);
        EXPECT_GE(v.MaxTorque, v.PeakTorque);
        EXPECT_GE(v.MaxSpeed, std::fabs(v.PeakSpeed));
        EXPECT_FLOAT_EQ(chart.YAxisMax, static_cast<float>(transposed ? v.MaxSpeed : v.MaxTorque));
        expectInsideRange(chart, transposed ? v.MaxTorque : v.MaxSpeed);
        // The demand rectangle: peak torque up to the peak speed, closed on the speed axis.
        const auto demand = chart.Series(3);
        const double t = v.PeakTorque, s = v.PeakSpeed;
        const auto pt = [&](double speed, double torque) {
            return transposed ? platform::view::ChartPoint{torque, speed} : platform::view::ChartPoint{speed, torque};
        };
        EXPECT_EQ(demand[0], pt(0, t));
        EXPECT_EQ(demand[1], pt(s, t));
        EXPECT_EQ(demand[2], pt(s, 0));
    }
}

TEST_F(SampleGraph, SafetyFactorScalesBothDemandsAndLeavesTheCurves) {
    MotorModelBinding binding(true, kRotaryAxis);
    select(binding, 2);
    gdMinTorqueFactor = 1.5;
    ChartModel with, without;
    fills::PerformancePlotOptions o;
    const auto a = plot(with, true, binding, o);
    o.IncludeSafetyFactor = false;
    const auto b = plot(without, true, binding, o);
    EXPECT_GT(b.PeakTorque, 0);
    EXPECT_NEAR(a.PeakTorque, 1.5 * b.PeakTorque, 1e-9 * a.PeakTorque);
    EXPECT_NEAR(a.RmsTorque, 1.5 * b.RmsTorque, 1e-9 * a.RmsTorque);
    EXPECT_EQ(a.RmsSpeed, b.RmsSpeed);
    EXPECT_EQ(with.Series(1), without.Series(1));
    EXPECT_EQ(with.Series(2), without.Series(2));
}

TEST_F(SampleGraph, ContinuousOnlyShowsTheRatedCurveAndTheRmsDemand) {
    MotorModelBinding binding(true, kRotaryAxis);
    select(binding);
    ChartModel chart;
    fills::PerformancePlotOptions o;
    o.ShowPeak = false;
    fills::PerformanceLegend legend;
    fills::PerformanceCurveSource source{&binding, fills::mFctCurveCatalogs(true)};
    const auto v = fills::mSubUpdatePerformanceGraph(chart, true, kRotaryAxis, source, o, &legend);
    EXPECT_EQ(chart.NumSets(), 2);
    EXPECT_EQ(chart.SetColour(2), platform::view::mFctPaletteColour(10));
    EXPECT_EQ(chart.Series(2)[1], (platform::view::ChartPoint{v.RmsSpeed, v.RmsTorque}));
    EXPECT_EQ(legend.Visible, (std::array<bool, 4>{false, true, false, true}));
}

// The stepper that Auto Select over all types picks: catalog curves of its drive's bus voltage,
// no peak rows, so the peak set repeats the rated curve.
TEST_F(SampleGraph, StepperTakesItsCatalogCurveForBothSets) {
    MotorModelBinding binding(true, kRotaryAxis);
    select(binding);
    MotorRecord motor;
    mnFctGetMotorRecord(kRotaryAxis, motor);
    ASSERT_EQ(motor.MotorIdentifier, kMotorStepper);
    fills::PerformanceCurveSource source{nullptr, fills::mFctCurveCatalogs(true)};
    std::vector<CurvePointRecord> peak, cont;
    fills::CurveVoltage voltage;
    EXPECT_EQ(fills::mnFctGetTorqueSpeedCurve(true, kRotaryAxis, source, peak, true), 0);
    const int16_t n = fills::mnFctGetTorqueSpeedCurve(true, kRotaryAxis, source, cont, false, &voltage);
    ASSERT_GT(n, 3);
    // The stepper's record names no voltage; its pairing has the one bus voltage of its drive.
    EXPECT_EQ(motor.Drive, "CSD-48-06");
    EXPECT_EQ(voltage.Voltage, 48);
    EXPECT_FALSE(voltage.Nearest);  // the pairing has curves of that one voltage only
    for (int16_t i = 1; i < n; ++i) EXPECT_GT(cont[i].Speed, cont[i - 1].Speed) << i;
    ChartModel chart;
    const auto v = fills::mSubUpdatePerformanceGraph(chart, true, kRotaryAxis, source, {});
    EXPECT_EQ(v.PeakPoints, n);
    EXPECT_EQ(chart.Series(1), chart.Series(2));
    EXPECT_EQ(chart.NumPoints(), n + 1);
    expectInsideRange(chart, v.MaxSpeed);
}

// The linear sample after Auto Select: force in the user's chosen force unit, the RMS speed
// (1000 mm/s) in the unit of the curves.
TEST_F(SampleGraph, LinearGraphHonoursTheChosenForceUnitAndConvertsTheRmsSpeed) {
    MotorModelBinding binding(false, kLinearAxis);
    select(binding);
    ChartModel first, second;
    gnMUnitType23 = 0;
    const auto a = plot(first, false, binding);
    gnMUnitType23 = 1;
    const auto b = plot(second, false, binding);
    ASSERT_NE(a.TorqueUnit, b.TorqueUnit);
    EXPECT_EQ(first.LeftTitle, msFctGetUnitText(a.TorqueUnit));
    EXPECT_EQ(second.LeftTitle, msFctGetUnitText(b.TorqueUnit));
    const double f = mdFctGetConversionFactor(a.TorqueUnit, b.TorqueUnit);
    EXPECT_NEAR(b.PeakTorque, a.PeakTorque * f, 1e-9 * b.PeakTorque);
    EXPECT_NEAR(b.MaxTorque, a.MaxTorque * f, 1e-6 * b.MaxTorque);
    const std::string speed = msFctGetUnitText(a.SpeedUnit);
    const double mmPerS = speed == "m/s" ? 1000 : speed == "mm/s" ? 1 : 0;
    ASSERT_GT(mmPerS, 0) << speed;
    EXPECT_NEAR(a.RmsSpeed * mmPerS, 1000, 1e-6);
    EXPECT_GT(a.PeakPoints, 1);
    EXPECT_GE(a.MaxSpeed, a.RmsSpeed);
}

// Each point with its own units: N·m and oz-in points into oz-in; a point without a unit keeps
// its value rather than turning 0.
TEST_F(SampleGraph, EachCurvePointIsConvertedWithItsOwnUnits) {
    std::vector<CurvePointRecord> c = {{1000, 11, 1, 55}, {2000, 11, 100, 57}, {3000, 11, 7, 0}, {}};
    fills::mSubConvertCurve(c, 3, 57, 11);
    EXPECT_NEAR(c[0].Torque, 141.6119, 1e-3);  // 1 N·m in oz-in
    EXPECT_EQ(c[1].Torque, 100);
    EXPECT_EQ(c[2].Torque, 7);
    EXPECT_EQ(c[1].Speed, 2000);
    EXPECT_EQ(c[3], CurvePointRecord{});
}
