#pragma once
// MotorModelACX: the motor model control. It creates one MotorTSModel, one MotorThermalModel and
// one MotorPerformanceCheck, links them to one another and hands them out. The control owns the
// three objects; their links to one another do not own.
#include <memory>
#include <string>

#include "motormodel/dynastrel_export.h"
#include "motormodel/motor_performance_check.h"
#include "motormodel/motor_thermal_model.h"
#include "motormodel/motor_ts_model.h"

namespace Dynastrel_V4 {

// The class name by which the host knows the control.
inline constexpr const char* kMotorModelControlClass = "Dynastrel_V4.MotorModelACX";

class DYNASTREL_EXPORT MotorModelACX {
public:
    MotorModelACX();
    MotorModelACX(const MotorModelACX&) = delete;
    MotorModelACX& operator=(const MotorModelACX&) = delete;
    ~MotorModelACX();

    // The performance check's version followed by the control's suffix.
    std::string GetVersionNumber() const;

    // The three model objects. Setting one replaces only the reference handed out here: the other
    // objects stay linked to the objects created with the control, and the control keeps owning
    // those.
    MotorTSModel* DLLMotor() const { return mDLLMotor; }
    MotorThermalModel* DLLThermalModel() const { return mDLLThermalModel; }
    MotorPerformanceCheck* DLLPerformanceCheck() const { return mDLLPerformanceCheck; }
    void SetDLLMotor(MotorTSModel* value) { mDLLMotor = value; }
    void SetDLLThermalModel(MotorThermalModel* value) { mDLLThermalModel = value; }
    void SetDLLPerformanceCheck(MotorPerformanceCheck* value) { mDLLPerformanceCheck = value; }

    // Caption of the control's label.
    static const char* LabelCaption() { return "MotorModel"; }

private:
    std::unique_ptr<MotorTSModel> mOwnedMotor;
    std::unique_ptr<MotorThermalModel> mOwnedThermalModel;
    std::unique_ptr<MotorPerformanceCheck> mOwnedPerformanceCheck;
    MotorTSModel* mDLLMotor = nullptr;
    MotorThermalModel* mDLLThermalModel = nullptr;
    MotorPerformanceCheck* mDLLPerformanceCheck = nullptr;
    std::string mVersionSuffix;
};

}  // namespace Dynastrel_V4
