#include "windows/command_failure.h"

#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "core/message_system.h"
#include "core/text_ids.h"
#include "core/texts.h"

int16_t mnFctFailedAxis(const std::exception& failure, int16_t axis) {
    if (const auto* onAxis = dynamic_cast<const AxisCalculationError*>(&failure)) return onAxis->nAxis;
    return axis;
}

void mSubShowCommandFailure(int16_t axis, const std::string& what) {
    gMessageSystem.nStyle = kStyleCritical;
    gMessageSystem.nTextID = kTextCommandFailed;
    gMessageSystem.sExtraText = (axis > 0 ? msFctGetResText(kTextAxisNumber) + std::to_string(axis) + ": " : "") + what;
    gMessageSystem.bShowError = false;
    gMessageSystem.nFctDisplay();
}

bool mbFctRestoreAxes(const std::vector<AxisRecord>& before) {
    if (before.size() != gAxes.size()) return false;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].Number != gAxes[i].Number) return false;
    gAxes = before;
    return true;
}
