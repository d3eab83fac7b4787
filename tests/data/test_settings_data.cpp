// Data tests of the shipped settings database "Corvane.Mdb" in the program folder: the unit list,
// the conversion factors, the parameter catalogue and the functionality switches.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Unit {
    int id = 0;
    int type = 0;
    std::string cls;
    std::string text;
    bool isDefault = false;
    bool basic = false;
    bool active = false;
};

struct Conversion {
    int from = 0;
    int to = 0;
    double conv = 0;  // Factor and Divisor combined as the program combines them
};

struct SetupRow {
    int owner = 0;
    int type = 0;
    int status = 0;
    int textId = 0;
    int helpId = 0;
};

bool flag(const SQLite::Column& c, const std::string& what) {
    const int v = c.getInt();
    if (v != -1 && v != 0) ADD_FAILURE() << what << " holds " << v << ", not -1 or 0";
    return v == -1;
}

double combine(double factor, double divisor) {
    if (factor == -1) return -1;
    if (factor == 0 && divisor != 0) return 1 / divisor;
    if (factor != 0 && divisor == 0) return factor;
    if (factor != 0 && divisor != 0) return factor / divisor;
    return 0;
}

struct Settings {
    std::vector<Unit> units;  // every row, in table order
    std::vector<Conversion> conversions;
    std::vector<SetupRow> setup;  // in Index order
    std::vector<std::vector<bool>> switches;

    const Unit* unit(int id) const {
        for (const Unit& u : units)
            if (u.id == id) return &u;
        return nullptr;
    }
    const Unit* activeUnit(int id) const {
        const Unit* u = unit(id);
        return u && u->active ? u : nullptr;
    }
    std::vector<const Unit*> activeOfType(int type, const std::string& cls = "") const {
        std::vector<const Unit*> out;
        for (const Unit& u : units)
            if (u.active && u.type == type && (cls.empty() || u.cls == cls)) out.push_back(&u);
        return out;
    }
    // The basic unit of a type; types 1, 4 and 7 have no units of their own.
    int basicOf(int type) const {
        if (type == 1) return 1;
        if (type == 4) return 10;
        if (type == 7) return 26;
        for (const Unit* u : activeOfType(type))
            if (u->basic) return u->id;
        return -1;
    }
    // The factor from a to b as the program looks it up: the first row naming the pair in either
    // direction; nullopt when no row names it.
    std::optional<double> factor(int a, int b) const {
        for (const Conversion& c : conversions) {
            if (c.from == a && c.to == b) return c.conv;
            if (c.from == b && c.to == a) return c.conv == 0 ? 0 : 1 / c.conv;
        }
        return std::nullopt;
    }
    int rowsNaming(int a, int b) const {
        int n = 0;
        for (const Conversion& c : conversions)
            if ((c.from == a && c.to == b) || (c.from == b && c.to == a)) ++n;
        return n;
    }
    // The factor of a unit to the basic unit of its own type (1 for the basic unit itself).
    std::optional<double> toBasic(int id) const {
        const Unit* u = unit(id);
        if (!u) return std::nullopt;
        const int basic = basicOf(u->type);
        if (basic == id) return 1.0;
        return factor(id, basic);
    }
    std::vector<SetupRow> rowsOf(int owner) const {
        std::vector<SetupRow> out;
        for (const SetupRow& r : setup)
            if (r.owner == owner) out.push_back(r);
        return out;
    }
};

std::filesystem::path programDir() {
    const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

const Settings& shipped() {
    static const Settings settings = [] {
        Settings s;
        if (!std::filesystem::exists(programDir() / "Corvane.Mdb")) return s;
        SQLite::Database db((programDir() / "Corvane.Mdb").string(), SQLite::OPEN_READONLY);
        SQLite::Statement units(
            db, "SELECT ID, Type, Class, Text, \"Default\", BasicUnit, Active FROM UnitList ORDER BY rowid");
        while (units.executeStep()) {
            Unit u;
            u.id = units.getColumn(0).getInt();
            u.type = units.getColumn(1).getInt();
            u.cls = units.getColumn(2).getString();
            u.text = units.getColumn(3).getString();
            const std::string where = "unit " + std::to_string(u.id);
            u.isDefault = flag(units.getColumn(4), where + " Default");
            u.basic = flag(units.getColumn(5), where + " BasicUnit");
            u.active = flag(units.getColumn(6), where + " Active");
            s.units.push_back(u);
        }
        SQLite::Statement conv(db, "SELECT \"From\", \"To\", Factor, Divisor FROM ConversionFactors ORDER BY rowid");
        while (conv.executeStep())
            s.conversions.push_back({conv.getColumn(0).getInt(), conv.getColumn(1).getInt(),
                                     combine(conv.getColumn(2).getDouble(), conv.getColumn(3).getDouble())});
        SQLite::Statement setup(db,
                                "SELECT MechID, UnitID, Status, TextID, HelpID FROM ParameterSetup ORDER BY \"Index\"");
        while (setup.executeStep())
            s.setup.push_back({setup.getColumn(0).getInt(), setup.getColumn(1).getInt(), setup.getColumn(2).getInt(),
                               setup.getColumn(3).getInt(), setup.getColumn(4).getInt()});
        SQLite::Statement sw(
            db, "SELECT DynamicMenu, SafetyFactors, ReportOptions, GraphOptions FROM FunctionalitySettings");
        while (sw.executeStep()) {
            std::vector<bool> row;
            for (int i = 0; i < 4; ++i) row.push_back(flag(sw.getColumn(i), "FunctionalitySettings"));
            s.switches.push_back(row);
        }
        return s;
    }();
    return settings;
}

class SettingsData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(programDir() / "Corvane.Mdb"))
            << "no Corvane.Mdb in CORVANE_PROGRAM_DIR (" << programDir() << ")";
    }
    const Settings& s = shipped();
};

bool near(double actual, double expected, double relative) {
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

constexpr double kTwoPi = 2 * std::numbers::pi;

// ---- unit list ----

struct FixedUnit {
    int id;
    int type;
    const char* cls;
    const char* text;
    bool basic;
    bool active;
};

// The ids that the program names by number, with the meaning it gives them.
const FixedUnit kFixedUnits[] = {
    {1, 2, "NA", "rev", true, true},         // basic rotary length, unit of type-1 parameters
    {6, 3, "M", "m", false, true},           // length unit of 42 and 44
    {7, 3, "M", "mm", true, true},           // basic length, length unit of 41 and 43
    {8, 3, "EE", "in", false, true},         // length unit of 45 and 47
    {9, 3, "EE", "ft", false, true},         // length unit of 46 and 48
    {10, 5, "NA", "rev/s", true, true},      // basic rotary speed
    {11, 5, "NA", "rpm", false, true},       // unit of type-4 parameters, curve and report speeds
    {18, 6, "M", "m/s", false, true},        // speeds of the force-speed curves
    {22, 6, "M", "mm/s", true, true},        // basic linear speed
    {26, 8, "NA", "rev/s²", true, true},     // basic rotary acceleration
    {27, 8, "NA", "rpm/s", false, true},     // unit of type-7 parameters
    {33, 9, "M", "m/s²", false, true},       // actuator catalog acceleration
    {37, 9, "M", "mm/s²", true, true},       // basic linear acceleration
    {41, 10, "M", "mm/rev", false, true},    // lead
    {42, 10, "M", "m/rev", false, false},    // lead, not offered
    {43, 10, "M", "rev/mm", true, true},     // basic pitch
    {44, 10, "M", "rev/m", false, false},    // pitch of a diameter in m
    {45, 10, "EE", "in/rev", false, true},   // lead
    {46, 10, "EE", "ft/rev", false, false},  // lead, not offered
    {47, 10, "EE", "rev/in", false, true},   // pitch of a diameter in in
    {48, 10, "EE", "rev/ft", false, false},  // pitch of a diameter in ft
    {49, 11, "M", "kg", false, true},        // catalog weights, forcer mass
    {51, 11, "M", "N", true, true},          // basic weight
    {55, 12, "M", "N·m", true, true},        // basic torque
    {56, 12, "EE", "lb·in", false, true},    // torque of the English power formula
    {57, 12, "EE", "oz·in", false, true},    // torque unit of the motor model
    {59, 13, "M", "kg·m²", true, true},      // basic inertia
    {62, 14, "M", "g/cm³", true, true},      // metric unit of type-14 parameters
    {63, 14, "EE", "lb/in³", false, true},   // English unit of type-14 parameters
    {66, 16, "NA", "A", true, true},         // currents of the report
    {72, 18, "M", "kW", true, true},         // metric power
    {73, 18, "EE", "hp", false, true},       // English power
    {74, 19, "NA", "%", true, true},         // unit of type-19 parameters
    {75, 20, "NA", "deg", true, true},       // unit of type-20 parameters
    {76, 21, "NA", ":1", true, true},        // unit of type-21 parameters
    {80, 13, "M", "kg·cm²", false, true},    // catalog inertia
    {95, 23, "M", "N", true, true},          // basic force
};

TEST_F(SettingsData, FixedUnitIdsHaveTheirMeaning) {
    for (const FixedUnit& f : kFixedUnits) {
        SCOPED_TRACE("unit " + std::to_string(f.id));
        const Unit* u = s.unit(f.id);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->type, f.type);
        EXPECT_EQ(u->cls, f.cls);
        EXPECT_EQ(u->text, f.text);
        EXPECT_EQ(u->basic, f.basic);
        EXPECT_EQ(u->active, f.active);
    }
}

TEST_F(SettingsData, UnitIdsAreUniqueAndUnitTextsNeedNoRewriting) {
    std::set<int> ids;
    for (const Unit& u : s.units) {
        EXPECT_TRUE(ids.insert(u.id).second) << "unit " << u.id << " twice";
        // The loader trims the text and rewrites "n/..", "../n", "n" and "rev/min" for English.
        const std::string& t = u.text;
        EXPECT_FALSE(t.empty() || t.front() == ' ' || t.back() == ' ') << "unit " << u.id;
        EXPECT_FALSE(t.rfind("n/", 0) == 0 || (t.size() >= 2 && t.compare(t.size() - 2, 2, "/n") == 0) || t == "n" ||
                     t == "rev/min")
            << "unit " << u.id << " \"" << t << "\"";
    }
}

TEST_F(SettingsData, UnitListsPickedByTextHoldEachTextOnce) {
    // The grids list the units of a type (type 1 with 2 and 3, type 4 with 5 and 6) and find the
    // chosen one by its text.
    const std::map<int, std::vector<int>> lists = {{1, {1, 2, 3}}, {4, {4, 5, 6}}};
    for (int type = 1; type <= 24; ++type) {
        std::vector<int> types = lists.count(type) ? lists.at(type) : std::vector<int>{type};
        std::set<std::string> texts;
        for (int t : types)
            for (const Unit* u : s.activeOfType(t))
                EXPECT_TRUE(texts.insert(u->text).second) << "type " << type << ": \"" << u->text << "\" twice";
    }
}

TEST_F(SettingsData, EachTypeHasOneBasicUnitAndEachClassOneDefault) {
    for (int type = 1; type <= 24; ++type) {
        const auto units = s.activeOfType(type);
        if (units.empty()) continue;
        int basics = 0;
        for (const Unit* u : units) basics += u->basic;
        EXPECT_EQ(basics, 1) << "type " << type;
        for (const char* cls : {"M", "EE", "NA"}) {
            const auto ofClass = s.activeOfType(type, cls);
            if (ofClass.empty()) continue;
            int defaults = 0;
            for (const Unit* u : ofClass) defaults += u->isDefault;
            EXPECT_EQ(defaults, 1) << "type " << type << " class " << cls;
        }
    }
}

TEST_F(SettingsData, TypesWithoutChosenUnitUseTheirClassDefaultFirst) {
    // Types 22, 23 and 24 take the first unit of the class where the unit-system change takes
    // the class default: both must be the same unit.
    const std::pair<int, const char*> cases[] = {{22, "NA"}, {23, "M"}, {23, "EE"}, {24, "M"}, {24, "EE"}};
    for (const auto& [type, cls] : cases) {
        const auto units = s.activeOfType(type, cls);
        ASSERT_FALSE(units.empty()) << "type " << type << " " << cls;
        EXPECT_TRUE(units.front()->isDefault) << "type " << type << " " << cls << ": " << units.front()->text;
    }
    EXPECT_EQ(s.activeOfType(22, "NA").front()->id, 77);  // s
    EXPECT_EQ(s.activeOfType(23, "M").front()->id, 95);   // N
}

TEST_F(SettingsData, NeutralTypesBorrowTheBasicUnitsOfTheRotaryTypes) {
    EXPECT_EQ(s.basicOf(2), 1);
    EXPECT_EQ(s.basicOf(5), 10);
    EXPECT_EQ(s.basicOf(8), 26);
    EXPECT_TRUE(s.activeOfType(1).empty());
    EXPECT_TRUE(s.activeOfType(4).empty());
    EXPECT_TRUE(s.activeOfType(7).empty());
}

TEST_F(SettingsData, IdsFollowTheFixedCodeMaps) {
    // Speeds live where the acceleration map reaches them, lengths where the pitch map does, and
    // only the leads and pitches that convert by factor or formula are offered.
    auto in = [](int id, std::initializer_list<std::pair<int, int>> ranges) {
        for (auto [lo, hi] : ranges)
            if (id >= lo && id <= hi) return true;
        return false;
    };
    for (const Unit& u : s.units) {
        if (!u.active) continue;
        bool placed = true;
        if (u.type == 5 || u.type == 6) placed = in(u.id, {{10, 15}, {18, 25}});
        if (u.type == 8 || u.type == 9) placed = in(u.id, {{26, 31}, {33, 40}});
        if (u.type == 3) placed = in(u.id, {{6, 9}});
        if (u.type == 10) placed = u.id == 41 || u.id == 43 || u.id == 45 || u.id == 47;
        EXPECT_TRUE(placed) << "unit " << u.id << " " << u.text << " of type " << u.type;
    }
}

TEST_F(SettingsData, AccelerationUnitIsTheVelocityUnitPerSecond) {
    for (int v = 10; v <= 25; ++v) {
        if (v == 16 || v == 17) continue;
        const Unit* vel = s.activeUnit(v);
        if (!vel) continue;
        const int a = v <= 15 ? v + 16 : v + 15;
        SCOPED_TRACE("velocity " + std::to_string(v) + ", acceleration " + std::to_string(a));
        const Unit* acc = s.activeUnit(a);
        ASSERT_NE(acc, nullptr);
        EXPECT_EQ(acc->type, vel->type + 3);
        EXPECT_EQ(acc->cls, vel->cls);
        const auto fv = s.toBasic(v);
        const auto fa = s.toBasic(a);
        ASSERT_TRUE(fv && fa);
        EXPECT_TRUE(near(*fa, *fv, 1e-12)) << *fa << " vs " << *fv;
    }
}

// ---- conversion factors ----

bool isLeadUnit(int id) { return id == 41 || id == 42 || id == 45 || id == 46; }

TEST_F(SettingsData, EveryUnitReachesItsBasicUnitAndBack) {
    for (const Unit& u : s.units) {
        if (u.basic || isLeadUnit(u.id)) continue;  // leads convert by marker, checked below
        SCOPED_TRACE("unit " + std::to_string(u.id) + " " + u.text);
        const int basic = s.basicOf(u.type);
        ASSERT_NE(basic, -1);
        EXPECT_EQ(s.rowsNaming(u.id, basic), 1);
        const auto there = s.factor(u.id, basic);
        const auto back = s.factor(basic, u.id);
        ASSERT_TRUE(there && back);
        EXPECT_GT(*there, 0);
        EXPECT_NEAR(*there * *back, 1.0, 1e-12);
    }
}

TEST_F(SettingsData, EveryPairOfUnitsOfOneTypeHasOneRowThatAgreesWithTheBasicFactors) {
    for (int type = 1; type <= 24; ++type) {
        const auto units = s.activeOfType(type);
        for (size_t i = 0; i < units.size(); ++i) {
            for (size_t j = i + 1; j < units.size(); ++j) {
                const int a = units[i]->id;
                const int b = units[j]->id;
                SCOPED_TRACE("units " + std::to_string(a) + " and " + std::to_string(b));
                EXPECT_EQ(s.rowsNaming(a, b), 1);
                if (isLeadUnit(a) || isLeadUnit(b)) continue;
                const auto f = s.factor(a, b);
                const auto fa = s.toBasic(a);
                const auto fb = s.toBasic(b);
                ASSERT_TRUE(f && fa && fb);
                EXPECT_TRUE(near(*f, *fa / *fb, 1e-12)) << *f << " vs " << *fa / *fb;
            }
        }
    }
}

TEST_F(SettingsData, NoRowConvertsBetweenTypes) {
    for (const Conversion& c : s.conversions) {
        const Unit* a = s.unit(c.from);
        const Unit* b = s.unit(c.to);
        ASSERT_TRUE(a && b) << c.from << " -> " << c.to << " names a unit that is not in the list";
        EXPECT_EQ(a->type, b->type) << c.from << " -> " << c.to;
        EXPECT_NE(c.from, c.to);
    }
}

struct Spot {
    int from;
    int to;
    double expected;
    double relative;
};

TEST_F(SettingsData, FactorsAgreeWithPublishedValues) {
    const Spot cases[] = {
        {8, 7, 25.4, 1e-15},                 // in -> mm
        {9, 8, 12, 1e-15},                   // ft -> in
        {6, 7, 1000, 1e-15},                 // m -> mm
        {2, 1, 1.0 / 360, 1e-15},            // deg -> rev
        {3, 1, 1 / kTwoPi, 1e-15},           // rad -> rev
        {11, 10, 1.0 / 60, 1e-15},           // rpm -> rev/s
        {10, 11, 60, 1e-15},                 // rev/s -> rpm
        {12, 11, 60 / kTwoPi, 1e-14},        // rad/s -> rpm
        {25, 22, 5.08, 1e-15},               // ft/min -> mm/s
        {18, 25, 196.8503937007874, 1e-12},  // m/s -> ft/min
        {38, 33, 0.0254, 1e-15},             // in/s² -> m/s²
        {53, 51, 4.448221615, 1e-9},         // lb -> N
        {97, 95, 4.448221615, 1e-9},         // lbf -> N
        {49, 51, 9.80665, 1e-15},            // kg -> N
        {53, 49, 0.45359237, 1e-14},         // lb -> kg
        {57, 55, 0.00706155183, 1e-8},       // oz·in -> N·m
        {56, 55, 0.112984829, 1e-8},         // lb·in -> N·m
        {55, 56, 8.850745793, 1e-9},         // N·m -> lb·in
        {83, 56, 12, 1e-14},                 // lb·ft -> lb·in
        {61, 59, 2.9263966e-4, 1e-7},        // lb·in² -> kg·m²
        {64, 61, 386.0885827, 1e-9},         // lb·in·s² -> lb·in² (standard gravity in in/s²)
        {59, 65, 141.6119327, 1e-9},         // kg·m² -> oz·in·s²
        {80, 59, 1e-4, 1e-15},               // kg·cm² -> kg·m²
        {63, 62, 27.6799047, 1e-9},          // lb/in³ -> g/cm³
        {69, 67, 0.112984829, 1e-8},         // lb·in/A -> N·m/A
        {73, 72, 0.745699872, 1e-9},         // hp -> kW
        {79, 77, 60, 1e-15},                 // min -> s
        {82, 81, 4.448221615, 1e-9},         // lbf/A -> N/A
        {47, 43, 1 / 25.4, 1e-15},           // rev/in -> rev/mm
        {41, 45, 1 / 25.4, 1e-15},           // mm/rev -> in/rev
        {44, 43, 0.001, 1e-15},              // rev/m -> rev/mm
        {48, 47, 1.0 / 12, 1e-15},           // rev/ft -> rev/in
    };
    for (const Spot& c : cases) {
        const auto f = s.factor(c.from, c.to);
        ASSERT_TRUE(f) << c.from << " -> " << c.to;
        EXPECT_TRUE(near(*f, c.expected, c.relative)) << c.from << " -> " << c.to << ": " << *f;
    }
}

TEST_F(SettingsData, LeadAndPitchConvertByTheirMarkers) {
    // -1: the reciprocal of the other unit; 0: the 25.4 formula of the lead and pitch conversion.
    const Spot markers[] = {{41, 43, -1, 0}, {43, 41, -1, 0}, {45, 47, -1, 0}, {47, 45, -1, 0},
                            {41, 47, 0, 0},  {47, 41, 0, 0},  {43, 45, 0, 0},  {45, 43, 0, 0}};
    for (const Spot& m : markers) {
        const auto f = s.factor(m.from, m.to);
        ASSERT_TRUE(f) << m.from << " -> " << m.to;
        EXPECT_EQ(*f, m.expected) << m.from << " -> " << m.to;
    }
    // The reciprocal partner is the first -1 row that names the unit.
    auto partner = [&](int id) {
        for (const Conversion& c : s.conversions) {
            if (c.conv != -1) continue;
            if (c.from == id) return c.to;
            if (c.to == id) return c.from;
        }
        return -1;
    };
    EXPECT_EQ(partner(41), 43);
    EXPECT_EQ(partner(43), 41);
    EXPECT_EQ(partner(45), 47);
    EXPECT_EQ(partner(47), 45);
    EXPECT_EQ(partner(42), 44);
    EXPECT_EQ(partner(46), 48);
    // The other factors are plain: no other row holds a marker.
    for (const Conversion& c : s.conversions) {
        if (c.conv > 0) continue;
        EXPECT_TRUE(isLeadUnit(c.from) || isLeadUnit(c.to)) << c.from << " -> " << c.to << " holds " << c.conv;
    }
}

TEST_F(SettingsData, PitchOfALengthUnitIsTheInverseOfThatLength) {
    // 6, 7, 8, 9 and their revolutions-per-length units 44, 43, 47, 48.
    const std::pair<int, int> pairs[] = {{6, 44}, {7, 43}, {8, 47}, {9, 48}};
    for (const auto& [length, pitch] : pairs) {
        const auto fl = s.toBasic(length);
        const auto fp = s.toBasic(pitch);
        ASSERT_TRUE(fl && fp) << length;
        EXPECT_TRUE(near(*fp, 1 / *fl, 1e-15)) << length << " and " << pitch;
    }
}

// ---- parameter catalogue ----

// The unit each row's type resolves to in each system when the chosen positions are the
// defaults: fixed units, the class default, or the first unit where no position is chosen.
struct Derived {
    int ee = -1;
    int m = -1;
    int basicType = 0;
};

std::optional<Derived> derive(const Settings& s, int type) {
    auto pick = [&](int t, const char* cls, bool first) {
        const auto units = s.activeOfType(t, cls);
        for (const Unit* u : units)
            if (first || u->isDefault) return u->id;
        return -1;
    };
    switch (type) {
        case 1: return Derived{1, 1, 2};
        case 4: return Derived{11, 11, 5};
        case 7: return Derived{27, 27, 8};
        case 14: return Derived{63, 62, 14};
        case 19: return Derived{74, 74, 19};
        case 20: return Derived{75, 75, 20};
        case 21: return Derived{76, 76, 21};
        case 2:
        case 5:
        case 8:
        case 22: {
            const int id = pick(type, "NA", type == 22);
            return Derived{id, id, type};
        }
        case 3:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 17:
        case 23:
        case 24: {
            const bool first = type >= 23;
            return Derived{pick(type, "EE", first), pick(type, "M", first), type};
        }
        default: return std::nullopt;
    }
}

TEST_F(SettingsData, EveryParameterHasAUnitInBothSystems) {
    for (const SetupRow& r : s.setup) {
        SCOPED_TRACE("owner " + std::to_string(r.owner) + " text " + std::to_string(r.textId));
        if (r.type == 15) continue;  // dimensionless: no unit, factor 1
        const auto d = derive(s, r.type);
        ASSERT_TRUE(d) << "unit type " << r.type << " gives no unit";
        const int basic = s.basicOf(d->basicType);
        ASSERT_NE(basic, -1);
        for (int id : {d->ee, d->m}) {
            const Unit* u = s.activeUnit(id);
            ASSERT_NE(u, nullptr) << "unit type " << r.type << " resolves to " << id;
            const int ownType = r.type == 1 ? 2 : r.type == 4 ? 5 : r.type == 7 ? 8 : r.type;
            EXPECT_EQ(u->type, ownType);
            EXPECT_TRUE(id == basic || s.rowsNaming(id, basic) == 1) << id << " has no factor to " << basic;
        }
        EXPECT_NE(s.unit(d->ee)->cls, "M");
        EXPECT_NE(s.unit(d->m)->cls, "EE");
    }
}

// Unit types of the parameters of each owner, in parameter order, as the calculations read them.
constexpr int kLen = 3, kWgt = 11, kDen = 14, kOne = 15, kEff = 19, kAng = 20, kRat = 21, kTrq = 12, kIne = 13,
              kPit = 10;
const std::map<int, std::vector<int>> kParameterTypes = {
    {0, {kLen, kWgt, kLen, kDen, kOne, kLen, kWgt, kLen, kDen, kWgt, kEff, kTrq}},   // belt-pulley
    {1, {kLen, kWgt, kOne, kLen, kWgt, kWgt, kOne, kEff, kWgt, kAng, kIne}},         // conveyor
    {2, {kLen, kLen, kLen, kWgt, kDen}},                                             // coupling
    {3, {kLen, kLen, kWgt, kDen}},                                                   // disk
    {4, {kEff, kIne, kRat, kWgt}},                                                   // gearbox
    {5, {kLen, kLen, kDen, kPit, kEff, kOne, kTrq, kWgt, kWgt, kAng, kIne, 4}},      // leadscrew
    {6, {kLen, kLen, kWgt, kLen, kDen, kPit, kEff, kOne, kWgt, kAng, kIne}},         // rack-pinion
    {7, {kEff, kIne, kRat, kWgt, kLen, kLen, kDen, 5}},                              // rotary table
    {9, {kLen, kLen, kLen, kDen, kOne, kLen, kLen, kLen, kDen, kWgt, kTrq}},         // nip roll
    {61, {kLen, kLen, kLen, kDen, kOne, kLen, kLen, kLen, kDen, kWgt, kTrq}},        // centre winder
    {62, {kLen, kLen, kLen, kDen, kOne, kLen, kLen, kLen, kDen, kWgt, kTrq}},        // surface winder
    {65, {kIne, kTrq, kRat, kEff}},                                                  // generic
    {66, {kRat, kIne, kTrq, kEff, kWgt, kTrq, kTrq, 5}},                             // gear reducer
    {67, {kIne, kOne, kLen, kPit, kEff, kOne, kWgt, kTrq, kWgt, 6, 9, kAng, kWgt}},  // linear actuator
    {20, {kWgt}},
    {21, {kLen, kLen, kDen}},
    {22, {kLen, kLen, kLen, kDen}},
    {23, {kLen, kLen, kLen, kDen}},
    {24, {kIne}},
    {25, {kWgt, 23}},
    {26, {kLen, kLen, kDen}},
    {27, {kLen, kLen, kLen, kDen}},
    {28, {kLen, kLen, kLen, kDen}},
    {201, {6, 23, 23, kWgt, 23, 24, kWgt}},  // linear motor
    {30, {4, 4, 22, 7, 1, kOne, kOne}},      // motion segment
    {40, {4, 22, 1, 22, 22, 22}},            // quick setup
};
const std::vector<int> kRotaryMotorTypes = {5, kTrq, kTrq, kIne, 17, kWgt, kIne, kRat, kIne, kWgt};

TEST_F(SettingsData, OwnersHaveTheParameterListsTheCalculationsRead) {
    auto typesOf = [&](int owner) {
        std::vector<int> types;
        for (const SetupRow& r : s.rowsOf(owner)) types.push_back(r.type);
        return types;
    };
    for (const auto& [owner, types] : kParameterTypes) EXPECT_EQ(typesOf(owner), types) << "owner " << owner;
    for (int motor : {10, 11, 12, 13, 14, 15, 16, 17, 18, 200})
        EXPECT_EQ(typesOf(motor), kRotaryMotorTypes) << "motor " << motor;
    // Every row belongs to one of these owners.
    for (const SetupRow& r : s.setup)
        EXPECT_TRUE(kParameterTypes.count(r.owner) || (r.owner >= 10 && r.owner <= 18) || r.owner == 200)
            << "owner " << r.owner;
}

TEST_F(SettingsData, ParametersThatACalculationDividesByMustBeEntered) {
    // A zero ratio of a gearbox or gear reducer ends the chain walk; a leadscrew or actuator
    // without a lead has no conversion; a belt-pulley or conveyor without its motor pulley diameter
    // and a roller without its driven diameter cannot turn speed into travel.
    const std::pair<int, int> required[] = {{4, 2}, {66, 0}, {5, 3},  {67, 3}, {0, 0},
                                            {1, 0}, {9, 0},  {61, 0}, {62, 5}, {6, 0}};
    for (const auto& [owner, k] : required) {
        const auto rows = s.rowsOf(owner);
        ASSERT_LT(static_cast<size_t>(k), rows.size()) << owner;
        EXPECT_EQ(rows[k].status, 0) << "owner " << owner << " parameter " << k;
    }
    for (const SetupRow& r : s.setup) EXPECT_TRUE(r.status >= 0 && r.status <= 3) << "owner " << r.owner;
    // The linear-motor weight that an application file without it gets matches its row.
    const auto linear = s.rowsOf(201);
    ASSERT_EQ(linear.size(), 7u);
    EXPECT_EQ(linear[6].type, 11);
    EXPECT_EQ(linear[6].status, 1);
    EXPECT_EQ(linear[6].textId, 50);
    EXPECT_EQ(linear[6].helpId, 0);
}

TEST_F(SettingsData, EveryParameterLabelIsInTheTextTable) {
    const std::filesystem::path tsv = std::filesystem::path(__FILE__).parent_path() / "../../data/texts/texts.tsv";
    std::ifstream in(tsv);
    ASSERT_TRUE(in) << tsv;
    std::set<int> ids;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        ids.insert(std::stoi(line.substr(0, line.find('\t'))));
    }
    std::set<int> missing;
    for (const SetupRow& r : s.setup)
        if (!ids.count(r.textId)) missing.insert(r.textId);
    std::string list;
    for (int id : missing) list += " " + std::to_string(id);
    EXPECT_TRUE(missing.empty()) << "label texts missing from texts.tsv:" << list;
}

TEST_F(SettingsData, FunctionalitySettingsSwitchEverythingOn) {
    ASSERT_FALSE(s.switches.empty());
    EXPECT_EQ(s.switches.front(), std::vector<bool>(4, true));
}

}  // namespace
