// MotorTSModel: state, setters, keywords, feedback, magnetic saturation and torque-speed limits.
#include "motormodel/motor_ts_model.h"

#include <cctype>
#include <cmath>
#include <string>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_model_error.h"
#include "motormodel/motor_model_notifier.h"

namespace Dynastrel_V4 {

using detail::Div;
using detail::Finite;
using detail::Sqrt;

namespace {

void UpperCase(std::string& s)
{
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

// Direction factor of DL, PL, RL and CL: the sign of the speed, turned over by a braking
// acceleration.
double CurrentSigma(double speed, double acc)
{
    double sigma = speed < 0 ? -1.0 : 1.0;
    if (acc < 0) {
        sigma = -sigma;
    }
    return sigma;
}

// Direction factor of the voltage limits: the sign of the speed only.
double VoltageSigma(double speed)
{
    return speed < 0 ? -1.0 : 1.0;
}

// Loss torque (oz-in) at w rad/s; 3 w / (100 pi) is the speed in krpm.
double RotaryLossTorque(double sigma, double B, double Tf, double w)
{
    return -sigma * (B * 3 * w / 100 / kPi + Tf);
}

double LinearLossForce(double sigma, double B, double Tf, double v)
{
    return -sigma * (B * v + Tf);
}

void RequireFinite(double a, double b)
{
    Finite(a);
    Finite(b);
}

}  // namespace

MotorTSModel::MotorTSModel()
{
    mbolMotFeedback.fill(true);
    mbolAmpFeedback.fill(true);
    mbolExitPretestOnErr = true;
    mintMotorType = 0;
    mintDriveVLModel = 0;
}

// ---- Motor type and voltage-limit model -------------------------------------------------------

bool MotorTSModel::SetMotorTypeString(std::string& MotorType)
{
    UpperCase(MotorType);
    if (MotorType == "LINEAR" || MotorType == "TABLE") {
        mintMotorType = 1;
        return true;
    }
    if (MotorType == "ROTARY" || MotorType == "FRAMELESS") {
        mintMotorType = 0;
        return true;
    }
    mintMotorType = -1;
    ShowLibraryMessageBox("MotorTSModel: Invalid motor type Specified: " + MotorType, "Error in Motor type",
                          kMsgBoxCritical);
    return false;
}

bool MotorTSModel::SetMotorTypeInt(int16_t MotorType)
{
    if (MotorType == 0 || MotorType == 1) {
        mintMotorType = MotorType;
        return true;
    }
    mintMotorType = -1;
    ShowLibraryMessageBox("MotorTSModel: Invalid motor type Specified: " + std::to_string(MotorType),
                          "Error in Motor type", kMsgBoxCritical);
    return false;
}

bool MotorTSModel::SetDriveVLModelString(std::string& DriveVoltageLimitModelType)
{
    UpperCase(DriveVoltageLimitModelType);
    const std::string& k = DriveVoltageLimitModelType;
    if (k == "SBC" || k == "DIGITAL" || k == "SINE" || k == "SINUSIODAL") {
        mintDriveVLModel = 1;
        return true;
    }
    if (k == "VTQ" || k == "VELTRANE" || k == "SIXSTATE" || k == "ANALOG") {
        mintDriveVLModel = 0;
        return true;
    }
    mintDriveVLModel = -1;
    ShowLibraryMessageBox("MotorTSModel: Invalid Drive Voltage Limit Model type Specified: " + k,
                          "Error in Motor type", kMsgBoxCritical);
    return false;
}

bool MotorTSModel::SetDriveVLModelInt(int16_t DriveVoltageLimitModel)
{
    if (DriveVoltageLimitModel == 0 || DriveVoltageLimitModel == 1) {
        mintDriveVLModel = DriveVoltageLimitModel;
        return true;
    }
    mintDriveVLModel = -1;
    ShowLibraryMessageBox("MotorTSModel: Invalid Drive Voltage Limit Model type Specified: " +
                              std::to_string(DriveVoltageLimitModel),
                          "Error in Motor type", kMsgBoxCritical);
    return false;
}

std::string MotorTSModel::Version() const
{
    return "Servo Motor Torque-Speed and Thermal Model by KVD";
}

void MotorTSModel::SetReferenceParameters(const std::string& Dname, const std::string& Mname,
                                          const std::string& WindNum, const std::string& ThermCondition,
                                          double Lmax, double Lmin, double Weight, double BrakeWeight,
                                          double BrakeInertia, double TwMax)
{
    mReference.Dname = Dname;
    mReference.Mname = Mname;
    mReference.WindNum = WindNum;
    mReference.ThermCondition = ThermCondition;
    mReference.Lmax = Lmax;
    mReference.Lmin = Lmin;
    mReference.Weight = Weight;
    mReference.BrakeWeight = BrakeWeight;
    mReference.BrakeInertia = BrakeInertia;
    mdblTwMax = TwMax;
}

// ---- Feedback ---------------------------------------------------------------------------------

bool MotorTSModel::CheckMotorAndAmpFeedbackComp() const
{
    bool any = false;
    for (size_t i = 0; i < mbolMotFeedback.size(); ++i) {
        any = any || (mbolMotFeedback[i] && mbolAmpFeedback[i]);
    }
    return any;
}

void MotorTSModel::SetMotFeedbackComp(bool bolIncEncFeedback, bool bolResFeedback, bool bolRendat, bool bolEndat,
                                      bool bolSincos, bool bolHallOnly)
{
    mbolMotFeedback = {bolIncEncFeedback, bolResFeedback, bolRendat, bolEndat, bolSincos, bolHallOnly};
}

void MotorTSModel::SetAmpFeedbackComp(bool bolIncEncFeedback, bool bolResFeedback, bool bolRendat, bool bolEndat,
                                      bool bolSincos, bool bolHallOnly)
{
    mbolAmpFeedback = {bolIncEncFeedback, bolResFeedback, bolRendat, bolEndat, bolSincos, bolHallOnly};
}

// ---- Motor and drive --------------------------------------------------------------------------

void MotorTSModel::SetMotorParameters(double Kb, double Rm, double Lm, double Vm, double Jm, double Rthwa,
                                      double Rthwc, double Bm, double Tfm, double Twr, double Tamb, double Wrmax,
                                      double Np, int16_t Denable, int16_t Aenable, double SpeedInc, double Rptc,
                                      double Pbl, double MaxIdIm, double MaxImId, double MaxTmargin,
                                      std::string MotorType)
{
    mdblKb = Kb;
    mdblRm = Rm;
    mdblLm = Lm;
    mdblVm = Vm;
    mdblJm = Jm;
    mdblRthwa = Rthwa;
    mdblRthwc = Rthwc;
    mdblBm = Bm;
    mdblTfm = Tfm;
    mdblTwr = Twr;
    mdblTamb = Tamb;
    mdblWrmax = Wrmax;
    mdblNp = Np;
    mdblDenable = Denable;
    mdblAenable = Aenable;
    mdblSpeedInc = SpeedInc;
    mdblRptc = Rptc;
    mdblPbl = Pbl;
    mdblMaxIdIm = MaxIdIm;
    mdblMaxImId = MaxImId;
    mdblMaxTmargin = MaxTmargin;
    mdblVlim = Vm;
    mdblResFactor = (Twr - Tamb) * 0.00393 + 1;
    SetMotorTypeString(MotorType);
}

void MotorTSModel::SetTransistorParameters(double Idsmax, double Rdscold, double Tjmax, double Jtc, double Rthjc,
                                           double Rthce)
{
    mdblIdsmax = Idsmax;
    mdblRdscold = Rdscold;
    mdblTjmax = Tjmax;
    mdblJtc = Jtc;
    mdblRthjc = Rthjc;
    mdblRthce = Rthce;
}

void MotorTSModel::SetDriveParametersFull(double Vs, double Sf, double Iclim, double Iplim, double Tmamax,
                                          double Csf, double Rthec, double Rthse, double Rps)
{
    mdblVs = Vs;
    mdblSf = Sf;
    mdblIclim = Iclim;
    mdblIplim = Iplim;
    mdblTmamax = Tmamax;
    mdblCsf = Csf;
    mdblRthec = Rthec;
    mdblRthse = Rthse;
    mdblRps = Rps;
    mdblVlim = Vs;
}

void MotorTSModel::SetDriveParameters(double Vs, double Vsmax, double Vsmin, double Sf, double Iclim, double Iplim,
                                      double MaxContPower, double MaxPeakPower)
{
    mdblVs = Vs;
    mdblVsmax = Vsmax;
    mdblVsmin = Vsmin;
    mdblSf = Sf;
    mdblIclim = Iclim;
    mdblIplim = Iplim;
    mdblMaxContPower = MaxContPower;
    mdblMaxPeakPower = MaxPeakPower;
    mdblVlim = Vs;
}

// ---- Magnetic saturation ----------------------------------------------------------------------

void MotorTSModel::SetMagneticSaturationParms(double Isat1, double Isat2, double Isat3, double TorqueSatPercent2X,
                                              double TorqueSatPercent3X, double SatNt, double effNt)
{
    mdblIsat1 = Isat1;
    mdblIsat2 = Isat2;
    mdblIsat3 = Isat3;
    mdblTorqueSatPercent2X = TorqueSatPercent2X;
    mdblTorqueSatPercent3X = TorqueSatPercent3X;
    mdblSatNt = SatNt;
    mdblEffNt = effNt;
    mSatX1 = std::fabs(SatNt * Isat1);
    mSatX2 = std::fabs(SatNt * Isat2);
    mSatX3 = std::fabs(SatNt * Isat3);

    const double s = SatNt;
    const double I1 = Isat1, I2 = Isat2, I3 = Isat3;
    const double p2 = TorqueSatPercent2X, p3 = TorqueSatPercent3X;

    mdblInvEffNt = Div(1, effNt);
    const double r = mdblInvEffNt;
    const double a = s * I2 - s * I1;
    const double b = s * I3 - s * I1;
    const double c = s * I3 - s * I2;
    mdblSatK2 = Div(p2 * I2, a * a) / 100;
    mdblSatK3 = Div((p3 / 100 - Div(Div(p2 * I2 * b * b, I3), a * a) / 100) * I3, c * c);
    mdblSatK1 = r * s * I3 - mdblSatK2 * b * b - mdblSatK3 * c * c;
    const double k4 = r - 2 * mdblSatK2 * b - 2 * mdblSatK3 * c;
    mdblSatK4 = k4 < 0 ? 0 : k4;
}

double MotorTSModel::GetSatKtss_Nm(double IsixState) const
{
    ++mSaturationEvaluations;
    if (mdblIsat1 == 0 || mdblIsat2 == 0 || mdblIsat3 == 0) {
        return mdblKb;
    }
    const double x = std::fabs(IsixState * mdblEffNt);
    if (x < mSatX1) {
        return mdblKb;
    }
    const double absI = std::fabs(IsixState);
    const double t2 = mdblInvEffNt * x - mdblSatK2 * (x - mSatX1) * (x - mSatX1);
    if (x < mSatX2) {
        return Div(mdblKb * t2, absI);
    }
    if (x < mSatX3) {
        const double t3 = t2 - mdblSatK3 * (x - mSatX2) * (x - mSatX2);
        return Div(mdblKb * t3, absI);
    }
    const double t4 = mdblSatK1 + mdblSatK4 * (x - mSatX3);
    return Div(mdblKb * t4, absI);
}

double MotorTSModel::GetSatKtsinepeak_Nm(double Isinepeak) const
{
    return GetSatKtss_Nm(kSqrt3Computed * Isinepeak / 2) * kSqrt3Computed / 2;
}

double MotorTSModel::GetSatKtsinepeak_OzIn(double Isinepeak) const
{
    return GetSatKtss_Nm(kSqrt3Computed * Isinepeak / 2) * kSqrt3Computed * kNmToOzIn / 2;
}

// ---- Limits: shared pieces --------------------------------------------------------------------

double MotorTSModel::HotResistance() const
{
    return mdblRm + mdblRm * 0.00393 * (mdblTwr - 25);
}

void MotorTSModel::LimitTemperatures(double Pcu, double Pml, double& Tc, double& Tw) const
{
    Tc = (Pcu + Pml) * (mdblRthwa - mdblRthwc) + mdblTamb;
    Tw = Pcu * mdblRthwc + Tc;
}

void MotorTSModel::TakeGoverning(Governing g)
{
    switch (g) {
    case Governing::VL:
        mLimits.mdblContCurrent = mLimits.mdblVLCurrent;
        mLimits.mdblContTw = mLimits.mdblVLTw;
        mLimits.mdblContTc = mLimits.mdblVLTc;
        break;
    case Governing::PL:
        mLimits.mdblContCurrent = mLimits.mdblPLCurrent;
        mLimits.mdblContTw = mLimits.mdblPLTw;
        mLimits.mdblContTc = mLimits.mdblPLTc;
        break;
    case Governing::DL:
        mLimits.mdblContCurrent = mLimits.mdblDLCurrent;
        mLimits.mdblContTw = mLimits.mdblDLTw;
        mLimits.mdblContTc = mLimits.mdblDLTc;
        break;
    }
}

// ---- Limits: rotary ---------------------------------------------------------------------------

double MotorTSModel::GetDLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double w = std::fabs(SpeedRadsps), a = std::fabs(AccRadspss);
    const double TL = RotaryLossTorque(CurrentSigma(SpeedRadsps, AccRadspss), mdblB, mdblTf, w);
    const double Tj = -mdblJm * a;
    const double Rhot = HotResistance();
    mLimits.mdblDLCurrent = mdblIclim;
    const double T = Ktpk(mdblIclim) * mdblIclim + TL + Tj;
    const double Pcu = 3 * mdblIclim * mdblIclim * Rhot / 4;
    const double Pml = std::fabs(TL * w) / kNmToOzIn + mdblPbl;
    LimitTemperatures(Pcu, Pml, mLimits.mdblDLTc, mLimits.mdblDLTw);
    return T;
}

double MotorTSModel::GetPLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double w = std::fabs(SpeedRadsps), a = std::fabs(AccRadspss);
    const double TL = RotaryLossTorque(CurrentSigma(SpeedRadsps, AccRadspss), mdblB, mdblTf, w);
    const double Tj = -mdblJm * a;
    const double Rhot = HotResistance();
    const double Pml = (mdblB * 30 * w / 1000 / kPi + mdblTf) * mdblDenable * 30 * w / 1352 / kPi + mdblPbl;
    double X = Div(Div((mdblTwr - mdblTamb) - (mdblRthwa - mdblRthwc) * Pml, Rhot), mdblRthwa);
    if (X < 0) {
        X = 0;
    }
    const double Iss = Sqrt(X);
    const double T = Kss(Iss) * Iss * kNmToOzIn + TL + Tj;
    mLimits.mdblPLCurrent = 2 * Iss / kSqrt3;
    const double Pcu = 3 * mLimits.mdblPLCurrent * mLimits.mdblPLCurrent * Rhot / 4;
    LimitTemperatures(Pcu, Pml, mLimits.mdblPLTc, mLimits.mdblPLTw);
    return T;
}

double MotorTSModel::GetRLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double w = std::fabs(SpeedRadsps), a = std::fabs(AccRadspss);
    const double TL = RotaryLossTorque(CurrentSigma(SpeedRadsps, AccRadspss), mdblB, mdblTf, w);
    const double Tj = -mdblJm * a;
    const double Rhot = HotResistance();
    const double Pml = (mdblB * 30 * w / 1000 / kPi + mdblTf) * mdblDenable * 30 * w / 1352 / kPi + mdblPbl;
    double X = Div(Div(mdblRptc * mdblRptc * (mdblTwr - mdblTamb) - (mdblRthwa - mdblRthwc) * Pml, Rhot),
                   mdblRthwa);
    if (X < 0) {
        X = 0;
    }
    const double Iss = Sqrt(X);
    const double T = Kss(Iss) * Iss * kNmToOzIn + TL + Tj;
    mLimits.mdblRLCurrent = 2 * Iss / kSqrt3;
    return T;
}

double MotorTSModel::GetCLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double w = std::fabs(SpeedRadsps), a = std::fabs(AccRadspss);
    const double TL = RotaryLossTorque(CurrentSigma(SpeedRadsps, AccRadspss), mdblB, mdblTf, w);
    const double Tj = -mdblJm * a;
    mLimits.mdblCLCurrent = mdblIplim;
    return Ktpk(mdblIplim) * mdblIplim + TL + Tj;
}

double MotorTSModel::GetVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss)
{
    if (IsAnAnalogAmp()) {
        return GetAnalogVLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss);
    }
    if (IsADigitalAmp()) {
        return GetDigitalVLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss);
    }
    ShowLibraryMessageBox("Error - Amplifier VoltageLimitModel Type is not set properly", kLibraryName,
                          kMsgBoxCritical);
    return 0;
}

double MotorTSModel::GetAnalogVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double w = std::fabs(SpeedRadsps), a = std::fabs(AccRadspss);
    const double sigma = VoltageSigma(SpeedRadsps);
    const double TL = RotaryLossTorque(sigma, mdblB, mdblTf, w);
    const double Tj = -mdblJm * a;
    mLimits.mdblVLCurrent = 0;
    const double q = Div(Div(mdblNp * mdblLm * w / 4 / kPi, mdblRm), mdblResFactor);
    double T = 0;
    for (int k = 0; k < 4; ++k) {
        const double I = mLimits.mdblVLCurrent;
        const double kss = Kss(I);
        T = Div(Div((mdblVlim - sigma * w * kss) / (q * q + 1) * Ktpk(I), mdblRm), mdblResFactor) + TL + Tj;
        mLimits.mdblVLCurrent = Div(2 * (T - TL - Tj) / kSqrt3, kss) / kNmToOzIn;
        if (mLimits.mdblVLCurrent == I) {
            break;  // a fixed point: the remaining iterations repeat this one
        }
    }
    const double I = mLimits.mdblVLCurrent;
    const double Pcu = 3 * I * I * mdblRm * mdblResFactor / 4;
    const double Pml = std::fabs(TL * w / kNmToOzIn) + mdblPbl;
    LimitTemperatures(Pcu, Pml, mLimits.mdblVLTc, mLimits.mdblVLTw);
    return T;
}

double MotorTSModel::GetDigitalVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double w = std::fabs(SpeedRadsps), acc = std::fabs(AccRadspss);
    const double sigma = VoltageSigma(SpeedRadsps);
    const double TL = RotaryLossTorque(sigma, mdblB, mdblTf, w);
    const double Tj = -mdblJm * acc;
    mLimits.mdblVLCurrent = 0;
    const double x = mdblNp * w * mdblLm;
    const double r = mdblRm * mdblResFactor;
    const double a = x * x / 16 + r * r / 4;
    double T = 0;
    for (int k = 0; k < 4; ++k) {
        const double I = mLimits.mdblVLCurrent;
        const double K1 = Kss(I);
        const double K2 = Ktpk(I);
        const double b = K1 * mdblRm * mdblResFactor * sigma * w / kSqrt3Computed;
        const double c = ((K1 * w) * (K1 * w) - mdblVlim * mdblVlim) / 3;
        const double D = Finite(b * b - 4 * a * c);
        if (D < 0) {
            T = TL + Tj;
        } else {
            T = Div(K2 * (std::sqrt(D) - b) / 2, a) + TL + Tj;
        }
        mLimits.mdblVLCurrent = Div(2 * (T - TL - Tj) / kSqrt3, K1) / kNmToOzIn;
        if (mLimits.mdblVLCurrent == I) {
            break;
        }
    }
    const double I = mLimits.mdblVLCurrent;
    const double Pcu = 3 * I * I * mdblRm * mdblResFactor / 4;
    const double Pml = std::fabs(TL * w / kNmToOzIn) + mdblPbl;
    LimitTemperatures(Pcu, Pml, mLimits.mdblVLTc, mLimits.mdblVLTw);
    return T;
}

double MotorTSModel::GetDPPLTorqueAtRadsPerSec(double ShaftTorque, double SpeedRadsps, double AccRadspss) const
{
    const double Pacc = AccRadspss * mdblJm * SpeedRadsps / kNmToOzIn;
    const double Pavail = mdblMaxPeakPower - Pacc;
    const double Pshaft = ShaftTorque * SpeedRadsps / kNmToOzIn;
    if (mdblMaxPeakPower < 1 || Finite(Pshaft) <= Finite(Pavail)) {
        return ShaftTorque;
    }
    return Div(Pavail * kNmToOzIn, SpeedRadsps);
}

double MotorTSModel::mdFctContPowerLimitTorque(double Torque, double SpeedRadsps, double AccRadspss) const
{
    const double Pacc = AccRadspss * mdblJm * SpeedRadsps / kNmToOzIn;
    const double Pavail = mdblMaxContPower - Pacc;
    const double Pshaft = Torque * SpeedRadsps / kNmToOzIn;
    if (mdblMaxContPower < 1 || Finite(Pshaft) <= Finite(Pavail)) {
        return Torque;
    }
    return Div(Pavail * kNmToOzIn, SpeedRadsps);
}

double MotorTSModel::GetContTorque(double SpeedRadsps, double AccRadspss)
{
    return ContTorqueWithin(SpeedRadsps, AccRadspss, mdblWrmax);
}

double MotorTSModel::GetPeakTorque(double SpeedRadsps, double AccRadspss)
{
    return PeakTorqueWithin(SpeedRadsps, AccRadspss, mdblWrmax);
}

double MotorTSModel::ContTorqueWithin(double SpeedRadsps, double AccRadspss, double Wrmax)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double bound = Wrmax * 6.2831854 / 60 + 0.00001;
    if (std::fabs(SpeedRadsps) > Finite(bound)) {
        mLimits.mdblContCurrent = 0;
        mLimits.mdblContTw = 0;
        mLimits.mdblContTc = 0;
        mLimits.mdblContTorque = 0;
        return 0;
    }
    const double Tv = Finite(GetVLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss));
    const double Tp = Finite(GetPLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss));
    const double Td = Finite(GetDLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss));
    double Tmin = Tv;
    Governing g = Governing::VL;
    if (Tv >= Tp) {
        Tmin = Tp;
        g = Governing::PL;
    }
    if (Td < Tmin) {
        Tmin = Td;
        g = Governing::DL;
    }
    TakeGoverning(g);
    mLimits.mdblContTorque = mdFctContPowerLimitTorque(Tmin, SpeedRadsps, AccRadspss);
    return mLimits.mdblContTorque;
}

double MotorTSModel::PeakTorqueWithin(double SpeedRadsps, double AccRadspss, double Wrmax)
{
    RequireFinite(SpeedRadsps, AccRadspss);
    const double bound = Wrmax * 6.2831854 / 60 + 0.00001;
    if (std::fabs(SpeedRadsps) > Finite(bound)) {
        mLimits.mdblPeakCurrent = 0;
        mLimits.mdblPeakTorque = 0;
        return 0;
    }
    const double Tv = Finite(GetVLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss));
    const double Tcl = Finite(GetCLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss));
    const double Trl = Finite(GetRLTorqueAtRadsPerSec(SpeedRadsps, AccRadspss));
    double Tmin = Tv;
    mLimits.mdblPeakCurrent = mLimits.mdblVLCurrent;
    if (Tv >= Tcl) {
        Tmin = Tcl;
        mLimits.mdblPeakCurrent = mLimits.mdblCLCurrent;
    }
    if (Trl < Tmin) {
        Tmin = Trl;
        mLimits.mdblPeakCurrent = mLimits.mdblRLCurrent;
    }
    mLimits.mdblPeakTorque = GetDPPLTorqueAtRadsPerSec(Tmin, SpeedRadsps, AccRadspss);
    return mLimits.mdblPeakTorque;
}

double MotorTSModel::GetContCurrent(double Speed, double Acc)
{
    if (IsaLinearMotor()) {
        GetContForce(Speed, Acc);
    } else {
        GetContTorque(Speed, Acc);
    }
    return mLimits.mdblContCurrent;
}

double MotorTSModel::GetPeakCurrent(double Speed, double Acc)
{
    if (IsaLinearMotor()) {
        GetPeakForce(Speed, Acc);
    } else {
        GetPeakTorque(Speed, Acc);
    }
    return mLimits.mdblPeakCurrent;
}

// ---- Limits: linear ---------------------------------------------------------------------------

double MotorTSModel::GetDLForceAtMPerSec(double Speed_mps, double Acc_mpss)
{
    RequireFinite(Speed_mps, Acc_mpss);
    const double v = std::fabs(Speed_mps), a = std::fabs(Acc_mpss);
    const double TL = LinearLossForce(CurrentSigma(Speed_mps, Acc_mpss), mdblB, mdblTf, v);
    const double Tj = -mdblJm * a;
    const double Rhot = HotResistance();
    mLimits.mdblDLCurrent = mdblIclim;
    const double Is = mdblIclim * kSqrt3 / 2;
    const double F = Kss(Is) * Is + TL + Tj;
    const double Pcu = 3 * mdblIclim * mdblIclim * Rhot / 4;
    const double Pml = std::fabs(TL * v) + mdblPbl;
    LimitTemperatures(Pcu, Pml, mLimits.mdblDLTc, mLimits.mdblDLTw);
    return F;
}

double MotorTSModel::GetPLForceAtMPerSec(double Speed_mps, double Acc_mpss)
{
    RequireFinite(Speed_mps, Acc_mpss);
    const double v = std::fabs(Speed_mps), a = std::fabs(Acc_mpss);
    const double TL = LinearLossForce(CurrentSigma(Speed_mps, Acc_mpss), mdblB, mdblTf, v);
    const double Tj = -mdblJm * a;
    const double Rhot = HotResistance();
    const double Pml = (mdblB * v + mdblTf) * mdblDenable * v + mdblPbl;
    double X = Div(Div((mdblTwr - mdblTamb) - (mdblRthwa - mdblRthwc) * Pml, Rhot), mdblRthwa);
    if (X < 0) {
        X = 0;
    }
    const double Iss = Sqrt(X);
    const double F = Kss(Iss) * Iss + TL + Tj;
    mLimits.mdblPLCurrent = 2 * Iss / kSqrt3;
    const double Pcu = 3 * mLimits.mdblPLCurrent * mLimits.mdblPLCurrent * Rhot / 4;
    LimitTemperatures(Pcu, Pml, mLimits.mdblPLTc, mLimits.mdblPLTw);
    return F;
}

double MotorTSModel::GetRLForceAtMPerSec(double Speed_mps, double Acc_mpss)
{
    RequireFinite(Speed_mps, Acc_mpss);
    const double v = std::fabs(Speed_mps), a = std::fabs(Acc_mpss);
    const double TL = LinearLossForce(CurrentSigma(Speed_mps, Acc_mpss), mdblB, mdblTf, v);
    const double Tj = -mdblJm * a;
    const double Rhot = HotResistance();
    const double Pml = (mdblB * v + mdblTf) * mdblDenable * v + mdblPbl;
    double X = Div(Div(mdblRptc * mdblRptc * (mdblTwr - mdblTamb) - (mdblRthwa - mdblRthwc) * Pml, Rhot),
                   mdblRthwa);
    if (X < 0) {
        X = 0;
    }
    const double Iss = Sqrt(X);
    const double F = Kss(Iss) * Iss + TL + Tj;
    mLimits.mdblRLCurrent = 2 * Iss / kSqrt3;
    return F;
}

double MotorTSModel::GetCLForceAtMPerSec(double Speed_mps, double Acc_mpss)
{
    RequireFinite(Speed_mps, Acc_mpss);
    const double v = std::fabs(Speed_mps), a = std::fabs(Acc_mpss);
    const double TL = LinearLossForce(CurrentSigma(Speed_mps, Acc_mpss), mdblB, mdblTf, v);
    const double Tj = -mdblJm * a;
    mLimits.mdblCLCurrent = mdblIplim;
    const double Is = mdblIplim * kSqrt3 / 2;
    return Kss(Is) * Is + TL + Tj;
}

double MotorTSModel::GetVLForceAtMPerSec(double Speed_mps, double Acc_mpss)
{
    RequireFinite(Speed_mps, Acc_mpss);
    const double v = std::fabs(Speed_mps), acc = std::fabs(Acc_mpss);
    const double sigma = VoltageSigma(Speed_mps);
    const double TL = LinearLossForce(sigma, mdblB, mdblTf, v);
    const double Tj = -mdblJm * acc;
    mLimits.mdblVLCurrent = 0;
    const double q = Div(Div(Div((2 * mdblLm) * kPi * 1000 * v, mdblNp) / 4 / kPi, mdblRm), mdblResFactor);
    double F = 0;
    for (int k = 0; k < 4; ++k) {
        const double I = mLimits.mdblVLCurrent;
        const double kss = Kss(I);
        F = Div(Div((mdblVlim - sigma * v * kss) / (q * q + 1) * kss, mdblRm), mdblResFactor) + TL + Tj;
        mLimits.mdblVLCurrent = Div(2 * (F - TL - Tj) / kSqrt3, kss);
        if (mLimits.mdblVLCurrent == I) {
            break;
        }
    }
    const double I = mLimits.mdblVLCurrent;
    const double Pcu = 3 * I * I * mdblRm * mdblResFactor / 4;
    const double Pml = std::fabs(TL * v) + mdblPbl;
    LimitTemperatures(Pcu, Pml, mLimits.mdblVLTc, mLimits.mdblVLTw);
    return F;
}

double MotorTSModel::GetDPPLForceAtMPerSec(double carForce, double Speed_mps, double Acc_mpss) const
{
    const double Pacc = Acc_mpss * mdblJm * Speed_mps;
    const double Pavail = mdblMaxPeakPower - Pacc;
    const double Pshaft = carForce * Speed_mps;
    if (mdblMaxPeakPower < 1 || Finite(Pshaft) <= Finite(Pavail)) {
        return carForce;
    }
    return Div(Pavail, Speed_mps);
}

double MotorTSModel::mdFctContPowerLimitForce(double Force, double Speed_mps, double Acc_mpss) const
{
    const double Pacc = Acc_mpss * mdblJm * Speed_mps;
    const double Pavail = mdblMaxContPower - Pacc;
    const double Pshaft = Force * Speed_mps;
    if (mdblMaxContPower < 1 || Finite(Pshaft) <= Finite(Pavail)) {
        return Force;
    }
    return Div(Pavail, Speed_mps);
}

double MotorTSModel::GetContForce(double Speed_mps, double Acc_mpss)
{
    return ContForceWithin(Speed_mps, Acc_mpss, mdblWrmax);
}

double MotorTSModel::GetPeakForce(double Speed_mps, double Acc_mpss)
{
    return PeakForceWithin(Speed_mps, Acc_mpss, mdblWrmax);
}

double MotorTSModel::ContForceWithin(double Speed_mps, double Acc_mpss, double Wrmax)
{
    RequireFinite(Speed_mps, Acc_mpss);
    const double bound = Wrmax + 0.00001;
    if (std::fabs(Speed_mps) > Finite(bound)) {
        mLimits.mdblContCurrent = 0;
        mLimits.mdblContTw = 0;
        mLimits.mdblContTc = 0;
        mLimits.mdblContTorque = 0;
        return 0;
    }
    const double Fv = Finite(GetVLForceAtMPerSec(Speed_mps, Acc_mpss));
    const double Fp = Finite(GetPLForceAtMPerSec(Speed_mps, Acc_mpss));
    const double Fd = Finite(GetDLForceAtMPerSec(Speed_mps, Acc_mpss));
    double Fmin = Fv;
    Governing g = Governing::VL;
    if (Fv >= Fp) {
        Fmin = Fp;
        g = Governing::PL;
    }
    if (Fd < Fmin) {
        Fmin = Fd;
        g = Governing::DL;
    }
    TakeGoverning(g);
    mLimits.mdblContTorque = mdFctContPowerLimitForce(Fmin, Speed_mps, Acc_mpss);
    return mLimits.mdblContTorque;
}

double MotorTSModel::PeakForceWithin(double Speed_mps, double Acc_mpss, double Wrmax)
{
    RequireFinite(Speed_mps, Acc_mpss);
    const double bound = Wrmax + 0.00001;
    if (std::fabs(Speed_mps) > Finite(bound)) {
        mLimits.mdblPeakCurrent = 0;
        mLimits.mdblPeakTorque = 0;
        return 0;
    }
    const double Fv = Finite(GetVLForceAtMPerSec(Speed_mps, Acc_mpss));
    const double Fcl = Finite(GetCLForceAtMPerSec(Speed_mps, Acc_mpss));
    const double Frl = Finite(GetRLForceAtMPerSec(Speed_mps, Acc_mpss));
    double Fmin = Fv;
    mLimits.mdblPeakCurrent = mLimits.mdblVLCurrent;
    if (Fv >= Fcl) {
        Fmin = Fcl;
        mLimits.mdblPeakCurrent = mLimits.mdblCLCurrent;
    }
    if (Frl < Fmin) {
        Fmin = Frl;
        mLimits.mdblPeakCurrent = mLimits.mdblRLCurrent;
    }
    mLimits.mdblPeakTorque = GetDPPLForceAtMPerSec(Fmin, Speed_mps, Acc_mpss);
    return mLimits.mdblPeakTorque;
}

}  // namespace Dynastrel_V4
