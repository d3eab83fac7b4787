// The screen-free rules of the selection windows: supply and ambient boxes, motor-type entries,
// grid geometry, the product-status choice, Select's warning, the exclusion exchange and the
// verdicts of the candidate list.
#include <gtest/gtest.h>

#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "selection/logic/candidate_list.h"
#include "selection/logic/filter_exchange.h"
#include "selection/logic/selection_rules.h"

using namespace selection;

// Two ranges apply: 90 to 530 with the AC flag and 24 to 100 without it. A value beyond an end
// becomes that end, so "600" gives "530" with AC and "230" gives "100" without. Text that is no
// number, or none at all, gives the lower end instead of an error.
TEST(SelectionRules, SupplyVoltageIsClampedToTheRangeOfTheOptionSet) {
    struct Case {
        const char* text;
        bool ac;
        const char* expected;
    };
    const Case cases[] = {
        {"85", true, "90"},  {"90", true, "90"},  {"600", true, "530"},     {"530", true, "530"},
        {"48", false, "48"}, {"12", false, "24"}, {"230", false, "100"},    {"100", false, "100"},
        {"abc", true, "90"}, {"", false, "24"},   {"325.5", true, "325.5"},
    };
    // The separator is a global read by the number functions, so a test that depends on it sets it
    // first instead of relying on what an earlier test left.
    gsDecimalSeparator = ".";
    for (const Case& c : cases) EXPECT_EQ(msFctClampSupplyVoltage(c.text, c.ac), c.expected) << c.text;
}

// Unlike the supply box, unreadable text is refused and not replaced by a limit; one trailing
// letter, as in "25x", refuses the whole entry. Blanks around a number are accepted, 95 is cut to
// 90, and -10 passes unchanged.
TEST(SelectionRules, AmbientTemperatureIsANumberOrRefused) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // With a comma as the separator, "12,5" and "12.5" must both read as 12.5.
    gsDecimalSeparator = ",";
    const Case cases[] = {
        {"0", true, 0},    {"25", true, 25},   {" 40 ", true, 40},   {"95", true, 90},
        {"90", true, 90},  {"-10", true, -10}, {"12,5", true, 12.5}, {"12.5", true, 12.5},
        {"abc", false, 0}, {"", false, 0},     {"25x", false, 0},    {"   ", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -999, so a call that returns true without storing a value fails the
        // comparison below. After a refusal the value is not checked.
        double v = -999;
        EXPECT_EQ(mbFctReadAmbientTemperature(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    // The global outlives this test, and the Select warning further down expects its factor as
    // "1.5" with a point.
    gsDecimalSeparator = ".";
}

// The two mappings chain: motor type 12 gives entry 2, which filters by technology 1, while 15
// gives entry 1 and technology 0. Motor types without an entry of their own, such as -1, 10 and
// 201, fall back to entry 0.
TEST(SelectionRules, MotorTypeEntriesFollowTheMotorAndChooseTheFilterTechnology) {
    const std::pair<int16_t, int16_t> byMotor[] = {{12, 2}, {15, 1}, {200, 3}, {-1, 0}, {10, 0}, {201, 0}};
    for (auto [motor, index] : byMotor) EXPECT_EQ(mnFctMotorTypeIndex(motor), index) << motor;
    // Entries 0 and 1 share technology 0, so the entry cannot be recovered from the technology.
    const std::pair<int16_t, int16_t> filter[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}};
    for (auto [index, technology] : filter) EXPECT_EQ(mnFctFilterMotorType(index), technology) << index;
    EXPECT_TRUE(mbFctMotorTypeWithoutSupply(1));
    EXPECT_TRUE(mbFctMotorTypeWithoutSupply(3));
    EXPECT_FALSE(mbFctMotorTypeWithoutSupply(0));
    EXPECT_FALSE(mbFctMotorTypeWithoutSupply(2));
}

// The widths are 7, 12, 35 and 35 % of the grid, 89 % in all, so 110 of 1000 px stay free. Each is
// rounded by itself, so the sum can pass 89 %: at 610 px it is 544 instead of 542.9.
TEST(SelectionRules, GridGeometry) {
    // 1000 px: 70, 120, 350, 350.
    EXPECT_EQ(mFctMotorListColumnWidths(1000), (std::array<int, 4>{70, 120, 350, 350}));
    // 610 px: 42.7 -> 43, 73.2 -> 73, 213.5 -> 214 (halves away from zero).
    EXPECT_EQ(mFctMotorListColumnWidths(610), (std::array<int, 4>{43, 73, 214, 214}));
    // The grid has at least 24 rows, and beyond that one row more than the entries: 23 entries
    // still fit in 24 rows, 24 need 25.
    const std::pair<int, int> rows[] = {{0, 24}, {23, 24}, {24, 25}, {30, 31}};
    for (auto [n, count] : rows) EXPECT_EQ(mnFctMotorListRowCount(n), count) << n;
    EXPECT_EQ(msFctMotorsFoundText(7), "7 " + msFctGetResText(kTextMotorsFound) + "   ");
}

// Position n of the codes holds n when that status is chosen and 0 otherwise. The steps share one
// object, so each expectation depends on the calls before it and their order matters.
TEST(SelectionRules, AtLeastOneProductStatusStaysChosen) {
    ProductStatus s;
    EXPECT_EQ(s.Codes(), (StatusCodes{1, 0, 0}));
    s.mSubFromBoxes(false, false);  // unticking Featured alone ticks it again
    EXPECT_EQ(s.Codes(), (StatusCodes{1, 0, 0}));
    s.mSubToggle(3);                // Mature in the menu
    s.mSubFromBoxes(false, false);  // then Featured unticked: Mature alone
    EXPECT_EQ(s.Codes(), (StatusCodes{0, 0, 3}));
    s.mSubToggle(3);  // the last one removed: Featured again
    EXPECT_EQ(s.Codes(), (StatusCodes{1, 0, 0}));
    s.mSubToggle(2);
    // Status 2 was added first, so removing 1 leaves a choice and the fallback to Featured does
    // not step in.
    s.mSubToggle(1);
    EXPECT_EQ(s.Codes(), (StatusCodes{0, 2, 0}));
}

// The warning is put together in a fixed order: findings if the count is above 0, then either the
// voltage text or the curve texts with peak before rated, then the note when the factor is not 1.
TEST(SelectionRules, SelectWarningTellsFindingsVoltageCurvesAndTheFactor) {
    const std::string lb = "\r\n";
    const std::string t427 = msFctGetResText(kTextRatedCurve), t428 = msFctGetResText(kTextPeakCurve),
                      t429 = msFctGetResText(kTextFactorNote), t430 = msFctGetResText(kTextCurveVoltage);
    struct Case {
        const char* what;
        std::string findings;
        int16_t count;
        SelectFlags flags;
        double factor;
        std::string expected;
    };
    // The flags are positional. Clearing the fourth brings the peak curve text and clearing the
    // sixth the rated one; a cleared second replaces both by the voltage text, and a cleared first
    // suppresses all three.
    const SelectFlags clean{true, true, true, true, true, true};
    const SelectFlags noVoltage{true, false, true, false, true, false};
    const SelectFlags peakFailed{true, true, true, false, true, true};
    const SelectFlags bothFailed{true, true, true, false, true, false};
    const SelectFlags noBrake{false, false, true, false, true, false};
    // A curve text starts without a line break when nothing precedes it, but the factor note
    // brings its own even then, as the last case shows.
    const Case cases[] = {
        {"all met", "", 0, clean, 1.0, ""},
        {"findings only", "Too slow.", 1, clean, 1.0, "Too slow."},
        {"findings ignored at count 0", "Too slow.", 0, clean, 1.0, ""},
        {"voltage not available", "Too slow.", 1, noVoltage, 1.0, "Too slow." + lb + t430},
        {"peak curve, factor 1.5", "", 0, peakFailed, 1.5, t428 + lb + t429 + " 1.5"},
        {"both curves", "A", 1, bothFailed, 1.0, "A" + lb + t428 + lb + t427},
        {"no brake: no voltage or curve text", "", 0, noBrake, 1.0, ""},
        {"no brake, factor 2: the note alone", "", 0, noBrake, 2.0, lb + t429 + " 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(msFctSelectWarning(c.findings, c.count, c.flags, c.factor), c.expected) << c.what;
}

// Count tells how many names are in use, and Names carries one empty element beyond them. The copy
// keeps that element, while the lists made for the search drop it.
TEST(FilterExchange, PairsCopyWithTheirSpareElementAndOnlyTheWindowsOwnKind) {
    ExclusionSet window;
    window.ServoFamilies = {2, {"CSM", "CSX", ""}};
    window.LinearFamilies = {1, {"CLF", ""}};
    ExclusionSet exchange;
    exchange.LinearFamilies = {1, {"OTHER", ""}};
    mSubCopyExclusionSet(window, exchange, true);
    EXPECT_EQ(exchange.ServoFamilies.Count, 2);
    EXPECT_EQ(exchange.ServoFamilies.Names, (std::vector<std::string>{"CSM", "CSX", ""}));
    EXPECT_EQ(exchange.StepperDrives.Names, (std::vector<std::string>{""}));  // count 0: one empty element
    EXPECT_EQ(exchange.LinearFamilies.Names[0], "OTHER");                     // a rotary window's copy
    const ExclusionLists lists = mFctSearchExclusions(exchange);
    EXPECT_EQ(lists.ServoFamilies, (std::vector<std::string>{"CSM", "CSX"}));
    // A count beyond the names copies the names there are.
    ExclusionList broken{5, {"A", ""}}, target;
    // Count 5 over two elements comes out as 2, the size of Names with its empty element included.
    mSubCopyExclusionList(broken, target);
    EXPECT_EQ(target.Count, 2);
}

TEST(CandidateVerdicts, FirstMatchingLineWins) {
    // The arguments are in the order the expectations below rely on; seven bare booleans give no
    // compiler help if two are swapped.
    auto rotary = [](bool passed, bool inertia, bool torque, bool brake, bool length, bool flange, bool voltage) {
        RotaryCandidateRecord c;
        c.Passed = passed;
        c.WithinInertiaWarning = inertia;
        c.WithinTorqueFactors = torque;
        c.BrakeOk = brake;
        c.ExtraLimit1Ok = length;
        c.ExtraLimit2Ok = flange;
        c.CurveDataOk = voltage;
        return msFctRotaryVerdict(c);
    };
    const std::string q = " ?";
    EXPECT_EQ(rotary(true, true, true, true, true, true, true), msFctGetResText(kTextOkButton));
    EXPECT_EQ(rotary(true, false, false, true, true, true, true), msFctGetResText(kTextMarkTorqueQuery));
    EXPECT_EQ(rotary(true, false, true, true, true, true, true), msFctGetResText(kTextGearbox) + q);
    // From here each row sets right what the row before complained of, so the next verdict in rank
    // shows. Brake comes first; length and flange failing together give the size text, and one
    // alone gives its own.
    EXPECT_EQ(rotary(false, false, false, false, false, false, false), msFctGetResText(kTextNoBrake));
    EXPECT_EQ(rotary(false, false, false, true, false, false, false), msFctGetResText(kTextSize) + q);
    EXPECT_EQ(rotary(false, false, false, true, false, true, false), msFctGetResText(kTextLength) + q);
    EXPECT_EQ(rotary(false, false, false, true, true, false, false), msFctGetResText(kTextFlange) + q);
    EXPECT_EQ(rotary(false, false, false, true, true, true, false), msFctGetResText(kTextVoltage) + q);
    EXPECT_EQ(rotary(false, false, false, true, true, true, true), msFctGetResText(kTextMarkFailed));
    // Linear: "Force ?" for a passed pair whose rated force is below the band, else by the pass.
    struct LinearCase {
        bool passed, below, within;
        std::string verdict;
    };
    // The force query needs both a pass and a force below the band: a failed pair keeps the failed
    // mark even when below. Leaving the torque factors without being below still gives the OK
    // text.
    const LinearCase linear[] = {
        {false, false, false, msFctGetResText(kTextMarkFailed)},
        {false, true, false, msFctGetResText(kTextMarkFailed)},
        {true, false, true, msFctGetResText(kTextOkButton)},
        {true, false, false, msFctGetResText(kTextOkButton)},
        {true, true, false, "Force ?"},
    };
    for (const LinearCase& c : linear) {
        LinearCandidateRecord l;
        l.Passed = c.passed;
        l.ForceBelowRange = c.below;
        l.WithinTorqueFactors = c.within;
        EXPECT_EQ(msFctLinearVerdict(l), c.verdict) << c.passed << c.below << c.within;
    }
}

// Every accessor of the list answers an index outside it alike: an empty row, no key, no row.
TEST(CandidateListAccess, IndexOutsideTheListGivesAnEmptyRow) {
    for (bool rotary : {true, false}) {
        const std::unique_ptr<CandidateList> list = mFctCreateCandidateList(rotary);
        // The same list is tried first as created and then after clearing, so both empty states
        // must answer alike.
        for (bool cleared : {false, true}) {
            if (cleared) list->mSubClear();  // the spare element alone
            // The indices below, 0 included, lie outside only while the count is 0, hence an
            // assertion that ends the test.
            ASSERT_EQ(list->Count(), 0);
            for (int16_t k : {int16_t(-1), int16_t(0), int16_t(1), int16_t(7)}) {
                // A fresh record for each index keeps texts from an earlier pass out of the
                // checks.
                CandidateRowTexts t;
                EXPECT_NO_THROW(t = list->RowTexts(k)) << rotary << cleared << k;
                EXPECT_EQ(t.Verdict, "") << rotary << cleared << k;
                EXPECT_EQ(t.ProductKey, "") << rotary << cleared << k;
                EXPECT_EQ(t.Drive, "") << rotary << cleared << k;
                EXPECT_EQ(t.Voltage, "") << rotary << cleared << k;
                EXPECT_EQ(list->ProductKey(k), "");
                EXPECT_EQ(list->mnFctRowOf(k), -1);
            }
        }
    }
}
