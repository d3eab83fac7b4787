/*
 * Checks the motion profile of a rotary axis: how a new one is filled, how cells are read and
 * written, how used segments are counted, and how profile and quick setup values switch between
 * rotary and linear units. The fixture sets the catalogue rows and unit choices before it fills
 * the segments, so a test that changes a rotary unit choice has to initialise again. Cells are
 * written by segment and parameter index and mostly read back through the record's named fields.
 * The conversion factor comes from the mechanism or the motor kind, so these are set before the
 * call.
 */
#include "calc/motion_segments.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "calc/calc_fixture.h"
#include "calc/quick_setup.h"
#include "core/units.h"

namespace {

using calc_test::kTol;
using calc_test::Rec;

// A rotary axis with a new profile: velocities in rpm, acceleration rpm/s, distance deg.
class MotionSegments : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // One unit type per segment parameter, in index order: 4 for both velocities, 22 for the
        // time, 7 for the acceleration, 1 for the distance and 15 for the two load flags.
        calc_test::AddRows(kOwnerMotionSegment, {4, 4, 22, 7, 1, 15, 15});
        calc_test::AddRows(kOwnerQuickSetup, {4, 22, 1, 22, 22, 22});
        // The unit choices must stand before the init calls below, which give each value its unit.
        gnRotaryVelocity = 1;      // rpm
        gnRotaryAcceleration = 1;  // rpm/s
        gnRotaryLength = 1;        // deg
        mSubAddAxis(1, kRotaryAxisKind);
        mSubInitMotionSegments(1);
        mSubInitQuickSetup(1, true);
    }

    // Makes the last mechanism a leadscrew with the lead record given.
    void AddLeadscrew(const ParameterRecord& lead) {
        // With a count of 1, slot 0 is also the last mechanism. Parameter 3 holds the lead and is
        // set after the fill, so the test's own lead is the one that stands.
        AxisRecord& axis = Axis(1);
        axis.NumberOfMechanisms = 1;
        mSubFillMechanismRecord(axis.Mechanisms[0], kMechLeadscrew);
        axis.Mechanisms[0].Parameters[3] = lead;
    }
};

}  // namespace

TEST_F(MotionSegments, NewProfileIsEmptyRotaryWithTheLoadApplied) {
    AxisRecord& axis = Axis(1);
    // Both fields start out opposite to the values expected below, so the checks prove that the
    // init resets them.
    axis.MotionMode = 1;
    axis.BrakeAppliedAtZeroSpeed = false;
    mSubInitMotionSegments(1);
    EXPECT_EQ(axis.MotionMode, 0);
    EXPECT_TRUE(axis.BrakeAppliedAtZeroSpeed);
    EXPECT_EQ(axis.NumberOfMotionSegments, 25);
    // The load flags checked below are 1, yet the profile counts as empty: a flag alone does not
    // put a segment in use.
    EXPECT_TRUE(mbFctIsProfileEmpty(1));
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(1), 0);

    const MotionSegmentRecord& seg = axis.Segments[24];
    // Catalogue rows in segment-table order: row 2 is the time, row 3 the acceleration.
    EXPECT_EQ(seg.Time.TextID, 3002);
    EXPECT_EQ(seg.Acceleration.TextID, 3003);
    EXPECT_EQ(seg.StartVelocity.UnitID, 11);
    EXPECT_EQ(seg.Acceleration.UnitID, 27);
    EXPECT_EQ(seg.Distance.UnitID, 2);  // deg
    EXPECT_NEAR(seg.Distance.Factor, 1.0 / 360, kTol);
    EXPECT_EQ(seg.Time.UnitID, 77);
    EXPECT_EQ(seg.LoadWeightApplied.Data, 1.0);
    EXPECT_EQ(seg.ThrustForcesApplied.Data, 1.0);
    EXPECT_EQ(axis.Segments[25].StartVelocity.TextID, 0);  // the spare record stays empty

    ParameterRecord record;
    mSubGetSegmentParameter(1, 7, 5, record);
    EXPECT_EQ(record.Data, 1.0);
}

TEST_F(MotionSegments, CellAccessByParameterIndex) {
    AxisRecord& axis = Axis(1);
    mSubSetSegmentParameterValue(1, 2, 2, 1.5);
    mSubSetSegmentParameterValue(1, 2, 3, 40);
    EXPECT_EQ(axis.Segments[2].Time.Data, 1.5);
    EXPECT_EQ(axis.Segments[2].Acceleration.Data, 40);
    // A profile has segments 0 to 24 and parameters 0 to 6, so each of these three writes misses
    // on one index and must be dropped. Index 25 matters most, because the spare record exists
    // there and would take the value.
    mSubSetSegmentParameterValue(1, 25, 0, 9);  // beyond the profile
    mSubSetSegmentParameterValue(1, 2, 7, 9);
    mSubSetSegmentParameterValue(1, -1, 0, 9);
    EXPECT_EQ(axis.Segments[25].StartVelocity.Data, 0);

    ParameterRecord record;
    mSubGetSegmentParameter(1, 2, 3, record);
    EXPECT_EQ(record.Data, 40);
    // A row beyond the profile reads empty, in segment 0's unit.
    axis.Segments[0].EndVelocity.Data = 300;
    // The 300 in segment 0 must not leak into the result: only the unit and text come from there,
    // and the value is 0.
    mSubGetSegmentParameter(1, 30, 1, record);
    EXPECT_EQ(record.Data, 0);
    EXPECT_EQ(record.UnitID, 11);
    EXPECT_EQ(record.TextID, 3001);
    // The marker -7 shows that a bad parameter index and an unknown axis both leave the caller's
    // record untouched.
    record.TextID = -7;
    mSubGetSegmentParameter(1, 2, 7, record);
    mSubGetSegmentParameter(9, 2, 2, record);
    EXPECT_EQ(record.TextID, -7);
}

TEST_F(MotionSegments, SegmentsInUseCountEmptyOnesBeforeTheLast) {
    mSubSetSegmentParameterValue(1, 0, 2, 1);
    mSubSetSegmentParameterValue(1, 4, 4, 10);
    // The count is the last used index plus one: segment 4 is in use, so the result is 5 although
    // segments 1 to 3 are empty.
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(1), 5);
    EXPECT_FALSE(mbFctIsProfileEmpty(1));
    mSubSetSegmentParameterValue(1, 24, 0, 5);
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(1), 25);
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(9), 0);
    EXPECT_TRUE(mbFctIsProfileEmpty(9));
}

TEST_F(MotionSegments, SwitchToLinearAndBackThroughTheLead) {
    struct Case {
        const char* what;
        ParameterRecord lead;
    };
    const Case cases[] = {
        {"lead 0.2 rev/mm", Rec(0.2, 10, 43)}, {"pitch 5 mm/rev", Rec(5, 10, 41)},  // reported as 0.2 rev/mm
    };
    for (const Case& c : cases) {
        // Starts each case from an empty rotary profile in mode 0, since the case before ends in
        // mode 1 with values in segment 0.
        mSubInitMotionSegments(1);
        AddLeadscrew(c.lead);
        AxisRecord& axis = Axis(1);
        // 120 rpm = 2 rev/s, 240 rpm/s = 4 rev/s2, 7200 deg = 20 rev, 1 s.
        mSubSetSegmentParameterValue(1, 0, 1, 120);
        mSubSetSegmentParameterValue(1, 0, 2, 1);
        mSubSetSegmentParameterValue(1, 0, 3, 240);
        mSubSetSegmentParameterValue(1, 0, 4, 7200);

        mSubConvertMotionSegmentUnits(1);
        const MotionSegmentRecord& seg = axis.Segments[0];
        EXPECT_NEAR(seg.EndVelocity.Data, 10, kTol) << c.what;  // 2 / 0.2 mm/s
        EXPECT_EQ(seg.EndVelocity.UnitID, 22) << c.what;
        EXPECT_EQ(seg.EndVelocity.UnitType, 4) << c.what;
        EXPECT_NEAR(seg.Acceleration.Data, 20, kTol) << c.what;  // 4 / 0.2 mm/s2
        EXPECT_EQ(seg.Acceleration.UnitID, 37) << c.what;
        EXPECT_EQ(seg.Acceleration.UnitType, 7) << c.what;
        EXPECT_NEAR(seg.Distance.Data, 100, kTol) << c.what;  // 20 / 0.2 mm
        EXPECT_EQ(seg.Distance.UnitID, 7) << c.what;
        EXPECT_EQ(seg.Distance.UnitType, 1) << c.what;
        EXPECT_EQ(seg.Time.Data, 1) << c.what;
        EXPECT_EQ(seg.StartVelocity.Data, 0) << c.what;
        EXPECT_EQ(axis.MotionMode, 0) << c.what;  // the caller sets the mode

        // The mode tells the conversion which way to go: 0 switches to linear, 1 back to rotary.
        // The caller therefore changes it only after the first conversion. The reference seg still
        // points at the same segment and shows the new values.
        axis.MotionMode = 1;
        mSubConvertMotionSegmentUnits(1);
        EXPECT_NEAR(seg.EndVelocity.Data, 120, kTol) << c.what;
        EXPECT_EQ(seg.EndVelocity.UnitID, 11) << c.what;
        EXPECT_NEAR(seg.Acceleration.Data, 240, kTol) << c.what;
        EXPECT_NEAR(seg.Distance.Data, 7200, kTol) << c.what;
        EXPECT_EQ(seg.Distance.UnitID, 2) << c.what;
    }
}

TEST_F(MotionSegments, SwitchIntoEnglishLinearUnits) {
    // The linear target unit is picked when the conversion runs, so this takes effect without
    // another init: 100 mm become 3.937 in.
    gnUnits = 0;
    AddLeadscrew(Rec(0.2, 10, 43));
    mSubSetSegmentParameterValue(1, 0, 4, 7200);  // 20 rev -> 100 mm
    mSubConvertMotionSegmentUnits(1);
    EXPECT_NEAR(Axis(1).Segments[0].Distance.Data, 100 / 25.4, kTol);
    EXPECT_EQ(Axis(1).Segments[0].Distance.UnitID, 8);
}

TEST_F(MotionSegments, QuickSetupVelocityAndDistanceSwitchTimesStay) {
    AddLeadscrew(Rec(0.2, 10, 43));
    auto& q = Axis(1).QuickSetupParameters;
    q[kQsVelocity] = Rec(120, 5, 11);
    // Profile values carry type 4 or 1 in either mode, while Rec gives the plain rotary type. The
    // conversion must keep the profile type and change only the unit.
    q[kQsVelocity].UnitType = 4;
    q[kQsDistance] = Rec(7200, 2, 2);
    q[kQsDistance].UnitType = 1;
    q[kQsTotalTime].Data = 2;
    mSubConvertQuickSetupUnits(1);
    EXPECT_NEAR(q[kQsVelocity].Data, 10, kTol);
    EXPECT_EQ(q[kQsVelocity].UnitID, 22);
    EXPECT_EQ(q[kQsVelocity].UnitType, 4);
    EXPECT_NEAR(q[kQsDistance].Data, 100, kTol);
    EXPECT_EQ(q[kQsDistance].UnitID, 7);
    EXPECT_EQ(q[kQsDistance].UnitType, 1);
    EXPECT_EQ(q[kQsTotalTime].Data, 2);
    EXPECT_EQ(q[kQsTotalTime].UnitID, 77);
}

TEST_F(MotionSegments, LinearMotorSwitchesUnitsOnly) {
    gnRotaryVelocity = 0;  // rev/s
    // Needed because SetUp filled the segments in rpm. In rev/s no factor of 60 comes in, and a
    // linear motor needs no lead: 2 rev/s become 2 mm/s.
    mSubInitMotionSegments(1);
    AxisRecord& axis = Axis(1);
    axis.MotorIdentifier = kMotorLinear;
    mSubSetSegmentParameterValue(1, 0, 1, 2);  // 2 rev/s
    mSubConvertMotionSegmentUnits(1);
    EXPECT_NEAR(axis.Segments[0].EndVelocity.Data, 2, kTol);
    EXPECT_EQ(axis.Segments[0].EndVelocity.UnitID, 22);
}

TEST_F(MotionSegments, NoConversionLeavesTheProfileAlone) {
    AxisRecord& axis = Axis(1);
    mSubSetSegmentParameterValue(1, 0, 1, 120);
    mSubConvertMotionSegmentUnits(1);  // no mechanism
    // A gearbox turns at its output, so there is still no lead to convert through, and the rpm
    // values stay.
    mSubAppendMechanism(1, kMechGearbox);
    mSubConvertMotionSegmentUnits(1);  // rotary output
    mSubConvertQuickSetupUnits(1);
    EXPECT_EQ(axis.Segments[0].EndVelocity.Data, 120);
    EXPECT_EQ(axis.Segments[0].EndVelocity.UnitID, 11);
    EXPECT_EQ(axis.QuickSetupParameters[kQsVelocity].UnitID, 11);
}

TEST_F(MotionSegments, ConvertOneRecordBetweenKinds) {
    struct Case {
        const char* what;
        ParameterRecord record;
        bool toRotary;
        int16_t target;
        double c;
        double data;
        int16_t type;
    };
    // To rotary multiplies by the rev/mm factor, to linear divides by it: 100 mm x 0.2 = 20 rev,
    // or 7200 deg. A factor of 0 or below gives the value 0, but the unit and type still change to
    // the target's.
    const Case cases[] = {
        {"100 mm to rev", Rec(100, 3, 7), true, 1, 0.2, 20, 2},
        {"100 mm to deg", Rec(100, 3, 7), true, 2, 0.2, 7200, 2},
        {"20 rev to mm", Rec(20, 2, 1), false, 7, 0.2, 100, 3},
        {"2 rev/s to in/s", Rec(2, 5, 10), false, 23, 0.2, 10 / 25.4, 6},
        {"no conversion", Rec(20, 2, 1), false, 7, 0, 0, 3},
        {"negative conversion", Rec(20, 2, 1), false, 7, -0.2, 0, 3},
    };
    for (const Case& c : cases) {
        ParameterRecord r = c.record;
        if (c.toRotary)
            mSubConvertProfileToRotary(r, c.target, c.c, 43);
        else
            mSubConvertProfileToLinear(r, c.target, c.c, 43);
        EXPECT_NEAR(r.Data, c.data, kTol) << c.what;
        EXPECT_EQ(r.UnitID, c.target) << c.what;
        EXPECT_EQ(r.UnitType, c.type) << c.what;
    }
}
