#pragma once
// The stacking set-up (axes mounted on one another, edited by the stacking dialog) and the
// per-axis state of the linear-actuator picker.
#include <array>
#include <cstdint>
#include <string>

#include "calc/axis_records.h"

inline constexpr int16_t kStackingPositions = 5;  // 0 the base axis, 1 to 4 the moving axes

extern int16_t gnNumberOfAxes;  // axes in the stacking set-up; 0 none
// Per position: the weight entered for its axis, in the basic weight unit (unit id 51).
extern std::array<double, kStackingPositions> gdAxisWeight;
// Per position: the axis number chosen there; 0 or -1 means no axis.
extern std::array<int16_t, kStackingPositions> gnCboIndex;

// False when the axis carries another axis of the stacking set-up, True otherwise.
bool mbFctIsTopOfAxisStack(int16_t number);

// The actuator picker's choices for an axis; nothing happens for an axis not found.
void mSubSetActuatorSelection(int16_t number, const std::array<int16_t, kActuatorChoiceCount>& indices, int16_t tab,
                              int16_t row, const std::string& appliedLoad, const std::string& thrustForce,
                              const std::string& angle);
void mSubGetActuatorSelection(int16_t number, std::array<int16_t, kActuatorChoiceCount>& indices, int16_t& tab,
                              int16_t& row, std::string& appliedLoad, std::string& thrustForce, std::string& angle);

// Stacking set-up back to none (for tests).
void mSubResetStackingState();
