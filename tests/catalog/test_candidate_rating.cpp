// Rating of candidates: the torque band, the inertia warning and the score against the minima.
#include "catalog/candidate_rating.h"

#include <gtest/gtest.h>

#include <tuple>

#include "catalog/search_kinds.h"
#include "core/settings.h"

namespace {

// Builds candidates by hand, puts them through the rating functions and checks the flags and
// scores written back into the list. The minima are globals that the rating only reads, so a test
// fills them first, through the update functions or by direct assignment, and rates afterwards.
// The torque factors and the inertia limit are globals too, so SetUp writes them before each test,
// and the table loops that change the factor set it again for every case. The lists end with an
// empty spare record that the count passed to the rating leaves out.
class Rating : public ::testing::Test {
protected:
    void SetUp() override {
        gdMinTorqueFactor = 1;
        gdMaxTorqueFactor = 20;
        gdMaxInertiaFactorWarning = 6;
        mSubResetRotaryMinima();
        mSubResetLinearMinima();
    }
    void TearDown() override {
        mSubResetRotaryMinima();
        mSubResetLinearMinima();
    }
};

// Inertia is fixed at 0.25, a value a double holds exactly, so that an inertia ratio can land
// exactly on the limit: 1.5 / 0.25 is 6 with no rounding.
RotaryCandidateRecord candidate(double nominal, double peak, double rms, double peakDemand, bool passed = true) {
    RotaryCandidateRecord c;
    c.NominalTorque = nominal;
    c.MaxTorque = peak;
    c.RmsDemand = rms;
    c.PeakDemand = peakDemand;
    c.Passed = passed;
    c.Inertia = 0.25;
    return c;
}

}  // namespace

// The three minima are tracked separately: the first call supplies the 2, the second the 4 and the
// 0.1. The 7 after the reset shows that the old 2 is gone, since 2 would otherwise have stayed the
// smaller value.
TEST_F(Rating, MinimaTakeTheSmallestNonZeroValueSinceTheReset) {
    mSubUpdateRotaryMinima(2, 5, 0.3);
    mSubUpdateRotaryMinima(3, 4, 0.1);
    EXPECT_EQ(gdSearchMinA, 2);
    EXPECT_EQ(gdSearchMinB, 4);
    EXPECT_EQ(gdSearchMinC, 0.1);
    mSubResetRotaryMinima();
    mSubUpdateRotaryMinima(7, 8, 9);
    EXPECT_EQ(gdSearchMinA, 7);
}

TEST_F(Rating, ScoreMeasuresBothTorquesAgainstTheMinimaTimesTheFactor) {
    gdSearchMinA = 2;
    gdSearchMinB = 5;
    struct Case {
        const char* what;
        double factor, nominal, peak, score;
    };
    // The rated torque carries 90 points and the peak torque 10, each multiplied by the smaller of
    // torque and reference over the larger. Twice the references gives 90 x 2 / 4 + 10 x 5 / 10 =
    // 50, and a rated torque of 1 against 2 gives 45, not 180, so a motor below its reference
    // loses points as well.
    const Case cases[] = {
        {"both at the references", 1, 2, 5, 100},
        {"both twice the references", 1, 4, 10, 50},
        {"rated half, peak at it", 1, 1, 5, 90 * 0.5 + 10},
        {"with factor 1.5 the references are 3 and 7.5", 1.5, 3, 7.5, 100},
        {"a zero torque against a zero reference adds nothing", 1, 0, 5, 10},
    };
    for (const Case& c : cases) {
        gdMinTorqueFactor = c.factor;
        // The zero reference stays in place for whatever follows in the loop, so this case has to
        // remain the last one.
        if (c.nominal == 0) gdSearchMinA = 0;
        std::vector<RotaryCandidateRecord> list = {candidate(c.nominal, c.peak, 1, 1, false), {}};
        mSubRateRotaryResults(list, 1, 0, false);
        EXPECT_NEAR(list[0].Score, c.score, 1e-12) << c.what;
        EXPECT_FALSE(list[0].WithinTorqueFactors) << c.what;  // not passed: no flags, a score all the same
    }
}

TEST_F(Rating, TorqueBandNeedsBothTorquesWithinTheFactorsAndTheInertiaTheWarningLimit) {
    struct Case {
        const char* what;
        RotaryCandidateRecord c;
        double loadInertia;
        bool brake, torque, inertia;
    };
    // The load inertia is divided by the ratio squared before the gearhead's own inertia is added,
    // and the sum is compared with the motor's inertia.
    RotaryCandidateRecord geared = candidate(1, 3, 1, 1);
    geared.GearRatio = 2;
    geared.GearInertia = 0.25;
    RotaryCandidateRecord braked = candidate(1, 3, 1, 1);
    braked.BrakeInertia = 0.25;
    // The inertia flag depends on the torque band as well: a rated torque of 20.0001 with no load
    // inertia expects both flags false, although its inertia ratio is 0. Both ends of the band are
    // inclusive, as is the inertia limit.
    const Case cases[] = {
        {"rated equal to the demand", candidate(1, 1, 1, 1), 1, false, true, true},
        {"rated exactly 20 times the demand", candidate(20, 1, 1, 1), 0, false, true, true},
        {"rated just above 20 times", candidate(20.0001, 1, 1, 1), 0, false, false, false},
        {"peak below its demand", candidate(1, 0.9, 1, 1), 0, false, false, false},
        {"inertia ratio 6 is still within", candidate(1, 1, 1, 1), 1.5, false, true, true},
        {"inertia ratio above 6", candidate(1, 1, 1, 1), 1.5625, false, true, false},
        {"a gearhead: 5 / 2² + 0.25 over 0.25 is 6", geared, 5, false, true, true},
        {"the brake's inertia counts with the brake: 3 / 0.5", braked, 3, true, true, true},
        {"not without it: 3 / 0.25", braked, 3, false, true, false},
        {"not passed", candidate(1, 1, 1, 1, false), 0, false, false, false},
    };
    for (const Case& c : cases) {
        std::vector<RotaryCandidateRecord> list = {c.c, {}};
        mSubRateRotaryResults(list, 1, c.loadInertia, c.brake);
        EXPECT_EQ(list[0].WithinTorqueFactors, c.torque) << c.what;
        EXPECT_EQ(list[0].WithinInertiaWarning, c.inertia) << c.what;
    }
}

TEST_F(Rating, LinearRatingHasTheBandAndTheScore) {
    gdLinearSearchMinA = 50;
    gdLinearSearchMinB = 100;
    LinearCandidateRecord c;
    c.Passed = true;
    c.NominalForce = 100;
    c.MaxForce = 200;
    c.RmsDemand = 50;
    c.PeakDemand = 100;
    std::vector<LinearCandidateRecord> list = {c, {}};
    mSubRateLinearResults(list, 1);
    EXPECT_TRUE(list[0].WithinTorqueFactors);
    EXPECT_NEAR(list[0].Score, 50, 1e-12);
    // With 99 against a peak demand of 100 the flag left by the first call must be cleared, so
    // rating a list again overwrites its earlier results. The peak is now below the minimum of
    // 100, which turns its fraction round to 99 / 100.
    list[0].MaxForce = 99;
    mSubRateLinearResults(list, 1);
    EXPECT_FALSE(list[0].WithinTorqueFactors);
    EXPECT_NEAR(list[0].Score, 45 + 10 * 99.0 / 100, 1e-12);
}

// A linear pair's rated force below the band is flagged whatever else holds; above the band, or a
// peak force outside it, is not (the flag judges the rated force against the RMS demand alone).
TEST_F(Rating, LinearRatedForceBelowTheBandIsFlagged) {
    struct Case {
        const char* what;
        double factor, nominal, peak, rms, peakDemand;
        bool passed, below, within;
    };
    // With factor 1.5 the lower bound is 1.5 x 65.66 = 98.49 N, so 82.075 N is below it; the upper
    // bound is 20 x 65.66 = 1313.2 N, which 1400 N exceeds. A pair that has not passed still gets
    // the below flag but not the band flag.
    const Case cases[] = {
        // 13.81 lbf = 61.43 N against 14.76 lbf = 65.66 N: 93.6 %.
        {"rated 93.6 % of the RMS demand", 1, 61.43, 400, 65.66, 150, true, true, false},
        {"rated at the RMS demand", 1, 65.66, 400, 65.66, 150, true, false, true},
        {"rated 1.25 x the demand, factor 1.5 asks 1.5 x", 1.5, 82.075, 400, 65.66, 150, true, true, false},
        {"rated above 20 x the demand", 1, 1400, 4000, 65.66, 150, true, false, false},
        {"peak below its demand, rated within", 1, 100, 149, 65.66, 150, true, false, false},
        {"not passed and below", 1, 61.43, 400, 65.66, 150, false, true, false},
        {"no demand", 1, 61.43, 400, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        gdMinTorqueFactor = c.factor;
        std::vector<LinearCandidateRecord> list(2);
        LinearCandidateRecord& r = list[0];
        std::tie(r.NominalForce, r.MaxForce, r.RmsDemand, r.PeakDemand, r.Passed) =
            std::tuple(c.nominal, c.peak, c.rms, c.peakDemand, c.passed);
        mSubRateLinearResults(list, 1);
        EXPECT_EQ(list[0].ForceBelowRange, c.below) << c.what;
        EXPECT_EQ(list[0].WithinTorqueFactors, c.within) << c.what;
    }
}

// A gear motor is scored at its gearhead's output. A direct motor of 0.7 / 2.1 N·m against
// 0.35 / 0.7 N·m and a ratio-10 gear motor of 0.07 / 0.21 N·m against 0.035 / 0.07 N·m at its
// motor shaft do the same for the axis: the minima are 0.35 and 0.7 (the gear motor's times 10),
// and each scores 90 x 0.35 / 0.7 + 10 x 0.7 / 2.1 = 45 + 3.3333 = 48.3333.
TEST_F(Rating, GearAndDirectMotorsAreScoredAtTheAxis) {
    std::vector<RotaryCandidateRecord> list = {candidate(0.7, 2.1, 0.35, 0.7), candidate(0.07, 0.21, 0.035, 0.07), {}};
    list[1].GearRatio = 10;
    // Every candidate has to enter the minima before the first one is rated, because a score
    // depends on the smallest demands of the whole list.
    for (std::size_t k = 0; k < 2; ++k) RotaryKind::mSubUpdateMinima(list[k], 0);
    EXPECT_DOUBLE_EQ(gdSearchMinA, 0.35);
    EXPECT_DOUBLE_EQ(gdSearchMinB, 0.7);
    mSubRateRotaryResults(list, 2, 0, false);
    EXPECT_NEAR(list[0].Score, 48.333333333, 1e-6);
    EXPECT_NEAR(list[1].Score, 48.333333333, 1e-6);
}
