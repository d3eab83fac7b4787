// Catalog curves of the performance graph: one bus voltage per curve, ordered by speed.
#include <gtest/gtest.h>

#include "calc/axis_data.h"
#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "catalog/catalog_fixture.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "fills/performance_plot.h"

using namespace catalog_test;

namespace {

// Stepper K1 on drive D10: peak rows at 48 V (out of speed order) and at 75 V, continuous rows
// at 48 V only.
const char* const kTwoVoltages = R"sql(
INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');
INSERT INTO MotorFamilies VALUES (1, 'CST', 1, 15);
INSERT INTO MotorData (ID, ProductKey, Manufacturer, MotorFamily) VALUES (1, 'K1', 1, 1);
INSERT INTO Drives (ID, Name, MotorID) VALUES (10, 'D10', 1);
INSERT INTO MotorPerformance VALUES
    (1, 10, -1, 48, 1000, 11, 0.8, 55, 0, 95),
    (1, 10, -1, 75, 0, 11, 1.2, 55, 0, 95),
    (1, 10, -1, 48, 0, 11, 1.0, 55, 0, 95),
    (1, 10, -1, 75, 1500, 11, 1.1, 55, 0, 95),
    (1, 10, -1, 48, 2000, 11, 0.5, 55, 0, 95),
    (1, 10, 0, 48, 0, 11, 0.7, 55, 0, 95),
    (1, 10, 0, 48, 2000, 11, 0.3, 55, 0, 95);
)sql";

// Each test starts from the two-voltage catalog and a store holding axis 1 as a rotary axis. The
// test then gives that axis a motor with stepper() and asks for its curves. The axis store is
// global state, so it is reset both before and after a test to keep axes from carrying over.
class CatalogCurves : public CatalogTest {
protected:
    // The base fixture is set up first because useCatalog builds on it. The store is reset before
    // the axis is added, since a later reset would drop axis 1 again.
    void SetUp() override {
        CatalogTest::SetUp();
        useCatalog(kTwoVoltages);
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
    }
    void TearDown() override {
        mSubResetAxisStoreState();
        CatalogTest::TearDown();
    }
    // Puts the catalog's stepper on axis 1 with the given motor voltage. The four text fields
    // repeat the names inserted by the SQL, so the curve lookup can find motor 1 on drive 10. They
    // are set after mSubFillMotorRecord, which prepares the record for the motor type. Calling it
    // again replaces the axis's motor.
    void stepper(double voltage) {
        MotorRecord m;
        mSubFillMotorRecord(m, kMotorStepper);
        m.MotorManufacturer = "Corvane";
        m.MotorProductFamily = "CST";
        m.MotorProductKey = "K1";
        m.Drive = "D10";
        m.dVoltage = voltage;
        m.MotorDataNumber = 1;  // the parameter catalogue is not loaded here
        mSubSetMotorRecord(1, m, false);
    }
};

}  // namespace

TEST_F(CatalogCurves, OneBusVoltageOrderedBySpeedAndTheNearestOneSaid) {
    struct Case {
        double motorVoltage;
        bool peak;
        std::vector<std::pair<double, double>> points;  // speed, torque
        double voltage;
        bool nearest;
    };
    // The expected voltage is the one with the smallest distance to the motor's. For 70 V, 75 V is
    // 5 V away and 48 V is 22 V away, so the two 75 V rows are returned. The nearest flag needs a
    // choice between voltages: at 75 V the continuous rows yield 48 V with the flag off.
    const Case cases[] = {
        {48, true, {{0, 1.0}, {1000, 0.8}, {2000, 0.5}}, 48, false},
        {75, true, {{0, 1.2}, {1500, 1.1}}, 75, false},
        {60, true, {{0, 1.0}, {1000, 0.8}, {2000, 0.5}}, 48, true},  // 12 V off against 15 V
        {70, true, {{0, 1.2}, {1500, 1.1}}, 75, true},
        {0, true, {{0, 1.0}, {1000, 0.8}, {2000, 0.5}}, 48, true},  // no voltage named: the lowest
        {48, false, {{0, 0.7}, {2000, 0.3}}, 48, false},
        {75, false, {{0, 0.7}, {2000, 0.3}}, 48, false},  // the one voltage of the continuous rows
    };
    // No motor model is bound, so the points have to come from the listed catalog.
    fills::PerformanceCurveSource source{nullptr, {"Test.UDB"}};
    for (const Case& c : cases) {
        stepper(c.motorVoltage);
        std::vector<CurvePointRecord> curve;
        fills::CurveVoltage voltage;
        const int16_t n = fills::mnFctGetTorqueSpeedCurve(true, 1, source, curve, c.peak, &voltage);
        SCOPED_TRACE(testing::Message() << c.motorVoltage << " " << c.peak);
        // Stops here on a wrong count, because the loop below indexes the curve by the expected
        // number of points.
        ASSERT_EQ(n, static_cast<int16_t>(c.points.size()));
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(curve[i].Speed, c.points[i].first) << i;
            EXPECT_EQ(curve[i].Torque, c.points[i].second) << i;
        }
        // The curve carries one blank record behind its points, which the returned count leaves
        // out.
        EXPECT_EQ(curve[c.points.size()], CurvePointRecord{});
        EXPECT_EQ(voltage.Voltage, c.voltage);
        EXPECT_EQ(voltage.Nearest, c.nearest);
    }
}

TEST_F(CatalogCurves, NearestVoltageIsSaidInTheCurveLegends) {
    // 60 V has no rows of its own, so the peak curve falls back to 48 V and the caption has to say
    // so.
    stepper(60);
    fills::PerformanceCurveSource source{nullptr, {"Test.UDB"}};
    platform::view::ChartModel chart;
    fills::PerformanceLegend legend;
    const auto v = fills::mSubUpdatePerformanceGraph(chart, true, 1, source, {}, &legend);
    EXPECT_TRUE(v.PeakVoltage.Nearest);
    EXPECT_EQ(legend.Caption[0],
              msFctGetResText(kTextMotorPeakPerformance) + " (" + msFctGetResText(kTextNearestVoltage) + " 48 V)");
    EXPECT_EQ(legend.Caption[1], msFctGetResText(kTextMotorRatedPerformance));  // its rows have the one voltage
    // The same chart and legend are used again, so an exact match must drop the voltage note left
    // in the caption by the first call.
    stepper(48);
    fills::mSubUpdatePerformanceGraph(chart, true, 1, source, {}, &legend);
    EXPECT_EQ(legend.Caption[0], msFctGetResText(kTextMotorPeakPerformance));
}

// A linear motor without a product key has no curve and leaves the array alone.
TEST_F(CatalogCurves, LinearMotorWithoutProductKeyHasNoCurve) {
    mSubAddAxis(2, 0);
    MotorRecord m;
    mSubFillMotorRecord(m, kMotorLinear);
    m.MotorDataNumber = 1;
    mSubSetMotorRecord(2, m, false);
    // Three filled records make a clear or a refill visible in the size check below.
    std::vector<CurvePointRecord> curve(3, CurvePointRecord{1, 2, 3, 4});
    fills::PerformanceCurveSource source{nullptr, {"Test.UDB"}};
    EXPECT_EQ(fills::mnFctGetTorqueSpeedCurve(false, 2, source, curve, true), 0);
    EXPECT_EQ(curve.size(), 3u);
}
