#pragma once
// MotorThermalModel: two-node thermal model of the motor (case over ambient, winding over case),
// its simulation over the repeated motion profile and the on/off duty cycle of a motor that cannot
// run continuously.
//
// Temperatures degC, thermal resistances degC/W, losses W; time constants and every time of this
// class in seconds. Every operation may raise MotorModelError.
#include <cstdint>
#include <string>
#include <vector>

#include "motormodel/dynastrel_export.h"

namespace Dynastrel_V4 {

class MotorTSModel;
class MotorPerformanceCheck;

class DYNASTREL_EXPORT MotorThermalModel {
public:
    // Simulation state, for the host's graphs and for tests.
    struct State {
        double Tw = 0, Tc = 0, TwPrev = 0, TcPrev = 0;
        double Prl = 0, Pml = 0, Dt = 0, Time = 0;
        double TwSSOn = 0, TwSSOff = 0, TcSSOn = 0, TcSSOff = 0;
        double TcEndOn = 0, TcEndOff = 0;
        double TwPeriodic = 0, TcPeriodic = 0;
        bool CycleNeeded = false;
    };

    MotorThermalModel();
    MotorThermalModel(const MotorThermalModel&) = delete;
    MotorThermalModel& operator=(const MotorThermalModel&) = delete;

    // Public fields.
    double mdblTauwnd = 0;  // winding time constant (winding over case)
    double mdblTaumc = 0;   // case time constant (case over ambient)
    double mdblTcMax = 0;   // maximum case temperature
    double mdblTcMin = 0;   // minimum case temperature

    void SetThermalControls(bool Denable, bool Aenable);
    void SetThermalParameters(double Rthwa, double Rthwc, double Tauwnd, double Taumc);
    void SetThermalConditions(double Pml, double Prl, double Psl, double Ptl, double Tamb);
    void SetTemperatureLimits(double Twr, double Twostart, double TwMax, double TcMax, double TcMin);
    void SetInterationParameters(double DtRatio, double ConvFraction, int16_t MaxConvLoops);
    void SetDtRatio(double DtRatio) {
        mdblDtRatio = DtRatio;
        mbolLastCheckKept = false;
    }
    void Init();
    void CheckForNonConvergence();
    void DetermineOnOffDuration();
    double GetDutyOnTime() const { return mdblDutyOn; }
    double GetDutyOffTime() const { return mdblDutyOff; }
    bool IsThermallyStable();
    // Each output is replaced by the samples of the last simulated period.
    void getTemperatureArrays(std::vector<double>& TwIn, std::vector<double>& TcIn, std::vector<double>& TimeIn) const;
    std::string getErrorMsg() const { return mstrErrorMsg; }
    void SetMotorTSModel(MotorTSModel* DLLMotorIn) {
        mobjMotor = DLLMotorIn;
        mbolLastCheckKept = false;
    }
    void SetMotorPerformanceCheck(MotorPerformanceCheck* DLLPerformanceCheckIn) {
        mobjPerformanceCheck = DLLPerformanceCheckIn;
        mbolLastCheckKept = false;
    }

    State GetState() const;

    friend struct MotorModelProbe;  // the library's tests reach its own procedures

private:
    MotorTSModel& Motor() const;
    MotorPerformanceCheck& PerformanceCheck() const;
    void mSubComputeTimeStep();
    void ComputeLosses();
    double CaseDecay(double d) const;
    double WindingDecay(double d) const;
    void mSubThermalTimeStep(double d);
    void StepWithDecay(double d, double ec, double ew);
    double SteadyWinding();
    void mSubComputeSteadyStates();
    bool mbFctRunPhaseToTarget(double target, bool energised);
    void mSubRunOnPhase();
    void mSubRunOffPhase();
    void mSubSimulateProfilePass(double& W, double& C);
    void mSubSimulateSegment(double t, double prl, size_t segment);
    void mSubRecordSample();
    void mSubExtrapolatePeriodicStart();
    bool SimulateStability();
    void FormCheckKey(std::vector<double>& key) const;

    double mdblRthwa = 0, mdblRthwc = 0;
    double mdblPrl = 0, mdblPml = 0, mdblPsl = 0, mdblPtl = 0;
    double mdblTamb = 0, mdblTwr = 0, mdblTwMax = 0, mdblTwostart = 0;
    double mdblDtRatio = 0, mdblConvFraction = 0;
    int16_t mintMaxConvLoops = 0;
    double mdblTw = 0, mdblTc = 0, mdblTwPrev = 0, mdblTcPrev = 0;
    double mdblTcEndOn = 0, mdblTcEndOff = 0;
    double mdblRiseWC = 0, mdblRiseWCNew = 0, mdblRiseCA = 0, mdblRiseCANew = 0;
    double mdblTcSSOn = 0, mdblTcSSOff = 0, mdblTwSSOn = 0, mdblTwSSOff = 0;
    double mdblDutyOn = 0, mdblDutyOff = 0;
    double mdblPcu = 0, mdblPother = 0, mdblDt = 0, mdblTime = 0;
    bool mbolEnergised = false, mbolCycleNeeded = false, mbolDenable = false, mbolAenable = false;
    double mdblSegTorque = 0, mdblSegVo = 0, mdblSegVf = 0, mdblSegTime = 0;
    std::vector<double> mdblTwHist, mdblTcHist, mdblTimeHist;
    int mintSampleCount = 0;
    double mdblTwPeriodic = 0, mdblTcPeriodic = 0;
    std::string mstrErrorMsg;
    MotorTSModel* mobjMotor = nullptr;
    MotorPerformanceCheck* mobjPerformanceCheck = nullptr;

    // Resistive loss of each segment of the profile at 25 degC, formed once per stability check.
    std::vector<double> mSegmentPrl;
    // The time steps of each segment (their count less one, length and decay factors) and the
    // speed-dependent loss of every step, formed in the first period of a stability check.
    struct SegmentSteps {
        long long n = 0;
        double dt = 0, ec = 0, ew = 0;
        size_t firstPml = 0;
    };
    std::vector<SegmentSteps> mSegmentSteps;
    std::vector<double> mSegmentPml;

    // The last stability check: its inputs and outcome. A check whose inputs equal them, with no
    // other operation of this object since, has the same outcome and leaves the same state (the
    // search checks one motor on every drive, which leaves the thermal inputs as they are).
    bool mbolLastCheckKept = false;
    bool mbolLastCheckStable = false;
    std::vector<double> mLastCheckKey, mCheckKey;
};

}  // namespace Dynastrel_V4
