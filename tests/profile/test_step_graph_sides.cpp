// The plain torque graph of a profile with a segment through zero speed: the segment as two steps,
// the torque before the zero and the torque after it.
//
// The disc of 0.015 kg·m² with 0.3 N·m friction (pi = 3.14159265358979): 0 -> 6 rev/s in 3 s
// (0.3 + 2pi·0.015·2 = 0.4884956 N·m), 6 -> -2 in 0.4 s: 0.3 - 2pi·0.015·20 = -1.5849556 N·m up to
// the zero at 0.3 s, -0.3 - 1.8849556 = -2.1849556 N·m for the 0.1 s after it; -2 -> 0 in 1 s
// (-0.3 + 0.1884956 = -0.1115044 N·m). The chart takes single-precision values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/calc_fixture.h"
#include "core/settings.h"
#include "core/units.h"
#include "fills/profile_fills.h"
#include "platform/view/chart_model.h"

namespace {

constexpr double kPi = 3.14159265358979;

TEST_F(CalcFixture, StepGraphDrawsBothSidesOfAReversingSegment) {
    AxisRecord& axis = calc_test::AddFrictionDisc(1, 0.015, 0.3);
    calc_test::SetRotaryProfile(axis, {{0, 6, 3}, {6, -2, 0.4}, {-2, 0, 1}});
    const double a = 2 * kPi * 0.015 * 20;
    const double torques[] = {0.3 + a / 10, 0.3 - a, -0.3 - a, -0.3 + a / 10};
    const double ends[] = {3, 3.3, 3.4, 4.4};
    for (int16_t units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "metric" : "English");
        gnUnits = units;
        platform::view::ChartModel chart;
        fills::mSubUpdateStepGraph(1, true, chart, false, false);
        const double f = mdFctGetConversionFactor(55, units == 1 ? 55 : 56);
        EXPECT_EQ(chart.LeftTitle, units == 1 ? "N·m" : "lb·in");
        const auto points = chart.Series(1);
        ASSERT_EQ(points.size(), 8u);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(points[2 * k].x, k == 0 ? 0 : ends[k - 1], 1e-6) << k;
            EXPECT_NEAR(points[2 * k + 1].x, ends[k], 1e-6) << k;
            EXPECT_NEAR(points[2 * k].y, torques[k] * f, 1e-6) << k;
            EXPECT_NEAR(points[2 * k + 1].y, torques[k] * f, 1e-6) << k;
        }
    }
}

}  // namespace
