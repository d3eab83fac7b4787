// The profile windows' screen-free rules: segment rows and cursor, quick-setup cursor and
// symmetric ramps, the percentage box, the motion-mode check, the pop-up dispatch, the layout.
#include <gtest/gtest.h>

#include <string>

#include "core/startup.h"
#include "profile/logic/profile_rules.h"
#include "support/separator_fixture.h"

using namespace profile;

TEST(SegmentRows, RowsOfSegmentsAndParametersBothWays) {
    const struct {
        int r, row, segment, p;
    } cases[] = {
        {7, 1, 0, 0}, {7, 3, 0, 2}, {7, 7, 0, 6}, {7, 8, 1, 0},    {7, 169, 24, 0}, {7, 175, 24, 6},
        {6, 1, 0, 0}, {6, 6, 0, 5}, {6, 7, 1, 0}, {6, 145, 24, 0}, {6, 150, 24, 5},
    };
    for (const auto& c : cases) {
        const SegmentCell cell = mFctDecodeSegmentRow(c.row, c.r);
        EXPECT_EQ(cell.segment, c.segment) << c.r << "/" << c.row;
        EXPECT_EQ(cell.p, c.p) << c.r << "/" << c.row;
        EXPECT_EQ(mnFctSegmentRow(c.segment, c.p, c.r), c.row);
    }
}

TEST(SegmentRows, CursorStaysOffStartVelocityRows) {
    // rotary, last segment row 175, rows 1..20 visible.
    const struct {
        int row, col, remembered, newRow;
        SegmentScroll scroll;
        bool remember;
    } cases[] = {
        {1, 2, 2, 2, SegmentScroll::None, true},     // row 1 is never current
        {3, 4, 2, 3, SegmentScroll::None, true},     // column back to 2
        {8, 2, 7, 9, SegmentScroll::None, true},     // down onto a start velocity: one further
        {8, 2, 9, 7, SegmentScroll::None, true},     // up onto it: the previous segment's last row
        {20, 2, 19, 20, SegmentScroll::None, true},  // p of row 20 is 5
        {176, 2, 175, 175, SegmentScroll::None, false}, {190, 2, 3, 175, SegmentScroll::None, false},
    };
    for (const auto& c : cases) {
        const SegmentCursor k = mFctSegmentCursor(c.row, c.col, c.remembered, 7, 175, 1, 20);
        EXPECT_EQ(k.row, c.newRow) << c.row << " from " << c.remembered;
        EXPECT_EQ(k.col, 2);
        EXPECT_EQ(k.scroll, c.scroll) << c.row;
        EXPECT_EQ(k.remember, c.remember) << c.row;
    }
    // Scrolling at the edges of the visible rows: down on the bottom row, up on the top row.
    EXPECT_EQ(mFctSegmentCursor(15, 2, 14, 7, 175, 1, 15).scroll, SegmentScroll::RowDown);
    EXPECT_EQ(mFctSegmentCursor(15, 2, 16, 7, 175, 15, 30).scroll, SegmentScroll::RowUp);
    EXPECT_EQ(mFctSegmentCursor(13, 2, 12, 6, 150, 1, 13).row, 14);  // linear segment 3 starts on 13
}

TEST(SegmentRows, FocusAndEnter) {
    EXPECT_EQ(mFctSegmentFocusCursor(1, 0, 7).row, 2);
    EXPECT_EQ(mFctSegmentFocusCursor(8, 3, 7).row, 9);
    EXPECT_EQ(mFctSegmentFocusCursor(4, 3, 7).row, 4);
    EXPECT_EQ(mFctSegmentFocusCursor(4, 3, 7).col, 2);
    const struct {
        int row;
        bool editor;
        int newRow;
        SegmentScroll scroll;
    } cases[] = {{2, false, 3, SegmentScroll::None},
                 {2, true, 3, SegmentScroll::None},
                 {19, false, 20, SegmentScroll::RowDown},
                 {175, false, 1, SegmentScroll::ToTop},
                 {175, true, 175, SegmentScroll::None}};
    for (const auto& c : cases) {
        const EnterMove m = mFctSegmentEnter(c.row, c.editor, 175, 20);
        EXPECT_EQ(m.row, c.newRow) << c.row << " " << c.editor;
        EXPECT_EQ(m.scroll, c.scroll) << c.row << " " << c.editor;
    }
}

TEST(SegmentRows, MinusNeverInATimeRow) {
    EXPECT_EQ(mFctSegmentMinusRule(2), platform::qt::MinusRule::Never);
    for (int p : {0, 1, 3, 4}) EXPECT_EQ(mFctSegmentMinusRule(p), platform::qt::MinusRule::WhenEmpty) << p;
    EXPECT_EQ(mFctQuickSetupMinusRule(1), platform::qt::MinusRule::FirstKeyOnly);
}

TEST(QuickSetupRules, CursorAndSymmetricRamps) {
    const struct {
        int row, col, rows, newRow, newCol;
    } cases[] = {{1, 0, 4, 1, 1}, {2, 2, 4, 2, 1}, {3, 3, 4, 3, 3}, {6, 1, 4, 4, 1}, {0, 1, 6, 1, 1}, {6, 3, 6, 6, 3}};
    for (const auto& c : cases) {
        const GridCell k = mFctQuickSetupCursor(c.row, c.col, c.rows);
        EXPECT_EQ(k.row, c.newRow) << c.row << "/" << c.col;
        EXPECT_EQ(k.col, c.newCol) << c.row << "/" << c.col;
    }
    EXPECT_EQ(mnFctSymmetricRampInput(true, 3, 0), 4);
    EXPECT_EQ(mnFctSymmetricRampInput(true, 4, 0), 3);
    EXPECT_EQ(mnFctSymmetricRampInput(true, 3, 0.2), -1);
    EXPECT_EQ(mnFctSymmetricRampInput(false, 3, 0), -1);  // triangular input 3 is the dwell
    EXPECT_EQ(mnFctSymmetricRampInput(true, 2, 0), -1);
}

using PercentBoxRules = SeparatorTest;

TEST_P(PercentBoxRules, KeysNormalisingAndTakeOver) {
    const std::string sep = GetParam();
    const struct {
        std::string text, saved, key;
        int code;
        std::string newText, newSaved;
        bool focus;
    } keys[] = {
        {"1234", "12", "4", 52, "123", "123", false},  // a fourth character is cut
        {"12", "1", "2", 50, "12", "1", false},        // digits stay, nothing saved
        {"1", "12", "", 8, "1", "1", false},           // Backspace saves
        {"1", "12", "", 46, "1", "1", false},          // Delete saves
        {"5", "50", "", 9, "5", "50", true},           // Tab: focus to the quick setup
        {"5x", "5", "x", 88, "5", "5", false},         // anything else restores
    };
    for (const auto& k : keys) {
        const PercentBox b = mFctPercentKey(k.text, k.saved, k.key, k.code);
        EXPECT_EQ(b.text, k.newText) << k.text << " " << k.code;
        EXPECT_EQ(b.saved, k.newSaved) << k.text << " " << k.code;
        EXPECT_EQ(b.focusQuickSetup, k.focus) << k.text << " " << k.code;
    }
    EXPECT_EQ(msFctNormalisePercent("050"), "50");
    EXPECT_EQ(msFctNormalisePercent("0"), "");
    EXPECT_EQ(msFctNormalisePercent(""), "");
    // Written with "." as the decimal point whatever the locale; read with "." or the locale's
    // separator (the window shows the stored percentage with the latter).
    EXPECT_EQ(msFctNormalisePercent("12" + sep + "50"), "12.5");
    EXPECT_EQ(msFctNormalisePercent("12.50"), "12.5");
    EXPECT_EQ(msFctNormalisePercent("0.5"), "0.5");
    EXPECT_EQ(msFctNormalisePercent("3.5.1"), "3.5");
    EXPECT_EQ(msFctNormalisePercent("7abc"), "7");
    EXPECT_EQ(msFctTakeOverPercent("150"), "100");
    EXPECT_EQ(msFctTakeOverPercent("100"), "100");
    EXPECT_EQ(msFctTakeOverPercent(""), "100");
    EXPECT_EQ(msFctTakeOverPercent("40"), "40");
    EXPECT_EQ(msFctTakeOverPercent("100" + sep + "5"), "100");
    EXPECT_EQ(msFctTakeOverPercent("100.5"), "100");
    EXPECT_EQ(msFctTakeOverPercent("99.5"), "99.5");
    EXPECT_EQ(msFctPercentOnSwitch(" 0 "), "100");
    EXPECT_EQ(msFctPercentOnSwitch("0" + sep + "0"), "0" + sep + "0");
    EXPECT_EQ(msFctPercentOnSwitch(""), "");
}

INSTANTIATE_TEST_SUITE_P(Separators, PercentBoxRules, ::testing::Values(".", ","));

TEST(MotionModeCheck, AutomaticSwitchAndFallBack) {
    const struct {
        bool rotary, q, p, l, c, option1;
        int16_t mode;
        bool toLinear, showRotary, showLinear, enabled;
    } cases[] = {
        // Empty profile, linear output with a lead: switched to linear.
        {true, true, true, true, true, false, 0, true, false, true, true},
        // Rotary window without a conversion: no switch, option stays.
        {true, true, true, true, false, false, 0, false, false, false, true},
        // Linear window: no conversion test.
        {false, true, true, true, false, false, 0, true, false, true, true},
        // A profile already there: no switch; mode 1 shows linear.
        {true, true, false, true, true, false, 1, false, false, true, true},
        // No linear output any more: rotary shown, option 1 disabled, mode untouched.
        {true, true, false, false, true, true, 1, false, true, false, false},
        {true, false, false, false, false, false, 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        const MotionModeCheck m = mFctCheckMotionMode(c.rotary, c.q, c.p, c.l, c.c, c.option1, c.mode);
        EXPECT_EQ(m.switchToLinear, c.toLinear);
        EXPECT_EQ(m.showRotary, c.showRotary);
        EXPECT_EQ(m.showLinear, c.showLinear);
        EXPECT_EQ(m.linearOptionEnabled, c.enabled);
    }
}

TEST(PopupDispatch, BandToolsByWindow) {
    const struct {
        const char* key;
        const char* rotary;
        const char* linear;
    } cases[] = {
        {"ClearProfile", "vseVelocityClear", "vseVelocityClear"},
        {"JerkLimitation", "vseJerkLimitation", "vseJerkLimitation"},
        {"BrakeApplied", "vseBrakeOption", "vseBrakeOption"},
        {"RotaryMotion", "vseVelocityRotary", ""},
        {"LinearMotion", "vseVelocityLinear", ""},
        {"Dummy", "Dummy", ""},
        {"Other", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(msFctPopupBandTool(c.key, true), c.rotary) << c.key;
        EXPECT_EQ(msFctPopupBandTool(c.key, false), c.linear) << c.key;
    }
}

TEST(ProfileLayoutRules, ResizeFollowsTheWindowAboveTheThresholds) {
    ProfileLayout d;
    d.quickSetup = {5000, 500, 4800, 2700};
    d.segmentPanel = {5000, 3300, 4800, 3000};
    d.segmentGrid = {60, 300, 4680, 2600};
    d.graphs = {60, 500, 4800, 6000};
    d.velocityPanel = {0, 0, 4800, 2970};
    d.torquePanel = {0, 3000, 4800, 2970};
    d.velocityChart = {60, 300, 4650, 2640};
    d.torqueChart = {60, 300, 4650, 2535};

    EXPECT_EQ(mFctLayoutProfile(d, 7999, 4799, false), d);
    EXPECT_EQ(mFctLayoutProfile(d, 20000, 12000, true), d);

    const ProfileLayout l = mFctLayoutProfile(d, 20000, 12000, false);
    EXPECT_EQ(l.quickSetup.left, 20000 - 4800 - 150);
    EXPECT_EQ(l.segmentPanel.left, 15050);
    EXPECT_EQ(l.segmentPanel.height, 12000 - 500 - 2700 - 840);
    EXPECT_EQ(l.segmentGrid.height, 7960 - 300 - 90);
    EXPECT_EQ(l.graphs.height, 11190);
    EXPECT_EQ(l.velocityPanel.height, 11190 / 2 - 30);
    EXPECT_EQ(l.torquePanel.top, 5565 + 30);
    EXPECT_EQ(l.velocityChart.height, 5565 - 300 - 30);
    EXPECT_EQ(l.torqueChart.height, 5565 - 300 - 135);
    EXPECT_EQ(l.graphs.width, 15050 - 60 - 30);
    EXPECT_EQ(l.torquePanel.width, 14960);
    EXPECT_EQ(l.velocityChart.width, 14960 - 60 - 90);

    // Only the width is large enough: heights keep the design.
    const ProfileLayout w = mFctLayoutProfile(d, 20000, 4000, false);
    EXPECT_EQ(w.segmentPanel.height, d.segmentPanel.height);
    EXPECT_EQ(w.graphs.height, d.graphs.height);
    EXPECT_EQ(w.quickSetup.left, 15050);
    // Grids whose texts need 900 twips more get them from the graphs, within a third of the
    // window (20000 / 3 = 6666: 1866 more at most).
    const ProfileLayout g = mFctLayoutProfile(d, 20000, 12000, false, 900);
    EXPECT_EQ(g.quickSetup.width, 4800 + 900);
    EXPECT_EQ(g.segmentPanel.width, 4800 + 900);
    EXPECT_EQ(g.segmentGrid.width, 4680 + 900);
    EXPECT_EQ(g.quickSetup.left, 20000 - 5700 - 150);
    EXPECT_EQ(g.segmentPanel.left, g.quickSetup.left);
    EXPECT_EQ(g.graphs.width, g.segmentPanel.left - 60 - 30);
    EXPECT_EQ(mFctLayoutProfile(d, 20000, 12000, false, 5000).quickSetup.width, 6666);
    EXPECT_EQ(mFctLayoutProfile(d, 7999, 4799, false, 900), d);  // a small window keeps the design
    // A segment panel that would be 1000 twips or less keeps its height.
    EXPECT_EQ(mFctLayoutProfile(d, 4000, 5000, false).segmentPanel.height, d.segmentPanel.height);
}
