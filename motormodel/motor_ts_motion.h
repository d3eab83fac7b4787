#pragma once
// The terms of MotorTSModel's limits that depend on the motion: a rotary motor works in torque
// (oz-in) and rad/s, a linear one in force (N) and m/s. For the model's own sources.
#include <cmath>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_ts_model.h"

namespace Dynastrel_V4 {

// Direction factor, speed magnitude, loss and inertial torque (force) of one limit evaluation.
struct MotorTSModel::LimitStart {
    double sigma, v, TL, Tj;
};

struct MotorTSModel::MotionTerms {
    const MotorTSModel& m;
    bool rotary;

    MotionTerms(const MotorTSModel& model, Motion kind) : m(model), rotary(kind == Motion::Rotary) {}

    // A torque (oz-in) in N*m, and back; a force stays in N. Power is ToNm(torque x speed).
    double ToNm(double x) const { return rotary ? x / kNmToOzIn : x; }
    double FromNm(double x) const { return rotary ? x * kNmToOzIn : x; }

    // The start of a limit at speed and acc with direction factor sigma: the loss of friction and
    // damping (for a rotary motor 3 w / (100 pi) is the speed in krpm) and the inertial term.
    LimitStart Start(double speed, double acc, double sigma) const {
        const double v = std::fabs(speed);
        const double TL =
            rotary ? -sigma * (m.mdblB * 3 * v / 100 / kPi + m.mdblTf) : -sigma * (m.mdblB * v + m.mdblTf);
        return {sigma, v, TL, -m.mdblJm * std::fabs(acc)};
    }

    // Mechanical loss power (W) at speed magnitude v, the brake's included.
    double SpeedLossPower(double v) const {
        if (rotary) {
            return (m.mdblB * 30 * v / 1000 / kPi + m.mdblTf) * m.mdblDenable * 30 * v / 1352 / kPi + m.mdblPbl;
        }
        return (m.mdblB * v + m.mdblTf) * m.mdblDenable * v + m.mdblPbl;
    }

    // Power (W) of the loss torque (force) of s at its speed, the brake's included.
    double LossPower(const LimitStart& s) const { return ToNm(std::fabs(s.TL * s.v)) + m.mdblPbl; }

    // Torque (force) of a sine-peak current I.
    double SinePeakForce(double I) const {
        if (rotary) {
            return m.Ktpk(I) * I;
        }
        const double Is = I * kSqrt3 / 2;
        return m.Kss(Is) * Is;
    }
};

}  // namespace Dynastrel_V4
