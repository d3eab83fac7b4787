// MotorTSModel: losses, steady state and the curve arrays.
#include <cmath>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_model_error.h"
#include "motormodel/motor_ts_model.h"
#include "motormodel/motor_ts_motion.h"

namespace Dynastrel_V4 {

using detail::Div;
using detail::Finite;
using detail::Sqrt;

namespace {

// Bound of the fixed-point iterations of the older fill, which stop only on convergence.
constexpr int kMaxOldFillIterations = 1000;

// The band scales with the reference: a reference of 10 with tolerance 0.00001 accepts 9.9999 to
// 10.0001, while a reference of 0 accepts only 0.
bool Within(double value, double reference, double tolerance) {
    return (1 - tolerance) * reference <= value && value <= (1 + tolerance) * reference;
}

// One step of the older fills: the six-state current sqrt(X) (0 for X < 0) held to the drive's
// continuous limit, and the peak current Rptc sqrt(X). True once I is within tolerance of the
// step's start.
bool OldFillStep(double X, double Iclim, double Rptc, double tolerance, double& I, double& Ip) {
    const double Istart = I;
    const double root = Sqrt(X < 0 ? 0 : X);
    I = root > Iclim * 0.866 ? Iclim * 0.866 : root;
    // Taken from the unclamped root, so the continuous limit does not hold the peak down;
    // SetPointCurrents applies the peak limit afterwards.
    Ip = root * Rptc;
    return Within(I, Istart, tolerance);
}

// The sine-peak continuous and peak currents of a point from its six-state step currents.
void SetPointCurrents(double I, double Ip, double Iplim, double& cont, double& peak) {
    cont = I / 0.866;
    // The test is made in six-state terms and the result is sine-peak: with Iplim 20, an Ip above
    // 17.32 gives 20, and an Ip of 8.66 gives 10.
    peak = Ip > Iplim * 0.866 ? Iplim : Ip / 0.866;
}

}  // namespace

// ---- Losses and steady state ------------------------------------------------------------------

void MotorTSModel::AppendThermalKey(std::vector<double>& key) const {
    // Appends to whatever the caller's key already holds. A parameter newly read by the loss and
    // steady-state methods below has to be added here too, or two different models could give
    // equal keys.
    key.insert(key.end(), {static_cast<double>(mintMotorType),
                           mdblBm,
                           mdblTfm,
                           mdblDenable,
                           mdblPbl,
                           mdblRm,
                           mdblRthwa,
                           mdblRthwc,
                           mdblJm,
                           mdblKb,
                           mdblIsat1,
                           mdblIsat2,
                           mdblIsat3,
                           mdblEffNt,
                           mdblInvEffNt,
                           mSatX1,
                           mSatX2,
                           mSatX3,
                           mdblSatK1,
                           mdblSatK2,
                           mdblSatK3,
                           mdblSatK4});
}

// For a rotary motor the speed is in rpm and mdblBm counts per 1000 rpm: at 3000 rpm with mdblBm
// 1, mdblTfm 2 and mdblDenable 1 the loss is 5 * 3000 / 1352, about 11.1 W, plus mdblPbl. With
// mdblDenable 0 only mdblPbl remains.
double MotorTSModel::GetPml(double SpeedRPM_mps) const {
    const double n = SpeedRPM_mps;
    if (IsaLinearMotor()) {
        return (n * mdblBm + mdblTfm) * mdblDenable * n + mdblPbl;
    }
    return ((n * mdblBm / 1000) + mdblTfm) * mdblDenable * n / 1352 + mdblPbl;
}

// The torque constant depends on the current it is meant to yield, so the current is refined in at
// most six steps from zero. With a constant K the second step already repeats the first and ends
// the loop; zero torque ends it at once with zero current.
double MotorTSModel::CalcSteadtStateCurrent(double RMSTorqForce_OzIn_N) const {
    const bool linear = IsaLinearMotor();
    double I = 0;
    for (int k = 0; k < 6; ++k) {
        const double K = linear ? GetSatKbss_vpradps(I) : GetSatKbss_vpradps(I) * kNmToOzIn;
        const double next = Div(RMSTorqForce_OzIn_N, K);
        if (next == I) {
            break;  // a fixed point: the remaining steps repeat this one
        }
        I = next;
    }
    return I;
}

// Copper loss at the given winding temperature: at 125 degrees the resistance is 1.393 times
// mdblRm, which is its value at 25 degrees.
double MotorTSModel::GetPrl(double TorqForce_OzIn_N, double TwCel) const {
    const double I = CalcSteadtStateCurrent(TorqForce_OzIn_N);
    return (mdblRm * 0.00393 * (TwCel - 25) + mdblRm) * I * I;
}

// Solves the heat balance in closed form: copper resistance rises with winding temperature, so
// TwAve stands on both sides of the equation and comes out as N / D. Results leave through the
// references, and the return value is 0 in both branches. With P25 100, mdblRthwa 1 and AvePml 0,
// N is 115.175 and D is 0.607, so TwAve is about 189.7.
double MotorTSModel::CalcSteadyStateTemp(double& TwAve, double& TcAve, double RMSTorqForce_OzIn_N,
                                         double AvePml) const {
    const double I = CalcSteadtStateCurrent(RMSTorqForce_OzIn_N);
    const double P25 = I * mdblRm * I;
    // 0.90175 is 1 - 25 * 0.00393, so a change of the coefficient or of the 25 degree reference
    // must reach this line as well as D.
    const double N = 25 + P25 * mdblRthwa * 0.90175 + (mdblRthwa - mdblRthwc) * AvePml;
    const double D = 1 - P25 * 0.00393 * mdblRthwa;
    // Near or below zero the copper loss grows with temperature faster than it can be shed, so no
    // steady state exists and 10000 marks both temperatures.
    if (Finite(D) <= 0.000001) {
        TwAve = 10000;
        TcAve = 10000;
    } else {
        TwAve = Div(N, D);
        TcAve = TwAve - ((TwAve - 25) * 0.00393 + 1) * P25 * mdblRthwc;
    }
    return 0;
}

// ---- Curve arrays -----------------------------------------------------------------------------

// One pass of 40 points with speed step h; returns the last speed with a positive peak torque
// (rpm for a rotary motor), 0 when there is none.
double MotorTSModel::CurvePass(double h, double Wrmax, bool rememberUseful) {
    const MotionTerms u(*this, MotorMotion());
    double S = 0;
    for (size_t i = 0; i < 40; ++i) {
        const double speed = static_cast<double>(i) * h;
        mdblSpeed[i] = speed;
        mdblContTorq[i] = MotorContWithin(speed, 0, Wrmax);
        mdblPeakTorq[i] = MotorPeakWithin(speed, 0, Wrmax);
        mdblContPower[i] = u.ToNm(speed * mdblContTorq[i]);
        // Overwritten at each positive point, so S ends as the highest such speed, even if the
        // torque dipped to zero or below in between.
        if (rememberUseful && mdblPeakTorq[i] > 0) {
            S = IsaRotaryMotor() ? speed * 30 / kPi : speed;
        }
    }
    return S;
}

void MotorTSModel::FillTSCurveArrays() {
    const bool linear = IsaLinearMotor();
    // A missing maximum speed is replaced for this fill only; the model keeps its own value.
    double wrmax = mdblWrmax;
    if (wrmax < 0.0001) {
        wrmax = linear ? 5 : 5000;
    }
    // Puts point 38 on the maximum speed and point 39 just past it, where the limits are 0: for
    // 3800 rpm the step is 100 and the last point is 3900.
    double h = wrmax / 38;
    if (!linear) {
        h = h * kPi / 30;
    }
    const double S = CurvePass(h, wrmax, true);
    // If the useful range ends below two thirds of the maximum speed, the curve is redrawn with S
    // at point 36: with wrmax 3800 and S 1800 the step becomes 50 rpm. S of 0 keeps the first
    // pass, as its step would be 0.
    if (S > 0 && 2 * wrmax / 3 > S) {
        h = S / 36;
        if (!linear) {
            h = h * kPi / 30;
        }
        CurvePass(h, wrmax, false);
    }

    size_t k = 0;
    double Pmax = mdblContPower[0];
    for (size_t i = 0; i < 40; ++i) {
        const double speedInMaxUnit = linear ? mdblSpeed[i] : mdblSpeed[i] * 30 / kPi;
        if (mdblContPower[i] > Pmax && speedInMaxUnit < wrmax) {
            k = i;
            Pmax = mdblContPower[i];
        }
    }
    // Evaluated again because mLimits describes the last speed computed, not point k; the
    // temperatures and current read below belong to this call.
    mRated.mdblRatedTorque = MotorContWithin(mdblSpeed[k], 0, wrmax);
    mdblRatedSpeed = mdblSpeed[k];
    mdblWrated = mdblSpeed[k];
    mRated.mdblRatedPower = mdblContPower[k];
    mRated.mdblRatedTw = mLimits.mdblContTw;
    mRated.mdblRatedTc = mLimits.mdblContTc;
    mdblTrated = mRated.mdblRatedTorque;
    mRated.mdblRatedCurrent = mLimits.mdblContCurrent;
    mdblIrated = mLimits.mdblContCurrent;
}

void MotorTSModel::FillTSCurveArrays_old() {
    // The speeds must be in place before either loss fill runs, since both read mdblSpeed.
    for (size_t i = 0; i <= 40; ++i) {
        mdblSpeed[i] = static_cast<double>(i) * mdblSpeedInc * kPi / 30;
    }
    if (mdblAenable == 1) {
        FillDriveLossArrays();
    } else {
        FillCurrentandPLArraysForStdMotor();
    }

    // The voltage-limit torque: the available voltage over the impedance gives a six-state
    // current, times the torque constant in oz-in.
    const double rq = mdblRm * 12.5663708 * mdblResFactor + mdblRps;
    const double rt = mdblRm * mdblResFactor + mdblRps;
    size_t k = 0, m = 0;
    double PcontMax = 0, PpeakMax = 0;
    for (size_t i = 0; i <= 40; ++i) {
        const double speed = mdblSpeed[i];
        mdblLossTorque[i] = mdblB * 30 * speed / 1000 / kPi + mdblTf;
        mdblCurrentTorque[i] = mdblKb * 122.6256 * mdblContI[i];
        mdblPeakCurrentTorque[i] = mdblKb * 122.6256 * mdblPeakI[i];
        const double q = Div(mdblNp * mdblLm * speed, rq);
        // The back EMF is taken off the supply first, so the torque turns negative once speed *
        // mdblKb exceeds mdblVlim. With 300 V, a back EMF of 200 V and q 1, 50 V remain.
        const double volts = (mdblVlim - speed * mdblKb) / (q * q + 1);
        mdblVLTorque[i] = Div(volts * mdblKb * kNmToOzIn, rt);
        const double cont = mdblVLTorque[i] < mdblCurrentTorque[i] ? mdblVLTorque[i] : mdblCurrentTorque[i];
        const double peak = mdblVLTorque[i] < mdblPeakCurrentTorque[i] ? mdblVLTorque[i] : mdblPeakCurrentTorque[i];
        // The loss comes off after the lower limit is chosen, so the shaft torque can be negative.
        mdblContTorq[i] = cont - mdblLossTorque[i];
        mdblPeakTorq[i] = peak - mdblLossTorque[i];
        mdblContPower[i] = speed * 60 * mdblContTorq[i] / 1352.18 / 2 / kPi;
        mdblPeakPower[i] = speed * 60 * mdblPeakTorq[i] / 1352.18 / 2 / kPi;
        // Points past the maximum speed are still filled but cannot become the rated or peak-power
        // point.
        if (mdblWrmax * 6.2831854 / 60 >= speed) {
            if (mdblContPower[i] > PcontMax) {
                PcontMax = mdblContPower[i];
                k = i;
            }
            if (mdblPeakPower[i] > PpeakMax) {
                PpeakMax = mdblPeakPower[i];
                m = i;
            }
        }
    }
    mdblWrated = mdblSpeed[k] * 60 / 2 / kPi;
    mdblTrated = mdblContTorq[k];
    mdblMaxContInputPower = mdblPrl[k] + mdblPtl[k] + mdblPsl[k] + mdblPml[k] + PcontMax;
    // The loss arrays hold values at the continuous current. Losses that go with the square of the
    // current are scaled by mdblRptc squared, four times for a ratio of 2, while the mechanical
    // and switching losses stay as they are.
    mdblMaxPeakInputPower = (mdblPrl[m] + mdblPtl[m]) * mdblRptc * mdblRptc + PpeakMax + mdblPml[m] + mdblPsl[m];
}

void MotorTSModel::FillCurrentandPLArraysForStdMotor() {
    const MotionTerms rotary(*this, Motion::Rotary);
    const double rca = mdblRthwa - mdblRthwc;
    double I = 0;
    double R = mdblResFactor * mdblRm;
    for (size_t i = 0; i < static_cast<size_t>(kCurvePoints); ++i) {
        const double speed = mdblSpeed[i];
        mdblPml[i] = rotary.SpeedLossPower(speed);
        mdblPsl[i] = 0;
        double Pcu = 0, Tw = 0, Ip = 0;
        for (int step = 0; step < kMaxOldFillIterations; ++step) {
            Pcu = I * I * R;
            Tw = (Pcu + mdblPml[i]) * rca + Pcu * mdblRthwc + mdblTamb;
            R = mdblRm * 0.00393 * (Tw - 25) + mdblRm;
            // X is the square of the allowed current: the rated winding rise less the part used by
            // mechanical loss, over resistance and thermal resistance. It goes negative when that
            // loss alone uses up the rise, and OldFillStep then gives zero current.
            const double X = Div(Div((mdblTwr - mdblTamb) - rca * mdblPml[i], R), mdblRthwa);
            if (OldFillStep(X, mdblIclim, mdblRptc, 0.00001, I, Ip)) {
                break;
            }
        }
        SetPointCurrents(I, Ip, mdblIplim, mdblContI[i], mdblPeakI[i]);
        mdblPrl[i] = Pcu;
        mdblPtl[i] = 0;
        mdblTc[i] = rca * (Pcu + mdblPml[i]) + mdblTamb;
        mdblTw[i] = Tw;
        mdblTe[i] = 0;
        mdblTs[i] = 0;
        mdblTj[i] = 0;
    }
}

// The older fill for a drive mounted on the motor case: two transistors conduct at a time and the
// case must stay below the drive's maximum ambient.
void MotorTSModel::FillDriveLossArrays() {
    const MotionTerms rotary(*this, Motion::Rotary);
    const double rca = mdblRthwa - mdblRthwc;
    double I = 0;
    double R = mdblRm;
    double Rds = mdblRdscold;
    for (size_t i = 0; i < static_cast<size_t>(kCurvePoints); ++i) {
        const double speed = mdblSpeed[i];
        mdblPml[i] = rotary.SpeedLossPower(speed);
        // Depends on voltage and switching frequency only, so it is the same at each speed and
        // stays outside the iteration.
        mdblPsl[i] = mdblCsf * mdblVlim * mdblVlim * mdblSf;
        const double Psl = mdblPsl[i];
        double Pcu = 0, Ptl = 0, Tw = 0, Tj = 0, Ip = 0;
        for (int step = 0; step < kMaxOldFillIterations; ++step) {
            Pcu = I * I * R;
            Ptl = I * I * Rds;
            // Works back from the drive's maximum ambient to the case, then adds the winding's own
            // rise over the case.
            Tw = Pcu * mdblRthwc + mdblTmamax - 2 * (Ptl + Psl) * mdblRthec;
            Tj = (Ptl + Psl) * (mdblRthjc + mdblRthce) + mdblTmamax;
            R = mdblRm * (1 + 0.00393 * (Tw - 25));
            Rds = mdblRdscold * (1 + mdblJtc * (Tj - 25));
            // The heat the case may shed, less mechanical and switching loss, is what copper and
            // transistors may share; dividing by their resistances gives the current squared.
            const double X = Div(Div((mdblTmamax - mdblTamb) - 2 * (Ptl + Psl) * mdblRthec, rca) - mdblPml[i] - 2 * Psl,
                                 R + 2 * Rds);
            if (OldFillStep(X, mdblIclim, mdblRptc, 0.0001, I, Ip)) {
                break;
            }
        }
        SetPointCurrents(I, Ip, mdblIplim, mdblContI[i], mdblPeakI[i]);
        mdblPrl[i] = Pcu;
        mdblPtl[i] = Ptl;
        // Built up from ambient with the losses reached, so a current held by mdblIclim shows as a
        // cooler case.
        mdblTc[i] = mdblTamb + (Pcu + 2 * Ptl + mdblPml[i] + 2 * Psl) * rca;
        mdblTw[i] = Tw;
        mdblTe[i] = mdblTc[i] + 2 * (Ptl + Psl) * mdblRthec;
        mdblTs[i] = mdblTc[i] + 2 * (Ptl + Psl) * (mdblRthse + mdblRthec);
        mdblTj[i] = Tj;
    }
}

}  // namespace Dynastrel_V4
