// The linear actuator picker's family list, selectors, filtered view, inputs and element over
// fixture catalogs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/mechanism_values.h"
#include "core/number_helpers.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "design/pickers/actuator_catalog.h"
#include "pickers/picker_fixture.h"

namespace {

using namespace picker_test;
using V = std::vector<std::string>;

// The Sel rows are inserted out of order, so a list that comes back as Series, Size, Frame shows
// the sort by Priority. Size and Frame share the values 2 and 10 but hold them for different
// parts: S-10 has size 10 and frame 2, S-02 the reverse. S-75 brings three edge cases at once: a
// quote in its series, a fractional size and a NULL efficiency. Several tests work out their
// numbers from these rows, so a changed value has to be followed through them.
constexpr const char* kFamilySql =
    "CREATE TABLE Sel (Priority INTEGER, FieldName TEXT, AliasName TEXT, Type TEXT);"
    "INSERT INTO Sel VALUES (2, 'Size', 'Size', 'N'), (1, 'Series', 'Series', 'A'), (3, 'Frame', 'Frame', 'N');"
    "CREATE TABLE DataGridFields (Priority INTEGER, DataGridFieldNames TEXT, Caption TEXT);"
    "INSERT INTO DataGridFields VALUES (1, 'PartNumber', 'PN'), (2, 'Series', 'A long series heading'),"
    " (3, 'Size', 'Size');"
    "CREATE TABLE Parts (PartNumber TEXT, Series TEXT, Size TEXT, Frame TEXT, DriveTrainInertia REAL,"
    " LoadReflectedInertiaRatio REAL, LinearTravel REAL, LinearDriveRatio REAL, Efficiency REAL,"
    " FrictionCoefficient REAL, CarriageMass REAL, Friction REAL, TableMaxVelocity REAL, TableMaxAccel REAL,"
    " TotalActuatorMass REAL);"
    "INSERT INTO Parts VALUES"
    " ('S-10', 'b', '10', '2', 2, 0.5, 300, 5, 90, 0.01, 2, 0.1, 0.5, 10, 8),"
    " ('S-02', 'a', '2', '10', 1, 0.25, 200, 4, 90, 0.01, 1, 0.1, 0.5, 10, 6),"
    " ('S-75', 'O''Neil', '7.5', '10', 1, 0.25, 200, 4, NULL, 0.01, 1, 0.1, 0.5, 10, 6);";

// Gives every test a family file of its own, opened read-only. The database under test is a
// member, so a test can close it, rebuild the file and open it again.
class ActuatorCatalog : public PickerFixture {
protected:
    // The base set-up runs before the file is made. A failed ASSERT here is fatal, and GoogleTest
    // then skips the test body, so no test runs on a closed database.
    void SetUp() override {
        PickerFixture::SetUp();
        makeDatabase("Fam.udb", kFamilySql);
        ASSERT_TRUE(db.open(dir.file("Fam.udb"), platform::db::Database::Mode::ReadOnly));
    }
    // Runs the two steps a view needs, in order: the selectors and grid fields are read first,
    // then handed to the query with the choices. The choices match the selectors by position, here
    // Series, Size, Frame. The part number is taken from column 0 because PartNumber has Priority
    // 1 in DataGridFields; another first grid field would make this return the wrong column.
    V parts(const V& choices) {
        ActuatorFamilySetup setup;
        PickerFailure failure;
        EXPECT_TRUE(mbFctReadParameterFields(db, family, setup, failure)) << failure.description;
        std::vector<std::vector<std::string>> rows;
        EXPECT_TRUE(mbFctQueryActuatorParts(db, family, setup.fields, choices, setup.gridFields, rows, failure));
        V numbers;
        for (const auto& r : rows) numbers.push_back(r.at(0));
        return numbers;
    }
    // Description, file name, parts table and selector table, in that order. The tests read
    // through the open db, so the file name matters just where a path is resolved.
    ActuatorFileRecord family{"Family", "Fam.udb", "Parts", "Sel"};
    platform::db::Database db;
};

// Covers both the filter on Type and the order. Belts is inserted before Screws but has Priority
// 2, so it must come second, and the LinearMotor row must not appear although its Priority is 1.
TEST_F(ActuatorCatalog, TheIndexListsTheRotaryToLinearFamiliesByPriority) {
    makeDatabase(
        "FileNames.udb",
        "CREATE TABLE FileNames (Type TEXT, Priority INTEGER, Description TEXT, FileName TEXT,"
        " ParameterTableName TEXT, SelectorTableName TEXT);"
        "INSERT INTO FileNames VALUES ('RotaryToLinear', 2, 'Belts', 'B.udb', 'P', 'S'),"
        " ('LinearMotor', 1, 'Motors', 'M.udb', 'P', 'S'), ('RotaryToLinear', 1, 'Screws', 'S.udb', 'P', 'S');");
    std::vector<ActuatorFileRecord> files;
    PickerFailure failure;
    ASSERT_TRUE(mbFctReadActuatorFamilies(dir.file("FileNames.udb"), files, failure));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].Description, "Screws");
    EXPECT_EQ(files[1].FileName, "B.udb");

    // A missing index file fails with a number the caller can tell apart from other failures.
    EXPECT_FALSE(mbFctReadActuatorFamilies(dir.file("Missing.udb"), files, failure));
    EXPECT_EQ(failure.number, platform::db::kErrFileNotFound);
    makeDatabase("Empty.udb",
                 "CREATE TABLE FileNames (Type TEXT, Priority INTEGER, Description TEXT, FileName TEXT,"
                 " ParameterTableName TEXT, SelectorTableName TEXT);");
    // An index without a single matching family counts as a failure too, and the list is left
    // empty instead of keeping the two families of the first read.
    EXPECT_FALSE(mbFctReadActuatorFamilies(dir.file("Empty.udb"), files, failure));
    EXPECT_TRUE(files.empty());
}

// A family's file name comes from the index, which is data, so it has to be a bare name inside the
// given folder. The expected path is the plain join of folder and name, which means the folder
// string brings its own trailing separator.
TEST_F(ActuatorCatalog, FamilyFilesResolveInsideTheProgramFolderOnly) {
    const std::string app = dir.path();
    EXPECT_EQ(mFctResolveFamilyPath(app, "Fam.udb"), app + "Fam.udb");
    // Covers the empty name, the two dot names, a parent step, an absolute path, a subfolder, a
    // backslash path and a drive prefix. Refusal is an empty optional, not an empty string, so a
    // caller cannot take it for a path.
    for (const char* refused : {"", ".", "..", "../Fam.udb", "/etc/passwd", "sub/Fam.udb", "..\\Fam.udb", "C:Fam.udb"})
        EXPECT_EQ(mFctResolveFamilyPath(app, refused), std::nullopt) << refused;

    // A missing family and a refused one are reported and left out; the others stay.
    std::vector<PickerFailure> failures;
    // The three families meet the three outcomes: found, missing and refused. The failures come
    // back in the order of the families, which the two index checks below rely on.
    const auto kept =
        mFctAvailableFamilies(app, {family, {"Gone", "Gone.udb", "P", "S"}, {"Up", "../Fam.udb", "P", "S"}}, failures);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Description, "Family");
    ASSERT_EQ(failures.size(), 2u);
    // The description has to name the file, since a user with several families could not tell
    // otherwise which one was left out.
    EXPECT_NE(failures[0].description.find("Gone.udb"), std::string::npos);
    EXPECT_NE(failures[1].description.find("../Fam.udb"), std::string::npos);
}

// setup.values runs parallel to setup.fields: entry k holds the choices of selector k. The Type
// column decides the sort, with A for text and N for numbers.
TEST_F(ActuatorCatalog, EachSelectorListsItsOwnFieldsValuesSortedByItsType) {
    ActuatorFamilySetup setup;
    PickerFailure failure;
    ASSERT_TRUE(mbFctReadParameterFields(db, family, setup, failure)) << failure.description;
    ASSERT_EQ(setup.fields.size(), 3u);
    EXPECT_EQ(setup.fields[0].FieldName, "Series");       // by Priority
    // Capital O is code 79 and small a is 97, so O'Neil comes first; a sort without regard to case
    // would put it last.
    EXPECT_EQ(setup.values[0], (V{"O'Neil", "a", "b"}));  // text, by character codes
    // Size is stored as text, and sorted as text 10 would come before 2.
    EXPECT_EQ(setup.values[1], (V{"2", "7.5", "10"}));    // numbers
    // Two parts have frame 10, yet it is listed once.
    EXPECT_EQ(setup.values[2], (V{"2", "10"}));           // shares values with Size, lists its own
    ASSERT_EQ(setup.gridFields.size(), 3u);
    EXPECT_EQ(setup.gridFields[0].DataGridFieldNames, "PartNumber");
}

// Each case starts from the good fixture and breaks one rule, either by extra SQL or by a family
// record with a bad table name. The failure must carry the number of that rule, not just report
// that something went wrong.
TEST_F(ActuatorCatalog, AFamilyThatBreaksTheRulesIsReportedWithItsNumber) {
    struct Case {
        const char* what;
        const char* sql;
        ActuatorFileRecord file;
        int32_t number;
    };
    // The first case adds four selectors to the fixture's three, which makes the seven that are
    // refused. The two table name cases change no data: the names hold SQL text, and they must be
    // looked up as names and not found, not run as part of a statement.
    const Case cases[] = {
        {"seven selectors",
         "INSERT INTO Sel VALUES (4, 'Series', 'a', 'A'), (5, 'Series', 'b', 'A'), (6, 'Series', 'c', 'A'),"
         " (7, 'Series', 'd', 'A');",
         family, 9},
        {"a selector column the parts lack", "INSERT INTO Sel VALUES (4, 'Colour', 'Colour', 'A');", family,
         platform::db::kErrItemNotFound},
        {"a parts table name that is no table",
         "",
         {"F", "Fam.udb", "Parts\"; DROP TABLE Parts; --", "Sel"},
         platform::db::kErrTableNotFound},
        {"a selector table name that is no table",
         "",
         {"F", "Fam.udb", "Parts", "Sel WHERE 1"},
         platform::db::kErrTableNotFound},
        {"no parts", "DELETE FROM Parts;", family, platform::db::kErrNoCurrentRecord},
    };
    // The connection is closed before its file is removed and made again, so no case reads what an
    // earlier one left behind. Setup and failure are declared inside the loop for the same reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.close();
        std::filesystem::remove(dir.file("Fam.udb"));
        makeDatabase("Fam.udb", std::string(kFamilySql) + c.sql);
        ASSERT_TRUE(db.open(dir.file("Fam.udb"), platform::db::Database::Mode::ReadOnly));
        ActuatorFamilySetup setup;
        PickerFailure failure;
        EXPECT_FALSE(mbFctReadParameterFields(db, c.file, setup, failure));
        EXPECT_EQ(failure.number, c.number) << failure.description;
    }
    EXPECT_TRUE(db.hasTable("Parts"));
}

// A choice is matched to its selector by position, and an empty string or an empty list means no
// filter. The choice 10 in the third place asks for frame 10 and gives S-02 and S-75; S-10, whose
// size is 10, must not appear.
TEST_F(ActuatorCatalog, TheChoicesFilterTheViewInTableOrder) {
    struct Case {
        V choices;
        V parts;
    };
    // The last two rows pass a quote and a decimal value through the filter. The b and 10 case is
    // empty because the one part of series b, S-10, has frame 2.
    const Case cases[] = {
        {{}, {"S-10", "S-02", "S-75"}}, {{"", "", "10"}, {"S-02", "S-75"}},
        {{"a", "", "10"}, {"S-02"}},    {{"b", "", "10"}, {}},  // a combination no part has
        {{"O'Neil", "", ""}, {"S-75"}}, {{"", "7.5", ""}, {"S-75"}},
    };
    // The expected lists keep the order of insertion, so S-10 stands before S-02 although a sort
    // by part number would swap them.
    for (const Case& c : cases) EXPECT_EQ(parts(c.choices), c.parts);
}

TEST_F(ActuatorCatalog, TheFirstTwoHeadingsAreWidenedToTheirLongestText) {
    // The third field shows that widening stops after two: its heading S is shorter than the value
    // 10 below it and still gets no blanks. The result has one heading more than there are fields,
    // because a number column is put in front.
    const std::vector<ActuatorGridFieldRecord> fields{
        {"PartNumber", "PN"}, {"Series", "A long heading"}, {"Size", "S"}};
    const std::vector<std::vector<std::string>> rows{{"S-10", "b", "10"}, {"S-1000", "a", "2"}};
    // "PN": length 2, longest 6 -> 2 x (6 + 3 - 2) = 14 blanks; the second is longer than 1 + 2.
    EXPECT_EQ(mFctActuatorHeadings(fields, rows),
              (V{"     #     ", "PN" + std::string(14, ' '), "A long heading", "S"}));
}

// Cleaning does not fail: text that is no number and values below 0 become 0. The upper limit of
// 360 belongs to the angle alone, so 400 is cut to 360 as an angle and stays 400 as a load.
TEST_F(ActuatorCatalog, InputsAreCleanedToNumbersInTheirRange) {
    struct Case {
        const char* text;
        ActuatorInput input;
        double value;
    };
    const Case cases[] = {
        {"abc", ActuatorInput::Load, 0},
        {"-3", ActuatorInput::Load, 0},
        {"12.5", ActuatorInput::ThrustForce, 12.5},
        {"-5", ActuatorInput::Angle, 0},
        {"400", ActuatorInput::Angle, 360},
        {"360", ActuatorInput::Angle, 360},
        {"45", ActuatorInput::Angle, 45},
        {"400", ActuatorInput::Load, 400},
    };
    // The result is text, so the expected number goes through the same formatter instead of being
    // spelled out.
    for (const Case& c : cases)
        EXPECT_EQ(msFctCleanActuatorInput(c.text, c.input), msFctFormatNumber(c.value)) << c.text;

    // With the user's decimal comma a point is no separator.
    gsDecimalSeparator = ",";
    EXPECT_EQ(mFctParseTypedNumber("12,5"), 12.5);
    EXPECT_EQ(mFctParseTypedNumber("12.5"), std::nullopt);
    EXPECT_EQ(msFctCleanActuatorInput("7,25", ActuatorInput::Angle), msFctFormatNumber(7.25));
}

// Follows one part from the catalog's units into the parameters' units, once for each unit system.
// The expected slots are built from the same constants the conversion needs, so the test checks
// which factor goes to which slot, not the digits of the constants.
TEST_F(ActuatorCatalog, TheElementCarriesEverySlotInTheUnitsOfItsParameters) {
    // S-10: J 2 kg·cm², k 0.5, travel 300 mm, lead 5 mm/rev, 90 %, 0.01, carriage 2 kg, 0.1 N·m,
    // 0.5 m/s, 10 m/s², 8 kg; thrust 50 N, angle 30°, load 10 kg.
    struct Case {
        int16_t units;
        std::array<double, 13> slots;
    };
    // In metric, 2 kg·cm² becomes 2e-4 kg·m², 0.5 m/s becomes 500 mm/s, and a lead of 5 mm/rev
    // becomes 1 / 5 = 0.2 rev/mm. The two masses are carried as weights, hence the factor on slots
    // 6 and 12.
    const Case cases[] = {
        // kg·m², -, mm, rev/mm (reciprocal), %, -, N, N·m, N, mm/s, mm/s², deg, N
        {1, {2e-4, 0.5, 300, 0.2, 90, 0.01, 2 * kKilogramWeight, 0.1, 50, 500, 10000, 30, 8 * kKilogramWeight}},
        // lb·in·s², -, in, rev/in (25.4 / 5 by formula), %, -, lb, lb·in, lb, in/s, in/s², deg, lb
        {0,
         {2e-4 / kPoundInch, 0.5, 300 / kInch, 5.08, 90, 0.01, 2 * kKilogramWeight / kPoundForce, 0.1 / kPoundInch,
          50 / kPoundForce, 500 / kInch, 10000 / kInch, 30, 8 * kKilogramWeight / kPoundForce}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // The read takes no unit argument, so the global has to be set before the call.
        gnUnits = c.units;
        MechanismRecord m;
        // Starts as a dash so that a display the read did not write would be noticed.
        std::string inertia = "-";
        PickerFailure failure;
        // The inputs are passed in the order load, thrust force, angle. Mixing them up would show
        // in the display, which uses the load, and in slots 8 and 11.
        ASSERT_TRUE(mbFctReadActuatorData(db, family, "S-10", {"10", "50", "30"}, m, inertia, failure))
            << failure.description;
        EXPECT_EQ(m.Identifier, 67);
        EXPECT_EQ(m.Manufacturer, "Corvane - Motivara Div.");
        EXPECT_EQ(m.ProductKey, "S-10");
        EXPECT_EQ(inertia, msFctFormatNumber(7));  // 2 + 0.5 x 10, in catalog units in both systems
        // The tolerance is relative for values above 1 and a fixed 1e-9 below, so slots in the
        // thousands are not held to a precision a double conversion cannot give.
        for (std::size_t k = 0; k < 13; ++k)
            EXPECT_NEAR(m.Parameters[k].Data, c.slots[k], 1e-9 * std::max(1.0, c.slots[k])) << "slot " << k;
        // Slot 13 lies just past the last one the actuator fills and must stay untouched.
        EXPECT_EQ(m.Parameters[13].Data, 0);
    }
}

// A factor of -1 is a marker, not a multiplier: the stored value is the reciprocal of the lead, 1
// / 4 = 0.25. Any other factor multiplies, here 4 x 2 = 8.
TEST_F(ActuatorCatalog, TheLeadRuleFollowsTheFactorOfThePair) {
    // Metric slot 3 is rev/mm (43). A first row 41 -> 43 decides the factor.
    struct Case {
        double factor, lead, stored;
    };
    const Case cases[] = {{-1, 4, 0.25}, {2, 4, 8}};
    for (const Case& c : cases) {
        // The row goes to the front so that it is met before a row the table may already hold for
        // the same pair.
        gConversionFactors.insert(gConversionFactors.begin(), {41, 43, c.factor});
        MechanismRecord m;
        std::string inertia;
        PickerFailure failure;
        ASSERT_TRUE(mbFctReadActuatorData(db, family, "S-02", {"0", "0", "0"}, m, inertia, failure));
        EXPECT_DOUBLE_EQ(m.Parameters[3].Data, c.stored) << c.factor;
        // Taken out again so that the next case, and later users of the global table, do not see
        // this factor.
        gConversionFactors.erase(gConversionFactors.begin());
    }
}

// A part that is not found is no failure: the call returns true with an empty element. The part
// number used here is the heading of the number column, and the load abc raises nothing because no
// row is there to use it.
TEST_F(ActuatorCatalog, APartNotFoundLeavesTheElementEmptyAndTheDisplayAsItWas) {
    MechanismRecord m;
    m.Manufacturer = "stale";
    m.Parameters[0].Data = 99;
    std::string inertia = "3";
    PickerFailure failure;
    EXPECT_TRUE(mbFctReadActuatorData(db, family, "     #     ", {"abc", "0", "0"}, m, inertia, failure));
    // The identifier is set even without a part, while the stale manufacturer and the 99 in slot 0
    // are cleared. The inertia display belongs to the caller and keeps its 3.
    EXPECT_EQ(m.Identifier, 67);
    EXPECT_EQ(m.Manufacturer, "");
    EXPECT_EQ(m.ProductKey, "");
    for (const auto& p : m.Parameters) EXPECT_EQ(p.Data, 0);
    EXPECT_EQ(inertia, "3");
}

// Pins the order in which the slots are filled, since a failed read leaves a partly filled element
// behind. Moving a step in the reader changes which slots survive.
TEST_F(ActuatorCatalog, AFailedReadKeepsTheSlotsSetBeforeIt) {
    // S-75 has no efficiency: slots 1, 0, 2 and 3 are set, then the read stops.
    MechanismRecord m;
    std::string inertia;
    PickerFailure failure;
    EXPECT_FALSE(mbFctReadActuatorData(db, family, "S-75", {"4", "0", "0"}, m, inertia, failure));
    EXPECT_EQ(failure.number, platform::db::kErrInvalidUseOfNull);
    EXPECT_EQ(m.ProductKey, "S-75");
    // The display is written before the efficiency is read, so it already shows the new part when
    // the read fails.
    EXPECT_EQ(inertia, msFctFormatNumber(2));  // 1 + 0.25 x 4
    EXPECT_DOUBLE_EQ(m.Parameters[3].Data, 0.25);
    EXPECT_EQ(m.Parameters[4].Data, 0);

    // A thrust force that is no number stops before slot 8; slot 10 is set, 11 and 12 are not.
    EXPECT_FALSE(mbFctReadActuatorData(db, family, "S-10", {"0", "many", "30"}, m, inertia, failure));
    EXPECT_EQ(failure.number, platform::db::kErrTypeMismatch);
    // The text shown to the user is the number, a dash and the description.
    EXPECT_EQ(msFctPickerFailureText(failure), "13 - Type mismatch");
    EXPECT_DOUBLE_EQ(m.Parameters[10].Data, 10000);
    EXPECT_EQ(m.Parameters[8].Data, 0);
    EXPECT_EQ(m.Parameters[11].Data, 0);
    EXPECT_EQ(m.Parameters[12].Data, 0);
}

// Covers the load on its own, apart from a part. Any gnUnits other than 1 gives pounds, so 2 gives
// the same result as 0, and a load that is no number gives 0 instead of a failure.
TEST_F(ActuatorCatalog, TheAppliedLoadGoesToTheWeightUnitOfTheUnitSystem) {
    // Metric is gnUnits 1 only; the default weights are N (metric) and lb (English).
    struct Case {
        int16_t units;
        const char* load;
        double expected;
    };
    const Case cases[] = {
        {1, "10", 10 * kKilogramWeight},
        {0, "10", 10 * kKilogramWeight / kPoundForce},
        {2, "10", 10 * kKilogramWeight / kPoundForce},
        {1, "ten", 0},
    };
    for (const Case& c : cases) {
        gnUnits = c.units;
        EXPECT_NEAR(mdFctActuatorLoadForSystem(c.load), c.expected, 1e-9) << c.units << " " << c.load;
    }
}

// Each catalog value has a range of its own: most must be above 0, the efficiency may not exceed
// 100, and infinities and NaN are refused throughout. A refusal has to name part and field so that
// the bad row can be found in the catalog.
TEST_F(ActuatorCatalog, APartWithADamagedValueIsRefusedNamingThePartAndTheField) {
    // S-10 with one value spoilt; friction and friction coefficient may be 0.
    const struct {
        const char* column;
        const char* value;
        const char* shown;  // nullptr: the part is taken
    } cases[] = {
        {"DriveTrainInertia", "'nan'", "NaN"},
        {"LoadReflectedInertiaRatio", "0", "0"},
        {"LinearTravel", "'-inf'", "-inf"},
        {"LinearDriveRatio", "0", "0"},
        {"LinearDriveRatio", "-5", "-5"},
        {"Efficiency", "101", "101"},
        {"FrictionCoefficient", "-0.01", "-0.01"},
        {"FrictionCoefficient", "0", nullptr},
        {"CarriageMass", "9e999", "inf"},
        {"Friction", "'nan'", "NaN"},
        {"Friction", "0", nullptr},
        {"TableMaxVelocity", "0", "0"},
        {"TableMaxAccel", "-1", "-1"},
        {"TotalActuatorMass", "'inf'", "inf"},
    };
    // Gives each damaged copy its own file name, so no case opens a file of an earlier one.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        platform::db::Database damaged;
        ASSERT_TRUE(openSpoilt("Damaged" + std::to_string(n++) + ".udb", kFamilySql, "Parts", c.column, c.value,
                               "PartNumber = 'S-10'", damaged));
        MechanismRecord m;
        std::string inertia;
        PickerFailure failure;
        const bool read = mbFctReadActuatorData(damaged, family, "S-10", {"10", "50", "30"}, m, inertia, failure);
        // Zero friction and a zero friction coefficient are the two accepted values in the table;
        // such a case ends here because there is no failure to compare.
        if (c.shown == nullptr) {
            EXPECT_TRUE(read) << failure.description;
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(failure.number, kErrCatalogValueRefused);
        // For a lead of -5 the text ends in S-10: LinearDriveRatio = -5, with the value as it was
        // read.
        EXPECT_EQ(failure.description,
                  msFctGetResText(kTextCatalogValueRefused) + " S-10: " + c.column + " = " + c.shown);
    }
}

// Seeded, bounded: mutated family files read as the picker reads them (selectors, the view,
// every listed part). A part read without a failure hands on an element whose catalog values
// are finite; nothing stops the reads otherwise.
TEST_F(ActuatorCatalog, MutatedFamiliesHandOnlySoundParts) {
    // The fixed seed repeats the same mutations on each run of the same build, so the round number
    // in the trace is enough to find a failing file again.
    std::mt19937 random(35032);
    // The last three columns are no measured values: Series and Size feed the selectors and the
    // view, and PartNumber is the key by which a part is looked up.
    const std::vector<std::string> columns = {"DriveTrainInertia",
                                              "LoadReflectedInertiaRatio",
                                              "LinearTravel",
                                              "LinearDriveRatio",
                                              "Efficiency",
                                              "FrictionCoefficient",
                                              "CarriageMass",
                                              "Friction",
                                              "TableMaxVelocity",
                                              "TableMaxAccel",
                                              "TotalActuatorMass",
                                              "Series",
                                              "Size",
                                              "PartNumber"};
    int taken = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string name = "Mutant" + std::to_string(round) + ".udb";
        // The spoiling statements are appended after the fixture's inserts, because they need the
        // rows to be there.
        makeScratchDatabase(name, kFamilySql + SpoilingSql(random, "Parts", columns, 3));
        platform::db::Database mutant;
        ASSERT_TRUE(mutant.open(dir.file(name), platform::db::Database::Mode::ReadOnly));
        ActuatorFamilySetup setup;
        PickerFailure failure;
        // A family that cannot be read is an allowed outcome here, so the round is skipped without
        // being counted as taken or refused.
        if (!mbFctReadParameterFields(mutant, family, setup, failure)) continue;
        std::vector<std::vector<std::string>> rows;
        if (!mbFctQueryActuatorParts(mutant, family, setup.fields, {}, setup.gridFields, rows, failure)) continue;
        // The result is dropped; the call is made so that the heading code also meets the mutated
        // texts.
        mFctActuatorHeadings(setup.gridFields, rows);
        for (const auto& row : rows) {
            // row[0] is the part number, so an empty row has to be passed over before it is used.
            if (row.empty()) continue;
            MechanismRecord m;
            std::string inertia;
            if (!mbFctReadActuatorData(mutant, family, row[0], {"10", "50", "30"}, m, inertia, failure)) {
                ++refused;
                continue;
            }
            ++taken;
            // Only finiteness is checked, since the fixed inputs are finite and the friction slots
            // may be 0.
            for (std::size_t k = 0; k < 13; ++k)
                EXPECT_TRUE(std::isfinite(m.Parameters[k].Data)) << row[0] << " slot " << k;
        }
    }
    // Without these two checks the test would also pass if every part were refused, or if no
    // mutation ever had an effect.
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
