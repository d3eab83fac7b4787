#include "design/logic/analysis_text.h"

#include "calc/axis_checks.h"
#include "calc/motor_check.h"
#include "core/text_ids.h"
#include "core/texts.h"

std::string msFctBuildAnalysisText(int16_t axis, bool rotary) {
    std::string report;
    const bool ok = rotary ? mbFctCheckRotaryAxisSetup(axis, report) : mbFctCheckLinearAxisSetup(axis, report);
    if (!ok) return report;
    std::string text = report + "\r\n\r\n" + msFctGetResText(kTextMotorPerformance);
    std::string motor;
    if (rotary)
        mnFctCheckRotaryMotor(axis, motor, 0, true, 2);
    else
        mnFctCheckLinearMotor(axis, motor, 0, true, 2);
    return text + "\r\n\r\n" + motor;
}
