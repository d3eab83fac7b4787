#pragma once
// The re-test of an axis's selected motor and drive that the report reads: the motor is looked
// for in every catalog of the axis's kind and re-tested against the axis's demand into the
// comparison record of that kind (gSelectedMotorCheck, gLinearSelectedMotorCheck). The axis's
// motor selection is kept as it was.
#include <cstdint>

class MotorModelBinding;

// True when the record now holds this axis's re-test. False, with the record emptied, when the
// axis has no selected motor or the motor is in no catalog, so that no other axis's findings
// stay in it. A re-test that fails throws, with the record emptied and the selection kept.
bool mbFctRetestSelectedMotor(bool rotary, int16_t axis, MotorModelBinding& binding);
