// Catalog performance curves by ids and by names, with their peak and bus-voltage filters.
#include "catalog/performance_curves.h"
#include "catalog_fixture.h"

using namespace catalog_test;

namespace {

// Motor 1, pairing 10: peak points at 325 V (3), at 560 V (2) and without a bus voltage (1);
// continuous points at 325 V (2). Pairing 11 has peak points only; pairing 12 none.
const char* const kCurves = R"sql(
INSERT INTO ManufacturerInfo VALUES (1, 'Corvane'), (2, 'O''Brien "Motors"');
INSERT INTO MotorFamilies VALUES (1, 'CSM', 1, 12), (2, 'CSM', 2, 12);
INSERT INTO MotorData (ID, ProductKey, Manufacturer, MotorFamily) VALUES (1, 'K1', 1, 1), (2, 'K1', 2, 2);
INSERT INTO Drives (ID, Name, MotorID) VALUES (10, 'D10', 1), (11, 'D11', 1), (12, 'D12', 1), (20, 'D10', 2);
INSERT INTO MotorPerformance VALUES
    (1, 10, -1, 325, 0, 11, 2.0, 55, 0, 95),
    (1, 10, -1, 560, 0, 11, 2.5, 55, 0, 95),
    (1, 10, 0, 325, 0, 11, 0.6, 55, 0, 95),
    (1, 10, -1, 325, 3000, 11, 1.8, 55, 0, 95),
    (1, 10, -1, NULL, 100, 11, 1.9, 55, 0, 95),
    (1, 10, -1, 560, 6000, 11, 2.1, 55, 0, 95),
    (1, 10, 0, 325, 6000, 11, 0.5, 55, 0, 95),
    (1, 10, -1, 325, 6000, 11, NULL, 55, 0, 95),
    (1, 10, NULL, 325, 7000, 11, 9.9, 55, 0, 95),
    (1, 11, -1, 325, 0, 11, 1.0, 55, 0, 95),
    (1, 11, -1, 325, 1000, 11, 0.9, 55, 0, 95),
    (2, 20, -1, 48, 0, 18, 0, 55, 120, 95),
    (2, 20, -1, 48, 2.5, 18, 0, 55, 80, 95);
)sql";

// Each test starts with the catalog loaded and a fresh curve, which every call here fills in
// place. The calls return the number of points, while the vector holds one record more, because an
// empty record closes the curve.
class Curves : public CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        useCatalog(kCurves);
    }
    // A bus of 0 switches the voltage filter off. The return value counts the matching points,
    // whereas found reports whether the pairing has curve rows at all, so a call can return 0 and
    // still set found.
    int16_t byIds(int16_t motor, int16_t drive, double bus, bool peak, bool& found,
                  const std::string& catalog = "Test.UDB") {
        return mnFctGetTorqueSpeedCurve(catalog, gsUserDatabases, goUserDatabases, motor, drive, bus, curve, peak,
                                        found);
    }
    // Leaves out the closing record. Writing the bound as i + 1 < size() keeps the unsigned
    // arithmetic from wrapping when the curve is empty.
    std::vector<double> speeds() const {
        std::vector<double> s;
        for (std::size_t i = 0; i + 1 < curve.size(); ++i) s.push_back(curve[i].Speed);
        return s;
    }
    // Starts with a non-empty record, so a call that left the vector untouched could not pass for
    // one that returned only the closing record.
    std::vector<CurvePointRecord> curve = {CurvePointRecord{1, 1, 1, 1}};
};

CurvePointRecord point(double speed, int16_t speedUnit, double value, int16_t valueUnit) {
    return {speed, speedUnit, value, valueUnit};
}

}  // namespace

// The curve is reused from case to case, so points left over from an earlier call would show up in
// the size check. The row at speed 7000 has no kind and is expected in no case.
TEST_F(Curves, BusVoltageAndKindSelectTheRowsInTableOrder) {
    struct Case {
        const char* what;
        double bus;
        bool peak;
        std::vector<double> speeds;
    };
    // With bus 0 the speed 100 comes after 3000: points keep the order of the rows and are not
    // sorted by speed, and the row without a voltage appears only when no voltage is asked for.
    const std::vector<Case> cases = {
        {"peak at 325 V", 325, true, {0, 3000, 6000}},
        {"peak at 560 V", 560, true, {0, 6000}},
        {"peak at any bus voltage, also without one", 0, true, {0, 0, 3000, 100, 6000, 6000}},
        {"continuous at 325 V", 325, false, {0, 6000}},
        {"continuous at any bus voltage", 0, false, {0, 6000}},
        {"a bus voltage without points", 400, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool found = false;
        const int16_t n = byIds(1, 10, c.bus, c.peak, found);
        EXPECT_TRUE(found);
        EXPECT_EQ(n, static_cast<int16_t>(c.speeds.size()));
        // Stops the test on a wrong size, which also guarantees that curve.back() below has a
        // record to read.
        ASSERT_EQ(curve.size(), c.speeds.size() + 1);
        EXPECT_EQ(speeds(), c.speeds);
        EXPECT_EQ(curve.back(), CurvePointRecord{});
    }
}

TEST_F(Curves, PointsKeepTheirUnitsAndAnUnreadableValueIsZero) {
    bool found = false;
    // An assertion, because the three indexed reads below need that many points.
    ASSERT_EQ(byIds(1, 10, 325, true, found), 3);
    EXPECT_EQ(curve[0], point(0, 11, 2.0, 55));
    EXPECT_EQ(curve[1], point(3000, 11, 1.8, 55));
    EXPECT_EQ(curve[2], point(6000, 11, 0, 55));  // its torque is empty
}

// Tells two empty results apart: pairing 12 has no rows, so found turns false, while pairing 11
// has only peak rows, so found stays true although no continuous point matches. A catalog that
// does not exist gives the same result as no rows.
TEST_F(Curves, NoRowsOrOnlyTheOtherKind) {
    bool found = true;
    EXPECT_EQ(byIds(1, 12, 0, true, found), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(curve, std::vector<CurvePointRecord>(1));

    EXPECT_EQ(byIds(1, 11, 0, false, found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(curve, std::vector<CurvePointRecord>(1));

    found = true;
    EXPECT_EQ(byIds(1, 10, 0, true, found, "Missing.UDB"), 0);
    EXPECT_FALSE(found);
    EXPECT_EQ(curve, std::vector<CurvePointRecord>(1));
}

// In these rows the torque is 0 in unit 55 and the force 120 or 80 in unit 95, so reading the
// torque columns by mistake would fail on both value and unit.
TEST_F(Curves, LinearCurvesReadTheForceColumns) {
    bool found = false;
    ASSERT_EQ(mnFctGetForceSpeedCurve("Test.UDB", gsUserDatabases, goUserDatabases, 2, 20, 48, curve, true, found), 2);
    EXPECT_EQ(curve[0], point(0, 18, 120, 95));
    EXPECT_EQ(curve[1].Force(), 80);
    EXPECT_EQ(curve[1].ForceUnitID(), 95);
}

// Family CSM, key K1 and drive D10 each exist under both manufacturers, so only following the
// chain from the manufacturer down leads to pairing 10 with its three peak points at 325 V.
TEST_F(Curves, ByNamesResolvesTheChainOfIds) {
    struct Case {
        const char* what;
        const char* manufacturer;
        const char* family;
        const char* key;
        const char* drive;
        int16_t points;
    };
    const std::vector<Case> cases = {
        {"as stored", "Corvane", "CSM", "K1", "D10", 3},
        {"other letter case", "CORVANE", "csm", "k1", "d10", 3},
        {"a drive of the motor without points at 325 V", "Corvane", "CSM", "K1", "D12", 0},
        {"an unknown manufacturer", "Nobody", "CSM", "K1", "D10", 0},
        {"a family of another manufacturer", "Corvane", "CSX", "K1", "D10", 0},
        {"a drive that is not paired with the motor", "Corvane", "CSM", "K1", "D20", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int16_t n = mnFctGetRotaryPerformanceCurve("Test.UDB", gsUserDatabases, goUserDatabases, c.manufacturer,
                                                         c.family, c.key, c.drive, 325, curve, true);
        EXPECT_EQ(n, c.points);
        EXPECT_EQ(curve.size(), static_cast<std::size_t>(c.points) + 1);
    }
    // Quotes in a name are a value like any other.
    EXPECT_EQ(mnFctGetLinearPerformanceCurve("Test.UDB", gsUserDatabases, goUserDatabases, "O'Brien \"Motors\"", "CSM",
                                             "K1", "D10", 0, curve, true),
              2);
    EXPECT_EQ(curve[1], point(2.5, 18, 80, 95));
}

// The whole sequence is compared, so the pointer must turn busy once and be put back once, in that
// order.
TEST_F(Curves, ByNamesShowsTheBusyPointer) {
    PointerRecorder pointer;
    pointer.install();
    mnFctGetRotaryPerformanceCurve("Test.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSM", "K1", "D10", 0,
                                   curve, true);
    EXPECT_EQ(pointer.shown, (std::vector<CatalogPointer>{CatalogPointer::Busy, CatalogPointer::Default}));
}
