/*
 * Checks the quick setup, in which a few values such as velocity, total time and distance stand
 * for a whole triangular (mode 0) or trapezoidal (mode 1) move. mbFctCheckQuickSetupInput reads
 * the records of the axis and completes the open ones into six values, or returns zeros on
 * failure, with a message if asked. mSubBuildQuickSetupProfile writes those values as motion
 * segments, and mSubCalcMotionProfile derives what the segments leave open. The order is check,
 * build, solve, because each step works on the result of the one before.
 */
#include "calc/quick_setup.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/calc_fixture.h"
#include "calc/motion_segments.h"
#include "calc/segment_solver.h"
#include "core/message_system.h"
#include "core/units.h"

namespace {

using calc_test::kTol;
using calc_test::Rec;

// Records what the message system shows.
class RecordingPresenter : public MessagePresenter {
public:
    // Copies the global message state while the call runs and answers OK at once, so a test never
    // waits for input.
    int16_t mnFctShowModal(const MessageLayout&) override {
        ++shown;
        style = gMessageSystem.nStyle;
        buttons = gMessageSystem.nButtons;
        textId = gMessageSystem.nTextID;
        messageNumber = gMessageSystem.nMessageNumber;
        showError = gMessageSystem.bShowError;
        return kAnswerOK;
    }
    int shown = 0;
    // The defaults for buttons and showError differ from what a warning is expected to set (1 and
    // false), so a message that was not shown cannot pass for a correct one.
    int16_t style = 0, buttons = -1, textId = 0, messageNumber = 0;
    bool showError = true;
};

// Quick setup in rev/s, s and rev (basic units), 25 segments.
class QuickSetup : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // Rows and chosen units have to be in place before the quick setup records are
        // initialised, which take their texts and units from them. The list holds the unit type of
        // each position: 4 for the velocity, 22 for a time, 1 for the distance.
        calc_test::AddRows(kOwnerQuickSetup, {4, 22, 1, 22, 22, 22});
        calc_test::AddRows(kOwnerMotionSegment, {4, 4, 22, 7, 1, 15, 15});
        gnRotaryVelocity = 0;  // rev/s
        gnRotaryLength = 0;    // rev
        mSubAddAxis(1, kRotaryAxisKind);
        mSubInitMotionSegments(1);
        mSubInitQuickSetup(1, true);
        mSubSetMessagePresenter(&presenter);
    }
    // The presenter is a member of the fixture and was registered by address, so it has to be
    // withdrawn before the fixture is destroyed.
    void TearDown() override {
        mSubSetMessagePresenter(nullptr);
        CalcFixture::TearDown();
    }

    // Writes Data alone and leaves the units of the records as they are. A 0 marks a value as
    // open, to be completed by the check. The mode is set too, since it decides which records
    // count as inputs.
    void Enter(int16_t mode, double V, double T, double S, double ta, double td, double tw = 0) {
        auto& q = Axis(1).QuickSetupParameters;
        Axis(1).QuickSetupMode = mode;
        q[kQsVelocity].Data = V;
        q[kQsTotalTime].Data = T;
        q[kQsDistance].Data = S;
        q[kQsAccelerationTime].Data = ta;
        q[kQsDecelerationTime].Data = td;
        q[kQsDwellTime].Data = tw;
    }

    // Compares Data, the number in the record's own unit. A 0 for time, acceleration or distance
    // means that the build left it for the solver.
    void ExpectSegment(int16_t k, double vi, double vf, double t, double a, double s) {
        const MotionSegmentRecord& seg = Axis(1).Segments[static_cast<std::size_t>(k)];
        EXPECT_NEAR(seg.StartVelocity.Data, vi, kTol) << "segment " << k;
        EXPECT_NEAR(seg.EndVelocity.Data, vf, kTol) << "segment " << k;
        EXPECT_NEAR(seg.Time.Data, t, kTol) << "segment " << k;
        EXPECT_NEAR(seg.Acceleration.Data, a, kTol) << "segment " << k;
        EXPECT_NEAR(seg.Distance.Data, s, kTol) << "segment " << k;
    }

    RecordingPresenter presenter;
};

}  // namespace

// A triangle has no ramp times as inputs, so in mode 0 input 3 skips positions 3 and 4 and lands
// on the dwell time at 5. In mode 1 input and position agree. An input out of range or another
// mode gives -1.
TEST(QuickSetupPosition, InputIndexByMode) {
    struct Case {
        int16_t mode, input, position;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 2, 2}, {0, 3, 5}, {0, 4, -1}, {0, 5, -1}, {0, -1, -1},
        {1, 3, 3}, {1, 4, 4}, {1, 5, 5}, {1, 6, -1}, {2, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mnFctGetQuickSetupPosition(c.mode, c.input), c.position) << c.mode << "/" << c.input;
}

TEST_F(QuickSetup, InitTakesCatalogueRowsInTheChosenUnits) {
    AxisRecord& axis = Axis(1);
    axis.QuickSetupMode = 1;
    gnRotaryLength = 1;  // degrees
    // The second argument decides about the mode: false keeps the 1 set above, true resets it to 0
    // as checked at the end. The records are rebuilt from the units chosen now, so the distance
    // changes from rev to degrees with the factor 1 / 360.
    mSubInitQuickSetup(1, false);
    EXPECT_TRUE(axis.QuickSetupDefined);
    EXPECT_EQ(axis.QuickSetupMode, 1);
    const auto& q = axis.QuickSetupParameters;
    EXPECT_EQ(q[kQsVelocity].UnitID, 10);  // position 0 of the rotary velocities
    EXPECT_EQ(q[kQsVelocity].UnitType, 4);
    EXPECT_EQ(q[kQsVelocity].Factor, 1);
    EXPECT_EQ(q[kQsDistance].UnitID, 2);
    EXPECT_NEAR(q[kQsDistance].Factor, 1.0 / 360, kTol);
    EXPECT_EQ(q[kQsDistance].UnitText, "deg");
    EXPECT_EQ(q[kQsDwellTime].UnitID, 77);
    EXPECT_EQ(q[kQsDecelerationTime].TextID, 4004);

    mSubInitQuickSetup(1, true);
    EXPECT_EQ(axis.QuickSetupMode, 0);
}

TEST_F(QuickSetup, AccessThroughTheInputIndex) {
    AxisRecord& axis = Axis(1);
    ParameterRecord record;
    // A marker that no catalogue row has: if it survives the call, the record was left untouched,
    // as for input 4 of a triangle.
    record.TextID = -7;
    mSubGetQuickSetupParameter(1, 3, record);  // triangular: input 3 is the dwell time
    EXPECT_EQ(record.TextID, 4005);
    record.TextID = -7;
    mSubGetQuickSetupParameter(1, 4, record);
    EXPECT_EQ(record.TextID, -7);

    mSubSetQuickSetupValue(1, 3, 0.25);
    EXPECT_EQ(axis.QuickSetupParameters[kQsDwellTime].Data, 0.25);
    EXPECT_EQ(axis.QuickSetupParameters[kQsAccelerationTime].Data, 0);
    mSubSetQuickSetupValue(1, 4, 9);  // maps to none
    // The same input index 3 now reaches the acceleration time, because the mode is read at each
    // access.
    axis.QuickSetupMode = 1;
    mSubSetQuickSetupValue(1, 3, 0.5);
    EXPECT_EQ(axis.QuickSetupParameters[kQsAccelerationTime].Data, 0.5);
    mSubGetQuickSetupParameter(1, 4, record);
    EXPECT_EQ(record.TextID, 4004);

    ParameterRecord replacement = Rec(7, 22, 77);
    mSubSetQuickSetupParameter(1, 3, replacement);  // by position
    EXPECT_EQ(axis.QuickSetupParameters[3].Data, 7);
    // Positions outside 0 to 5 are ignored. Element 6 exists in the array but is not a quick setup
    // value, and it must stay 0.
    mSubSetQuickSetupParameter(1, -1, Rec(8, 22, 77));
    mSubSetQuickSetupParameter(1, 6, Rec(8, 22, 77));
    EXPECT_EQ(axis.QuickSetupParameters[6].Data, 0);
}

// Empty means that the inputs of the current mode are all 0. The ramp times of 0.3 therefore count
// as soon as the mode changes to 1, without any new entry.
TEST_F(QuickSetup, EmptyByTheInputsOfTheMode) {
    EXPECT_TRUE(mbFctIsQuickSetupEmpty(1));
    Enter(0, 0, 0, 0, 0.3, 0.3);  // ramp times are no inputs of a triangle
    EXPECT_TRUE(mbFctIsQuickSetupEmpty(1));
    Axis(1).QuickSetupMode = 1;
    EXPECT_FALSE(mbFctIsQuickSetupEmpty(1));
    // A dwell time alone is enough to make the setup not empty, in a triangle too.
    Enter(0, 0, 0, 0, 0, 0, 0.2);
    EXPECT_FALSE(mbFctIsQuickSetupEmpty(1));
    // An undefined setup is empty even though the dwell time of 0.2 is still in its record; so is
    // an axis that was not added.
    Axis(1).QuickSetupDefined = false;
    EXPECT_TRUE(mbFctIsQuickSetupEmpty(1));
    EXPECT_TRUE(mbFctIsQuickSetupEmpty(9));
}

TEST_F(QuickSetup, CheckCompletesTheOpenValues) {
    // The first five numbers are the input, with 0 for open, and those with the prefix e are the
    // completed values. The shape matters for a trapezoid without ramp times: 0 makes each ramp
    // half of T, 1 a third.
    struct Case {
        const char* what;
        int16_t mode, shape;
        double V, T, S, ta, td;
        double eV, eT, eS, eta, etd;
    };
    // All rows rest on S = (T - ta - td) * V + V * ta / 2 + V * td / 2, solved for the open value.
    // If nothing is open, the two sides may differ by 1 %: 2 against 2.02 passes, since 0.99 *
    // 2.02 = 1.9998, and the entered 2.02 is returned unchanged.
    const Case cases[] = {
        // S = (1 - 0.5 - 0.5) * 100 + 100 * 0.25 + 100 * 0.25
        {"triangle V T", 0, 0, 100, 1, 0, 0, 0, 100, 1, 50, 0.5, 0.5},
        {"triangle V S", 0, 0, 100, 0, 50, 0, 0, 100, 1, 50, 0.5, 0.5},  // T = 2 * 50 / 100
        {"triangle T S", 0, 0, 0, 1, 50, 0, 0, 100, 1, 50, 0.5, 0.5},    // V = 50 / 0.5
        // Each ramp is half of T: (2 - 1 - 1) * 2 + 2 * 1 / 2 + 2 * 1 / 2 = 2.
        {"triangle V T S", 0, 0, 2, 2, 2, 0, 0, 2, 2, 2, 1, 1},
        {"triangle within 1 %", 0, 0, 2, 2, 2.02, 0, 0, 2, 2, 2.02, 1, 1},
        {"triangle ignores ramp records", 0, 0, 100, 1, 0, 0.3, 0, 100, 1, 50, 0.5, 0.5},
        {"triangle whatever the shape", 0, 1, 100, 1, 0, 0, 0, 100, 1, 50, 0.5, 0.5},
        // Ramps T / 3 = 1; S = 1 * 100 + 50 + 50.
        {"trapezoid V T in thirds", 1, 1, 100, 3, 0, 0, 0, 100, 3, 200, 1, 1},
        {"trapezoid V T S in thirds", 1, 1, 100, 3, 200, 0, 0, 100, 3, 200, 1, 1},
        {"trapezoid V T S in halves", 1, 0, 100, 3, 150, 0, 0, 100, 3, 150, 1.5, 1.5},
        // C = 60 - 25 - 25 = 10 > 0.6: T = 10 / 100 + 1.
        {"trapezoid V S ramps", 1, 1, 100, 0, 60, 0.5, 0.5, 100, 1.1, 60, 0.5, 0.5},
        // C = 0.4 <= 0.504 counts as 0: T = 1.
        {"trapezoid nearly triangular", 1, 1, 100, 0, 50.4, 0.5, 0.5, 100, 1, 50.4, 0.5, 0.5},
        {"trapezoid V ramps S", 1, 1, 1, 0, 1.5, 1, 1, 1, 2.5, 1.5, 1, 1},          // T = 0.5 / 1 + 2
        {"trapezoid T S ramps", 1, 1, 0, 2, 150, 0.5, 0.5, 100, 2, 150, 0.5, 0.5},  // 150 / 1.5
        {"trapezoid V T S ramps", 1, 1, 100, 2, 150, 0.5, 0.5, 100, 2, 150, 0.5, 0.5},
        // Trapezoid without ramps and T open: T = 3 * 200 / (2 * 100), ramps T / 3.
        {"trapezoid V S in thirds", 1, 1, 100, 0, 200, 0, 0, 100, 3, 200, 1, 1},
    };
    for (const Case& c : cases) {
        Enter(c.mode, c.V, c.T, c.S, c.ta, c.td);
        std::vector<double> values;
        // Messages are switched on here, so the count of 0 after the loop proves that valid input
        // stays silent.
        ASSERT_TRUE(mbFctCheckQuickSetupInput(1, c.shape, values, true)) << c.what;
        ASSERT_EQ(values.size(), 6u);
        EXPECT_NEAR(values[0], c.eV, kTol) << c.what;
        EXPECT_NEAR(values[1], c.eT, kTol) << c.what;
        EXPECT_NEAR(values[2], c.eS, kTol) << c.what;
        EXPECT_NEAR(values[3], c.eta, kTol) << c.what;
        EXPECT_NEAR(values[4], c.etd, kTol) << c.what;
        EXPECT_EQ(values[5], 0) << c.what;
    }
    EXPECT_EQ(presenter.shown, 0);
    // The last row left T open, and its record still holds 0. The completed 3 is found in values
    // alone, and the build relies on that to see what was entered.
    EXPECT_EQ(Axis(1).QuickSetupParameters[kQsTotalTime].Data, 0);  // records are not changed
}

TEST_F(QuickSetup, CheckFailuresAndTheirMessages) {
    struct Case {
        const char* what;
        int16_t mode;
        double V, T, S, ta, td;
        int16_t textId, messageNumber;
    };
    // The shape is 1 throughout, so a trapezoid without ramp times is judged in thirds. Each row
    // breaks one rule and has its own text and message number; the three inconsistent rows share
    // one pair.
    const Case cases[] = {
        {"one ramp time 0", 1, 100, 1, 0, 0.2, 0, 156, 2003},
        {"only V", 1, 100, 0, 0, 0, 0, 157, 2004},
        {"only S, triangle", 0, 0, 0, 50, 0, 0, 157, 2004},
        {"ramps longer than S", 1, 100, 0, 40, 0.5, 0.5, 158, 2005},  // 100 * 1 / 2 = 50 > 40
        {"ramps longer than T", 1, 100, 0.8, 0, 0.5, 0.5, 159, 2006},
        // (2 - 1) * 100 + 25 + 25 = 150 < 0.99 * 160 = 158.4
        {"trapezoid inconsistent", 1, 100, 2, 160, 0.5, 0.5, 160, 2007},
        // Ramps of half the time: (2 - 1 - 1) * 2 + 2 * 1 / 2 + 2 * 1 / 2 = 2 < 0.99 * 4.
        {"triangle inconsistent", 0, 2, 2, 4, 0, 0, 160, 2007},
        // Thirds: (3 - 2) * 100 + 50 + 50 = 200 > 1.01 * 150.
        {"trapezoid without ramps inconsistent", 1, 100, 3, 150, 0, 0, 160, 2007},
    };
    for (const Case& c : cases) {
        Enter(c.mode, c.V, c.T, c.S, c.ta, c.td);
        // Wrong size and contents on purpose: a failed check has to leave six zeros, not the old
        // values.
        std::vector<double> values(3, 7.0);
        // Assigning a fresh object clears the recorded message but keeps the address, so the
        // presenter stays registered.
        presenter = RecordingPresenter{};
        EXPECT_FALSE(mbFctCheckQuickSetupInput(1, 1, values, true)) << c.what;
        EXPECT_EQ(values, std::vector<double>(6, 0.0)) << c.what;
        EXPECT_EQ(presenter.shown, 1) << c.what;
        EXPECT_EQ(presenter.textId, c.textId) << c.what;
        EXPECT_EQ(presenter.messageNumber, c.messageNumber) << c.what;
        EXPECT_EQ(presenter.style, kStyleWarning) << c.what;
        EXPECT_EQ(presenter.buttons, 1) << c.what;
        EXPECT_FALSE(presenter.showError) << c.what;

        presenter = RecordingPresenter{};
        // The last argument turns off the message, not the check: the result is still false.
        EXPECT_FALSE(mbFctCheckQuickSetupInput(1, 1, values, false)) << c.what;
        EXPECT_EQ(presenter.shown, 0) << c.what;
    }
    std::vector<double> values;
    EXPECT_FALSE(mbFctCheckQuickSetupInput(9, 0, values, false));
}

TEST_F(QuickSetup, CheckInRecordUnits) {
    // 600 rpm = 10 rev/s, 0.5 s, no distance: S = 10 * 0.5 / 2 = 2.5 rev = 900 deg.
    AxisRecord& axis = Axis(1);
    // The two records use different units, so the check has to go through basic units and back.
    // The results return in the unit of each record: 600 rpm and 900 deg, not 10 and 2.5.
    axis.QuickSetupParameters[kQsVelocity] = Rec(600, 4, 11);
    axis.QuickSetupParameters[kQsDistance] = Rec(0, 1, 2);
    axis.QuickSetupParameters[kQsTotalTime].Data = 0.5;
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 0, values, false));
    EXPECT_NEAR(values[0], 600, kTol);
    EXPECT_NEAR(values[2], 900, kTol);
    EXPECT_NEAR(values[3], 0.25, kTol);
}

TEST_F(QuickSetup, TriangleWithTotalTimeKeepsTimes) {
    // V 100, T 1, dwell 0.2: accelerate and decelerate in 0.5 s each, then the dwell.
    Enter(0, 100, 1, 0, 0, 0, 0.2);
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 0, values, false));
    mSubBuildQuickSetupProfile(1, values);
    ExpectSegment(0, 0, 100, 0.5, 0, 0);
    ExpectSegment(1, 100, 0, 0.5, 0, 0);
    ExpectSegment(2, 0, 0, 0.2, 0, 0);
    // The segment after the dwell is all 0, which ends the profile at three segments.
    ExpectSegment(3, 0, 0, 0, 0, 0);
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(1), 3);

    // The solver derives the rest: 100 / 0.5 = 200, 50 * 0.5 = 25.
    std::vector<double> solved;
    // With -1 the solver returns all segments in one list, five values each. Elements 3 and 4 are
    // acceleration and distance of segment 0, and element 8 is the acceleration of segment 1.
    mSubCalcMotionProfile(1, -1, solved, false, false);
    EXPECT_NEAR(solved[3], 200, kTol);
    EXPECT_NEAR(solved[4], 25, kTol);
    EXPECT_NEAR(solved[8], -200, kTol);
}

// The completed values equal those of the timed triangle above, apart from the dwell. The build
// tells the two apart by the entered records: here T is open, so the segments get distances and
// their times stay 0.
TEST_F(QuickSetup, TriangleWithDistanceKeepsDistances) {
    Enter(0, 100, 0, 50, 0, 0);
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 0, values, false));
    mSubBuildQuickSetupProfile(1, values);
    ExpectSegment(0, 0, 100, 0, 0, 25);  // 100 * 0.5 / 2
    ExpectSegment(1, 100, 0, 0, 0, 25);
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(1), 2);
}

// With both T and S entered the total time wins: the ramps get their times of 1 s and the
// distances stay open.
TEST_F(QuickSetup, ValidTriangleBuildsTwoRampsOfHalfTheTime) {
    Enter(0, 2, 2, 2, 0, 0);
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 0, values, false));
    mSubBuildQuickSetupProfile(1, values);
    ExpectSegment(0, 0, 2, 1, 0, 0);
    ExpectSegment(1, 2, 0, 1, 0, 0);
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(1), 2);
}

TEST_F(QuickSetup, TrapezoidWithTotalTime) {
    // V 100, T 3 in thirds: 0 -> 100 in 1, 100 for 1 (distance 100), 100 -> 0 in 1.
    Enter(1, 100, 3, 0, 0, 0);
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 1, values, false));
    mSubBuildQuickSetupProfile(1, values);
    ExpectSegment(0, 0, 100, 1, 0, 0);
    ExpectSegment(1, 100, 100, 1, 0, 0);
    ExpectSegment(2, 100, 0, 1, 0, 0);
    std::vector<double> solved;
    // With a segment number instead of -1 the list starts with that segment, so element 4 is the
    // distance of segment 1: 100 * 1.
    mSubCalcMotionProfile(1, 1, solved, false, false);
    EXPECT_NEAR(solved[4], 100, kTol);
}

// The completed T is 0.5 / 1 + 2 = 2.5, but it was not entered, so all three segments carry
// distances.
TEST_F(QuickSetup, TrapezoidWithDistanceKeepsDistances) {
    // V 1, ramps 1, S 1.5: constant segment of 0.5 between ramps of 0.5 each.
    Enter(1, 1, 0, 1.5, 1, 1);
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 1, values, false));
    mSubBuildQuickSetupProfile(1, values);
    ExpectSegment(0, 0, 1, 0, 0, 0.5);
    ExpectSegment(1, 1, 1, 0, 0, 0.5);
    ExpectSegment(2, 1, 0, 0, 0, 0.5);
    std::vector<double> solved;
    mSubCalcMotionProfile(1, 1, solved, false, false);
    EXPECT_NEAR(solved[2], 0.5, kTol);  // 0.5 / 1
}

// The remaining 0.4 is dropped rather than built as a very short segment, so the two ramps cover
// 50 of the entered 50.4.
TEST_F(QuickSetup, NearlyTriangularTrapezoidHasNoConstantSegment) {
    Enter(1, 100, 0, 50.4, 0.5, 0.5);  // C = 0.4, not above 1 % of 50.4
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 1, values, false));
    mSubBuildQuickSetupProfile(1, values);
    ExpectSegment(0, 0, 100, 0, 0, 25);
    ExpectSegment(1, 100, 0, 0, 0, 25);
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(1), 2);
}

TEST_F(QuickSetup, BuildWritesTheQuickSetupUnits) {
    AxisRecord& axis = Axis(1);
    axis.QuickSetupParameters[kQsVelocity] = Rec(600, 4, 11);  // rpm
    axis.QuickSetupParameters[kQsTotalTime].Data = 1;
    // A count other than 25 shows that the build sets the number of segments itself.
    axis.NumberOfMotionSegments = 30;
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 0, values, false));
    mSubBuildQuickSetupProfile(1, values);
    EXPECT_EQ(axis.NumberOfMotionSegments, 25);
    // The two ramps and the last, unused segment: the units are written to the empty segments as
    // well, replacing the rev/s they were initialised with.
    for (int16_t k : {0, 1, 24}) {
        const MotionSegmentRecord& seg = axis.Segments[static_cast<std::size_t>(k)];
        EXPECT_EQ(seg.EndVelocity.UnitID, 11);
        EXPECT_EQ(seg.EndVelocity.UnitType, 4);
        EXPECT_NEAR(seg.EndVelocity.Factor, 1.0 / 60, kTol);
        // The quick setup has no acceleration record, so this unit is derived from the velocity:
        // rpm leads to 27, and in/s in the linear test below to 38.
        EXPECT_EQ(seg.Acceleration.UnitID, 27);
        EXPECT_EQ(seg.Acceleration.UnitType, 7);
        EXPECT_EQ(seg.Time.UnitID, 77);
        EXPECT_EQ(seg.Distance.UnitID, 1);
        EXPECT_EQ(seg.Distance.UnitType, 1);
        EXPECT_EQ(seg.LoadWeightApplied.Data, 1.0);
    }
    ExpectSegment(0, 0, 600, 0.5, 0, 0);
    ExpectSegment(1, 600, 0, 0.5, 0, 0);
}

TEST_F(QuickSetup, LinearModeBuildsInLinearBasicUnitsFirst) {
    AxisRecord& axis = Axis(1);
    axis.MotionMode = 1;
    // As a motion-mode switch leaves them: factors of the linear types, shared unit types.
    axis.QuickSetupParameters[kQsVelocity] = Rec(10, 6, 23);  // 10 in/s
    // Set after Rec, which has already taken the factor of the linear type 6. The record then
    // carries the rotary type 4 with a linear factor, and the build has to go by the motion mode,
    // not by the type.
    axis.QuickSetupParameters[kQsVelocity].UnitType = 4;
    axis.QuickSetupParameters[kQsDistance] = Rec(0, 3, 8);  // in
    axis.QuickSetupParameters[kQsDistance].UnitType = 1;
    axis.QuickSetupParameters[kQsTotalTime].Data = 2;
    std::vector<double> values;
    ASSERT_TRUE(mbFctCheckQuickSetupInput(1, 0, values, false));
    EXPECT_NEAR(values[2], 10, kTol);  // 254 mm/s * 2 s / 2 = 254 mm = 10 in
    mSubBuildQuickSetupProfile(1, values);
    EXPECT_EQ(axis.Segments[0].EndVelocity.UnitID, 23);
    EXPECT_NEAR(axis.Segments[0].EndVelocity.Factor, 25.4, kTol);
    EXPECT_EQ(axis.Segments[0].Acceleration.UnitID, 38);
    EXPECT_EQ(axis.Segments[0].Distance.UnitID, 8);
    // The velocity comes back as 10 in/s, not as 254 mm/s, and each ramp gets half of the 2 s.
    ExpectSegment(0, 0, 10, 1, 0, 0);
}

TEST_F(QuickSetup, ConvertProfileValue) {
    struct Case {
        const char* what;
        ParameterRecord record;
        int16_t unit;
        double data, factor;
        const char* text;
    };
    // 1.0000002 rev/s would be 60.000012 rpm and is snapped to 60. 4 mm/rev becomes 1 / 4 rev/mm,
    // while 0 stays 0, since it has no reciprocal. The last row passes through the formula 25.4 /
    // 2 = 12.7.
    const Case cases[] = {
        {"proportional", Rec(600, 5, 11), 10, 10, 1, "rev/s"},
        {"snapped onto a whole number", Rec(1.0000002, 5, 10), 11, 60, 1.0 / 60, "rpm"},
        {"reciprocal pair", Rec(4, 10, 41), 43, 0.25, 1, "rev/mm"},
        {"reciprocal of 0", Rec(0, 10, 41), 43, 0, 1, "rev/mm"},
        {"lead/pitch formula", Rec(2, 10, 41), 47, 25.4 / 2, 1 / 25.4, "rev/in"},
    };
    for (const Case& c : cases) {
        // The conversion changes the record in place, so each case works on a copy. The unit type
        // is saved first because it has to come through unchanged while data, unit, text and
        // factor are replaced.
        ParameterRecord r = c.record;
        const int16_t type = r.UnitType;
        mSubConvertProfileValue(r, c.unit);
        // This tight tolerance is what proves the snapping: an error of 0.000012 would fail here.
        EXPECT_NEAR(r.Data, c.data, 1e-12) << c.what;
        EXPECT_EQ(r.UnitID, c.unit) << c.what;
        EXPECT_EQ(r.UnitText, c.text) << c.what;
        EXPECT_EQ(r.UnitType, type) << c.what;
        EXPECT_NEAR(r.Factor, c.factor, kTol) << c.what;
    }
}
