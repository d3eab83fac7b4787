#pragma once
// The fills of the profile graphs: a chart model filled from velocity groups, from torque
// (force) per segment with each segment's solved time, or from the S-curve series. Titles,
// y range, label spacing and every point are set; drawing is the caller's.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/view/chart_model.h"

namespace fills {

// Number of five-value groups in an array: its upper bound / 5, to the nearest whole number.
int mnFctGroupCount(const std::vector<double>& groups);

// Label and tick spacing: the whole part of T / 10 when the total time exceeds 20, else 1.
double mdFctLabelSpacing(double totalTime);

// The velocity polyline through the group boundaries: the first group's start velocity at
// time 0, then each group's end velocity (0 below 2.5e-05 in magnitude) at its end time. No
// point is set when every velocity is 0 or the total time is not positive.
void mSubFillVelocityChart(platform::view::ChartModel& chart, const std::vector<double>& groups,
                           const std::string& leftTitle, const std::string& bottomTitle);

// The plain step graph: two points per segment, at its start and end time, with its value.
// values and times hold one entry per segment (missing values count 0); segments the first
// segmentCount. When the end time is 0 the last point's time becomes 1.
void mSubFillStepChart(platform::view::ChartModel& chart, const std::vector<double>& values,
                       const std::vector<double>& times, int segmentCount, const std::string& leftTitle,
                       const std::string& bottomTitle);

// The S-curve series: values and durations per sample (n = upper bound of values samples),
// shares the jerk share of each segment; a sample of a segment without a share (constant
// velocity) is a horizontal step of two points, every other sample one point. segmentOfPoint,
// when given, names the segment of each sample (a sampled profile that split segments).
void mSubFillJerkLimitedChart(platform::view::ChartModel& chart, const std::vector<double>& values,
                              const std::vector<double>& durations, const std::vector<double>& shares,
                              const std::string& leftTitle, const std::string& bottomTitle,
                              const std::vector<int16_t>& segmentOfPoint = {});

// The solved segments at the motor shaft (basic units, five values per segment) turned into
// the shown units: velocities and acceleration divided by their units' factors, time by the
// time unit's, distance by the distance unit's.
void mSubScaleGroups(std::vector<double>& groups, double velocityFactor, double timeFactor, double accelerationFactor,
                     double distanceFactor);

}  // namespace fills
