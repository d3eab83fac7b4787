// The sample application built into the program folder opens and holds a consistent profile with
// the quick setup of it.
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app_file_fixture.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "calc/segment_solver.h"
#include "core/settings_database.h"
#include "platform/db/database.h"

namespace {

// The units and the parameter catalogue of the program folder's settings database.
void LoadProgramUnits(const std::string& folder) {
    gsSettingsDatabase = folder + "/Corvane.Mdb";
    ASSERT_TRUE(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
                mbFctLoadParameterSetup());
    mSubCloseSettingsDatabase();
}

}  // namespace

TEST_F(AppFileFixture, SampleApplicationOpens) {
    const char* folder = std::getenv("CORVANE_PROGRAM_DIR");
    const std::string file = folder ? std::string(folder) + "/Demo.Dat" : std::string();
    if (file.empty() || !std::filesystem::exists(file)) GTEST_SKIP() << "Demo.Dat has not been built";

    ASSERT_TRUE(mbFctReadAppFile(file));
    EXPECT_TRUE(presenter.shown.empty());
    ASSERT_EQ(mnFctGetAxisCount(), 2);

    const AxisRecord& feed = Axis(1);
    EXPECT_EQ(feed.MotorIdentifier, kMotorDcServoBrushless);
    EXPECT_TRUE(feed.MotorDefined);
    EXPECT_EQ(feed.MotorProductKey, "CSM-060-064-230");
    EXPECT_EQ(feed.MotorDataNumber, 10);
    ASSERT_EQ(feed.NumberOfMechanisms, 2);
    EXPECT_EQ(feed.Mechanisms[0].Identifier, kMechGearbox);
    EXPECT_EQ(feed.Mechanisms[0].Parameters[2].Data, 2);  // ratio
    EXPECT_EQ(feed.Mechanisms[1].Identifier, kMechLeadscrew);
    EXPECT_EQ(feed.Mechanisms[1].Parameters[3].Data, 5);  // lead, mm/rev
    EXPECT_EQ(feed.LoadIdentifier, kFirstRotaryLoad);
    EXPECT_EQ(feed.LoadParameters[0].Data, 20);
    EXPECT_EQ(feed.MotionMode, 0);

    const AxisRecord& linear = Axis(2);
    EXPECT_EQ(linear.MotorIdentifier, kMotorLinear);
    EXPECT_EQ(linear.MotorDataNumber, 7);
    EXPECT_EQ(linear.NumberOfMechanisms, 0);
    EXPECT_EQ(linear.LoadIdentifier, kFirstLinearLoad);
    EXPECT_EQ(linear.MotionMode, 1);

    // Trapezoidal moves: acceleration = velocity change / time, distance = mean velocity x
    // time (rpm to rev/s for the rotary axis), ending at rest.
    for (const AxisRecord* axis : {&feed, &linear}) {
        SCOPED_TRACE(axis->Description);
        const double perSecond = axis == &feed ? 1.0 / 60 : 1.0;
        ASSERT_EQ(axis->NumberOfMotionSegments, 4);
        for (int16_t s = 0; s < axis->NumberOfMotionSegments; ++s) {
            const MotionSegmentRecord& g = axis->Segments[s];
            EXPECT_NEAR(g.Acceleration.Data * g.Time.Data, g.EndVelocity.Data - g.StartVelocity.Data, 1e-9) << s;
            EXPECT_NEAR(g.Distance.Data, (g.StartVelocity.Data + g.EndVelocity.Data) / 2 * perSecond * g.Time.Data,
                        1e-9)
                << s;
            if (s > 0) {
                EXPECT_EQ(g.StartVelocity.Data, axis->Segments[s - 1].EndVelocity.Data) << s;
            }
        }
        EXPECT_EQ(axis->Segments[0].StartVelocity.Data, 0);
        EXPECT_EQ(axis->Segments[3].EndVelocity.Data, 0);
    }

    // Each quick setup is the trapezoid of its axis's segments, in the units of the segments:
    // feed: 1200 rpm, total time 0.2 + 0.6 + 0.2 = 1 s, distance 2 + 12 + 2 = 16 rev, ramps of
    // 0.2 s, dwell 0.5 s; linear: 1000 mm/s, 0.1 + 0.3 + 0.1 = 0.5 s, 50 + 300 + 50 = 400 mm,
    // ramps of 0.1 s, dwell 0.4 s. Consistent: (1 - 0.4) x 20 rev/s + 2 x 20 x 0.2 / 2 = 16 rev
    // and (0.5 - 0.2) x 1000 + 2 x 1000 x 0.1 / 2 = 400 mm.
    const struct {
        int16_t axis;
        double values[6];
        const char* units[6];
    } quick[] = {
        {1, {1200, 1, 16, 0.2, 0.2, 0.5}, {"rpm", "s", "rev", "s", "s", "s"}},
        {2, {1000, 0.5, 400, 0.1, 0.1, 0.4}, {"mm/s", "s", "mm", "s", "s", "s"}},
    };
    for (const auto& q : quick) {
        SCOPED_TRACE(q.axis);
        const AxisRecord& axis = Axis(q.axis);
        EXPECT_TRUE(axis.QuickSetupDefined);
        EXPECT_EQ(axis.QuickSetupMode, kQuickSetupTrapezoidal);
        for (int16_t k = 0; k < 6; ++k) {
            EXPECT_NEAR(axis.QuickSetupParameters[k].Data, q.values[k], 1e-12) << k;
            EXPECT_EQ(axis.QuickSetupParameters[k].UnitText, q.units[k]) << k;
        }
    }

    // Transfer: the check completes nothing, and the segments built from it solve to the file's
    // own, in the same units.
    LoadProgramUnits(folder);
    for (const auto& q : quick) {
        SCOPED_TRACE(q.axis);
        std::vector<double> values;
        ASSERT_TRUE(mbFctCheckQuickSetupInput(q.axis, kQuickSetupTrapezoidal, values, false));
        for (int16_t k = 0; k < 5; ++k) EXPECT_NEAR(values[k], q.values[k], 1e-9) << k;
        const std::array<MotionSegmentRecord, 4> stored = {Axis(q.axis).Segments[0], Axis(q.axis).Segments[1],
                                                           Axis(q.axis).Segments[2], Axis(q.axis).Segments[3]};
        std::vector<double> before, after;
        mdFctSolveMotionSegments(q.axis, -1, before, false);
        mSubBuildQuickSetupProfile(q.axis, values);
        EXPECT_EQ(mnFctGetNumberOfMotionSegments(q.axis), 4);
        mdFctSolveMotionSegments(q.axis, -1, after, false);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-9) << i;
        for (int16_t s = 0; s < 4; ++s) {
            const MotionSegmentRecord& built = Axis(q.axis).Segments[s];
            for (int16_t p = 0; p < 5; ++p)
                EXPECT_EQ(mFctSegmentField(built, p)->UnitID, mFctSegmentField(stored[s], p)->UnitID) << s << " " << p;
        }
    }

    // The sample motors are motors of the sample catalogs.
    const struct {
        const char* catalog;
        std::string key;
    } motors[] = {{"CorvaneServos.UDB", feed.MotorProductKey}, {"CorvaneLinear.UDB", linear.MotorProductKey}};
    for (const auto& m : motors) {
        platform::db::Database catalog;
        ASSERT_TRUE(catalog.open(std::string(folder) + "/" + m.catalog, platform::db::Database::Mode::ReadOnly));
        EXPECT_FALSE(catalog.openQuery("SELECT ID FROM MotorData WHERE ProductKey = ?", {m.key}).eof()) << m.key;
    }
}
