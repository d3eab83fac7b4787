// A large catalog (thousands of motors, tens of drives) reads as the small ones do: ids beyond the
// first thousands, long ordered lists, the last drive of a long table.
#include "catalog/catalog_lookups.h"
#include "catalog/drive_records.h"
#include "catalog/motor_records.h"
#include "catalog/performance_curves.h"
#include "catalog_fixture.h"
#include "synthetic_catalog.h"

using namespace catalog_test;

namespace {

class LargeCatalog : public CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        std::string error;
        ASSERT_TRUE(mbFctBuildSyntheticCatalog(dir.file("Large.UDB"), shape, error)) << error;
        openUserCatalogs({"Large.UDB"});
    }
    SyntheticCatalogShape shape;  // 4 families of 1000 motors, 40 drives, 3 pairings a motor
};

}  // namespace

TEST_F(LargeCatalog, ListsLookupsAndReadsReachTheLastRows) {
    std::vector<std::string> keys;
    std::vector<int16_t> ids;
    const int16_t n = mnFctGetProductList("Large.UDB", gsUserDatabases, goUserDatabases, 1, 4, keys, ids);
    ASSERT_EQ(n, 1000);
    EXPECT_EQ(keys[0], msFctSyntheticProductKey(3, 0));
    EXPECT_EQ(keys[999], msFctSyntheticProductKey(3, 999));
    EXPECT_EQ(ids[999], 4000);
    EXPECT_EQ(mnFctGetMotorByProductKey("Large.UDB", gsUserDatabases, goUserDatabases, keys[999]), 4000);

    MotorModelRecord r;
    std::string finding;
    EXPECT_TRUE(mbFctGetMotorModelData("Large.UDB", gsUserDatabases, goUserDatabases, 4000, r, true, finding))
        << finding;

    int16_t position = 40;
    DriveRecord d;
    EXPECT_EQ(mnFctLoadRotaryAmplifierData("Large.UDB", gsUserDatabases, goUserDatabases, position, d), 40);
    EXPECT_EQ(d.Dname, msFctSyntheticDriveName(40));
    EXPECT_EQ(mnFctFindRotaryDriveIndex(msFctSyntheticDriveName(40)), 40);

    // Motor 3976 (family 3, motor 975) has curves on its first pairing, 11926.
    std::vector<CurvePointRecord> curve;
    bool found = false;
    EXPECT_EQ(
        mnFctGetTorqueSpeedCurve("Large.UDB", gsUserDatabases, goUserDatabases, 3976, 11926, 0, curve, true, found),
        11);
    EXPECT_EQ(curve[10].Speed, 6000);
}

TEST(SyntheticCatalog, AShapeBeyondSixteenBitIdsIsRefused) {
    TempDir dir;
    SyntheticCatalogShape shape;
    shape.families = 40;
    std::string error;
    EXPECT_FALSE(mbFctBuildSyntheticCatalog(dir.file("Too.UDB"), shape, error));
    EXPECT_EQ(error, "the shape does not fit the catalog's 16-bit ids");
}
