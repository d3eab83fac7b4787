#include "motormodel/motor_performance_check.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_model_error.h"
#include "motormodel/motor_model_format.h"
#include "motormodel/motor_model_keywords.h"
#include "motormodel/motor_ts_model.h"

namespace Dynastrel_V4 {

using detail::Div;
using detail::Finite;
using detail::Sqrt;

namespace {

// sqrt(sum / sumT) as the profile's torque or its force, the other one 0; both 0 without duration.
void SetRootMean(bool linear, double sum, double sumT, double& torque, double& force) {
    if (Finite(sumT) <= 0) {
        torque = 0;
        force = 0;
        return;
    }
    const double r = Sqrt(Div(sum, sumT));
    torque = linear ? 0 : r;
    force = linear ? r : 0;
}

}  // namespace

MotorTSModel& MotorPerformanceCheck::Motor() const { return detail::Linked(mobjMotor); }

void MotorPerformanceCheck::AppendThermalKey(std::vector<double>& key) const {
    key.insert(key.end(), {static_cast<double>(mintProfileType), static_cast<double>(mintSegmentCount), mdblRMSTorque,
                           mdblRMSForce, mdblAvePml, mdblRMSInertialTorq, mdblRMSInertialForce,
                           static_cast<double>(mdblPointTorque.size())});
    key.insert(key.end(), mdblPointTorque.begin(), mdblPointTorque.end());
    key.insert(key.end(), mdblPointTime.begin(), mdblPointTime.end());
    key.insert(key.end(), mdblPointSpeed.begin(), mdblPointSpeed.end());
}

bool MotorPerformanceCheck::SetProfileTypeString(std::string& ProfileType) {
    detail::UpperCase(ProfileType);
    const int16_t type = detail::MotionTypeOf(ProfileType);
    if (type < 0) {
        return detail::RejectType("MotorTSModel: Invalid Profile type Specified: " + ProfileType);
    }
    mintProfileType = type;
    return true;
}

bool MotorPerformanceCheck::SetProfileTypeInt(int16_t ProfileType) {
    if (ProfileType != 0 && ProfileType != 1) {
        return detail::RejectType("MotorTSModel: Invalid motor type Specified: " + std::to_string(ProfileType));
    }
    mintProfileType = ProfileType;
    return true;
}

bool MotorPerformanceCheck::setArrays(std::span<const double> dblTorqueIn, std::span<const double> dblTimeIn,
                                      std::span<const double> dblViIn, std::span<const double> dblVfIn,
                                      double dblSafteyFactor, const std::string& dblMotionType) {
    std::string motionType = dblMotionType;
    SetProfileTypeString(motionType);
    mdblSafetyFactor = dblSafteyFactor;
    if (dblTimeIn.size() != dblTorqueIn.size() || dblViIn.size() != dblTorqueIn.size() ||
        dblVfIn.size() != dblTorqueIn.size()) {
        mstrErrorMsg = "Error in setArrays - the arrays are not the same size";
        return false;
    }

    const size_t count = mnFctCountSegments(dblTorqueIn, dblTimeIn);
    if (2 * count > 32767) {
        detail::RaiseOverflow();
    }
    const double SF = Finite(dblSafteyFactor);
    for (size_t k = 0; k < count; ++k) {
        Finite(dblTorqueIn[k]);
        Finite(dblTimeIn[k]);
        Finite(dblViIn[k]);
        Finite(dblVfIn[k]);
    }
    if (count == 0) {
        detail::RaiseSubscriptOutOfRange();
    }

    // The points are built aside: a step that fails leaves the arrays of the last call.
    const size_t points = 2 * count;
    std::vector<double> torque(points), time(points), speed(points), accel(points);
    const bool linear = Motor().IsaLinearMotor();
    for (size_t i = 0; i < points; ++i) {
        const size_t k = i < count ? i : i - count;
        torque[i] = dblTorqueIn[k] * SF;
        time[i] = dblTimeIn[k];
        speed[i] = i < count ? dblViIn[k] : dblVfIn[k];
        if (dblTimeIn[k] == 0) {
            accel[i] = 0;
        } else if (linear) {
            accel[i] = Div((dblVfIn[k] - dblViIn[k]) * SF, dblTimeIn[k]);
        } else {
            accel[i] = Div((dblVfIn[k] - dblViIn[k]) * (SF * kPi), dblTimeIn[k]) / 30;
        }
    }
    mSubMakeTorquesPositive(torque);

    mintSegmentCount = static_cast<int16_t>(count);
    mdblPointTorque = std::move(torque);
    mdblPointTime = std::move(time);
    mdblPointSpeed = std::move(speed);
    mdblPointAccel = std::move(accel);
    mintEnvOrder.assign(points, 0);
    mintEnvCount = static_cast<int16_t>(points);
    mbolHavePoints = true;
    try {
        mSubSortPointsBySpeed();
        mSubReduceToEnvelope();
        mSubCopyEnvelope();
        mSubComputeRMSValues();
        mSubComputeAvePml();
        mSubComputeRMSInertial();
        mSubComputeSteadyTemps();
    } catch (...) {
        // Half-made values are never checked against.
        mbolHavePoints = false;
        throw;
    }
    mstrErrorMsg = " SetArray Complete - Everything is Okay!";
    return true;
}

void MotorPerformanceCheck::mSubRemoveOrderEntry(int m) {
    // Entries m + 1 ... move one place lower.
    const auto first = mintEnvOrder.begin();
    std::copy(first + m + 1, first + mintEnvCount, first + m);
    --mintEnvCount;
}

size_t MotorPerformanceCheck::mnFctCountSegments(std::span<const double> torque, std::span<const double> time) {
    for (size_t k = 0; k < torque.size() && k < time.size(); ++k) {
        if (torque[k] == 0 && time[k] == 0) {
            return k;
        }
    }
    return torque.size();
}

void MotorPerformanceCheck::mSubMakeTorquesPositive(std::vector<double>& torque) {
    for (double& t : torque) {
        if (t < 0) {
            t = -t;
        }
    }
}

void MotorPerformanceCheck::mSubSortPointsBySpeed() {
    const int points = mintEnvCount;
    for (int i = 0; i < points; ++i) {
        mintEnvOrder[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    }
    // By rising speed, equal speeds in index order: the order of a bubble sort that swaps only a
    // greater speed ahead of a smaller one (the speeds are finite here).
    const auto end = mintEnvOrder.begin() + points;
    std::sort(mintEnvOrder.begin(), end, [this](int16_t a, int16_t b) {
        const double sa = mdblPointSpeed[static_cast<size_t>(a)];
        const double sb = mdblPointSpeed[static_cast<size_t>(b)];
        return sa < sb || (sa == sb && a < b);
    });
}

void MotorPerformanceCheck::mSubReduceToEnvelope() {
    auto S = [this](int entry) {
        return mdblPointSpeed[static_cast<size_t>(mintEnvOrder[static_cast<size_t>(entry)])];
    };
    auto T = [this](int entry) {
        return mdblPointTorque[static_cast<size_t>(mintEnvOrder[static_cast<size_t>(entry)])];
    };

    // Equal speeds: keep the larger torque (the earlier one at equal torque).
    for (int i = mintEnvCount - 2; i >= 0; --i) {
        if (S(i) == S(i + 1)) {
            mSubRemoveOrderEntry(T(i) < T(i + 1) ? i : i + 1);
        }
    }

    // Points on or under the chord of their neighbours, in one backward pass.
    for (int i = mintEnvCount - 3; i >= 0; --i) {
        const double slope = Div(T(i + 2) - T(i), S(i + 2) - S(i));
        const double line = (S(i + 1) - S(i)) * slope + T(i);
        if (T(i + 1) <= line) {
            mSubRemoveOrderEntry(i + 1);
        }
    }
}

void MotorPerformanceCheck::mSubCopyEnvelope() {
    const size_t env = static_cast<size_t>(mintEnvCount);
    mdblEnvTorque.resize(env);
    mdblEnvSpeed.resize(env);
    mdblEnvAccel.resize(env);
    for (size_t e = 0; e < env; ++e) {
        const size_t p = static_cast<size_t>(mintEnvOrder[e]);
        mdblEnvTorque[e] = mdblPointTorque[p];
        mdblEnvSpeed[e] = mdblPointSpeed[p];
        mdblEnvAccel[e] = mdblPointAccel[p];
    }
}

void MotorPerformanceCheck::mSubComputeRMSValues() {
    const size_t n = static_cast<size_t>(mintSegmentCount);
    double sumT = 0, sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sumT += mdblPointTime[i];
        sum += mdblPointTorque[i] * mdblPointTorque[i] * mdblPointTime[i];
    }
    SetRootMean(IsaLinearProfile(), sum, sumT, mdblRMSTorque, mdblRMSForce);
}

void MotorPerformanceCheck::mSubComputeAvePml() {
    const size_t n = static_cast<size_t>(mintSegmentCount);
    const MotorTSModel& motor = Motor();
    double sumT = 0, sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sumT += mdblPointTime[i];
    }
    if (Finite(sumT) <= 0) {
        mdblAvePml = 0;
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        sum += motor.GetPml((mdblPointSpeed[i] + mdblPointSpeed[i + n]) / 2) * mdblPointTime[i];
    }
    mdblAvePml = Div(sum, sumT);
}

void MotorPerformanceCheck::mSubComputeRMSInertial() {
    const size_t n = static_cast<size_t>(mintSegmentCount);
    const double J = Motor().mdblJm;
    double sumT = 0, sum = 0;
    for (size_t i = 0; i < n; ++i) {
        sumT += mdblPointTime[i];
        const double Tj = J * mdblPointAccel[i];
        sum += mdblPointTime[i] * Tj * Tj;
    }
    SetRootMean(IsaLinearProfile(), sum, sumT, mdblRMSInertialTorq, mdblRMSInertialForce);
}

void MotorPerformanceCheck::mSubComputeSteadyTemps() {
    const double R = IsaLinearProfile() ? mdblRMSForce + mdblRMSInertialForce : mdblRMSTorque + mdblRMSInertialTorq;
    Motor().CalcSteadyStateTemp(mdblTwAve, mdblTcAve, R, mdblAvePml);
}

void MotorPerformanceCheck::MotorChanged_Update() {
    mSubComputeAvePml();
    mSubComputeRMSInertial();
    mSubComputeSteadyTemps();
}

bool MotorPerformanceCheck::CheckPoint(double T, double S, double a) {
    MotorTSModel& motor = Motor();
    const bool linear = IsaLinearProfile();
    // A rotary speed is rpm here, rad/s for the peak torque.
    const double P = Finite(linear ? motor.GetPeakForce(S, a) : motor.GetPeakTorque(S * 0.104719755, a));
    if (Finite(T) > P) {
        mstrErrorMsg = std::string("Could Not Meet ") + (linear ? "FS" : "TS") + " Point: " + detail::FormatGeneral(T) +
                       ", " + detail::FormatGeneral(S);
        return false;
    }
    return true;
}

bool MotorPerformanceCheck::VerifyTSPoints() {
    mstrErrorMsg.clear();
    if (!mbolHavePoints) {
        mstrErrorMsg = " Error - SetArrays has not been called";
        return false;
    }
    const bool met = mintSegmentCount >= 5 ? mbFctCheckPointsAgainstPeakCurve() : mbFctCheckPointsShortProfile();
    if (!met) {
        return false;
    }
    mstrErrorMsg = "Okay.";
    return true;
}

bool MotorPerformanceCheck::mbFctCheckPointsAgainstPeakCurve() {
    for (size_t e = 0; e < static_cast<size_t>(mintEnvCount); ++e) {
        if (!CheckPoint(mdblEnvTorque[e], mdblEnvSpeed[e], mdblEnvAccel[e])) {
            return false;
        }
    }
    return true;
}

bool MotorPerformanceCheck::mbFctCheckPointsShortProfile() {
    const size_t points = 2 * static_cast<size_t>(mintSegmentCount);
    for (size_t i = 0; i < points; ++i) {
        if (!CheckPoint(mdblPointTorque[i], mdblPointSpeed[i], mdblPointAccel[i])) {
            return false;
        }
    }
    return true;
}

void MotorPerformanceCheck::GetEnvArrays(std::vector<double>& Torque, std::vector<double>& Speed) const {
    Torque = mdblEnvTorque;
    Speed = mdblEnvSpeed;
}

void MotorPerformanceCheck::ResetIterator(int16_t IteratorStart) {
    mintIteratorCount = 0;
    mintIteratorStart = IteratorStart;
}

bool MotorPerformanceCheck::NextTSPoint(double& dblTorqueOut, double& dblTimeOut, double& dblVoOut, double& dblVfOut) {
    const int n = mintSegmentCount;
    if (mintIteratorCount < n) {
        int j = mintIteratorStart + mintIteratorCount;
        if (j >= n) {
            j -= n;
        }
        if (j < 0 || j >= n || static_cast<size_t>(n + j) >= mdblPointSpeed.size()) {
            detail::RaiseSubscriptOutOfRange();
        }
        const size_t p = static_cast<size_t>(j);
        dblTorqueOut = mdblPointTorque[p];
        dblTimeOut = mdblPointTime[p];
        dblVoOut = mdblPointSpeed[p];
        dblVfOut = mdblPointSpeed[p + static_cast<size_t>(n)];
        ++mintIteratorCount;
        return true;
    }
    dblTorqueOut = 0;
    dblTimeOut = 0;
    dblVoOut = 0;
    dblVfOut = 0;
    return false;
}

}  // namespace Dynastrel_V4
