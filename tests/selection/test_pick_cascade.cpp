// The pick dialogs' catalogs and cascade over a small fake catalog.
#include <gtest/gtest.h>

#include <map>

#include "selection/logic/pick_cascade.h"

using namespace selection;

namespace {
// Catalog "A.UDB": Acme (id 3) with families Alpha (10: keys A1, A2) and Beta (11: none);
// Bolt (id 4) with Gamma (12: key G1). "B.UDB" has no manufacturers.
PickSource fakeSource(std::vector<std::string>* calls) {
    PickSource s;
    s.Manufacturers = [calls](const std::string& db) {
        calls->push_back("M " + db);
        return db == "A.UDB" ? PickEntries{{"Acme", "Bolt"}, {3, 4}} : PickEntries{};
    };
    s.Families = [calls](const std::string& db, int16_t m) {
        calls->push_back("F " + db + " " + std::to_string(m));
        if (m == 3) return PickEntries{{"Alpha", "Beta"}, {10, 11}};
        if (m == 4) return PickEntries{{"Gamma"}, {12}};
        return PickEntries{};
    };
    s.Products = [calls](const std::string& db, int16_t m, int16_t f) {
        calls->push_back("P " + db + " " + std::to_string(m) + " " + std::to_string(f));
        if (f == 10) return PickEntries{{"A1", "A2"}, {1, 2}};
        if (f == 12) return PickEntries{{"G1"}, {5}};
        return PickEntries{};
    };
    s.FamilyMotorType = [](const std::string&, const std::string&, const std::string& family) -> int16_t {
        return family == "Gamma" ? 15 : 12;
    };
    return s;
}
}  // namespace

TEST(PickCascade, CatalogsOfferedByMotorType) {
    const std::vector<std::string> all = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB"};
    EXPECT_EQ(PickDatabases(true, 0), all);
    EXPECT_EQ(PickDatabases(true, 1), std::vector<std::string>{"CorvaneSteppers.UDB"});
    EXPECT_EQ(PickDatabases(true, 2), std::vector<std::string>{"CorvaneServos.UDB"});
    EXPECT_EQ(PickDatabases(true, 3), std::vector<std::string>{"CorvaneDirectDrive.UDB"});
    EXPECT_TRUE(PickDatabases(true, 4).empty());
    EXPECT_EQ(PickDatabases(false, 2), std::vector<std::string>{"CorvaneLinear.UDB"});
}

TEST(PickCascade, FirstEntriesArePreselectedAndHandedOver) {
    std::vector<std::string> calls;
    PickCascade c(fakeSource(&calls));
    c.SetDatabases({"A.UDB", "B.UDB"});
    EXPECT_EQ(calls, (std::vector<std::string>{"M A.UDB", "F A.UDB 3", "P A.UDB 3 10"}));
    const PickResult r = c.Okay();
    EXPECT_EQ(r.Database, "A.UDB");
    EXPECT_EQ(r.Manufacturer, "Acme");
    EXPECT_EQ(r.Family, "Alpha");
    EXPECT_EQ(r.ProductKey, "A1");
    EXPECT_EQ(r.MotorType, 12);
    c.ChooseProduct(1);
    EXPECT_EQ(c.Okay().ProductKey, "A2");
}

TEST(PickCascade, ChangesRefillTheListsBelow) {
    std::vector<std::string> calls;
    PickCascade c(fakeSource(&calls));
    c.SetDatabases({"A.UDB", "B.UDB"});
    c.ChooseManufacturer(1);  // Bolt: its family by the manufacturer's ID, not its position
    EXPECT_EQ(c.Families(), std::vector<std::string>{"Gamma"});
    EXPECT_EQ(c.Products(), std::vector<std::string>{"G1"});
    EXPECT_EQ(c.Okay().MotorType, 15);
    c.ChooseManufacturer(0);
    c.ChooseFamily(1);  // Beta has no motors: no product key, no pick
    EXPECT_TRUE(c.Products().empty());
    EXPECT_EQ(c.Product(), -1);
    EXPECT_EQ(c.Okay().ProductKey, "");
    c.ChooseDatabase(1);  // no manufacturers: every list below is empty
    EXPECT_TRUE(c.Manufacturers().empty());
    EXPECT_TRUE(c.Families().empty());
    EXPECT_TRUE(c.Products().empty());
    EXPECT_EQ(c.Okay().ProductKey, "");
}

TEST(PickCascade, NoCatalogsGiveNoPick) {
    std::vector<std::string> calls;
    PickCascade c(fakeSource(&calls));
    c.SetDatabases({});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(c.Okay().ProductKey, "");
}

TEST(PickCascade, AnIndexOutsideItsListChoosesNothing) {
    // Each choice outside its list (below it, one past it, far beyond) leaves that list without a
    // choice and the lists below it empty; nothing outside a list is read.
    const struct {
        const char* list;
        int index;
    } cases[] = {{"catalog", -2}, {"catalog", 2}, {"catalog", 1000}, {"manufacturer", -5}, {"manufacturer", 2},
                 {"family", 2},   {"family", 99}, {"family", -1},    {"product", 2},       {"product", -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.index));
        std::vector<std::string> calls;
        // Ids shorter than the names: a source that lists more names than ids is not trusted either.
        PickSource source = fakeSource(&calls);
        source.Manufacturers = [](const std::string&) { return PickEntries{{"Acme", "Bolt"}, {3}}; };
        PickCascade cascade(source);
        cascade.SetDatabases({"A.UDB", "B.UDB"});
        const std::string list = c.list;
        if (list == "catalog") cascade.ChooseDatabase(c.index);
        if (list == "manufacturer") cascade.ChooseManufacturer(c.index);
        if (list == "family") cascade.ChooseFamily(c.index);
        if (list == "product") cascade.ChooseProduct(c.index);
        const int chosen = list == "catalog"        ? cascade.Database()
                           : list == "manufacturer" ? cascade.Manufacturer()
                           : list == "family"       ? cascade.Family()
                                                    : cascade.Product();
        EXPECT_EQ(chosen, -1);
        EXPECT_EQ(cascade.Okay().ProductKey, "");
        if (list != "product") {
            EXPECT_TRUE(cascade.Products().empty());
        }
    }
    // Bolt has no id in that source: its families are asked with the id of none.
    std::vector<std::string> calls;
    PickSource source = fakeSource(&calls);
    source.Manufacturers = [](const std::string&) { return PickEntries{{"Acme", "Bolt"}, {3}}; };
    PickCascade cascade(source);
    cascade.SetDatabases({"A.UDB"});
    cascade.ChooseManufacturer(1);
    EXPECT_TRUE(cascade.Families().empty());
}
