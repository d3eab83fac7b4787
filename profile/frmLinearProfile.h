#pragma once
// The linear motion profile window of one axis: quick setup, segments, velocity and force
// graphs. One instance per open axis, kept in gfrmLinearProfile; the axis number is in its tag text.
#include "profile/profile_window.h"

class frmLinearProfile : public ProfileWindow {
    Q_OBJECT
public:
    frmLinearProfile();

    void mSubDisplayForceGraph(bool draw) { mSubDisplaySecondGraph(draw); }
    void mSubUpdateForceGraph(platform::view::ChartModel& chart, bool draw) { mSubUpdateStepGraph(chart, draw); }
    void mSubUpdateJerkLimitedForceGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                         const std::vector<double>& durations, const std::vector<double>& segmentValues,
                                         int16_t unitId, bool draw) {
        mSubUpdateJerkLimitedGraph(chart, values, durations, segmentValues, unitId, draw);
    }

protected:
    void mSubGetVelocityGroups(std::vector<double>& groups, std::string& leftTitle) override;
};
