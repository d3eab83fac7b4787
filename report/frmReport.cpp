/*
 * Supplies the rotary side of the report window: the axis check fills the caller's message, and
 * jerk limitation decides which of two calculations fills the velocity points.
 */
#include "report/frmReport.h"

#include "calc/axis_checks.h"
#include "calc/profile_sampling.h"
#include "calc/rotary_torque_series.h"
#include "calc/segment_solver.h"

frmReport::frmReport() : ReportWindow(true, "frmReport") {}

bool frmReport::mbFctCheckAxis(int16_t axis, std::string& message) { return mbFctCheckRotaryAxisSetup(axis, message); }

void frmReport::mSubGetVelocityPoints(int16_t axis, bool jerkLimited, std::vector<double>& points) {
    if (jerkLimited)
        mSubGetProfilePoints(axis, points, false, false);
    else
        mSubCalcMotionProfile(axis, -1, points, false, false);
}
