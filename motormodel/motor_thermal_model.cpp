#include "motormodel/motor_thermal_model.h"

#include <cmath>
#include <cstring>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_model_error.h"
#include "motormodel/motor_model_format.h"
#include "motormodel/motor_performance_check.h"
#include "motormodel/motor_ts_model.h"

namespace Dynastrel_V4 {

using detail::Div;
using detail::Finite;

namespace {

constexpr size_t kHistoryBlock = 50;

// What a motor's thermal data may physically hold: resistances in K/W, time constants in s
// (0 for none; from a hundredth of a second to about four months).
constexpr double kMaxThermalResistance = 1e4;
constexpr double kMinTimeConstant = 0.01;
constexpr double kMaxTimeConstant = 1e7;

// Time steps of one segment at most: a long segment takes longer steps, which the exact decay
// of each step keeps stable, so that a check takes a bounded time whatever the data hold.
constexpr long long kMaxStepsPerSegment = 10000;

void CheckThermalValue(const char* what, double value, double low, double high, bool zeroAllowed) {
    if (std::isfinite(value) && ((zeroAllowed && value == 0) || (value >= low && value <= high))) {
        return;
    }
    throw MotorModelError(std::string("The ") + what + " " + detail::FormatDefaultNumber(value) + " is outside " +
                          detail::FormatDefaultNumber(low) + " to " + detail::FormatDefaultNumber(high) + ".");
}

// Decay factor of a rise over d with time constant tau; 0 without a time constant.
double Decay(double d, double tau) { return tau == 0 ? 0 : Finite(std::exp(-d / tau)); }

// The rise at the start of the periodic state, from the rises at the start and end of a simulated
// period over which a rise decays by e.
double PeriodicRise(double e, double start, double end) {
    return e > 0.9 ? (start + end) / 2 : (end - e * start) / (1 - e);
}

}  // namespace

MotorThermalModel::MotorThermalModel()
    : mdblTwHist(kHistoryBlock + 1), mdblTcHist(kHistoryBlock + 1), mdblTimeHist(kHistoryBlock + 1) {}

MotorTSModel& MotorThermalModel::Motor() const { return detail::Linked(mobjMotor); }

MotorPerformanceCheck& MotorThermalModel::PerformanceCheck() const { return detail::Linked(mobjPerformanceCheck); }

// ---- Setters ----------------------------------------------------------------------------------

void MotorThermalModel::SetThermalControls(bool Denable, bool Aenable) {
    mbolLastCheckKept = false;
    mbolDenable = Denable;
    mbolAenable = Aenable;
}

void MotorThermalModel::SetThermalParameters(double Rthwa, double Rthwc, double Tauwnd, double Taumc) {
    mbolLastCheckKept = false;
    CheckThermalValue("thermal resistance winding to ambient", Rthwa, 0, kMaxThermalResistance, false);
    CheckThermalValue("thermal resistance winding to case", Rthwc, 0, kMaxThermalResistance, false);
    CheckThermalValue("winding thermal time constant (s)", Tauwnd, kMinTimeConstant, kMaxTimeConstant, true);
    CheckThermalValue("motor thermal time constant (s)", Taumc, kMinTimeConstant, kMaxTimeConstant, true);
    mdblRthwa = Rthwa;
    mdblRthwc = Rthwc;
    mdblTauwnd = Tauwnd;
    mdblTaumc = Taumc;
}

void MotorThermalModel::SetThermalConditions(double Pml, double Prl, double Psl, double Ptl, double Tamb) {
    mbolLastCheckKept = false;
    mdblPml = Pml;
    mdblPrl = Prl;
    mdblPsl = Psl;
    mdblPtl = Ptl;
    mdblTamb = Tamb;
}

void MotorThermalModel::SetTemperatureLimits(double Twr, double Twostart, double TwMax, double TcMax, double TcMin) {
    mbolLastCheckKept = false;
    mdblTwr = Twr;
    mdblTwostart = Twostart;
    mdblTwMax = TwMax;
    mdblTcMax = TcMax;
    mdblTcMin = TcMin;
}

void MotorThermalModel::SetInterationParameters(double DtRatio, double ConvFraction, int16_t MaxConvLoops) {
    mbolLastCheckKept = false;
    mdblDtRatio = DtRatio;
    mdblConvFraction = ConvFraction;
    mintMaxConvLoops = MaxConvLoops;
}

MotorThermalModel::State MotorThermalModel::GetState() const {
    State s;
    s.Tw = mdblTw;
    s.Tc = mdblTc;
    s.TwPrev = mdblTwPrev;
    s.TcPrev = mdblTcPrev;
    s.Prl = mdblPrl;
    s.Pml = mdblPml;
    s.Dt = mdblDt;
    s.Time = mdblTime;
    s.TwSSOn = mdblTwSSOn;
    s.TwSSOff = mdblTwSSOff;
    s.TcSSOn = mdblTcSSOn;
    s.TcSSOff = mdblTcSSOff;
    s.TcEndOn = mdblTcEndOn;
    s.TcEndOff = mdblTcEndOff;
    s.TwPeriodic = mdblTwPeriodic;
    s.TcPeriodic = mdblTcPeriodic;
    s.CycleNeeded = mbolCycleNeeded;
    return s;
}

// ---- Time stepping ----------------------------------------------------------------------------

void MotorThermalModel::mSubComputeTimeStep() {
    const double X = mdblTauwnd != 0 ? mdblTauwnd : (mdblTaumc != 0 ? mdblTaumc : 1000);
    mdblDt = Div(X, mdblDtRatio);
}

void MotorThermalModel::ComputeLosses() {
    mdblPcu = mbolEnergised ? mdblPrl * ((mdblTw - 25) * 0.00393 + 1) : 0;
    mdblPother = mdblPsl;
    if (mbolEnergised) {
        mdblPother += mdblPtl;
        if (mbolDenable) {
            mdblPother += mdblPml;
        }
    }
}

double MotorThermalModel::CaseDecay(double d) const { return Decay(d, mdblTaumc); }

double MotorThermalModel::WindingDecay(double d) const { return Decay(d, mdblTauwnd); }

void MotorThermalModel::mSubThermalTimeStep(double d) { StepWithDecay(d, CaseDecay(d), WindingDecay(d)); }

void MotorThermalModel::StepWithDecay(double d, double ec, double ew) {
    mdblRiseWC = mdblTw - mdblTc;
    mdblRiseCA = mdblTc - mdblTamb;
    ComputeLosses();
    mdblRiseCANew = (mdblPother + mdblPcu) * (mdblRthwa - mdblRthwc) * (1 - ec) + ec * mdblRiseCA;
    mdblRiseWCNew = mdblPcu * mdblRthwc * (1 - ew) + ew * mdblRiseWC;
    mdblTwPrev = mdblTw;
    mdblTcPrev = mdblTc;
    mdblTw = mdblRiseCANew + mdblRiseWCNew + mdblTamb;
    mdblTc = mdblRiseCANew + mdblTamb;
    mdblTime += d;
}

void MotorThermalModel::Init() {
    mbolLastCheckKept = false;
    mdblTw = mdblTwostart;
    mdblTc = mdblTwostart;
    mdblTwPrev = mdblTwostart;
    mdblTcPrev = mdblTwostart;
    mdblTcEndOn = mdblTamb;
    mdblTcEndOff = mdblTamb;
    mdblTime = 0;
    mbolEnergised = true;
    mSubComputeTimeStep();
}

// ---- Steady states and the duty cycle ---------------------------------------------------------

// The winding's steady state with the present losses, starting from the ambient.
double MotorThermalModel::SteadyWinding() {
    const double CF = mdblConvFraction;
    mdblTw = mdblTamb;
    int count = 0;
    for (;;) {
        const double old = mdblTw;
        ComputeLosses();
        mdblTw = mdblTamb + (mdblPother + mdblPcu) * (mdblRthwa - mdblRthwc) + mdblPcu * mdblRthwc;
        ++count;
        if (((1 - CF) * old < mdblTw && mdblTw < (1 + CF) * old) || count > mintMaxConvLoops) {
            break;
        }
    }
    return mdblTw;
}

void MotorThermalModel::mSubComputeSteadyStates() {
    const bool energised = mbolEnergised;
    mbolEnergised = true;
    mdblTwSSOn = SteadyWinding();
    mdblTcSSOn = mdblTamb + (mdblPother + mdblPcu) * (mdblRthwa - mdblRthwc);
    mbolEnergised = false;
    mdblTwSSOff = SteadyWinding();
    mdblTcSSOff = mdblTamb + (mdblPother + mdblPcu) * (mdblRthwa - mdblRthwc);
    mbolEnergised = energised;
}

void MotorThermalModel::CheckForNonConvergence() {
    mbolLastCheckKept = false;
    mSubComputeSteadyStates();
    mbolCycleNeeded = false;
    if (mdblTauwnd == 0 && mdblTaumc == 0) {
        mdblDutyOn = 0;
        mdblDutyOff = 0;
    } else if (Finite(mdblTwSSOn) < Finite(mdblTwr)) {
        mdblDutyOn = 1440;
        mdblDutyOff = 0;
    } else if (Finite(mdblTwSSOff) > Finite(mdblTwostart)) {
        mdblDutyOn = 0;
        mdblDutyOff = 1440;
    } else {
        mbolCycleNeeded = true;
    }
}

// A phase from the state at hand, energised or not: marches until the winding passes target
// (upwards when energised), then finds the crossing by secant steps, the time counted from 0;
// false when the march takes more than M² steps (both duty durations then become 0).
bool MotorThermalModel::mbFctRunPhaseToTarget(double target, bool energised) {
    mdblTime = 0;
    mbolEnergised = energised;
    const long long M = mintMaxConvLoops;
    const double CF = mdblConvFraction;
    long long count = 0;
    for (;;) {
        mSubThermalTimeStep(mdblDt);
        ++count;
        if (count > M * M) {
            mdblDutyOn = 0;
            mdblDutyOff = 0;
            return false;
        }
        if (energised ? Finite(mdblTw) > target : Finite(mdblTw) < target) {
            break;
        }
    }
    double d = mdblDt;
    long long refinements = 0;
    for (;;) {
        const double before = mdblTime;
        d = Div(d * (target - mdblTw), mdblTw - mdblTwPrev);
        mSubThermalTimeStep(d);
        ++refinements;
        if (((1 - CF) * mdblTime < before && before < (1 + CF) * mdblTime) || refinements > M) {
            break;
        }
    }
    return true;
}

// The on phase heats the motor up to the rated winding temperature.
void MotorThermalModel::mSubRunOnPhase() {
    if (mbolCycleNeeded && mbFctRunPhaseToTarget(mdblTwr, true)) {
        mdblDutyOn = mdblTime;
        mdblTcEndOn = mdblTc;
    }
}

// The off phase cools it down to the start temperature.
void MotorThermalModel::mSubRunOffPhase() {
    if (mbolCycleNeeded && mbFctRunPhaseToTarget(mdblTwostart, false)) {
        mdblDutyOff = mdblTime;
        mdblTcEndOff = mdblTc;
    }
}

void MotorThermalModel::DetermineOnOffDuration() {
    mbolLastCheckKept = false;
    Init();
    CheckForNonConvergence();
    mdblTw = 60.0;
    mdblTc = 60.0;
    const double CF = mdblConvFraction;
    for (int k = 0;; ++k) {
        const double H = mdblTcEndOn;
        const double C = mdblTcEndOff;
        mSubRunOnPhase();
        mSubRunOffPhase();
        const bool settled = (1 - CF) * H < mdblTcEndOn && mdblTcEndOn < (1 + CF) * H && (1 - CF) * C < mdblTcEndOff &&
                             mdblTcEndOff < (1 + CF) * C;
        if (k > mintMaxConvLoops || settled) {
            break;
        }
    }
}

// ---- Stability over the repeated profile ------------------------------------------------------

void MotorThermalModel::mSubRecordSample() {
    const size_t index = static_cast<size_t>(mintSampleCount);
    if (mdblTwHist.size() < index + 2) {
        const size_t size = mdblTwHist.size() + kHistoryBlock;
        mdblTwHist.resize(size);
        mdblTcHist.resize(size);
        mdblTimeHist.resize(size);
    }
    mdblTwHist[index] = mdblTw;
    mdblTcHist[index] = mdblTc;
    mdblTimeHist[index] = mdblTime;
    ++mintSampleCount;
}

void MotorThermalModel::mSubSimulateSegment(double t, double prl, size_t segment) {
    // The steps of a segment are the same in every period of a check: worked out in the first.
    if (segment == mSegmentSteps.size()) {
        mSubComputeTimeStep();
        const double steps = std::nearbyint(Div(t, mdblDt));
        // A negative count (a negative duration or time step) has no meaning; a large one is cut.
        if (!(steps >= 0)) {
            detail::RaiseInvalidArgument();
        }
        SegmentSteps plan;
        plan.n =
            steps >= static_cast<double>(kMaxStepsPerSegment) ? kMaxStepsPerSegment - 1 : static_cast<long long>(steps);
        plan.dt = Div(t, static_cast<double>(plan.n + 1));
        plan.ec = CaseDecay(plan.dt);
        plan.ew = WindingDecay(plan.dt);
        plan.firstPml = mSegmentPml.size();
        const MotorTSModel& motor = Motor();
        const double span = mdblSegVf - mdblSegVo;
        for (long long k = 1; k <= plan.n + 1; ++k) {
            mSegmentPml.push_back(
                motor.GetPml(mdblSegVo + span * (static_cast<double>(k) - 0.5) / static_cast<double>(plan.n + 1)));
        }
        mSegmentSteps.push_back(plan);
    }
    const SegmentSteps& plan = mSegmentSteps[segment];
    mdblDt = plan.dt;
    for (long long k = 0; k <= plan.n; ++k) {
        mdblPrl = prl;
        mdblPml = mSegmentPml[plan.firstPml + static_cast<size_t>(k)];
        StepWithDecay(mdblDt, plan.ec, plan.ew);
    }
}

void MotorThermalModel::mSubSimulateProfilePass(double& W, double& C) {
    MotorPerformanceCheck& check = PerformanceCheck();
    MotorTSModel& motor = Motor();
    const bool linear = motor.IsaLinearMotor();
    const double J = motor.mdblJm;
    check.ResetIterator(0);
    mdblTime = 0;
    W = -375.0;
    C = -375.0;
    mSubRecordSample();
    size_t segment = 0;
    while (check.NextTSPoint(mdblSegTorque, mdblSegTime, mdblSegVo, mdblSegVf)) {
        // The motor's own inertial torque (force) from the segment's mean acceleration in rad/s^2
        // (m/s^2); a segment without duration adds none.
        if (mdblSegTime != 0) {
            const double accel =
                linear ? Div(mdblSegVf - mdblSegVo, mdblSegTime) : Div((mdblSegVf - mdblSegVo) * kPi / 30, mdblSegTime);
            mdblSegTorque = mdblSegTorque + accel * J;
        }
        if (segment == mSegmentPrl.size()) {
            mSegmentPrl.push_back(motor.GetPrl(mdblSegTorque, 25.0));
        }
        mSubSimulateSegment(mdblSegTime, mSegmentPrl[segment], segment);
        mSubRecordSample();
        if (mdblTw > W) {
            W = mdblTw;
        }
        if (mdblTc > C) {
            C = mdblTc;
        }
        ++segment;
    }
}

void MotorThermalModel::mSubExtrapolatePeriodicStart() {
    const size_t L = static_cast<size_t>(mintSampleCount - 1);
    const double P = mdblTimeHist[L];
    const double ec = CaseDecay(P);
    const double ew = WindingDecay(P);
    const double A = PeriodicRise(ec, mdblTcHist[0] - mdblTamb, mdblTcHist[L] - mdblTamb);
    const double B = PeriodicRise(ew, mdblTwHist[0] - mdblTcHist[0], mdblTwHist[L] - mdblTcHist[L]);
    mdblTcPeriodic = mdblTamb + A;
    mdblTwPeriodic = mdblTamb + A + B;
}

void MotorThermalModel::FormCheckKey(std::vector<double>& key) const {
    key.clear();
    key.insert(key.end(), {mdblTauwnd, mdblTaumc, mdblTcMax, mdblTcMin});
    Motor().AppendThermalKey(key);
    PerformanceCheck().AppendThermalKey(key);
}

bool MotorThermalModel::IsThermallyStable() {
    FormCheckKey(mCheckKey);
    // Compared bit for bit: -0 and 0, or two NaNs, are not taken for each other.
    const bool same = mCheckKey.size() == mLastCheckKey.size() &&
                      std::memcmp(mCheckKey.data(), mLastCheckKey.data(), mCheckKey.size() * sizeof(double)) == 0;
    if (mbolLastCheckKept && same) {
        // The state is that of the last check; the profile's iterator ends where it left it.
        MotorPerformanceCheck& check = PerformanceCheck();
        check.ResetIterator(0);
        double torque = 0, time = 0, vo = 0, vf = 0;
        while (check.NextTSPoint(torque, time, vo, vf)) {
        }
        return mbolLastCheckStable;
    }
    mbolLastCheckKept = false;
    const bool stable = SimulateStability();
    mLastCheckKey.swap(mCheckKey);
    mbolLastCheckStable = stable;
    mbolLastCheckKept = true;
    return stable;
}

bool MotorThermalModel::SimulateStability() {
    if (!(mdblTauwnd > 0) && !(mdblTaumc > 0)) {
        mstrErrorMsg = "Warning - Both motor time constants are zero. Thermal testing was skipped.";
        return true;
    }
    MotorPerformanceCheck& check = PerformanceCheck();
    MotorTSModel& motor = Motor();
    const double R = motor.IsaLinearMotor() ? check.GetRMSInertialForce() + check.GetRMSForce()
                                            : check.GetRMSInertialTorq() + check.GetRMSTorque();
    const double P = check.GetAvePml();
    Init();
    double TwAve = 0, TcAve = 0;
    motor.CalcSteadyStateTemp(TwAve, TcAve, R, P);
    mdblTw = TwAve;
    mdblTc = TcAve;
    mSegmentPrl.clear();
    mSegmentSteps.clear();
    mSegmentPml.clear();

    double W = 0, C = 0;
    for (int pass = 0; pass < 2; ++pass) {
        mintSampleCount = 0;
        mSubSimulateProfilePass(W, C);
        mSubExtrapolatePeriodicStart();
        mdblTw = mdblTwPeriodic;
        mdblTc = mdblTcPeriodic;
        mdblTime = 0;
        mintSampleCount = 0;
    }
    mSubSimulateProfilePass(W, C);

    if (Finite(W) < Finite(mdblTwMax) && Finite(C) < Finite(mdblTcMax)) {
        mstrErrorMsg = "Okay.";
        return true;
    }
    if (C >= mdblTcMax) {
        mstrErrorMsg =
            "Motor Case Temperature Exceeds its Max Temperature of " + detail::FormatDefaultNumber(mdblTcMax) + ".";
    } else {
        mstrErrorMsg = "Motor Winding Temperature Exceeds its Rated Temperature of " +
                       detail::FormatDefaultNumber(mdblTwMax) + ".";
    }
    return false;
}

void MotorThermalModel::getTemperatureArrays(std::vector<double>& TwIn, std::vector<double>& TcIn,
                                             std::vector<double>& TimeIn) const {
    if (mintSampleCount != 0) {
        const auto n = static_cast<std::ptrdiff_t>(mintSampleCount);
        TwIn.assign(mdblTwHist.begin(), mdblTwHist.begin() + n);
        TcIn.assign(mdblTcHist.begin(), mdblTcHist.begin() + n);
        TimeIn.assign(mdblTimeHist.begin(), mdblTimeHist.begin() + n);
    } else {
        TwIn.assign(2, 0.0);
        TcIn.assign(2, 0.0);
        TimeIn.assign(2, 0.0);
    }
}

}  // namespace Dynastrel_V4
