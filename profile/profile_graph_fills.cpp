/*
 * Fills the two charts of a motion profile window from the axis's stored segments. The velocity
 * chart takes groups of five numbers per segment, converted to display units on the way. The
 * second chart takes a step value per segment or, while mbJerkActive is set, a series of values
 * with their durations. Unit captions are read from column 4 of the segment table, so that table
 * has to be written before a graph is filled. An exception while the velocity groups or the demand
 * values are fetched is caught here, and the chart is then filled with empty data.
 */
#include "profile/profile_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolBar>

#include <cmath>
#include <exception>

#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/chain_walk.h"
#include "calc/linear_output.h"
#include "calc/mechanism_chain.h"
#include "calc/motion_segments.h"
#include "calc/quick_setup.h"
#include "calc/scurve.h"
#include "calc/segment_solver.h"
#include "core/help.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/texts.h"
#include "core/unit_codes.h"
#include "core/units.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/logic/profile_graphs.h"
#include "profile/profile_window_common.h"
#include "windows/axis_tree.h"
#include "windows/window_slots.h"

using namespace profile_window;

// ---- graphs ----

void ProfileWindow::mSubDisplayVelocityGraph(bool draw) {
    std::vector<double> groups;
    const std::string shown = msSegmentText(1, 4);
    // The title starts as the table's velocity unit and doubles as a flag: when
    // mSubGetVelocityGroups leaves it unchanged, the groups still need converting to display units
    // below.
    std::string title = shown;
    try {
        mSubGetVelocityGroups(groups, title);
    } catch (const std::exception&) {
        groups.clear();
    }
    // Groups scaled to the motor shaft come with a title of their own.
    if (title == shown) mSubShowGroupsAsTheGrid(groups);
    mSubFillVelocityGraph(mGrpVelocity->model(), groups, title, draw);
}

void ProfileWindow::mSubUpdateVelocityGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                            bool draw) {
    // The conversion overwrites its numbers in place, so it works on a copy and the caller's
    // values stay as they were.
    std::vector<double> groups = values;
    mSubShowGroupsAsTheGrid(groups);
    mSubFillVelocityGraph(chart, groups, msSegmentText(1, 4), draw);
}

void ProfileWindow::mSubShowGroupsAsTheGrid(std::vector<double>& groups) const {
    // Groups of five (start and end velocity, time, acceleration, distance) in the units of the
    // first segment, which every segment shares.
    ParameterRecord records[5];
    for (int p = 0; p < 5; ++p) mSubGetSegmentParameter(axis(), 0, static_cast<int16_t>(p), records[p]);
    // The position within the group picks the unit: index 7 gives 7 % 5 = 2, the time of the
    // second segment, and takes records[2]. Each value gets its own copy of the record, so the
    // five templates stay as read.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        ParameterRecord r = records[i % 5];
        r.Data = groups[i];
        groups[i] = mFctDisplayRecord(r, true).Data;
    }
}

void ProfileWindow::mSubFillVelocityGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                          const std::string& title, bool draw) {
    profile::mSubFillVelocityChart(chart, values, title, msSegmentText(3, 4));
    // With draw false the model receives its data, but line thickness and draw mode are not set
    // here.
    if (draw) {
        chart.ThickLines = 1;
        chart.setDrawMode(3);
    }
}

void ProfileWindow::mSubDisplaySecondGraph(bool draw) {
    if (mbJerkActive) {
        std::vector<double> shares, values, durations;
        std::vector<int16_t> segmentOfPoint;
        mnFctGetSegmentValues(axis(), shares);
        int16_t unit = -1;
        try {
            mSubGetJerkLimitedSeries(values, durations, unit, mChkTorque->isChecked(), segmentOfPoint);
        } catch (const std::exception&) {
            values.clear();
            durations.clear();
        }
        mSubUpdateJerkLimitedGraph(mGrpSecond->model(), values, durations, shares, unit, draw, segmentOfPoint);
    } else {
        mSubUpdateStepGraph(mGrpSecond->model(), draw);
    }
}

void ProfileWindow::mSubUpdateStepGraph(platform::view::ChartModel& chart, bool draw) {
    const int16_t n = axis();
    std::vector<double> values;
    int16_t unit = -1;
    try {
        mSubGetSegmentDemand(values, unit, mChkTorque->isChecked());
    } catch (const std::exception&) {
        values.clear();
    }
    const int count = mnFctGetNumberOfMotionSegments(n);
    // Each segment's own solved time.
    std::vector<double> solved, times;
    // With -1 the result covers the segments in groups of five; the edit handler of the segment
    // table passes one segment's index instead.
    mSubCalcMotionProfile(n, -1, solved, false, false);
    for (int i = 0; i < count; ++i) {
        // Time is the third number of a group, so segment 1 (from 0) reads index 5 * 1 + 2 = 7. A
        // result that is too short gives 0, which keeps one time per counted segment.
        const std::size_t k = static_cast<std::size_t>(5 * i + 2);
        times.push_back(k < solved.size() ? solved[k] : 0);
    }
    profile::mSubFillStepChart(chart, values, times, count, msFctGetUnitText(unit), msSegmentText(3, 4));
    if (draw) {
        chart.ThickLines = 1;
        chart.setDrawMode(3);
    }
}

void ProfileWindow::mSubUpdateJerkLimitedGraph(platform::view::ChartModel& chart, const std::vector<double>& values,
                                               const std::vector<double>& durations,
                                               const std::vector<double>& segmentValues, int16_t unitId, bool draw,
                                               const std::vector<int16_t>& segmentOfPoint) {
    // The series runs in seconds; the time axis shows the segments' time unit.
    std::vector<double> shown = durations;
    ParameterRecord time;
    mSubGetSegmentParameter(axis(), 0, kSegParamTime, time);
    // Without a time unit the factor is 1, and a factor of 0 or less skips the division, so the
    // durations stay in seconds. With a factor of 60 a duration of 120 becomes 2.
    const double seconds = time.UnitID > 0 ? mdFctGetBasicUnitFactor(kUnitTypeTime, time.UnitID) : 1.0;
    if (seconds > 0)
        for (double& d : shown) d /= seconds;
    profile::mSubFillJerkLimitedChart(chart, values, shown, segmentValues, msFctGetUnitText(unitId),
                                      msSegmentText(3, 4), segmentOfPoint);
    if (draw) {
        chart.ThickLines = 1;
        chart.setDrawMode(3);
    }
}
