/*
 * Holds the axes of the open application in a growing list and keeps a second list against which
 * changes are detected. Records are found by a linear search on the axis number, and deleting only
 * overwrites that number, so positions stay stable until a reset. Both lists end in a spare
 * element that the loops leave out. A snapshot copies the store record by record; the modified
 * check then compares the two lists position by position and also takes in the stacking flag. The
 * record copy is built from part copies for motor, mechanisms, load, motion and quick setup, which
 * can also be called singly.
 */
#include "calc/axis_store.h"

#include <algorithm>
#include <limits>

#include "calc/calc_error.h"
#include "calc/stacking.h"
#include "core/startup.h"

// One element is the spare alone, so both lists start with upper index 0, meaning no records.
std::vector<AxisRecord> gAxes(1);
std::vector<AxisRecord> gAxesSaved(1);

namespace {

// Records given to a list: its upper index (an empty list counts as 0).
int16_t upperIndex(const std::vector<AxisRecord>& list) {
    if (list.empty()) return 0;
    // The cap keeps the result within int16_t, so the loops that count an int16_t up to it end
    // without overflow.
    return static_cast<int16_t>(std::min<size_t>(list.size() - 1, std::numeric_limits<int16_t>::max()));
}

bool sameText(const std::string& a, const std::string& b) { return a == b; }

template <size_t N>
bool sameParameters(const std::array<ParameterRecord, N>& current, const std::array<ParameterRecord, N>& saved,
                    int16_t count) {
    // The count comes from the current record alone; callers that pass a stored count have already
    // found it equal in both records, or the saved slots in use could differ in number.
    const int16_t n = mnFctBoundCount(count, static_cast<int16_t>(N));
    for (int16_t k = 0; k < n; ++k)
        if (!mbFctIsParameterUnchanged(current[k], saved[k])) return false;
    return true;
}

bool sameMechanism(const MechanismRecord& a, const MechanismRecord& b) {
    // DataNumber is compared before the parameters because it sets how many slots are looked at.
    // Results take no part, so a recalculation alone does not make a mechanism differ.
    return a.Identifier == b.Identifier && a.TextID == b.TextID && sameText(a.Manufacturer, b.Manufacturer) &&
           sameText(a.ProductKey, b.ProductKey) && a.DataNumber == b.DataNumber &&
           sameParameters(a.Parameters, b.Parameters, a.DataNumber);
}

bool sameSegment(const MotionSegmentRecord& a, const MotionSegmentRecord& b) {
    // All seven fields, the two flags included, go through the tolerant parameter comparison.
    for (int16_t p = 0; p < kSegmentFieldCount; ++p)
        if (!mbFctIsParameterUnchanged(*mFctSegmentField(a, p), *mFctSegmentField(b, p))) return false;
    return true;
}

}  // namespace

AxisRecord* mFctFindAxis(int16_t number) {
    const int16_t index = mnFctGetAxisIndex(number);
    return index < 0 ? nullptr : &gAxes[index];
}

int16_t mnFctGetAxisIndex(int16_t number) {
    // Deleted elements carry -1, so without this test a search for -1 would return the first
    // deleted axis.
    if (number == -1) return -1;
    const int16_t n = upperIndex(gAxes);
    // The loop stops before the spare element, whose fresh Number is 0; a search for 0 therefore
    // cannot hit it. If a number occurs twice, the first record wins.
    for (int16_t i = 0; i < n; ++i)
        if (gAxes[i].Number == number) return i;
    return -1;
}

bool mbFctAxisExists(int16_t number) { return mnFctGetAxisIndex(number) >= 0; }

void mSubAddAxis(int16_t number, int16_t kind) {
    if (gAxes.empty()) gAxes.resize(1);
    // At 32768 elements the upper index is 32767, the largest int16_t; a further axis is then
    // silently not added.
    if (gAxes.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) return;
    AxisRecord& added = gAxes.back();
    mSubInitAxisRecord(added, kind);
    // Set after the initialisation, so the requested number stands whatever that step leaves in
    // the field.
    added.Number = number;
    // Adds the new spare. This must come last, since growing the vector can move its elements and
    // leave the reference above dangling.
    gAxes.emplace_back();
}

void mSubDeleteAxis(int16_t number) {
    // The element stays in place, so other axes keep their index and the upper index does not
    // shrink. An unknown number is ignored.
    if (AxisRecord* axis = mFctFindAxis(number)) axis->Number = -1;
}

int16_t mnFctGetAxisCount() {
    const int16_t n = upperIndex(gAxes);
    int16_t count = 0;
    for (int16_t i = 0; i < n; ++i)
        if (gAxes[i].Number != -1) ++count;
    return count;
}

// Skips deleted records while keeping store order: records numbered 1, -1, 3 give the list 1, 3, 0
// and the return value 2.
int16_t mnFctGetUsedAxes(std::vector<int16_t>& numbers) {
    numbers.assign(6, 0);
    const int16_t n = upperIndex(gAxes);
    int16_t count = 0;
    for (int16_t i = 0; i < n; ++i) {
        if (gAxes[i].Number == -1) continue;
        if (static_cast<size_t>(count) >= numbers.size()) numbers.resize(static_cast<size_t>(count) + 1);
        numbers[count++] = gAxes[i].Number;
    }
    // Cuts the six starting slots down, or grows the list by one, so that it ends with exactly one
    // spare 0 after the used numbers.
    numbers.resize(static_cast<size_t>(count) + 1);
    numbers[count] = 0;
    return count;
}

// The position leaves out deleted records, so it can be smaller than the store index: with 1, -1,
// 3 in the store, axis 3 has index 2 but position 1, and an unknown axis 7 gives 2.
int16_t mnFctGetAxisPosition(int16_t number) {
    std::vector<int16_t> numbers;
    const int16_t count = mnFctGetUsedAxes(numbers);
    for (int16_t i = 0; i < count; ++i)
        if (numbers[i] == number) return i;
    return count;
}

int16_t mnFctGetAxesUpperBound() { return upperIndex(gAxes); }

std::string msFctGetAxisDescription(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    return axis ? axis->Description : std::string();
}

void mSubSetAxisDescription(int16_t number, const std::string& text) {
    if (AxisRecord* axis = mFctFindAxis(number)) axis->Description = text;
}

void mSubCopyAxes(std::vector<AxisRecord>& target) {
    const int16_t n = upperIndex(gAxes);
    // Built aside and moved in at the end, so the target keeps its old content until every record
    // is copied. Deleted records are copied too, which keeps the positions of both lists aligned
    // for the modified check.
    std::vector<AxisRecord> fresh(static_cast<size_t>(n) + 1);
    for (int16_t i = 0; i < n; ++i) mSubCopyAxisRecord(gAxes[i], fresh[i]);
    target = std::move(fresh);
}

void mSubSetAxisRecord(const AxisRecord& record, int16_t index) {
    if (index < 0 || index >= upperIndex(gAxes)) throw CalculationError("axis index outside the store");
    // Number is copied as well, so the element is afterwards found under the number of the given
    // record. Its previous results and warnings stay.
    mSubCopyAxisRecord(record, gAxes[index]);
}

void mSubSnapshotAxes() {
    mSubCopyAxes(gAxesSaved);
    gbStackingModified = false;
}

void mSubResetAxisStore() {
    // Has to be tested before the lists are emptied below, because afterwards the upper index is 0
    // in every case.
    if (upperIndex(gAxes) >= 1) {
        gnNumberOfAxes = 0;
        gdAxisWeight.fill(0);
        gnCboIndex.fill(0);
        gbStackingModified = false;
    }
    gAxes.assign(1, AxisRecord{});
    gAxesSaved.assign(1, AxisRecord{});
}

int16_t mnFctIsAxisDataModified() {
    const int16_t n = upperIndex(gAxes);
    const int16_t m = upperIndex(gAxesSaved);
    bool changed = false;
    // With no records in the store only the stacking flag decides. Deleting every axis does not
    // lead here, since the marked elements still count in n.
    if (n >= 1) {
        if (n != m) {
            changed = true;
        } else {
            // Equal sizes make index i valid in both lists. A deleted axis shows up as a change
            // because its Number is now -1 while the saved one is not.
            for (int16_t i = 0; i < n && !changed; ++i) changed = !mbFctIsAxisRecordUnchanged(gAxes[i], gAxesSaved[i]);
        }
    }
    return (changed || gbStackingModified) ? 1 : 0;
}

void mSubCopyAxisRecord(const AxisRecord& source, AxisRecord& target) {
    // Copying a record onto itself must stop here: the mechanism and motion parts clear the target
    // first and would wipe the source.
    if (&source == &target) return;
    target.Number = source.Number;
    target.Description = source.Description;
    target.ParentAxis = source.ParentAxis;
    target.ChildAxis = source.ChildAxis;
    target.VoltageIndex = source.VoltageIndex;
    target.CboSelIndex = source.CboSelIndex;
    target.TabMainCurrTab = source.TabMainCurrTab;
    target.RowIndex = source.RowIndex;
    target.AppliedLoad = source.AppliedLoad;
    target.ThrustForce = source.ThrustForce;
    target.Angle = source.Angle;
    mSubCopyMotorData(source, target);
    mSubCopyMechanisms(source, target);
    mSubCopyLoadData(source, target);
    mSubCopyMotionData(source, target);
    mSubCopyQuickSetup(source, target);
}

void mSubCopyMotorData(const AxisRecord& source, AxisRecord& target) {
    if (&source == &target) return;
    target.MotorDefined = source.MotorDefined;
    target.MotorIdentifier = source.MotorIdentifier;
    target.MotorManufacturer = source.MotorManufacturer;
    target.MotorProductFamily = source.MotorProductFamily;
    target.MotorProductKey = source.MotorProductKey;
    target.Drive = source.Drive;
    target.sVoltage = source.sVoltage;
    target.dVoltage = source.dVoltage;
    target.AmbTemp = source.AmbTemp;
    target.OptPowerIndex = source.OptPowerIndex;
    target.ChkUserDefinedValue = source.ChkUserDefinedValue;
    target.DriveVoltage = source.DriveVoltage;
    target.MotorDataNumber = mnFctBoundCount(source.MotorDataNumber, kMaxMotorParameters);
    // All ten slots are copied, not just those in use, so nothing of the target's former motor
    // remains beyond the count.
    for (size_t k = 0; k < source.MotorParameters.size(); ++k)
        mSubCopyParameterRecord(source.MotorParameters[k], target.MotorParameters[k]);
}

void mSubCopyMechanisms(const AxisRecord& source, AxisRecord& target) {
    if (&source == &target) return;
    // Clearing first resets the entries beyond the new count and also the Results, which the
    // mechanism copy does not carry over. When a chain of 5 is replaced by one of 2, entries 2 to
    // 4 become fresh records.
    target.Mechanisms.fill(MechanismRecord{});
    // A source count of 9 is stored as 7, so entry 7 remains the spare.
    target.NumberOfMechanisms = mnFctBoundCount(source.NumberOfMechanisms, kMaxMechanisms);
    for (int16_t i = 0; i < target.NumberOfMechanisms; ++i)
        mSubCopyMechanismRecord(source.Mechanisms[i], target.Mechanisms[i]);
}

void mSubCopyLoadData(const AxisRecord& source, AxisRecord& target) {
    if (&source == &target) return;
    target.LoadDefined = source.LoadDefined;
    target.LoadIdentifier = source.LoadIdentifier;
    target.LoadDataNumber = mnFctBoundCount(source.LoadDataNumber, kMaxLoadParameters);
    for (size_t k = 0; k < source.LoadParameters.size(); ++k)
        mSubCopyParameterRecord(source.LoadParameters[k], target.LoadParameters[k]);
}

void mSubCopyMotionData(const AxisRecord& source, AxisRecord& target) {
    if (&source == &target) return;
    target.MotionMode = source.MotionMode;
    target.BrakeAppliedAtZeroSpeed = source.BrakeAppliedAtZeroSpeed;
    target.JerkLimitationActive = source.JerkLimitationActive;
    target.JerkLimitation = source.JerkLimitation;
    // Segments beyond the copied count must be fresh, since the loop below writes only those in
    // use.
    target.Segments.fill(MotionSegmentRecord{});
    target.NumberOfMotionSegments = mnFctBoundCount(source.NumberOfMotionSegments, kMaxMotionSegments);
    for (int16_t k = 0; k < target.NumberOfMotionSegments; ++k) mSubCopySegment(source.Segments[k], target.Segments[k]);
}

void mSubCopySegment(const MotionSegmentRecord& source, MotionSegmentRecord& target) {
    for (int16_t p = 0; p < kSegmentFieldCount; ++p)
        mSubCopyParameterRecord(*mFctSegmentField(source, p), *mFctSegmentField(target, p));
}

void mSubCopyQuickSetup(const AxisRecord& source, AxisRecord& target) {
    if (&source == &target) return;
    target.QuickSetupDefined = source.QuickSetupDefined;
    target.QuickSetupMode = source.QuickSetupMode;
    for (size_t k = 0; k < source.QuickSetupParameters.size(); ++k)
        mSubCopyParameterRecord(source.QuickSetupParameters[k], target.QuickSetupParameters[k]);
}

bool mbFctIsParameterUnchanged(const ParameterRecord& current, const ParameterRecord& saved) {
    // A relative tolerance of 1e-5 absorbs the noise of converting units back and forth.
    const double a = current.Data;
    const double b = saved.Data;
    // The band is relative to the saved value: for 100 it runs from 99.999 to 100.001. For
    // negative values the factors swap sides, as 1.00001 * -100 is the lower bound. A saved 0
    // matches only 0, and values of opposite sign never match.
    const bool sameData = a >= 0 ? (0.99999 * b <= a && a <= 1.00001 * b) : (1.00001 * b <= a && a <= 0.99999 * b);
    // The unit text and HelpID are not compared, so a difference in them alone does not count as a
    // change.
    return sameData && current.UnitType == saved.UnitType && current.UnitID == saved.UnitID &&
           current.Status == saved.Status && current.TextID == saved.TextID && current.Factor == saved.Factor;
}

bool mbFctIsAxisRecordUnchanged(const AxisRecord& a, const AxisRecord& b) {
    // These doubles are compared exactly, without the tolerance used for parameter records.
    // CboSelIndex, TabMainCurrTab, RowIndex, AppliedLoad, ThrustForce and Angle are copied with a
    // record but not compared here.
    if (a.Number != b.Number || !sameText(a.Description, b.Description) || a.ParentAxis != b.ParentAxis ||
        a.ChildAxis != b.ChildAxis || a.VoltageIndex != b.VoltageIndex || !sameText(a.sVoltage, b.sVoltage) ||
        a.dVoltage != b.dVoltage || a.AmbTemp != b.AmbTemp || a.OptPowerIndex != b.OptPowerIndex ||
        a.ChkUserDefinedValue != b.ChkUserDefinedValue || a.DriveVoltage != b.DriveVoltage)
        return false;

    if (a.MotorDefined != b.MotorDefined || a.MotorIdentifier != b.MotorIdentifier ||
        !sameText(a.MotorManufacturer, b.MotorManufacturer) || !sameText(a.MotorProductFamily, b.MotorProductFamily) ||
        !sameText(a.MotorProductKey, b.MotorProductKey) || !sameText(a.Drive, b.Drive) ||
        a.MotorDataNumber != b.MotorDataNumber ||
        !sameParameters(a.MotorParameters, b.MotorParameters, a.MotorDataNumber))
        return false;

    // The counts must agree before the chains are walked, because the loop is bounded by the
    // current record's count alone.
    if (a.NumberOfMechanisms != b.NumberOfMechanisms) return false;
    for (int16_t i = 0; i < mnFctBoundCount(a.NumberOfMechanisms, kMaxMechanisms); ++i)
        if (!sameMechanism(a.Mechanisms[i], b.Mechanisms[i])) return false;

    if (a.LoadDefined != b.LoadDefined || a.LoadIdentifier != b.LoadIdentifier ||
        a.LoadDataNumber != b.LoadDataNumber || !sameParameters(a.LoadParameters, b.LoadParameters, a.LoadDataNumber))
        return false;

    if (a.MotionMode != b.MotionMode || a.BrakeAppliedAtZeroSpeed != b.BrakeAppliedAtZeroSpeed ||
        a.NumberOfMotionSegments != b.NumberOfMotionSegments || a.JerkLimitationActive != b.JerkLimitationActive ||
        a.JerkLimitation != b.JerkLimitation)
        return false;
    // Only segments in use are compared; the spare and the slots after it have no influence.
    for (int16_t k = 0; k < mnFctBoundCount(a.NumberOfMotionSegments, kMaxMotionSegments); ++k)
        if (!sameSegment(a.Segments[k], b.Segments[k])) return false;

    if (a.QuickSetupDefined != b.QuickSetupDefined || a.QuickSetupMode != b.QuickSetupMode) return false;
    return sameParameters(a.QuickSetupParameters, b.QuickSetupParameters, kQuickSetupParameterCount - 1);
}

// Unlike mSubResetAxisStore, this clears the stacking flag even when the store is empty and leaves
// the other stacking values alone; mSubResetCalcState calls a separate stacking reset after it.
void mSubResetAxisStoreState() {
    gAxes.assign(1, AxisRecord{});
    gAxesSaved.assign(1, AxisRecord{});
    gbStackingModified = false;
}
