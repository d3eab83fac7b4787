#pragma once
// The dialogs a design window opens that live outside the design folder, installed by the
// program when it starts: the motor pick dialog and the gear reducer and linear actuator
// pickers. Each returns what it hands over. A link left empty is not available: its tool is
// disabled.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "design/picker_answers.h"
#include "windows/motor_pick.h"

class QWidget;

struct DesignWindowLinks {
    // Shows the rotary motor pick dialog modally over parent; empty when nothing was picked.
    std::function<std::optional<MotorPick>(QWidget* parent)> showPickMotor;
    // Show the pickers modally; tag is the design window's tag (the axis number). They leave
    // their element in the mechanism clipboard and return what the chain editor does with it.
    std::function<GearAction(QWidget* parent, const std::string& tag, const GearOffer& offer)> showGearPicker;
    std::function<std::optional<ActuatorPick>(QWidget* parent, const std::string& tag, bool bRestoreChoices)>
        showActuatorPicker;
};
DesignWindowLinks& gDesignWindowLinks();
