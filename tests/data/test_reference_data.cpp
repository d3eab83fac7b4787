// Data tests of the shipped reference tables "APPDATA.MDB" in the program folder: friction
// coefficients, densities and efficiencies as the design windows' pick lists take them.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs read-only queries on the reference tables and puts the cell values through the same text
// cutting and number parsing as the picks, so a value that would be misread fails here. Each test
// gets its own fixture object and connection, opened before its body runs. The row counts at the
// end keep an empty table from passing.
std::filesystem::path database() {
    const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
    return (dir ? std::filesystem::path(dir) : std::filesystem::path()) / "APPDATA.MDB";
}

class ReferenceData : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so db() is not called
        // while the optional is still empty.
        ASSERT_TRUE(std::filesystem::exists(database())) << database() << " is missing";
        db_.emplace(database().string(), SQLite::OPEN_READONLY);
    }
    SQLite::Database& db() { return *db_; }

private:
    std::optional<SQLite::Database> db_;
};

// Returns -1 unless the entire text is a number. Empty text, a leading space or plus sign and
// trailing characters all give -1, which no valid coefficient or percentage equals.
double number(const std::string& text) {
    double v = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return -1;
    return v;
}

// Gives the fewest digits that read back as the same double, so 0.15 becomes "0.15" and not a long
// expansion.
std::string shortest(double v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

TEST_F(ReferenceData, ACoefficientPickReadsBackTheStoredValue) {
    // The pick takes the cell text from its second character, at most four characters.
    SQLite::Statement q(db(), "SELECT Materials, Coefficient FROM Coefficient");
    int rows = 0;
    while (q.executeStep()) {
        ++rows;
        const std::string name = q.getColumn(0).getString();
        const double value = q.getColumn(1).getDouble();
        EXPECT_FALSE(name.empty());
        // 0.15 is cut to ".15" and matches. 0.1234 is cut to ".123", 1.5 to ".5" and 0 to an empty
        // text, so all three fail: a coefficient must lie between 0 and 1 with at most three
        // decimals.
        EXPECT_EQ(number(shortest(value).substr(1, 4)), value) << name << ": " << value;
    }
    EXPECT_GT(rows, 0);
}

TEST_F(ReferenceData, AnEfficiencyPickReadsAPercentage) {
    // The pick takes the cell text from its second character, at most three characters.
    SQLite::Statement q(db(), "SELECT Mechanism, Efficiency FROM Efficiency");
    int rows = 0;
    while (q.executeStep()) {
        ++rows;
        const std::string name = q.getColumn(0).getString();
        const std::string text = q.getColumn(1).getString();
        ASSERT_GE(text.size(), 2u) << name;
        const double percent = number(text.substr(1, 3));
        // Catches what the cut would hide: with one leading character before "100%", the cut
        // yields a valid "100", but the text has five characters instead of four.
        EXPECT_EQ(text.size(), text.substr(1, 3).size() + 1) << name << ": nothing may follow the number";
        EXPECT_GT(percent, 0) << name << ": " << text;
        EXPECT_LE(percent, 100) << name << ": " << text;
    }
    EXPECT_GT(rows, 0);
}

TEST_F(ReferenceData, DensitiesAgreeInBothUnitSystems) {
    // Grams per pound divided by cubic centimetres per cubic inch, about 27.68. The tolerance of
    // 5e-4 used below is the largest relative error that rounding to four digits can cause, half a
    // unit in 1000.
    const double gramsPerCubicCmInOnePoundPerCubicInch = 453.59237 / 16.387064;
    SQLite::Statement q(db(), "SELECT Material, MetricNumber, EENumber FROM Density");
    int rows = 0;
    while (q.executeStep()) {
        ++rows;
        const std::string name = q.getColumn(0).getString();
        const double metric = q.getColumn(1).getDouble();
        const double english = q.getColumn(2).getDouble();
        // The range catches a wrong scale that the ratio check would miss if both columns shared
        // it, such as 7850 for steel.
        EXPECT_GT(metric, 0.1) << name;
        EXPECT_LT(metric, 25) << name;
        // The English value is rounded to four significant digits.
        EXPECT_NEAR(english * gramsPerCubicCmInOnePoundPerCubicInch / metric, 1, 5e-4) << name;
    }
    EXPECT_GT(rows, 0);
    SQLite::Statement steel(db(), "SELECT MetricNumber, EENumber FROM Density WHERE Material = 'Steel'");
    ASSERT_TRUE(steel.executeStep());
    EXPECT_DOUBLE_EQ(steel.getColumn(0).getDouble(), 7.85);
    EXPECT_DOUBLE_EQ(steel.getColumn(1).getDouble(), 0.2836);  // 7.85 / 27.6799
}

// The queries name no collation, so ignoring case has to come from the columns' own declaration.
// In byte order "T" precedes "o", which would put PTFE first.
TEST_F(ReferenceData, NamesSortWithoutRegardToCase) {
    // "Polyethylene ..." comes before "PTFE ..." only when the sort ignores case.
    SQLite::Statement q(db(), "SELECT Materials FROM Coefficient ORDER BY [Materials]");
    std::vector<std::string> names;
    while (q.executeStep()) names.push_back(q.getColumn(0).getString());
    const auto pe = std::find(names.begin(), names.end(), "Polyethylene on steel");
    const auto ptfe = std::find(names.begin(), names.end(), "PTFE on steel");
    ASSERT_NE(pe, names.end());
    ASSERT_NE(ptfe, names.end());
    EXPECT_LT(pe, ptfe);
    for (const char* sql : {"SELECT count(*) FROM Density WHERE Material = 'stainless STEEL'",
                            "SELECT count(*) FROM Efficiency WHERE Mechanism = 'ball screw'"}) {
        SQLite::Statement one(db(), sql);
        ASSERT_TRUE(one.executeStep());
        // Exactly one: 0 means the comparison respects case, 2 that two rows differ only in case.
        EXPECT_EQ(one.getColumn(0).getInt(), 1) << sql;
    }
}

}  // namespace
