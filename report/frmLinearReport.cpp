/*
 * Supplies the linear side of the report window: the axis check hands its message back to the
 * caller, and the velocity points come from one of two calculations, chosen by jerk limitation.
 */
#include "report/frmLinearReport.h"

#include "calc/axis_checks.h"
#include "calc/linear_force_series.h"
#include "calc/profile_sampling.h"
#include "calc/segment_solver.h"

frmLinearReport::frmLinearReport() : ReportWindow(false, "frmLinearReport") {}

bool frmLinearReport::mbFctCheckAxis(int16_t axis, std::string& message) {
    return mbFctCheckLinearAxisSetup(axis, message);
}

void frmLinearReport::mSubGetVelocityPoints(int16_t axis, bool jerkLimited, std::vector<double>& points) {
    if (jerkLimited)
        mSubGetLinearProfilePoints(axis, points, false);
    else
        mdFctSolveMotionSegments(axis, -1, points, false);
}
