#pragma once
// MotorPerformanceCheck: the motion profile of one axis as point arrays, its RMS and average
// values, the check of its points against the peak curve of the linked MotorTSModel, and the
// segment iterator of the thermal simulation.
//
// Rotary profiles: torque oz-in, speed rpm; linear: force N, speed m/s; times in seconds.
// Point accelerations are rad/s^2 (rotary) or m/s^2 (linear). Every operation may raise
// MotorModelError.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "motormodel/dynastrel_export.h"

namespace Dynastrel_V4 {

class MotorTSModel;

class DYNASTREL_EXPORT MotorPerformanceCheck {
public:
    MotorPerformanceCheck() = default;
    MotorPerformanceCheck(const MotorPerformanceCheck&) = delete;
    MotorPerformanceCheck& operator=(const MotorPerformanceCheck&) = delete;

    std::string GetVersionNumber() const { return mstrVersion; }
    bool IsaLinearProfile() const { return mintProfileType == 1; }
    bool IsaRotaryProfile() const { return mintProfileType == 0; }
    bool SetProfileTypeString(std::string& ProfileType);  // upper-cases the caller's text
    bool SetProfileTypeInt(int16_t ProfileType);

    double GetRMSTorque() const { return mdblRMSTorque; }
    double GetRMSForce() const { return mdblRMSForce; }
    double GetAvePml() const { return mdblAvePml; }
    double GetRMSInertialTorq() const { return mdblRMSInertialTorq; }
    double GetRMSInertialForce() const { return mdblRMSInertialForce; }
    double GetTwAve() const { return mdblTwAve; }
    double GetTcAve() const { return mdblTcAve; }

    bool VerifyTSPoints();
    // Each output is replaced by a copy of the envelope's torques (forces) and speeds.
    void GetEnvArrays(std::vector<double>& Torque, std::vector<double>& Speed) const;
    std::string getErrorMsg() const { return mstrErrorMsg; }

    // Per segment: torque (force), duration, start and end speed. The profile ends at the first
    // element whose torque and duration are both 0, or with the arrays.
    bool setArrays(std::span<const double> dblTorqueIn, std::span<const double> dblTimeIn,
                   std::span<const double> dblViIn, std::span<const double> dblVfIn, double dblSafteyFactor,
                   const std::string& dblMotionType);
    void MotorChanged_Update();
    void ResetIterator(int16_t IteratorStart);
    bool NextTSPoint(double& dblTorqueOut, double& dblTimeOut, double& dblVoOut, double& dblVfOut);
    int16_t GetTSPointCount() const { return mintSegmentCount; }
    void SetMotorTSModel(MotorTSModel* DLLMotorIn) { mobjMotor = DLLMotorIn; }

    // Read access to the points (segment k gives points k and n + k) and the envelope.
    const std::vector<double>& GetPointTorques() const { return mdblPointTorque; }
    const std::vector<double>& GetPointTimes() const { return mdblPointTime; }
    const std::vector<double>& GetPointSpeeds() const { return mdblPointSpeed; }
    const std::vector<double>& GetPointAccels() const { return mdblPointAccel; }
    const std::vector<double>& GetEnvAccels() const { return mdblEnvAccel; }
    double GetSafetyFactor() const { return mdblSafetyFactor; }
    // Every value of this check that the thermal check reads, appended to key.
    void AppendThermalKey(std::vector<double>& key) const;

    friend struct MotorModelProbe;  // the library's tests reach its own procedures

private:
    MotorTSModel& Motor() const;
    bool CheckPoint(double T, double S, double a);
    // The number of segments: the index of the first zero pair of torque and time, else the size.
    static size_t mnFctCountSegments(std::span<const double> torque, std::span<const double> time);
    static void mSubMakeTorquesPositive(std::vector<double>& torque);
    void mSubSortPointsBySpeed();  // mintEnvOrder by rising point speed
    void mSubReduceToEnvelope();   // equal speeds, then the points under their neighbours' chord
    void mSubCopyEnvelope();
    bool mbFctCheckPointsAgainstPeakCurve();  // the envelope points (5 segments or more)
    bool mbFctCheckPointsShortProfile();      // every point in index order
    void mSubRemoveOrderEntry(int m);
    void mSubComputeRMSValues();
    void mSubComputeAvePml();
    void mSubComputeRMSInertial();
    void mSubComputeSteadyTemps();

    int16_t mintSegmentCount = 0;
    int16_t mintIteratorCount = 0;
    int16_t mintIteratorStart = 0;
    std::vector<double> mdblPointTorque, mdblPointTime, mdblPointSpeed, mdblPointAccel;
    int16_t mintProfileType = 0;
    std::string mstrErrorMsg;
    double mdblSafetyFactor = 0;
    std::vector<double> mdblEnvTorque, mdblEnvSpeed, mdblEnvAccel;
    int16_t mintEnvCount = 0;
    std::vector<int16_t> mintEnvOrder;
    double mdblRMSTorque = 0, mdblRMSForce = 0, mdblAvePml = 0;
    double mdblRMSInertialTorq = 0, mdblRMSInertialForce = 0;
    double mdblTwAve = 0, mdblTcAve = 0;
    MotorTSModel* mobjMotor = nullptr;
    std::string mstrVersion = "05.011.003";
    bool mbolHavePoints = false;
};

}  // namespace Dynastrel_V4
