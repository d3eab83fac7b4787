#pragma once
// The axis calculation engine as a whole: one reset for a clean start (and for tests).

// Forgets every axis and its saved copy, the mechanism buffer, the motor selection backup, the
// stacking and the chain walk's totals and memo; the settings and the unit system are core's.
void mSubResetCalcState();
