// The sample application built into the program folder opens and holds a consistent profile.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app_file_fixture.h"
#include "platform/db/database.h"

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
        // The quick setup the profile window would otherwise create on opening the axis.
        EXPECT_TRUE(axis->QuickSetupDefined);
        EXPECT_EQ(axis->QuickSetupMode, 0);
        for (int16_t q = 0; q < kStoredQuickSetupParameters; ++q) EXPECT_EQ(axis->QuickSetupParameters[q].Data, 0) << q;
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
