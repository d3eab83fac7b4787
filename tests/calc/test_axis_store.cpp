/*
 * Checks how axes are added, found, deleted, copied and compared with their last saved state.
 * gAxes holds an element for each axis added, deleted ones included, and a spare one at the end;
 * axes are looked up by the Number in the element and not by index. mSubSnapshotAxes copies the
 * axes to the saved list and clears gbStackingModified, after which mnFctIsAxisDataModified
 * returns 1 as soon as an input differs or that flag is set. All of this is global state, so tests
 * that loop over cases reset it at the start of each round.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "calc/axis_store.h"
#include "calc/calc_error.h"
#include "calc/stacking.h"
#include "calc_fixture.h"

namespace {

using calc_test::AddPlainRows;
using calc_test::AddRows;
using calc_test::Quantity;

class AxisStore : public CalcFixture {};

TEST_F(AxisStore, EmptyStore) {
    // Three old entries must disappear. The list is sized to the number of used axes plus one,
    // which is 1 here.
    std::vector<int16_t> numbers{4, 5, 6};
    EXPECT_EQ(mnFctGetUsedAxes(numbers), 0);
    EXPECT_EQ(numbers.size(), 1u);
    EXPECT_EQ(mnFctGetAxisCount(), 0);
    EXPECT_EQ(mnFctGetAxesUpperBound(), 0);
    EXPECT_EQ(mnFctGetAxisIndex(1), -1);
    // The position of an unknown axis is the number of used axes, here 0. It looks like a valid
    // first position, so existence has to be tested separately.
    EXPECT_EQ(mnFctGetAxisPosition(1), 0);
    EXPECT_EQ(mnFctIsAxisDataModified(), 0);
    // The stacking flag alone is enough to report a change, even when there are no axes to
    // compare.
    gbStackingModified = true;
    EXPECT_EQ(mnFctIsAxisDataModified(), 1);
}

TEST_F(AxisStore, DeletedAxesKeepTheirElement) {
    mSubAddAxis(1, kRotaryAxisKind);
    mSubAddAxis(2, 0);
    mSubDeleteAxis(1);
    mSubAddAxis(3, kRotaryAxisKind);

    // The upper bound counts the elements of all three axes added, including the deleted one,
    // while the axis count below is 2. The vector has one element more than the bound.
    EXPECT_EQ(mnFctGetAxesUpperBound(), 3);
    EXPECT_EQ(gAxes.size(), 4u);
    EXPECT_EQ(gAxes[3].Number, 0);  // the spare element
    EXPECT_EQ(mnFctGetAxisCount(), 2);
    std::vector<int16_t> numbers;
    ASSERT_EQ(mnFctGetUsedAxes(numbers), 2);
    // The trailing 0 is the extra entry of the list and not an axis number, so callers should go
    // by the returned count.
    EXPECT_EQ(numbers, (std::vector<int16_t>{2, 3, 0}));
    // The index is the place in gAxes, the position the place among used axes. Axis 3 has index 2
    // but position 1, since the deleted axis 1 still occupies element 0. A deleted element carries
    // the number -1, yet looking up -1 must not find it.
    const int16_t lookups[][3] = {
        // number, index, position
        {2, 1, 0}, {3, 2, 1}, {1, -1, 2}, {-1, -1, 2}, {9, -1, 2},
    };
    for (const auto& c : lookups) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(mnFctGetAxisIndex(c[0]), c[1]);
        EXPECT_EQ(mbFctAxisExists(c[0]), c[1] >= 0);
        EXPECT_EQ(mnFctGetAxisPosition(c[0]), c[2]);
    }
    EXPECT_EQ(Axis(2).MotorIdentifier, 201);  // linear
    EXPECT_EQ(Axis(3).MotorIdentifier, -1);   // rotary
}

TEST_F(AxisStore, MoreUsedAxesThanTheFirstSizing) {
    for (int16_t n = 1; n <= 8; ++n) mSubAddAxis(n, kRotaryAxisKind);
    std::vector<int16_t> numbers;
    ASSERT_EQ(mnFctGetUsedAxes(numbers), 8);
    // Eight axes give nine entries, again with a 0 at the end.
    EXPECT_EQ(numbers, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
}

TEST_F(AxisStore, Description) {
    mSubAddAxis(1, kRotaryAxisKind);
    mSubSetAxisDescription(1, "Feed");
    // Axis 2 does not exist: the text is dropped without an error, and reading it back gives an
    // empty string.
    mSubSetAxisDescription(2, "Other");
    EXPECT_EQ(msFctGetAxisDescription(1), "Feed");
    EXPECT_EQ(msFctGetAxisDescription(2), "");
}

// An axis with a full motor, a fourteen-parameter mechanism, a load, segments and a quick setup.
void FillAxis(AxisRecord& a) {
    a.Description = "Axis";
    a.MotorDefined = true;
    a.MotorIdentifier = 15;
    a.MotorDataNumber = 10;
    for (int16_t k = 0; k < 10; ++k) a.MotorParameters[k] = Quantity(k + 1, 12, 55);
    a.NumberOfMechanisms = 2;
    // Takes its parameter count from the catalogue, so tests that rely on the mechanism parameters
    // must add the rows for 61 and 3 first. The values are written afterwards because filling
    // zeroes them.
    mSubFillMechanismRecord(a.Mechanisms[0], 61);
    for (int16_t k = 0; k < 14; ++k) a.Mechanisms[0].Parameters[k].Data = 100 + k;
    mSubFillMechanismRecord(a.Mechanisms[1], 3);
    // A result among the inputs, to show later that copying leaves results out.
    a.Mechanisms[1].Results[2] = {4, 55};
    a.LoadDefined = true;
    a.LoadIdentifier = 21;
    a.LoadDataNumber = 6;
    for (int16_t k = 0; k < 6; ++k) a.LoadParameters[k] = Quantity(10 * k, 11, 51);
    a.NumberOfMotionSegments = 3;
    for (int16_t s = 0; s < 3; ++s)
        for (int16_t p = 0; p < kSegmentFieldCount; ++p) *mFctSegmentField(a.Segments[s], p) = Quantity(s + p, 4, 11);
    a.QuickSetupDefined = true;
    a.QuickSetupMode = 2;
    for (int16_t k = 0; k < 7; ++k) a.QuickSetupParameters[k] = Quantity(k, 14, 62);
    a.CboSelIndex = {1, 2, 3, 4, 5, 6};
    a.AppliedLoad = "12";
    a.RotaryResults[3] = {9, 55};
}

TEST_F(AxisStore, CopyOfAllAxesHoldsEveryParameterOfEveryRecord) {
    AddPlainRows(61, 14);
    AddRows(3, {3, 3, 15, 11});
    mSubAddAxis(1, kRotaryAxisKind);
    mSubAddAxis(2, kRotaryAxisKind);
    FillAxis(Axis(2));
    // Element 0 remains in the store with number -1, so axis 2 keeps index 1 and the copy must
    // have the same gap.
    mSubDeleteAxis(1);

    // Starts with the wrong size on purpose; the copy has to grow it to three elements: the
    // deleted axis, axis 2 and the spare one.
    std::vector<AxisRecord> copy(1);
    mSubCopyAxes(copy);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[0].Number, -1);
    EXPECT_EQ(copy[2].Number, 0);
    const AxisRecord& a = copy[1];
    const AxisRecord& src = gAxes[1];
    EXPECT_EQ(a.Number, 2);
    EXPECT_EQ(a.MotorParameters, src.MotorParameters);
    EXPECT_EQ(a.Mechanisms[0].Parameters, src.Mechanisms[0].Parameters);
    EXPECT_EQ(a.Mechanisms[1].DataNumber, 4);
    EXPECT_EQ(a.LoadParameters, src.LoadParameters);
    EXPECT_EQ(a.Segments[2].ThrustForcesApplied, src.Segments[2].ThrustForcesApplied);
    EXPECT_EQ(a.QuickSetupParameters, src.QuickSetupParameters);
    EXPECT_EQ(a.CboSelIndex, src.CboSelIndex);
    EXPECT_EQ(a.AppliedLoad, "12");
    EXPECT_EQ(a.RotaryResults[3].Value, 0);  // results are not copied
    EXPECT_EQ(a.Mechanisms[1].Results[2].Value, 0);
    // The results differ at this point, 9 against 0 for example, so this also shows that the
    // comparison ignores them.
    EXPECT_TRUE(mbFctIsAxisRecordUnchanged(a, src));
}

TEST_F(AxisStore, CopyMakesTheTargetListsAfresh) {
    AddPlainRows(61, 14);
    AddRows(3, {3, 3, 15, 11});
    AxisRecord source;
    FillAxis(source);
    // The second mechanism and the other two segments are still filled in the source, only no
    // longer counted.
    source.NumberOfMechanisms = 1;
    source.NumberOfMotionSegments = 1;
    AxisRecord target;
    FillAxis(target);
    mSubCopyAxisRecord(source, target);
    EXPECT_EQ(target.NumberOfMechanisms, 1);
    // Neither the uncounted source mechanism nor the former one of the target may appear: slots
    // beyond the count must be blank after the copy.
    EXPECT_EQ(target.Mechanisms[1].Identifier, -1);
    EXPECT_EQ(target.Mechanisms[1].DataNumber, 0);
    EXPECT_EQ(target.NumberOfMotionSegments, 1);
    EXPECT_EQ(target.Segments[1].StartVelocity.Data, 0);
}

TEST_F(AxisStore, CopyBoundsCountsThatExceedTheRecord) {
    AxisRecord source;
    // Each count is larger than its array. The copy cuts them to 7 mechanisms, 14, 10 and 6
    // parameters and 25 segments, because loops over the unbounded counts would run past the
    // arrays.
    source.NumberOfMechanisms = 40;
    source.Mechanisms[0].DataNumber = 30;
    source.MotorDataNumber = 12;
    source.LoadDataNumber = 7;
    source.NumberOfMotionSegments = 99;
    AxisRecord target;
    mSubCopyAxisRecord(source, target);
    EXPECT_EQ(target.NumberOfMechanisms, 7);
    EXPECT_EQ(target.Mechanisms[0].DataNumber, 14);
    EXPECT_EQ(target.MotorDataNumber, 10);
    EXPECT_EQ(target.LoadDataNumber, 6);
    EXPECT_EQ(target.NumberOfMotionSegments, 25);
}

TEST_F(AxisStore, ParameterComparison) {
    // The tolerance is relative: for a saved value of 100 it is 0.001, so 100.0005 passes and
    // 100.002 does not. Next to zero there is no tolerance at all, and even 0.000001 counts as a
    // change.
    const struct {
        const char* name;
        double current;
        double saved;
        bool unchanged;
    } values[] = {
        {"same", 100, 100, true},
        {"within 1e-5", 100.0005, 100, true},
        {"beyond 1e-5", 100.002, 100, false},
        {"lower within", 99.9995, 100, true},
        {"lower beyond", 99.998, 100, false},
        {"zero against zero", 0, 0, true},
        {"zero against tiny", 0, 0.000001, false},
        {"negative within", -100.0005, -100, true},
        {"negative beyond", -100.002, -100, false},
        {"sign change", 1, -1, false},
        {"negative against zero", -0.000001, 0, false},
    };
    for (const auto& c : values) {
        SCOPED_TRACE(c.name);
        ParameterRecord a = Quantity(c.current, 3, 7);
        ParameterRecord b = Quantity(c.saved, 3, 7);
        EXPECT_EQ(mbFctIsParameterUnchanged(a, b), c.unchanged);
    }

    // The display text and help id don't matter for the comparison. The factor must match exactly,
    // without the tolerance that applies to the value.
    const struct {
        const char* name;
        std::function<void(ParameterRecord&)> change;
        bool unchanged;
    } fields[] = {
        {"unit text", [](ParameterRecord& r) { r.UnitText = "inch"; }, true},
        {"help id", [](ParameterRecord& r) { r.HelpID = 77; }, true},
        {"factor by a hair", [](ParameterRecord& r) { r.Factor += 1e-12; }, false},
        {"unit type", [](ParameterRecord& r) { r.UnitType = 6; }, false},
        {"unit id", [](ParameterRecord& r) { r.UnitID = 8; }, false},
        {"status", [](ParameterRecord& r) { r.Status = 1; }, false},
        {"text id", [](ParameterRecord& r) { r.TextID = 5; }, false},
    };
    for (const auto& c : fields) {
        SCOPED_TRACE(c.name);
        ParameterRecord a = Quantity(25.4, 3, 7);
        const ParameterRecord b = a;
        c.change(a);
        EXPECT_EQ(mbFctIsParameterUnchanged(a, b), c.unchanged);
    }
}

TEST_F(AxisStore, ModifiedCheckAfterTheSnapshot) {
    AddPlainRows(61, 14);
    AddRows(3, {3, 3, 15, 11});
    // Motor parameter 9 is saved as 10, so its tolerance is 0.0001 and 10.00005 passes. The
    // ambient temperature has none, as 25.0001 is reported although the relative difference is
    // only 4e-6. Data beyond a count is ignored, and so is quick setup parameter 6, although it is
    // copied with the others.
    const struct {
        const char* name;
        std::function<void()> change;
        bool modified;
    } cases[] = {
        {"nothing", [] {}, false},
        {"description", [] { Axis(1).Description = "Lift"; }, true},
        {"description case", [] { Axis(1).Description = "axis"; }, true},
        {"axis deleted", [] { mSubDeleteAxis(1); }, true},
        {"axis added", [] { mSubAddAxis(2, kRotaryAxisKind); }, true},
        {"ambient temperature", [] { Axis(1).AmbTemp = 25.0001; }, true},
        {"motor parameter within tolerance", [] { Axis(1).MotorParameters[9].Data = 10.00005; }, false},
        {"motor parameter", [] { Axis(1).MotorParameters[9].Data = 10.01; }, true},
        {"motor product key", [] { Axis(1).MotorProductKey = "K"; }, true},
        {"mechanism parameter 13", [] { Axis(1).Mechanisms[0].Parameters[13].Data = 1; }, true},
        {"mechanism parameter beyond its count", [] { Axis(1).Mechanisms[1].Parameters[4].Data = 1; }, false},
        {"mechanism manufacturer", [] { Axis(1).Mechanisms[1].Manufacturer = "M"; }, true},
        {"load parameter", [] { Axis(1).LoadParameters[5].Factor = 2; }, true},
        {"segment flag", [] { Axis(1).Segments[2].LoadWeightApplied.Data = 9; }, true},
        {"segment beyond the profile", [] { Axis(1).Segments[3].Time.Data = 9; }, false},
        {"jerk limitation", [] { Axis(1).JerkLimitation = 0.5; }, true},
        {"quick setup parameter 5", [] { Axis(1).QuickSetupParameters[5].Data = 50; }, true},
        {"quick setup parameter 6", [] { Axis(1).QuickSetupParameters[6].Data = 50; }, false},
        {"actuator picker",
         [] {
             // Selections of the picker are part of the record and partly copied with it, but
             // changing them does not make the application count as modified.
             Axis(1).CboSelIndex[0] = 9;
             Axis(1).TabMainCurrTab = 2;
             Axis(1).RowIndex = 4;
             Axis(1).Angle = "30";
         },
         false},
        {"calculation results",
         [] {
             // Calculating must not mark the data as changed, so neither reset results nor new
             // values nor warnings are compared.
             mSubResetRotaryResults(Axis(1));
             Axis(1).PeakTorqueDemand.Value = 3;
             mSubAddWarning(Axis(1), 0, 174);
         },
         false},
        {"stacking changed", [] { gbStackingModified = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the axes and the stacking flag left by the case before, which would otherwise
        // count as a change here.
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
        FillAxis(Axis(1));
        // Must follow the filling and precede the change, so that the change is the only
        // difference from the saved state.
        mSubSnapshotAxes();
        c.change();
        EXPECT_EQ(mnFctIsAxisDataModified(), c.modified ? 1 : 0);
    }
}

TEST_F(AxisStore, SnapshotIsTheNewSavedState) {
    mSubAddAxis(1, kRotaryAxisKind);
    // An added axis counts as a change until the first snapshot, since the saved list does not
    // contain it.
    EXPECT_EQ(mnFctIsAxisDataModified(), 1);  // never saved
    gbStackingModified = true;
    mSubSnapshotAxes();
    EXPECT_FALSE(gbStackingModified);
    EXPECT_EQ(mnFctIsAxisDataModified(), 0);
    Axis(1).DriveVoltage = 400;
    EXPECT_EQ(mnFctIsAxisDataModified(), 1);
    // Moves the baseline: the 400 is now the saved value and no longer a difference.
    mSubSnapshotAxes();
    EXPECT_EQ(mnFctIsAxisDataModified(), 0);
}

TEST_F(AxisStore, SetAxisRecordIntoTheStore) {
    AddRows(3, {3, 3, 15, 11});
    mSubAddAxis(1, kRotaryAxisKind);
    AxisRecord read;
    mSubInitAxisRecord(read, kRotaryAxisKind);
    // Set after initialising, which leaves the number at -1.
    read.Number = 1;
    read.Description = "Read";
    read.NumberOfMechanisms = 1;
    mSubFillMechanismRecord(read.Mechanisms[0], 3);
    // The second argument is the index in gAxes and not the axis number, so axis 1 is written to
    // element 0.
    mSubSetAxisRecord(read, 0);
    EXPECT_EQ(Axis(1).Description, "Read");
    EXPECT_EQ(Axis(1).Mechanisms[0].TextID, 7);
    // Index 1 is the spare element. It exists in the vector, but only elements below the upper
    // bound may be written, so it is refused like -1 and 5.
    for (int16_t index : {-1, 1, 5}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(mSubSetAxisRecord(read, index), CalculationError);
    }
    // The refused write left the spare element as it was.
    EXPECT_EQ(gAxes[1].Number, 0);
}

TEST_F(AxisStore, ResetClearsTheStackingOnlyWhenTheStoreHeldRecords) {
    const struct {
        const char* name;
        // A value of -1 means that an axis is added and then deleted, which leaves an element in
        // the store but no used axis.
        int axes;
        bool stackingCleared;
    } cases[] = {{"empty store", 0, false}, {"one axis", 1, true}, {"deleted axis only", -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mSubResetAxisStoreState();
        if (c.axes != 0) mSubAddAxis(1, kRotaryAxisKind);
        if (c.axes < 0) mSubDeleteAxis(1);
        // Stacking data with a count of its own, set to 2 although the store has at most one axis,
        // so that the reset's effect on it can be seen separately.
        gnNumberOfAxes = 2;
        gdAxisWeight = {1, 2, 3, 4, 5};
        gnCboIndex = {1, 2, 3, 4, 5};
        gbStackingModified = true;
        mSubSnapshotAxes();
        // Set again because the snapshot has just cleared it, and the last check needs it on
        // before the reset.
        gbStackingModified = true;

        mSubResetAxisStore();

        // Both lists go back to a single element, the spare one, whether or not the stacking was
        // cleared.
        EXPECT_EQ(gAxes.size(), 1u);
        EXPECT_EQ(gAxesSaved.size(), 1u);
        EXPECT_EQ(gnNumberOfAxes, c.stackingCleared ? 0 : 2);
        EXPECT_EQ(gdAxisWeight[4], c.stackingCleared ? 0 : 5);
        EXPECT_EQ(gnCboIndex[0], c.stackingCleared ? 0 : 1);
        // With an empty store the reset leaves the stacking data and its flag alone. A deleted
        // axis still counts as a record, so in that case they are cleared.
        EXPECT_EQ(gbStackingModified, !c.stackingCleared);
    }
}

}  // namespace
