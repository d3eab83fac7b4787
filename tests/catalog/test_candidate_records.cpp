// Candidate arrays: the spare element, appending, and the 16-bit bound of the count.
#include <gtest/gtest.h>

#include "catalog/candidate_records.h"

namespace {

// Runs the array helpers on rotary and linear records alike, through one typed fixture, and then
// checks the upper bound of the count and the defaults of a record. An array in use holds its
// candidates followed by one empty spare, so its count is its size less one; starting it leaves
// just the spare, and each append fills the spare and adds a new one.
template <typename Candidate>
class CandidateArrays : public ::testing::Test {};

using CandidateTypes = ::testing::Types<RotaryCandidateRecord, LinearCandidateRecord>;
TYPED_TEST_SUITE(CandidateArrays, CandidateTypes);

}  // namespace

TYPED_TEST(CandidateArrays, AppendsKeepOneEmptySpareAtTheEnd) {
    // Begins with three elements and a leftover key, so that starting the array has to both shrink
    // it and clear what remains.
    std::vector<TypeParam> candidates(3);
    candidates[0].ProductKey = "left over";
    mSubStartCandidateArray(candidates);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0], TypeParam{});
    EXPECT_EQ(mnFctGetCandidateCount(candidates), 0);

    for (const char* key : {"K1", "K2", "K3"}) {
        TypeParam c;
        c.ProductKey = key;
        c.CandidateSortRow.fill(kCandidateRowUnset);
        EXPECT_TRUE(mbFctAppendCandidate(candidates, c));
    }
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_EQ(mnFctGetCandidateCount(candidates), 3);
    EXPECT_EQ(candidates[2].ProductKey, "K3");
    EXPECT_EQ(candidates[2].CandidateSortRow[3], -1);
    EXPECT_EQ(candidates[3], TypeParam{});

    // A vector that was never started has no spare: its count is 0, not -1, and the first append
    // leaves the candidate and a spare.
    std::vector<TypeParam> none;
    EXPECT_EQ(mnFctGetCandidateCount(none), 0);
    EXPECT_TRUE(mbFctAppendCandidate(none, TypeParam{}));
    EXPECT_EQ(none.size(), 2u);
}

TEST(CandidateCount, ArrayStopsGrowingAtTheLargest16BitCount) {
    std::vector<LinearCandidateRecord> candidates;
    mSubStartCandidateArray(candidates);
    LinearCandidateRecord c;
    // 32767 candidates and the spare make 32768 elements. A refused append must leave the array as
    // it was, with the spare still empty.
    for (int i = 0; i < kMaxCandidates; ++i) ASSERT_TRUE(mbFctAppendCandidate(candidates, c));
    EXPECT_EQ(mnFctGetCandidateCount(candidates), 32767);
    c.ProductKey = "one too many";
    EXPECT_FALSE(mbFctAppendCandidate(candidates, c));
    EXPECT_EQ(candidates.size(), 32768u);
    EXPECT_EQ(candidates.back(), LinearCandidateRecord{});
    EXPECT_EQ(mnFctGetCandidateCount(candidates), 32767);
}

TEST(CandidateRecord, ANewRecordIsEmpty) {
    const RotaryCandidateRecord r;
    EXPECT_FALSE(r.Passed || r.ReservedCheckOk || r.CurveDataOk || r.BrakeOk || r.PretestOk);
    EXPECT_EQ(r.CandidateSortRow, (std::array<int16_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(r.Score, 0);
    EXPECT_TRUE(r.ProductKey.empty() && r.sVoltage.empty());
}
