// Values the model refuses, the bounded time steps of a thermal check, a profile that fails half
// way, and a seeded run over random and extreme parameter sets.
#include <chrono>
#include <limits>
#include <random>

#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

class ModelBounds : public MotorModelTest {
protected:
    void SetUp() override {
        MotorModelTest::SetUp();
        PreparedServo();
    }
    // One segment of the given length at a steady 3000 rpm under 60 oz-in.
    static ProfileArrays Steady(double seconds) {
        ProfileArrays p;
        p.Add(60, seconds, 3000, 3000);
        p.End();
        return p;
    }
};

TEST_F(ModelBounds, ThermalDataOutsideWhatAMotorCanHoldIsRefusedAndChangesNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double Rthwa, Rthwc, Tauwnd, Taumc;
    };
    const Case refused[] = {
        {"winding constant 1e-6 min", 1.1, 0.35, 1e-6 * 60, 1500},
        {"winding constant 1e-8 min", 1.1, 0.35, 1e-8 * 60, 1500},
        {"negative winding constant", 1.1, 0.35, -1e-300, 1500},
        {"motor constant not a number", 1.1, 0.35, 90, nan},
        {"motor constant of a year", 1.1, 0.35, 90, 365 * 86400.0},
        {"negative resistance", -1.1, 0.35, 90, 1500},
        {"infinite resistance", inf, 0.35, 90, 1500},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(thermal.SetThermalParameters(c.Rthwa, c.Rthwc, c.Tauwnd, c.Taumc), MotorModelError);
        EXPECT_EQ(thermal.mdblTauwnd, 90);
        EXPECT_EQ(thermal.mdblTaumc, 1500);
    }
    const Case accepted[] = {
        {"no time constants", 1.1, 0.35, 0, 0},
        {"the smallest constant", 1.1, 0.35, 0.01, 1500},
        {"the largest constant", 1.1, 0.35, 90, 1e7},
        {"no resistance", 0, 0, 90, 1500},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(thermal.SetThermalParameters(c.Rthwa, c.Rthwc, c.Tauwnd, c.Taumc));
        EXPECT_EQ(thermal.mdblTauwnd, c.Tauwnd);
    }
}

TEST_F(ModelBounds, ALongSegmentTakesAtMostTenThousandSteps) {
    // Nominal step 0.01 s / 20: a 100 s segment would take 200000 steps; it takes 10000 of 0.01 s.
    thermal.SetThermalParameters(1.1, 0.35, 0.01, 1500);
    ASSERT_TRUE(Send(check, Steady(100), 1, "Rotary"));
    thermal.IsThermallyStable();
    EXPECT_DOUBLE_EQ(thermal.GetState().Dt, 0.01);
    // A 4 s segment stays below the bound: 8000 steps, the nominal count + 1 steps of 4 / 8001 s.
    ASSERT_TRUE(Send(check, Steady(4), 1, "Rotary"));
    thermal.IsThermallyStable();
    EXPECT_DOUBLE_EQ(thermal.GetState().Dt, 4.0 / 8001);
}

TEST_F(ModelBounds, ANegativeTimeConstantSetDirectlyIsAnError) {
    ASSERT_TRUE(Send(check, Steady(1), 1, "Rotary"));
    thermal.mdblTauwnd = -1e-300;
    EXPECT_THROW(thermal.IsThermallyStable(), MotorModelError);
}

TEST_F(ModelBounds, AProfileThatFailsHalfWayLeavesThePreviousOne) {
    // The fourth segment's acceleration, 3000 rpm in 1e-308 s, is no finite number.
    ProfileArrays bad;
    bad.Add(10, 0.1, 0, 100);
    bad.Add(10, 0.1, 100, 200);
    bad.Add(10, 0.1, 200, 300);
    bad.Add(10, 1e-308, 300, 3300);
    bad.Add(10, 0.1, 3300, 3300);
    bad.End();

    MotorModelACX fresh;
    EXPECT_THROW(Send(*fresh.DLLPerformanceCheck(), bad, 1, "Rotary"), MotorModelError);
    EXPECT_FALSE(fresh.DLLPerformanceCheck()->VerifyTSPoints());
    EXPECT_EQ(fresh.DLLPerformanceCheck()->getErrorMsg(), " Error - SetArrays has not been called");

    // 900 oz-in at rest is beyond the servo's peak torque: the first profile fails its check,
    // and still does so after the failed call.
    ProfileArrays heavy;
    heavy.Add(900, 0.1, 0, 0);
    heavy.End();
    ASSERT_TRUE(Send(check, heavy, 1, "Rotary"));
    EXPECT_THROW(Send(check, bad, 1, "Rotary"), MotorModelError);
    EXPECT_EQ(check.GetTSPointCount(), 1);
    EXPECT_FALSE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet TS Point: 900, 0");
}

// Parameter sets of every order of magnitude, signs and non-numbers: each operation either
// completes or raises MotorModelError, and no run takes long.
TEST_F(ModelBounds, RandomAndExtremeParameterSetsEndInAResultOrAModelError) {
    std::mt19937_64 random(19);
    const double specials[] = {0,
                               -0.0,
                               1e-300,
                               -1e-300,
                               1e300,
                               -1e300,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min(),
                               1e-8,
                               2147483647.5,
                               -1};
    auto value = [&](double typical) {
        // Mostly near the typical value, so that many sets reach the thermal check.
        switch (random() % 24) {
            case 0: return specials[random() % std::size(specials)];
            case 1: return typical * std::pow(10.0, static_cast<double>(random() % 25) - 12.0);
            case 2: return -typical * std::uniform_real_distribution<double>(0, 3)(random);
            default: return typical * std::uniform_real_distribution<double>(0.2, 5)(random);
        }
    };
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0, completed = 0;
    for (; rounds < 20000 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20); ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds));
        MotorModelACX acx;
        MotorTSModel& m = *acx.DLLMotor();
        MotorThermalModel& th = *acx.DLLThermalModel();
        MotorPerformanceCheck& pc = *acx.DLLPerformanceCheck();
        const bool linear = random() % 4 == 0;
        std::string type = linear ? "Linear" : "Rotary";
        try {
            m.SetMotorParameters(value(0.4), value(2.4), value(0.006), value(400), value(0.017), value(1.1),
                                 value(0.35), value(1.2), value(3), value(155), value(40), value(5000), value(8), 1, 0,
                                 100, value(3), 0, 3, 3, 20, type);
            if (linear) m.SetMotorTypeString(type);
            th.SetThermalControls(true, false);
            th.SetThermalParameters(value(1.1), value(0.35), value(90), value(1500));
            th.SetTemperatureLimits(value(155), value(40), value(155), value(110), value(-20));
            th.SetThermalConditions(0, 0, 0, 0, value(40));
            th.SetDtRatio(random() % 2 ? 20 : value(20));
            m.SetMagneticSaturationParms(value(10), value(20), value(30), value(80), value(60), value(2), value(100));
            std::string model = random() % 2 ? "SINE" : "TRAP";
            m.SetDriveVLModelString(model);
            m.SetDriveParameters(value(325), value(400), value(90), value(10000), value(5), value(15), value(1500),
                                 value(4500));
            m.PretestLimits();
            ProfileArrays p;
            const int segments = 1 + static_cast<int>(random() % 7);
            for (int s = 0; s < segments; ++s) p.Add(value(60), value(0.2), value(1000), value(1000));
            p.End();
            Send(pc, p, random() % 2 ? 1 : value(1), type);
            pc.VerifyTSPoints();
            th.IsThermallyStable();
            ++completed;
        } catch (const MotorModelError&) {
            // A random set that the model refuses is an expected outcome.
        }
    }
    EXPECT_GT(rounds, 0);
    // Some sets are ordinary enough to run to the end.
    EXPECT_GT(completed, 0);
}

}  // namespace
}  // namespace motormodel_test
