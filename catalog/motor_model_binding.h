#pragma once
// The motor model binding of one selection window: the only road from the program into the motor
// model library. It owns one Dynastrel_V4::MotorModelACX (through a MotorModelPort, which tests
// replace by a recording fake), reads motor and drive data from the catalogs, converts units,
// loads the model's motor, drive and profile, runs its checks, reads back its results and samples
// its curves. The selection window owns one binding per axis and hands it to the searches and
// re-tests; nothing here touches a window. The window tells the binding what its supply and
// ambient controls show (Supply, AmbientTemperatureText).
//
// Conversions on the way to the model: inductance (max + min) / 2000 (mH to H, mean); rotary
// rotor inertia x 141.612 (kg·m² to oz-in-s²); winding-to-ambient resistance = winding + motor
// thermal resistance; maximum speed = min(MaxSpeed, EncoderMaxSpeed), x 60 for rotary (rev/s to
// rpm); thermal time constants x 60 (min to s); switching frequency x 1000 (kHz to Hz); rotary
// torques from the basic unit into unit 57 (oz-in) and back.
//
// The profile sent to the model is the axis's demand without the motor's own inertia (rotary) or
// forcer (linear): the model adds the motor's inertial torque (force) and its friction itself, in
// the profile-point check and in the thermal check. A gear motor gets it at its motor shaft.
//
// Failures: a wrapper that cannot do its work (a catalog row that cannot be read, a model call
// that throws, a profile of more than 20 segments) reports it with its prefix in a plain message
// box, or, while the binding collects messages (during a search), adds it to the collected
// messages; the library's own message boxes are collected the same way.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calc/segment_peak.h"
#include "catalog/curve_point_record.h"
#include "catalog/drive_records.h"
#include "catalog/motor_records.h"

namespace Dynastrel_V4 {
class MotorModelACX;
}

// The calls the binding makes into the motor model library, one per model method it uses, named
// as the library names them. The first group goes to the torque-speed model, the second to the
// thermal model, the third to the performance check.
class MotorModelPort {
public:
    virtual ~MotorModelPort() = default;
    virtual std::string GetVersionNumber() = 0;

    virtual void SetMotorParameters(double Kb, double Rm, double Lm, double Vm, double Jm, double Rthwa, double Rthwc,
                                    double Bm, double Tfm, double Twr, double Tamb, double Wrmax, double Np,
                                    int16_t Denable, int16_t Aenable, double SpeedInc, double Rptc, double Pbl,
                                    double MaxIdIm, double MaxImId, double MaxTmargin,
                                    const std::string& MotorType) = 0;
    virtual void SetMotFeedbackComp(bool inc, bool res, bool rendat, bool endat, bool sincos, bool hallOnly) = 0;
    virtual bool SetMotorTypeString(std::string& MotorType) = 0;
    virtual void SetMagneticSaturationParms(double Isat1, double Isat2, double Isat3, double TorqueSatPercent2X,
                                            double TorqueSatPercent3X, double SatNt, double effNt) = 0;
    virtual bool SetDriveVLModelString(std::string& DriveVoltageLimitModelType) = 0;
    virtual void SetDriveParameters(double Vs, double Vsmax, double Vsmin, double Sf, double Iclim, double Iplim,
                                    double MaxContPower, double MaxPeakPower) = 0;
    virtual void SetAmpFeedbackComp(bool inc, bool res, bool rendat, bool endat, bool sincos, bool hallOnly) = 0;
    virtual bool PretestLimits() = 0;
    virtual void GetMessages(std::string& messages) = 0;
    virtual double GetContTorque(double speed, double acceleration) = 0;
    virtual double GetPeakTorque(double speed, double acceleration) = 0;
    virtual double GetContForce(double speed, double acceleration) = 0;
    virtual double GetPeakForce(double speed, double acceleration) = 0;

    virtual void SetThermalControls(bool Denable, bool Aenable) = 0;
    virtual void SetThermalParameters(double Rthwa, double Rthwc, double Tauwnd, double Taumc) = 0;
    virtual void SetTemperatureLimits(double Twr, double Twostart, double TwMax, double TcMax, double TcMin) = 0;
    virtual void SetThermalConditions(double Pml, double Prl, double Psl, double Ptl, double Tamb) = 0;
    virtual void SetDtRatio(double DtRatio) = 0;
    virtual bool IsThermallyStable() = 0;

    virtual bool setArrays(std::span<const double> torque, std::span<const double> time, std::span<const double> vi,
                           std::span<const double> vf, double safetyFactor, const std::string& motionType) = 0;
    virtual bool VerifyTSPoints() = 0;

    // The library's control behind the port; nullptr for a port that is no library.
    virtual Dynastrel_V4::MotorModelACX* Control() { return nullptr; }
};

// The port to the library itself: one control with its three linked model objects.
std::unique_ptr<MotorModelPort> mFctCreateLibraryModelPort();

// What the window's supply controls show.
struct SupplyChoice {
    int16_t PowerSupplyIndex = 0;     // entry of kPowerSupplyList; 0 "Default", -1 none selected
    bool UserDefined = false;         // the user-defined supply check box
    bool Alternating = true;          // the AC option of the user-defined supply (False: DC)
    std::string VoltageText = "230";  // the user-defined voltage box
};

// The supply list: the first entry is the drive's own supply.
inline constexpr std::array<const char*, 9> kPowerSupplyList = {"Default", "24  VDC", "48  VDC", "70  VDC", "80  VDC",
                                                                "120 VAC", "230 VAC", "400 VAC", "460 VAC"};

// Supply kind codes of mdFctDetermineAmpVoltage.
inline constexpr int16_t kSupplyDefault = 0;
inline constexpr int16_t kSupplyAC = 1;
inline constexpr int16_t kSupplyDC = 2;

// The catalogs whose drive tables (and, by default, motor data) the two kinds of binding read.
inline constexpr const char* kServoCatalog = "CorvaneServos.UDB";
inline constexpr const char* kLinearCatalog = "CorvaneLinear.UDB";

// The sampled curves of the performance graphs, one per axis kind for the whole program (the last
// sampling wins): records 0 to 101, at most 0 to 100 filled.
extern std::vector<CurvePointRecord> gTorqueSpeedCurve;
extern std::vector<CurvePointRecord> gForceSpeedCurve;

// The model's verdicts on one motor-drive pair, as the searches and re-tests record them. The
// texts are filled only for a failed test.
struct PairTestResult {
    bool Tested = false;  // drive and profile reached the model and its three checks ran
    bool PretestOk = false;
    bool PointsOk = false;  // the profile-point check
    bool ThermalOk = false;
    std::string PretestText;
    std::string ThermalText;
    std::string Failure;  // why the pair could not be tested (Tested False)

    void clear();
};

class MotorModelBinding {
public:
    // A binding on the library for an axis; rotary False makes the linear binding.
    MotorModelBinding(bool rotary, int16_t axisNumber);
    MotorModelBinding(bool rotary, int16_t axisNumber, std::unique_ptr<MotorModelPort> port);
    ~MotorModelBinding();
    MotorModelBinding(const MotorModelBinding&) = delete;
    MotorModelBinding& operator=(const MotorModelBinding&) = delete;

    bool mbFctIsRotary() const { return mbRotary; }
    int16_t mnFctGetAxisNumber() const { return mnAxisNumber; }
    void mSubSetAxisNumber(int16_t axisNumber) { mnAxisNumber = axisNumber; }
    // The catalog of the window kind: CorvaneServos.UDB (rotary) or CorvaneLinear.UDB (linear).
    const std::string& msFctGetCatalog() const { return msCatalog; }
    // The library's control (spec-sheet export); nullptr behind a fake port.
    Dynastrel_V4::MotorModelACX* Control() { return mPort->Control(); }

    // What the window's controls show.
    SupplyChoice Supply;
    std::string AmbientTemperatureText = "25";  // normalised by every motor transfer
    // A binding that no selection window's controls feed (report, graphs) takes the supply and
    // ambient temperature the axis holds, the ones its selection window shows and its search used.
    void mSubTakeSupplyFromAxis();

    // ---- Wrappers (rotary and linear names; a wrapper of the other kind does the same) ----
    std::string DLLFctGetVersionNumber();
    // Continuous and peak torque (basic torque unit) or force (N) at a speed (rad/s or m/s),
    // acceleration 0. A failing model call throws to the caller.
    double DLLFctGetContTorque(double speed);
    double DLLFctGetPeakTorque(double speed);
    double DLLFctGetContForce(double speed);
    double DLLFctGetPeakForce(double speed);
    // Loads the axis's motor and drive, runs the pretest and samples 101 points of the peak or
    // continuous curve into gTorqueSpeedCurve (gForceSpeedCurve); returns the points counted.
    int16_t DLLFctGetTorqueSpeedProfile(bool peak);
    int16_t DLLFctGetForceSpeedProfile(bool peak);
    bool DLLFctMotorPretestLimits();
    bool DLLFctPerformanceCheckVerifyTSPoints();  // False also when the call fails
    bool DLLFctPerformanceCheckVerifyFSPoints();
    bool DLLFctThermalModelIsThermallyStable();
    std::string DLLFctGetMessages();
    // Sends drive record driveIndex (from 1, clamped into the table and written back) of the
    // window kind's drive table, the cleared record when the table has none; returns the number
    // of drives in the table.
    int16_t DLLFctSendDriveParameters(int16_t& driveIndex);
    // Sends the motor of that MotorData ID of the window kind's catalog (-1: its first row).
    void DLLSubSendMotorParameters(int16_t& motorId);
    // Sends the axis's profile.
    void DLLSubSendTSProfile(int16_t& axisNumber);
    void DLLSubSendFSProfile(int16_t& axisNumber);

    // ---- The same hand-overs with their outcome (True: the model holds what was sent) ----
    // The motor of an ID of a catalog (the catalog a search walks).
    bool mbFctSendMotorParameters(const std::string& catalog, int16_t motorId, std::string& failure);
    // A motor whose model data has been read already.
    bool mbFctSendMotorRecord(const MotorModelRecord& motor, std::string& failure);
    bool mbFctSendDriveParameters(int16_t& driveIndex, int16_t& driveCount, std::string& failure);
    bool mbFctSendProfile(int16_t axisNumber, std::string& failure);
    // A search solves the profile once (mbFctPrepareProfile) and sends the same arrays with every
    // pair (mbFctSendPreparedProfile); the arrays do not depend on the motor.
    bool mbFctPrepareProfile(int16_t axisNumber, std::string& failure);
    bool mbFctSendPreparedProfile(std::string& failure);
    bool mbFctHasPreparedProfile() const { return mbProfilePrepared; }
    // A motor with its gearhead in the catalog (ratio above 0) carries the data of its motor shaft:
    // the profile then reaches the model at the motor shaft, speeds times the ratio and torques
    // divided by it, and the model's rotor inertia takes the gear's in. Sending a motor sets the
    // ratio of its catalog row; this call sets it anew for the motor the model holds.
    void mSubSetGearRatio(double ratio);
    double mdFctGetGearRatio() const { return mdGearRatio; }
    // True while the model holds the motor last sent, and a profile sent after it.
    bool mbFctIsMotorCurrent() const { return mbMotorCurrent; }
    bool mbFctIsProfileCurrent() const { return mbProfileCurrent; }
    // The prepared arrays (21 entries each, or one more than the pieces when an S-curve needs
    // more; the entry after the last piece is 0). Without an S-curve a piece is a segment, or a
    // side of a segment through zero speed (calc/segment_peak.h: before the zero, from its start
    // speed to 0, and after it); an S-curve segment goes as its ramps and middle (mSubGetScurvePieces), each with the
    // RMS-equivalent torque (force) of its course and the speeds at its ends, so that the model
    // heats the motor by the course and checks the peak torque where the course holds it. A
    // segment of zero time (an empty row, a refused segment) is left out, wherever it stands, and
    // does not count towards the 20 segments the model takes.
    const std::vector<double>& PreparedTorques() const { return mProfileTorque; }
    const std::vector<double>& PreparedTimes() const { return mProfileTime; }
    const std::vector<double>& PreparedStartSpeeds() const { return mProfileVi; }
    const std::vector<double>& PreparedEndSpeeds() const { return mProfileVf; }

    // The fixed sequence of one motor-drive pair after the motor has been sent: drive, the
    // profile (when sendProfile, or when none has been sent since the motor: the prepared one
    // when there is one, else the axis's), pretest with its messages, profile-point check,
    // thermal check with its messages. A pair whose motor, drive or profile did not reach the
    // model is not tested (result.Failure says why), so no pair is judged on an earlier pair's
    // data.
    void mSubTestDrive(int16_t& driveIndex, bool sendProfile, PairTestResult& result);

    // ---- Supply voltage and ambient temperature (what the window's controls choose) ----
    // The supply voltage chosen; kind gets kSupplyDefault (the drive's own), kSupplyAC or kSupplyDC.
    double mdFctDetermineAmpVoltage(double defaultVoltage, int16_t& kind) const;
    // The DC bus voltage of that choice: an AC supply x 1.414; the default and DC unchanged.
    double mdFctDetermineAmpDCVoltage(double defaultDCVoltage) const;
    // The supply list's entry when one beyond "Default" is chosen, else the given text.
    std::string msFctGetAmpVoltage(const std::string& defaultText) const;
    // True when the drive (from 1, clamped and written back) accepts the chosen supply: always for
    // the default supply, else VsMinAmpDC < DC bus < VsMaxAmpDC and the drive's units fit.
    bool mbFctCheckAmpVoltage(int16_t& driveIndex);
    double mdFctGetAmbTemp() const;

    // ---- Messages of a search ----
    // While collecting (levels nest), failures and the library's boxes are gathered, not shown.
    void mSubBeginCollectingMessages();
    // Ends one level; the last level shows what was gathered in one box (unless show is False)
    // and returns its text (empty when nothing was gathered).
    std::string msFctEndCollectingMessages(bool show = true);
    bool mbFctIsCollectingMessages() const { return mnCollecting > 0; }
    // Adds a message of the caller (a search's own finding) to those collected, or shows it.
    void mSubReportMessage(const std::string& message);
    // While set, every message that would be collected goes to the sink instead (a threaded
    // search keeps each pair's messages with the pair); mSubAddCollectedMessage collects one
    // past the sink.
    void mSubSetMessageSink(std::function<void(const std::string&)> sink);
    void mSubAddCollectedMessage(const std::string& message);

    // ---- A binding for a worker thread of a search ----
    // False: the binding writes nothing into the axis (the motor hand-over leaves the axis's
    // ambient temperature to the search's own binding, mSubApplyAmbientTemperature).
    void mSubSetWritesAxis(bool writes) { mbWritesAxis = writes; }
    // Normalises the ambient temperature text and sets it as the axis's; returns it.
    double mdFctApplyAmbientTemperature();
    // The window's choices and the prepared profile of another binding of the same kind.
    void mSubTakeSettingsOf(const MotorModelBinding& other);

    // The drive record at a position (from 1) of the window kind's table, read on first use; the
    // position is clamped and written back. nullptr when the table has no drive.
    const DriveRecord* mFctGetDrive(int16_t& position, int16_t& count);
    // Reads the window kind's drive table again when its catalog file has changed since it was
    // read (a run does it before it starts).
    void mSubRefreshDriveTable();
    // The position of a drive name in the window kind's table; 0 when it is not there.
    int16_t mnFctFindDrivePosition(const std::string& driveName);

private:
    class Collector;
    void reportFailure(const std::string& prefix, const std::string& description);
    int16_t sampleCurve(bool peak, bool linear);
    bool sendDrive(const DriveRecord& drive, std::string& failure);

    bool mbRotary;
    int16_t mnAxisNumber;
    std::string msCatalog;
    std::unique_ptr<MotorModelPort> mPort;
    std::unique_ptr<Collector> mCollector;
    int mnCollecting = 0;

    bool mbWritesAxis = true;
    bool mbProfilePrepared = false;
    double mdGearRatio = 0;
    bool mbMotorCurrent = false;
    bool mbProfileCurrent = false;
    std::vector<double> mProfileTorque = std::vector<double>(21), mProfileTime = std::vector<double>(21),
                        mProfileVi = std::vector<double>(21), mProfileVf = std::vector<double>(21);
    ProfileDemand mScratchDemand;                       // reused by every profile hand-over
    std::vector<double> mScratchSegments;               // reused by every profile hand-over
    std::vector<double> mSentTorque, mSentVi, mSentVf;  // the arrays at the motor shaft of a gear motor
    std::vector<ScurvePiece> mScratchPieces;
    std::string mScratchText;  // reused by the upper-casing setters
};

// Collects the binding's messages for its lifetime (one search or run) and shows them once when
// it ends; nested collections show nothing of their own.
class CollectedMessages {
public:
    explicit CollectedMessages(MotorModelBinding& binding) : binding_(binding) {
        binding_.mSubBeginCollectingMessages();
    }
    ~CollectedMessages() { msFctEnd(); }
    CollectedMessages(const CollectedMessages&) = delete;
    CollectedMessages& operator=(const CollectedMessages&) = delete;
    // Ends the collection now (the destructor then does nothing) and returns what was shown.
    std::string msFctEnd() {
        if (ended_) return {};
        ended_ = true;
        return binding_.msFctEndCollectingMessages();
    }

private:
    MotorModelBinding& binding_;
    bool ended_ = false;
};
