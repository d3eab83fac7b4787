#pragma once
// Commands that fail at the window boundary: the user is told what failed and on which axis,
// and the axis data are put back as they were before the command.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "calc/axis_records.h"

// The axis a failure belongs to: the one an AxisCalculationError names, otherwise `axis`
// (0 for none).
int16_t mnFctFailedAxis(const std::exception& failure, int16_t axis);

// The critical message of a failed command: text 541, then "Axis #n: " when an axis is named,
// and the failure's description.
void mSubShowCommandFailure(int16_t axis, const std::string& what);

// Puts the axis store back to a copy taken before a command, unless the command added or
// removed an axis (the axis windows follow the store's new set of axes). True when put back.
bool mbFctRestoreAxes(const std::vector<AxisRecord>& before);

// Runs a window's command so that nothing escapes into the event loop. When it throws, restore
// runs first (it puts the window's own state back: tools, progress, status text), then the
// failure is shown as the critical message naming its axis (the one the failure names, else
// nAxis), or kept by the innermost live CommandFailureCollector. True when the command ran
// through.
bool mbFctRunWindowCommand(int16_t nAxis, const std::function<void()>& command,
                           const std::function<void()>& restore = {});

// While a collector lives, the failures of mbFctRunWindowCommand are kept instead of shown:
// work over many windows tells of its first failure once, after all of them ran. The first
// failure is shown by mSubShow, or when the collector ends (handed to an outer collector when
// there is one).
class CommandFailureCollector {
public:
    CommandFailureCollector();
    ~CommandFailureCollector();
    CommandFailureCollector(const CommandFailureCollector&) = delete;
    CommandFailureCollector& operator=(const CommandFailureCollector&) = delete;

    // Keeps the failure when it is the first.
    void mSubNote(int16_t axis, const std::string& what);
    bool mbFailed() const { return mbHasFailure; }
    // Shows the first failure, once.
    void mSubShow();

private:
    CommandFailureCollector* mpOuter;
    bool mbHasFailure = false;
    bool mbShown = false;
    int16_t mnAxis = 0;
    std::string msWhat;
};
