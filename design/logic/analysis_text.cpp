/*
 * Runs the setup check of a rotary or linear axis and adds the motor check's text only when the
 * setup check succeeds.
 */
#include "design/logic/analysis_text.h"

#include <string>

#include "calc/axis_checks.h"
#include "calc/motor_check.h"
#include "core/text_ids.h"
#include "core/texts.h"

std::string msFctBuildAnalysisText(int16_t axis, bool rotary) {
    std::string text;
    const bool ok = rotary ? mbFctCheckRotaryAxisSetup(axis, text) : mbFctCheckLinearAxisSetup(axis, text);
    if (!ok) return text;
    // Kept in its own string because the motor check is handed text as well.
    std::string analysis = text + "\r\n\r\n" + msFctGetResText(kTextMotorPerformance);
    if (rotary)
        mnFctCheckRotaryMotor(axis, text, 0, true, 2);
    else
        mnFctCheckLinearMotor(axis, text, 0, true, 2);
    return analysis + "\r\n\r\n" + text;
}
