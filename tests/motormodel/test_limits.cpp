// Torque-speed (force-speed) limits of the CX-40 servo and the LX-2 linear motor on the SD-5 drive.
// Worked after the pretest: Tf 3 oz-in, B 1.2 oz-in/krpm, resistance factor 1.5109, Vlim = Vs.
// Common pieces: Rhot = 2.4 * 1.5109 = 3.62616 ohm; Ktpk = 49.05168 oz-in/A (no saturation);
// TL = -(1.2 * 3w/(100 pi) + 3): -3 at stall, -6.43775 at 300 rad/s; Rthwa - Rthwc = 0.75.
#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

class LimitsTest : public MotorModelTest {
protected:
    void SetUp() override {
        MotorModelTest::SetUp();
        PreparedServo();
    }
};

enum class Limit { DL, PL, RL, CL, VL, AnalogVL, DigitalVL };

struct LimitCase {
    const char* what;
    Limit limit;
    double speed, acc, torque, current;
};

double Evaluate(MotorTSModel& m, Limit l, double w, double a) {
    switch (l) {
        case Limit::DL: return m.GetDLTorqueAtRadsPerSec(w, a);
        case Limit::PL: return m.GetPLTorqueAtRadsPerSec(w, a);
        case Limit::RL: return m.GetRLTorqueAtRadsPerSec(w, a);
        case Limit::CL: return m.GetCLTorqueAtRadsPerSec(w, a);
        case Limit::VL: return m.GetVLTorqueAtRadsPerSec(w, a);
        case Limit::AnalogVL: return m.GetAnalogVLTorqueAtRadsPerSec(w, a);
        case Limit::DigitalVL: return m.GetDigitalVLTorqueAtRadsPerSec(w, a);
    }
    return 0;
}

double CurrentOf(const MotorTSModel::LimitBookkeeping& b, Limit l) {
    switch (l) {
        case Limit::DL: return b.mdblDLCurrent;
        case Limit::PL: return b.mdblPLCurrent;
        case Limit::RL: return b.mdblRLCurrent;
        case Limit::CL: return b.mdblCLCurrent;
        default: return b.mdblVLCurrent;
    }
}

TEST_F(LimitsTest, EveryLimitAtStallAndAtSpeed) {
    const LimitCase cases[] = {
        // DL: 49.05168 * 5 + TL
        {"DL stall", Limit::DL, 0, 0, 242.258394, 5},
        {"DL 300", Limit::DL, 300, 0, 238.820648, 5},
        // PL: X = (115 - 0.75 Pml) / 3.62616 / 1.1; stall X = 28.83096, Iss = 5.369447,
        // T = 0.4 * 5.369447 * 141.6 - 3; current 2 Iss / 1.732050808.
        {"PL stall", Limit::PL, 0, 0, 301.125153, 6.2000967},
        // 300 rad/s: Pml = (10.8/pi + 3) * 9000/1352/pi = 13.64111 W, X = 26.26600, Iss = 5.125037.
        {"PL 300", Limit::PL, 300, 0, 283.844290, 5.9178818},
        // RL: X = 9 * 115 / 3.62616 / 1.1 = 259.4786, Iss = 16.10834.
        {"RL stall", Limit::RL, 0, 0, 909.375460, 18.6002902},
        {"RL 300", Limit::RL, 300, 0, 901.417160, 18.5081312},
        // CL: 49.05168 * 15 + TL
        {"CL stall", Limit::CL, 0, 0, 732.775183, 15},
        {"CL 300", Limit::CL, 300, 0, 729.337436, 15},
        // Digital VL at stall: a = 3.62616^2 / 4 = 3.287262, b = 0, c = -325^2 / 3;
        // T = 49.05168 * sqrt(-4ac) / 2 / a - 3; the current does not change the constant.
        {"VL digital stall", Limit::VL, 0, 0, 5073.444503, 103.491758},
        // Analog VL at stall: 325 * 49.05168 / 3.62616 - 3.
        {"VL analog stall", Limit::AnalogVL, 0, 0, 4393.329901, 89.626492},
        // 300 rad/s: a = (8*300*0.006)^2/16 + 3.287262 = 16.247262, b = 0.4*3.62616*300/sqrt3 = 251.2285,
        // c = (120^2 - 325^2)/3 = -30408.33, sqrt(D) = 1428.044; 49.05168 * 1176.816 / 32.49452 - 6.43775.
        {"VL digital 300", Limit::DigitalVL, 300, 0, 1770.017393, 36.215991},
        // q = 8 * 0.006 * 300 / 4 / pi / 3.62616 = 0.316014; (325 - 120) / 1.099865 * 49.05168 / 3.62616 - 6.43775.
        {"VL analog 300", Limit::AnalogVL, 300, 0, 2514.845122, 51.400542},
        // Negative speed, positive acceleration: sigma -1, losses help; Tj = -0.017 * 500 = -8.5.
        {"DL -300 accelerating", Limit::DL, -300, 500, 243.196141, 5},
        {"CL -300 accelerating", Limit::CL, -300, 500, 733.712930, 15},
        {"VL digital -300", Limit::DigitalVL, -300, 500, 2532.868028, 51.678767},
        // Positive speed, braking: DL uses sigma -1, the voltage limit keeps sigma +1.
        {"DL 300 braking", Limit::DL, 300, -500, 243.196141, 5},
        {"VL digital 300 braking", Limit::DigitalVL, 300, -500, 1761.517393, 36.215991},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Near(Evaluate(motor, c.limit, c.speed, c.acc), c.torque, 1e-7));
        EXPECT_TRUE(Near(CurrentOf(motor.GetLimitBookkeeping(), c.limit), c.current, 1e-6));
    }
}

TEST_F(LimitsTest, TemperaturesOfTheContinuousLimits) {
    // DL stall: Pcu = 3 * 25 * 3.62616 / 4 = 67.9905, Pml 0: Tc = 67.9905 * 0.75 + 40, Tw = Tc + 67.9905 * 0.35.
    motor.GetDLTorqueAtRadsPerSec(0, 0);
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblDLTc, 90.992875));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblDLTw, 114.78955));
    // DL 300: Pml = 6.43775 * 300 / 141.6 = 13.63929 W.
    motor.GetDLTorqueAtRadsPerSec(300, 0);
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblDLTc, 101.222345));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblDLTw, 125.019020));
    // PL brings the winding to its rated temperature.
    motor.GetPLTorqueAtRadsPerSec(300, 0);
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblPLTw, 155.0));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblPLTc, 121.664357));
}

TEST_F(LimitsTest, GoverningContinuousAndPeakTorque) {
    // 325 V: the drive's continuous and peak currents govern.
    EXPECT_TRUE(Near(motor.GetContTorque(0, 0), 242.258394));
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblContCurrent, 5);
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblContTw, 114.78955));
    EXPECT_TRUE(Near(motor.GetPeakTorque(0, 0), 732.775183));
    EXPECT_EQ(motor.GetPeakCurrent(0, 0), 15);
    EXPECT_EQ(motor.GetContCurrent(300, 0), 5);

    // 160 V, digital: the voltage limit governs at 380 rad/s, both sides.
    SendDrive(160);
    motor.PretestLimits();
    EXPECT_TRUE(Near(motor.GetContTorque(380, 0), 102.331880, 1e-6));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblContCurrent, 2.2361387, 1e-6));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblContTw, 69.761304, 1e-6));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblContTc, 65.001668, 1e-6));
    EXPECT_TRUE(Near(motor.GetPeakTorque(300, 0), 449.006002, 1e-6));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblPeakCurrent, 9.2849778, 1e-6));
    // Beyond the back-EMF the discriminant is negative: TL = -(1.2*3*450/100/pi + 3), current 0.
    EXPECT_TRUE(Near(motor.GetDigitalVLTorqueAtRadsPerSec(450, 0), -8.156620));
    EXPECT_NEAR(motor.GetLimitBookkeeping().mdblVLCurrent, 0, 1e-12);

    // 160 V, analog.
    SendDrive(160, 5, 15, "ANALOG");
    motor.PretestLimits();
    EXPECT_TRUE(Near(motor.GetContTorque(380, 0), 85.918080, 1e-6));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblContCurrent, 1.9015161, 1e-6));
    EXPECT_TRUE(Near(motor.GetPeakTorque(300, 0), 485.519886, 1e-6));
}

TEST_F(LimitsTest, SaturatedPeakTorque) {
    motor.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 60);
    // CL: 15 A sine-peak = 12.99038 A six-state, x = 779.42: T2 = 12.99038 - K2 * 419.42^2 = 11.36157,
    // T3 = T2 + 9.259e-6 * 59.42^2 = 11.39427; Kss = 0.4 * 11.39427 / 12.99038 = 0.350854;
    // 0.350854 * 0.8660254 * 141.6 * 15 - 3 = 642.3691.
    EXPECT_TRUE(Near(motor.GetPeakTorque(0, 0), 642.369110, 1e-6));
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblPeakCurrent, 15);
    // RL: Iss = 16.10834, x = 966.50: T2 = 16.10834 - K2 * 606.50^2 = 12.70239,
    // T3 = T2 + 9.259e-6 * 246.50^2 = 13.26500; Kss = 0.329393; 0.329393 * 16.10834 * 141.6 - 3.
    EXPECT_TRUE(Near(motor.GetRLTorqueAtRadsPerSec(0, 0), 748.329276, 1e-6));
    // The continuous side stays below the first point.
    EXPECT_TRUE(Near(motor.GetContTorque(0, 0), 242.258394));
}

TEST_F(LimitsTest, PowerLimits) {
    // DL 238.8206 at 300 rad/s is 505.97 W: 500 W cuts it to 500 * 141.6 / 300 = 236; DL's current stays.
    SendDrive(325, 5, 15, "SINE", 500, 4500);
    motor.PretestLimits();
    EXPECT_TRUE(Near(motor.GetContTorque(300, 0), 236.0));
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblContCurrent, 5);
    EXPECT_TRUE(Near(MotorModelProbe::mdFctContPowerLimitTorque(motor, 238.820648, 300, 0), 236.0));
    EXPECT_EQ(MotorModelProbe::mdFctContPowerLimitTorque(motor, 200, 300, 0), 200);  // 423.7 W: within
    // Exactly 1 W switches the limit on: 141.6 / 300; below 1 W it is off.
    SendDrive(325, 5, 15, "SINE", 1, 4500);
    EXPECT_TRUE(Near(motor.GetContTorque(300, 0), 0.472));
    SendDrive(325, 5, 15, "SINE", 0.99, 4500);
    EXPECT_TRUE(Near(motor.GetContTorque(300, 0), 238.820648));
    // Peak power 1000 W at 300 rad/s, 100 rad/s^2: Pacc = 100 * 0.017 * 300 / 141.6 = 3.60169 W,
    // CL = 729.3374 - 1.7 = 727.6374 (1541.6 W) -> (1000 - 3.60169) * 141.6 / 300 = 470.3.
    SendDrive(325, 5, 15, "SINE", 1500, 1000);
    EXPECT_TRUE(Near(motor.GetPeakTorque(300, 100), 470.3));
    // At standstill no power is drawn.
    EXPECT_TRUE(Near(motor.GetPeakTorque(0, 0), 732.775183));
}

TEST_F(LimitsTest, MaximumSpeedBound) {
    const double bound = 5000 * 6.2831854 / 60;
    // At the bound: DL with TL = -(1.2 * 5 + 3) = -9 -> 245.2584 - 9.
    EXPECT_TRUE(Near(motor.GetContTorque(bound, 0), 236.258394));
    EXPECT_TRUE(Near(motor.GetPeakTorque(bound, 0), 726.775183));
    EXPECT_EQ(motor.GetContTorque(bound + 0.00002, 0), 0);
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblContCurrent, 0);
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblContTw, 0);
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblContTc, 0);
    EXPECT_EQ(motor.GetPeakTorque(-bound - 0.00002, 0), 0);
    EXPECT_EQ(motor.GetPeakCurrent(bound + 0.00002, 0), 0);
}

TEST_F(LimitsTest, UnsetVoltageLimitModelShowsOneBoxPerEvaluation) {
    motor.SetDriveVLModelInt(7);
    notifier.boxes.clear();
    // The voltage limit counts as 0 and is the smallest of the three.
    EXPECT_EQ(motor.GetContTorque(0, 0), 0);
    EXPECT_EQ(motor.GetPeakTorque(0, 0), 0);
    ASSERT_EQ(notifier.boxes.size(), 2u);
    EXPECT_EQ(notifier.boxes[0].text, "Error - Amplifier VoltageLimitModel Type is not set properly");
    EXPECT_EQ(notifier.boxes[0].title, "Dynastrel_V4");
    EXPECT_EQ(notifier.boxes[0].style, 16);
}

TEST_F(LimitsTest, WithoutPretestThereIsNoFriction) {
    MotorModelACX fresh;
    MotorTSModel& m = *fresh.DLLMotor();
    m.SetMotorParameters(0.40, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3.0, 155, 40, 5000, 8, 1, 0, 100, 3.0, 0, 3, 3,
                         20, "Rotary");
    std::string model = "ANALOG";
    m.SetDriveVLModelString(model);
    m.SetDriveParameters(325, 400, 90, 10000, 5, 15, 1500, 4500);
    // Tf 0: DL = 49.05168 * 5.
    EXPECT_TRUE(Near(m.GetDLTorqueAtRadsPerSec(0, 0), 245.258394));
    // Resistance factor of SetMotorParameters (1.45195): 325 * 49.05168 / (2.4 * 1.45195).
    EXPECT_TRUE(Near(m.GetAnalogVLTorqueAtRadsPerSec(0, 0), 4574.823408));
}

TEST_F(LimitsTest, ArithmeticFaultsReachTheCaller) {
    // Zero thermal resistance: PL divides by Rthwa.
    motor.SetMotorParameters(0.4, 2.4, 0.006, 400, 0.017, 0, 0, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3, 20,
                             "Rotary");
    EXPECT_THROW(motor.PretestLimits(), MotorModelError);
    EXPECT_THROW(motor.GetPLTorqueAtRadsPerSec(0, 0), MotorModelError);
    EXPECT_THROW(motor.GetContTorque(0, 0), MotorModelError);
    // Zero back-EMF constant: the voltage-limit current update divides by it.
    motor.SetMotorParameters(0, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3, 20,
                             "Rotary");
    EXPECT_THROW(motor.GetDigitalVLTorqueAtRadsPerSec(100, 0), MotorModelError);
    EXPECT_THROW(motor.GetAnalogVLTorqueAtRadsPerSec(100, 0), MotorModelError);
    // Zero winding resistance: the analog q divides by it.
    motor.SetMotorParameters(0.4, 0, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3, 20,
                             "Rotary");
    EXPECT_THROW(motor.GetAnalogVLTorqueAtRadsPerSec(100, 0), MotorModelError);
}

TEST_F(LimitsTest, NotANumberNeverPassesAsATorque) {
    const double nan = std::nan("");
    EXPECT_THROW(motor.GetContTorque(nan, 0), MotorModelError);
    EXPECT_THROW(motor.GetPeakTorque(0, nan), MotorModelError);
    motor.SetMotorParameters(nan, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3,
                             20, "Rotary");
    motor.SetDriveParameters(325, 400, 90, 10000, 5, 15, 1500, 4500);
    EXPECT_THROW(motor.GetContTorque(0, 0), MotorModelError);
    EXPECT_THROW(motor.GetPeakTorque(100, 0), MotorModelError);
}

// ---- Linear ----------------------------------------------------------------------------------

class LinearLimitsTest : public MotorModelTest {
protected:
    void SetUp() override {
        MotorModelTest::SetUp();
        SendLinear();
        motor.PretestLimits();
    }
};

// LX-2 after the pretest: resistance factor 1 + 0.00393 * 105 = 1.41265, Rhot = 5.6506 ohm,
// TL = -(4 v + 10), Rthwa - Rthwc = 0.5.
TEST_F(LinearLimitsTest, EveryLimit) {
    // DL: Is = 5 * 1.732050808 / 2 = 4.330127; 60 * 4.330127 - 10.
    EXPECT_TRUE(Near(motor.GetDLForceAtMPerSec(0, 0), 249.807621));
    // DL at 2 m/s: -18; Pml = 18 * 2 = 36 W: Tc = (3*25*5.6506/4 + 36) * 0.5 + 40.
    EXPECT_TRUE(Near(motor.GetDLForceAtMPerSec(2, 0), 241.807621));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblDLTc, 110.974375));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblDLTw, 153.353875));
    // Negative speed accelerating: +18 - 2.5 * 4.
    EXPECT_TRUE(Near(motor.GetDLForceAtMPerSec(-2, 4), 267.807621));
    // PL at stall: X = 90 / 5.6506 / 0.9 = 17.69720, Iss = 4.206804; 60 * 4.206804 - 10.
    EXPECT_TRUE(Near(motor.GetPLForceAtMPerSec(0, 0), 242.408495));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblPLCurrent, 4.8576038, 1e-6));
    // PL at 2 m/s: Pml = (8 + 10) * 2 = 36 W, X = (90 - 18) / 5.6506 / 0.9.
    EXPECT_TRUE(Near(motor.GetPLForceAtMPerSec(2, 0), 207.761021));
    // RL: X = 6.25 * 90 / 5.6506 / 0.9, Iss = 10.51701.
    EXPECT_TRUE(Near(motor.GetRLForceAtMPerSec(0, 0), 621.021238));
    // CL: Is = 12.99038; 60 * 12.99038 - 10.
    EXPECT_TRUE(Near(motor.GetCLForceAtMPerSec(0, 0), 769.422864));
    EXPECT_TRUE(Near(motor.GetCLForceAtMPerSec(-2, 4), 787.422864));
}

TEST_F(LinearLimitsTest, GoverningForces) {
    // Stall: PL 242.41 below DL 249.81; RL 621.02 below CL 769.42.
    EXPECT_TRUE(Near(motor.GetContForce(0, 0), 242.408495));
    EXPECT_TRUE(Near(motor.GetContCurrent(0, 0), 4.8576038, 1e-6));
    EXPECT_TRUE(Near(motor.GetPeakForce(0, 0), 621.021238));
    EXPECT_TRUE(Near(motor.GetPeakCurrent(0, 0), 12.1440094, 1e-6));
    EXPECT_TRUE(Near(motor.GetContForce(2, 0), 207.761021));
    EXPECT_TRUE(Near(motor.GetPeakForce(2, 0), 602.842809));
    // Speed bound 4 + 0.00001 m/s.
    EXPECT_TRUE(Near(motor.GetPeakForce(4, 0), 575.146865));
    EXPECT_EQ(motor.GetPeakForce(4.00002, 0), 0);
    // Continuous power 500 W at 3 m/s: PL 178.87 N is 536.6 W -> 500 / 3.
    SendDrive(325, 5, 15, "SINE", 500, 4500);
    EXPECT_TRUE(Near(motor.GetContForce(3, 0), 166.666667));
    EXPECT_TRUE(Near(MotorModelProbe::mdFctContPowerLimitForce(motor, 178.87, 3, 0), 166.666667));
}

TEST_F(LinearLimitsTest, VoltageLimitIsOneModelForEveryDrive) {
    // 200 V at 3 m/s: q = 2*0.010*1000*3/32/4/5.6506 = 0.0829558... four iterations:
    // F = 188.91538, the peak force there.
    SendDrive(200);
    motor.PretestLimits();
    EXPECT_TRUE(Near(motor.GetVLForceAtMPerSec(3, 0), 188.915380, 1e-6));
    EXPECT_TRUE(Near(motor.GetPeakForce(3, 0), 188.915380, 1e-6));
    SendDrive(325, 5, 15, "ANALOG");
    motor.PretestLimits();
    const double analog = motor.GetVLForceAtMPerSec(3, 0);
    SendDrive(325, 5, 15, "SINE");
    motor.PretestLimits();
    EXPECT_EQ(motor.GetVLForceAtMPerSec(3, 0), analog);
    EXPECT_TRUE(Near(analog, 1507.136502, 1e-6));
}

TEST_F(LinearLimitsTest, ZeroPoleParameterIsADivisionByZero) {
    std::string type = "Linear";
    motor.SetMotorParameters(60, 4.0, 0.010, 400, 2.5, 0.9, 0.4, 4.0, 10.0, 130, 40, 4.0, 0, 1, 0, 100, 2.5, 0, 3, 3,
                             20, type);
    EXPECT_THROW(motor.GetVLForceAtMPerSec(1, 0), MotorModelError);
}

}  // namespace
}  // namespace motormodel_test

namespace motormodel_test {
namespace {

// ---- Limits kept between evaluations --------------------------------------------------------

// One motor-drive setup as the host sends it.
struct LimitSetup {
    const char* name;
    double Rm = 2.4;
    bool saturation = false;
    double Vs = 325, Iplim = 15, MaxPeakPower = 4500;
    const char* model = "SINE";
};

void SendSetup(MotorModelACX& c, const LimitSetup& k) {
    MotorTSModel& m = *c.DLLMotor();
    m.SetMotorParameters(0.40, k.Rm, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3.0, 155, 40, 5000, 8, 1, 0, 100, 3.0, 0, 3, 3,
                         20, "Rotary");
    if (k.saturation) m.SetMagneticSaturationParms(2, 4, 6, 10, 25, 1, 1);  // from 2 A on
    std::string model = k.model;
    m.SetDriveVLModelString(model);
    m.SetDriveParameters(k.Vs, 400, 90, 10000, 5, k.Iplim, 1500, k.MaxPeakPower);
    // Two moves (oz-in, s, rpm): enough segments for the check's envelope.
    const double segments[][4] = {{60, 0.1, 0, 3000}, {20, 0.4, 3000, 3000}, {40, 0.1, 3000, 0},
                                  {5, 0.3, 0, 0},     {80, 0.05, 0, 1500},   {10, 0.2, 1500, 1500}};
    ProfileArrays p;
    for (const auto& g : segments) p.Add(g[0], g[1], g[2], g[3]);
    p.End();
    ASSERT_TRUE(Send(*c.DLLPerformanceCheck(), p, 1, "Rotary"));
    m.PretestLimits();
}

// What the limits give at a few speeds and accelerations, with the bookkeeping they leave.
std::vector<double> LimitReadings(MotorModelACX& c) {
    MotorTSModel& m = *c.DLLMotor();
    std::vector<double> out;
    out.push_back(c.DLLPerformanceCheck()->VerifyTSPoints() ? 1 : 0);
    for (double speed : {0.0, 50.0, 200.0, -120.0, 400.0})
        for (double acc : {0.0, 800.0, -800.0}) {
            out.push_back(m.GetPeakTorque(speed, acc));
            out.push_back(m.GetContTorque(speed, acc));
            const MotorTSModel::LimitBookkeeping& b = m.GetLimitBookkeeping();
            out.insert(out.end(), {b.mdblVLCurrent, b.mdblVLTw, b.mdblVLTc, b.mdblPLCurrent, b.mdblPLTw, b.mdblPLTc,
                                   b.mdblRLCurrent, b.mdblContCurrent, b.mdblPeakCurrent});
        }
    return out;
}

// A model that has worked out limits for earlier setups gives, for each setup, what a fresh
// model gives: drives of the same supply reuse the voltage and winding limits, any value a limit
// reads (the supply, the voltage-limit model, the winding resistance, saturation) makes them anew. Each setup must also
// read unlike the one before it, so that a limit taken over wrongly shows.
TEST(KeptLimits, AModelWithEarlierLimitsReadsAsAFreshOne) {
    const LimitSetup setups[] = {
        {"the first drive"},
        {"a drive of the same supply and smaller peak current", 2.4, false, 325, 9},
        {"a lower supply", 2.4, false, 160, 9},
        {"the analog voltage-limit model", 2.4, false, 160, 9, 4500, "VTQ"},
        {"a higher winding resistance", 4.8, false, 160, 9, 4500, "VTQ"},
        {"the first drive again", 2.4, false, 325, 15},
        {"saturation data", 2.4, true, 325, 15},
    };
    MotorModelACX kept;
    std::vector<double> before;
    for (const LimitSetup& k : setups) {
        SCOPED_TRACE(k.name);
        SendSetup(kept, k);
        const std::vector<double> again = LimitReadings(kept);
        MotorModelACX fresh;
        SendSetup(fresh, k);
        EXPECT_EQ(again, LimitReadings(fresh));
        EXPECT_NE(again, before);
        before = again;
    }
}

}  // namespace
}  // namespace motormodel_test
