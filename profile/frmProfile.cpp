/*
 * Supplies the rotary window's velocity values, optionally scaled to the motor shaft, and guards
 * the chain calculation with a data check. Values are computed into the caller's vector first and
 * then scaled in place, so that order matters.
 */
#include "profile/frmProfile.h"

#include <QCheckBox>

#include "calc/chain_walk.h"
#include "calc/linear_output.h"
#include "calc/profile_sampling.h"
#include "calc/segment_solver.h"
#include "fills/profile_fills.h"

frmProfile::frmProfile() : ProfileWindow(true, "frmProfile") {}

void frmProfile::mSubGetMotorShaftProfile(std::vector<double>& values) {
    // The scaling call needs a title argument; its text is dropped here.
    std::string title;
    mSubCalcMotionProfile(axis(), -1, values, true, true);
    fills::mSubScaleToMotorShaft(axis(), values, title);
}

void frmProfile::mSubGetVelocityGroups(std::vector<double>& groups, std::string& leftTitle) {
    // One flag picks both the kind of calculation and the scaling, so the two stay matched;
    // leftTitle is passed on only for shaft values.
    const bool shaft = chkVelocity()->isChecked();
    if (mbJerkLimitationActive()) {
        mSubGetProfilePoints(axis(), groups, shaft, shaft);
        if (shaft) fills::mSubScaleToMotorShaft(axis(), groups, leftTitle);
    } else if (shaft) {
        mSubCalcMotionProfile(axis(), -1, groups, true, true);
        fills::mSubScaleToMotorShaft(axis(), groups, leftTitle);
    } else {
        mSubCalcMotionProfile(axis(), -1, groups, false, false);
    }
}

void frmProfile::mSubCalcChain() {
    // A chain with data still missing is not walked: its results stay as they were.
    if (mbFctCheckMechanismData(axis(), -1)) mSubCalcMechanismChain(axis());
}
