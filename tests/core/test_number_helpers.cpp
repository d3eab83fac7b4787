/*
 * Checks the helpers that format and read numbers, filter typed keys, shorten and split paths, and
 * do small integer and rounding work. The cases are tables of input and exact expected result,
 * with the input in the failure trace. Formatting, reading and key filtering depend on the global
 * decimal separator, so their tests set it before the call, and the fixture puts the old value
 * back. Reading is also run on formatted output, which ties the two together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/number_helpers.h"
#include "core/startup.h"

namespace {

// Keeps the process-wide decimal separator as it was before each test.
class NumberHelpers : public ::testing::Test {
protected:
    void SetUp() override { saved_ = gsDecimalSeparator; }
    void TearDown() override { gsDecimalSeparator = saved_; }

private:
    std::string saved_;
};

struct FormatCase {
    double value;
    const char* dot;    // with "." as separator
    const char* comma;  // with ","
};

// The size of the value before rounding sets the decimals: four from 1, three from 10, two from
// 100, one from 10000, none from 100000, and more below 1. So 9.99996 is rounded to four decimals
// and gives 10, while 12345.67 gives 12345.7. Trailing zeros are dropped. Tiny values such as 5e-9
// become "0" without a sign, and so do NaN and the infinities.
TEST_F(NumberHelpers, FormatNumberChoosesDecimalsByMagnitude) {
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {12, "12", "12"},
        {10, "10", "10"},
        {2.5, "2.5", "2,5"},
        {-0.5, "-0.5", "-0,5"},
        {1234.567, "1234.57", "1234,57"},
        {0.00012345, "0.00012345", "0,00012345"},
        {1e-9, "0", "0"},
        {5e-9, "0", "0"},
        {-5e-9, "0", "0"},
        {1e-8, "0.00000001", "0,00000001"},
        {0.123456789012, "0.123456789", "0,123456789"},
        {0.1, "0.1", "0,1"},
        {1, "1", "1"},
        {1.23456, "1.2346", "1,2346"},
        {9.99996, "10", "10"},
        {12.3456, "12.346", "12,346"},
        {-12.3456, "-12.346", "-12,346"},
        {100.126, "100.13", "100,13"},
        {9999.994, "9999.99", "9999,99"},
        {10000.04, "10000", "10000"},
        {12345.67, "12345.7", "12345,7"},
        {99999.96, "100000", "100000"},
        {100000, "100000", "100000"},
        {123456.7, "123457", "123457"},
        {-123456.7, "-123457", "-123457"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        // Values that reach the windows and the report keep the decimals of their magnitude.
        {0.853950896, "0.853950896", "0,853950896"},
        {0.400290993, "0.400290993", "0,400290993"},
        {0.99999999996, "1", "1"},
        {7999.98, "7999.98", "7999,98"},
        {88.18490487, "88.185", "88,185"},
        {99.99951, "100", "100"},
        {9999.996, "10000", "10000"},
        {10000.06, "10000.1", "10000,1"},
        {-0.000026, "-0.000026", "-0,000026"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "0"},
        {inf, "0", "0"},
        {-inf, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dot);
        gsDecimalSeparator = ".";
        EXPECT_EQ(msFctFormatNumber(c.value), c.dot);
        gsDecimalSeparator = ",";
        EXPECT_EQ(msFctFormatNumber(c.value), c.comma);
    }
}

struct ValCase {
    const char* separator;
    const char* text;
    double expected;
};

// Blanks and tabs around the number are skipped, but the rest must be one complete number,
// otherwise the result is 0: "12abc" gives 0, not 12. Overflow (1e999), "inf", "nan" and hex also
// give 0, so a caller cannot tell a bad text from a real zero. With a comma as separator the point
// is read as well, but not the other way round.
TEST_F(NumberHelpers, ValReadsWholeTextsOnly) {
    const ValCase cases[] = {
        {".", "", 0},       {".", "   ", 0},   {".", "1.5", 1.5},     {".", " 2.25 ", 2.25},  {".", "\t7\t", 7},
        {".", "-3", -3},    {".", "+4", 4},    {".", "1e3", 1000},    {".", "2.5E-2", 0.025}, {".", ".5", 0.5},
        {".", "-.5", -0.5}, {".", "5.", 5},    {".", "abc", 0},       {".", "12abc", 0},      {".", "1e", 0},
        {".", "1 2", 0},    {".", "- 1", 0},   {".", "-", 0},         {".", "+-1", 0},        {".", "--1", 0},
        {".", "inf", 0},    {".", "nan", 0},   {".", "0x10", 0},      {".", "1e999", 0},      {".", "1,5", 0},
        {",", "1,5", 1.5},  {",", "", 0},      {",", "-0,25", -0.25}, {",", "1,5e2", 150},    {",", "1.5", 1.5},
        {",", "1,5,5", 0},  {",", "1.5,5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("separator '") + c.separator + "' text '" + c.text + "'");
        gsDecimalSeparator = c.separator;
        EXPECT_DOUBLE_EQ(mdFctVal(c.text), c.expected);
    }
}

// The round trip is exact only for the decimals that were written: -1234.567 comes back as
// -1234.57, while 0.00012345 keeps all its digits.
TEST_F(NumberHelpers, ValReadsWhatFormatNumberWrites) {
    for (const char* separator : {".", ","}) {
        gsDecimalSeparator = separator;
        EXPECT_DOUBLE_EQ(mdFctVal(msFctFormatNumber(-1234.567)), -1234.57);
        EXPECT_DOUBLE_EQ(mdFctVal(msFctFormatNumber(0.00012345)), 0.00012345);
    }
}

// The current text is the field's content before the key is added.
struct KeyCase {
    const char* separator;
    const char* current;
    const char* key;
    bool taken;
};

// Decides from the field's text and the key alone. A minus is taken only in an empty field, and
// the separator only once. The filter is stricter than mdFctVal: it refuses "+", "e" and blanks,
// and a point when the separator is a comma.
TEST_F(NumberHelpers, IsNumericKey) {
    const KeyCase cases[] = {
        {".", "", "-", true},     {".", "1", "-", false}, {".", "-", "-", false}, {".", "", "5", true},
        {".", "12", "0", true},   {".", "-", "9", true},  {".", "", ".", true},   {".", "1", ".", true},
        {".", "1.5", ".", false}, {".", "1", ",", false}, {".", "1", "a", false}, {".", "1", "+", false},
        {".", "1", "e", false},   {".", "1", " ", false}, {".", "1", "", false},  {",", "1", ",", true},
        {",", "1,5", ",", false}, {",", "1", ".", false}, {",", "", "-", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("separator '") + c.separator + "' field '" + c.current + "' key '" + c.key + "'");
        gsDecimalSeparator = c.separator;
        EXPECT_EQ(mbFctIsNumericKey(c.current, c.key), c.taken);
    }
}

// The color is red + 256 * green + 65536 * blue: for code 1 that is 120 * 256 + 60 * 65536 = 30720
// + 3932160 = 3962880. Codes outside 0 to 3 give 0, which differs from the 1 of code 0.
TEST_F(NumberHelpers, CellColors) {
    const struct {
        int16_t code;
        int32_t color;
    } cases[] = {
        {0, 1},         // RGB(1, 0, 0)
        {1, 3962880},   // RGB(0, 120, 60)
        {2, 7879680},   // RGB(0, 60, 120)
        {3, 10485920},  // RGB(160, 0, 160)
        {4, 0},        {-1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(mnFctGetCellColor(c.code), c.color);
    }
}

struct ShortenCase {
    const char* path;
    int16_t maxIn;
    // The limit as the caller finds it after the call; values below 20 come back as 20.
    int16_t maxOut;
    const char* result;
};

// Folders are dropped from the right until the head, "..." and the slash with the file name fit.
// With limit 35, keeping "/home/user/projects/motors/" would need 27 + 3 + 9 = 39 characters, so
// the head goes back to "/home/user/projects/" with 20 + 3 + 9 = 32. A path of exactly the limit
// stays whole. If the shortest head is still too long, the name is cut and ends in "...".
TEST_F(NumberHelpers, ShortenPath) {
    // Slashes of the first path at 0, 5, 10, 19, 26, 32; 41 characters, name of 8.
    const char* deep = "/home/user/projects/motors/axis1/file.dat";
    const ShortenCase cases[] = {
        {deep, 41, 41, deep},
        {deep, 40, 40, "/home/user/projects/motors/.../file.dat"},
        {deep, 35, 35, "/home/user/projects/.../file.dat"},
        {deep, 30, 30, "/home/user/.../file.dat"},
        {deep, 20, 20, "/home/.../file.dat"},
        {deep, 10, 20, "/home/.../file.dat"},
        {deep, -5, 20, "/home/.../file.dat"},
        {"/home/user/file1.dat", 20, 20, "/home/user/file1.dat"},
        {"/home/user/file1.dat", 10, 20, "/home/user/file1.dat"},
        {"/home/user/file12.dat", 20, 20, "/home/.../file12.dat"},
        // Head cut back to the text before the first slash, then the name cut.
        {"data/subfolder/x/a_very_long_file_name_for_testing.dat", 50, 50,
         "data/.../a_very_long_file_name_for_testing.dat"},
        {"/home/user/a_very_long_file_name_for_testing.dat", 30, 30, "/.../a_very_long_file_name_..."},
        // One slash only.
        {"/a_very_long_file_name_for_testing.dat", 30, 30, "/.../a_very_long_file_name_..."},
        {"short/a_very_long_file_name_for_testing.dat", 30, 30, "short/.../a_very_long_file_..."},
        // No slash, or a head that leaves no room for the name: start of the path and "...".
        {"a_very_long_file_name_for_testing.dat", 20, 20, "a_very_long_file_..."},
        {"averyveryverylongfolder/file.dat", 25, 25, "averyveryverylongfolde..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " max " + std::to_string(c.maxIn));
        std::string path = c.path;
        int16_t maxLength = c.maxIn;
        const std::string result = msFctShortenPath(path, maxLength);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(maxLength, c.maxOut);
        EXPECT_EQ(path, c.path);
        // The same with the arguments kept as the caller has them.
        const std::string keptPath = c.path;
        // A const limit cannot be written back, yet the result must still be the one for the
        // raised limit of 20.
        const int16_t keptLength = c.maxIn;
        EXPECT_EQ(msFctShortenPath(keptPath, keptLength), c.result);
    }
}

// The split is at the last slash or backslash, whichever comes later, and the separator stays with
// the folder. A text without a separator comes back whole from both calls, so joining the two
// results would double the name.
TEST_F(NumberHelpers, PathAndFileName) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"file.dat", "file.dat", "file.dat"},
        {"", "", ""},
        {"/home/user/", "/home/user/", ""},
        {"/home/user/file.dat", "/home/user/", "file.dat"},
        {"C:\\Data\\", "C:\\Data\\", ""},
        {"C:\\Data\\file.dat", "C:\\Data\\", "file.dat"},
        {"a/b\\c", "a/b\\", "c"},
        {"a\\b/c", "a\\b/", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(msFctGetPath(c.path), c.folder);
        EXPECT_EQ(msFctGetFileName(c.path), c.name);
    }
}

// A run of two or more ampersands becomes a single one, whatever its length: four give one, not
// two. A lone ampersand stays.
TEST_F(NumberHelpers, FixAmpersands) {
    const struct {
        const char* text;
        const char* fixed;
    } cases[] = {
        {"A&&&&B", "A&B"},
        {"&&", "&"},
        {"&&&", "&"},
        {"A&B", "A&B"},
        {"&&x&&", "&x&"},
        {"a&&b&&&c", "a&b&c"},
        {"Tom && Jerry", "Tom & Jerry"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(msFctFixAmpersands(c.text), c.fixed);
    }
}

// The quotient is cut, not rounded: 17 / 6 gives 2. A negative dividend or a divisor of 0 or less
// gives 0, so -12 / 6 is 0 and not -2. A quotient too big for 16 bits is held at the limit: 100000
// / 2 = 50000 gives 32767.
TEST_F(NumberHelpers, IntDivide) {
    const struct {
        int32_t dividend;
        int16_t divisor;
        int16_t quotient;
    } cases[] = {
        {0, 6, 0},  {5, 6, 0},   {6, 6, 1}, {13, 6, 2}, {17, 6, 2},  {18, 6, 3},
        {-1, 6, 0}, {-12, 6, 0}, {7, 1, 7}, {10, 0, 0}, {10, -2, 0}, {100000, 2, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dividend) + " / " + std::to_string(c.divisor));
        EXPECT_EQ(mnFctIntDivide(c.dividend, c.divisor), c.quotient);
    }
}

// A value very close to a whole number becomes that number: 1.99998, off by 0.00002, gives 2,
// while 2.99997, off by 0.00003, stays. Values below 1 are left alone however close they are, so
// 0.99999 and -2.99999 do not change.
TEST_F(NumberHelpers, SnapToWholeNumber) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {2.99999, 3},
        {3.00001, 3},
        {3.0001, 3.0001},
        {0.99999, 0.99999},
        {0.999985, 0.999985},
        {0.5, 0.5},
        {-2.99999, -2.99999},
        {3, 3},
        {1.00001, 1},
        {1.99998, 2},
        {2.99997, 2.99997},
        {3.00003, 3.00003},
        {1000000.000001, 1000000},
        {2.5, 2.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(mdFctSnapToWholeNumber(c.value), c.expected);
    }
}

// The results match adding the count once and taking the remainder: -1 in 6 gives 5 % 6 = 5. One
// count is enough only down to -6; -7 gives -1, since a C++ remainder keeps the sign, so callers
// must not step back further than one count. A count of 0 gives 0 instead of a division by zero.
TEST_F(NumberHelpers, WrapIndex) {
    const struct {
        int32_t index;
        int16_t count;
        int16_t wrapped;
    } cases[] = {
        {7, 6, 1},  {6, 6, 0},  {-1, 6, 5}, {0, 6, 0},   {1, 6, 1}, {5, 6, 5},
        {13, 6, 1}, {12, 6, 0}, {-6, 6, 0}, {-7, 6, -1}, {5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " in " + std::to_string(c.count));
        EXPECT_EQ(mnFctWrapIndex(c.index, c.count), c.wrapped);
    }
}

}  // namespace
