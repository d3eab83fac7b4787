// The performance graph's peak demand point of a profile with a segment through zero speed: the
// peak torque where the course reaches it, after the zero.
//
// The disc of 0.015 kg·m² with 0.3 N·m friction: 0 -> 6 rev/s in 3 s, 6 -> -2 in 0.4 s, -2 -> 0
// in 1 s (pi = 3.14159265358979). Share 30: -0.3 - 2pi·0.015·20·2 / 1.7 = -2.517594814 N·m after
// the zero, at 2 rev/s = 120 rpm (before it -1.9175948 N·m at 360 rpm). S-curve off: -0.3 -
// 2pi·0.015·20 = -2.184955592 N·m, also at 120 rpm.
#include <gtest/gtest.h>

#include <string>

#include "calc/calc_fixture.h"
#include "core/settings.h"
#include "core/units.h"
#include "fills/performance_plot.h"

namespace {

constexpr double kPi = 3.14159265358979;

class ZeroSpeedPeakPoint : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        AxisRecord& axis = calc_test::AddFrictionDisc(1, 0.015, 0.3);
        calc_test::SetRotaryProfile(axis, {{0, 6, 3}, {6, -2, 0.4}, {-2, 0, 1}});
        gdMinTorqueFactor = 1;
    }
};

TEST_F(ZeroSpeedPeakPoint, PeakIsDrawnAtTheSpeedWhereTheCourseReachesIt) {
    const struct {
        const char* name;
        int16_t units, eeTorque;
        const char* torqueText;
    } systems[] = {{"metric", 1, -1, "N·m"}, {"English", 2, -1, "lb·in"}, {"English, oz·in", 2, 1, "oz·in"}};
    const struct {
        bool active;
        double peak;
    } modes[] = {{true, 0.3 + 2 * kPi * 0.015 * 20 * 2 / 1.7}, {false, 0.3 + 2 * kPi * 0.015 * 20}};
    for (const auto& system : systems) {
        gnUnits = system.units;
        gnEETorque = system.eeTorque;
        for (const auto& mode : modes) {
            SCOPED_TRACE(std::string(system.name) + (mode.active ? ", 30 %" : ", off"));
            Axis(1).JerkLimitation = 30;
            Axis(1).JerkLimitationActive = mode.active;
            platform::view::ChartModel chart;
            const auto v = fills::mSubUpdatePerformanceGraph(chart, true, 1, fills::PerformanceCurveSource{}, {});
            ASSERT_EQ(msFctGetUnitText(v.TorqueUnit), system.torqueText);
            ASSERT_EQ(msFctGetUnitText(v.SpeedUnit), "rpm");
            EXPECT_NEAR(v.PeakTorque, mode.peak * mdFctGetConversionFactor(55, v.TorqueUnit), 1e-9);
            EXPECT_NEAR(v.PeakSpeed, 120, 1e-9);
        }
    }
}

}  // namespace
