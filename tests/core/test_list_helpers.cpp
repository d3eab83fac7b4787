/*
 * Checks the helpers that search, sort and remove in string vectors whose last element is a spare
 * slot, not an entry. Searching and removing leave that slot out, while sorting goes by the count
 * it is given. Sorting and removing change the vector in place, so the table tests work on a copy
 * and compare the whole vector, spare slot included. Numeric sorting depends on the global decimal
 * separator, which the fixture saves and restores around a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/list_helpers.h"
#include "core/startup.h"

namespace {

using List = std::vector<std::string>;

// Keeps the process-wide decimal separator as it was before each test.
class ListHelpers : public ::testing::Test {
protected:
    void SetUp() override { saved_ = gsDecimalSeparator; }
    void TearDown() override { gsDecimalSeparator = saved_; }

private:
    std::string saved_;
};

// The match is exact: case and trailing blanks count, so "A" and "a " are not found beside "a". A
// list of one element has only its spare slot and therefore no entries; an empty vector gives
// false even for an empty text.
TEST_F(ListHelpers, IsInListLooksAtEntriesOnly) {
    const struct {
        List list;
        const char* item;
        bool found;
    } cases[] = {
        {{"a", "b", ""}, "a", true},
        {{"a", "b", ""}, "b", true},
        {{"a", "b", ""}, "c", false},
        {{"a", "b", ""}, "A", false},
        {{"a", "b", ""}, "a ", false},
        {{"", "x"}, "x", false},  // the spare slot is no entry
        {{"", "x"}, "", true},
        {{"x"}, "x", false},
        {{}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(mbFctIsInList(c.item, c.list), c.found);
    }
}

// The result is the index of the first match without regard to case, or -1. "ALPHA" gives 0
// although index 2 has the exact spelling, and "alph" gives -1 because the whole entry must match.
TEST_F(ListHelpers, FindInListIgnoresCase) {
    const struct {
        List list;
        const char* item;
        int16_t index;
    } cases[] = {
        {{"alpha", "Beta", "ALPHA", ""}, "ALPHA", 0},
        {{"alpha", "Beta", "ALPHA", ""}, "beta", 1},
        {{"x", "Beta", "BETA", ""}, "bEtA", 1},
        {{"alpha", "Beta", "ALPHA", ""}, "gamma", -1},
        {{"alpha", "Beta", "ALPHA", ""}, "alph", -1},
        {{"a", "zeta"}, "ZETA", -1},  // the spare slot is no entry
        {{"zeta"}, "zeta", -1},
        {{}, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(mnFctFindInList(c.item, c.list), c.index);
    }
}

struct SortCase {
    const char* name;
    List list;
    int16_t count;
    bool numeric;
    List sorted;
};

// Text order puts "10" before "9" and upper case before lower case; numeric order keeps equal
// values such as "1.0" and "1" in their given order. The count limits the sort: 2 on c, b, a gives
// b, c, a. Zero or less changes nothing, and 5 on a vector of two is cut to its size, so the last
// slot is sorted too.
TEST_F(ListHelpers, SortList) {
    gsDecimalSeparator = ".";
    const SortCase cases[] = {
        {"text codes", {"A", "9", "10", ""}, 3, false, {"10", "9", "A", ""}},
        {"9 before 10", {"10", "9", ""}, 2, true, {"9", "10", ""}},
        {"numbers", {"10", "9", "2.5", ""}, 3, true, {"2.5", "9", "10", ""}},
        {"negative numbers", {"-1", "-10", "3", ""}, 3, true, {"-10", "-1", "3", ""}},
        {"upper before lower", {"b", "B", "a", "A", ""}, 4, false, {"A", "B", "a", "b", ""}},
        {"prefix first", {"ab", "a", "abc", ""}, 3, false, {"a", "ab", "abc", ""}},
        {"equal numbers keep order", {"1.0", "2", "1", "0.5", ""}, 4, true, {"0.5", "1.0", "1", "2", ""}},
        {"only the first count", {"c", "b", "a", ""}, 2, false, {"b", "c", "a", ""}},
        {"reversed", {"e", "d", "c", "b", "a", ""}, 5, false, {"a", "b", "c", "d", "e", ""}},
        {"count 1", {"b", "a", ""}, 1, false, {"b", "a", ""}},
        {"count 0", {"b", "a", ""}, 0, false, {"b", "a", ""}},
        {"negative count", {"b", "a", ""}, -3, false, {"b", "a", ""}},
        {"count beyond the array", {"b", "a"}, 5, false, {"a", "b"}},
        {"empty", {}, 3, false, {}},
        {"no number sorts as 0", {"5", "x", "-1", ""}, 3, true, {"-1", "x", "5", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List list = c.list;
        mSubSortList(list, c.count, c.numeric);
        EXPECT_EQ(list, c.sorted);
    }
}

// The fractions decide here: 2,25 comes before 2,5 only if the comma is read as the decimal
// separator.
TEST_F(ListHelpers, SortListReadsNumbersWithTheSeparator) {
    gsDecimalSeparator = ",";
    List list = {"10", "2,5", "9", "2,25", ""};
    mSubSortList(list, 4, true);
    EXPECT_EQ(list, (List{"2,25", "2,5", "9", "10", ""}));
}

struct RemoveCase {
    const char* name;
    List list;
    const char* item;
    List after;
};

// Only the first exact match goes. Later entries move up one place and the last entry's place
// becomes empty, so the vector keeps its size and the spare slot its content: a, b, c, spare
// without "a" is b, c, "", spare.
TEST_F(ListHelpers, RemoveFromList) {
    const RemoveCase cases[] = {
        {"second of three", {"one", "two", "three", ""}, "two", {"one", "three", "", ""}},
        {"first", {"one", "two", "three", ""}, "one", {"two", "three", "", ""}},
        {"last entry", {"one", "two", "three", ""}, "three", {"one", "two", "", ""}},
        {"only entry", {"one", ""}, "one", {"", ""}},
        {"first of two equal", {"a", "b", "a", ""}, "a", {"b", "a", "", ""}},
        {"spare slot untouched", {"a", "b", "c", "spare"}, "a", {"b", "c", "", "spare"}},
        {"not in the list", {"one", "two", ""}, "four", {"one", "two", ""}},
        {"case counts", {"one", "two", ""}, "TWO", {"one", "two", ""}},
        {"spare slot is no entry", {"a", "x"}, "x", {"a", "x"}},
        {"no entries", {"x"}, "x", {"x"}},
        {"empty", {}, "x", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List list = c.list;
        mSubRemoveFromList(c.item, list);
        EXPECT_EQ(list, c.after);
    }
}

}  // namespace
