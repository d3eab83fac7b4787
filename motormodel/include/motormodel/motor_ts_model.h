#pragma once
// MotorTSModel: one motor on one drive. Motor and drive data, the torque-speed (rotary) or
// force-speed (linear) limits with magnetic saturation, the pretest, losses and steady state, and
// the curve arrays.
//
// Units: rotary torque oz-in, speed rad/s (maximum speed and profile speeds rpm), inertia
// oz-in-s^2; linear force N, speed m/s, moving mass kg. Currents are sine-peak amperes unless a
// six-state current is named (six-state = sine-peak x sqrt(3) / 2). Temperatures degC, thermal
// resistances degC/W, powers W, times s.
//
// Every operation may raise MotorModelError (see motor_model_error.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "motormodel/dynastrel_export.h"

namespace Dynastrel_V4 {

class MotorPerformanceCheck;
class MotorThermalModel;
namespace specsheet {
class Sheet;
class Workbook;
}  // namespace specsheet

class DYNASTREL_EXPORT MotorTSModel {
public:
    // Findings of the pretest, in table order.
    enum PretestFinding : int16_t {
        MotorVoltageBelowBus,
        AmplifierTooLarge,
        AmplifierCurrentBelowRated,
        MotorTooLarge,
        SwitchingFrequencyTooLow,
        RmsTorqueTooHigh,
        Okay,
        FeedbackNotCompatible,
        BusVoltageTooLarge,
        BusVoltageTooLow,
        TorqueMarginExceeded,
        AmbientTooLow,
        AmbientTooHigh,
        MotionTypeMismatch,
        FindingCount
    };

    // Current, winding and case temperature of each limit, as the last evaluation left them.
    struct LimitBookkeeping {
        double mdblVLCurrent = 0, mdblVLTw = 0, mdblVLTc = 0;
        double mdblPLCurrent = 0, mdblPLTw = 0, mdblPLTc = 0;
        double mdblDLCurrent = 0, mdblDLTw = 0, mdblDLTc = 0;
        double mdblCLCurrent = 0;
        double mdblRLCurrent = 0;
        double mdblContCurrent = 0, mdblContTw = 0, mdblContTc = 0;
        double mdblPeakCurrent = 0;
        double mdblContTorque = 0, mdblPeakTorque = 0;
    };

    // Values every limit works with; PretestLimits prepares them.
    struct WorkingValues {
        double mdblTf = 0;
        double mdblB = 0;
        double mdblResFactor = 0;
        double mdblVlim = 0;
    };

    // The rated point that FillTSCurveArrays leaves.
    struct RatedPoint {
        double mdblRatedTorque = 0, mdblRatedPower = 0, mdblRatedCurrent = 0;
        double mdblRatedTw = 0, mdblRatedTc = 0;
    };

    // Reference data kept for the spec sheet.
    struct ReferenceData {
        std::string Dname, Mname, WindNum, ThermCondition;
        double Lmax = 0, Lmin = 0, Weight = 0;
        double BrakeWeight = 0, BrakeInertia = 0;
    };

    // Winding data of a rescaled motor, original and scaled, for the spec sheet.
    struct ScalingData {
        double OrgTurns = 0, OrgAWG = 0;
        std::string OrgMname;
        double OrgFill = 0, OrgNil = 0, OrgNwih = 0, OrgStatorLength = 0, OrgEndturnLength = 0;
        std::string OrgPhaseOrientation, OrgBundleOrientation;
        double NewTurns = 0, NewAWG = 0, NewFill = 0, NewNil = 0, NewNwih = 0, NewStatorLength = 0;
        double NewEndturnLength = 0;
        std::string NewPhaseOrientation, NewBundleOrientation;
    };

    static constexpr int kCurvePoints = 42;
    using CurveArray = std::array<double, kCurvePoints>;

    MotorTSModel();
    MotorTSModel(const MotorTSModel&) = delete;
    MotorTSModel& operator=(const MotorTSModel&) = delete;

    // Public fields.
    double mdblJm = 0;            // rotor inertia oz-in-s^2, or moving mass kg
    double mdblRatedSpeed = 0;    // rated speed of the last FillTSCurveArrays, rad/s or m/s
    bool mbolHideSheets = false;  // read by the spec-sheet export

    // Motor type and drive voltage-limit model.
    bool IsaLinearMotor() const { return mintMotorType == 1; }
    bool IsaRotaryMotor() const { return mintMotorType == 0; }
    bool SetMotorTypeString(std::string& MotorType);  // upper-cases the caller's text
    bool SetMotorTypeInt(int16_t MotorType);
    bool SetDriveVLModelString(std::string& DriveVoltageLimitModelType);  // upper-cases it
    bool IsAnAnalogAmp() const { return mintDriveVLModel == 0; }
    bool IsADigitalAmp() const { return mintDriveVLModel == 1; }
    bool SetDriveVLModelInt(int16_t DriveVoltageLimitModel);
    std::string Version() const;

    void SetReferenceParameters(const std::string& Dname, const std::string& Mname, const std::string& WindNum,
                                const std::string& ThermCondition, double Lmax, double Lmin, double Weight,
                                double BrakeWeight, double BrakeInertia, double TwMax);

    // Spec-sheet export (spec_sheet.cpp): the current motor and drive written as an .xlsx workbook,
    // alone or as a block of a family workbook. A failed save shows a message box with its reason
    // and gives False (a family workbook is kept for another try); any other failure gives False
    // without a message. The single export leaves a family workbook under way untouched.
    void SetRefScalingParmeters(double OrgTurns, double OrgAWG, const std::string& OrgMname, double OrgFill,
                                double OrgNil, double OrgNwih, double OrgStatorLength, double OrgEndturnLength,
                                const std::string& OrgPhaseOrientation, const std::string& OrgBundleOrientation,
                                double NewTurns, double NewAWG, double NewFill, double NewNil, double NewNwih,
                                double NewStatorLength, double NewEndturnLength, const std::string& NewPhaseOrientation,
                                const std::string& NewBundleOrientation);
    bool ExportExcelSpecSheet(const std::string& ValidFileName);
    void OpenExcelFamSpecSheet();
    bool ExportExcelFamSpecSheet();
    void CloseExcelFamSpecSheet(const std::string& ValidFileName);
    const ScalingData& GetScalingData() const { return mScaling; }
    int16_t GetFamilyIndex() const { return mintFamilyIndex; }  // next block; 0 while no family is begun
    bool HasFamilyWorkbook() const { return mobjFamilyWorkbook != nullptr; }

    // Curve arrays.
    void FillTSCurveArrays();
    void FillTSCurveArrays_old();
    void FillCurrentandPLArraysForStdMotor();

    // Pretest.
    void ExitPretestOnErr() { mbolExitPretestOnErr = true; }
    void DontExitPretestOnErr() { mbolExitPretestOnErr = false; }
    bool PretestLimits();
    void GetMessages(std::string& strReturnMessage) const;

    // Feedback devices: incremental encoder, resolver, Rendat, EnDat, SinCos, Hall only.
    bool CheckMotorAndAmpFeedbackComp() const;
    void SetMotFeedbackComp(bool bolIncEncFeedback, bool bolResFeedback, bool bolRendat, bool bolEndat, bool bolSincos,
                            bool bolHallOnly);
    void SetAmpFeedbackComp(bool bolIncEncFeedback, bool bolResFeedback, bool bolRendat, bool bolEndat, bool bolSincos,
                            bool bolHallOnly);

    // Limits, rotary.
    double GetContCurrent(double Speed, double Acc);
    double GetPeakCurrent(double Speed, double Acc);
    double GetContTorque(double SpeedRadsps, double AccRadspss);
    double GetPeakTorque(double SpeedRadsps, double AccRadspss);
    double GetDLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss);
    double GetPLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss);
    double GetRLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss);
    double GetCLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss);
    double GetDPPLTorqueAtRadsPerSec(double ShaftTorque, double SpeedRadsps, double AccRadspss) const;
    double GetVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss);
    double GetAnalogVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss);
    double GetDigitalVLTorqueAtRadsPerSec(double SpeedRadsps, double AccRadspss);

    // Limits, linear.
    double GetContForce(double Speed_mps, double Acc_mpss);
    double GetPeakForce(double Speed_mps, double Acc_mpss);
    double GetDLForceAtMPerSec(double Speed_mps, double Acc_mpss);
    double GetPLForceAtMPerSec(double Speed_mps, double Acc_mpss);
    double GetRLForceAtMPerSec(double Speed_mps, double Acc_mpss);
    double GetCLForceAtMPerSec(double Speed_mps, double Acc_mpss);
    double GetDPPLForceAtMPerSec(double carForce, double Speed_mps, double Acc_mpss) const;
    double GetVLForceAtMPerSec(double Speed_mps, double Acc_mpss);

    // Magnetic saturation.
    void SetMagneticSaturationParms(double Isat1, double Isat2, double Isat3, double TorqueSatPercent2X,
                                    double TorqueSatPercent3X, double SatNt, double effNt);
    double GetSatKtss_Nm(double IsixState) const;
    double GetSatKbss_vpradps(double IsixState) const { return GetSatKtss_Nm(IsixState); }
    double GetSatKtsinepeak_Nm(double Isinepeak) const;
    double GetSatKtsinepeak_OzIn(double Isinepeak) const;

    // Motor and drive.
    void SetMotorParameters(double Kb, double Rm, double Lm, double Vm, double Jm, double Rthwa, double Rthwc,
                            double Bm, double Tfm, double Twr, double Tamb, double Wrmax, double Np, int16_t Denable,
                            int16_t Aenable, double SpeedInc, double Rptc, double Pbl, double MaxIdIm, double MaxImId,
                            double MaxTmargin, std::string MotorType);
    void SetTransistorParameters(double Idsmax, double Rdscold, double Tjmax, double Jtc, double Rthjc, double Rthce);
    void SetDriveParametersFull(double Vs, double Sf, double Iclim, double Iplim, double Tmamax, double Csf,
                                double Rthec, double Rthse, double Rps);
    void SetDriveParameters(double Vs, double Vsmax, double Vsmin, double Sf, double Iclim, double Iplim,
                            double MaxContPower, double MaxPeakPower);
    double GetWrated() const { return mdblWrated; }
    double GetTrated() const { return mdblTrated; }
    double GetMaxPeakInputPower() const { return mdblMaxPeakInputPower; }
    double GetMaxContInputPower() const { return mdblMaxContInputPower; }
    double GetIrated() const { return mdblIrated; }
    double GetVlim() const { return mdblVlim; }

    // Curve points 0..40; -1 outside.
    double GetSpeedPoint(int16_t intcnt) const { return Point(mdblSpeed, intcnt); }
    double GetContTorqPoint(int16_t intcnt) const { return Point(mdblContTorq, intcnt); }
    double GetPeakTorqPoint(int16_t intcnt) const { return Point(mdblPeakTorq, intcnt); }
    double GetPmlPoint(int16_t intcnt) const { return Point(mdblPml, intcnt); }
    double GetPrlPoint(int16_t intcnt) const { return Point(mdblPrl, intcnt); }
    double GetPtlPoint(int16_t intcnt) const { return Point(mdblPtl, intcnt); }
    double GetPslPoint(int16_t intcnt) const { return Point(mdblPsl, intcnt); }
    double GetTcPoint(int16_t intcnt) const { return Point(mdblTc, intcnt); }
    double GetTwPoint(int16_t intcnt) const { return Point(mdblTw, intcnt); }
    double GetTePoint(int16_t intcnt) const { return Point(mdblTe, intcnt); }
    double GetTsPoint(int16_t intcnt) const { return Point(mdblTs, intcnt); }
    double GetTjPoint(int16_t intcnt) const { return Point(mdblTj, intcnt); }
    double GetContIPoint(int16_t intcnt) const { return Point(mdblContI, intcnt); }
    double GetPeakIPoint(int16_t intcnt) const { return Point(mdblPeakI, intcnt); }

    // Losses and steady state.
    double GetPml(double SpeedRPM_mps) const;
    double GetPrl(double TorqForce_OzIn_N, double TwCel) const;
    double CalcSteadtStateCurrent(double RMSTorqForce_OzIn_N) const;
    double CalcSteadyStateTemp(double& TwAve, double& TcAve, double RMSTorqForce_OzIn_N, double AvePml) const;

    // Links to the other two model objects (not owned).
    void SetMotorPerformanceCheck(MotorPerformanceCheck* DLLPerformanceCheckIn) {
        mobjPerformanceCheck = DLLPerformanceCheckIn;
    }
    void SetMotorThermalModel(MotorThermalModel* DLLThermalModelIn) { mobjThermalModel = DLLThermalModelIn; }

    // Read access for the host, the spec sheet and tests.
    const LimitBookkeeping& GetLimitBookkeeping() const { return mLimits; }
    WorkingValues GetWorkingValues() const { return {mdblTf, mdblB, mdblResFactor, mdblVlim}; }
    const RatedPoint& GetRatedPoint() const { return mRated; }
    const ReferenceData& GetReferenceData() const { return mReference; }
    double GetMaxSpeed() const { return mdblWrmax; }
    double GetTwMax() const { return mdblTwMax; }
    double GetContForceRating() const { return mdblContForceRating; }
    double GetPeakForceRating() const { return mdblPeakForceRating; }
    double GetContPowerPoint(int16_t intcnt) const { return Point(mdblContPower, intcnt); }
    static const char* PretestMessageText(PretestFinding finding);

    // Every value of this model that the thermal check reads, appended to key.
    void AppendThermalKey(std::vector<double>& key) const;

    // Saturation evaluations since creation or the last reset (for the benchmark).
    long long GetSaturationEvaluationCount() const { return mSaturationEvaluations; }
    void ResetSaturationEvaluationCount() { mSaturationEvaluations = 0; }

    friend struct MotorModelProbe;  // the library's tests reach its own procedures

private:
    // Each limit is worked out once, as a template on the motion; the public rotary and linear
    // operations pass theirs. The terms that depend on it are in motor_ts_motion.h.
    enum class Motion { Rotary, Linear };
    struct MotionTerms;
    struct LimitStart;

    static double Point(const CurveArray& a, int16_t i) {
        return (i >= 0 && i <= 40) ? a[static_cast<size_t>(i)] : -1.0;
    }

    double Kss(double I) const { return GetSatKbss_vpradps(I); }
    double Ktpk(double I) const { return GetSatKtsinepeak_OzIn(I); }
    Motion MotorMotion() const { return IsaLinearMotor() ? Motion::Linear : Motion::Rotary; }
    double HotResistance() const;
    void LimitTemperatures(double Pcu, double Pml, double& Tc, double& Tw) const;
    template <Motion K>
    double DLLimit(double speed, double acc);
    template <Motion K>
    double WindingLimit(double speed, double acc, bool peak);  // PL, or RL when peak
    template <Motion K>
    double CLLimit(double speed, double acc);
    template <Motion K>
    double VLLimit(double speed, double acc);
    template <Motion K, bool Digital>
    double VoltageLimit(double speed, double acc);
    // The power rule of the drive's peak power (DPPL) and of its continuous power.
    template <Motion K>
    double PowerLimit(double maxPower, double value, double speed, double acc) const;
    double mdFctContPowerLimitTorque(double Torque, double SpeedRadsps, double AccRadspss) const;
    double mdFctContPowerLimitForce(double Force, double Speed_mps, double Acc_mpss) const;
    template <Motion K>
    double ContWithin(double speed, double acc, double Wrmax);
    template <Motion K>
    double PeakWithin(double speed, double acc, double Wrmax);
    double MotorContWithin(double speed, double acc, double Wrmax);  // with the motor's own motion
    double MotorPeakWithin(double speed, double acc, double Wrmax);
    double CurvePass(double h, double Wrmax, bool rememberUseful);
    void mSubAddPretestMessage(PretestFinding finding, bool fatal);
    void FillDriveLossArrays();
    MotorPerformanceCheck& PerformanceCheck() const;
    MotorThermalModel& ThermalModel() const;

    // Spec-sheet writers.
    struct WorkbookDeleter {
        void operator()(specsheet::Workbook* book) const;
    };
    void mSubWriteSpecSheets(specsheet::Workbook& book, int16_t n);
    void mSubWriteRotaryMotorSpecSheet(specsheet::Sheet& motorSheet, specsheet::Sheet& curveSheet);
    void mSubWriteLinearMotorSpecSheet(specsheet::Sheet& motorSheet, specsheet::Sheet& curveSheet);
    void mSubWriteMotorSpecSheet(specsheet::Sheet& motorSheet, specsheet::Sheet& curveSheet, bool linear);
    void mSubWriteDriveSpecSheet(specsheet::Sheet& driveSheet) const;
    void mSubWriteTSCurveData(specsheet::Sheet& curveSheet) const;
    static bool mSubSaveSpecWorkbook(const specsheet::Workbook& book, const std::string& ValidFileName);

    int16_t mintMotorType = 0;
    double mdblKb = 0, mdblRm = 0, mdblLm = 0, mdblVm = 0;
    double mdblRthwa = 0, mdblRthwc = 0, mdblBm = 0, mdblTfm = 0;
    double mdblTwr = 0, mdblTamb = 0, mdblTwMax = 0, mdblWrmax = 0, mdblNp = 0;
    double mdblDenable = 0, mdblAenable = 0, mdblSpeedInc = 0, mdblRptc = 0, mdblPbl = 0;
    double mdblMaxIdIm = 0, mdblMaxImId = 0, mdblMaxTmargin = 0;
    double mdblVs = 0, mdblVsmax = 0, mdblVsmin = 0, mdblSf = 0, mdblIclim = 0, mdblIplim = 0;
    double mdblMaxPeakPower = 0, mdblMaxContPower = 0;
    int16_t mintDriveVLModel = 0;
    double mdblTmamax = 0, mdblCsf = 0, mdblRps = 0;

    // Saturation set, fitted coefficients and the three saturation points in ampere-turns.
    double mdblIsat1 = 0, mdblIsat2 = 0, mdblIsat3 = 0;
    double mdblTorqueSatPercent2X = 0, mdblTorqueSatPercent3X = 0;
    double mdblSatNt = 0, mdblEffNt = 0, mdblInvEffNt = 0;
    double mdblSatK2 = 0, mdblSatK3 = 0, mdblSatK1 = 0, mdblSatK4 = 0;
    double mSatX1 = 0, mSatX2 = 0, mSatX3 = 0;

    ReferenceData mReference;
    ScalingData mScaling;
    std::unique_ptr<specsheet::Workbook, WorkbookDeleter> mobjFamilyWorkbook;
    int16_t mintFamilyIndex = 0;
    double mdblIdsmax = 0, mdblRdscold = 0, mdblTjmax = 0, mdblJtc = 0, mdblRthjc = 0, mdblRthce = 0;
    double mdblRthec = 0, mdblRthse = 0;

    double mdblTf = 0, mdblB = 0, mdblResFactor = 0, mdblVlim = 0;

    double mdblTrated = 0, mdblWrated = 0, mdblIrated = 0;
    double mdblMaxContInputPower = 0, mdblMaxPeakInputPower = 0;

    CurveArray mdblSpeed{}, mdblContTorq{}, mdblPeakTorq{}, mdblContPower{};
    CurveArray mdblPml{}, mdblPrl{}, mdblPtl{}, mdblPsl{}, mdblTc{}, mdblTw{}, mdblTe{}, mdblTs{}, mdblTj{};
    CurveArray mdblContI{}, mdblPeakI{};
    CurveArray mdblCurrentTorque{}, mdblPeakCurrentTorque{}, mdblVLTorque{}, mdblLossTorque{}, mdblPeakPower{};

    std::array<int16_t, 16> mintPretestMessageList{};
    int16_t mintPretestMessageCount = 0;
    bool mbolPretestOk = false;
    double mdblContForceRating = 0, mdblPeakForceRating = 0;

    LimitBookkeeping mLimits;
    RatedPoint mRated;

    MotorPerformanceCheck* mobjPerformanceCheck = nullptr;
    MotorThermalModel* mobjThermalModel = nullptr;

    std::array<bool, 6> mbolMotFeedback{};
    std::array<bool, 6> mbolAmpFeedback{};
    bool mbolExitPretestOnErr = true;

    mutable long long mSaturationEvaluations = 0;

    // The voltage and winding limits at the speeds and accelerations already worked out with the
    // motor's values as they are: a motor checked on drive after drive of one supply has the same
    // voltage limits at the same profile points (the current limit is the drive's). Every value a
    // limit reads besides speed and acceleration is in the key; a change of any of them forgets
    // the limits kept.
    struct KeptLimit {
        int Kind = 0;
        double Speed = 0, Acc = 0;
        double T = 0, Current = 0, Tc = 0, Tw = 0;
    };
    std::vector<double> mKeptLimitsKey, mLimitKey;
    std::vector<KeptLimit> mKeptLimits;
    const KeptLimit* FindKeptLimit(int kind, double speed, double acc);
    void KeepLimit(int kind, double speed, double acc, double T, double current, double Tc, double Tw);
};

}  // namespace Dynastrel_V4
