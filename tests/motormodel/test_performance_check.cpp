// The profile as point arrays, its RMS and average values, the envelope, the point check and the
// segment iterator.
#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

class PerformanceCheckTest : public MotorModelTest {
protected:
    void SetUp() override {
        MotorModelTest::SetUp();
        PreparedServo();
    }
    // Accelerate to 3000 rpm in 0.1 s under 120 oz-in, run 0.4 s at 60, brake in 0.1 s at -40.
    static ProfileArrays Move() {
        ProfileArrays p;
        p.Add(120, 0.1, 0, 3000);
        p.Add(60, 0.4, 3000, 3000);
        p.Add(-40, 0.1, 3000, 0);
        p.End();
        return p;
    }
};

TEST_F(PerformanceCheckTest, PointsOfARotaryProfile) {
    ASSERT_TRUE(Send(check, Move(), 1, "Rotary"));
    EXPECT_EQ(check.getErrorMsg(), " SetArray Complete - Everything is Okay!");
    EXPECT_EQ(check.GetTSPointCount(), 3);
    const ProfileArrays move = Move();
    EXPECT_EQ(MotorModelProbe::mnFctCountSegments(move.torque, move.time), 3u);
    // Without a zero pair every element is a segment; a zero torque alone or a zero time alone
    // does not end the profile.
    EXPECT_EQ(MotorModelProbe::mnFctCountSegments(std::vector<double>{1, 0, 2}, std::vector<double>{0, 1, 1}), 3u);
    // The braking torque -40 is stored as 40.
    std::vector<double> signs = {120, -40, -0.0, 0};
    MotorModelProbe::mSubMakeTorquesPositive(signs);
    EXPECT_EQ(signs, (std::vector<double>{120, 40, 0, 0}));
    EXPECT_EQ(check.GetPointTorques(), (std::vector<double>{120, 60, 40, 120, 60, 40}));
    EXPECT_EQ(check.GetPointSpeeds(), (std::vector<double>{0, 3000, 3000, 3000, 3000, 0}));
    // 3000 rpm in 0.1 s: 3000 * 3.1415927 / 0.1 / 30 rad/s^2.
    const double a = 3141.5927;
    const double accels[] = {a, 0, -a, a, 0, -a};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(check.GetPointAccels()[i], accels[i]));
    }
    // RMS sqrt((120^2 * 0.1 + 60^2 * 0.4 + 40^2 * 0.1) / 0.6) = sqrt(5066.667).
    EXPECT_TRUE(Near(check.GetRMSTorque(), 71.180522));
    EXPECT_EQ(check.GetRMSForce(), 0);
    // Loss at the mean speeds 1500, 3000, 1500 rpm: 5.325444, 14.644970, 5.325444 W, time-weighted.
    EXPECT_TRUE(Near(check.GetAvePml(), 11.538462));
    // 0.017 * 3141.5927 = 53.40708 oz-in for 0.2 of 0.6 s.
    EXPECT_TRUE(Near(check.GetRMSInertialTorq(), 30.834590));
    EXPECT_EQ(check.GetRMSInertialForce(), 0);
    // Steady state of 71.180522 + 30.834590 oz-in with 11.538462 W: I = 1.801112 A, P25 = 7.785606 W,
    // N = 25 + P25 * 1.1 * 0.90175 + 0.75 * 11.538462, D = 1 - P25 * 0.00393 * 1.1.
    EXPECT_TRUE(Near(check.GetTwAve(), 42.817736, 1e-6));
    EXPECT_TRUE(Near(check.GetTcAve(), 39.901953, 1e-6));
}

TEST_F(PerformanceCheckTest, SafetyFactorScalesTorquesAndAccelerations) {
    ASSERT_TRUE(Send(check, Move(), 1.5, "Rotary"));
    EXPECT_EQ(check.GetPointTorques()[0], 180);
    EXPECT_EQ(check.GetPointTorques()[2], 60);
    EXPECT_TRUE(Near(check.GetPointAccels()[0], 4712.389050));
    EXPECT_TRUE(Near(check.GetRMSTorque(), 1.5 * 71.180522));
    EXPECT_TRUE(Near(check.GetRMSInertialTorq(), 1.5 * 30.834590));
    EXPECT_TRUE(Near(check.GetAvePml(), 11.538462));
    EXPECT_TRUE(Near(check.GetTwAve(), 55.211136, 1e-6));
    EXPECT_TRUE(Near(check.GetTcAve(), 48.351998, 1e-6));
}

TEST_F(PerformanceCheckTest, ASegmentWithoutDurationCountsWithoutAcceleration) {
    ProfileArrays p;
    p.Add(50, 0, 0, 1000);
    p.Add(20, 0.5, 1000, 1000);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    EXPECT_EQ(check.GetTSPointCount(), 2);
    EXPECT_EQ(check.GetPointAccels()[0], 0);
    EXPECT_EQ(check.GetRMSTorque(), 20);
}

TEST_F(PerformanceCheckTest, EnvelopeKeepsTheLargerTorqueAtEachSpeedAndDropsPointsUnderTheChord) {
    // Start points (100,0) (40,600) (80,1200) (20,1800) (10,2400), end points (100,600) (40,1200)
    // (80,1800) (20,2400) (10,2400). Per speed the larger torque stays: (100,0) (100,600) (80,1200)
    // (80,1800) (20,2400). Backward chord pass: (80,1800) lies above the chord 80 -> 20 (line 50);
    // (80,1200) lies under the chord (100,600) -> (80,1800) (line 90) and goes; (100,600) lies above
    // the chord (100,0) -> (80,1800) (line 93.3).
    ProfileArrays p;
    p.Add(100, 0.1, 0, 600);
    p.Add(40, 0.1, 600, 1200);
    p.Add(80, 0.1, 1200, 1800);
    p.Add(20, 0.1, 1800, 2400);
    p.Add(10, 0.1, 2400, 2400);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    std::vector<double> torque, speed;
    check.GetEnvArrays(torque, speed);
    EXPECT_EQ(torque, (std::vector<double>{100, 100, 80, 20}));
    EXPECT_EQ(speed, (std::vector<double>{0, 600, 1800, 2400}));
    // Accelerations of the kept points: segments 0 (start), 0 (end), 2 (end), 3 (end).
    const double a = 600 * 3.1415927 / 0.1 / 30;
    ASSERT_EQ(check.GetEnvAccels().size(), 4u);
    EXPECT_TRUE(Near(check.GetEnvAccels()[0], a));
    EXPECT_TRUE(Near(check.GetEnvAccels()[1], a));
    EXPECT_TRUE(Near(check.GetEnvAccels()[2], a));
    EXPECT_TRUE(Near(check.GetEnvAccels()[3], a));

    // The steps one by one: the speed order (equal speeds in index order: start points 0 to 4,
    // end points 5 to 9), the reduction and the copy give the same envelope.
    MotorModelProbe::RestartEnvelope(check);
    MotorModelProbe::mSubSortPointsBySpeed(check);
    EXPECT_EQ(MotorModelProbe::EnvelopeOrder(check), (std::vector<int16_t>{0, 1, 5, 2, 6, 3, 7, 4, 8, 9}));
    MotorModelProbe::mSubReduceToEnvelope(check);
    EXPECT_EQ(MotorModelProbe::EnvelopeOrder(check), (std::vector<int16_t>{0, 5, 7, 8}));
    MotorModelProbe::mSubCopyEnvelope(check);
    check.GetEnvArrays(torque, speed);
    EXPECT_EQ(torque, (std::vector<double>{100, 100, 80, 20}));
    EXPECT_EQ(speed, (std::vector<double>{0, 600, 1800, 2400}));
}

TEST_F(PerformanceCheckTest, EnvelopeDropsAPointExactlyOnTheChordAndKeepsTheEarlierOfEqualPoints) {
    // Dwells: (100,0) twice, (75,1024), (50,2048), (10,0), (10,1024). 75 lies exactly on the
    // chord 100 -> 50 over 0..2048 (slope -50/2048, exact in binary).
    ProfileArrays p;
    p.Add(100, 0.1, 0, 0);
    p.Add(75, 0.1, 1024, 1024);
    p.Add(50, 0.1, 2048, 2048);
    p.Add(10, 0.1, 0, 0);
    p.Add(10, 0.1, 1024, 1024);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    std::vector<double> torque, speed;
    check.GetEnvArrays(torque, speed);
    EXPECT_EQ(torque, (std::vector<double>{100, 50}));
    EXPECT_EQ(speed, (std::vector<double>{0, 2048}));

    // Three points of 50 oz-in at 1000 rpm, in sorted order: segment 1's start (no acceleration),
    // segment 0's end (accelerating), segment 1's end. The earliest stays.
    ProfileArrays q;
    q.Add(50, 0.1, 0, 1000);
    q.Add(50, 0.1, 1000, 1000);
    for (int k = 0; k < 3; ++k) {
        q.Add(10, 0.1, 0, 0);
    }
    q.End();
    ASSERT_TRUE(Send(check, q, 1, "Rotary"));
    check.GetEnvArrays(torque, speed);
    EXPECT_EQ(torque, (std::vector<double>{50, 50}));
    EXPECT_EQ(speed, (std::vector<double>{0, 1000}));
    EXPECT_EQ(check.GetEnvAccels()[1], 0);
}

TEST_F(PerformanceCheckTest, PointCheckAgainstThePeakCurve) {
    // Peak at 1000 rpm (104.719755 rad/s): CL 735.7752 - (1.2 * 1 + 3) = 731.5752 oz-in.
    ProfileArrays p;
    p.Add(731, 0.2, 1000, 1000);
    p.Add(100, 0.2, 1000, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    EXPECT_TRUE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), "Okay.");

    ProfileArrays high;
    high.Add(1200, 0.2, 1000, 1000);
    high.Add(100, 0.2, 1000, 0);
    high.End();
    ASSERT_TRUE(Send(check, high, 1, "Rotary"));
    EXPECT_FALSE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet TS Point: 1200, 1000");
    // The safety factor is part of the point: 600 * 1.25 = 750 > 731.58.
    high.torque[0] = 600;
    ASSERT_TRUE(Send(check, high, 1.25, "Rotary"));
    EXPECT_FALSE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet TS Point: 750, 1000");
}

TEST_F(PerformanceCheckTest, ShortProfilesAreCheckedInIndexOrderLongOnesOnTheEnvelope) {
    // 800 oz-in fail both at 2000 rpm (peak 730.38) and at standstill (732.78).
    ProfileArrays p;
    p.Add(800, 0.1, 2000, 2000);
    p.Add(800, 0.1, 0, 0);
    p.Add(10, 0.1, 0, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    EXPECT_FALSE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet TS Point: 800, 2000");
    EXPECT_FALSE(MotorModelProbe::mbFctCheckPointsShortProfile(check));
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet TS Point: 800, 2000");

    p.torque.pop_back();
    p.time.pop_back();
    p.vi.pop_back();
    p.vf.pop_back();
    p.Add(10, 0.1, 0, 0);
    p.Add(10, 0.1, 0, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    EXPECT_FALSE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet TS Point: 800, 0");
    EXPECT_FALSE(MotorModelProbe::mbFctCheckPointsAgainstPeakCurve(check));
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet TS Point: 800, 0");
}

TEST_F(PerformanceCheckTest, LinearPointCheck) {
    SendLinear();
    motor.PretestLimits();
    // Peak force at 1 m/s: RL, 613.08 N.
    ProfileArrays p;
    p.Add(700, 0.5, 1, 1);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Linear"));
    EXPECT_TRUE(check.IsaLinearProfile());
    EXPECT_EQ(check.GetRMSForce(), 700);
    EXPECT_EQ(check.GetRMSTorque(), 0);
    EXPECT_FALSE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), "Could Not Meet FS Point: 700, 1");
    p.torque[0] = 613;
    ASSERT_TRUE(Send(check, p, 1, "Linear"));
    EXPECT_TRUE(check.VerifyTSPoints());
}

TEST_F(PerformanceCheckTest, Failures) {
    EXPECT_FALSE(check.VerifyTSPoints());
    EXPECT_EQ(check.getErrorMsg(), " Error - SetArrays has not been called");

    ASSERT_TRUE(Send(check, Move(), 1, "Rotary"));
    std::vector<double> shortTime = {0.1, 0.4};
    const ProfileArrays p = Move();
    EXPECT_FALSE(check.setArrays(p.torque, shortTime, p.vi, p.vf, 2, "Linear"));
    EXPECT_EQ(check.getErrorMsg(), "Error in setArrays - the arrays are not the same size");
    // Type and safety factor are already taken; the profile is the previous one.
    EXPECT_TRUE(check.IsaLinearProfile());
    EXPECT_EQ(check.GetSafetyFactor(), 2);
    EXPECT_TRUE(Near(check.GetRMSTorque(), 71.180522));

    ProfileArrays empty;
    empty.End();
    EXPECT_THROW(Send(check, empty, 1, "Rotary"), MotorModelError);
    // A failed call leaves the previous profile whole, its segment count included.
    EXPECT_EQ(check.GetTSPointCount(), 3);

    ProfileArrays bad = Move();
    bad.torque[1] = std::nan("");
    EXPECT_THROW(Send(check, bad, 1, "Rotary"), MotorModelError);
}

TEST_F(PerformanceCheckTest, ProfileTypes) {
    std::string type = "table";
    EXPECT_TRUE(check.SetProfileTypeString(type));
    EXPECT_EQ(type, "TABLE");
    EXPECT_TRUE(check.IsaLinearProfile());
    type = "Spindle";
    EXPECT_FALSE(check.SetProfileTypeString(type));
    EXPECT_TRUE(check.IsaLinearProfile());  // unchanged
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].text, "MotorTSModel: Invalid Profile type Specified: SPINDLE");
    EXPECT_EQ(notifier.boxes[0].title, "Error in Motor type");
    EXPECT_FALSE(check.SetProfileTypeInt(3));
    EXPECT_EQ(notifier.boxes[1].text, "MotorTSModel: Invalid motor type Specified: 3");
    EXPECT_TRUE(check.SetProfileTypeInt(0));
    EXPECT_TRUE(check.IsaRotaryProfile());
}

TEST_F(PerformanceCheckTest, IteratorWrapsAroundOnce) {
    ProfileArrays p;
    for (int k = 0; k < 4; ++k) {
        p.Add(10.0 * (k + 1), 0.1 * (k + 1), 100.0 * k, 100.0 * k + 50);
    }
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    check.ResetIterator(2);
    double T = 0, t = 0, vo = 0, vf = 0;
    for (int k : {2, 3, 0, 1}) {
        ASSERT_TRUE(check.NextTSPoint(T, t, vo, vf));
        EXPECT_EQ(T, 10.0 * (k + 1));
        EXPECT_EQ(t, 0.1 * (k + 1));
        EXPECT_EQ(vo, 100.0 * k);
        EXPECT_EQ(vf, 100.0 * k + 50);
    }
    EXPECT_FALSE(check.NextTSPoint(T, t, vo, vf));
    EXPECT_EQ(T, 0);
    EXPECT_EQ(vf, 0);
    // A start beyond one wrap is refused rather than read outside the points.
    check.ResetIterator(9);
    EXPECT_THROW(check.NextTSPoint(T, t, vo, vf), MotorModelError);
}

}  // namespace
}  // namespace motormodel_test
