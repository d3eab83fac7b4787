// Catalog lookups of the pick and filter dialogs and the manufacturer list of all user catalogs.
#include "catalog/catalog_lookups.h"
#include "catalog_fixture.h"

using namespace catalog_test;

namespace {

// MotorFamilies rows hold ID, name, manufacturer ID and motor type, so (6, 'CSM', 2, 200) is
// acme's CSM of type 200. CSM stands twice under manufacturer 1 with types 12 and 15, and once
// under 2. Rows are out of name order and mixed in case, so a list in insertion, ID or plain byte
// order fails the tests below. The doubled quote is SQL for one: manufacturer 4 is Q'uote.
const char* const kMakers = R"sql(
INSERT INTO ManufacturerInfo VALUES (3, 'Zeta'), (1, 'Corvane'), (2, 'acme'), (4, 'Q''uote');
INSERT INTO MotorFamilies VALUES
    (1, 'CSX', 1, 12), (2, 'CSM', 1, 12), (3, 'CSM', 1, 15), (4, '', 1, 12), (5, 'CST', 2, 15),
    (6, 'CSM', 2, 200), (7, 'Q"F', 4, 201);
INSERT INTO MotorData (ID, ProductKey, Manufacturer, MotorFamily) VALUES
    (11, 'b-200', 1, 2), (12, 'A-100', 1, 2), (13, 'c-300', 1, 2), (14, 'A-050', 1, 1), (15, 'a-150', 1, 2);
)sql";

class Lookups : public CatalogTest {
protected:
    // Leftover entries: a lookup that appended instead of replacing would still show them in the
    // exact comparisons.
    std::vector<std::string> texts = {"old", "old"};
    std::vector<int16_t> ids = {9, 9};
};

}  // namespace

TEST_F(Lookups, ManufacturersFamiliesAndProductsInTheirOrder) {
    useCatalog(kMakers);
    // The count leaves out the spare entry that ends both lists: 4 manufacturers give 5 entries.
    EXPECT_EQ(mnFctGetManufacturerList("Test.UDB", gsUserDatabases, goUserDatabases, texts, ids), 4);
    EXPECT_EQ(texts, (std::vector<std::string>{"acme", "Corvane", "Q'uote", "Zeta", ""}));
    EXPECT_EQ(ids, (std::vector<int16_t>{2, 1, 4, 3, 0}));

    // Duplicate names are both listed; an empty name is an entry too.
    EXPECT_EQ(mnFctGetFamilyList("Test.UDB", gsUserDatabases, goUserDatabases, 1, texts, ids), 4);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "CSM", "CSM", "CSX", ""}));
    // Only the IDs tell the two CSM entries apart; the leading 4 belongs to the family with the
    // empty name, the closing 0 to the spare entry.
    EXPECT_EQ(ids, (std::vector<int16_t>{4, 2, 3, 1, 0}));

    // Product keys in key order without regard to case.
    EXPECT_EQ(mnFctGetProductList("Test.UDB", gsUserDatabases, goUserDatabases, 1, 2, texts, ids), 4);
    // A-050 is missing because it belongs to family 1, not to the requested family 2.
    EXPECT_EQ(texts, (std::vector<std::string>{"A-100", "a-150", "b-200", "c-300", ""}));
    EXPECT_EQ(ids, (std::vector<int16_t>{12, 15, 11, 13, 0}));
}

TEST_F(Lookups, ListsThatFindNothing) {
    makeCatalog("Empty.UDB", "");
    makeCatalog("NoTables.UDB", "", false);
    openUserCatalogs({"Empty.UDB", "NoTables.UDB"});
    // NotListed.UDB is neither made nor opened, and must give the same result as a catalog without
    // rows.
    for (const char* catalog : {"Empty.UDB", "NoTables.UDB", "NotListed.UDB"}) {
        SCOPED_TRACE(catalog);
        EXPECT_EQ(mnFctGetManufacturerList(catalog, gsUserDatabases, goUserDatabases, texts, ids), 0);
        // Even an empty result keeps the spare entry, so callers find one element rather than
        // none.
        EXPECT_EQ(texts, std::vector<std::string>{""});
        EXPECT_EQ(ids, std::vector<int16_t>{0});
        EXPECT_EQ(mnFctGetProductList(catalog, gsUserDatabases, goUserDatabases, 1, 1, texts, ids), 0);
        EXPECT_EQ(texts, std::vector<std::string>{""});
    }
}

TEST_F(Lookups, EmptyValuesLeaveTheirEntryEmpty) {
    // 40000 does not fit the int16_t of the ID list, whose largest value is 32767.
    useCatalog("INSERT INTO ManufacturerInfo VALUES (NULL, 'NoId'), (5, NULL), (40000, 'Overflow');");
    EXPECT_EQ(mnFctGetManufacturerList("Test.UDB", gsUserDatabases, goUserDatabases, texts, ids), 3);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "NoId", "Overflow", ""}));
    // The missing ID and the overflowing one both become 0, the same value as the spare entry's,
    // so an ID of 0 does not mark the end of the list; the returned count does.
    EXPECT_EQ(ids, (std::vector<int16_t>{5, 0, 0, 0}));
}

TEST_F(Lookups, MotorTypesOfTheFamilies) {
    useCatalog(kMakers);
    std::vector<std::string> families;
    std::vector<int16_t> types;
    // All manufacturers: each family name once (the first row's type), empty names left out.
    EXPECT_EQ(mnFctGetMotorTypes("Test.UDB", gsUserDatabases, goUserDatabases, families, types, "", false), 4);
    // The order is that of the rows, not of the names. Row 3 (CSM, 15) and row 6 (CSM, 200) are
    // dropped because row 2 already gave CSM with type 12.
    EXPECT_EQ(families, (std::vector<std::string>{"CSX", "CSM", "CST", "Q\"F", ""}));
    EXPECT_EQ(types, (std::vector<int16_t>{12, 12, 15, 201, 0}));

    EXPECT_EQ(mnFctGetMotorTypes("Test.UDB", gsUserDatabases, goUserDatabases, families, types, "ACME", false), 2);
    EXPECT_EQ(families, (std::vector<std::string>{"CST", "CSM", ""}));
    // Restricted to acme, CSM takes 200 from row 6, since rows of other manufacturers no longer
    // count as earlier ones.
    EXPECT_EQ(types, (std::vector<int16_t>{15, 200, 0}));

    // Appending keeps the earlier entries and adds only new names.
    EXPECT_EQ(mnFctGetMotorTypes("Test.UDB", gsUserDatabases, goUserDatabases, families, types, "Corvane", true), 3);
    EXPECT_EQ(families, (std::vector<std::string>{"CST", "CSM", "CSX", ""}));
    // Corvane's CSM does not overwrite acme's 200; only CSX is new and goes in before the spare
    // entry. The result 3 is the length of the whole list, not the number added.
    EXPECT_EQ(types, (std::vector<int16_t>{15, 200, 12, 0}));

    // A manufacturer the catalog does not hold.
    EXPECT_EQ(mnFctGetMotorTypes("Test.UDB", gsUserDatabases, goUserDatabases, families, types, "Nobody", true), 3);
    EXPECT_EQ(families.size(), 4u);
    EXPECT_EQ(mnFctGetMotorTypes("Test.UDB", gsUserDatabases, goUserDatabases, families, types, "Nobody", false), 0);
    EXPECT_EQ(families, std::vector<std::string>{""});
}

TEST_F(Lookups, MotorTypesStopAtTheFirstUnreadableValue) {
    useCatalog(
        "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane');"
        "INSERT INTO MotorFamilies VALUES (1, 'A', 1, 12), (2, 'B', 1, NULL), (3, 'C', 1, 15);");
    std::vector<std::string> families;
    std::vector<int16_t> types;
    EXPECT_EQ(mnFctGetMotorTypes("Test.UDB", gsUserDatabases, goUserDatabases, families, types, "", false), 1);
    // B's NULL type ends the reading: A stays, and C is not reached although its own type is
    // readable.
    EXPECT_EQ(families, (std::vector<std::string>{"A", ""}));
    EXPECT_EQ(types, (std::vector<int16_t>{12, 0}));
}

TEST_F(Lookups, MotorTypeOfOneFamily) {
    useCatalog(kMakers);
    struct Case {
        const char* manufacturer;
        const char* family;
        int16_t type;
    };
    // Names match without regard to case, and of Corvane's two CSM rows the first gives the type,
    // 12. CST exists, but under acme, so asking for it under Corvane gives -1.
    for (const Case& c : std::vector<Case>{{"Corvane", "CSX", 12},
                                           {"corvane", "csm", 12},
                                           {"acme", "CSM", 200},
                                           {"Corvane", "CST", -1},
                                           {"Nobody", "CSX", -1},
                                           {"Q'uote", "Q\"F", 201}}) {
        SCOPED_TRACE(std::string(c.manufacturer) + "/" + c.family);
        EXPECT_EQ(mnFctGetFamilyMotorType("Test.UDB", gsUserDatabases, goUserDatabases, c.manufacturer, c.family),
                  c.type);
    }
    EXPECT_EQ(mnFctGetFamilyMotorType("Missing.UDB", gsUserDatabases, goUserDatabases, "Corvane", "CSX"), -1);
}

TEST_F(Lookups, ManufacturerListOfAllUserCatalogsIsBuiltOnce) {
    makeCatalog("One.UDB", "INSERT INTO ManufacturerInfo VALUES (1, 'Corvane'), (2, 'abc'), (3, NULL);");
    makeCatalog("Two.UDB", "INSERT INTO ManufacturerInfo VALUES (1, 'ABC'), (2, 'Corvane'), (3, 'Bravo');");
    openUserCatalogs({"One.UDB", "Two.UDB", "Missing.UDB"});
    mSubBuildManufacturerList();
    EXPECT_TRUE(gbManufacturersListed);
    // Corvane occurs in both catalogs and counts once, the NULL name is left out, and Missing.UDB
    // adds nothing: Corvane, abc, ABC and Bravo remain.
    EXPECT_EQ(gnNumberOfManufacturers, 4);
    // Unlike the lists of a single catalog, this one distinguishes case: ABC and abc are separate
    // names, and capitals sort before small letters.
    EXPECT_EQ(gsManufacturers, (std::vector<std::string>{"ABC", "Bravo", "Corvane", "abc", ""}));

    // A later call in the same run changes nothing, even when the first build found nothing.
    gsUserDatabases = {"Two.UDB", ""};
    // The count must be changed along with the names. A rebuild from Two.UDB alone would give 3
    // names, so the 4 below shows that the old list was kept.
    gnNumberOfUserDatabases = 1;
    mSubBuildManufacturerList();
    EXPECT_EQ(gnNumberOfManufacturers, 4);

    // The reset is what allows another build; without it the next call would leave the 4 names in
    // place.
    mSubResetCatalogAccess();
    gnNumberOfUserDatabases = 0;
    gsUserDatabases = {""};
    mSubBuildManufacturerList();
    EXPECT_EQ(gnNumberOfManufacturers, 0);
    // One.UDB would supply two names, so the count staying 0 shows that an empty build also counts
    // as done.
    gsUserDatabases = {"One.UDB", ""};
    gnNumberOfUserDatabases = 1;
    mSubBuildManufacturerList();
    EXPECT_EQ(gnNumberOfManufacturers, 0);
    EXPECT_EQ(gsManufacturers, std::vector<std::string>{""});
}

TEST_F(Lookups, EveryLookupEndsWithTheDefaultPointer) {
    useCatalog(kMakers);
    PointerRecorder pointer;
    // Installed after the catalog is opened, so the record holds only what the four lookups show.
    pointer.install();
    mnFctGetManufacturerList("Test.UDB", gsUserDatabases, goUserDatabases, texts, ids);
    mnFctGetFamilyList("Missing.UDB", gsUserDatabases, goUserDatabases, 1, texts, ids);
    mnFctGetMotorTypes("Test.UDB", gsUserDatabases, goUserDatabases, texts, ids, "Nobody", false);
    mnFctGetFamilyMotorType("Test.UDB", gsUserDatabases, goUserDatabases, "Nobody", "CSM");
    const std::vector<CatalogPointer> pair = {CatalogPointer::Busy, CatalogPointer::Default};
    std::vector<CatalogPointer> expected;
    // Four lookups give eight entries. The comparison is exact, so a lookup that returns early
    // without restoring the pointer, or shows Busy twice, fails.
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), pair.begin(), pair.end());
    EXPECT_EQ(pointer.shown, expected);
}
