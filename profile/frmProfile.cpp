#include "profile/frmProfile.h"

#include <QCheckBox>

#include "calc/chain_walk.h"
#include "calc/linear_output.h"
#include "calc/motion_segments.h"
#include "calc/profile_sampling.h"
#include "calc/segment_solver.h"
#include "core/unit_codes.h"
#include "core/units.h"
#include "fills/profile_graphs.h"

frmProfile::frmProfile() : ProfileWindow(true, "frmProfile") {}

void frmProfile::mSubScaleToMotorShaft(std::vector<double>& groups, std::string& leftTitle) {
    ParameterRecord time;
    mSubGetSegmentParameter(axis(), 0, kSegParamTime, time);
    const double velocity = mdFctGetBasicUnitFactor(kUnitTypeRotarySpeed, kRpmUnit);
    const double acceleration = mdFctGetBasicUnitFactor(kUnitTypeRotaryAcceleration, mnFctMapUnitCode(kRpmUnit));
    const double seconds = time.UnitID > 0 ? mdFctGetBasicUnitFactor(kUnitTypeTime, time.UnitID) : 1.0;
    const double distance = mdFctGetBasicUnitFactor(kUnitTypeRotaryLength, kBasicRotaryLengthUnit);
    fills::mSubScaleGroups(groups, velocity, seconds, acceleration, distance);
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

void frmProfile::mSubCalcChain() {
    // A chain with data still missing is not walked: its results stay as they were.
    if (mbFctCheckMechanismData(axis(), -1)) mSubCalcMechanismChain(axis());
}
