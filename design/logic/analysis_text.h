#pragma once
// The text of the axis analysis: the setup report of the axis and, when the axis can be
// calculated, a blank line, "Motor Performance :", a blank line and the motor report.
#include <cstdint>
#include <string>

std::string msFctBuildAnalysisText(int16_t axis, bool rotary);
