/*
 * Runs window commands and turns an exception from one into a critical message that names the
 * axis. A failure goes to the innermost live collector, or straight to the message system when
 * there is none. Collectors form a chain through gCollector: each remembers the one before it and
 * puts it back at its end, so they must end in the reverse order of their creation.
 */
#include "windows/command_failure.h"

#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "core/message_system.h"
#include "core/text_ids.h"
#include "core/texts.h"

namespace {
// The innermost live collector; commands run on the window thread only.
CommandFailureCollector* gCollector = nullptr;
}  // namespace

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

// Each position must still hold the same axis number; a store with one axis more, or with the axes
// in another order, is left as it is.
bool mbFctRestoreAxes(const std::vector<AxisRecord>& before) {
    if (before.size() != gAxes.size()) return false;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].Number != gAxes[i].Number) return false;
    gAxes = before;
    return true;
}

bool mbFctRunWindowCommand(int16_t nAxis, const std::function<void()>& command, const std::function<void()>& restore) {
    int16_t axis = nAxis;
    std::string what;
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        axis = mnFctFailedAxis(e, nAxis);
        what = e.what();
    }
    // A restore that fails too must not hide the first failure.
    if (restore) {
        try {
            restore();
        } catch (const std::exception& e) {
            // Both descriptions are told, joined as "first; second".
            what += std::string("; ") + e.what();
        }
    }
    if (gCollector != nullptr)
        gCollector->mSubNote(axis, what);
    else
        mSubShowCommandFailure(axis, what);
    return false;
}

CommandFailureCollector::CommandFailureCollector() : mpOuter(gCollector) { gCollector = this; }

CommandFailureCollector::~CommandFailureCollector() {
    gCollector = mpOuter;
    if (!mbHasFailure || mbShown) return;
    // The outer collector keeps this failure only if it has none yet.
    if (mpOuter != nullptr)
        mpOuter->mSubNote(mnAxis, msWhat);
    else
        mSubShowCommandFailure(mnAxis, msWhat);
}

void CommandFailureCollector::mSubNote(int16_t axis, const std::string& what) {
    // With failures on axis 2 and then on axis 5, only the one on axis 2 is kept.
    if (mbHasFailure) return;
    mbHasFailure = true;
    mnAxis = axis;
    msWhat = what;
}

void CommandFailureCollector::mSubShow() {
    if (!mbHasFailure || mbShown) return;
    // Set first, so that neither a second call nor the destructor shows the failure again.
    mbShown = true;
    mSubShowCommandFailure(mnAxis, msWhat);
}
