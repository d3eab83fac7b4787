/*
 * Feeds the motor-model library with a catalog motor, a drive and an axis's motion profile,
 * converted to the model's units, and reads back its forces, torques, verdicts and messages. A
 * test of a pair needs the motor first, then the drive, then the profile. mbMotorCurrent and
 * mbProfileCurrent say what the model holds, and mbProfilePrepared says that the profile arrays
 * are ready to be sent; sending a motor makes the sent profile stale. Failures go to a collector
 * while a collection is open and to a message box otherwise.
 */
#include "catalog/motor_model_binding.h"

#include <cmath>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <utility>

#include "calc/axis_data.h"
#include "calc/gear_motor.h"
#include "calc/linear_force.h"
#include "calc/motion_segments.h"
#include "calc/rotary_axis.h"
#include "calc/segment_solver.h"
#include "core/catalog_lists.h"
#include "core/message_box.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/unit_codes.h"
#include "core/units.h"
#include "motormodel/motor_model_acx.h"
#include "motormodel/motor_model_notifier.h"

// Filled by sampleCurve for the rotary and the linear case. Its return value, not the size of the
// vector, tells how many points count.
std::vector<CurvePointRecord> gTorqueSpeedCurve;
std::vector<CurvePointRecord> gForceSpeedCurve;

namespace {

constexpr const char* kProgramTitle = "CorvaneAxiplan";
constexpr std::size_t kProfileEntries = 21;
// The limit applies to segments with a time, not to the entries sent: split segments and S-curve
// pieces may make the arrays longer than this.
constexpr int16_t kMaxProfileSegments = 20;
constexpr double kRotorInertiaToModel = 141.612;  // kg·m² to oz-in-s²
constexpr std::size_t kMaxMessagesShown = 30;

// Passes the binding's calls on to the library. Calls to the motor, thermal and check objects go
// through require, which throws when the object is missing, so a catch in the caller turns that
// into a failure instead of a null access.
class LibraryModelPort : public MotorModelPort {
public:
    std::string GetVersionNumber() override { return control_.GetVersionNumber(); }

    void SetMotorParameters(double Kb, double Rm, double Lm, double Vm, double Jm, double Rthwa, double Rthwc,
                            double Bm, double Tfm, double Twr, double Tamb, double Wrmax, double Np, int16_t Denable,
                            int16_t Aenable, double SpeedInc, double Rptc, double Pbl, double MaxIdIm, double MaxImId,
                            double MaxTmargin, const std::string& MotorType) override {
        motor().SetMotorParameters(Kb, Rm, Lm, Vm, Jm, Rthwa, Rthwc, Bm, Tfm, Twr, Tamb, Wrmax, Np, Denable, Aenable,
                                   SpeedInc, Rptc, Pbl, MaxIdIm, MaxImId, MaxTmargin, MotorType);
    }
    void SetMotFeedbackComp(bool inc, bool res, bool rendat, bool endat, bool sincos, bool hall) override {
        motor().SetMotFeedbackComp(inc, res, rendat, endat, sincos, hall);
    }
    bool SetMotorTypeString(std::string& type) override { return motor().SetMotorTypeString(type); }
    void SetMagneticSaturationParms(double Isat1, double Isat2, double Isat3, double p2, double p3, double SatNt,
                                    double effNt) override {
        motor().SetMagneticSaturationParms(Isat1, Isat2, Isat3, p2, p3, SatNt, effNt);
    }
    bool SetDriveVLModelString(std::string& type) override { return motor().SetDriveVLModelString(type); }
    void SetDriveParameters(double Vs, double Vsmax, double Vsmin, double Sf, double Iclim, double Iplim,
                            double MaxContPower, double MaxPeakPower) override {
        motor().SetDriveParameters(Vs, Vsmax, Vsmin, Sf, Iclim, Iplim, MaxContPower, MaxPeakPower);
    }
    void SetAmpFeedbackComp(bool inc, bool res, bool rendat, bool endat, bool sincos, bool hall) override {
        motor().SetAmpFeedbackComp(inc, res, rendat, endat, sincos, hall);
    }
    bool PretestLimits() override { return motor().PretestLimits(); }
    void GetMessages(std::string& messages) override { motor().GetMessages(messages); }
    double GetContTorque(double s, double a) override { return motor().GetContTorque(s, a); }
    double GetPeakTorque(double s, double a) override { return motor().GetPeakTorque(s, a); }
    double GetContForce(double s, double a) override { return motor().GetContForce(s, a); }
    double GetPeakForce(double s, double a) override { return motor().GetPeakForce(s, a); }

    void SetThermalControls(bool d, bool a) override { thermal().SetThermalControls(d, a); }
    void SetThermalParameters(double Rthwa, double Rthwc, double Tauwnd, double Taumc) override {
        thermal().SetThermalParameters(Rthwa, Rthwc, Tauwnd, Taumc);
    }
    void SetTemperatureLimits(double Twr, double Twostart, double TwMax, double TcMax, double TcMin) override {
        thermal().SetTemperatureLimits(Twr, Twostart, TwMax, TcMax, TcMin);
    }
    void SetThermalConditions(double Pml, double Prl, double Psl, double Ptl, double Tamb) override {
        thermal().SetThermalConditions(Pml, Prl, Psl, Ptl, Tamb);
    }
    void SetDtRatio(double r) override { thermal().SetDtRatio(r); }
    bool IsThermallyStable() override { return thermal().IsThermallyStable(); }

    bool setArrays(std::span<const double> torque, std::span<const double> time, std::span<const double> vi,
                   std::span<const double> vf, double sf, const std::string& type) override {
        return check().setArrays(torque, time, vi, vf, sf, type);
    }
    bool VerifyTSPoints() override { return check().VerifyTSPoints(); }

    // The port keeps ownership of the control; the pointer is good for as long as the port lives.
    Dynastrel_V4::MotorModelACX* Control() override { return &control_; }

private:
    // Each call fetches the model object from the control afresh.
    template <typename T>
    static T& require(T* object) {
        if (object == nullptr) throw std::runtime_error("the motor model object is not set");
        return *object;
    }
    Dynastrel_V4::MotorTSModel& motor() { return require(control_.DLLMotor()); }
    Dynastrel_V4::MotorThermalModel& thermal() { return require(control_.DLLThermalModel()); }
    Dynastrel_V4::MotorPerformanceCheck& check() { return require(control_.DLLPerformanceCheck()); }

    Dynastrel_V4::MotorModelACX control_;
};

std::string upperCase(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for the negative values a
    // plain char can have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool endsWith(const std::string& text, const char* tail) {
    const std::string t(tail);
    // The length test must come first: for a text shorter than the tail the subtraction would wrap
    // round to a huge position.
    return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

// The number a supply entry begins with ("24  VDC" -> 24).
double leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    double value = 0;
    // from_chars does not skip blanks, hence the loop above, and it leaves the value alone on
    // failure, so a text without a number gives 0.
    std::from_chars(text.data() + i, text.data() + text.size(), value);
    return value;
}

// The factor from ounce-inch to the basic torque unit. Torques read from the model are multiplied
// by it, and torques sent in the profile are divided by it.
double torqueUnitFactor() { return mdFctGetBasicUnitFactor(kUnitTypeTorque, kOunceInchUnit); }

}  // namespace

// Gathers the messages of a search: the wrappers' failures and, while installed, the library's
// own message boxes.
class MotorModelBinding::Collector : public Dynastrel_V4::MotorModelNotifier {
public:
    void ShowMessageBox(const std::string& text, const std::string&, int) override { add(text); }

    // With a sink set the message goes there and is not stored, so it does not appear in the text
    // returned at the end of the collection.
    void add(const std::string& message) {
        if (sink) {
            sink(message);
            return;
        }
        store(message);
    }
    // Stores without asking the sink, so a sink's owner can bring messages back in without sending
    // them round again. An equal text raises the count of the first one instead of adding a line.
    void store(const std::string& message) {
        for (auto& [text, count] : messages_)
            if (text == message) {
                ++count;
                return;
            }
        messages_.emplace_back(message, 1);
    }

    // Must not run twice in a row: the second call would save this collector as its own
    // predecessor, and uninstall would then put it back. The nesting count of the binding prevents
    // that.
    void install() {
        previous_ = Dynastrel_V4::GetMotorModelNotifier();
        Dynastrel_V4::SetMotorModelNotifier(this);
    }
    void uninstall() { Dynastrel_V4::SetMotorModelNotifier(previous_); }

    // The messages in the order of their first appearance, repeats counted.
    std::string text() const {
        std::string out;
        std::size_t shown = 0;
        for (const auto& [message, count] : messages_) {
            // The limit counts different messages, not repeats. With 35 of them, 30 are written
            // out and the last line speaks of 5 more.
            if (shown == kMaxMessagesShown) {
                out += "\r\n... and " + std::to_string(messages_.size() - shown) + " more messages.";
                break;
            }
            if (!out.empty()) out += "\r\n";
            out += message;
            if (count > 1) out += " (" + std::to_string(count) + " times)";
            ++shown;
        }
        return out;
    }
    void clear() { messages_.clear(); }

    std::function<void(const std::string&)> sink;

private:
    std::vector<std::pair<std::string, int>> messages_;
    Dynastrel_V4::MotorModelNotifier* previous_ = nullptr;
};

std::unique_ptr<MotorModelPort> mFctCreateLibraryModelPort() { return std::make_unique<LibraryModelPort>(); }

// Tested stays false after this until mSubTestDrive has gone through all three checks, so a reused
// result cannot show the verdict of an earlier drive.
void PairTestResult::clear() {
    Tested = false;
    PretestOk = false;
    PointsOk = false;
    ThermalOk = false;
    PretestText.clear();
    ThermalText.clear();
    Failure.clear();
}

MotorModelBinding::MotorModelBinding(bool rotary, int16_t axisNumber)
    : MotorModelBinding(rotary, axisNumber, mFctCreateLibraryModelPort()) {}

// The kind given here picks the catalog, the drive list, the units and the demand calculation;
// mSubTakeSettingsOf does not change it.
MotorModelBinding::MotorModelBinding(bool rotary, int16_t axisNumber, std::unique_ptr<MotorModelPort> port)
    : mbRotary(rotary),
      mnAxisNumber(axisNumber),
      msCatalog(rotary ? kServoCatalog : kLinearCatalog),
      mPort(std::move(port)),
      mCollector(std::make_unique<Collector>()) {}

MotorModelBinding::~MotorModelBinding() {
    // If a collection is still open, the library would otherwise keep a pointer to a collector
    // that is about to be destroyed.
    if (mnCollecting > 0) mCollector->uninstall();
}

// ---- Messages -----------------------------------------------------------------------------------

void MotorModelBinding::mSubBeginCollectingMessages() {
    // Collections may be nested. The outermost begin alone clears and installs the collector, so
    // an inner one loses nothing gathered before it.
    if (mnCollecting++ == 0) {
        mCollector->clear();
        mCollector->install();
    }
}

// An inner end returns an empty text, as does an end without a begin; the outermost one returns
// everything. The text has to be taken before the collector is cleared.
std::string MotorModelBinding::msFctEndCollectingMessages(bool show) {
    if (mnCollecting == 0) return {};
    if (--mnCollecting > 0) return {};
    mCollector->uninstall();
    std::string text = mCollector->text();
    mCollector->clear();
    if (show && !text.empty()) mnFctMsgBox(text, kMbOKOnly, kProgramTitle);
    return text;
}

void MotorModelBinding::mSubReportMessage(const std::string& message) {
    if (mnCollecting > 0)
        mCollector->add(message);
    else
        mnFctMsgBox(message, kMbOKOnly, kProgramTitle);
}

// The sink receives messages only while a collection is open. An empty function brings back the
// storing of messages.
void MotorModelBinding::mSubSetMessageSink(std::function<void(const std::string&)> sink) {
    mCollector->sink = std::move(sink);
}

// Differs from mSubReportMessage in passing by the sink: during a collection the message is stored
// even when a sink is set.
void MotorModelBinding::mSubAddCollectedMessage(const std::string& message) {
    if (mnCollecting > 0)
        mCollector->store(message);
    else
        mnFctMsgBox(message, kMbOKOnly, kProgramTitle);
}

void MotorModelBinding::reportFailure(const std::string& prefix, const std::string& description) {
    mSubReportMessage(prefix + description);
}

// ---- Readings -----------------------------------------------------------------------------------

std::string MotorModelBinding::DLLFctGetVersionNumber() { return mPort->GetVersionNumber(); }

// The model answers in ounce-inches and the caller gets the basic torque unit. The force readings
// below need no factor.
double MotorModelBinding::DLLFctGetContTorque(double speed) {
    return mPort->GetContTorque(speed, 0) * torqueUnitFactor();
}

double MotorModelBinding::DLLFctGetPeakTorque(double speed) {
    return mPort->GetPeakTorque(speed, 0) * torqueUnitFactor();
}

double MotorModelBinding::DLLFctGetContForce(double speed) { return mPort->GetContForce(speed, 0); }

double MotorModelBinding::DLLFctGetPeakForce(double speed) { return mPort->GetPeakForce(speed, 0); }

bool MotorModelBinding::DLLFctMotorPretestLimits() { return mPort->PretestLimits(); }

bool MotorModelBinding::DLLFctPerformanceCheckVerifyTSPoints() {
    // An exception counts as points that do not hold and is not reported, unlike in the other two
    // checks of mSubTestDrive, which keep its text.
    try {
        return mPort->VerifyTSPoints();
    } catch (const std::exception&) {
        return false;
    }
}

// One check serves both kinds, because the profile was sent with its type, "Rotary" or "Linear".
bool MotorModelBinding::DLLFctPerformanceCheckVerifyFSPoints() { return DLLFctPerformanceCheckVerifyTSPoints(); }

bool MotorModelBinding::DLLFctThermalModelIsThermallyStable() { return mPort->IsThermallyStable(); }

std::string MotorModelBinding::DLLFctGetMessages() {
    std::string messages;
    mPort->GetMessages(messages);
    return messages;
}

// ---- Motor --------------------------------------------------------------------------------------

void MotorModelBinding::DLLSubSendMotorParameters(int16_t& motorId) {
    // The text can be dropped, since the called method has already reported it.
    std::string failure;
    mbFctSendMotorParameters(msCatalog, motorId, failure);
}

bool MotorModelBinding::mbFctSendMotorParameters(const std::string& catalog, int16_t motorId, std::string& failure) {
    MotorModelRecord motor;
    failure.clear();
    if (!mbFctGetMotorModelData(catalog, gsUserDatabases, goUserDatabases, motorId, motor, mbRotary, failure)) {
        // The model may still hold the motor before this one. Clearing the flag makes
        // mSubTestDrive refuse to test drives against it.
        mbMotorCurrent = false;
        reportFailure("DLLSubSendMotorParameters: ", failure);
        return false;
    }
    return mbFctSendMotorRecord(motor, failure);
}

bool MotorModelBinding::mbFctSendMotorRecord(const MotorModelRecord& m, std::string& failure) {
    failure.clear();
    // Both flags fall before anything is sent: if a call throws halfway, the model holds a mixture
    // of two motors and must not be used. The profile falls too, because the sent arrays depend on
    // the motor's gear ratio.
    mbMotorCurrent = false;
    mbProfileCurrent = false;
    // A gear motor's profile goes to its motor shaft, whose inertia takes the gear's in.
    const MotorGear gear = mbRotary ? mFctMakeMotorGear(m.GearRatio, m.GearInertia) : MotorGear{};
    // 0 stands for no gear. A linear motor and a ratio that is zero, negative or not finite all
    // end up there, so the later division by the ratio is guarded by one test.
    mdGearRatio = mbRotary && m.GearRatio > 0 && std::isfinite(m.GearRatio) ? m.GearRatio : 0;
    // The mean of the two inductances divided by 1000: 8 and 12 give 0.01.
    const double Lm = (m.MaxInductance + m.MinInductance) / 2000;
    const double Jm = mbRotary ? (m.InertiaOrForcerMass + gear.Inertia) * kRotorInertiaToModel : m.InertiaOrForcerMass;
    const double Rthwa = m.WindingThermalResistance + m.MotorThermalResistance;
    const double Rthwc = m.WindingThermalResistance;
    // The encoder can limit the speed below what the motor allows. A rotary speed then goes from
    // rev/s to rpm: 50 becomes 3000.
    const double speed = m.EncoderMaxSpeed < m.MaxSpeed ? m.EncoderMaxSpeed : m.MaxSpeed;
    const double Wrmax = mbRotary ? speed * 60 : speed;

    const double Tamb = mdFctApplyAmbientTemperature();
    try {
        // The two margins go by reference as copies: what the model writes into them is dropped.
        const double maxImId = 3;
        const double maxTmargin = gdMaxTorqueFactor;
        mPort->SetMotorParameters(m.MotorKb, m.WindingResistance, Lm, m.MotorMaxBusVoltage, Jm, Rthwa, Rthwc, m.Damping,
                                  m.FrictionOrFrictionForce, m.RatedWindingTemp, Tamb, Wrmax, m.MotorPoles, 1, 0, 100,
                                  m.MotorRptc, 0, 3, maxImId, maxTmargin, m.MotorType);
        mPort->SetMotFeedbackComp(m.IncEncFeedback, m.ResFeedback, m.Rendat, m.Endat, m.Sincos, m.HallOnly);
        mPort->SetThermalControls(true, false);
        mPort->SetThermalParameters(Rthwa, Rthwc, m.WindingThermalTimeConstant * 60, m.MotorThermalTimeConstant * 60);
        mPort->SetTemperatureLimits(m.RatedWindingTemp, Tamb, m.MotorMaxWindingTemp, m.MotorMaxCaseTemp,
                                    m.MotorMinCaseTemp);
        mPort->SetThermalConditions(0, 0, 0, 0, Tamb);
        mPort->SetDtRatio(20);
        if (!mbRotary) {
            // The call takes a reference that it may write to, so it gets a scratch copy and the
            // motor record stays as it was read.
            mScratchText = m.MotorType;
            mPort->SetMotorTypeString(mScratchText);
        }
        mPort->SetMagneticSaturationParms(m.ISat1x, m.ISat2x, m.ISat3x, m.TorqSatPercent2x, m.TorqSatPercent3x, m.SatN,
                                          m.NumberOfTurns);
    } catch (const std::exception& e) {
        failure = e.what();
        reportFailure("DLLSubSendMotorParameters: ", failure);
        return false;
    }
    // Set only after the last call has succeeded; the profile still has to be sent for this motor.
    mbMotorCurrent = true;
    return true;
}

double MotorModelBinding::mdFctApplyAmbientTemperature() {
    // The text is rewritten as the number read from it, and the value is then taken from the
    // rewritten text, so the text and the temperature sent agree even if the formatting rounds.
    // The axis takes it over only when mbWritesAxis is set.
    AmbientTemperatureText = msFctFormatNumber(mdFctVal(AmbientTemperatureText));
    const double Tamb = mdFctVal(AmbientTemperatureText);
    if (mbWritesAxis) mSubSetAmbientTemperature(mnAxisNumber, Tamb);
    return Tamb;
}

// Takes over the prepared profile as well, so this binding need not solve the motion again. Its
// own model has not received that profile, which is why it is marked as not sent; the motor and
// gear ratio stay its own.
void MotorModelBinding::mSubTakeSettingsOf(const MotorModelBinding& other) {
    mnAxisNumber = other.mnAxisNumber;
    Supply = other.Supply;
    AmbientTemperatureText = other.AmbientTemperatureText;
    mbProfilePrepared = other.mbProfilePrepared;
    mProfileTorque = other.mProfileTorque;
    mProfileTime = other.mProfileTime;
    mProfileVi = other.mProfileVi;
    mProfileVf = other.mProfileVf;
    mbProfileCurrent = false;
}

// ---- Drive --------------------------------------------------------------------------------------

const DriveRecord* MotorModelBinding::mFctGetDrive(int16_t& position, int16_t& count) {
    std::vector<DriveRecord>& list = mbRotary ? gRotaryDrives : gLinearDrives;
    // An empty list has not been read yet. A list read without finding a drive still has its spare
    // element and is not read again here.
    if (list.empty()) {
        DriveRecord first;
        int16_t p = 1;
        if (mbRotary)
            mnFctLoadRotaryAmplifierData(msCatalog, gsUserDatabases, goUserDatabases, p, first);
        else
            mnFctLoadLinearAmplifierData(msCatalog, gsUserDatabases, goUserDatabases, p, first);
    }
    // The last element is the spare one: 5 elements mean 4 drives.
    count = list.empty() ? 0 : static_cast<int16_t>(list.size() - 1);
    if (position < 1) position = 1;
    // The caller's position is corrected in place, so 9 becomes 4 in a table of 4 drives. With no
    // drives it becomes 0 and the result is null. The returned pointer leads into the global list
    // and does not outlive a reset of it.
    if (position > count) position = count;
    return count >= 1 ? &list[static_cast<std::size_t>(position - 1)] : nullptr;
}

void MotorModelBinding::mSubRefreshDriveTable() {
    // The position and record are thrown away; the call is made for its loading alone. As the
    // lists are read once per run, it changes nothing when the list is already there, until
    // mSubResetDriveLists has run.
    int16_t position = 1;
    DriveRecord drive;
    if (mbRotary)
        mnFctLoadRotaryAmplifierData(msCatalog, gsUserDatabases, goUserDatabases, position, drive);
    else
        mnFctLoadLinearAmplifierData(msCatalog, gsUserDatabases, goUserDatabases, position, drive);
}

// Returns 0 for an unknown name, where the free find functions return 1, so the caller can tell a
// missing drive from the first one. The call to mFctGetDrive loads the list if needed and supplies
// the count.
int16_t MotorModelBinding::mnFctFindDrivePosition(const std::string& driveName) {
    int16_t position = 1;
    int16_t count = 0;
    mFctGetDrive(position, count);
    const std::vector<DriveRecord>& list = mbRotary ? gRotaryDrives : gLinearDrives;
    for (int16_t k = 0; k < count; ++k)
        if (list[static_cast<std::size_t>(k)].Dname == driveName) return static_cast<int16_t>(k + 1);
    return 0;
}

// The return value is the number of drives in the table, not a sign of success; it is the same
// when the drive could not be sent.
int16_t MotorModelBinding::DLLFctSendDriveParameters(int16_t& driveIndex) {
    int16_t count = 0;
    std::string failure;
    mbFctSendDriveParameters(driveIndex, count, failure);
    return count;
}

bool MotorModelBinding::mbFctSendDriveParameters(int16_t& driveIndex, int16_t& driveCount, std::string& failure) {
    failure.clear();
    const DriveRecord* drive = mFctGetDrive(driveIndex, driveCount);
    // An empty drive table sends the cleared record: it replaces the drive the model held
    // before, and the model's own checks speak about it.
    return sendDrive(drive != nullptr ? *drive : DriveRecord{}, failure);
}

bool MotorModelBinding::sendDrive(const DriveRecord& drive, std::string& failure) {
    try {
        mScratchText = drive.VoltageLimitModelType;
        const bool known = mPort->SetDriveVLModelString(mScratchText);
        // The supply voltage follows the user's choice, while the limits sent next to it remain
        // those of the drive.
        const double Vs = mdFctDetermineAmpDCVoltage(drive.VsDefaultDC);
        mPort->SetDriveParameters(Vs, drive.VsMaxAmpDC, drive.VsMinAmpDC, drive.SwitchFreq * 1000,
                                  drive.IrDrivePeakSine, drive.IpDrivePeakSine, drive.MaxContPower, drive.MaxPeakPower);
        mPort->SetAmpFeedbackComp(drive.IncEncFeedback, drive.ResFeedback, drive.Rendat, drive.Endat, drive.Sincos,
                                  drive.HallOnly);
        mScratchText = drive.VoltageLimitModelType;
        mPort->SetDriveVLModelString(mScratchText);
        // Checked after everything has been sent, so the model holds this drive's values even
        // though the caller is told that the drive failed.
        if (!known) {
            // The library has said so in its own message.
            failure = "the voltage-limit model \"" + drive.VoltageLimitModelType + "\" of the drive " + drive.Dname +
                      " is not known to the motor model";
            return false;
        }
    } catch (const std::exception& e) {
        failure = e.what();
        reportFailure("DLLFctSendDriveParameters: ", failure);
        return false;
    }
    return true;
}

// ---- Profile ------------------------------------------------------------------------------------

void MotorModelBinding::DLLSubSendTSProfile(int16_t& axisNumber) {
    std::string failure;
    mbFctSendProfile(axisNumber, failure);
}

// Needs no version of its own: the binding's kind decides between torque and force.
void MotorModelBinding::DLLSubSendFSProfile(int16_t& axisNumber) { DLLSubSendTSProfile(axisNumber); }

bool MotorModelBinding::mbFctSendProfile(int16_t axisNumber, std::string& failure) {
    return mbFctPrepareProfile(axisNumber, failure) && mbFctSendPreparedProfile(failure);
}

bool MotorModelBinding::mbFctPrepareProfile(int16_t axisNumber, std::string& failure) {
    failure.clear();
    // Cleared first, so that a failure below cannot leave the arrays of an earlier profile marked
    // as ready.
    mbProfilePrepared = false;
    try {
        const int16_t n = mnFctGetNumberOfMotionSegments(axisNumber);
        bool jerk = false;
        // The call is made for the flag it fills in; both demand calculations need it.
        mdFctGetJerkLimitation(axisNumber, jerk);
        // Without the motor: the model adds the motor's own inertial torque (force) and friction.
        if (mbRotary)
            mbFctCalcRotaryDemand(axisNumber, mScratchDemand, jerk, false);
        else
            mbFctCalcLinearDemand(axisNumber, mScratchDemand, jerk, false);
        const std::vector<double>& values = mScratchDemand.Values;
        const std::vector<ScurveCourse>& courses = mScratchDemand.Courses;
        const std::vector<SegmentSide>& sides = mScratchDemand.Sides;
        const std::size_t segments = n < 0 ? 0 : static_cast<std::size_t>(n);
        // Fewer values than segments means that the demand was not computed; the loop below would
        // read past the end.
        if (values.size() < segments)
            throw std::out_of_range("Subscript out of range: the demand of axis " + std::to_string(axisNumber) +
                                    " cannot be computed");
        // The demand comes in the basic unit and the model takes ounce-inches, so the values are
        // divided by this factor. Forces go unchanged.
        const double factor = mbRotary ? torqueUnitFactor() : 1.0;
        if (factor == 0) throw std::domain_error("Division by zero: the torque unit 57 has no factor");
        if (mbRotary)
            mSubCalcMotionProfile(axisNumber, -1, mScratchSegments, true, true);
        else
            mdFctSolveMotionSegments(axisNumber, -1, mScratchSegments, true);
        if (mScratchSegments.size() < segments * kSegValueCount)
            throw std::out_of_range("Subscript out of range: the profile of axis " + std::to_string(axisNumber) +
                                    " cannot be solved");
        // A segment of zero time (an empty row, a refused segment) adds nothing to the course and
        // is not sent: the model would take its entry for the end of the profile.
        const auto timed = [this](std::size_t k) { return mScratchSegments[kSegValueCount * k + kSegTime] != 0; };
        std::size_t filled = 0;
        for (std::size_t k = 0; k < segments; ++k) filled += timed(k);
        // Counts what will be sent, not the rows: 25 segments of which 6 have no time leave 19 and
        // are accepted.
        if (filled > static_cast<std::size_t>(kMaxProfileSegments))
            throw std::out_of_range("Subscript out of range: the profile has " + std::to_string(filled) +
                                    " segments, the motor model takes at most " + std::to_string(kMaxProfileSegments));
        // An S-curve segment goes as its pieces, a segment through zero speed as its two sides,
        // every other segment as it is; the arrays hold at least 21 entries and end with a zero
        // entry.
        for (std::vector<double>* a : {&mProfileTorque, &mProfileTime, &mProfileVi, &mProfileVf}) a->clear();
        const auto add = [this](double torque, double time, double vi, double vf) {
            mProfileTorque.push_back(torque);
            mProfileTime.push_back(time);
            mProfileVi.push_back(vi);
            mProfileVf.push_back(vf);
        };
        // The model's speeds: rpm from rev/s, m/s from mm/s.
        const auto modelSpeed = [this](double v) { return mbRotary ? v * 60 : v / 1000; };
        // Runs forward through the sides along with the segments, which relies on the sides being
        // in segment order. At segment k it stands on the first side that belongs to k or to a
        // later segment.
        std::size_t side = 0;
        for (std::size_t k = 0; k < segments; ++k) {
            while (side < sides.size() && static_cast<std::size_t>(sides[side].Segment) < k) ++side;
            // Comes after the step that moves the side index, so skipped segments do not hold it
            // back.
            if (!timed(k)) continue;
            const std::size_t j = kSegValueCount * k;
            const double vi = modelSpeed(mScratchSegments[j + kSegStartVelocity]);
            const double vf = modelSpeed(mScratchSegments[j + kSegEndVelocity]);
            if (k >= courses.size() || !courses[k].Expanded) {
                // Two neighbouring sides with the same segment number mark a segment that passes
                // through zero speed.
                const bool split = side + 1 < sides.size() && static_cast<std::size_t>(sides[side + 1].Segment) == k;
                if (!split) {
                    add(values[k] / factor, mScratchSegments[j + kSegTime], vi, vf);
                    continue;
                }
                // From 200 to -100 mm/s the first entry runs from 0.2 to 0 m/s and the second from
                // 0 to -0.1 m/s, each with its own force and time.
                add(sides[side].Value / factor, sides[side].Time, vi, 0);
                add(sides[side + 1].Value / factor, sides[side + 1].Time, 0, vf);
                continue;
            }
            mScratchPieces.clear();
            mSubGetScurvePieces(courses[k], mScratchPieces);
            // The fractions place a piece between the end speeds of the segment: from 100 to 500,
            // a piece from 0.25 to 0.75 runs from 200 to 400.
            for (const ScurvePiece& p : mScratchPieces)
                add(p.Value / factor, p.End - p.Start, vi + (vf - vi) * p.FromFraction, vi + (vf - vi) * p.ToFraction);
        }
        // The 1 added leaves room for the closing zero entry: 6 entries are filled up to 21, and
        // 30 entries to 31.
        const std::size_t size = std::max<std::size_t>(kMaxProfileSegments + 1, mProfileTorque.size() + 1);
        for (std::vector<double>* a : {&mProfileTorque, &mProfileTime, &mProfileVi, &mProfileVf}) a->resize(size, 0);
    } catch (const std::exception& e) {
        failure = e.what();
        reportFailure("Sub DLLSubSendTSProfile: ", failure);
        return false;
    }
    mbProfilePrepared = true;
    return true;
}

// A new ratio makes the profile in the model stale but not the prepared one, which is kept without
// the gear. Setting the same ratio again costs no new sending.
void MotorModelBinding::mSubSetGearRatio(double ratio) {
    const double r = std::isfinite(ratio) && ratio > 0 ? ratio : 0;
    if (r != mdGearRatio) mbProfileCurrent = false;
    mdGearRatio = r;
}

bool MotorModelBinding::mbFctSendPreparedProfile(std::string& failure) {
    failure.clear();
    // Cleared before the attempt, since after a failed sending it is not known which profile the
    // model holds.
    mbProfileCurrent = false;
    if (!mbProfilePrepared) {
        failure = "no profile has been prepared";
        reportFailure("Sub DLLSubSendTSProfile: ", failure);
        return false;
    }
    try {
        // The gear is applied to copies, so the prepared arrays stay on the output side and can
        // serve the next motor with another ratio. At a ratio of 5 a torque of 100 becomes 20 and
        // a speed of 60 becomes 300, while the times stay the same.
        if (mbRotary && mdGearRatio > 0) {
            mSentTorque = mProfileTorque;
            mSentVi = mProfileVi;
            mSentVf = mProfileVf;
            for (std::size_t k = 0; k < mSentTorque.size(); ++k) {
                mSentTorque[k] /= mdGearRatio;
                mSentVi[k] *= mdGearRatio;
                mSentVf[k] *= mdGearRatio;
            }
            mPort->setArrays(mSentTorque, mProfileTime, mSentVi, mSentVf, gdMinTorqueFactor, "Rotary");
        } else {
            mPort->setArrays(mProfileTorque, mProfileTime, mProfileVi, mProfileVf, gdMinTorqueFactor,
                             mbRotary ? "Rotary" : "Linear");
        }
    } catch (const std::exception& e) {
        failure = e.what();
        reportFailure("Sub DLLSubSendTSProfile: ", failure);
        return false;
    }
    mbProfileCurrent = true;
    return true;
}

// ---- One pair -----------------------------------------------------------------------------------

void MotorModelBinding::mSubTestDrive(int16_t& driveIndex, bool sendProfile, PairTestResult& result) {
    // A result with Tested false means that the motor, drive or profile did not reach the model,
    // and Failure says why. Once all three are there, the checks run one after the other and a
    // failed one does not stop the rest.
    result.clear();
    if (!mbMotorCurrent) {
        result.Failure = "the motor did not reach the motor model";
        return;
    }
    int16_t count = 0;
    if (!mbFctSendDriveParameters(driveIndex, count, result.Failure)) return;
    // The profile is left in place from drive to drive unless the caller asks for it or a new
    // motor has made it stale. Prepared arrays are used if there are any; otherwise the axis of
    // this binding is solved first.
    if (sendProfile || !mbProfileCurrent) {
        const bool sent = mbProfilePrepared ? mbFctSendPreparedProfile(result.Failure)
                                            : mbFctSendProfile(mnAxisNumber, result.Failure);
        if (!sent) return;
    }
    try {
        result.PretestOk = mPort->PretestLimits();
        // The model's messages are fetched straight after the failed check, before the next check
        // is run.
        if (!result.PretestOk) mPort->GetMessages(result.PretestText);
    } catch (const std::exception& e) {
        result.PretestOk = false;
        result.PretestText = std::string("DLLFctMotorPretestLimits: ") + e.what();
    }
    result.PointsOk = DLLFctPerformanceCheckVerifyTSPoints();
    try {
        result.ThermalOk = mPort->IsThermallyStable();
        if (!result.ThermalOk) mPort->GetMessages(result.ThermalText);
    } catch (const std::exception& e) {
        result.ThermalOk = false;
        result.ThermalText = std::string("DLLFctThermalModelIsThermallyStable: ") + e.what();
    }
    result.Tested = true;
}

// ---- Curves -------------------------------------------------------------------------------------

int16_t MotorModelBinding::DLLFctGetTorqueSpeedProfile(bool peak) { return sampleCurve(peak, false); }

int16_t MotorModelBinding::DLLFctGetForceSpeedProfile(bool peak) { return sampleCurve(peak, true); }

int16_t MotorModelBinding::sampleCurve(bool peak, bool linear) {
    std::vector<CurvePointRecord>& curve = linear ? gForceSpeedCurve : gTorqueSpeedCurve;
    // Points 0 to 100 and one spare. Resetting first means that an early return leaves an empty
    // curve and not that of an earlier motor.
    curve.assign(102, CurvePointRecord{});
    int16_t count = 0;
    try {
        MotorRecord motor;
        mnFctGetMotorRecord(mnAxisNumber, motor);
        // The axis stores no catalog ID in what is used here, so the motor is looked up again by
        // its product key.
        const int16_t id =
            mnFctGetMotorByProductKey(msCatalog, gsUserDatabases, goUserDatabases, motor.MotorProductKey);
        std::string failure;
        if (!mbFctSendMotorParameters(msCatalog, id, failure)) return 0;
        int16_t position = mnFctFindDrivePosition(motor.Drive);
        if (position == 0) {
            reportFailure("DLLFctGetTorqueSpeedProfile: ",
                          "the drive \"" + motor.Drive + "\" is not in the drive table of " + msCatalog);
            return 0;
        }
        int16_t drives = 0;
        if (!mbFctSendDriveParameters(position, drives, failure)) return 0;
        mPort->PretestLimits();
        // The rotary model is asked in rad/s while the curve is stored in rpm: 31415.927 / 30 /
        // 100 is about 10.472 rad/s, or 100 rpm, so point 30 is asked at 314.16 and stored as
        // 3000. Linear points are 0.1 m/s apart, up to 10 m/s.
        const double step = linear ? 10.0 / 100 : (31415.927 / 30) / 100;
        int zeros = 0;
        for (int i = 0; i <= 100; ++i) {
            const double s = i * step;
            const double value = linear ? (peak ? mPort->GetPeakForce(s, 0) : mPort->GetContForce(s, 0))
                                        : (peak ? mPort->GetPeakTorque(s, 0) : mPort->GetContTorque(s, 0));
            CurvePointRecord& p = curve[static_cast<std::size_t>(i)];
            p.Speed = linear ? s : i * (10000.0 / 100);
            p.SpeedUnitID = linear ? kMetrePerSecondUnit : kRpmUnit;
            p.Torque = value;
            p.TorqueUnitID = linear ? kBasicForceUnit : kOunceInchUnit;
            // A negative value ends the curve. Its point has already been written but is not
            // counted, so readers must go by the count.
            if (value < 0) break;
            // Two zeros are kept and the third ends the curve: forces of 50, 20, 0, 0, 0 give a
            // count of 4.
            if (linear && value == 0 && ++zeros == 3) break;
            ++count;
        }
    } catch (const std::exception& e) {
        reportFailure("DLLFctGetTorqueSpeedProfile: ", e.what());
    }
    return count;
}

// ---- Supply voltage and ambient temperature ----------------------------------------------------

double MotorModelBinding::mdFctDetermineAmpVoltage(double defaultVoltage, int16_t& kind) const {
    kind = kSupplyDefault;
    // A voltage typed in by the user goes before the list entry, and the list is not looked at
    // then.
    if (Supply.UserDefined) {
        kind = Supply.Alternating ? kSupplyAC : kSupplyDC;
        return mdFctVal(Supply.VoltageText);
    }
    const int16_t index = Supply.PowerSupplyIndex;
    // No entry chosen counts as the first one, the drive's own supply.
    if (index <= 0 || index >= static_cast<int16_t>(kPowerSupplyList.size())) return defaultVoltage;
    const std::string entry = kPowerSupplyList[static_cast<std::size_t>(index)];
    // Anything not ending in VAC counts as direct current.
    kind = endsWith(entry, "VAC") ? kSupplyAC : kSupplyDC;
    return leadingNumber(entry);
}

double MotorModelBinding::mdFctDetermineAmpDCVoltage(double defaultDCVoltage) const {
    int16_t kind = kSupplyDefault;
    const double v = mdFctDetermineAmpVoltage(defaultDCVoltage, kind);
    // Alternating voltage is raised to its peak, so 230 VAC gives about 325 V. The drive's default
    // is a DC value already and passes unchanged.
    return kind == kSupplyAC ? v * 1.414 : v;
}

std::string MotorModelBinding::msFctGetAmpVoltage(const std::string& defaultText) const {
    // Looks at the list alone: a voltage typed in by the user does not show in this text.
    const int16_t index = Supply.PowerSupplyIndex;
    if (index <= 0 || index >= static_cast<int16_t>(kPowerSupplyList.size())) return defaultText;
    return kPowerSupplyList[static_cast<std::size_t>(index)];
}

bool MotorModelBinding::mbFctCheckAmpVoltage(int16_t& driveIndex) {
    const bool isDefault = !Supply.UserDefined && Supply.PowerSupplyIndex == 0;
    int16_t count = 0;
    // Fetched before the default case returns, so the caller's drive index is corrected in either
    // case.
    const DriveRecord* drive = mFctGetDrive(driveIndex, count);
    if (isDefault) return true;
    if (drive == nullptr) return false;
    int16_t kind = kSupplyDefault;
    double v = mdFctDetermineAmpVoltage(drive->VsDefault, kind);
    if (kind == kSupplyAC) v *= 1.414;
    const std::string units = upperCase(drive->UnitsOfVoltage);
    // Both limits are exclusive, and the kind of supply must match the drive: 325 V DC is refused
    // by a VAC drive even when it lies within the limits.
    return drive->VsMinAmpDC < v && v < drive->VsMaxAmpDC && units == (kind == kSupplyAC ? "VAC" : "VDC");
}

void MotorModelBinding::mSubTakeSupplyFromAxis() {
    const int16_t n = mnAxisNumber;
    const int16_t index = mnFctGetVoltageIndex(n);
    // An index outside the list falls back to 0, the drive's own supply.
    Supply.PowerSupplyIndex = index >= 0 && static_cast<std::size_t>(index) < kPowerSupplyList.size() ? index : 0;
    Supply.UserDefined = mnFctGetChkUserDefinedValue(n) != 0;
    Supply.Alternating = mnFctGetOptPowerIndex(n) == 0;
    const double volts = mdFctGetDriveVoltage(n);
    // An axis without a voltage gets 230 as the starting text. It takes effect only when the
    // supply is user-defined.
    Supply.VoltageText = volts != 0 ? msFctFormatNumber(volts) : std::string("230");
    const double ambient = mvFctGetAmbientTemperature(n);
    AmbientTemperatureText = std::isfinite(ambient) ? msFctFormatNumber(ambient) : std::string("25");
}

// Reads the text as it stands; unlike mdFctApplyAmbientTemperature it neither rewrites the text
// nor touches the axis.
double MotorModelBinding::mdFctGetAmbTemp() const { return mdFctVal(AmbientTemperatureText); }
