#pragma once
// The motion segments of an axis: a new profile, cell access for the segment table, the number
// of segments in use, and the conversion of the profile between rotary and linear units when
// the motion mode of an axis is switched.
//
// Parameter index p of a segment (segment table and catalogue order): 0 start velocity, 1 end
// velocity, 2 time, 3 acceleration, 4 distance, 5 load weight applied, 6 thrust forces applied.
// Inside MotionSegmentRecord time and acceleration stand the other way round.
#include <cstdint>

#include "calc/axis_records.h"

inline constexpr int16_t kSegParamStartVelocity = 0;
inline constexpr int16_t kSegParamEndVelocity = 1;
inline constexpr int16_t kSegParamTime = 2;
inline constexpr int16_t kSegParamAcceleration = 3;
inline constexpr int16_t kSegParamDistance = 4;
inline constexpr int16_t kSegParamLoadWeightApplied = 5;
inline constexpr int16_t kSegParamThrustForcesApplied = 6;

// The field of parameter p (segment-table order); nullptr outside 0 to 6.
ParameterRecord* mFctGetSegmentParameterField(MotionSegmentRecord& segment, int16_t p);
const ParameterRecord* mFctGetSegmentParameterField(const MotionSegmentRecord& segment, int16_t p);

// A new, empty rotary profile of 25 segments from the catalogue rows of owner 30 in the chosen
// units, load weight and thrust forces applied; MotionMode 0, brake applied at zero speed.
void mSubInitMotionSegments(int16_t number);

// Parameter p of segment k. A segment beyond the profile reads as an empty one in the units of
// segment 0 (Data 0, or 1.0 for the two flags); record unchanged for p outside 0 to 6 or an
// unknown axis.
void mSubGetSegmentParameter(int16_t number, int16_t k, int16_t p, ParameterRecord& record);
// Writes Data of parameter p of segment k when k is a segment of the profile and p is 0 to 6.
void mSubSetSegmentParameterValue(int16_t number, int16_t k, int16_t p, double value);

// True for an unknown axis or a profile without a non-empty segment.
bool mbFctIsProfileEmpty(int16_t number);
// Index of the last non-empty segment plus 1 (empty ones before it count); 0 for an unknown
// axis or an empty profile.
int16_t mnFctGetNumberOfMotionSegments(int16_t number);

// Convert the segments, respectively the quick-setup velocity and distance, from the current
// motion mode's units into the other mode's chosen units through the axis's rotary/linear
// conversion (1 for the linear motor). Nothing happens without a conversion. MotionMode is not
// changed.
void mSubConvertMotionSegmentUnits(int16_t number);
void mSubConvertQuickSetupUnits(int16_t number);

// Convert one record between a linear and a rotary unit type through c revolutions per unit
// of linear travel (c in unit cUnit) into targetUnit. A conversion not above 0 gives Data 0.
void mSubConvertProfileToRotary(ParameterRecord& record, int16_t targetUnit, double c, int16_t cUnit);
void mSubConvertProfileToLinear(ParameterRecord& record, int16_t targetUnit, double c, int16_t cUnit);
