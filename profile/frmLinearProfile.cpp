/*
 * Supplies the velocity values of the linear window, from the profile points under jerk limitation
 * and from the solved motion segments otherwise.
 */
#include "profile/frmLinearProfile.h"

#include "calc/profile_sampling.h"
#include "calc/segment_solver.h"

frmLinearProfile::frmLinearProfile() : ProfileWindow(false, "frmLinearProfile") {}

void frmLinearProfile::mSubGetVelocityGroups(std::vector<double>& groups, std::string&) {
    if (mbJerkLimitationActive())
        mSubGetLinearProfilePoints(axis(), groups, false);
    else
        mdFctSolveMotionSegments(axis(), -1, groups, false);
}
