#pragma once
// Pushing a change into every open axis window: the windows read the axis data only when they
// show it, so a change of the unit system or of the stacked loads is sent to them.

// Converts every parameter of every axis into the unit system gnUnits, then refreshes the
// windows of every taken slot, kind after kind: rotary design, profile, selection, report and
// graphs windows, then the linear ones in the same order. A conversion that fails leaves every
// axis as it was; a window whose refresh fails is passed over. The first failure is then shown
// as a critical message naming its axis.
void mSubRefreshAllAxes();
// Tells every open axis window that the loads of every axis changed (the stacked loads): the
// design windows show their loads again, the profile windows refill their torque graphs; a
// failure is shown as mSubRefreshAllAxes shows it.
void mSubUpdateAllAxesData();
