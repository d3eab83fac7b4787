// MotorTSModel: state, setters, keywords, feedback, magnetic saturation and torque-speed limits.
#include "motormodel/motor_ts_model.h"

#include <cmath>
#include <cstring>
#include <string>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_model_error.h"
#include "motormodel/motor_model_keywords.h"
#include "motormodel/motor_model_notifier.h"
#include "motormodel/motor_ts_motion.h"

namespace Dynastrel_V4 {

using detail::Div;
using detail::Finite;
using detail::Sqrt;

namespace {

// Direction factor of DL, PL, RL and CL: the sign of the speed, turned over by a braking
// acceleration.
double CurrentSigma(double speed, double acc) {
    // Zero speed counts as positive, and zero acceleration turns nothing over: speed -10 with
    // acceleration -5 gives +1, with acceleration 0 it gives -1.
    double sigma = speed < 0 ? -1.0 : 1.0;
    if (acc < 0) {
        sigma = -sigma;
    }
    return sigma;
}

// Direction factor of the voltage limits: the sign of the speed only.
double VoltageSigma(double speed) { return speed < 0 ? -1.0 : 1.0; }

// Finite is called for its check alone; the values it returns are dropped.
void RequireFinite(double a, double b) {
    Finite(a);
    Finite(b);
}

// Keeps a current squared from going below zero before its root is taken. A NaN fails the
// comparison and passes through unchanged.
double NonNegative(double x) { return x < 0 ? 0 : x; }

// Beyond the maximum speed (rpm for a rotary motor, m/s for a linear one) every limit is 0.
bool BeyondMaxSpeed(bool rotary, double speed, double Wrmax) {
    // The small slack keeps a point lying exactly on the maximum speed, such as point 38 of the
    // curve fill, from being cut off by rounding. For 3000 rpm the bound is about 314.159 rad/s,
    // applied to both directions of motion.
    const double bound = (rotary ? Wrmax * 6.2831854 / 60 : Wrmax) + 0.00001;
    return std::fabs(speed) > Finite(bound);
}

// Which of three limits governs: the second wins a tie with the first, the third only when lower.
size_t Lowest(const double (&T)[3]) {
    // Returns an index, so callers must list torques, currents and temperatures in the same order.
    size_t g = T[0] >= T[1] ? 1 : 0;
    if (T[2] < T[g]) {
        g = 2;
    }
    return g;
}

}  // namespace

MotorTSModel::MotorTSModel() {
    // With both lists full of true, the compatibility check passes until the feedback setters
    // narrow them.
    mbolMotFeedback.fill(true);
    mbolAmpFeedback.fill(true);
    mbolExitPretestOnErr = true;
    mintMotorType = 0;
    mintDriveVLModel = 0;
}

// ---- Motor type and voltage-limit model -------------------------------------------------------

bool MotorTSModel::SetMotorTypeString(std::string& MotorType) {
    // The caller's string itself is upper-cased. An unknown name replaces the earlier type with a
    // negative one, so a failed call does not leave the old setting in force.
    detail::UpperCase(MotorType);
    mintMotorType = detail::MotionTypeOf(MotorType);
    return mintMotorType >= 0 || detail::RejectType("MotorTSModel: Invalid motor type Specified: " + MotorType);
}

bool MotorTSModel::SetMotorTypeInt(int16_t MotorType) {
    // Only 0 and 1 are kept; another number is stored as -1 and then reported with its original
    // value.
    mintMotorType = (MotorType == 0 || MotorType == 1) ? MotorType : -1;
    return mintMotorType >= 0 ||
           detail::RejectType("MotorTSModel: Invalid motor type Specified: " + std::to_string(MotorType));
}

bool MotorTSModel::SetDriveVLModelString(std::string& DriveVoltageLimitModelType) {
    detail::UpperCase(DriveVoltageLimitModelType);
    const std::string& k = DriveVoltageLimitModelType;
    // The names are matched whole after upper-casing. 1 stands for the digital group and 0 for the
    // analog one; anything else becomes -1, and the earlier choice is lost.
    if (k == "SBC" || k == "DIGITAL" || k == "SINE" || k == "SINUSIODAL") {
        mintDriveVLModel = 1;
    } else if (k == "VTQ" || k == "VELTRANE" || k == "SIXSTATE" || k == "ANALOG") {
        mintDriveVLModel = 0;
    } else {
        mintDriveVLModel = -1;
    }
    return mintDriveVLModel >= 0 ||
           detail::RejectType("MotorTSModel: Invalid Drive Voltage Limit Model type Specified: " + k);
}

bool MotorTSModel::SetDriveVLModelInt(int16_t DriveVoltageLimitModel) {
    mintDriveVLModel = (DriveVoltageLimitModel == 0 || DriveVoltageLimitModel == 1) ? DriveVoltageLimitModel : -1;
    return mintDriveVLModel >= 0 ||
           detail::RejectType("MotorTSModel: Invalid Drive Voltage Limit Model type Specified: " +
                              std::to_string(DriveVoltageLimitModel));
}

std::string MotorTSModel::Version() const { return "Servo Motor Torque-Speed and Thermal Model by KVD"; }

void MotorTSModel::SetReferenceParameters(const std::string& Dname, const std::string& Mname,
                                          const std::string& WindNum, const std::string& ThermCondition, double Lmax,
                                          double Lmin, double Weight, double BrakeWeight, double BrakeInertia,
                                          double TwMax) {
    mReference.Dname = Dname;
    mReference.Mname = Mname;
    mReference.WindNum = WindNum;
    mReference.ThermCondition = ThermCondition;
    mReference.Lmax = Lmax;
    mReference.Lmin = Lmin;
    mReference.Weight = Weight;
    mReference.BrakeWeight = BrakeWeight;
    mReference.BrakeInertia = BrakeInertia;
    // The winding maximum goes to the model's own field, while the rest of the data is grouped in
    // mReference.
    mdblTwMax = TwMax;
}

// ---- Feedback ---------------------------------------------------------------------------------

bool MotorTSModel::CheckMotorAndAmpFeedbackComp() const {
    bool any = false;
    for (size_t i = 0; i < mbolMotFeedback.size(); ++i) {
        // A match needs the same position set in both lists: a motor with resolver only fits a
        // drive with encoder and resolver, since both have position 1 set.
        any = any || (mbolMotFeedback[i] && mbolAmpFeedback[i]);
    }
    return any;
}

void MotorTSModel::SetMotFeedbackComp(bool bolIncEncFeedback, bool bolResFeedback, bool bolRendat, bool bolEndat,
                                      bool bolSincos, bool bolHallOnly) {
    // The order must stay that of SetAmpFeedbackComp, because the two lists are compared position
    // by position.
    mbolMotFeedback = {bolIncEncFeedback, bolResFeedback, bolRendat, bolEndat, bolSincos, bolHallOnly};
}

void MotorTSModel::SetAmpFeedbackComp(bool bolIncEncFeedback, bool bolResFeedback, bool bolRendat, bool bolEndat,
                                      bool bolSincos, bool bolHallOnly) {
    mbolAmpFeedback = {bolIncEncFeedback, bolResFeedback, bolRendat, bolEndat, bolSincos, bolHallOnly};
}

// ---- Motor and drive --------------------------------------------------------------------------

void MotorTSModel::SetMotorParameters(double Kb, double Rm, double Lm, double Vm, double Jm, double Rthwa, double Rthwc,
                                      double Bm, double Tfm, double Twr, double Tamb, double Wrmax, double Np,
                                      int16_t Denable, int16_t Aenable, double SpeedInc, double Rptc, double Pbl,
                                      double MaxIdIm, double MaxImId, double MaxTmargin, std::string MotorType) {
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
    // The motor voltage serves as the limit until a drive setter puts the supply voltage in its
    // place. The last setter called wins, so setting the motor after the drive brings the motor
    // voltage back.
    mdblVlim = Vm;
    // Resistance growth from ambient to the rated winding temperature: with 155 and 25 degrees it
    // is 130 * 0.00393 + 1, about 1.511.
    mdblResFactor = (Twr - Tamb) * 0.00393 + 1;
    // MotorType is this method's own copy, so the upper-casing does not reach the caller. The
    // result is dropped; a rejected type shows in the negative mintMotorType.
    SetMotorTypeString(MotorType);
}

void MotorTSModel::SetTransistorParameters(double Idsmax, double Rdscold, double Tjmax, double Jtc, double Rthjc,
                                           double Rthce) {
    mdblIdsmax = Idsmax;
    // FillDriveLossArrays starts from this cold resistance and raises it with the junction
    // temperature through mdblJtc.
    mdblRdscold = Rdscold;
    mdblTjmax = Tjmax;
    mdblJtc = Jtc;
    mdblRthjc = Rthjc;
    mdblRthce = Rthce;
}

void MotorTSModel::SetDriveParametersFull(double Vs, double Sf, double Iclim, double Iplim, double Tmamax, double Csf,
                                          double Rthec, double Rthse, double Rps) {
    // Supplies the thermal and switching data that FillDriveLossArrays needs, but leaves the power
    // caps alone; SetDriveParameters does the reverse. A model that needs both sets has to call
    // both.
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
                                      double MaxContPower, double MaxPeakPower) {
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
                                              double TorqueSatPercent3X, double SatNt, double effNt) {
    mdblIsat1 = Isat1;
    mdblIsat2 = Isat2;
    mdblIsat3 = Isat3;
    mdblTorqueSatPercent2X = TorqueSatPercent2X;
    mdblTorqueSatPercent3X = TorqueSatPercent3X;
    mdblSatNt = SatNt;
    mdblEffNt = effNt;
    // The breakpoints are kept as magnitudes because GetSatKtss_Nm compares them with a magnitude,
    // so both current directions saturate alike.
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
    // Sizes the first parabola so that, when SatNt equals effNt, the effective current at Isat2 is
    // TorqueSatPercent2X percent short. With currents 10, 20 and 30, both turn factors 1 and 10
    // percent, it is 2 / 100, or 0.02.
    mdblSatK2 = Div(p2 * I2, a * a) / 100;
    // Adds only the shortfall at Isat3 that the first parabola does not already give. Continuing
    // that example with 28 percent at Isat3: 8.4 is wanted, the first parabola gives 8, and the
    // remaining 0.4 over 100 makes 0.004.
    mdblSatK3 = Div((p3 / 100 - Div(Div(p2 * I2 * b * b, I3), a * a) / 100) * I3, c * c);
    // The effective current reached at Isat3, where the straight last section starts so that the
    // curve has no jump: 30 - 8 - 0.4 is 21.6 in the example.
    mdblSatK1 = r * s * I3 - mdblSatK2 * b * b - mdblSatK3 * c * c;
    const double k4 = r - 2 * mdblSatK2 * b - 2 * mdblSatK3 * c;
    // The slope of the curve at Isat3, 0.12 in the example. It is held at zero or above so that
    // more current does not give less torque.
    mdblSatK4 = k4 < 0 ? 0 : k4;
}

double MotorTSModel::GetSatKtss_Nm(double IsixState) const {
    // Counts calls, including those that return the unsaturated constant.
    ++mSaturationEvaluations;
    // One zero breakpoint is enough to switch saturation off, which also bypasses the
    // coefficients.
    if (mdblIsat1 == 0 || mdblIsat2 == 0 || mdblIsat3 == 0) {
        return mdblKb;
    }
    const double x = std::fabs(IsixState * mdblEffNt);
    if (x < mSatX1) {
        return mdblKb;
    }
    const double absI = std::fabs(IsixState);
    // mdblInvEffNt * x is the current's magnitude, so t2 is the current less its saturation loss.
    // With the example values and 20 A it is 20 - 0.02 * 100, or 18, and the constant falls to 0.9
    // of mdblKb.
    const double t2 = mdblInvEffNt * x - mdblSatK2 * (x - mSatX1) * (x - mSatX1);
    if (x < mSatX2) {
        return Div(mdblKb * t2, absI);
    }
    if (x < mSatX3) {
        const double t3 = t2 - mdblSatK3 * (x - mSatX2) * (x - mSatX2);
        return Div(mdblKb * t3, absI);
    }
    // Past the third breakpoint the curve goes on as a straight line: at 40 A the example gives
    // 21.6 + 1.2, or 22.8, and so 0.57 of mdblKb.
    const double t4 = mdblSatK1 + mdblSatK4 * (x - mSatX3);
    return Div(mdblKb * t4, absI);
}

double MotorTSModel::GetSatKtsinepeak_Nm(double Isinepeak) const {
    // The factor is applied twice on purpose: once to turn the sine-peak current into the
    // six-state one for the lookup, and once to express the constant per sine-peak ampere. 100 A
    // is looked up at about 86.6 A.
    return GetSatKtss_Nm(kSqrt3Computed * Isinepeak / 2) * kSqrt3Computed / 2;
}

double MotorTSModel::GetSatKtsinepeak_OzIn(double Isinepeak) const {
    return GetSatKtss_Nm(kSqrt3Computed * Isinepeak / 2) * kSqrt3Computed * kNmToOzIn / 2;
}

// ---- Limits: shared pieces --------------------------------------------------------------------

namespace {

// Bounds both the memory and the linear search in FindKeptLimit.
constexpr std::size_t kMaxKeptLimits = 512;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

const MotorTSModel::KeptLimit* MotorTSModel::FindKeptLimit(int kind, double speed, double acc) {
    // The key must hold each model parameter that the kept limits depend on. A parameter used by
    // VoltageLimit or WindingLimit but missing here would let a changed model return old results.
    mLimitKey.assign({mdblB,    mdblTf,        mdblJm,    mdblDenable, mdblPbl,   mdblNp,    mdblLm,
                      mdblRm,   mdblResFactor, mdblVlim,  mdblRthwa,   mdblRthwc, mdblTamb,  mdblTwr,
                      mdblRptc, mdblKb,        mdblIsat1, mdblIsat2,   mdblIsat3, mdblEffNt, mdblInvEffNt,
                      mSatX1,   mSatX2,        mSatX3,    mdblSatK1,   mdblSatK2, mdblSatK3, mdblSatK4});
    // Compared bit for bit: -0 and 0, or two NaNs, are not taken for each other.
    if (mLimitKey.size() != mKeptLimitsKey.size() ||
        std::memcmp(mLimitKey.data(), mKeptLimitsKey.data(), mLimitKey.size() * sizeof(double)) != 0) {
        // A changed parameter makes the whole list stale, so it is emptied. The swap stores the
        // new key without copying it; the old one left in mLimitKey is overwritten by the next
        // assign.
        mKeptLimitsKey.swap(mLimitKey);
        mKeptLimits.clear();
        return nullptr;
    }
    // The returned pointer goes into the vector and is valid only until the list next changes, so
    // callers copy the fields at once.
    for (const KeptLimit& k : mKeptLimits)
        if (k.Kind == kind && SameBits(k.Speed, speed) && SameBits(k.Acc, acc)) return &k;
    return nullptr;
}

void MotorTSModel::KeepLimit(int kind, double speed, double acc, double T, double current, double Tc, double Tw) {
    // A full list is dropped as a whole instead of replacing single entries; dropped limits are
    // simply computed again.
    if (mKeptLimits.size() == kMaxKeptLimits) mKeptLimits.clear();
    mKeptLimits.push_back({kind, speed, acc, T, current, Tc, Tw});
}

// Reference is 25 degrees: a rated winding temperature of 125 gives 1.393 times mdblRm.
double MotorTSModel::HotResistance() const { return mdblRm + mdblRm * 0.00393 * (mdblTwr - 25); }

void MotorTSModel::LimitTemperatures(double Pcu, double Pml, double& Tc, double& Tw) const {
    // Both losses pass through the case, but only the copper loss heats the winding above it. Tw
    // builds on Tc, so Tc has to be set first.
    Tc = (Pcu + Pml) * (mdblRthwa - mdblRthwc) + mdblTamb;
    Tw = Pcu * mdblRthwc + Tc;
}

// ---- Limits, one implementation for both motions -----------------------------------------------

template <MotorTSModel::Motion K>
double MotorTSModel::DLLimit(double speed, double acc) {
    RequireFinite(speed, acc);
    const MotionTerms u(*this, K);
    const LimitStart s = u.Start(speed, acc, CurrentSigma(speed, acc));
    const double Rhot = HotResistance();
    mLimits.mdblDLCurrent = mdblIclim;
    const double T = u.SinePeakForce(mdblIclim) + s.TL + s.Tj;
    // The factor 3 / 4 is the square of sqrt(3) / 2, which turns the sine-peak current into the
    // six-state one: 10 A gives 75 * Rhot.
    const double Pcu = 3 * mdblIclim * mdblIclim * Rhot / 4;
    LimitTemperatures(Pcu, u.LossPower(s), mLimits.mdblDLTc, mLimits.mdblDLTw);
    return T;
}

// The six-state current that holds the winding at its rated rise over ambient (Rptc^2 times that
// rise for the peak), less the rise of the mechanical loss.
template <MotorTSModel::Motion K>
double MotorTSModel::WindingLimit(double speed, double acc, bool peak) {
    // Each variant needs its own number in the list shared with VoltageLimit: that method uses 0
    // to 2, this one 4 and 5 for continuous and 6 and 7 for peak.
    const int kind = 4 + (K == Motion::Rotary ? 0 : 1) + (peak ? 2 : 0);
    if (const KeptLimit* kept = FindKeptLimit(kind, speed, acc)) {
        // A hit also restores the fields a full computation would have set, because ContWithin and
        // PeakWithin read them right after the call.
        if (peak) {
            mLimits.mdblRLCurrent = kept->Current;
        } else {
            mLimits.mdblPLCurrent = kept->Current;
            mLimits.mdblPLTc = kept->Tc;
            mLimits.mdblPLTw = kept->Tw;
        }
        return kept->T;
    }
    RequireFinite(speed, acc);
    const MotionTerms u(*this, K);
    const LimitStart s = u.Start(speed, acc, CurrentSigma(speed, acc));
    const double Rhot = HotResistance();
    const double Pml = u.SpeedLossPower(s.v);
    const double r = peak ? mdblRptc : 1.0;
    // With 155 and 25 degrees the continuous budget is 130 degrees; a peak ratio of 2 raises it to
    // 520. The rise caused by mechanical loss is taken off unscaled in both cases.
    const double rise = r * r * (mdblTwr - mdblTamb) - (mdblRthwa - mdblRthwc) * Pml;
    // If mechanical loss uses up the budget, the current is zero and the limit consists of the
    // loss and acceleration terms alone.
    const double Iss = Sqrt(NonNegative(Div(Div(rise, Rhot), mdblRthwa)));
    const double T = u.FromNm(Kss(Iss) * Iss) + s.TL + s.Tj;
    if (peak) {
        mLimits.mdblRLCurrent = 2 * Iss / kSqrt3;
        // The peak limit records no temperatures; the zeros are placeholders that the peak branch
        // of a hit does not read.
        KeepLimit(kind, speed, acc, T, mLimits.mdblRLCurrent, 0, 0);
        return T;
    }
    mLimits.mdblPLCurrent = 2 * Iss / kSqrt3;
    const double Pcu = 3 * mLimits.mdblPLCurrent * mLimits.mdblPLCurrent * Rhot / 4;
    LimitTemperatures(Pcu, Pml, mLimits.mdblPLTc, mLimits.mdblPLTw);
    KeepLimit(kind, speed, acc, T, mLimits.mdblPLCurrent, mLimits.mdblPLTc, mLimits.mdblPLTw);
    return T;
}

template <MotorTSModel::Motion K>
double MotorTSModel::CLLimit(double speed, double acc) {
    RequireFinite(speed, acc);
    const MotionTerms u(*this, K);
    const LimitStart s = u.Start(speed, acc, CurrentSigma(speed, acc));
    // The current is fixed by the drive, so there is nothing to iterate or to keep, and no
    // temperature is recorded.
    mLimits.mdblCLCurrent = mdblIplim;
    return u.SinePeakForce(mdblIplim) + s.TL + s.Tj;
}

// A linear motor has the analog model only.
template <MotorTSModel::Motion K>
double MotorTSModel::VLLimit(double speed, double acc) {
    if (K == Motion::Linear || IsAnAnalogAmp()) {
        return VoltageLimit<K, false>(speed, acc);
    }
    if (IsADigitalAmp()) {
        // Names the rotary motion outright because a linear motor has already returned. Passing K
        // would also instantiate a linear digital version.
        return VoltageLimit<Motion::Rotary, true>(speed, acc);
    }
    // With neither model set, the limit is reported as 0 and the voltage fields of mLimits keep
    // their earlier values.
    ShowLibraryMessageBox("Error - Amplifier VoltageLimitModel Type is not set properly", kLibraryName,
                          kMsgBoxCritical);
    return 0;
}

// The analog model (either motion) or the digital one (rotary): four fixed-point steps from zero
// current, each giving the torque (force) at the current and from it the next current.
template <MotorTSModel::Motion K, bool Digital>
double MotorTSModel::VoltageLimit(double speed, double acc) {
    const int kind = (K == Motion::Rotary ? 0 : 1) + (Digital ? 2 : 0);
    if (const KeptLimit* kept = FindKeptLimit(kind, speed, acc)) {
        mLimits.mdblVLCurrent = kept->Current;
        mLimits.mdblVLTc = kept->Tc;
        mLimits.mdblVLTw = kept->Tw;
        return kept->T;
    }
    RequireFinite(speed, acc);
    const MotionTerms u(*this, K);
    const LimitStart s = u.Start(speed, acc, VoltageSigma(speed));
    // This field doubles as the iteration variable, so the result of an earlier call must be
    // cleared first.
    mLimits.mdblVLCurrent = 0;
    double q = 0, a = 0;
    if constexpr (Digital) {
        const double x = mdblNp * s.v * mdblLm;
        const double r = mdblRm * mdblResFactor;
        // Leading coefficient of the quadratic solved in the loop. It depends on speed and
        // resistance but not on current, so it is computed once.
        a = x * x / 16 + r * r / 4;
    } else {
        // Electrical speed times inductance: Np is the pole count of a rotary motor, the pole
        // pitch (mm) of a linear one.
        const double x = u.rotary ? mdblNp * mdblLm * s.v : Div((2 * mdblLm) * kPi * 1000 * s.v, mdblNp);
        // Ratio of the inductive to the resistive part of the impedance; its square plus 1 reduces
        // the available voltage in each step below.
        q = Div(Div(x / 4 / kPi, mdblRm), mdblResFactor);
    }
    double T = 0;
    for (int k = 0; k < 4; ++k) {
        const double I = mLimits.mdblVLCurrent;
        // The constant is taken at the current of the previous step, which is how saturation
        // enters the iteration. Without saturation the second step repeats the first and the loop
        // ends.
        const double kss = Kss(I);
        if constexpr (Digital) {
            const double K2 = Ktpk(I);
            const double b = kss * mdblRm * mdblResFactor * s.sigma * s.v / kSqrt3Computed;
            const double c = ((kss * s.v) * (kss * s.v) - mdblVlim * mdblVlim) / 3;
            const double D = Finite(b * b - 4 * a * c);
            // A negative discriminant means the voltage allows no current at this speed, so only
            // the loss and acceleration terms remain. Otherwise the larger root is used, the one
            // with the plus sign before the square root.
            T = D < 0 ? s.TL + s.Tj : Div(K2 * (std::sqrt(D) - b) / 2, a) + s.TL + s.Tj;
        } else {
            const double kt = u.rotary ? Ktpk(I) : kss;
            T = Div(Div((mdblVlim - s.sigma * s.v * kss) / (q * q + 1) * kt, mdblRm), mdblResFactor) + s.TL + s.Tj;
        }
        // The loss and acceleration terms must come off again before the torque is turned into a
        // current, since they are not produced by it. The factor 2 / sqrt(3) makes it a sine-peak
        // current.
        mLimits.mdblVLCurrent = u.ToNm(Div(2 * (T - s.TL - s.Tj) / kSqrt3, kss));
        if (mLimits.mdblVLCurrent == I) {
            break;  // a fixed point: the remaining iterations repeat this one
        }
    }
    const double I = mLimits.mdblVLCurrent;
    const double Pcu = 3 * I * I * mdblRm * mdblResFactor / 4;
    LimitTemperatures(Pcu, u.LossPower(s), mLimits.mdblVLTc, mLimits.mdblVLTw);
    // Kept only after the temperatures are set, so that a later hit can restore them with the
    // current.
    KeepLimit(kind, speed, acc, T, mLimits.mdblVLCurrent, mLimits.mdblVLTc, mLimits.mdblVLTw);
    return T;
}

// The torque (force) that maxPower leaves after the acceleration power (no limit below 1 W).
template <MotorTSModel::Motion K>
double MotorTSModel::PowerLimit(double maxPower, double value, double speed, double acc) const {
    const MotionTerms u(*this, K);
    const double Pacc = u.ToNm(acc * mdblJm * speed);
    const double Pavail = maxPower - Pacc;
    const double Pshaft = u.ToNm(value * speed);
    // At standstill the shaft power is 0 and an active cap leaves its full value, so this returns
    // before the division by speed.
    if (maxPower < 1 || Finite(Pshaft) <= Finite(Pavail)) {
        return value;
    }
    // With no acceleration, a cap of 1000 W on a point that would need 2000 W halves the torque or
    // force.
    return Div(u.FromNm(Pavail), speed);
}

template <MotorTSModel::Motion K>
double MotorTSModel::ContWithin(double speed, double acc, double Wrmax) {
    RequireFinite(speed, acc);
    if (BeyondMaxSpeed(K == Motion::Rotary, speed, Wrmax)) {
        // Past the maximum speed the single limits are not computed, so the results are cleared
        // here to keep those of an earlier point from being read.
        mLimits.mdblContCurrent = 0;
        mLimits.mdblContTw = 0;
        mLimits.mdblContTc = 0;
        mLimits.mdblContTorque = 0;
        return 0;
    }
    // The calls fill the fields of mLimits that the arrays below read, so they must come first.
    // The order voltage, winding, drive has to be the same in each array, as one index picks from
    // them all.
    const double T[3] = {Finite(VLLimit<K>(speed, acc)), Finite(WindingLimit<K>(speed, acc, false)),
                         Finite(DLLimit<K>(speed, acc))};
    const LimitBookkeeping& b = mLimits;
    const double current[3] = {b.mdblVLCurrent, b.mdblPLCurrent, b.mdblDLCurrent};
    const double Tw[3] = {b.mdblVLTw, b.mdblPLTw, b.mdblDLTw};
    const double Tc[3] = {b.mdblVLTc, b.mdblPLTc, b.mdblDLTc};
    const size_t g = Lowest(T);
    mLimits.mdblContCurrent = current[g];
    mLimits.mdblContTw = Tw[g];
    mLimits.mdblContTc = Tc[g];
    if constexpr (K == Motion::Rotary) {
        // The power cap lowers only the torque; current and temperatures stay those of the
        // governing limit before the cap.
        mLimits.mdblContTorque = mdFctContPowerLimitTorque(T[g], speed, acc);
    } else {
        mLimits.mdblContTorque = mdFctContPowerLimitForce(T[g], speed, acc);
    }
    return mLimits.mdblContTorque;
}

template <MotorTSModel::Motion K>
double MotorTSModel::PeakWithin(double speed, double acc, double Wrmax) {
    RequireFinite(speed, acc);
    if (BeyondMaxSpeed(K == Motion::Rotary, speed, Wrmax)) {
        mLimits.mdblPeakCurrent = 0;
        mLimits.mdblPeakTorque = 0;
        return 0;
    }
    // For the peak the drive's peak current and the raised winding limit take the place of the two
    // continuous ones. No temperatures are passed on for this case.
    const double T[3] = {Finite(VLLimit<K>(speed, acc)), Finite(CLLimit<K>(speed, acc)),
                         Finite(WindingLimit<K>(speed, acc, true))};
    const double current[3] = {mLimits.mdblVLCurrent, mLimits.mdblCLCurrent, mLimits.mdblRLCurrent};
    const size_t g = Lowest(T);
    mLimits.mdblPeakCurrent = current[g];
    mLimits.mdblPeakTorque = PowerLimit<K>(mdblMaxPeakPower, T[g], speed, acc);
    return mLimits.mdblPeakTorque;
}

double MotorTSModel::MotorContWithin(double speed, double acc, double Wrmax) {
    // A motor that is not linear is treated as rotary, including one whose type was rejected.
    return IsaLinearMotor() ? ContWithin<Motion::Linear>(speed, acc, Wrmax)
                            : ContWithin<Motion::Rotary>(speed, acc, Wrmax);
}

double MotorTSModel::MotorPeakWithin(double speed, double acc, double Wrmax) {
    return IsaLinearMotor() ? PeakWithin<Motion::Linear>(speed, acc, Wrmax)
                            : PeakWithin<Motion::Rotary>(speed, acc, Wrmax);
}

double MotorTSModel::GetContCurrent(double Speed, double Acc) {
    // Called for what it leaves in mLimits; the torque it returns is dropped. The call therefore
    // also replaces the continuous results of an earlier point.
    MotorContWithin(Speed, Acc, mdblWrmax);
    return mLimits.mdblContCurrent;
}

double MotorTSModel::GetPeakCurrent(double Speed, double Acc) {
    MotorPeakWithin(Speed, Acc, mdblWrmax);
    return mLimits.mdblPeakCurrent;
}

// ---- Limits: rotary ---------------------------------------------------------------------------

double MotorTSModel::GetDLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss) {
    // The rotary entry points fix the motion themselves and do not look at the configured motor
    // type.
    return DLLimit<Motion::Rotary>(SpeedRadsps, AccRadspss);
}

double MotorTSModel::GetPLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss) {
    return WindingLimit<Motion::Rotary>(SpeedRadsps, AccRadspss, false);
}

double MotorTSModel::GetRLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss) {
    return WindingLimit<Motion::Rotary>(SpeedRadsps, AccRadspss, true);
}

double MotorTSModel::GetCLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss) {
    return CLLimit<Motion::Rotary>(SpeedRadsps, AccRadspss);
}

double MotorTSModel::GetVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss) {
    return VLLimit<Motion::Rotary>(SpeedRadsps, AccRadspss);
}

double MotorTSModel::GetAnalogVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss) {
    // Uses the analog model directly, whatever voltage-limit model the drive is set to, and writes
    // the same voltage fields as GetVLTorqueAtRadsPerSec.
    return VoltageLimit<Motion::Rotary, false>(SpeedRadsps, AccRadspss);
}

double MotorTSModel::GetDigitalVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss) {
    return VoltageLimit<Motion::Rotary, true>(SpeedRadsps, AccRadspss);
}

double MotorTSModel::mdFctContPowerLimitTorque(double Torque, double SpeedRadsps, double AccRadspss) const {
    return PowerLimit<Motion::Rotary>(mdblMaxContPower, Torque, SpeedRadsps, AccRadspss);
}

double MotorTSModel::mdFctContPowerLimitForce(double Force, double Speed_mps, double Acc_mpss) const {
    return PowerLimit<Motion::Linear>(mdblMaxContPower, Force, Speed_mps, Acc_mpss);
}

double MotorTSModel::GetDPPLTorqueAtRadsPerSec(double ShaftTorque, double SpeedRadsps, double AccRadspss) const {
    // Applies the peak power cap to a torque the caller supplies, without touching mLimits.
    return PowerLimit<Motion::Rotary>(mdblMaxPeakPower, ShaftTorque, SpeedRadsps, AccRadspss);
}

double MotorTSModel::GetContTorque(double SpeedRadsps, double AccRadspss) {
    // The speed is in rad/s while mdblWrmax is in rpm; BeyondMaxSpeed converts the bound before
    // comparing.
    return ContWithin<Motion::Rotary>(SpeedRadsps, AccRadspss, mdblWrmax);
}

double MotorTSModel::GetPeakTorque(double SpeedRadsps, double AccRadspss) {
    return PeakWithin<Motion::Rotary>(SpeedRadsps, AccRadspss, mdblWrmax);
}

// ---- Limits: linear ---------------------------------------------------------------------------

double MotorTSModel::GetDLForceAtMPerSec(double Speed_mps, double Acc_mpss) {
    return DLLimit<Motion::Linear>(Speed_mps, Acc_mpss);
}

double MotorTSModel::GetPLForceAtMPerSec(double Speed_mps, double Acc_mpss) {
    return WindingLimit<Motion::Linear>(Speed_mps, Acc_mpss, false);
}

double MotorTSModel::GetRLForceAtMPerSec(double Speed_mps, double Acc_mpss) {
    return WindingLimit<Motion::Linear>(Speed_mps, Acc_mpss, true);
}

double MotorTSModel::GetCLForceAtMPerSec(double Speed_mps, double Acc_mpss) {
    return CLLimit<Motion::Linear>(Speed_mps, Acc_mpss);
}

double MotorTSModel::GetVLForceAtMPerSec(double Speed_mps, double Acc_mpss) {
    // Comes out as the analog model whatever the drive setting, because VLLimit decides on the
    // motion first.
    return VLLimit<Motion::Linear>(Speed_mps, Acc_mpss);
}

double MotorTSModel::GetDPPLForceAtMPerSec(double carForce, double Speed_mps, double Acc_mpss) const {
    return PowerLimit<Motion::Linear>(mdblMaxPeakPower, carForce, Speed_mps, Acc_mpss);
}

double MotorTSModel::GetContForce(double Speed_mps, double Acc_mpss) {
    // For a linear motor mdblWrmax is taken as m/s, the unit of the speed argument, so no
    // conversion takes place.
    return ContWithin<Motion::Linear>(Speed_mps, Acc_mpss, mdblWrmax);
}

double MotorTSModel::GetPeakForce(double Speed_mps, double Acc_mpss) {
    return PeakWithin<Motion::Linear>(Speed_mps, Acc_mpss, mdblWrmax);
}

}  // namespace Dynastrel_V4
