#pragma once
// Switching an application between the metric and the English engineering unit system.

// Converts every parameter of every axis of the store (deleted ones included) into the unit
// chosen for its type in the system of gnUnits (1 metric, else English engineering). A failure
// is raised as an AxisCalculationError naming the axis whose conversion failed.
void mSubConvertAllAxesUnits();
