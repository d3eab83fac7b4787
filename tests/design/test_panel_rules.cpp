// The mechanism and load panels' rules: pick-list rows, help pages and hints, load-type entries,
// the numbers a pick takes, the pick-list placement and the grid cursor moves.
#include <gtest/gtest.h>

#include "design/logic/panel_rules.h"

using namespace design;

namespace {

ReferenceTableRow row(std::optional<std::string> a, std::optional<std::string> b, std::optional<std::string> c = {}) {
    return {std::move(a), std::move(b), std::move(c)};
}

}  // namespace

TEST(PanelRules, MechanismPickRows) {
    struct Case {
        int16_t id, p, kind;
    };
    const Case cases[] = {
        {0, 3, kPickDensity},     {0, 8, kPickDensity},     {0, 10, kPickEfficiency}, {0, 9, kPickNone},
        {1, 6, kPickCoefficient}, {1, 7, kPickEfficiency},  {1, 8, kPickNone},        {2, 4, kPickDensity},
        {3, 3, kPickDensity},     {4, 0, kPickEfficiency},  {4, 1, kPickNone},        {5, 2, kPickDensity},
        {5, 4, kPickEfficiency},  {5, 5, kPickCoefficient}, {6, 4, kPickDensity},     {6, 6, kPickEfficiency},
        {6, 7, kPickCoefficient}, {7, 0, kPickEfficiency},  {7, 3, kPickCoefficient}, {7, 6, kPickDensity},
        {9, 3, kPickDensity},     {9, 8, kPickDensity},     {61, 8, kPickDensity},    {62, 3, kPickDensity},
        {65, 3, kPickNone},       {66, 3, kPickEfficiency}, {67, 4, kPickEfficiency}, {67, 5, kPickCoefficient},
        {67, 0, kPickNone},       {8, 3, kPickNone},        {-1, 0, kPickNone},
    };
    for (const Case& c : cases) EXPECT_EQ(mnFctMechanismPickKind(c.id, c.p), c.kind) << c.id << " " << c.p;
}

TEST(PanelRules, LoadPickRows) {
    struct Case {
        bool rotary;
        int position, row;
        int16_t kind;
    };
    const Case cases[] = {
        {true, 2, 3, kPickDensity},  {true, 2, 4, kPickNone},  {true, 3, 4, kPickDensity},  {true, 4, 4, kPickDensity},
        {true, 3, 3, kPickNone},     {true, 1, 1, kPickNone},  {true, 5, 1, kPickNone},     {true, 0, 3, kPickNone},
        {false, 0, 1, kPickNone},    {false, 0, 2, kPickNone}, {false, 1, 3, kPickDensity}, {false, 2, 4, kPickDensity},
        {false, 3, 4, kPickDensity}, {false, 3, 3, kPickNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mnFctLoadPickKind(c.rotary, c.position, c.row), c.kind) << c.position << " " << c.row;
}

TEST(PanelRules, HelpPagesAndConversionHints) {
    EXPECT_EQ(msFctMechanismHelpPage(0), "BeltPulley.htm");
    EXPECT_EQ(msFctMechanismHelpPage(7), "RotaryTable.htm");
    EXPECT_EQ(msFctMechanismHelpPage(65), "Generic.htm");
    for (int16_t id : {2, 9, 61, 62, 66, 67, 8, -1})
        EXPECT_EQ(msFctMechanismHelpPage(id), "MechanismsParameters.htm") << id;
    EXPECT_EQ(mnFctConversionHintText(1), 142);
    for (int16_t id : {5, 6, 67}) EXPECT_EQ(mnFctConversionHintText(id), 141) << id;
    EXPECT_EQ(mnFctConversionHintText(9), 473);
    for (int16_t id : {61, 62, 4}) EXPECT_EQ(mnFctConversionHintText(id), 0) << id;
}

TEST(PanelRules, LoadTypeEntries) {
    // Rotary: None, Weight Only, the three bodies, Enter Inertia.
    EXPECT_EQ(mnFctLoadTypeOfEntry(true, 0), -1);
    EXPECT_EQ(mnFctLoadTypeOfEntry(true, 1), 20);
    EXPECT_EQ(mnFctLoadTypeOfEntry(true, 5), 24);
    EXPECT_EQ(mnFctLoadTypeOfEntry(true, 6), -2);
    EXPECT_EQ(mnFctLoadTypeOfEntry(false, 0), 25);
    EXPECT_EQ(mnFctLoadTypeOfEntry(false, 3), 28);
    EXPECT_EQ(mnFctLoadTypeOfEntry(false, -1), -2);
    EXPECT_EQ(mnFctLoadEntryOfType(true, -1), 0);
    EXPECT_EQ(mnFctLoadEntryOfType(true, 22), 3);
    EXPECT_EQ(mnFctLoadEntryOfType(true, 25), -1);  // not a rotary type: the list stays
    EXPECT_EQ(mnFctLoadEntryOfType(false, -1), 0);
    EXPECT_EQ(mnFctLoadEntryOfType(false, 25), 0);
    EXPECT_EQ(mnFctLoadEntryOfType(false, 27), 2);
    EXPECT_EQ(mnFctLoadEntryOfType(false, 21), 0);
}

// The whole number is taken: no digit is cut before or after the separator.
TEST(PanelRules, PickNumbers) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.25", 1.25}, {"0.1234", 0.1234}, {"0.47", 0.47},     {".15", 0.15},       {"~90", 90.0},
        {"~7.5", 7.5},  {"12", 12.0},       {"", std::nullopt}, {"~", std::nullopt}, {"abc", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(mFctPickNumber(c.text), c.value) << c.text;
}

TEST(PanelRules, PickValuesByListAndUnitSystem) {
    const ReferenceTableRow steel = row("Steel", "7.85", "0.2836");
    // Metric: g/cm³ into a g/cm³ row (factor 1) and into a kg/m³ row (factor 1000).
    EXPECT_EQ(mFctPickValue(kPickDensity, steel, 1, 1.0), 7.85);
    EXPECT_DOUBLE_EQ(*mFctPickValue(kPickDensity, steel, 1, 1000.0), 7850.0);
    // English: lb/in³ into a lb/ft³ row (1728 in³ to the ft³).
    EXPECT_DOUBLE_EQ(*mFctPickValue(kPickDensity, steel, 0, 1728.0), 490.0608);
    EXPECT_EQ(mFctPickSource(kPickDensity, 1).unitID, 62);
    EXPECT_EQ(mFctPickSource(kPickDensity, 0).unitID, 63);
    EXPECT_EQ(mFctPickSource(kPickDensity, 0).column, 2);
    // Coefficients and efficiencies are never scaled.
    EXPECT_EQ(mFctPickValue(kPickCoefficient, row("PTFE on steel", "0.1234"), 0, 1000.0), 0.1234);
    EXPECT_EQ(mFctPickValue(kPickEfficiency, row("Ball screw", "~90"), 1, 1.0), 90.0);
    // A Null cell or a missing column gives nothing.
    EXPECT_EQ(mFctPickValue(kPickDensity, row("Odd", "1.0", std::nullopt), 0, 1.0), std::nullopt);
    EXPECT_EQ(mFctPickValue(kPickDensity, ReferenceTableRow{"Short", "1.0"}, 0, 1.0), std::nullopt);
    EXPECT_EQ(mFctPickValue(kPickNone, steel, 1, 1.0), std::nullopt);
}

TEST(PanelRules, PickListPlacement) {
    // Header 270 twips. Mechanism grid at 3000, row 4 with row 2 first visible: v = 3, top =
    // 3000 + 4 x 270 = 4080; large screen 7 x 270 + 130 = 2020.
    PickListPlace p = mFctPickListPlace(true, 3000, 270, 4, 2, true, 12000);
    EXPECT_EQ(p.top, 4080);
    EXPECT_EQ(p.height, 2020);
    // Small screen: 5 x 270 + 130 = 1480; the load grid's list starts at the grid's top.
    p = mFctPickListPlace(false, 3000, 270, 4, 2, false, 12000);
    EXPECT_EQ(p.top, 3000);
    EXPECT_EQ(p.height, 1480);
    // Cut at the inner height less 420: 6000 - 420 - 4080 = 1500.
    EXPECT_EQ(mFctPickListPlace(true, 3000, 270, 4, 2, true, 6000).height, 1500);
    // Never below 800.
    EXPECT_EQ(mFctPickListPlace(true, 3000, 270, 4, 2, true, 4800).height, 800);
    EXPECT_EQ(mnFctPickListHeight(kPickCoefficient, 2020), 1885);
    EXPECT_EQ(mnFctPickListHeight(kPickDensity, 2020), 1900);
}

TEST(PanelRules, GridRowsCoverEveryParameter) {
    EXPECT_EQ(mnFctGridRowsFor(4, 13), 13);
    EXPECT_EQ(mnFctGridRowsFor(14, 13), 14);
    EXPECT_EQ(mnFctGridRowsFor(6, 5), 6);
}

TEST(PanelRules, CursorAndEnter) {
    struct Case {
        int row, col, inUse;
        PanelCell cell;
    };
    const Case cases[] = {
        {3, 0, 5, {3, 2}}, {3, 1, 5, {3, 2}}, {3, 3, 5, {3, 3}}, {9, 2, 5, {5, 2}}, {9, 0, 0, {1, 2}},
    };
    for (const Case& c : cases) {
        const PanelCell got = mFctPanelCursor(c.row, c.col, c.inUse);
        EXPECT_EQ(got.row, c.cell.row) << c.row << " " << c.col;
        EXPECT_EQ(got.col, c.cell.col) << c.row << " " << c.col;
    }
    PanelEnter e = mFctPanelEnter(2, 3, true, 4);
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(e.col, 2);
    EXPECT_FALSE(e.toTop);
    e = mFctPanelEnter(4, 3, false, 4);
    EXPECT_EQ(e.row, 1);
    EXPECT_EQ(e.col, 3);
    EXPECT_TRUE(e.toTop);
    EXPECT_EQ(mFctPanelEnter(7, 2, true, 4).row, 1);
}
