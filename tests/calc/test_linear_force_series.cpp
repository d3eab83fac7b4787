#include "calc/linear_force_series.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include "calc/linear_force.h"
#include "calc_fixture.h"
#include "core/settings.h"

// Hand arithmetic as in test_linear_force.cpp: F = G + d × F_f + m × a / 1000, G = m × 9.81 × sin θ.

namespace {

using calc_test::Dim;
using calc_test::ExpectClose;
using calc_test::Plain;

class LinearForceSeries : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::InstallForceAndPowerUnits();
        mSubAddAxis(1, 0);
    }

    // Load type 25: 10 kg (98.067 N), friction 5 N, at the angle.
    static void BlockLoad(double angle) { calc_test::SetLinearLoad(Axis(1), 25, {Dim(98.067), Dim(5), Plain(angle)}); }

    static void Series(std::vector<double>& forces, std::vector<double>& durations, int16_t& unit, bool forcer) {
        mSubGetLinearForceProfile(1, forces, durations, unit, forcer);
    }
};

// Forcer 2 kg (19.6134 N) with 3 N friction: m = 12 and F_f = 8 in every segment, once.
//   horizontal: 12 + 8, 8, -24 + 8, 0, -12 - 8, 12 - 8
//   30°, G = 12 × 9.81 × 0.5 = 58.86: G + 20, G + 8, G - 16, G (holding), G - 20, G + 4
// The forcer counted twice would move 14 kg; the former series had no G at all.
TEST_F(LinearForceSeries, SameRuleAsTheDemandWithGravityAndOneForcer) {
    constexpr double g = 58.86;
    const struct {
        double angle;
        double forces[6];
    } cases[] = {
        {0, {20, 8, -16, 0, -20, 4}},
        {30, {g + 20, g + 8, g - 16, g, g - 20, g + 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        BlockLoad(c.angle);
        calc_test::SetLinearProfile(
            Axis(1), {{0, 1000, 1}, {1000, 1000, 1}, {1000, 0, 0.5}, {0, 0, 1}, {0, -1000, 1}, {-1000, 0, 1}});
        calc_test::SetLinearMotor(Axis(1), 3000, 100, 300, 19.6134, 3);
        std::vector<double> forces, durations;
        int16_t unit = -5;
        Series(forces, durations, unit, true);
        EXPECT_EQ(unit, 95);
        ASSERT_EQ(forces.size(), 7u);
        for (std::size_t p = 0; p < 6; ++p) ExpectClose(forces[p], c.forces[p], "point " + std::to_string(p));
        EXPECT_EQ(forces[6], 0);
        EXPECT_EQ(durations, (std::vector<double>{1, 1, 0.5, 1, 1, 1, 0}));

        std::vector<double> demand;
        double speed = 0;
        mvFctCalcLinearForceDemand(1, demand, unit, speed, true, false, true);
        for (std::size_t p = 0; p < 6; ++p) ExpectClose(demand[p], forces[p], "demand " + std::to_string(p));
    }
}

// 1000 -> -1000 mm/s in 2 s is split at 0 into two points of 1 s, a = 1000 each way:
//   out forward decelerating: G + 5 - 10;  back accelerating: G - 5 - 10.
TEST_F(LinearForceSeries, ReversingSegmentSplitAtZero) {
    const struct {
        double angle;
        double first, second;
    } cases[] = {{0, -5, -15}, {30, 44.05, 34.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        BlockLoad(c.angle);
        calc_test::SetLinearProfile(Axis(1), {{1000, -1000, 2}});
        std::vector<double> forces, durations;
        int16_t unit = 0;
        Series(forces, durations, unit, false);
        ASSERT_EQ(forces.size(), 3u);
        ExpectClose(forces[0], c.first, "forward part");
        ExpectClose(forces[1], c.second, "backward part");
        EXPECT_EQ(durations, (std::vector<double>{1, 1, 0}));
    }
}

TEST_F(LinearForceSeries, SCurvePointsAndEnglishUnits) {
    BlockLoad(0);
    calc_test::SetLinearProfile(Axis(1), {{0, 1000, 1}});
    // Share 40 %: 50 + 1 + 50 points; the middle one runs at 2 × 1000 / (2 - 0.4) = 1250 mm/s²:
    // 12.5 + 5. Share 100 %: no middle point.
    const struct {
        double share;
        std::size_t points;
    } cases[] = {{40, 101}, {100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        Axis(1).JerkLimitation = c.share;
        std::vector<double> forces, durations;
        int16_t unit = 0;
        Series(forces, durations, unit, false);
        ASSERT_EQ(forces.size(), c.points + 1);
        ExpectClose(std::accumulate(durations.begin(), durations.end(), 0.0), 1, "total time");
        if (c.share == 40) ExpectClose(forces[50], 17.5, "middle point");
    }

    Axis(1).JerkLimitation = 0;
    gnUnits = 0;
    std::vector<double> forces, durations;
    int16_t unit = 0;
    Series(forces, durations, unit, false);
    EXPECT_EQ(unit, 97);
    ExpectClose(forces[0], 15 / calc_test::kPoundForce, "lbf");
}

TEST_F(LinearForceSeries, NothingComputed) {
    std::vector<double> forces{1, 2}, durations{3};
    int16_t unit = -5;
    mSubGetLinearForceProfile(9, forces, durations, unit, true);  // unknown axis
    EXPECT_EQ(forces, std::vector<double>{0});
    EXPECT_EQ(durations, std::vector<double>{0});
    EXPECT_EQ(unit, -5);

    BlockLoad(0);  // no profile
    forces = {1, 2};
    mSubGetLinearForceProfile(1, forces, durations, unit, true);
    EXPECT_EQ(forces, std::vector<double>{0});
    EXPECT_EQ(unit, -5);
}

}  // namespace
