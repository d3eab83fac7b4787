// The gear reducer picker's query, filter values and element over a fixture catalog.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/text_ids.h"
#include "core/texts.h"

#include "design/pickers/gear_catalog.h"
#include "design/pickers/picker_support.h"
#include "pickers/picker_fixture.h"

namespace {

using namespace picker_test;

// Frame size, ratio and backlash are TEXT columns, so numeric order has to be made by the picker,
// not by the column type. The schema is kept apart from the rows because some tests fill it with
// rows of their own.
constexpr const char* kGearSchema =
    "CREATE TABLE tblAllParts (PartNumber TEXT, Model TEXT, FrameSize TEXT, GearboxRatio TEXT, txtBacklash TEXT,"
    " GearboxInertia REAL, Friction REAL, Efficiency REAL, Weight REAL, NominalTorque REAL, MaxOutputTorque REAL,"
    " MaxVelocityLimit REAL);";

// Holds a catalog of four parts, opened read-only for each test. P-200 and P-400 differ in their
// model alone, so a filter on the other three columns finds both.
class GearCatalog : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        // Inserted out of part-number order; frame sizes 10, 9 and 100 as numbers and as text.
        makeDatabase("Gearboxes.udb", std::string(kGearSchema) +
                                          "INSERT INTO tblAllParts VALUES"
                                          " ('P-300', 'RA', '100', '7.5', '9', 4, 1, 90, 9, 200, 360, 50),"
                                          " ('P-100', 'PL', '10', '10', '100', 2, 0.5, 95, 3, 40, 72, 100),"
                                          " ('P-200', 'PL', '9', '5', '10', 1, 0.25, 97, 2, 30, 54, 120),"
                                          " ('P-400', 'O''Neil', '9', '5', '10', 1, 0.25, 97, 2, 30, 54, 120);");
        ASSERT_TRUE(db.open(dir.file("Gearboxes.udb"), platform::db::Database::Mode::ReadOnly));
    }
    // Reduces a query to its part numbers in the order returned. The query's own result is not
    // checked, so a failed query shows up as an empty list.
    std::vector<std::string> query(const GearboxFilter& filter, bool active = true) {
        std::vector<GearboxRowRecord> rows;
        mbFctQueryGearboxes(db, filter, active, rows);
        std::vector<std::string> parts;
        for (const auto& r : rows) parts.push_back(r.PartNumber);
        return parts;
    }
    platform::db::Database db;
};

// The four filter fields are model, frame size, ratio and backlash; an empty one does not
// restrict, and those filled must all match. Frame size 100 belongs to P-300, an RA, so together
// with model PL it finds nothing.
TEST_F(GearCatalog, TheFiltersNarrowTheListInPartNumberOrder) {
    using V = std::vector<std::string>;
    struct Case {
        GearboxFilter filter;
        V parts;
    };
    // The insertion order starts with P-300, so the first case also proves the sort by part
    // number. The last case must look for a model with exactly that odd name and find none; were
    // the text spliced into the statement, it would list all four parts.
    const Case cases[] = {
        {{}, {"P-100", "P-200", "P-300", "P-400"}},
        {{"PL", "", "", ""}, {"P-100", "P-200"}},
        {{"PL", "100", "", ""}, {}},  // a frame size of another model
        {{"", "9", "5", "10"}, {"P-200", "P-400"}},
        {{"", "", "7.5", ""}, {"P-300"}},     // the ratio as shown
        {{"O'Neil", "", "", ""}, {"P-400"}},  // a quote in a value is bound, not spliced
        {{"x' OR '1'='1", "", "", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.Model + "/" + c.filter.FrameSize + "/" + c.filter.GearboxRatio);
        EXPECT_EQ(query(c.filter), c.parts);
    }
    // Before the boxes are filled the choices are ignored.
    EXPECT_EQ(query({"PL", "100", "", ""}, false), (V{"P-100", "P-200", "P-300", "P-400"}));
}

// The values are taken from rows already read, not from a new query, so they depend on the row
// order for the model and on the sort rule of the box for the rest.
TEST_F(GearCatalog, FilterValuesAreDistinctAndSortedAsEachBoxSays) {
    std::vector<GearboxRowRecord> rows;
    ASSERT_TRUE(mbFctQueryGearboxes(db, {}, false, rows));
    using V = std::vector<std::string>;
    // The rows come in part-number order, PL, PL, RA, O'Neil, and each model is kept where it
    // first appears.
    EXPECT_EQ(mFctGearboxFilterValues(rows, GearboxFilterField::Model), (V{"PL", "RA", "O'Neil"}));  // first met
    // Frame size and ratio are compared as numbers, so 9 stands before 10, and the ratio 5, held
    // by two parts, is listed once.
    EXPECT_EQ(mFctGearboxFilterValues(rows, GearboxFilterField::FrameSize), (V{"9", "10", "100"}));
    EXPECT_EQ(mFctGearboxFilterValues(rows, GearboxFilterField::Ratio), (V{"5", "7.5", "10"}));
    // Backlash is compared as text: 10 is a prefix of 100 and comes before it, and 9 comes last
    // because its first character is higher than 1.
    EXPECT_EQ(mFctGearboxFilterValues(rows, GearboxFilterField::Backlash), (V{"10", "100", "9"}));
}

// The count limits the sort to the first entries of the list, and the flag chooses between number
// and text order.
TEST_F(GearCatalog, TheSortTakesTheCountAndTheNumericFlag) {
    std::vector<std::string> list{"10", "9", "100", "1"};
    // Only 10, 9 and 100 are sorted; the 1 lies behind the count of 3 and stays last although it
    // is the smallest.
    mSubSortFilterValues(list, 3, true);
    EXPECT_EQ(list, (std::vector<std::string>{"9", "10", "100", "1"}));
    // A count of 0 means the whole list, not none of it, so now the 1 moves to the front.
    mSubSortFilterValues(list, 0, false);
    EXPECT_EQ(list, (std::vector<std::string>{"1", "10", "100", "9"}));
}

TEST_F(GearCatalog, AMissingTableListsNothing) {
    makeDatabase("Other.udb", "CREATE TABLE Parts (PartNumber TEXT);");
    platform::db::Database other;
    ASSERT_TRUE(other.open(dir.file("Other.udb"), platform::db::Database::Mode::ReadOnly));
    // A row is put in beforehand to show that a failed query empties the list instead of leaving
    // the rows of an earlier catalog on display.
    std::vector<GearboxRowRecord> rows{{"stale", "", "", "", ""}};
    EXPECT_FALSE(mbFctQueryGearboxes(other, {}, true, rows));
    EXPECT_TRUE(rows.empty());
}

// Checks the two steps together: the read fills a plain value struct from the catalog, and the
// build turns it into an element in the units of the current system.
TEST_F(GearCatalog, TheElementCarriesThePartsValuesInTheUnitsOfItsParameters) {
    // P-100: ratio 10, 2 kg·cm², 0.5 N·m, 95 %, 3 kg, 40 and 72 N·m, 100 rev/s.
    struct Case {
        int16_t units;
        double inertia, friction, weight, nominal, maximum, speed;
    };
    // The speed is stored in rev/s and carried in rpm in both systems, 100 x 60 = 6000. The mass
    // of 3 kg is carried as a weight, in N or in lb.
    const Case cases[] = {
        // kg·m², N·m, N, N·m, N·m, rpm
        {1, 2e-4, 0.5, 3 * kKilogramWeight, 40, 72, 6000},
        // lb·in·s², lb·in, lb, lb·in, lb·in, rpm
        {0, 2e-4 / kPoundInch, 0.5 / kPoundInch, 3 * kKilogramWeight / kPoundForce, 40 / kPoundInch, 72 / kPoundInch,
         6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // Neither call takes a unit argument, so the global has to be set before them.
        gnUnits = c.units;
        GearboxValues v;
        ASSERT_TRUE(mSubReadGearboxData(db, "P-100", v));
        const MechanismRecord m = mFctBuildGearboxElement("P-100", v);
        EXPECT_EQ(m.Identifier, 66);
        EXPECT_EQ(m.Manufacturer, "Corvane - Motivara Div.");
        EXPECT_EQ(m.ProductKey, "P-100");
        // Listed in parameter order: ratio, inertia, friction, efficiency, weight, nominal torque,
        // maximum torque, speed. Ratio and efficiency have no unit to convert and are the same in
        // both systems.
        const double expected[] = {10, c.inertia, c.friction, 95, c.weight, c.nominal, c.maximum, c.speed};
        // The tolerance grows with the value above 1 and stays at 1e-9 below it, where the inertia
        // lies.
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_NEAR(m.Parameters[k].Data, expected[k], 1e-9 * std::max(1.0, expected[k])) << "parameter " << k;
    }
}

// The same struct is used for both reads. If a failed read left it alone, the element built next
// would carry the values of P-300 under another part number.
TEST_F(GearCatalog, APartNotFoundKeepsNoValuesOfThePreviousPart) {
    GearboxValues v;
    ASSERT_TRUE(mSubReadGearboxData(db, "P-300", v));
    EXPECT_EQ(v.Ratio, 7.5);
    EXPECT_FALSE(mSubReadGearboxData(db, "P-999", v));
    EXPECT_EQ(v.Ratio, 0);
    EXPECT_EQ(v.Inertia, 0);
    EXPECT_EQ(v.MaxVelocity, 0);
}

// One value is spoilt per case, and the read must refuse the whole part. Zero is refused for
// ratio, efficiency and speed, and an efficiency above 100 is refused as well.
TEST_F(GearCatalog, APartWithADamagedValueIsRefusedNamingThePartAndTheField) {
    // P-100 with one value spoilt; a text "nan" or "inf" reads as that number.
    const struct {
        const char* column;
        const char* value;
        const char* shown;
    } cases[] = {
        {"GearboxRatio", "'0'", "0"},
        {"GearboxRatio", "'nan'", "NaN"},
        {"GearboxInertia", "-2", "-2"},
        {"Friction", "'inf'", "inf"},
        {"Efficiency", "0", "0"},
        {"Efficiency", "120", "120"},
        {"Weight", "9e999", "inf"},
        {"NominalTorque", "'-inf'", "-inf"},
        {"MaxOutputTorque", "-0.5", "-0.5"},
        {"MaxVelocityLimit", "0", "0"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        platform::db::Database damaged;
        // This catalog holds P-100 alone, so rowid 1 is that part.
        ASSERT_TRUE(openSpoilt("Damaged" + std::to_string(n++) + ".udb",
                               std::string(kGearSchema) +
                                   "INSERT INTO tblAllParts VALUES"
                                   " ('P-100', 'PL', '10', '10', '100', 2, 0.5, 95, 3, 40, 72, 100);",
                               "tblAllParts", c.column, c.value, "rowid = 1", damaged));
        GearboxValues v;
        // Set beforehand so that the 0 expected below can only come from the read clearing the
        // struct.
        v.Ratio = 4;
        PickerFailure failure;
        EXPECT_FALSE(mSubReadGearboxData(damaged, "P-100", v, failure));
        EXPECT_EQ(failure.number, kErrCatalogValueRefused);
        EXPECT_EQ(failure.description,
                  msFctGetResText(kTextCatalogValueRefused) + " P-100: " + c.column + " = " + c.shown);
        EXPECT_EQ(v.Ratio, 0);  // nothing of the part is handed on
    }
    // The sound part reads without a failure; one not found has no failure to show.
    GearboxValues v;
    PickerFailure failure;
    EXPECT_TRUE(mSubReadGearboxData(db, "P-100", v, failure));
    EXPECT_FALSE(mSubReadGearboxData(db, "P-999", v, failure));
    EXPECT_EQ(failure.number, 0);
}

// Seeded, bounded: mutated catalogs read as the picker reads them (list, filter values, every
// listed part). A part is taken only with every value of its element a finite number above 0;
// nothing else stops the reads.
TEST_F(GearCatalog, MutatedCatalogsHandOnlySoundParts) {
    // A fixed seed gives the same mutations on each run of the same build, so a failing round can
    // be repeated.
    std::mt19937 random(35031);
    // PartNumber and Model are among the columns so that the key and a filter value get spoilt
    // too, not just the numbers.
    const std::vector<std::string> columns = {"GearboxRatio", "GearboxInertia", "Friction",        "Efficiency",
                                              "Weight",       "NominalTorque",  "MaxOutputTorque", "MaxVelocityLimit",
                                              "PartNumber",   "Model"};
    int taken = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string name = "Mutant" + std::to_string(round) + ".udb";
        // The rows are inserted before the spoiling statements run, which need rows to change.
        makeScratchDatabase(name, std::string(kGearSchema) +
                                      "INSERT INTO tblAllParts VALUES"
                                      " ('P-300', 'RA', '100', '7.5', '9', 4, 1, 90, 9, 200, 360, 50),"
                                      " ('P-100', 'PL', '10', '10', '100', 2, 0.5, 95, 3, 40, 72, 100),"
                                      " ('P-200', 'PL', '9', '5', '10', 1, 0.25, 97, 2, 30, 54, 120);" +
                                      SpoilingSql(random, "tblAllParts", columns, 3));
        platform::db::Database mutant;
        ASSERT_TRUE(mutant.open(dir.file(name), platform::db::Database::Mode::ReadOnly));
        std::vector<GearboxRowRecord> rows;
        // The result is not checked: if the query fails the list is empty and the round simply has
        // no parts to read.
        mbFctQueryGearboxes(mutant, {}, false, rows);
        // The values are dropped; the calls are there so that the number sort meets the mutated
        // texts.
        for (GearboxFilterField f : {GearboxFilterField::Model, GearboxFilterField::FrameSize,
                                     GearboxFilterField::Ratio, GearboxFilterField::Backlash})
            mFctGearboxFilterValues(rows, f);
        for (const GearboxRowRecord& row : rows) {
            GearboxValues v;
            PickerFailure failure;
            // The part number comes from the mutated row itself, so the read also meets keys that
            // were spoilt.
            if (!mSubReadGearboxData(mutant, row.PartNumber, v, failure)) {
                ++refused;
                continue;
            }
            ++taken;
            const MechanismRecord m = mFctBuildGearboxElement(row.PartNumber, v);
            // The check is made on the finished element, after the unit conversion, so a value
            // that became infinite or 0 on the way would be caught too.
            for (std::size_t k = 0; k < 8; ++k)
                EXPECT_TRUE(std::isfinite(m.Parameters[k].Data) && m.Parameters[k].Data > 0)
                    << row.PartNumber << " parameter " << k << " = " << m.Parameters[k].Data;
            // Parameter 3 is the efficiency in percent, the one value here with an upper limit.
            EXPECT_LE(m.Parameters[3].Data, 100);
        }
    }
    // Both outcomes must occur at least once; otherwise the loop could pass without having tested
    // the check on parts taken or the refusal.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
