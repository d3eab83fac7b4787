#pragma once
// The axis store: every axis of the open application, found by its axis number, and the
// saved copy against which the application counts as changed.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/axis_records.h"

// The store in order of adding; a deleted axis keeps its element with Number -1. The last
// element is the spare one, so the upper index (size - 1) is the number of records given.
extern std::vector<AxisRecord> gAxes;
// The saved copy, taken by mSubSnapshotAxes.
extern std::vector<AxisRecord> gAxesSaved;
// gbStackingModified (core/startup.h) is cleared by the reset and the snapshot.

// The record with that number, nullptr when there is none (-1 is never found). The pointer
// holds until the store grows or is reset.
AxisRecord* mFctFindAxis(int16_t number);

int16_t mnFctGetAxisIndex(int16_t number);  // -1 when not found
bool mbFctAxisExists(int16_t number);
// Takes the spare element as a new axis (kind -1 rotary, else linear) with that number.
void mSubAddAxis(int16_t number, int16_t kind);
void mSubDeleteAxis(int16_t number);  // marks the record with Number -1
int16_t mnFctGetAxisCount();          // records not deleted
// Numbers of the used records in store order, with a spare last element; returns their count.
int16_t mnFctGetUsedAxes(std::vector<int16_t>& numbers);
// Position among the used axes; their count when the number is not among them.
int16_t mnFctGetAxisPosition(int16_t number);
int16_t mnFctGetAxesUpperBound();
std::string msFctGetAxisDescription(int16_t number);
void mSubSetAxisDescription(int16_t number, const std::string& text);

// A fresh list of the store's size with every record copied; the spare element stays empty.
void mSubCopyAxes(std::vector<AxisRecord>& target);
// Whole-record copy into store element index (a record, not the spare); throws
// CalculationError for an index outside the store.
void mSubSetAxisRecord(const AxisRecord& record, int16_t index);
void mSubSnapshotAxes();
// Reset for a new or opened application: stacking set-up cleared when the store held any
// record; store and saved copy made empty.
void mSubResetAxisStore();
// 1 when the application has changed since the saved state, else 0.
int16_t mnFctIsAxisDataModified();

// Whole-record copy (results and warnings are not copied) and its parts.
void mSubCopyAxisRecord(const AxisRecord& source, AxisRecord& target);
void mSubCopyMotorData(const AxisRecord& source, AxisRecord& target);
void mSubCopyMechanisms(const AxisRecord& source, AxisRecord& target);
void mSubCopyLoadData(const AxisRecord& source, AxisRecord& target);
void mSubCopyMotionData(const AxisRecord& source, AxisRecord& target);
void mSubCopySegment(const MotionSegmentRecord& source, MotionSegmentRecord& target);
void mSubCopyQuickSetup(const AxisRecord& source, AxisRecord& target);

// The modified check's comparisons: a current record or value against the saved one.
bool mbFctIsParameterUnchanged(const ParameterRecord& current, const ParameterRecord& saved);
bool mbFctIsAxisRecordUnchanged(const AxisRecord& current, const AxisRecord& saved);

// Store, saved copy and stacking flag back to their start (for tests).
void mSubResetAxisStoreState();
