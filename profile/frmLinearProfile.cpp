#include "profile/frmLinearProfile.h"

#include "calc/linear_force.h"
#include "calc/linear_force_series.h"
#include "calc/profile_sampling.h"
#include "calc/segment_solver.h"

frmLinearProfile::frmLinearProfile() : ProfileWindow(false, "frmLinearProfile") {}

void frmLinearProfile::mSubGetSegmentDemand(std::vector<double>& values, int16_t& unitId, bool include) {
    double peakSpeed = 0;
    mvFctCalcLinearForceDemand(axis(), values, unitId, peakSpeed, false, false, include);
}

void frmLinearProfile::mSubGetJerkLimitedSeries(std::vector<double>& values, std::vector<double>& durations,
                                                int16_t& unitId, bool include, std::vector<int16_t>& segmentOfPoint) {
    mSubGetLinearForceProfile(axis(), values, durations, unitId, include);
    std::vector<double> points;
    mSubGetLinearProfilePoints(axis(), points, true, segmentOfPoint);
}

void frmLinearProfile::mSubGetVelocityGroups(std::vector<double>& groups, std::string&) {
    if (mbJerkLimitationActive())
        mSubGetLinearProfilePoints(axis(), groups, false);
    else
        mdFctSolveMotionSegments(axis(), -1, groups, false);
}
