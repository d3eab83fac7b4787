// Magnetic saturation: the fit through three points and the saturated constants.
#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

using SaturationTest = MotorModelTest;

// Points at 10, 20, 30 A on a 100-turn winding, 10 % and 25 % below linear, Kb 1:
// a = c = 1000, b = 2000 ampere-turns; K2 = 10*20/1e6/100 = 2e-6;
// K3 = (0.25 - 10*20*4e6/30/1e6/100) * 30/1e6 = (0.25 - 0.26667) * 3e-5 = -5e-7;
// K1 = 0.01*100*30 - 2e-6*4e6 + 5e-7*1e6 = 22.5; K4 = 0.01 - 0.008 + 0.001 = 0.003.
TEST_F(SaturationTest, FitPassesThroughTheSaturationPoints) {
    motor.SetMotorParameters(1, 1, 0, 0, 0, 1, 0, 0, 0, 25, 25, 0, 2, 1, 0, 100, 1, 0, 3, 3, 20, "Rotary");
    motor.SetMagneticSaturationParms(10, 20, 30, 10, 25, 100, 100);
    EXPECT_TRUE(Near(motor.GetSatKtss_Nm(20), 0.9));
    EXPECT_TRUE(Near(motor.GetSatKtss_Nm(30), 0.75));
    // 40 A: x = 4000, T4 = 22.5 + 0.003 * 1000 = 25.5; 25.5 / 40 = 0.6375.
    EXPECT_TRUE(Near(motor.GetSatKtss_Nm(40), 0.6375));
}

// CX-40 points 6, 12, 18 A, 10 % and 20 %, 60 turns (x1 360, x2 720, x3 1080 ampere-turns):
// K2 = 10*12/360^2/100 = 9.259259e-6; K3 = (0.2 - 0.266667) * 18/360^2 = -9.259259e-6;
// K1 = 18 - 4.8 + 1.2 = 14.4; K4 = 1/60 - 0.013333 + 0.006667 = 0.01.
TEST_F(SaturationTest, SaturatedConstantsOfTheServo) {
    SendServo();
    motor.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 60);
    struct Case {
        double I, K;
    };
    const Case cases[] = {
        {0, 0.4},       // below the first point
        {3, 0.4},       // x 180 < 360
        {6, 0.4},       // x = x1: second piece, T2 = 6 - 0 = 6
        {9, 0.386667},  // T2 = 9 - K2 * 180^2 = 8.7; 0.4 * 8.7 / 9
        {12, 0.36},     // x = x2: T3 = T2 = 12 - K2 * 360^2 = 10.8
        {15, 0.336},    // T2 = 15 - K2*540^2 = 12.3; T3 = 12.3 + 9.259e-6*180^2 = 12.6; 0.4*12.6/15
        {18, 0.32},     // T4 = K1 = 14.4; 0.4 * 14.4 / 18
        {24, 0.3},      // T4 = 14.4 + 0.01 * 360 = 18; 0.4 * 18 / 24
        {-15, 0.336},   // the magnitude counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.I);
        EXPECT_TRUE(Near(motor.GetSatKtss_Nm(c.I), c.K, 1e-6));
        EXPECT_TRUE(Near(motor.GetSatKbss_vpradps(c.I), c.K, 1e-6));
    }
}

TEST_F(SaturationTest, SinePeakConstants) {
    SendServo();
    motor.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 60);
    // 10 A sine-peak = 8.660254 A six-state, x = 519.615: T2 = 8.660254 - K2 * 159.615^2 = 8.424356;
    // Kss = 0.4 * 8.424356 / 8.660254 = 0.3891044; * sqrt(3)/2 = 0.3369742; * 141.6 = 47.71555.
    EXPECT_TRUE(Near(motor.GetSatKtsinepeak_Nm(10), 0.3369742, 1e-6));
    EXPECT_TRUE(Near(motor.GetSatKtsinepeak_OzIn(10), 47.71555, 1e-6));
    // Unsaturated at 2 A: 0.4 * sqrt(3)/2 = 0.3464102 N*m/A, 49.05168 oz-in/A.
    EXPECT_TRUE(Near(motor.GetSatKtsinepeak_Nm(2), 0.3464102, 1e-6));
    EXPECT_TRUE(Near(motor.GetSatKtsinepeak_OzIn(2), 49.05168, 1e-6));
}

TEST_F(SaturationTest, FewerTurnsSaturateLater) {
    SendServo();
    // The points were measured on 60 turns; the winding has 30: 24 A is x = 24 * 30 = 720 = x2,
    // T1 = 720 / 30 = 24, T3 = T2 = 24 - K2 * 360^2 = 22.8; 0.4 * 22.8 / 24 = 0.38.
    motor.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 30);
    EXPECT_TRUE(Near(motor.GetSatKtss_Nm(24), 0.38, 1e-6));
    EXPECT_TRUE(Near(motor.GetSatKtss_Nm(11.9), 0.4));  // x 357 below x1
}

TEST_F(SaturationTest, NoSaturationDataFailsTheFitButKeepsTheConstant) {
    SendServo();
    EXPECT_THROW(motor.SetMagneticSaturationParms(0, 0, 0, 0, 0, 0, 0), MotorModelError);    // 1 / effNt
    EXPECT_THROW(motor.SetMagneticSaturationParms(0, 0, 0, 0, 0, 60, 60), MotorModelError);  // a = 0
    EXPECT_EQ(motor.GetSatKtss_Nm(100), 0.4);
    EXPECT_EQ(motor.GetSatKtss_Nm(0), 0.4);
}

TEST_F(SaturationTest, FaultyPointsRaiseErrors) {
    SendServo();
    EXPECT_THROW(motor.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 0), MotorModelError);
    EXPECT_THROW(motor.SetMagneticSaturationParms(6, 6, 18, 10, 20, 60, 60), MotorModelError);   // a = 0
    EXPECT_THROW(motor.SetMagneticSaturationParms(6, 12, 12, 10, 20, 60, 60), MotorModelError);  // c = 0
    // Points on zero turns: the current 0 lies on x1 = 0 and the constant divides by |I| = 0.
    EXPECT_THROW(motor.SetMagneticSaturationParms(6, 12, 18, 10, 20, 0, 60), MotorModelError);
    EXPECT_THROW(motor.GetSatKtss_Nm(0), MotorModelError);
}

}  // namespace
}  // namespace motormodel_test
