#include "motormodel/motor_model_acx.h"

namespace Dynastrel_V4 {

MotorModelACX::MotorModelACX()
    : mOwnedMotor(std::make_unique<MotorTSModel>()),
      mOwnedThermalModel(std::make_unique<MotorThermalModel>()),
      mOwnedPerformanceCheck(std::make_unique<MotorPerformanceCheck>()) {
    mDLLMotor = mOwnedMotor.get();
    mDLLThermalModel = mOwnedThermalModel.get();
    mDLLPerformanceCheck = mOwnedPerformanceCheck.get();

    mDLLThermalModel->SetMotorTSModel(mDLLMotor);
    mDLLThermalModel->SetMotorPerformanceCheck(mDLLPerformanceCheck);
    mDLLMotor->SetMotorPerformanceCheck(mDLLPerformanceCheck);
    mDLLMotor->SetMotorThermalModel(mDLLThermalModel);
    mDLLPerformanceCheck->SetMotorTSModel(mDLLMotor);

    mVersionSuffix = ".4";
}

MotorModelACX::~MotorModelACX() = default;

std::string MotorModelACX::GetVersionNumber() const {
    return mDLLPerformanceCheck->GetVersionNumber() + mVersionSuffix;
}

}  // namespace Dynastrel_V4
