#pragma once
// Commands that fail at the window boundary: the user is told what failed and on which axis,
// and the axis data are put back as they were before the command.
#include <cstdint>
#include <exception>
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
