/*
 * Checks unit lookup and conversion against small tables made for the purpose. The fixture copies
 * them into the global unit list and conversion factors, which the functions under test read
 * together with the chosen unit positions in the settings. The later tests build on the earlier
 * ones: a factor or marker from the table and a position within a unit class are what
 * mSubConvertParameterToUnitSystem needs to rewrite a whole parameter. The lead and pitch formula
 * and the fixed code maps need no tables and run without the fixture.
 */
#include "core/units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"

namespace {

// Units of a few types, with the ids the program fixes (10 rev/s, 11 rpm, 41..48 lead and
// pitch, 55 N·m, 56 lb·in, 7 mm, 8 in).
const std::vector<UnitListRecord> kUnits = {
    {1, 1, "NA", "rev", false, true},
    {2, 2, "NA", "rev", false, true},
    {3, 2, "NA", "deg", true, false},
    {7, 3, "M", "mm", true, true},
    {6, 3, "M", "m", false, false},
    {8, 3, "EE", "in", true, false},
    {10, 5, "NA", "rev/s", false, true},
    {11, 5, "NA", "rpm", true, false},
    {21, 6, "M", "mm/s", true, true},
    {22, 6, "EE", "in/s", true, false},
    {12, 4, "NA", "speed", false, false},
    {43, 10, "M", "rev/mm", true, true},
    {41, 10, "M", "mm/rev", false, false},
    {47, 10, "EE", "rev/in", false, false},
    {45, 10, "EE", "in/rev", true, false},
    {55, 12, "M", "N·m", true, true},
    {57, 12, "M", "N·cm", false, false},
    {56, 12, "EE", "lb·in", true, false},
    {58, 12, "EE", "oz·in", false, false},
    {60, 12, "M", "second basic", false, true},
    {55, 12, "M", "second default", true, false},
    {70, 13, "M", "no default", false, false},
    {71, 13, "M", "no default either", false, false},
    {26, 8, "NA", "rev/s²", true, true},
};

// A row holds from, to and factor: 120 rpm times 1/60 is 2 rev/s, and read backwards the factor is
// 60. Two values are markers instead: -1 stands for a reciprocal pair such as mm/rev and rev/mm, 0
// for a pair left to the lead and pitch formula. Other negative factors, like the -2 here, scale
// and then take the reciprocal.
const std::vector<ConversionFactorRecord> kConversions = {
    {5, 6, 2},      {5, 6, 4},  // never reached: the first row decides
    {8, 9, 2},      {9, 8, 5},  // never reached: the row above read backwards comes first
    {41, 43, -1},   {45, 43, 0},        {41, 47, 0},  {12, 12, 3}, {11, 10, 1.0 / 60}, {56, 55, 0.112984829},
    {57, 55, 0.01}, {47, 43, 1 / 25.4}, {70, 71, -2},
};

// Fresh settings with the given unit tables, reset again afterwards.
template <const std::vector<UnitListRecord>& units, const std::vector<ConversionFactorRecord>& conversions>
class UnitTables : public ::testing::Test {
protected:
    // The counts are held apart from the vectors, so they are set from the sizes here. The globals
    // receive copies, which lets a test change a unit or add a row without touching the constant
    // tables of the next test.
    void SetUp() override {
        mSubResetSettings();
        mSubResetSettingsDatabase();
        gUnitList = units;
        gnUnitListCount = static_cast<int16_t>(gUnitList.size());
        gConversionFactors = conversions;
        gnConversionFactorCount = static_cast<int16_t>(gConversionFactors.size());
    }
    void TearDown() override {
        mSubResetSettingsDatabase();
        mSubResetSettings();
    }
};

using Units = UnitTables<kUnits, kConversions>;

}  // namespace

TEST_F(Units, ConversionFactorBothWaysAndMarkers) {
    struct Case {
        int16_t from, to;
        double factor;
    };
    const Case cases[] = {
        {5, 6, 2},    {6, 5, 0.5}, {5, 7, 1},   {7, 7, 1},   {8, 9, 2},          {9, 8, 0.5},  {41, 43, -1},
        {43, 41, -1}, {45, 43, 0}, {43, 45, 0}, {12, 12, 3}, {11, 10, 1.0 / 60}, {10, 11, 60}, {-1, 55, 1},
    };
    // The first row that names the pair in either direction decides, so 9 to 8 is 1/2 from the row
    // 8 to 9 and not 5. A pair without a row gives 1. The marker 0 has to come back unchanged when
    // read backwards, as it has no reciprocal.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mdFctGetConversionFactor(c.from, c.to), c.factor) << c.from << "->" << c.to;

    // The partner is found from either side of the row, and -1 here means that there is none.
    EXPECT_EQ(mnFctGetNonProportionalPartner(41), 43);
    EXPECT_EQ(mnFctGetNonProportionalPartner(43), 41);
    EXPECT_EQ(mnFctGetNonProportionalPartner(45), -1);  // marked 0, not -1
    EXPECT_EQ(mnFctGetNonProportionalPartner(5), -1);
}

TEST_F(Units, BasicUnitsAndFactorsToThem) {
    EXPECT_EQ(mnFctGetBasicUnitID(1), 1);
    EXPECT_EQ(mnFctGetBasicUnitID(4), 10);  // fixed, although unit 12 of type 4 is listed
    // Type 7 has no unit in the list, and 26 is listed under type 8, so this answer is fixed too.
    EXPECT_EQ(mnFctGetBasicUnitID(7), 26);
    EXPECT_EQ(mnFctGetBasicUnitID(12), 55);  // the first of two basic units
    // Type 13 has units, but none is marked basic.
    EXPECT_EQ(mnFctGetBasicUnitID(13), -1);

    int16_t type = 12;
    EXPECT_DOUBLE_EQ(mdFctGetBasicUnitFactor(type, 56), 0.112984829);
    // The type is passed by reference: -1 asks for it to be looked up from the unit and written
    // back. An unknown unit leaves it at -1 and gives the neutral factor 1.
    type = -1;
    EXPECT_DOUBLE_EQ(mdFctGetBasicUnitFactor(type, 57), 0.01);
    EXPECT_EQ(type, 12);  // taken from the unit
    type = -1;
    EXPECT_DOUBLE_EQ(mdFctGetBasicUnitFactor(type, 999), 1);
    EXPECT_EQ(type, -1);
    // The basic unit itself gives exactly 1, although a row names it to itself with 3.
    type = 4;
    // A plain factor lookup would use such a row, as 12 to 12 giving 3 shows, so the basic unit
    // has to be recognised before the rows are searched.
    gConversionFactors.push_back({10, 10, 3});
    EXPECT_EQ(mdFctGetBasicUnitFactor(type, 10), 1.0);
    type = 5;
    EXPECT_DOUBLE_EQ(mdFctGetBasicUnitFactor(type, 11), 1.0 / 60);

    // A type the caller keeps: -1 is looked up all the same.
    EXPECT_DOUBLE_EQ(mdFctGetBasicUnitFactor(kUnitTypeAny, 57), 0.01);
    EXPECT_DOUBLE_EQ(mdFctGetBasicUnitFactor(kUnitTypeTorque, 56), 0.112984829);
    EXPECT_DOUBLE_EQ(mdFctGetBasicUnitFactor(kUnitTypeAny, 999), 1);
}

TEST_F(Units, UnitTextsAndKinds) {
    EXPECT_EQ(msFctGetUnitText(56), "lb·in");
    EXPECT_EQ(msFctGetUnitText(55), "N·m");  // the first unit of the id
    EXPECT_EQ(msFctGetUnitText(-1), "");
    EXPECT_EQ(msFctGetUnitText(999), "");

    struct Case {
        int16_t id;
        bool linear, rotary;
    };
    const Case cases[] = {{7, true, false},  {21, true, false},  {2, false, true},   {11, false, true},
                          {26, false, true}, {55, false, false}, {999, false, false}};
    // The two answers are not opposites: torque unit 55 and the unknown 999 are neither linear nor
    // rotary.
    for (const Case& c : cases) {
        EXPECT_EQ(mbFctIsLinearUnit(c.id), c.linear) << c.id;
        EXPECT_EQ(mbFctIsRotaryUnit(c.id), c.rotary) << c.id;
    }

    // The 99 shows that the old content of the vector is dropped, not added to.
    std::vector<int16_t> units{99};
    mnFctGetUnitsOfType(4, units);
    // Indexes into the list of the units of types 4, 5 and 6, in list order.
    EXPECT_EQ(units, (std::vector<int16_t>{6, 7, 8, 9, 10}));
    // Type 1 gathers types 1, 2 and 3 in the same way, while type 5 below stands for itself alone.
    // The return value is the number of indexes found.
    mnFctGetUnitsOfType(1, units);
    EXPECT_EQ(units, (std::vector<int16_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mnFctGetUnitsOfType(5, units), 2);
    EXPECT_EQ(units, (std::vector<int16_t>{6, 7}));
    EXPECT_EQ(mnFctGetUnitsOfType(99, units), 0);
    EXPECT_TRUE(units.empty());
}

TEST_F(Units, UnitAtAPositionOfAClass) {
    struct Case {
        int16_t type;
        const char* unitClass;
        int16_t position;
        int16_t unit;
        int16_t positionAfter;
    };
    const Case cases[] = {
        {12, "EE", -1, 56, 0},  // the default's place is written back
        {12, "EE", 1, 58, 1},   {12, "M", -1, 55, 0},
        {12, "M", 2, 60, 2},    {12, "M", 4, -1, 4},     // one past the last unit of the class
        {12, "M", -3, -1, -3},  {13, "M", -1, -1, -1},   // no default among them
        {13, "M", 1, 71, 1},    {12, "NA", -1, -1, -1},  // no unit of the class
        {12, "ee", -1, -1, -1},                          // classes are compared case-sensitively
        {2, "NA", -1, 3, 1},
    };
    // Positions count from 0 among the units of one type and class, in list order: type 12 "M"
    // holds 55, 57, 60 and 55 again, so position 2 is unit 60 and 4 is past the end. Only -1 asks
    // for the default, and the first one marked wins; -3 is simply out of range. A failed search
    // leaves the position as it was.
    for (const Case& c : cases) {
        int16_t position = c.position;
        EXPECT_EQ(mnFctGetUnitIDForSystem(c.type, position, c.unitClass), c.unit)
            << c.type << " " << c.unitClass << " " << c.position;
        EXPECT_EQ(position, c.positionAfter) << c.type << " " << c.unitClass << " " << c.position;
    }
    // The written-back place finds the same unit without looking for the default.
    int16_t position = -1;
    mnFctGetUnitIDForSystem(10, position, "EE");
    // Index 14 counts through the whole list, while the position written back is 1, the second of
    // the two "EE" units of type 10. With the mark gone a search by -1 would fail, so finding 45
    // proves that the position was used.
    gUnitList[14].Default = false;  // in/rev
    EXPECT_EQ(mnFctGetUnitIDForSystem(10, position, "EE"), 45);
}

TEST_F(Units, ChosenPositionsByTypeAndSystem) {
    // Each setting gets a number of its own, so a mix-up of type or system shows in the result.
    gnRotaryLength = 1;
    gnRotaryVelocity = 2;
    gnRotaryAcceleration = 3;
    gnEELinearLength = 4;
    gnMLinearLength = 5;
    gnEELinearVelocity = 6;
    gnMLinearVelocity = 7;
    gnEELinearAcceleration = 8;
    gnMLinearAcceleration = 9;
    gnEEPitchLead = 10;
    gnMPitchLead = 11;
    gnEEWeight = 12;
    gnMWeight = 13;
    gnEETorque = 14;
    gnMTorque = 15;
    gnEEInertia = 16;
    gnMInertia = 17;
    gnEEKt = 18;
    gnMKt = 19;
    gnUnitType22 = 20;
    gnEEUnitType23 = 21;
    gnMUnitType23 = 22;

    struct Case {
        int16_t type;
        int16_t english, metric;          // mnFctGetCurrentUnitPosition with system 0 and 1
        int16_t codeEnglish, codeMetric;  // mnFctGetUnitCode with gnUnits 0 and 1
    };
    const Case cases[] = {
        {2, 1, 1, 1, 1},      {5, 2, 2, 2, 2},      {8, 3, 3, 3, 3},      {3, 4, 5, 4, 5},      {6, 6, 7, 6, 7},
        {9, 8, 9, 8, 9},      {10, 10, 11, 10, 11}, {11, 12, 13, 12, 13}, {12, 14, 15, 14, 15}, {13, 16, 17, 16, 17},
        {17, 18, 19, 18, 19}, {22, -1, -1, 20, 20}, {23, -1, -1, 0, 0},   {14, -1, -1, 0, 0},   {1, -1, -1, 0, 0},
    };
    // The functions differ where a type has no position: mnFctGetCurrentUnitPosition gives -1,
    // mnFctGetUnitCode gives 0. Type 22 is known to the second alone, with one value for both
    // systems. Type 23 gets -1 and 0 although its settings hold 21 and 22.
    for (const Case& c : cases) {
        EXPECT_EQ(mnFctGetCurrentUnitPosition(c.type, 0), c.english) << c.type;
        EXPECT_EQ(mnFctGetCurrentUnitPosition(c.type, 1), c.metric) << c.type;
        gnUnits = 0;
        EXPECT_EQ(mnFctGetUnitCode(c.type), c.codeEnglish) << c.type;
        gnUnits = 1;
        EXPECT_EQ(mnFctGetUnitCode(c.type), c.codeMetric) << c.type;
    }
    // Any system but 0 is metric here; the unit code takes metric only for gnUnits 1.
    EXPECT_EQ(mnFctGetCurrentUnitPosition(12, 2), 15);
    gnUnits = 2;
    EXPECT_EQ(mnFctGetUnitCode(12), 14);
}

TEST_F(Units, FillUnitComboListsAClassAndPicksTheDefault) {
    struct Case {
        int16_t type;
        const char* unitClass;
        int16_t position;
        bool result;
        int16_t positionAfter;
        std::vector<int16_t> ids;
    };
    const Case cases[] = {
        {12, "M", -1, true, 0, {55, 57, 60, 55}},
        {12, "M", 2, true, 2, {55, 57, 60, 55}},
        {12, "M", 4, true, 0, {55, 57, 60, 55}},  // beyond the last entry: the default
        {12, "M", -5, true, 0, {55, 57, 60, 55}},
        {10, "EE", 7, true, 1, {47, 45}},
        {13, "M", -1, true, -1, {70, 71}},  // no default: nothing selected
        {12, "NA", 1, false, -1, {}},
    };
    // The position goes in as the wanted entry and comes out as the selected one. Unlike
    // mnFctGetUnitIDForSystem, an entry out of range falls back to the default: 7 of two "EE"
    // units becomes 1. Entries follow list rows, so unit 55 may stand there twice. The result
    // tells whether the class had units, not whether one is selected, as type 13 shows.
    for (const Case& c : cases) {
        UnitComboEntries combo;
        combo.texts = {"old"};
        int16_t position = c.position;
        EXPECT_EQ(mbFctFillUnitCombo(combo, c.type, c.unitClass, position), c.result) << c.type << c.unitClass;
        EXPECT_EQ(position, c.positionAfter) << c.type << c.unitClass << c.position;
        EXPECT_EQ(combo.listIndex, c.positionAfter) << c.type << c.unitClass << c.position;
        EXPECT_EQ(combo.unitIDs, c.ids) << c.type << c.unitClass;
    }
    UnitComboEntries combo;
    int16_t position = 0;
    mbFctFillUnitCombo(combo, 10, "EE", position);
    EXPECT_EQ(combo.texts, (std::vector<std::string>{"rev/in", "in/rev"}));

    // The combo still holds the two texts from above; a failed fill must empty it and clear the
    // position.
    gUnitList.clear();
    position = 1;
    EXPECT_FALSE(mbFctFillUnitCombo(combo, 12, "M", position));
    EXPECT_EQ(position, -1);
    EXPECT_TRUE(combo.texts.empty());
}

TEST(LeadPitch, FormulaBetweenLeadAndPitchUnits) {
    struct Case {
        int16_t from, to;
        double data;
        double result;
    };
    const Case cases[] = {
        {41, 47, 5, 5.08},                                 // 5 mm/rev is 25.4 / 5 rev/in
        {47, 41, 5.08, 5},       {43, 45, 0.1, 1 / 2.54},  // 0.1 rev/mm is 1 / 2.54 in/rev
        {45, 43, 0.5, 1 / 12.7}, {41, 47, 0, 0},          {41, 45, 5, 0}, {40, 47, 5, 0}, {43, 41, 2, 0},
    };
    // Between a lead and a pitch the result is a reciprocal with the inch factor: 0.5 in/rev is
    // 12.7 mm/rev, hence 1 / 12.7 rev/mm. Data of 0 gives 0 instead of a division by zero. Pairs
    // outside the formula give 0 too: two leads (41 to 45), an unknown unit (40), or lead and
    // pitch of the same length unit (43 to 41), which the marker -1 covers.
    for (const Case& c : cases) {
        ParameterRecord r;
        r.Data = c.data;
        EXPECT_DOUBLE_EQ(mdFctConvertLeadPitch(c.from, c.to, r), c.result) << c.from << "->" << c.to;
    }
}

TEST_F(Units, ConvertParameterIntoAUnitSystem) {
    // These are positions within a class, not unit ids: -1 asks for the default, lb·in, and 1 is
    // the second metric torque unit, N·cm.
    gnEETorque = -1;
    gnMTorque = 1;
    gnRotaryVelocity = 0;
    gnMPitchLead = 0;   // rev/mm
    gnEEPitchLead = 0;  // rev/in
    // Type 13 takes its position from the inertia settings, so 1 selects unit 71.
    gnMInertia = 1;

    struct Case {
        const char* name;
        ParameterRecord before;
        int16_t system;
        ParameterRecord after;
    };
    // Data is converted from the old unit to the new one, while Factor becomes the factor from the
    // new unit to the basic one. So 88.5 stays 88.5 without a row for 56 to 57, yet Factor turns
    // into 0.01. For the factor -2, a value of 4 becomes 1 / (4 * 2) = 0.125; its Factor is 1
    // because type 13 has no basic unit.
    const Case cases[] = {
        {"N·m to the English default",
         {10, 12, 55, 1, 2, 500, "N·m", 900},
         0,
         {10 / 0.112984829, 12, 56, 0.112984829, 2, 500, "lb·in", 900}},
        {"a pair without a row converts with factor 1",
         {88.5, 12, 56, 0.112984829, 0, 0, "lb·in", 0},
         1,
         {88.5, 12, 57, 0.01, 0, 0, "N·cm", 0}},
        {"rotary units have no metric class and fall back to NA",
         {120, 5, 11, 1.0 / 60, 0, 0, "rpm", 0},
         1,
         {2, 5, 10, 1, 0, 0, "rev/s", 0}},
        {"a pair marked -1 is the reciprocal",
         {4, 10, 41, 0, 0, 0, "mm/rev", 0},
         1,
         {0.25, 10, 43, 1, 0, 0, "rev/mm", 0}},
        {"the reciprocal of 0 stays 0", {0, 10, 41, 0, 0, 0, "mm/rev", 0}, 1, {0, 10, 43, 1, 0, 0, "rev/mm", 0}},
        {"a pair marked 0 uses the lead and pitch formula",
         {5, 10, 41, 0, 0, 0, "mm/rev", 0},
         0,
         {5.08, 10, 47, 1 / 25.4, 0, 0, "rev/in", 0}},
        {"another negative factor: reciprocal of the scaled value",
         {4, 13, 70, 0, 0, 0, "no default", 0},
         1,
         {0.125, 13, 71, 1, 0, 0, "no default either", 0}},
    };
    for (const Case& c : cases) {
        ParameterRecord r = c.before;
        mSubConvertParameterToUnitSystem(r, c.system);
        EXPECT_DOUBLE_EQ(r.Data, c.after.Data) << c.name;
        EXPECT_DOUBLE_EQ(r.Factor, c.after.Factor) << c.name;
        // The two computed numbers were compared with rounding tolerance. Putting in the expected
        // ones lets the exact comparison of the whole record check the rest: new unit and text,
        // and the fields that must stay untouched.
        r.Data = c.after.Data;
        r.Factor = c.after.Factor;
        EXPECT_EQ(r, c.after) << c.name;
    }
}

TEST(UnitCodeMaps, FixedMaps) {
    struct Case {
        int16_t id;
        int16_t paired, length;
        bool isPaired;
        int16_t mapped;
    };
    const Case cases[] = {
        {6, 44, -1, false, -1},  {7, 43, -1, false, -1},  {8, 47, -1, false, -1},  {9, 48, -1, false, -1},
        {41, -1, 7, false, -1},  {43, -1, 7, true, -1},   {42, -1, 6, false, -1},  {44, -1, 6, true, -1},
        {45, -1, 8, false, -1},  {47, -1, 8, true, -1},   {46, -1, 9, false, -1},  {48, -1, 9, true, -1},
        {10, -1, -1, false, 26}, {15, -1, -1, false, 31}, {16, -1, -1, false, -1}, {17, -1, -1, false, -1},
        {18, -1, -1, false, 33}, {25, -1, -1, false, 40}, {26, -1, -1, false, -1}, {5, -1, -1, false, -1},
    };
    // The way back is not one to one: 41 and 43 both lead to length unit 7, but 7 leads to 43, so
    // a round trip turns a lead into its pitch. Only the pitch units count as paired. In the last
    // map 10 and 15 move up by 16, 18 and 25 by 15, and 16, 17 and 26 have no counterpart. -1
    // means no answer in all three maps.
    for (const Case& c : cases) {
        EXPECT_EQ(mnFctLengthUnitToPairedUnit(c.id), c.paired) << c.id;
        EXPECT_EQ(mnFctPairedUnitToLengthUnit(c.id), c.length) << c.id;
        EXPECT_EQ(mbFctIsPairedUnit(c.id), c.isPaired) << c.id;
        EXPECT_EQ(mnFctMapUnitCode(c.id), c.mapped) << c.id;
    }
}
