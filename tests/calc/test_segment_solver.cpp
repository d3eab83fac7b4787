/*
 * Checks the motion segment solver in layers, from a single formula up to the profile of a whole
 * axis. The lowest tests pass plain numbers to the formula and rule functions. The fixture tests
 * store entered values in the segment records of an axis, run the profile functions on them and
 * compare the flat result vector, which holds five numbers per segment in the order start
 * velocity, end velocity, time, acceleration, distance. An entered 0 means the quantity is open
 * and has to be solved. The axis must exist and its segment count must be set before a profile is
 * calculated.
 */
#include "calc/segment_solver.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/calc_fixture.h"
#include "core/units.h"

namespace {

using calc_test::kMetric;
using calc_test::kRevs;
using calc_test::kRpm;
using calc_test::kTol;
using calc_test::Rec;
using calc_test::SegmentUnits;

// Writes one segment as the user would enter it. Velocities, acceleration and distance take their
// type and unit codes from u, while time has fixed codes whatever the unit set. The segment count
// is left alone, so each test sets NumberOfMotionSegments itself, and k must be a valid index
// because it is cast without a check.
void SetSegment(AxisRecord& axis, int16_t k, double vi, double vf, double t, double a, double s,
                const SegmentUnits& u = kRevs) {
    MotionSegmentRecord& seg = axis.Segments[static_cast<std::size_t>(k)];
    seg.StartVelocity = Rec(vi, u.velocityType, u.velocity);
    seg.EndVelocity = Rec(vf, u.velocityType, u.velocity);
    seg.Time = Rec(t, 22, 77);
    seg.Acceleration = Rec(a, u.accelerationType, u.acceleration);
    seg.Distance = Rec(s, u.lengthType, u.length);
}

// Here i is the position in the result vector, not the segment number on the axis: a segment
// requested on its own is found at position 0.
void ExpectSegment(const std::vector<double>& values, std::size_t i, double vi, double vf, double t, double a,
                   double s) {
    calc_test::ExpectSegmentValues(values, i, {vi, vf, t, a, s}, "segment");
}

class SegmentSolver : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // Axis 1 is the one axis added here. The tests for unknown axes rely on 2 and 7 not being
        // added.
        mSubAddAxis(1, kRotaryAxisKind);
    }
};

}  // namespace

TEST(SegmentQuantity, FormulasByCode) {
    struct Case {
        int16_t code;
        double x1, x2, x3, expected;
    };
    // The meaning of x1 to x3 changes with the code: code 1 takes two velocities and a time, code
    // 4 a velocity, a time and an acceleration, code 7 a velocity, a time and a distance. Zero
    // divisors give 0 instead of a division, and so do the codes 0 and 8 just outside the range.
    const Case cases[] = {
        {1, 0, 100, 2, 50},    // (100 - 0) / 2
        {1, 0, 100, 0, 0},     // guarded
        {2, 20, 100, 2, 120},  // ((100 - 20) / 2 + 20) * 2
        {3, 10, 2, 50, 110},   // 50 * 2 + 10
        {4, 10, 2, 5, 30},     // 10 * 2 + 5 * 4 / 2
        {5, 10, 30, 5, 4},     // (30 - 10) / 5
        {5, 10, 30, 0, 0},     // guarded
        {6, 0, 100, 100, 2},   // 100 / 50
        {6, -50, 50, 10, 0},   // average velocity 0: guarded
        {7, 0, 2, 100, 100},   // 2 * 100 / 2 - 0
        {7, 0, 0, 100, 0},     // guarded
        {0, 1, 2, 3, 0},      {8, 1, 2, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(mdFctCalcSegmentQuantity(c.code, c.x1, c.x2, c.x3), c.expected, kTol) << "code " << c.code;
}

// The sign rule makes the acceleration positive when the speed, taken without direction, rises and
// negative when it falls. It is applied after the rule has used its own sign: for "rule 3
// backwards" -50 first gives vf = -50 * 2 = -100 and s = -100, and then a becomes +50.
TEST(SolveMotionSegment, RulesInOrderWithTheSignRule) {
    struct Case {
        const char* what;
        double vi, vf, t, a, s;       // entered
        double evi, evf, et, ea, es;  // solved, sign rule applied
    };
    // The first rule whose inputs are present wins and overwrites the rest. With both velocities
    // and a time entered, a = 7 and s = 999 give way to 50 and 100. Rule 4 is the exception for
    // distance: it leaves 999 standing although 10 to 30 in 4 s would cover 80.
    const Case cases[] = {
        {"rule 1", 0, 100, 2, 0, 0, 0, 100, 2, 50, 100},
        {"rule 1 overwrites a and s", 0, 100, 2, 7, 999, 0, 100, 2, 50, 100},
        {"rule 1 decelerating", 100, 0, 2, 0, 0, 100, 0, 2, -50, 100},
        {"rule 2", 100, 100, 3, 0, 999, 100, 100, 3, 0, 300},
        {"rule 2 clears a", 100, 100, 3, 20, 0, 100, 100, 3, 0, 300},
        {"rule 3 from standstill", 0, 0, 2, 50, 0, 0, 100, 2, 50, 100},  // vf = 50*2, s = 50*4/2
        {"rule 3 backwards", 0, 0, 2, -50, 0, 0, -100, 2, 50, -100},     // speed rises: a positive
        {"rule 4 keeps s", 10, 30, 0, 5, 999, 10, 30, 4, 5, 999},        // t = 20 / 5
        {"rule 4 sign from velocity change", 10, 30, 0, -5, 999, 10, 30, 4, 5, 999},
        {"rule 5", 0, 100, 0, 0, 100, 0, 100, 2, 50, 100},  // t = 100 / 50
        {"rule 5 decelerating", 100, 0, 0, 0, 100, 100, 0, 2, -50, 100},
        {"rule 6", 100, 100, 0, 7, 300, 100, 100, 3, 0, 300},             // t = 300 / 100
        {"rule 7 from standstill", 0, 0, 2, 0, 100, 0, 100, 2, 50, 100},  // vf = 2*100/2
        {"rule 8", 0, 100, 0, 50, 0, 0, 100, 2, 50, 100},
        // Entered against the velocity change: t = 100 / -50 = -2 would follow; the sign turns.
        {"rule 8 sign from velocity change", 0, 100, 0, -50, 0, 0, 100, 2, 50, 100},
        {"rule 8 decelerating", 100, 0, 0, 50, 0, 100, 0, 2, -50, 100},
        // dv = 50, a -> +50, t = 1, s = (50/2 - 100) * 1 = -75; |vf| < |vi|: a = -50.
        {"rule 8 backwards slowing", -100, -50, 0, -50, 0, -100, -50, 1, -50, -75},
        {"dwell unchanged", 0, 0, 1.5, 0, 0, 0, 0, 1.5, 0, 0},
        {"all zero unchanged", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"velocities alone unchanged", 0, 100, 0, 0, 0, 0, 100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The solver writes its results into its arguments, so each case is copied first and the
        // table stays constant.
        double vi = c.vi, vf = c.vf, t = c.t, a = c.a, s = c.s;
        EXPECT_TRUE(mbFctSolveMotionSegment(vi, vf, t, a, s, false)) << c.what;
        EXPECT_NEAR(vi, c.evi, kTol) << c.what;
        EXPECT_NEAR(vf, c.evf, kTol) << c.what;
        EXPECT_NEAR(t, c.et, kTol) << c.what;
        EXPECT_NEAR(a, c.ea, kTol) << c.what;
        EXPECT_NEAR(s, c.es, kTol) << c.what;
    }
}

// A refusal returns false, clears time, acceleration and distance, and leaves the entered
// velocities exactly as they were. A solved time below zero is refused just like an entered one:
// 100 at constant velocity over -300 would take -3 s.
TEST(SolveMotionSegment, RefusedSegmentsCarryNoTimeNoDistance) {
    struct Case {
        const char* what;
        double vi, vf, t, a, s;
    };
    const Case cases[] = {
        {"average velocity 0 with a distance", 50, -50, 0, 0, 10},  // rule 5 would divide by 0
        {"distance against the velocities", 0, 100, 0, 0, -50},     // t = -50 / 50
        {"constant velocity against the distance", 100, 100, 0, 0, -300},
        {"negative time entered", 0, 100, -2, 0, 0},
        {"negative dwell", 0, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        double vi = c.vi, vf = c.vf, t = c.t, a = c.a, s = c.s;
        EXPECT_FALSE(mbFctSolveMotionSegment(vi, vf, t, a, s, false)) << c.what;
        EXPECT_EQ(vi, c.vi) << c.what;
        EXPECT_EQ(vf, c.vf) << c.what;
        EXPECT_EQ(t, 0) << c.what;
        EXPECT_EQ(a, 0) << c.what;
        EXPECT_EQ(s, 0) << c.what;
    }
}

// With keepSign the acceleration stays the plain velocity change over time: -100 to -50 in 1 s
// gives +50. Without it the sign rule turns this to -50, because the speed falls from 100 to 50.
TEST(SolveMotionSegment, KeepSignLeavesTheRulesSign) {
    struct Case {
        double vi, vf;
        bool keepSign;
        double a;
    };
    const Case cases[] = {
        {100, 50, true, -50},
        {-100, -50, true, 50},
        {-100, -50, false, -50},
        {-50, -100, false, 50},
    };
    for (const Case& c : cases) {
        double vi = c.vi, vf = c.vf, t = 1, a = 0, s = 0;
        mSubSolveMotionSegment(vi, vf, t, a, s, c.keepSign);
        EXPECT_DOUBLE_EQ(a, c.a) << c.vi << " -> " << c.vf << " keepSign " << c.keepSign;
    }
}

TEST_F(SegmentSolver, ProfileInFieldUnitsAndInBasicUnits) {
    AxisRecord& axis = Axis(1);
    axis.NumberOfMotionSegments = 3;
    SetSegment(axis, 0, 0, 600, 2, 0, 0, kRpm);    // 10 rev/s in 2 s: 5 rev/s2, 10 rev
    SetSegment(axis, 1, 600, 600, 3, 0, 0, kRpm);  // 10 rev/s for 3 s: 30 rev
    SetSegment(axis, 2, 600, 0, 0, 0, 10, kRpm);   // 10 rev at 5 rev/s average: 2 s

    std::vector<double> values;
    // Segment -1 asks for the whole profile. The first flag selects basic units, the second
    // scaling to the motor shaft.
    mSubCalcMotionProfile(1, -1, values, false, false);
    // The vector has one element more than 5 * 3, since its size is the upper bound plus one; the
    // extra last element stays 0.
    ASSERT_EQ(values.size(), 16u);                 // upper bound 5 * 3
    ExpectSegment(values, 0, 0, 600, 2, 300, 10);  // 5 rev/s2 = 300 rpm/s
    ExpectSegment(values, 1, 600, 600, 3, 0, 30);
    ExpectSegment(values, 2, 600, 0, 2, -300, 10);
    EXPECT_EQ(values[15], 0);

    // In basic units 600 rpm becomes 600 / 60 = 10 rev/s and 300 rpm/s becomes 5 rev/s2. Time and
    // distance read the same in both.
    mSubCalcMotionProfile(1, -1, values, true, false);
    ExpectSegment(values, 0, 0, 10, 2, 5, 10);
    ExpectSegment(values, 2, 10, 0, 2, -5, 10);

    // Asking for segment 2 alone shrinks the reused vector to 5 + 1 elements and puts that segment
    // at the front.
    mSubCalcMotionProfile(1, 2, values, true, false);
    ASSERT_EQ(values.size(), 6u);
    ExpectSegment(values, 0, 10, 0, 2, -5, 10);

    // The segment records keep what was entered.
    EXPECT_EQ(axis.Segments[2].Time.Data, 0);
    EXPECT_EQ(axis.Segments[0].Acceleration.Data, 0);
}

// The ratio of motor speed to load speed, 30 / 10 = 3, multiplies velocity, acceleration and
// distance but not time. In field units the same flag changes nothing.
TEST_F(SegmentSolver, MotorShaftScalingOnlyWithBasicUnits) {
    AxisRecord& axis = Axis(1);
    axis.NumberOfMotionSegments = 1;
    SetSegment(axis, 0, 0, 10, 2, 0, 0);
    axis.RotaryResults[0].Value = 30;  // motor speed
    axis.LoadVelocity.Value = 10;      // load speed: ratio 3

    std::vector<double> values;
    mSubCalcMotionProfile(1, -1, values, true, true);
    ExpectSegment(values, 0, 0, 30, 2, 15, 30);  // 0 -> 30 in 2 s: 15, 30
    mSubCalcMotionProfile(1, -1, values, false, true);
    ExpectSegment(values, 0, 0, 10, 2, 5, 10);
}

TEST_F(SegmentSolver, LinearProfileBecomesRevolutionsAtTheLastMechanism) {
    AxisRecord& axis = Axis(1);
    axis.MotionMode = 1;
    axis.NumberOfMotionSegments = 1;
    SetSegment(axis, 0, 0, 100, 2, 0, 0, kMetric);  // 0 -> 100 mm/s in 2 s

    std::vector<double> values;
    // No converting mechanism: taken as it stands.
    mSubCalcMotionProfile(1, -1, values, true, false);
    ExpectSegment(values, 0, 0, 100, 2, 50, 100);

    axis.NumberOfMechanisms = 1;
    mSubFillMechanismRecord(axis.Mechanisms[0], kMechLeadscrew);
    // Set after the record is filled, so that nothing the fill writes can replace the 0.2.
    axis.Mechanisms[0].Parameters[3] = Rec(0.2, 10, 43);  // 0.2 rev/mm (lead 5 mm)
    mSubCalcMotionProfile(1, -1, values, true, false);
    // Velocity, acceleration and distance are all multiplied by 0.2 rev/mm: 100 mm/s becomes 20
    // rev/s, 50 becomes 10 and 100 mm becomes 20 rev. Time stays 2 s, and the field unit result
    // below ignores the mechanism.
    ExpectSegment(values, 0, 0, 20, 2, 10, 20);  // x 0.2
    mSubCalcMotionProfile(1, -1, values, false, false);
    ExpectSegment(values, 0, 0, 100, 2, 50, 100);
}

// A refused segment does not stop the profile or disturb its neighbour. It still takes its five
// places, with its velocities kept and the other three values 0.
TEST_F(SegmentSolver, RefusedSegmentAddsNothing) {
    AxisRecord& axis = Axis(1);
    axis.NumberOfMotionSegments = 2;
    SetSegment(axis, 0, 0, 100, 0, -50, 0);  // rule 8 with the sign turned: t 2, s 100
    SetSegment(axis, 1, 50, -50, 0, 0, 10);  // average velocity 0: refused
    std::vector<double> values;
    mSubCalcMotionProfile(1, -1, values, true, false);
    ExpectSegment(values, 0, 0, 100, 2, 50, 100);
    ExpectSegment(values, 1, 50, -50, 0, 0, 0);
}

TEST_F(SegmentSolver, SegmentIndexRangeAndUnknownAxis) {
    AxisRecord& axis = Axis(1);
    axis.NumberOfMotionSegments = 25;
    for (int16_t k = 0; k < 25; ++k) SetSegment(axis, k, 0, 0, 0, 0, 0);
    // One segment differs from the zeros around it, so a wrong index would show: constant 5 for 2
    // s gives a distance of 10.
    SetSegment(axis, 3, 5, 5, 2, 0, 0);

    std::vector<double> values;
    mSubCalcMotionProfile(1, -1, values, false, false);
    EXPECT_EQ(values.size(), 126u);  // upper bound 125
    mSubCalcMotionProfile(1, 3, values, false, false);
    ASSERT_EQ(values.size(), 6u);
    ExpectSegment(values, 0, 5, 5, 2, 0, 10);
    // Valid indexes run from 0 to 24, so 25 is the first one beyond. The vector still gets the
    // size for one segment, filled with zeros.
    mSubCalcMotionProfile(1, 25, values, false, false);  // beyond the profile: nothing solved
    EXPECT_EQ(values, std::vector<double>(6, 0.0));

    // Filled with nines so that leftovers would be noticed. An unknown axis reduces the vector to
    // a single 0.
    values.assign(7, 9.0);
    mSubCalcMotionProfile(2, -1, values, false, false);
    EXPECT_EQ(values, std::vector<double>(1, 0.0));
    EXPECT_EQ(mdFctSolveMotionSegments(2, -1, values, false), 0);
    EXPECT_EQ(values, std::vector<double>(1, 0.0));
}

// The returned peak is the largest entered velocity by magnitude, so -2400 beats 1800. The solved
// 6000 rpm of the first segment is not counted, although it does appear in the values. With the
// flag set the peak comes in basic units: 2400 / 60 = 40.
TEST_F(SegmentSolver, SolveMotionSegmentsReturnsTheEnteredPeakVelocity) {
    AxisRecord& axis = Axis(1);
    axis.NumberOfMotionSegments = 2;
    SetSegment(axis, 0, 0, 0, 2, 3000, 0, kRpm);      // vf = 6000 rpm is computed, not entered
    SetSegment(axis, 1, 1800, -2400, 1, 0, 0, kRpm);  // 30 and -40 rev/s
    std::vector<double> values;
    EXPECT_NEAR(mdFctSolveMotionSegments(1, -1, values, true), 40, kTol);
    EXPECT_NEAR(mdFctSolveMotionSegments(1, -1, values, false), 2400, kTol);
    ExpectSegment(values, 0, 0, 6000, 2, 3000, 100);  // s = 50 rev/s2 * 4 / 2
}

// Both peaks are magnitudes over all segments: velocity |-600|, and acceleration the larger of 600
// / 2 = 300 and 600 / 1 = 600. On this rotary axis the linear variant gives the same numbers.
TEST_F(SegmentSolver, PeaksInFieldUnits) {
    AxisRecord& axis = Axis(1);
    axis.NumberOfMotionSegments = 2;
    SetSegment(axis, 0, 0, -600, 2, 0, 0, kRpm);  // speed rises: a = +300 rpm/s
    SetSegment(axis, 1, -600, 0, 1, 0, 0, kRpm);  // a = -600 rpm/s
    double velocity = -1, acceleration = -1;
    mSubGetProfilePeaks(1, velocity, acceleration);
    EXPECT_NEAR(velocity, 600, kTol);
    EXPECT_NEAR(acceleration, 600, kTol);
    velocity = acceleration = -1;
    mSubGetLinearProfilePeaks(1, velocity, acceleration);
    EXPECT_NEAR(velocity, 600, kTol);
    EXPECT_NEAR(acceleration, 600, kTol);

    // Starting from -1 proves that the zeros for an unknown axis are really written and not just
    // left over.
    velocity = acceleration = -1;
    mSubGetProfilePeaks(7, velocity, acceleration);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(acceleration, 0);
    velocity = acceleration = -1;
    mSubGetLinearProfilePeaks(7, velocity, acceleration);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(acceleration, 0);
}
