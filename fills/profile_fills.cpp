/*
 * Fills the velocity, plain torque (force) and S-curve charts of an axis. Velocity groups come
 * from the caller; the demand and the sampled series are fetched from the calculation code on
 * request, brought into display units and passed to the chart writers of fills/profile_graphs.
 * Setting the draw mode is the last step, after the data is in the chart. Apart from one choice
 * per axis kept in a static map, nothing is held here between calls.
 */
#include "fills/profile_fills.h"

#include <algorithm>
#include <cstddef>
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

// Called after the chart is filled. With draw false, both settings stay as the caller left them,
// so several charts can be filled first and drawn later.
void drawIf(ChartModel& chart, bool draw) {
    if (!draw) return;
    chart.ThickLines = 1;
    chart.setDrawMode(3);
}

// Built on first use and kept until the program ends; nothing here stores it elsewhere, so each
// run starts without choices.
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
    // An axis that is not found counts as ungeared, which leaves the factors below undivided.
    const double gear = axis != nullptr ? mFctGetAxisMotorGear(*axis).Ratio : 1.0;
    // A shown unit of the gear motor's shaft is 1 / i of that unit at the gearhead's output.
    const double velocity = mdFctGetBasicUnitFactor(kUnitTypeRotarySpeed, kRpmUnit) / gear;
    const double acceleration = mdFctGetBasicUnitFactor(kUnitTypeRotaryAcceleration, mnFctMapUnitCode(kRpmUnit)) / gear;
    const double seconds = time.UnitID > 0 ? mdFctGetBasicUnitFactor(kUnitTypeTime, time.UnitID) : 1.0;
    const double distance = mdFctGetBasicUnitFactor(kUnitTypeRotaryLength, kBasicRotaryLengthUnit) / gear;
    // mSubScaleGroups divides by these factors, so a factor divided by the ratio multiplies the
    // result: with ratio 5 and a unit factor of 0.1, a velocity of 2 becomes 2 / (0.1 / 5) = 100
    // instead of 20. Time takes no ratio, since it is the same at both shafts.
    mSubScaleGroups(groups, velocity, seconds, acceleration, distance);
    leftTitle = msFctGetUnitText(kRpmUnit);
}

void mSubGetSideDemand(int16_t nAxis, bool bRotary, std::vector<double>& values, std::vector<double>& times,
                       int16_t& unitId, bool include) {
    values.clear();
    times.clear();
    // Each segment's own solved time.
    std::vector<double> solved;
    mSubCalcMotionProfile(nAxis, -1, solved, false, false);
    // The solved values lie flat, kSegValueCount to a segment; a list that is too short gives time
    // 0 instead of a read past its end.
    const auto segmentTime = [&solved](std::size_t k) {
        const std::size_t i = kSegValueCount * k + kSegTime;
        return i < solved.size() ? solved[i] : 0.0;
    };
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    const std::size_t count = static_cast<std::size_t>(std::max<int16_t>(mnFctGetNumberOfMotionSegments(nAxis), 0));
    ProfileDemand d;
    bool computed = false;
    try {
        computed =
            bRotary ? mbFctCalcRotaryDemand(nAxis, d, false, include) : mbFctCalcLinearDemand(nAxis, d, false, include);
    } catch (const std::exception&) {
        // Whatever reached d before the exception is dropped, so a half-computed demand is not
        // charted.
        computed = false;
    }
    if (!computed) {
        // values stays empty here; mSubFillStepChart reads the absent values as 0 and still gets
        // one step a segment. unitId must stay untouched, because mSubUpdateStepGraph then passes
        // its initial -1 on for the title.
        for (std::size_t k = 0; k < count; ++k) times.push_back(segmentTime(k));
        return;
    }
    double factor = 1;
    unitId = bRotary ? mnFctGetDisplayTorqueUnit(factor) : mnFctGetDisplayForceUnit(factor);
    std::size_t side = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // side only moves forward, so d.Sides has to be ordered by segment, counted from 0. An
        // entry out of order would hold up the walk, and the segments after it would be taken as
        // not computed.
        const std::size_t first = side;
        while (side < d.Sides.size() && static_cast<std::size_t>(d.Sides[side].Segment) == k) ++side;
        if (side == first) {  // not computed: a step at zero
            values.push_back(0);
            times.push_back(segmentTime(k));
            continue;
        }
        double total = 0;
        for (std::size_t i = first; i < side; ++i) total += d.Sides[i].Time;
        for (std::size_t i = first; i < side; ++i) {
            values.push_back(d.Sides[i].Value * factor);
            // The sides divide the segment's solved time in proportion to their own times, so
            // together they still fill it: side times 1 and 3 in a segment of 0.4 give 0.1 and
            // 0.3. A single side takes the whole time, and sides without a positive total get
            // equal parts.
            times.push_back(side - first == 1 || !(total > 0) ? segmentTime(k) / static_cast<double>(side - first)
                                                              : segmentTime(k) * (d.Sides[i].Time / total));
        }
    }
}

void mSubUpdateStepGraph(int16_t nAxis, bool bRotary, ChartModel& chart, bool include, bool draw) {
    // An axis whose demand cannot be computed yet draws its steps at zero, untitled.
    std::vector<double> values, times;
    int16_t unit = -1;
    mSubGetSideDemand(nAxis, bRotary, values, times, unit, include);
    mSubFillStepChart(chart, values, times, static_cast<int>(times.size()), msFctGetUnitText(unit),
                      msFctSegmentTimeUnit(nAxis));
    drawIf(chart, draw);
}

void mSubGetJerkLimitedGraphSeries(int16_t nAxis, bool bRotary, std::vector<double>& values,
                                   std::vector<double>& durations, int16_t& unitId, bool include,
                                   std::vector<int16_t>& segmentOfPoint) {
    std::vector<double> points;
    if (bRotary) {
        mSubGetRotaryTorqueProfile(nAxis, values, durations, unitId, include);
        // Only segmentOfPoint is kept from this call; the points are dropped. It has to follow the
        // same sampling as the series fetched above, because the chart looks up the segment of a
        // sample by its index.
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
    // The division works on the copy, so the caller's series stays in seconds. With a factor of
    // 60, a duration of 30 is shown as 0.5; a factor of 0 or less leaves the seconds as they are.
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
    // These values become the shares of mSubFillJerkLimitedChart, where a share of 0 draws a
    // sample as a flat step.
    mnFctGetSegmentValues(nAxis, shares);
    mSubGetJerkLimitedGraphSeries(nAxis, bRotary, values, durations, unit, true, segmentOfPoint);
    mSubUpdateJerkLimitedGraph(nAxis, chart, values, durations, shares, unit, draw, segmentOfPoint);
}

bool mbFctPlainGraphIncludesInertia(int16_t nAxis) {
    // find is used instead of the index operator so that asking adds no entry; an axis whose
    // choice was not set answers false.
    const auto found = plainGraphInertia().find(nAxis);
    return found != plainGraphInertia().end() && found->second;
}

void mSubSetPlainGraphIncludesInertia(int16_t nAxis, bool include) { plainGraphInertia()[nAxis] = include; }

}  // namespace fills
