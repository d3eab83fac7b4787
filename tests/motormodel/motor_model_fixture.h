#pragma once
// A control with a small fictional servo motor ("CX-40") and drive ("SD-5"), a recording
// notifier, and helpers to send them as the host does.
//
// CX-40 (rotary): Kb 0.40 V/(rad/s), Rm 2.4 ohm, Lm 6 mH, Vm 400 V, Jm 0.017 oz-in-s^2,
//   Rthwa 1.1 / Rthwc 0.35 degC/W, Bm 1.2 oz-in/krpm, Tfm 3 oz-in, Twr 155 degC, Tamb 40 degC,
//   Wrmax 5000 rpm, 8 poles, Rptc 3. No saturation data unless a test sends it.
//   Sine-peak torque constant unsaturated: 0.4 * sqrt(3)/2 * 141.6 = 49.05168 oz-in/A.
// SD-5 drive: Vs 325 V (90..400), 10 kHz, 5 A continuous, 15 A peak (sine-peak),
//   1500 W continuous, 4500 W peak, digital ("SINE") voltage-limit model.
// LX-2 (linear): Kb 60 N/A, Rm 4 ohm, Lm 10 mH, Vm 400 V, forcer 2.5 kg, Rthwa 0.9 / Rthwc 0.4,
//   B 4 N/(m/s), friction 10 N, Twr 130, Tamb 40, 4 m/s, pole parameter 32, Rptc 2.5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "motormodel/motor_model_acx.h"
#include "motormodel/motor_model_error.h"
#include "motormodel/motor_model_notifier.h"
#include "motormodel/motor_performance_check.h"
#include "motormodel/motor_thermal_model.h"
#include "motormodel/motor_ts_model.h"

namespace Dynastrel_V4 {

// The library's own procedures, called by the tests of the behaviour each one holds.
struct MotorModelProbe {
    static size_t mnFctCountSegments(std::span<const double> torque, std::span<const double> time) {
        return MotorPerformanceCheck::mnFctCountSegments(torque, time);
    }
    static void mSubMakeTorquesPositive(std::vector<double>& torque) {
        MotorPerformanceCheck::mSubMakeTorquesPositive(torque);
    }
    static void mSubSortPointsBySpeed(MotorPerformanceCheck& c) { c.mSubSortPointsBySpeed(); }
    static void mSubReduceToEnvelope(MotorPerformanceCheck& c) { c.mSubReduceToEnvelope(); }
    static void mSubCopyEnvelope(MotorPerformanceCheck& c) { c.mSubCopyEnvelope(); }
    static std::vector<int16_t> EnvelopeOrder(const MotorPerformanceCheck& c) {
        return {c.mintEnvOrder.begin(), c.mintEnvOrder.begin() + c.mintEnvCount};
    }
    static void RestartEnvelope(MotorPerformanceCheck& c) {
        c.mintEnvCount = static_cast<int16_t>(c.mdblPointSpeed.size());
    }
    static bool mbFctCheckPointsAgainstPeakCurve(MotorPerformanceCheck& c) {
        return c.mbFctCheckPointsAgainstPeakCurve();
    }
    static bool mbFctCheckPointsShortProfile(MotorPerformanceCheck& c) { return c.mbFctCheckPointsShortProfile(); }
    static double mdFctContPowerLimitTorque(const MotorTSModel& m, double torque, double speed, double acc) {
        return m.mdFctContPowerLimitTorque(torque, speed, acc);
    }
    static double mdFctContPowerLimitForce(const MotorTSModel& m, double force, double speed, double acc) {
        return m.mdFctContPowerLimitForce(force, speed, acc);
    }
    static void mSubRunOnPhase(MotorThermalModel& t) { t.mSubRunOnPhase(); }
    static void mSubRunOffPhase(MotorThermalModel& t) { t.mSubRunOffPhase(); }
};

}  // namespace Dynastrel_V4

namespace motormodel_test {

using namespace Dynastrel_V4;

struct RecordedBox {
    std::string text, title;
    int style = 0;
};

class RecordingNotifier : public MotorModelNotifier {
public:
    void ShowMessageBox(const std::string& text, const std::string& title, int style) override {
        boxes.push_back({text, title, style});
    }
    std::vector<RecordedBox> boxes;
};

// Relative closeness for hand-worked values (six to seven significant digits are given).
inline ::testing::AssertionResult Near(double actual, double expected, double rel = 2e-7) {
    const double tol = rel * std::fabs(expected) + 1e-9;
    if (std::fabs(actual - expected) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected;
}

class MotorModelTest : public ::testing::Test {
protected:
    void SetUp() override { SetMotorModelNotifier(&notifier); }
    void TearDown() override { SetMotorModelNotifier(nullptr); }

    void SendServo(double Tamb = 40, double Vm = 400) {
        motor.SetMotorParameters(0.40, 2.4, 0.006, Vm, 0.017, 1.1, 0.35, 1.2, 3.0, 155, Tamb, 5000, 8, 1, 0, 100, 3.0,
                                 0, 3, 3, 20, "Rotary");
        thermal.SetThermalControls(true, false);
        thermal.SetThermalParameters(1.1, 0.35, 90, 1500);
        thermal.SetTemperatureLimits(155, Tamb, 155, 110, -20);
        thermal.SetThermalConditions(0, 0, 0, 0, Tamb);
        thermal.SetDtRatio(20);
    }

    void SendLinear(double Vs = 325) {
        std::string type = "Linear";
        motor.SetMotorParameters(60, 4.0, 0.010, 400, 2.5, 0.9, 0.4, 4.0, 10.0, 130, 40, 4.0, 32, 1, 0, 100, 2.5, 0, 3,
                                 3, 20, type);
        thermal.SetThermalControls(true, false);
        thermal.SetThermalParameters(0.9, 0.4, 60, 900);
        thermal.SetTemperatureLimits(130, 40, 130, 100, -10);
        thermal.SetThermalConditions(0, 0, 0, 0, 40);
        thermal.SetDtRatio(20);
        SendDrive(Vs);
    }

    void SendDrive(double Vs = 325, double Iclim = 5, double Iplim = 15, std::string model = "SINE",
                   double MaxContPower = 1500, double MaxPeakPower = 4500) {
        motor.SetDriveVLModelString(model);
        motor.SetDriveParameters(Vs, 400, 90, 10000, Iclim, Iplim, MaxContPower, MaxPeakPower);
    }

    // Servo on the drive, pretest run so that friction, damping, the hot-resistance factor and the
    // bus voltage are in force.
    void PreparedServo(double Vs = 325, std::string model = "SINE") {
        SendServo();
        SendDrive(Vs, 5, 15, model);
        motor.PretestLimits();
    }

    std::string Messages() const {
        std::string s;
        motor.GetMessages(s);
        return s;
    }

    RecordingNotifier notifier;
    MotorModelACX control;
    MotorTSModel& motor = *control.DLLMotor();
    MotorThermalModel& thermal = *control.DLLThermalModel();
    MotorPerformanceCheck& check = *control.DLLPerformanceCheck();
};

// A profile as the host sends it: one entry per segment and the zero end mark.
struct ProfileArrays {
    std::vector<double> torque, time, vi, vf;
    void Add(double T, double t, double v0, double v1) {
        torque.push_back(T);
        time.push_back(t);
        vi.push_back(v0);
        vf.push_back(v1);
    }
    void End() { Add(0, 0, 0, 0); }
};

inline bool Send(MotorPerformanceCheck& check, const ProfileArrays& p, double sf, const std::string& kind) {
    return check.setArrays(p.torque, p.time, p.vi, p.vf, sf, kind);
}

}  // namespace motormodel_test
