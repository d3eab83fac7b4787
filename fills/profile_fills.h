#pragma once
// The motion profile graphs of an axis as every window draws them: the velocity polyline, the
// plain torque (force) step graph and the S-curve torque (force) graph, titled with the units the
// profile's segments show. Rotary axes give torque, linear axes force.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view/chart_model.h"

namespace fills {

// The unit texts the segment table shows for the first segment's start velocity and time
// (every segment shares them): the velocity graph's left title and every graph's bottom title.
std::string msFctSegmentVelocityUnit(int16_t nAxis);
std::string msFctSegmentTimeUnit(int16_t nAxis);

// The velocity graph of the given groups, in the segments' stored units, with its own left title;
// draw also sets the thick lines and draws.
void mSubFillVelocityGraph(int16_t nAxis, platform::view::ChartModel& chart, const std::vector<double>& groups,
                           const std::string& leftTitle, bool draw);
// The velocity graph of groups in the segments' stored units.
void mSubUpdateVelocityGraph(int16_t nAxis, platform::view::ChartModel& chart, const std::vector<double>& values,
                             bool draw);

// Groups of the axis at the motor shaft in basic units (the chain's speed ratio applied) turned
// into the motor-shaft units the velocity graph shows: velocities in rpm, acceleration in rpm/s,
// time in the segment table's time unit and distance in revolutions, those of a gear motor's own
// shaft (velocity, acceleration and distance times its gearhead's ratio). leftTitle: "rpm".
void mSubScaleToMotorShaft(int16_t nAxis, std::vector<double>& groups, std::string& leftTitle);

// The torque (force) of every side of the segments in use (calc/segment_peak.h: a segment through
// zero speed has one before the zero and one after it) in the display unit, and the time of each
// side in the segment table's time unit; include adds the motor's inertia (the forcer's mass and
// friction). A demand that cannot be computed (or fails) gives no values, one time a segment and
// unitId unchanged.
void mSubGetSideDemand(int16_t nAxis, bool bRotary, std::vector<double>& values, std::vector<double>& times,
                       int16_t& unitId, bool include);
// The plain step graph of torque (force) per side over its time; a demand that cannot be computed
// yet gives steps at zero.
void mSubUpdateStepGraph(int16_t nAxis, bool bRotary, platform::view::ChartModel& chart, bool include, bool draw);

// The S-curve torque (force) series of the axis with the segment of each sample.
void mSubGetJerkLimitedGraphSeries(int16_t nAxis, bool bRotary, std::vector<double>& values,
                                   std::vector<double>& durations, int16_t& unitId, bool include,
                                   std::vector<int16_t>& segmentOfPoint);
// The S-curve torque (force) graph of a series in seconds; the time axis shows the segments'
// time unit.
void mSubUpdateJerkLimitedGraph(int16_t nAxis, platform::view::ChartModel& chart, const std::vector<double>& values,
                                const std::vector<double>& durations, const std::vector<double>& segmentValues,
                                int16_t unitId, bool draw, const std::vector<int16_t>& segmentOfPoint = {});
// The S-curve graph of the axis's own series with the motor's inertia (as the other windows
// draw it beside the profile window).
void mSubUpdateJerkLimitedGraph(int16_t nAxis, bool bRotary, platform::view::ChartModel& chart, bool draw);

// Whether the plain torque (force) graph of an axis includes the motor's inertia (the forcer's
// mass and friction): the profile window's choice, which the other windows' plain graphs follow.
bool mbFctPlainGraphIncludesInertia(int16_t nAxis);
void mSubSetPlainGraphIncludesInertia(int16_t nAxis, bool include);

}  // namespace fills
