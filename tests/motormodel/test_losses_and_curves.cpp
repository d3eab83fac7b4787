// Losses, steady state and the curve arrays of the CX-40 (and the LX-2).
#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

using LossesTest = MotorModelTest;

TEST_F(LossesTest, SpeedDependentLoss) {
    // ((n * 1.2 / 1000) + 3) * Denable * n / 1352 + Pbl, n in rpm.
    motor.SetMotorParameters(0.4, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 2, 3, 3,
                             20, "Rotary");
    EXPECT_EQ(motor.GetPml(0), 2);
    EXPECT_TRUE(Near(motor.GetPml(3000), 16.644970));  // (3.6 + 3) * 3000 / 1352 + 2
    EXPECT_TRUE(Near(motor.GetPml(1500), 7.325444));   // (1.8 + 3) * 1500 / 1352 + 2
    motor.SetMotorParameters(0.4, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 0, 0, 100, 3, 2, 3, 3,
                             20, "Rotary");
    EXPECT_EQ(motor.GetPml(3000), 2);
    // Linear: (v * 4 + 10) * v, v in m/s.
    SendLinear();
    EXPECT_EQ(motor.GetPml(2), 36);
}

TEST_F(LossesTest, ResistiveLossAndSteadyCurrent) {
    SendServo();
    // 100 oz-in below saturation: I = 100 / (0.4 * 141.6) = 1.765537 A; 1.765537^2 * 2.4.
    EXPECT_TRUE(Near(motor.GetPrl(100, 25), 7.481088));
    EXPECT_TRUE(Near(motor.GetPrl(100, 125), 10.421155));  // * (1 + 0.00393 * 100)
    EXPECT_EQ(motor.GetPrl(0, 125), 0);
    EXPECT_TRUE(Near(motor.CalcSteadtStateCurrent(-100), -1.765537, 1e-6));
    // Saturated, six steps from 0 A: 17.65537, 21.96203, 23.11156, 23.36089, 23.41238, 23.42291.
    motor.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 60);
    EXPECT_TRUE(Near(motor.CalcSteadtStateCurrent(1000), 23.422914, 1e-6));
    EXPECT_TRUE(Near(motor.GetPrl(1000, 25), 1316.718935, 1e-6));
    // Linear: 120 N / 60 N/A.
    SendLinear();
    EXPECT_TRUE(Near(motor.CalcSteadtStateCurrent(120), 2.0));
}

TEST_F(LossesTest, SteadyStateTemperatures) {
    SendServo();
    double Tw = 0, Tc = 0;
    // 150 oz-in: I = 2.648305, P25 = 16.832448; N = 25 + P25 * 1.1 * 0.90175 + 0.75 * 10 = 49.19670;
    // D = 1 - P25 * 0.00393 * 1.1 = 0.9272332; Tw = 53.05733; Tc = Tw - 1.110160 * P25 * 0.35.
    EXPECT_EQ(motor.CalcSteadyStateTemp(Tw, Tc, 150, 10), 0);
    EXPECT_TRUE(Near(Tw, 53.057331));
    EXPECT_TRUE(Near(Tc, 46.516362));
    // 600 oz-in: P25 = 269.2 W, D < 1e-6: thermal runaway.
    motor.CalcSteadyStateTemp(Tw, Tc, 600, 10);
    EXPECT_EQ(Tw, 10000);
    EXPECT_EQ(Tc, 10000);
}

TEST_F(LossesTest, ZeroResistanceOrConstantIsADivisionByZero) {
    motor.SetMotorParameters(0, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3, 20,
                             "Rotary");
    EXPECT_THROW(motor.GetPrl(100, 25), MotorModelError);
    double Tw = 0, Tc = 0;
    EXPECT_THROW(motor.CalcSteadyStateTemp(Tw, Tc, 100, 0), MotorModelError);
}

// CX-40 on 120 V (digital): the peak torque is last positive at point 21 of the first pass,
// 21 * 5000/38 = 2763.158 rpm, below 2/3 of 5000 rpm; the second pass steps 2763.158/36 rpm
// = 8.0377006 rad/s. Continuous power speed * T / 141.6 is greatest at point 31
// (249.16872 rad/s, DL 239.40313 oz-in, 421.26957 W); at point 32 the voltage limit cuts in
// (221.12963 oz-in, 401.66639 W).
TEST_F(LossesTest, CurveArraysAndRatedPoint) {
    PreparedServo(120);
    motor.FillTSCurveArrays();
    EXPECT_TRUE(Near(motor.GetSpeedPoint(1), 8.0377006, 1e-6));
    EXPECT_TRUE(Near(motor.GetContTorqPoint(1), 242.166289, 1e-6));
    EXPECT_TRUE(Near(motor.GetPeakTorqPoint(1), 732.683078, 1e-6));
    EXPECT_TRUE(Near(motor.GetContTorqPoint(32), 221.129632, 1e-6));
    EXPECT_TRUE(Near(motor.GetWrated(), 249.168719, 1e-6));
    EXPECT_TRUE(Near(motor.mdblRatedSpeed, 249.168719, 1e-6));
    EXPECT_TRUE(Near(motor.GetTrated(), 239.403131, 1e-6));
    EXPECT_EQ(motor.GetIrated(), 5);
    EXPECT_TRUE(Near(motor.GetRatedPoint().mdblRatedPower, 421.269573, 1e-6));
    // The rated point's temperatures: DL with Pml = 5.855263 * 249.16872 / 141.6 = 10.30331 W.
    EXPECT_TRUE(Near(motor.GetRatedPoint().mdblRatedTw, 122.517031, 1e-6));
    EXPECT_TRUE(Near(motor.GetRatedPoint().mdblRatedTc, 98.720356, 1e-6));
    // The fill leaves the bookkeeping at the rated point.
    EXPECT_EQ(motor.GetLimitBookkeeping().mdblContCurrent, 5);
    // Elements 40 and beyond are not filled; the getters read 0..40 only.
    EXPECT_EQ(motor.GetSpeedPoint(40), 0);
    EXPECT_EQ(motor.GetSpeedPoint(41), -1);
    EXPECT_EQ(motor.GetSpeedPoint(-1), -1);
    EXPECT_EQ(motor.GetPeakIPoint(41), -1);
}

// A missing maximum speed is replaced by 5000 rpm for the fill only; the model keeps 0, so a
// torque asked afterwards above standstill is 0.
TEST_F(LossesTest, FillDoesNotChangeTheMaximumSpeed) {
    motor.SetMotorParameters(0.40, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3.0, 155, 40, 0, 8, 1, 0, 100, 3.0, 0, 3, 3,
                             20, "Rotary");
    SendDrive(120);
    motor.PretestLimits();
    motor.FillTSCurveArrays();
    EXPECT_TRUE(Near(motor.GetWrated(), 249.168719, 1e-6));
    EXPECT_TRUE(Near(motor.GetTrated(), 239.403131, 1e-6));
    EXPECT_EQ(motor.GetMaxSpeed(), 0);
    EXPECT_EQ(motor.GetContTorque(100, 0), 0);
    EXPECT_TRUE(Near(motor.GetContTorque(0, 0), 242.258394));
}

// LX-2 on 200 V: step 4/38 m/s; the peak force is last positive at 3.263 m/s, above 2/3 of 4 m/s,
// so one pass. Greatest continuous power at point 28 (2.947368 m/s, PL 180.64360 N, 532.42325 W).
TEST_F(LossesTest, LinearCurveArrays) {
    SendLinear(200);
    motor.PretestLimits();
    motor.FillTSCurveArrays();
    EXPECT_TRUE(Near(motor.GetSpeedPoint(1), 0.1052632, 1e-6));
    EXPECT_TRUE(Near(motor.GetWrated(), 2.947368, 1e-6));
    EXPECT_TRUE(Near(motor.GetTrated(), 180.643602, 1e-6));
    EXPECT_TRUE(Near(motor.GetIrated(), 3.895826, 1e-6));
    EXPECT_TRUE(Near(motor.GetRatedPoint().mdblRatedPower, 532.423249, 1e-6));
    EXPECT_TRUE(Near(motor.GetRatedPoint().mdblRatedTw, 130.0, 1e-6));
}

// The older fill at standstill: the thermal current sqrt(115 / R / 1.1) is above the drive's
// 5 * 0.866 A, so I = 4.33; R after the first step = 2.4 * (1 + 0.00393 * 15) = 2.54148,
// Pcu = 4.33^2 * 2.54148 = 47.64995, Tw = 47.64995 * 1.1 + 40, Tc = 47.64995 * 0.75 + 40;
// the peak current sqrt(X) * 3 exceeds 15 * 0.866: 15 A.
TEST_F(LossesTest, OlderFillAtStandstill) {
    PreparedServo();
    motor.FillTSCurveArrays_old();
    EXPECT_TRUE(Near(motor.GetContIPoint(0), 5.0));
    EXPECT_EQ(motor.GetPeakIPoint(0), 15);
    EXPECT_TRUE(Near(motor.GetPrlPoint(0), 47.649954));
    EXPECT_TRUE(Near(motor.GetTwPoint(0), 92.414950));
    EXPECT_TRUE(Near(motor.GetTcPoint(0), 75.737466));
    EXPECT_EQ(motor.GetTePoint(0), 0);
}

}  // namespace
}  // namespace motormodel_test
