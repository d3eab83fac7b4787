#pragma once
// The sizing report of one axis, written through the report writer: heading, selected motor,
// motor data and performance with the motor's re-test, the gear motor lines, the load data,
// system data, one block per mechanism, the load, quick-setup, S-curve and velocity-profile
// sections and the disclaimer. Rotary and linear reports differ where the linear axis has force
// in place of torque and no mechanism chain.
//
// Every value that cannot be computed is left out of its line (or written as "-" where a label
// needs a value), its failure noted in the writer's skipped steps, and the report always reaches
// its end.
#include <cstdint>
#include <functional>
#include <string>

#include "report/logic/report_writer.h"

namespace report {

// What the report reads besides the axis store.
struct ReportRun {
    int16_t Axis = 0;
    // The window's tag text (the axis number as text).
    std::string Tag;
    // The application file (empty when never saved).
    std::string AppFile;
    // The date as MM-DD-YYYY.
    std::string Date;
    // Re-tests the axis's selected motor and drive into the comparison record of the axis's
    // kind; False when the re-test could not run for this axis (the record then holds nothing
    // of it). Not set: the re-test cannot run.
    std::function<bool(int16_t axis)> CompareSelectedMotor;
};

// The sections, each with the axis number.
void mSubWriteLoadParameters(ReportWriter& w, bool rotary, int16_t axis);
void mSubWriteQuickSetupData(ReportWriter& w, int16_t axis);
void mSubWriteVelocityProfile(ReportWriter& w, bool rotary, int16_t axis);

// The gear motor lines, in basic units, from rotor, brake and gear inertia (all at the motor
// shaft), the gear ratio i (above 0) and the load inertia R that the chain reflects to the
// gearhead's output: the motor's inertias at the output ((jr + jb) x i², with the gear
// (jr + jb + jg) x i²), the load at the motor shaft (R / i², plus jg), and the inertia ratio as
// the selection rates it ((R / i² + jg) / (jr + jb), 0 without rotor and brake inertia).
struct GearMotorInertias {
    double MotorAtShaft = 0, TotalMotorAtShaft = 0, LoadAtMotor = 0, TotalLoadAtMotor = 0, Ratio = 0;
};
GearMotorInertias mFctGearMotorInertias(double jr, double jb, double i, double jg, double reflectedLoad);

// The axis computed before its report is built: the chain and the demand without the motor,
// and for a linear axis also its force demand, which the linear report's load data read. The
// steps that failed are returned for the report's skipped steps.
SkippedSteps mSubCalcAxisForReport(bool rotary, int16_t axis);

// The whole report, from the reset of the pending line to the end mode.
void mSubBuildAxisReport(ReportWriter& w, bool rotary, const ReportRun& run);

// The motor performance check text of the report: the motor check's findings and, when the
// comparison record holds this axis's re-test (compared), its curve and motor-model findings
// and the safety-factor note; when it does not, the not-checked line. n receives the number of
// findings.
std::string msFctMotorPerformanceText(bool rotary, int16_t axis, bool compared, int16_t& n);

}  // namespace report
