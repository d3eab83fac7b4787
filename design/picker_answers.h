#pragma once
// What the gear reducer and linear actuator pickers are told and what they answer.

// The gear picker's tools that the chain may take at its selection.
struct GearOffer {
    bool bInsert = false;
    bool bAppend = false;
    bool bReplace = false;
};

// The gear picker's answer: attach the reducer at the motor (Okay), nothing (Cancel), or the
// chain editor's Insert, Append or Replace with the reducer from the clipboard.
enum class GearAction { Okay, Cancel, Insert, Append, Replace };

// The actuator picker's Okay: the load it brings, in the unit of the axis's unit system.
struct ActuatorPick {
    double dLoad = 0;
};
