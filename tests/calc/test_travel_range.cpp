/*
 * Checks the distance between the highest and lowest position an axis reaches over its motion
 * profile, and the unit it is reported in. The fixture adds a rotary axis; the tests fill its
 * segments, in two cases put a leadscrew behind it, and compare the range with positions summed by
 * hand.
 */
#include "calc/travel_range.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/calc_fixture.h"
#include "core/units.h"

namespace {

using calc_test::kTol;
using calc_test::Rec;

class TravelRange : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        mSubAddAxis(1, kRotaryAxisKind);
    }

    // Segments (vi, vf, t, s) in rev/s, s and the distance unit given.
    struct Move {
        double vi, vf, t, s;
    };
    // A time or distance of 0 stands for a value not given, to be worked out from the others:
    // {100, 100, 1, 0} travels 100 x 1 = 100 rev.
    void SetProfile(const std::vector<Move>& moves, int16_t distanceUnit = 1) {
        AxisRecord& axis = Axis(1);
        axis.NumberOfMotionSegments = static_cast<int16_t>(moves.size());
        for (std::size_t k = 0; k < moves.size(); ++k) {
            MotionSegmentRecord& seg = axis.Segments[k];
            seg.StartVelocity = Rec(moves[k].vi, 5, 10);
            seg.EndVelocity = Rec(moves[k].vf, 5, 10);
            seg.Time = Rec(moves[k].t, 22, 77);
            seg.Acceleration = Rec(0, 8, 26);
            seg.Distance = Rec(moves[k].s, 2, distanceUnit);
        }
    }

    // The parameter is in revolutions per mm, the inverse of the lead, so travel is revolutions
    // divided by it.
    void AddLeadscrew(double revPerMm) {
        AxisRecord& axis = Axis(1);
        axis.NumberOfMechanisms = 1;
        mSubFillMechanismRecord(axis.Mechanisms[0], kMechLeadscrew);
        axis.Mechanisms[0].Parameters[3] = Rec(revPerMm, 10, 43);
    }
};

}  // namespace

// The start at 0 counts as a position. Going one way by 40 and then 60 gives 100 - 0 = 100; the
// segment ends alone would give 100 - 40 = 60.
TEST_F(TravelRange, HighestMinusLowestPositionFromTheStart) {
    struct Case {
        const char* what;
        std::vector<Move> moves;  // constant velocities: s = v * t
        double range;
    };
    const Case cases[] = {
        {"out, dwell, back", {{100, 100, 1, 0}, {0, 0, 1, 0}, {-100, -100, 1, 0}}, 100},  // 100, 100, 0
        {"back first", {{-30, -30, 1, 0}, {50, 50, 1, 0}}, 50},                           // -30, 20: 30 + 20
        {"one way", {{40, 40, 1, 0}, {60, 60, 1, 0}}, 100},
        {"both sides", {{50, 50, 1, 0}, {-80, -80, 1, 0}, {10, 10, 1, 0}}, 80},  // 50, -30, -20: 30 + 50
        // Reversal inside a segment: only its net distance (50 - 50) / 2 * 2 = 0 counts.
        {"reversal inside", {{50, -50, 2, 0}}, 0},
        // Average velocity 0 with a distance cannot be solved: it adds no travel.
        {"refused segment", {{100, 100, 1, 0}, {50, -50, 0, 10}}, 100},
        {"no segments", {}, 0},
    };
    for (const Case& c : cases) {
        SetProfile(c.moves);
        int16_t unit = -5;
        EXPECT_NEAR(mdFctGetTravelRange(1, unit), c.range, kTol) << c.what;
        EXPECT_EQ(unit, 1) << c.what;
    }
}

TEST_F(TravelRange, RotaryProfileOnALeadscrewGivesLinearTravel) {
    AddLeadscrew(0.2);  // lead 5 mm
    struct Case {
        const char* what;
        double distance;
        int16_t unit;
    };
    const Case cases[] = {
        {"20 rev", 20, 1},
        // 7200 deg = 20 rev before dividing by 0.2 rev/mm (not 7200 / 0.2).
        {"7200 deg", 7200, 2},
    };
    for (const Case& c : cases) {
        // The time stays 0, so the distance set below is what fixes the travel, not speed times
        // time.
        SetProfile({{0, 0, 0, 0}}, c.unit);
        Axis(1).Segments[0].Distance.Data = c.distance;
        Axis(1).Segments[0].StartVelocity.Data = 10;
        Axis(1).Segments[0].EndVelocity.Data = 10;
        int16_t unit = -5;
        EXPECT_NEAR(mdFctGetTravelRange(1, unit), 100, kTol) << c.what;  // 20 / 0.2 mm
        EXPECT_EQ(unit, 7) << c.what;                                    // the length unit paired with 43
    }
}

TEST_F(TravelRange, LinearProfileStaysInItsUnitAndUnknownAxis) {
    AddLeadscrew(0.2);
    AxisRecord& axis = Axis(1);
    // Mode 1 marks the profile as linear already, so the leadscrew must not be applied again: the
    // result is 30 mm, not 30 / 0.2 = 150.
    axis.MotionMode = 1;
    axis.NumberOfMotionSegments = 1;
    axis.Segments[0].StartVelocity = Rec(10, 6, 22);
    axis.Segments[0].EndVelocity = Rec(10, 6, 22);
    axis.Segments[0].Time = Rec(3, 22, 77);
    axis.Segments[0].Distance = Rec(0, 3, 7);
    int16_t unit = -5;
    EXPECT_NEAR(mdFctGetTravelRange(1, unit), 30, kTol);  // 10 mm/s * 3 s
    EXPECT_EQ(unit, 7);

    unit = -5;
    // A range is never negative, so -1 can mark an unknown axis. The caller's unit is left
    // untouched.
    EXPECT_EQ(mdFctGetTravelRange(4, unit), -1.0);
    EXPECT_EQ(unit, -5);
}
