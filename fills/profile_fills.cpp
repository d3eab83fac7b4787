#include "fills/profile_fills.h"

#include <exception>
#include <map>

#include "calc/axis_records.h"
#include "calc/axis_store.h"
#include "calc/gear_motor.h"
#include "calc/linear_force.h"
#include "calc/linear_force_series.h"
#include "calc/motion_segments.h"
#include "calc/profile_sampling.h"
#include "calc/rotary_axis.h"
#include "calc/rotary_torque_series.h"
#include "calc/scurve.h"
#include "calc/segment_solver.h"
#include "core/unit_codes.h"
#include "core/units.h"
#include "fills/profile_graphs.h"

namespace fills {

using platform::view::ChartModel;

namespace {

std::string firstSegmentUnit(int16_t nAxis, int16_t p) {
    ParameterRecord r;
    mSubGetSegmentParameter(nAxis, 0, p, r);
    return r.UnitText;
}

void drawIf(ChartModel& chart, bool draw) {
    if (!draw) return;
    chart.ThickLines = 1;
    chart.setDrawMode(3);
}

std::map<int16_t, bool>& plainGraphInertia() {
    static std::map<int16_t, bool> choices;
    return choices;
}

}  // namespace

std::string msFctSegmentVelocityUnit(int16_t nAxis) { return firstSegmentUnit(nAxis, kSegParamStartVelocity); }

std::string msFctSegmentTimeUnit(int16_t nAxis) { return firstSegmentUnit(nAxis, kSegParamTime); }

void mSubFillVelocityGraph(int16_t nAxis, ChartModel& chart, const std::vector<double>& groups,
                           const std::string& leftTitle, bool draw) {
    mSubFillVelocityChart(chart, groups, leftTitle, msFctSegmentTimeUnit(nAxis));
    drawIf(chart, draw);
}

void mSubUpdateVelocityGraph(int16_t nAxis, ChartModel& chart, const std::vector<double>& values, bool draw) {
    mSubFillVelocityGraph(nAxis, chart, values, msFctSegmentVelocityUnit(nAxis), draw);
}

void mSubScaleToMotorShaft(int16_t nAxis, std::vector<double>& groups, std::string& leftTitle) {
    ParameterRecord time;
    mSubGetSegmentParameter(nAxis, 0, kSegParamTime, time);
    const AxisRecord* axis = mFctFindAxis(nAxis);
    const double gear = axis != nullptr ? mFctGetAxisMotorGear(*axis).Ratio : 1.0;
    // A shown unit of the gear motor's shaft is 1 / i of that unit at the gearhead's output.
    const double velocity = mdFctGetBasicUnitFactor(kUnitTypeRotarySpeed, kRpmUnit) / gear;
    const double acceleration = mdFctGetBasicUnitFactor(kUnitTypeRotaryAcceleration, mnFctMapUnitCode(kRpmUnit)) / gear;
    const double seconds = time.UnitID > 0 ? mdFctGetBasicUnitFactor(kUnitTypeTime, time.UnitID) : 1.0;
    const double distance = mdFctGetBasicUnitFactor(kUnitTypeRotaryLength, kBasicRotaryLengthUnit) / gear;
    mSubScaleGroups(groups, velocity, seconds, acceleration, distance);
    leftTitle = msFctGetUnitText(kRpmUnit);
}

void mSubGetSegmentDemand(int16_t nAxis, bool bRotary, std::vector<double>& values, int16_t& unitId, bool include) {
    double peakSpeed = 0;
    if (bRotary)
        mdFctCalcRotaryAxis(nAxis, values, unitId, peakSpeed, false, false, include);
    else
        mvFctCalcLinearForceDemand(nAxis, values, unitId, peakSpeed, false, false, include);
}

void mSubUpdateStepGraph(int16_t nAxis, bool bRotary, ChartModel& chart, bool include, bool draw) {
    std::vector<double> values;
    int16_t unit = -1;
    try {
        mSubGetSegmentDemand(nAxis, bRotary, values, unit, include);
    } catch (const std::exception&) {
        // An axis whose demand cannot be computed yet draws its steps at zero, untitled.
        values.clear();
        unit = -1;
    }
    const int count = mnFctGetNumberOfMotionSegments(nAxis);
    // Each segment's own solved time.
    std::vector<double> solved, times;
    mSubCalcMotionProfile(nAxis, -1, solved, false, false);
    for (int i = 0; i < count; ++i) {
        const std::size_t k = static_cast<std::size_t>(5 * i + 2);
        times.push_back(k < solved.size() ? solved[k] : 0);
    }
    mSubFillStepChart(chart, values, times, count, msFctGetUnitText(unit), msFctSegmentTimeUnit(nAxis));
    drawIf(chart, draw);
}

void mSubGetJerkLimitedGraphSeries(int16_t nAxis, bool bRotary, std::vector<double>& values,
                                   std::vector<double>& durations, int16_t& unitId, bool include,
                                   std::vector<int16_t>& segmentOfPoint) {
    std::vector<double> points;
    if (bRotary) {
        mSubGetRotaryTorqueProfile(nAxis, values, durations, unitId, include);
        mSubGetProfilePoints(nAxis, points, true, true, segmentOfPoint);
    } else {
        mSubGetLinearForceProfile(nAxis, values, durations, unitId, include);
        mSubGetLinearProfilePoints(nAxis, points, true, segmentOfPoint);
    }
}

void mSubUpdateJerkLimitedGraph(int16_t nAxis, ChartModel& chart, const std::vector<double>& values,
                                const std::vector<double>& durations, const std::vector<double>& segmentValues,
                                int16_t unitId, bool draw, const std::vector<int16_t>& segmentOfPoint) {
    // The series runs in seconds; the time axis shows the segments' time unit.
    std::vector<double> shown = durations;
    ParameterRecord time;
    mSubGetSegmentParameter(nAxis, 0, kSegParamTime, time);
    const double seconds = time.UnitID > 0 ? mdFctGetBasicUnitFactor(kUnitTypeTime, time.UnitID) : 1.0;
    if (seconds > 0)
        for (double& d : shown) d /= seconds;
    mSubFillJerkLimitedChart(chart, values, shown, segmentValues, msFctGetUnitText(unitId), msFctSegmentTimeUnit(nAxis),
                             segmentOfPoint);
    drawIf(chart, draw);
}

void mSubUpdateJerkLimitedGraph(int16_t nAxis, bool bRotary, ChartModel& chart, bool draw) {
    std::vector<double> shares, values, durations;
    std::vector<int16_t> segmentOfPoint;
    int16_t unit = -1;
    mnFctGetSegmentValues(nAxis, shares);
    mSubGetJerkLimitedGraphSeries(nAxis, bRotary, values, durations, unit, true, segmentOfPoint);
    mSubUpdateJerkLimitedGraph(nAxis, chart, values, durations, shares, unit, draw, segmentOfPoint);
}

bool mbFctPlainGraphIncludesInertia(int16_t nAxis) {
    const auto found = plainGraphInertia().find(nAxis);
    return found != plainGraphInertia().end() && found->second;
}

void mSubSetPlainGraphIncludesInertia(int16_t nAxis, bool include) { plainGraphInertia()[nAxis] = include; }

}  // namespace fills
