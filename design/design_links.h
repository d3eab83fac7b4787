#pragma once
// What the design windows hand over to the windows they open and to the companion windows of
// their axis: the program-wide hand-over variables, and the links that the pick dialogs, the
// pickers and the profile and selection windows install when the program starts (the motor pick
// dialog, the gear reducer and linear actuator pickers, the profile and selection windows'
// operations). A link left empty is not available: its tool is disabled, or the design window
// does the work through the engine itself.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

// The analysis window's axis and checks.
extern int16_t gnAnalysisAxis;
extern bool gbAnalysisRotary;

// The motor pick dialog's result; an empty product key means no pick.
extern std::string gsPickDatabase;
extern std::string gsPickManufacturer;
extern std::string gsPickProductFamily;
extern std::string gsPickProductKey;
extern int16_t gnPickMotorType;

// The gear reducer picker: what it may offer and what it did (0 Okay, 1 Cancel, 2 Insert,
// 3 Append, 4 Replace).
extern bool gbGearAppendAllowed;
extern bool gbGearInsertAllowed;
extern bool gbGearReplaceAllowed;
extern int16_t gnGearAction;
// The linear actuator picker.
extern bool gbActuatorRestoreState;
extern bool gbActuatorOk;
extern double gdActuatorLoad;

struct DesignWindowLinks {
    // Shows the rotary motor pick dialog modally over parent; it leaves its pick in gsPick*.
    std::function<void(QWidget* parent)> showPickMotor;
    // Show the pickers modally; tag is the design window's tag (the axis number). They leave
    // their element in the mechanism clipboard and their answer in the hand-over variables.
    std::function<void(QWidget* parent, const std::string& tag)> showGearPicker;
    std::function<void(QWidget* parent, const std::string& tag)> showActuatorPicker;
    // The axis's profile window at a slot of gfrmProfile: refill the torque graph without
    // drawing it; choose the rotary motion mode (converting the profile).
    std::function<void(int16_t slot)> refillTorqueGraph;
    std::function<void(int16_t slot)> chooseRotaryMotion;
    // The axis's selection window at a slot of gfrmSelect marks the axis's motor.
    std::function<void(int16_t slot)> updateSelectedMotor;
};
DesignWindowLinks& gDesignWindowLinks();
