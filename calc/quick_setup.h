#pragma once
// The quick setup of a motion profile: a triangular or trapezoidal move given by velocity,
// total time and distance (trapezoidal: also acceleration and deceleration time) plus a dwell
// time, checked, completed and turned into the motion segments of the axis.
//
// Records of QuickSetupParameters by position: 0 velocity V, 1 total time T, 2 distance S,
// 3 acceleration time ta, 4 deceleration time td, 5 dwell time tw, 6 unused.
// Input index (the rows of the profile window's table) by QuickSetupMode:
//   triangular (0): 0 V, 1 T, 2 S, 3 tw      trapezoidal (1): 0 V, 1 T, 2 S, 3 ta, 4 td, 5 tw
// Every operation finds the axis by its number and does nothing for an unknown one.
#include <cstdint>
#include <vector>

#include "core/settings_database.h"
#include "core/text_ids.h"

inline constexpr int16_t kQuickSetupTriangular = 0;
inline constexpr int16_t kQuickSetupTrapezoidal = 1;

// Positions of the quick-setup records.
inline constexpr int16_t kQsVelocity = 0;
inline constexpr int16_t kQsTotalTime = 1;
inline constexpr int16_t kQsDistance = 2;
inline constexpr int16_t kQsAccelerationTime = 3;
inline constexpr int16_t kQsDecelerationTime = 4;
inline constexpr int16_t kQsDwellTime = 5;

// Message numbers of the failed checks.
inline constexpr int16_t kMsgQsOneRampTimeZero = 2003;
inline constexpr int16_t kMsgQsTooFewData = 2004;
inline constexpr int16_t kMsgQsRampDistanceTooLong = 2005;
inline constexpr int16_t kMsgQsRampTimeTooLong = 2006;
inline constexpr int16_t kMsgQsInconsistentDistance = 2007;

// Record position of an input index in a quick-setup mode; -1 when it maps to none.
int16_t mnFctGetQuickSetupPosition(int16_t mode, int16_t inputIndex);

// Creates the quick-setup records from the catalogue rows of owner 40 in the current unit
// system and the chosen units (velocity, distance, time); QuickSetupDefined becomes True.
// With resetMode the mode becomes triangular.
void mSubInitQuickSetup(int16_t number, bool resetMode);

// Copies the record the input index maps to; record unchanged when it maps to none.
void mSubGetQuickSetupParameter(int16_t number, int16_t inputIndex, ParameterRecord& record);
// Writes Data of the record the input index maps to.
void mSubSetQuickSetupValue(int16_t number, int16_t inputIndex, double value);
// Replaces the whole record at a position 0 to 5 (not through the input index); nothing for
// any other position (-1 included, see mnFctGetQuickSetupPosition).
void mSubSetQuickSetupParameter(int16_t number, int16_t position, const ParameterRecord& record);

// True for an unknown axis, a quick setup not defined, or every input of the mode at 0.
bool mbFctIsQuickSetupEmpty(int16_t number);

// Checks the inputs in basic units and completes the open ones. values gets 6 elements:
// V, T, S, ta, td completed, each in the unit of its record, and a last 0. shape 0 splits open
// ramp times of a trapezoidal setup as a triangle (halves), any other shape in thirds; a
// triangular setup always has two ramps of half the total time. A failed check returns False
// with values all 0 and, when showMessage, shows its text through the message system.
bool mbFctCheckQuickSetupInput(int16_t number, int16_t shape, std::vector<double>& values, bool showMessage);

// Rebuilds the segments from the check's values (positions 0 to 4) and the dwell time: every
// segment in use is cleared, then accelerate, constant velocity (when its distance is more
// than 1 % of S), decelerate and dwell (when tw is not 0) are written in the units of the
// quick setup, keeping only what the user gave (times with an entered total time, else
// distances) so that the segment solver derives the rest. Segments are only written within
// NumberOfMotionSegments (cut to 25).
void mSubBuildQuickSetupProfile(int16_t number, const std::vector<double>& values);

// Converts a profile record into another unit: Data, Factor, UnitID and UnitText change,
// UnitType stays. A reciprocal pair turns Data into 1 / Data (0 stays 0); a pair without a
// factor goes through the lead and pitch formula; the result is snapped to a whole number.
void mSubConvertProfileValue(ParameterRecord& record, int16_t newUnit);
