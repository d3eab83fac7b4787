// Candidate orders (rows written into the records), the voltage texts and the optimum row.
#include "catalog/candidate_orders.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/startup.h"

namespace {

using Rows = std::vector<int16_t>;

template <typename Candidate>
std::vector<Candidate> list(std::vector<Candidate> records) {
    for (Candidate& c : records) c.CandidateSortRow.fill(kCandidateRowUnset);
    records.emplace_back();  // the spare
    return records;
}

template <typename Candidate>
Rows rows(const std::vector<Candidate>& candidates, int16_t order) {
    Rows out;
    for (std::size_t k = 0; k + 1 < candidates.size(); ++k)
        out.push_back(candidates[k].CandidateSortRow[static_cast<std::size_t>(order)]);
    return out;
}

LinearCandidateRecord linear(double nominal, double peak, const std::string& key = "", const std::string& drive = "",
                             const std::string& voltage = "") {
    LinearCandidateRecord c;
    c.NominalForce = nominal;
    c.MaxForce = peak;
    c.ProductKey = key;
    c.DriveName = drive;
    c.sVoltage = voltage;
    return c;
}

RotaryCandidateRecord rotary(const std::string& key, const std::string& drive, int16_t type, double dVoltage,
                             const std::string& sVoltage = "") {
    RotaryCandidateRecord c;
    c.ProductKey = key;
    c.DriveName = drive;
    c.MotorTypeID = type;
    c.dVoltage = dVoltage;
    c.sVoltage = sVoltage;
    return c;
}

class Orders : public ::testing::Test {
protected:
    void SetUp() override { gsDecimalSeparator.assign(1, '.'); }
};

}  // namespace

TEST_F(Orders, ForceOrderRunsFromTheSmallestKeyAndKeepsTiesInArrayOrder) {
    auto c = list<LinearCandidateRecord>({linear(50, 0), linear(20, 0), linear(20, 0)});
    mSubSortLinearResultsByForce(c);
    EXPECT_EQ(rows(c, kOrderTorque), (Rows{2, 0, 1}));
    // The peak value breaks a tie of the continuous ones: 20 + 0.01 x 900 = 29 against 20 + 1.
    auto d = list<LinearCandidateRecord>({linear(20, 900), linear(20, 100), linear(28, 0)});
    mSubSortLinearResultsByForce(d);
    EXPECT_EQ(rows(d, kOrderTorque), (Rows{2, 0, 1}));
}

TEST_F(Orders, AnOrderIsComputedOncePerArrayAndLeavesTheOthers) {
    std::vector<RotaryCandidateRecord> c = list<RotaryCandidateRecord>(
        {rotary("B", "D1", 10, 230), rotary("A", "D1", 10, 230), rotary("C", "D1", 10, 230)});
    c[0].NominalTorque = 3;
    c[1].NominalTorque = 1;
    c[2].NominalTorque = 2;
    mSubSortRotaryResultsByTorque(c);
    ASSERT_EQ(rows(c, kOrderTorque), (Rows{2, 0, 1}));
    c[0].NominalTorque = 0;  // a change after the order was computed
    mSubSortRotaryResultsByTorque(c);
    EXPECT_EQ(rows(c, kOrderTorque), (Rows{2, 0, 1}));
    mSubSortRotaryResultsByProductKey(c);
    EXPECT_EQ(rows(c, kOrderProductKey), (Rows{1, 0, 2}));
    EXPECT_EQ(rows(c, kOrderTorque), (Rows{2, 0, 1}));
    EXPECT_EQ(rows(c, kOrderDrive), (Rows{-1, -1, -1}));

    std::vector<RotaryCandidateRecord> empty(1);
    mSubSortRotaryResultsByTorque(empty);
    EXPECT_EQ(empty[0].CandidateSortRow[0], 0);  // the spare is left alone
}

TEST_F(Orders, TextOrdersCompareByCharacterCodeLevelByLevel) {
    struct Case {
        const char* what;
        std::vector<LinearCandidateRecord> records;
        int16_t order;
        Rows expected;
    };
    const Case cases[] = {
        {"capitals before small letters, shorter prefixes first",
         {linear(0, 0, "ab"), linear(0, 0, "Ab"), linear(0, 0, "a")},
         kOrderProductKey,
         {2, 0, 1}},
        {"the same drive: by product key",
         {linear(0, 0, "K2", "D"), linear(0, 0, "K1", "D"), linear(0, 0, "K0", "C")},
         kOrderDrive,
         {2, 1, 0}},
        {"voltage texts as texts: 230 before 48",
         {linear(0, 0, "K", "D", "48 VDC"), linear(0, 0, "K", "D", "230 VAC")},
         kOrderVoltage,
         {1, 0}},
        {"equal keys keep the array order",
         {linear(0, 0, "K", "D", "x"), linear(0, 0, "K", "D", "x")},
         kOrderProductKey,
         {0, 1}},
        {"an empty first key is replaced unseen by the next record",
         {linear(0, 0, "", "D"), linear(0, 0, "Z"), linear(0, 0, "A")},
         kOrderProductKey,
         {2, 1, 0}},
    };
    for (const Case& c : cases) {
        auto records = list(c.records);
        mSubSortLinearResults(records, c.order);
        EXPECT_EQ(rows(records, c.order), c.expected) << c.what;
    }
}

TEST_F(Orders, RotaryTextOrdersUseTheVoltageText) {
    // Same drive and key: ordered by the voltage texts "230 ..." and "48 ...".
    auto c = list<RotaryCandidateRecord>(
        {rotary("K", "D", 12, 48, "48  VDC"), rotary("K", "D", 12, 230, "230 VAC"), rotary("J", "D", 15, 0)});
    mSubSortRotaryResultsByDriveAmp(c);
    EXPECT_EQ(rows(c, kOrderDrive), (Rows{2, 1, 0}));
    mSubSortRotaryResultsByVoltage(c);  // "230 VAC", "48  VDC", "N/A"
    EXPECT_EQ(rows(c, kOrderVoltage), (Rows{1, 0, 2}));
}

TEST_F(Orders, VoltageTextFollowsTheMotorType) {
    struct Case {
        const char* what;
        RotaryCandidateRecord c;
        std::string expected;
    };
    RotaryCandidateRecord userDc = rotary("K", "D", 12, 230, "230 VAC");
    userDc.ChkUserDefinedValue = 1;
    userDc.OptPowerIndex = 1;
    userDc.DriveVoltage = 48;
    RotaryCandidateRecord userAc = userDc;
    userAc.OptPowerIndex = 0;
    userAc.DriveVoltage = 115.5;
    const Case cases[] = {
        {"servo: the supply text", rotary("K", "D", 12, 230, "230 VAC"), "230 VAC"},
        {"servo, user-defined DC", userDc, "48 VDC"},
        {"servo, user-defined AC", userAc, "115.5 VAC"},
        {"stepper: three characters before the last", rotary("CST23-090-48VDCS", "D", 15, 48), "48 VDC"},
        {"stepper of a short key", rotary("ABC", "D", 15, 24), "24 ABC"},
        {"stepper without a voltage", rotary("CST23-090-48VDCS", "D", 15, 0), "N/A"},
        {"direct drive: the last three characters", rotary("CDD-100-230", "D", 200, 230), "230 230"},
        {"direct drive of a short key", rotary("AB", "D", 200, 230), "230 AB"},
        {"direct drive without a voltage", rotary("CDD-100-230", "D", 200, 0), "N/A"},
        {"another type: the voltage", rotary("K", "D", 10, 24.5), "24.5"},
        {"another type without a voltage", rotary("K", "D", 10, 0), "N/A"},
    };
    for (const Case& c : cases) {
        std::vector<RotaryCandidateRecord> one = {c.c, {}};
        EXPECT_EQ(mvFctGetResultFieldText(one, 0), c.expected) << c.what;
    }
    std::vector<LinearCandidateRecord> l = {linear(0, 0, "K", "D", "230 VAC"), {}};
    EXPECT_EQ(mvFctFormatVoltage(l, 0), "230 VAC");
    l[0].ChkUserDefinedValue = 1;
    l[0].OptPowerIndex = 1;
    l[0].DriveVoltage = 48;
    EXPECT_EQ(mvFctFormatVoltage(l, 0), "48 VDC");
    l[0].OptPowerIndex = 0;
    EXPECT_EQ(mvFctFormatVoltage(l, 0), "48 VAC");
    EXPECT_THROW(mvFctFormatVoltage(l, 5), std::out_of_range);
}

TEST_F(Orders, OptimumIsTheBestScoredQualifyingRowOrTheFirstRowAsFallback) {
    auto make = [](double score, bool passed, bool inertia, bool torque) {
        RotaryCandidateRecord c;
        c.Score = score;
        c.Passed = passed;
        c.WithinInertiaWarning = inertia;
        c.WithinTorqueFactors = torque;
        return c;
    };
    // Rows under the torque order: candidate 2 first, then 0, then 1.
    auto c = list<RotaryCandidateRecord>(
        {make(60, true, true, true), make(90, true, false, true), make(60, true, true, true)});
    c[0].CandidateSortRow[0] = 1;
    c[1].CandidateSortRow[0] = 2;
    c[2].CandidateSortRow[0] = 0;
    bool fallback = true;
    // Equal scores: the first row in display order wins; candidate 1 lacks the inertia flag.
    EXPECT_EQ(mnFctFindOptimumRow(c, 0, fallback), 1);
    EXPECT_FALSE(fallback);
    EXPECT_EQ(mnFctFindMotorRow(c, 0, 0), 2);

    // None qualifies but one is within the torque factors: no row.
    for (auto& r : c) r.WithinInertiaWarning = false;
    c[0].WithinTorqueFactors = true;
    EXPECT_EQ(mnFctFindOptimumRow(c, 0, fallback), -1);
    EXPECT_FALSE(fallback);
    // None within the torque factors: the first row, as fallback.
    for (auto& r : c) r.WithinTorqueFactors = false;
    EXPECT_EQ(mnFctFindOptimumRow(c, 0, fallback), 1);
    EXPECT_TRUE(fallback);

    std::vector<LinearCandidateRecord> none(1);
    EXPECT_EQ(mnFctFindOptimumRow(none, 0, fallback), -1);
    EXPECT_FALSE(fallback);
}

// A linear pair whose rated force is below the band is never the optimum, whatever its score; a
// pair above the band still is, as before.
TEST_F(Orders, LinearOptimumSkipsAPairBelowItsRatedForce) {
    // Rows under the force order: 0, 1, 2; scores 95, 70, 80; the first below its rated force, the
    // second within the factors, the third above them.
    auto c = list<LinearCandidateRecord>({{}, {}, {}});
    const double scores[] = {95, 70, 80};
    for (std::size_t k = 0; k < 3; ++k) {
        c[k].Score = scores[k];
        c[k].Passed = true;
        c[k].CandidateSortRow[0] = static_cast<int16_t>(k);
    }
    c[0].ForceBelowRange = true;
    c[1].WithinTorqueFactors = true;
    bool fallback = true;
    // The best score is below its rated force; the next best, above the band, is the optimum.
    EXPECT_EQ(mnFctFindOptimumRow(c, 0, fallback), 3);
    EXPECT_FALSE(fallback);
    c[2].Passed = false;
    EXPECT_EQ(mnFctFindOptimumRow(c, 0, fallback), 2);
    // Every passed pair below its rated force, none within the factors: the first row as fallback.
    c[1].ForceBelowRange = true;
    c[1].WithinTorqueFactors = false;
    EXPECT_EQ(mnFctFindOptimumRow(c, 0, fallback), 1);
    EXPECT_TRUE(fallback);
    // One within the factors but none qualifies: no row.
    c[2].WithinTorqueFactors = true;
    EXPECT_EQ(mnFctFindOptimumRow(c, 0, fallback), -1);
    EXPECT_FALSE(fallback);
}
