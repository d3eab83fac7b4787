#include "profile/frmProfile.h"

#include <QCheckBox>

#include "calc/chain_walk.h"
#include "calc/motion_segments.h"
#include "calc/profile_sampling.h"
#include "calc/rotary_axis.h"
#include "calc/rotary_torque_series.h"
#include "calc/segment_solver.h"
#include "core/unit_codes.h"
#include "core/units.h"
#include "profile/logic/profile_graphs.h"

frmProfile::frmProfile() : ProfileWindow(true, "frmProfile") {}

void frmProfile::mSubGetSegmentDemand(std::vector<double>& values, int16_t& unitId, bool include) {
    double peakSpeed = 0;
    mdFctCalcRotaryAxis(axis(), values, unitId, peakSpeed, false, false, include);
}

void frmProfile::mSubGetJerkLimitedSeries(std::vector<double>& values, std::vector<double>& durations, int16_t& unitId,
                                          bool include, std::vector<int16_t>& segmentOfPoint) {
    mSubGetRotaryTorqueProfile(axis(), values, durations, unitId, include);
    std::vector<double> points;
    mSubGetProfilePoints(axis(), points, true, true, segmentOfPoint);
}

void frmProfile::mSubScaleToMotorShaft(std::vector<double>& groups, std::string& leftTitle) {
    ParameterRecord time;
    mSubGetSegmentParameter(axis(), 0, kSegParamTime, time);
    const double velocity = mdFctGetBasicUnitFactor(kUnitTypeRotarySpeed, kRpmUnit);
    const double acceleration = mdFctGetBasicUnitFactor(kUnitTypeRotaryAcceleration, mnFctMapUnitCode(kRpmUnit));
    const double seconds = time.UnitID > 0 ? mdFctGetBasicUnitFactor(kUnitTypeTime, time.UnitID) : 1.0;
    const double distance = mdFctGetBasicUnitFactor(kUnitTypeRotaryLength, kBasicRotaryLengthUnit);
    profile::mSubScaleGroups(groups, velocity, seconds, acceleration, distance);
    leftTitle = msFctGetUnitText(kRpmUnit);
}

void frmProfile::mSubGetMotorShaftProfile(std::vector<double>& values) {
    std::string title;
    mSubCalcMotionProfile(axis(), -1, values, true, true);
    mSubScaleToMotorShaft(values, title);
}

void frmProfile::mSubGetVelocityGroups(std::vector<double>& groups, std::string& leftTitle) {
    const bool shaft = chkVelocity()->isChecked();
    if (mbJerkLimitationActive()) {
        mSubGetProfilePoints(axis(), groups, shaft, shaft);
        if (shaft) mSubScaleToMotorShaft(groups, leftTitle);
    } else if (shaft) {
        mSubCalcMotionProfile(axis(), -1, groups, true, true);
        mSubScaleToMotorShaft(groups, leftTitle);
    } else {
        mSubCalcMotionProfile(axis(), -1, groups, false, false);
    }
}

void frmProfile::mSubCalcChain() { mSubCalcMechanismChain(axis()); }
