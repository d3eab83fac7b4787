#pragma once
// The rotary motion profile window of one axis: quick setup, segments, velocity and torque
// graphs. One instance per open axis, kept in gfrmProfile; the axis number is in its tag text.
#include "profile/profile_window.h"

class frmProfile : public ProfileWindow {
    Q_OBJECT
public:
    frmProfile();

    void mSubDisplayTorqueGraph(bool draw) { mSubDisplaySecondGraph(draw); }
    void mSubUpdateTorqueGraph(platform::view::ChartModel& chart, bool draw) { mSubUpdateStepGraph(chart, draw); }
    void mSubUpdateJerkLimitedTorqueGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                          const std::vector<double>& durations,
                                          const std::vector<double>& segmentValues, int16_t unitId, bool draw) {
        mSubUpdateJerkLimitedGraph(chart, values, durations, segmentValues, unitId, draw);
    }
    // The solved segments at the motor shaft (a gear motor's own): velocities in rpm, acceleration
    // in rpm/s, times in the segment table's time unit, distances in revolutions (five values per
    // segment).
    void mSubGetMotorShaftProfile(std::vector<double>& values);

protected:
    void mSubGetVelocityGroups(std::vector<double>& groups, std::string& leftTitle) override;
    void mSubCalcChain() override;
};
