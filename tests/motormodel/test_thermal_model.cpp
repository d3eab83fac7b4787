// The two-node thermal model: time step, simulation over the repeated profile, stability and the
// on/off duty cycle.
#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

class ThermalTest : public MotorModelTest {
protected:
    void SetUp() override {
        MotorModelTest::SetUp();
        SendServo();
    }
    // Case node only: 3000 rpm for t, then standstill for t, no torque. The winding has no copper
    // loss and follows the case.
    void RunAndRest(double t, double TcMax, double TwMax = 155) {
        thermal.SetThermalParameters(1.1, 0.35, 60, 600);
        thermal.SetTemperatureLimits(155, 40, TwMax, TcMax, -20);
        ProfileArrays p;
        p.Add(0, t, 3000, 3000);
        p.Add(0, t, 0, 0);
        p.End();
        ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    }
    std::vector<double> Tw, Tc, Time;
    void Samples() { thermal.getTemperatureArrays(Tw, Tc, Time); }
};

TEST_F(ThermalTest, NominalTimeStep) {
    thermal.SetThermalParameters(1.1, 0.35, 0, 120);
    thermal.Init();
    EXPECT_EQ(thermal.GetState().Dt, 6);  // the case constant when the winding's is 0: 120 / 20
    thermal.SetThermalParameters(1.1, 0.35, 0, 0);
    thermal.Init();
    EXPECT_EQ(thermal.GetState().Dt, 50);  // 1000 / 20
    thermal.SetDtRatio(0);
    EXPECT_THROW(thermal.Init(), MotorModelError);
    ProfileArrays p;
    p.Add(10, 1, 0, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    thermal.SetThermalParameters(1.1, 0.35, 90, 1500);
    EXPECT_THROW(thermal.IsThermallyStable(), MotorModelError);
}

TEST_F(ThermalTest, SegmentIsSplitIntoEqualSteps) {
    // Nominal step 80 / 20 = 4; 10 / 4 = 2.5 rounds to 2, so three steps of 10/3.
    thermal.SetThermalParameters(1.1, 0.35, 80, 600);
    ProfileArrays p;
    p.Add(0, 10, 0, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    EXPECT_TRUE(thermal.IsThermallyStable());
    EXPECT_TRUE(Near(thermal.GetState().Dt, 10.0 / 3));
}

TEST_F(ThermalTest, BothTimeConstantsZeroSkipTheCheck) {
    thermal.SetThermalParameters(1.1, 0.35, 0, 0);
    EXPECT_TRUE(thermal.IsThermallyStable());
    EXPECT_EQ(thermal.getErrorMsg(), "Warning - Both motor time constants are zero. Thermal testing was skipped.");
    thermal.SetInterationParameters(20, 1e-6, 50);
    thermal.CheckForNonConvergence();
    EXPECT_EQ(thermal.GetDutyOnTime(), 0);
    EXPECT_EQ(thermal.GetDutyOffTime(), 0);
}

// Loss 14.644970 W at 3000 rpm heats the case through 0.75 degC/W: R1 = 10.983728 K. Each segment
// of 60 s decays by e = exp(-60/600) = 0.9048374 (20 steps of 60/21 s compose to it); the period
// of 120 s decays by exp(-0.2) = 0.8187 <= 0.9, so the extrapolation finds the periodic start
// A = e R1 (1 - e) / (1 - e^2) = 5.2174993 K; the run ends at R1 + e (A - R1) = 5.7662285 K.
TEST_F(ThermalTest, PeriodicStateOfARunAndRestProfile) {
    RunAndRest(60, 50);
    EXPECT_TRUE(thermal.IsThermallyStable());
    EXPECT_EQ(thermal.getErrorMsg(), "Okay.");
    Samples();
    ASSERT_EQ(Tw.size(), 3u);
    EXPECT_TRUE(Near(Tc[0], 45.217499, 1e-6));
    EXPECT_TRUE(Near(Tc[1], 45.766229, 1e-6));
    EXPECT_TRUE(Near(Tc[2], 45.217499, 1e-6));
    EXPECT_TRUE(Near(Tw[1], 45.766229, 1e-6));
    EXPECT_EQ(Time[0], 0);
    EXPECT_TRUE(Near(Time[1], 60, 1e-12));  // 21 steps of 60/21 s
    EXPECT_TRUE(Near(Time[2], 120, 1e-12));
}

TEST_F(ThermalTest, CaseAndWindingLimitMessages) {
    RunAndRest(60, 45);
    EXPECT_FALSE(thermal.IsThermallyStable());
    EXPECT_EQ(thermal.getErrorMsg(), "Motor Case Temperature Exceeds its Max Temperature of 45.00.");
    RunAndRest(60, 100, 45);
    EXPECT_FALSE(thermal.IsThermallyStable());
    EXPECT_EQ(thermal.getErrorMsg(), "Motor Winding Temperature Exceeds its Rated Temperature of 45.00.");
    // The case message wins when both are exceeded.
    RunAndRest(60, 45, 45);
    EXPECT_FALSE(thermal.IsThermallyStable());
    EXPECT_EQ(thermal.getErrorMsg(), "Motor Case Temperature Exceeds its Max Temperature of 45.00.");
}

// Segments of 6 s: the period decays by exp(-12/600) = 0.9802 > 0.9, so the start is the mean of
// the period's first and last rise. Pass 1 starts at the steady state 25 + 0.75 * 7.322485 =
// 30.491864 degC (rise -9.508136 K over 40 degC); per segment e = exp(-0.01): end rise -9.211636,
// start of pass 2 -9.359898; its end -9.066357, start of pass 3 -9.213128; pass 3 ends
// -9.012166 and -8.922493.
TEST_F(ThermalTest, SlowCaseTakesTheMeanOfThePeriod) {
    RunAndRest(6, 50);
    EXPECT_TRUE(thermal.IsThermallyStable());
    Samples();
    ASSERT_EQ(Tc.size(), 3u);
    EXPECT_TRUE(Near(Tc[0], 30.786872, 1e-6));
    EXPECT_TRUE(Near(Tc[1], 30.987834, 1e-6));
    EXPECT_TRUE(Near(Tc[2], 31.077507, 1e-6));
    // The peak is that of the segment ends: 31.077507.
    RunAndRest(6, 31.07);
    EXPECT_FALSE(thermal.IsThermallyStable());
    RunAndRest(6, 31.08);
    EXPECT_TRUE(thermal.IsThermallyStable());
}

// 150 oz-in at standstill in a 25 degC ambient: the simulation starts at the steady state of the
// copper loss P25 = (150 / 56.64)^2 * 2.4 = 16.832448 W and stays there:
// Tw = (25 + P25 * 1.1 * 0.90175) / (1 - P25 * 0.00393 * 1.1) = 44.968752 degC, Tc = 38.615058 degC.
TEST_F(ThermalTest, WindingHeatedByCopperLoss) {
    SendServo(25);
    ProfileArrays p;
    p.Add(150, 1, 0, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    thermal.SetTemperatureLimits(155, 25, 45, 110, -20);
    EXPECT_TRUE(thermal.IsThermallyStable());
    Samples();
    EXPECT_TRUE(Near(Tw.back(), 44.968752, 1e-6));
    EXPECT_TRUE(Near(Tc.back(), 38.615058, 1e-6));
    thermal.SetTemperatureLimits(155, 25, 44.9, 110, -20);
    EXPECT_FALSE(thermal.IsThermallyStable());
    EXPECT_EQ(thermal.getErrorMsg(), "Motor Winding Temperature Exceeds its Rated Temperature of 44.90.");
    // The same check twice gives the same samples.
    const std::vector<double> first = Tw;
    EXPECT_FALSE(thermal.IsThermallyStable());
    Samples();
    EXPECT_EQ(Tw, first);
}

// The motor's own inertial torque enters the simulation in oz-in from rad/s^2:
// 3000 rpm in 0.1 s = 3141.5927 rad/s^2, * 0.017 = 53.40708 oz-in; 40 + 53.40708 = 93.40708 oz-in
// gives Prl = (93.40708 / 56.64)^2 * 2.4 = 6.527161 W (from rpm/s it would be 510 oz-in and 226 W).
TEST_F(ThermalTest, InertialTorqueOfTheMotorInRadiansPerSecondSquared) {
    ProfileArrays p;
    p.Add(20, 0.3, 0, 0);
    p.Add(40, 0.1, 0, 3000);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    thermal.IsThermallyStable();
    EXPECT_TRUE(Near(thermal.GetState().Prl, 6.527161, 1e-6));

    // Linear: 1 m/s in 0.5 s * 2.5 kg = 5 N; (105 / 60)^2 * 4 = 12.25 W.
    SendLinear();
    ProfileArrays q;
    q.Add(100, 0.5, 0, 1);
    q.End();
    ASSERT_TRUE(Send(check, q, 1, "Linear"));
    thermal.IsThermallyStable();
    EXPECT_TRUE(Near(thermal.GetState().Prl, 12.25));
}

TEST_F(ThermalTest, SegmentWithoutDurationAddsNothing) {
    RunAndRest(60, 50);
    ASSERT_TRUE(thermal.IsThermallyStable());
    Samples();
    const std::vector<double> plain = Tc;

    ProfileArrays p;
    p.Add(0, 60, 3000, 3000);
    p.Add(50, 0, 0, 3000);  // a jump in speed without time
    p.Add(0, 60, 0, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    EXPECT_TRUE(thermal.IsThermallyStable());
    Samples();
    ASSERT_EQ(Tc.size(), 4u);
    EXPECT_EQ(Tc[1], Tc[2]);
    EXPECT_TRUE(Near(Tc[3], plain[2], 1e-12));
    EXPECT_TRUE(Near(Tc[1], plain[1], 1e-12));
}

// ---- Duty cycle -------------------------------------------------------------------------------

// Energised loss 250 W through 0.6 degC/W, no copper loss, case constant 600 s: steady on 175 degC,
// off 25 degC. From 60 to 130 degC: 600 ln(115/45) = 562.9618 s; back to 60: 600 ln(105/35) = 659.1674 s.
TEST_F(ThermalTest, OnOffDurations) {
    thermal.SetThermalParameters(0.8, 0.2, 0, 600);
    thermal.SetThermalConditions(0, 0, 0, 250, 25);
    thermal.SetTemperatureLimits(130, 60, 155, 110, -20);
    thermal.SetInterationParameters(20, 1e-7, 50);
    thermal.DetermineOnOffDuration();
    EXPECT_TRUE(thermal.GetState().CycleNeeded);
    EXPECT_NEAR(thermal.GetDutyOnTime(), 562.9618, 1e-3);
    EXPECT_NEAR(thermal.GetDutyOffTime(), 659.1674, 1e-3);
    EXPECT_NEAR(thermal.GetState().TcEndOn, 130, 1e-4);
    EXPECT_NEAR(thermal.GetState().TcEndOff, 60, 1e-4);
    // From the end of that off phase (60 degC) the phases one by one take as long again.
    MotorModelProbe::mSubRunOnPhase(thermal);
    EXPECT_NEAR(thermal.GetDutyOnTime(), 562.9618, 1e-3);
    EXPECT_NEAR(thermal.GetState().TcEndOn, 130, 1e-4);
    MotorModelProbe::mSubRunOffPhase(thermal);
    EXPECT_NEAR(thermal.GetDutyOffTime(), 659.1674, 1e-3);
    EXPECT_NEAR(thermal.GetState().TcEndOff, 60, 1e-4);
}

TEST_F(ThermalTest, ContinuousOrNeverDuty) {
    thermal.SetThermalParameters(0.8, 0.2, 0, 600);
    thermal.SetTemperatureLimits(130, 60, 155, 110, -20);
    thermal.SetInterationParameters(20, 1e-7, 50);
    // 100 W: steady 85 degC below 130.
    thermal.SetThermalConditions(0, 0, 0, 100, 25);
    thermal.CheckForNonConvergence();
    EXPECT_EQ(thermal.GetDutyOnTime(), 1440);
    EXPECT_EQ(thermal.GetDutyOffTime(), 0);
    EXPECT_TRUE(Near(thermal.GetState().TwSSOn, 85));
    // 100 W even when off: 85 degC stays above the start temperature.
    thermal.SetThermalConditions(0, 0, 100, 250, 25);
    thermal.DetermineOnOffDuration();
    EXPECT_EQ(thermal.GetDutyOnTime(), 0);
    EXPECT_EQ(thermal.GetDutyOffTime(), 1440);
    EXPECT_FALSE(thermal.GetState().CycleNeeded);
    // Copper loss 100 W at 25 degC: on steady state Tw = 25 + 100 (1 + 0.00393 (Tw - 25)) * 0.8
    // -> 25 + 80 / (1 - 0.3144) = 141.686 degC.
    thermal.SetThermalConditions(0, 100, 0, 0, 25);
    thermal.CheckForNonConvergence();
    EXPECT_NEAR(thermal.GetState().TwSSOn, 141.686, 1e-3);
}

}  // namespace
}  // namespace motormodel_test

namespace motormodel_test {
namespace {

// ---- A check repeated with the inputs of the last one -----------------------------------------

// What a stability check leaves: its verdict, message, state and samples.
struct ThermalOutcome {
    bool stable = false;
    std::string message;
    double Tw = 0, Tc = 0, Prl = 0, Pml = 0, Dt = 0, Time = 0, TwPeriodic = 0, TcPeriodic = 0;
    std::vector<double> samplesTw, samplesTc, samplesTime;
    bool operator==(const ThermalOutcome&) const = default;
};

ThermalOutcome CheckThermal(MotorThermalModel& thermal) {
    ThermalOutcome o;
    o.stable = thermal.IsThermallyStable();
    o.message = thermal.getErrorMsg();
    const MotorThermalModel::State s = thermal.GetState();
    o.Tw = s.Tw, o.Tc = s.Tc, o.Prl = s.Prl, o.Pml = s.Pml, o.Dt = s.Dt, o.Time = s.Time;
    o.TwPeriodic = s.TwPeriodic, o.TcPeriodic = s.TcPeriodic;
    thermal.getTemperatureArrays(o.samplesTw, o.samplesTc, o.samplesTime);
    return o;
}

// The search checks one motor on every drive in turn. A check whose inputs are those of the check
// before gives that check's outcome without simulating again; any change of what the simulation
// reads - motor, profile, thermal data, also a public field set directly - is simulated anew. Each
// case checks twice on one control with the change in between, and once on a fresh control with
// the change made before its only check: both must end alike, and (but for the drive) unlike the
// check before the change, so that a check taken over wrongly shows.
TEST(ThermalCheckRepeated, EndsAsAFreshCheckOfTheSameInputs) {
    struct Case {
        const char* name;
        bool changesOutcome;
        void (*change)(MotorModelACX&);
    };
    const auto servo = [](MotorModelACX& c, double Rm) {
        c.DLLMotor()->SetMotorParameters(0.40, Rm, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3.0, 155, 25, 5000, 8, 1, 0, 100,
                                         3.0, 0, 3, 3, 20, "Rotary");
    };
    const auto profile = [](MotorModelACX& c, double torque) {
        ProfileArrays p;
        p.Add(torque, 0.2, 0, 3000);
        p.Add(torque / 2, 1, 3000, 3000);
        p.Add(torque, 0.2, 3000, 0);
        p.Add(0, 0.5, 0, 0);
        p.End();
        ASSERT_TRUE(Send(*c.DLLPerformanceCheck(), p, 1, "Rotary"));
    };
    const auto setUp = [&](MotorModelACX& c) {
        servo(c, 2.4);
        MotorThermalModel& t = *c.DLLThermalModel();
        t.SetThermalControls(true, false);
        t.SetThermalParameters(1.1, 0.35, 90, 1500);
        t.SetTemperatureLimits(155, 25, 155, 110, -20);
        t.SetThermalConditions(0, 0, 0, 0, 25);
        t.SetDtRatio(20);
        std::string model = "SINE";
        c.DLLMotor()->SetDriveVLModelString(model);
        c.DLLMotor()->SetDriveParameters(325, 400, 90, 10000, 5, 15, 1500, 4500);
        profile(c, 120);
    };
    static const auto kServo = servo;
    static const auto kProfile = profile;
    const Case cases[] = {
        {"another drive", false,
         [](MotorModelACX& c) { c.DLLMotor()->SetDriveParameters(300, 400, 90, 8000, 3, 9, 1000, 3000); }},
        {"a motor of higher winding resistance", true, [](MotorModelACX& c) { kServo(c, 3.6); }},
        {"saturation data", true,
         [](MotorModelACX& c) { c.DLLMotor()->SetMagneticSaturationParms(1, 2, 3, 10, 25, 1, 1); }},
        {"a heavier profile", true, [](MotorModelACX& c) { kProfile(c, 200); }},
        {"a longer winding time constant set directly", true,
         [](MotorModelACX& c) { c.DLLThermalModel()->mdblTauwnd = 900; }},
        {"another ambient", true, [](MotorModelACX& c) { c.DLLThermalModel()->SetThermalConditions(0, 0, 0, 0, 40); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MotorModelACX repeated;
        setUp(repeated);
        const ThermalOutcome before = CheckThermal(*repeated.DLLThermalModel());
        k.change(repeated);
        const ThermalOutcome again = CheckThermal(*repeated.DLLThermalModel());

        MotorModelACX fresh;
        setUp(fresh);
        k.change(fresh);
        const ThermalOutcome once = CheckThermal(*fresh.DLLThermalModel());
        EXPECT_TRUE(again == once);
        EXPECT_EQ(!(once == before), k.changesOutcome);
    }
}

}  // namespace
}  // namespace motormodel_test
