#include "calc/linear_force_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/linear_force.h"
#include "calc_fixture.h"
#include "core/settings.h"

namespace {

using calc_test::Dim;
using calc_test::LinearMove;
using calc_test::Plain;

// Points (speed, force) in mm/s and N, plus the spare last element.
std::vector<CurvePoint> Curve(std::initializer_list<std::pair<double, double>> points, int16_t speedUnit = 22,
                              int16_t forceUnit = 95) {
    std::vector<CurvePoint> curve;
    for (const auto& [speed, force] : points) curve.push_back({speed, speedUnit, force, forceUnit});
    curve.push_back({});
    return curve;
}

class LinearForceCheck : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        calc_test::InstallForceAndPowerUnits();
        gdMinTorqueFactor = 1;
        mSubAddAxis(1, 0);
        // 10 kg without friction, horizontal: F = a / 100.
        calc_test::SetLinearLoad(Axis(1), 25, {Dim(98.067), Dim(0), Plain(0)});
    }
};

TEST_F(LinearForceCheck, RequiredPoint) {
    const std::vector<CurvePoint> falling = Curve({{0, 100}, {1000, 80}, {2000, 50}});
    const std::vector<CurvePoint> rising = Curve({{0, 50}, {1000, 100}, {2000, 100}});
    const std::vector<CurvePoint> late = Curve({{500, 100}, {1000, 80}, {2000, 50}});
    const struct {
        const char* name;
        const std::vector<CurvePoint>* curve;
        double factor, force, speed;
        bool passes;
    } cases[] = {
        // At 1500: 80 + (50 - 80) x 0.5 = 65.
        {"above the interpolated force", &falling, 1, 70, 1500, false},
        {"below the interpolated force", &falling, 1, 60, 1500, true},
        // 1.2 x 60 = 72 > 65.
        {"safety factor", &falling, 1.2, 60, 1500, false},
        // 2000 x 1.00001 = 2000.02 >= 2000.01: every point is slower, the last carries 50.
        {"within the speed tolerance", &falling, 1, 50, 2000.01, true},
        {"within the tolerance, too much force", &falling, 1, 50.5, 2000.01, false},
        {"beyond the tolerance", &falling, 1, 1, 2100, false},
        {"exactly at a point", &falling, 1, 80, 1000, true},
        // A slower point short of the force fails even where the curve has risen again (100).
        {"a slower point short of the force", &rising, 1, 70, 1000, false},
        // Below the first point its force 100 holds (the former check compared with 0).
        {"below the first point", &late, 1, 90, 200, true},
        {"below the first point, too much force", &late, 1, 110, 200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdMinTorqueFactor = c.factor;
        EXPECT_EQ(mbFctCheckLinearForcePoint(c.force, c.speed, *c.curve), c.passes);
    }
}

TEST_F(LinearForceCheck, CurveUnitsAndShortCurves) {
    // Curve in in/s and lbf: 254 mm/s is 10 in/s, where the curve carries 15 lbf (66.72 N).
    const std::vector<CurvePoint> inches = Curve({{0, 20}, {20, 10}}, 23, 97);
    EXPECT_TRUE(mbFctCheckLinearForcePoint(10 * calc_test::kPoundForce, 254, inches));
    EXPECT_FALSE(mbFctCheckLinearForcePoint(70, 254, inches));
    // Fewer than two points: no check.
    EXPECT_TRUE(mbFctCheckLinearForcePoint(1e9, 1e9, Curve({{0, 1}})));
    EXPECT_TRUE(mbFctCheckLinearForcePoint(1e9, 1e9, {}));
    EXPECT_TRUE(mbFctCheckLinearForceCurve(1, {1e9}, Curve({{0, 1}})));
}

TEST_F(LinearForceCheck, EverySegmentOfTheProfile) {
    const std::vector<CurvePoint> curve = Curve({{500, 30}, {1000, 20}, {2000, 10}});
    const std::vector<CurvePoint> steps = Curve({{500, 40}, {500, 20}, {2000, 10}});
    const struct {
        const char* name;
        std::vector<LinearMove> moves;
        const std::vector<CurvePoint>* curve;
        double factor;
        bool passes;
    } cases[] = {
        // a 1000: 10 N at 1500, where the curve carries 15.
        {"inside", {{0, 1500, 1.5}}, &curve, 1, true},
        {"safety factor", {{0, 1500, 1.5}}, &curve, 1.6, false},  // 16 > 15
        // a 3000: 30 N at 1500.
        {"above the curve", {{0, 1500, 0.5}}, &curve, 1, false},
        {"one segment of two above", {{0, 1500, 1.5}, {1500, 0, 0.5}}, &curve, 1, false},
        // Decelerating 1500 -> 0 at 1000: -10 N, tested by its magnitude at 1500.
        {"decelerating", {{0, 1500, 1.5}, {1500, 0, 1.5}}, &curve, 1, true},
        // a 4000 below the first point: 40 N against the held 30 (the former check skipped it).
        {"below the first point", {{0, 200, 0.05}}, &curve, 1, false},
        {"below the first point, inside", {{0, 200, 0.1}}, &curve, 1, true},
        // a 1500 at 2000.01, within the tolerance: 15 N against the last point's 10.
        {"within the speed tolerance", {{0, 2000.01, 2000.01 / 1500}}, &curve, 1, false},
        {"beyond the tolerance", {{0, 2100, 10}}, &curve, 1, false},
        // Two points at 500: the first of them (40) counts for 30 N at 500 (a 3000).
        {"equal speeds", {{0, 500, 1.0 / 6}}, &steps, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gdMinTorqueFactor = c.factor;
        calc_test::SetLinearProfile(Axis(1), c.moves);
        std::vector<double> peaks;
        mdFctGetLinearPeakVelocity(1, peaks);
        EXPECT_EQ(mbFctCheckLinearForceCurve(1, peaks, *c.curve), c.passes);
    }
    EXPECT_TRUE(mbFctCheckLinearForceCurve(9, {}, curve));  // unknown axis: no segments
}

}  // namespace
