// The parameter grid's screen-free rules: the column-format text, the numeric key filter by
// minus rule and separator, the Enter move.
#include <gtest/gtest.h>

#include <string>

#include "platform/grid/grid_rules.h"

using namespace platform::grid;

TEST(GridFormat, PartsGiveHeadersAndAlignment) {
    const auto columns = mFctParseGridFormat("^#|<Parameter|>Value|Unit");
    ASSERT_EQ(columns.size(), 4u);
    const GridColumnFormat expected[] = {{"#", GridAlign::Centre},
                                         {"Parameter", GridAlign::Left},
                                         {"Value", GridAlign::Right},
                                         {"Unit", GridAlign::Left}};
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(columns[c].header, expected[c].header) << c;
        EXPECT_EQ(columns[c].align, expected[c].align) << c;
    }
    EXPECT_EQ(mFctParseGridFormat("<a||").size(), 3u);
}

// The separator is the filter's argument (the grid's own), once per locale separator.
using NumericKeys = ::testing::TestWithParam<std::string>;

TEST_P(NumericKeys, DigitsOneSeparatorAndTheMinusByRule) {
    const std::string sep = GetParam();
    const std::string other = sep == "." ? "," : ".";
    const struct {
        std::string text, key;
        bool first;
        MinusRule minus;
        KeyVerdict verdict;
    } cases[] = {
        // The first key replaces: a digit, the separator even when the old text holds one.
        {"12" + sep + "5", "5", true, MinusRule::Never, KeyVerdict::Replace},
        {"12" + sep + "5", sep, true, MinusRule::Never, KeyVerdict::Replace},
        {"12", "-", true, MinusRule::FirstKeyOnly, KeyVerdict::Replace},
        {"12", "-", true, MinusRule::WhenEmpty, KeyVerdict::Replace},
        {"12", "-", true, MinusRule::Never, KeyVerdict::Refuse},
        // Later keys.
        {"12", "7", false, MinusRule::Never, KeyVerdict::Accept},
        {"12", sep, false, MinusRule::Never, KeyVerdict::Accept},
        {"1" + sep + "2", sep, false, MinusRule::Never, KeyVerdict::Refuse},
        {"12", other, false, MinusRule::Never, KeyVerdict::Refuse},
        {"12", "-", false, MinusRule::WhenEmpty, KeyVerdict::Refuse},
        {"", "-", false, MinusRule::WhenEmpty, KeyVerdict::Accept},
        {"", "-", false, MinusRule::FirstKeyOnly, KeyVerdict::Refuse},
        {"", "-", false, MinusRule::Never, KeyVerdict::Refuse},
        {"12", "a", false, MinusRule::WhenEmpty, KeyVerdict::Refuse},
        {"12", "a", true, MinusRule::WhenEmpty, KeyVerdict::Refuse},
        {"12", "e", false, MinusRule::Never, KeyVerdict::Refuse},
        {"12", "\b", true, MinusRule::Never, KeyVerdict::Accept},
        {"12", "\b", false, MinusRule::Never, KeyVerdict::Accept},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mFctFilterNumericKey(c.text, c.key, c.first, c.minus, sep), c.verdict)
            << "'" << c.text << "' + '" << c.key << "' first " << c.first << " minus " << static_cast<int>(c.minus);
}

INSTANTIATE_TEST_SUITE_P(Separators, NumericKeys, ::testing::Values(".", ","));

TEST(GridEnter, MovesDownAndWrapsAfterTheLastRowInUse) {
    const struct {
        int row, last, next;
    } cases[] = {{1, 4, 2}, {3, 4, 4}, {4, 4, 1}, {6, 4, 1}, {174, 175, 175}, {175, 175, 1}};
    for (const auto& c : cases) EXPECT_EQ(mnFctRowAfterEnter(c.row, c.last), c.next) << c.row << "/" << c.last;
}

// Columns take their share of the width, raised to what their texts need; the room for that is
// taken from the columns that have some, in proportion to it; without enough room the widths
// add up to more than the width and the grid scrolls.
TEST(GridColumns, NoTextIsCut) {
    struct Case {
        const char* name;
        std::vector<double> shares;
        std::vector<int> needed;
        int available;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {"everything fits", {0.4, 0.2, 0.2, 0.2}, {50, 20, 20, 20}, 400, {160, 80, 80, 80}},
        // The label needs 140 of its 105: 35 from the others' room of 41, 21 and 22 (84):
        // 17, 8 and 9 (rounded down), the last giving the remainder of 1.
        {"a long label", {0.35, 0.2, 0.2, 0.25}, {140, 19, 39, 53}, 300, {140, 43, 52, 65}},
        {"not enough room", {0.5, 0.5}, {300, 200}, 400, {300, 200}},
        {"a column without a share", {1, 0}, {10, 30}, 100, {70, 30}},
    };
    for (const Case& c : cases) {
        const std::vector<int> widths = mFctFitColumnWidths(c.shares, c.needed, c.available);
        EXPECT_EQ(widths, c.widths) << c.name;
        for (std::size_t i = 0; i < widths.size(); ++i) EXPECT_GE(widths[i], c.needed[i]) << c.name;
    }
}
