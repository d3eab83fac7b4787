// The pretest of a pair and its messages.
// CX-40 on SD-5, no average loss: X1 = 115 / 1.1 = 104.5455, I1 = sqrt(X1 * 4 / (1.5109 * 3 * 2.4)) = 6.200097 A;
// M1 = 49.05168 * 6.200097 = 304.1252; Mrl = 49.05168 * (3 * 6.200097) = 912.3755;
// X25 = 130 / 1.1, I25 = 6.592061, M25 = 323.3517; Dc = 49.05168 * 5 = 245.2584, Dp = 735.7752.
#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

const std::string kFyi = " (FYI: The amplifier continuous current is lower than the motor rated current.)\r\n";
const std::string kOkay = " Okay.\r\n";
const std::string kMotorTooLarge = " Fatal - The motor is too large for the amplifier.\r\n";
const std::string kAmpTooLarge = " Fatal - The amplifier is too large for the motor.\r\n";
const std::string kFeedback = " Fatal - Motor and Drive Feedback is not Compatible.\r\n";
const std::string kTypes = "Fatal - Motor Type and Motion Type does not match\r\n";
const std::string kMotorVoltage = " Fatal - The motor has a lower rated voltage than the Drive bus voltage.\r\n";
const std::string kRms = " Fatal - The required RMS torque is too high for this motor.\r\n";
const std::string kMargin = " Fatal - Maximum torque margin was exceeded.\r\n";
const std::string kSwitching = " Fatal - The amplifier switching frequency is too low.\r\n";
const std::string kBusHigh = " Fatal - Bus voltage too large for the amplifier.\r\n";
const std::string kBusLow = " Fatal - Bus voltage too low for the amplifier.\r\n";
const std::string kAmbientHigh = "Fatal - Ambient Temp is too High.\r\n";
const std::string kAmbientLow = "Fatal - Ambient Temp is too Low.\r\n";

class PretestTest : public MotorModelTest {
protected:
    void SetUp() override {
        MotorModelTest::SetUp();
        SendServo();
    }
    // A standstill profile holding one torque: RMS torque = the torque, no loss, no inertia.
    void HoldTorque(double T) {
        ProfileArrays p;
        p.Add(T, 1.0, 0, 0);
        p.End();
        ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    }
    void Drive(double Vs, double Iclim, double Iplim, double Sf = 10000) {
        std::string model = "SINE";
        motor.SetDriveVLModelString(model);
        motor.SetDriveParameters(Vs, 400, 90, Sf, Iclim, Iplim, 1500, 4500);
    }
};

TEST_F(PretestTest, AGoodPairWithTheDriveBelowTheMotor) {
    Drive(325, 5, 15);
    EXPECT_TRUE(motor.PretestLimits());
    // Dc 245.26 <= M1 304.13: the drive's value is the rating, with the note.
    EXPECT_EQ(Messages(), kFyi + kOkay);
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblContTorque, 245.258394));
    EXPECT_TRUE(Near(motor.GetLimitBookkeeping().mdblPeakTorque, 735.775183));
    // A second run lists the same, not twice.
    EXPECT_TRUE(motor.PretestLimits());
    EXPECT_EQ(Messages(), kFyi + kOkay);
}

struct PretestCase {
    const char* what;
    double Vm, Vs, Iclim, Iplim, Sf, holdTorque, TcMax, TcMin;
    bool feedbackOk;
    std::string messages;
};

TEST_F(PretestTest, FindingsWithTheDefaultStopRule) {
    const PretestCase cases[] = {
        {"feedback", 400, 325, 5, 15, 10000, 0, 110, -20, false, kFeedback},
        // 290 * 1.1 = 319 < 325; 300 * 1.1 = 330 is enough for 325 but not for 331.
        {"motor voltage", 290, 325, 5, 15, 10000, 0, 110, -20, true, kMotorVoltage},
        {"motor voltage just enough", 300, 325, 5, 15, 10000, 0, 110, -20, true, kFyi + kOkay},
        {"motor voltage 331", 300, 331, 5, 15, 10000, 0, 110, -20, true, kMotorVoltage},
        // Dp = 49.05168 * 4 = 196.21 <= Mrl; 196.21 * 3 < 912.38.
        {"peak motor too large", 400, 325, 1.5, 4, 10000, 0, 110, -20, true, kMotorTooLarge},
        // Dp = 588.62 passes; Dc = 73.58, 73.58 * 3 = 220.7 below M1 and M25.
        {"continuous motor too large", 400, 325, 1.5, 12, 10000, 0, 110, -20, true, kFyi + kMotorTooLarge},
        // Dp = 4414.65 > Mrl; 912.38 * 3 < 4414.65.
        {"peak amplifier too large", 400, 325, 30, 90, 10000, 0, 110, -20, true, kAmpTooLarge},
        // Dc = 1079.14 > M1: 304.13 * 3 and 323.35 * 3 both below; peak Mrl * 3 = 2737 > 1079.
        {"continuous amplifier too large", 400, 325, 22, 22, 10000, 0, 110, -20, true, kAmpTooLarge},
        {"rms too high", 400, 325, 5, 15, 10000, 250, 110, -20, true, kFyi + kRms},
        {"rms at the rating", 400, 325, 5, 15, 10000, 245, 110, -20, true, kFyi + kOkay},
        // 245.26 / 20 = 12.26 > 12.
        {"torque margin", 400, 325, 5, 15, 10000, 12, 110, -20, true, kFyi + kMargin},
        // 325 / 6.200097 / 0.006 / 2.8 = 3120.2 Hz.
        {"switching frequency", 400, 325, 5, 15, 3000, 0, 110, -20, true, kFyi + kSwitching},
        {"switching frequency enough", 400, 325, 5, 15, 3121, 0, 110, -20, true, kFyi + kOkay},
        {"bus too high", 400, 420, 5, 15, 10000, 0, 110, -20, true, kFyi + kBusHigh},
        {"bus too low", 400, 80, 5, 15, 10000, 0, 110, -20, true, kFyi + kBusLow},
        {"ambient above the case limit", 400, 325, 5, 15, 10000, 0, 35, -20, true, kFyi + kAmbientHigh},
        {"ambient below the case limit", 400, 325, 5, 15, 10000, 0, 110, 45, true, kFyi + kAmbientLow},
        {"ambient at both limits", 400, 325, 5, 15, 10000, 0, 40, 40, true, kFyi + kOkay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SendServo(40, c.Vm);
        Drive(c.Vs, c.Iclim, c.Iplim, c.Sf);
        motor.SetMotFeedbackComp(false, true, false, false, false, false);
        motor.SetAmpFeedbackComp(!c.feedbackOk, c.feedbackOk, false, false, false, false);
        thermal.SetTemperatureLimits(155, 40, 155, c.TcMax, c.TcMin);
        HoldTorque(c.holdTorque);
        const bool fatal = c.messages.find("Fatal") != std::string::npos;
        EXPECT_EQ(motor.PretestLimits(), !fatal);
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(PretestTest, EveryFindingWhenTheRunDoesNotStop) {
    motor.DontExitPretestOnErr();
    // Vm 290 under 420 V, a small drive, 250 oz-in demand with a margin of 0.5, 100 Hz, hot ambient.
    motor.SetMotorParameters(0.4, 2.4, 0.006, 290, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3,
                             0.5, "Rotary");
    Drive(420, 1.5, 4, 100);
    motor.SetMotFeedbackComp(false, true, false, false, false, false);
    motor.SetAmpFeedbackComp(true, false, false, false, false, false);
    thermal.SetTemperatureLimits(155, 40, 155, 35, -20);
    // RMS 100 > Dc 73.58, and 73.58 / 0.5 = 147.2 > 100.
    HoldTorque(100);
    EXPECT_FALSE(motor.PretestLimits());
    EXPECT_EQ(Messages(), kFeedback + kMotorVoltage + kMotorTooLarge + kFyi + kMotorTooLarge + kRms + kMargin +
                              kSwitching + kBusHigh + kAmbientHigh);

    // Motion type and the low-side findings.
    SendServo(40, 400);
    motor.SetAmpFeedbackComp(true, true, false, false, false, false);
    Drive(80, 5, 15);
    thermal.SetTemperatureLimits(155, 40, 155, 110, 45);
    ProfileArrays p;
    p.Add(10, 1, 0, 0);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Linear"));
    EXPECT_FALSE(motor.PretestLimits());
    EXPECT_EQ(Messages(), kTypes + kFyi + kBusLow + kAmbientLow);
}

TEST_F(PretestTest, SwitchingTestDividesByTheCurrent) {
    // Ambient at the rated winding temperature: X1 = 0, I1 = 0. The peak finding is listed first.
    motor.DontExitPretestOnErr();
    SendServo(155);
    thermal.SetTemperatureLimits(155, 155, 155, 200, -20);
    Drive(325, 5, 15);
    EXPECT_THROW(motor.PretestLimits(), MotorModelError);
    EXPECT_EQ(Messages(), kAmpTooLarge);
}

TEST_F(PretestTest, ZeroTorqueMarginIsADivisionByZero) {
    motor.SetMotorParameters(0.4, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3, 0,
                             "Rotary");
    Drive(325, 5, 15);
    EXPECT_THROW(motor.PretestLimits(), MotorModelError);
}

TEST_F(PretestTest, MissingLinksAreErrors) {
    MotorTSModel alone;
    alone.SetMotorParameters(0.4, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3,
                             20, "Rotary");
    EXPECT_THROW(alone.PretestLimits(), MotorModelError);
}

// LX-2 on the drive, average loss of the profile (12 N * 0.5 m/s + 14 N * 1 m/s) / 2 = 10 W:
// X1 = (90 - 0.5 * 10) / 0.9 = 94.444, I1 = sqrt(X1 * 4 / (1.41265 * 3 * 4)) = 4.720742, Is = 4.088283;
// M1 = 60 * Is = 245.297; Mrl = 60 * Is * 2.5 = 613.242; Dc = 60 * 4.330127 = 259.81 > M1;
// Dp = 779.42 > Mrl.
TEST_F(PretestTest, LinearMotorOnALinearProfile) {
    SendLinear();
    ProfileArrays p;
    p.Add(100, 0.5, 0, 1);
    p.Add(50, 0.5, 1, 1);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Linear"));
    EXPECT_TRUE(motor.PretestLimits());
    EXPECT_EQ(Messages(), kOkay);
    EXPECT_TRUE(Near(motor.GetContForceRating(), 245.296966));
    EXPECT_TRUE(Near(motor.GetPeakForceRating(), 613.242414));
    // The rotary ratings stay 0 for a linear motor.
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblContTorque, 0);

    // RMS force: inertial 2.5 kg * 2 m/s^2 for half the time -> 3.5355 N; load sqrt((300^2 + 200^2)/2)
    // = 254.951 N; 258.49 N exceed the rating.
    ProfileArrays heavy;
    heavy.Add(300, 0.5, 0, 1);
    heavy.Add(200, 0.5, 1, 1);
    heavy.End();
    ASSERT_TRUE(Send(check, heavy, 1, "Linear"));
    EXPECT_FALSE(motor.PretestLimits());
    EXPECT_EQ(Messages(), kRms);
}

}  // namespace
}  // namespace motormodel_test
