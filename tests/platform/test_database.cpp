/*
 * Checks a database layer over SQLite: opening files, walking recordsets, converting field values,
 * binding parameters and quoting names. The fixture files are written with SQLiteCpp directly, so
 * the layer is tested against data it did not write itself. Most tests then open such a file
 * read-only, take a Recordset from it and read Fields at the current row. Failures reach the
 * caller in two ways: opening returns false and leaves a number and text on the Database, while
 * later calls throw an Error. A small helper turns a thrown Error into its number so that both
 * kinds can be compared with the same constants.
 */
#include "platform/db/database.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/temp_dir.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Field;
using platform::db::Recordset;

namespace {

// Runs `call` and returns the error number it threw; 0 when it threw nothing.
int32_t errorNumberOf(const std::function<void()>& call) {
    // Other exception types are not caught on purpose: they reach GoogleTest and fail the test
    // instead of passing for an engine error.
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    // Zero stands for success, which the tables below use as the expected number of a good read.
    return 0;
}

// Holds a scratch folder and a read-only database over a file made afresh for each test.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        SQLite::Database fixture(dir.file("t.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Gear is deleted and inserted again so that row order and first insertion differ. Flag
        // has no declared type, so SQLite keeps the integers -1 and 1 and the text False as they
        // were given. The second table has a quote in its name, written doubled inside the quoted
        // identifier.
        fixture.exec(R"sql(
            CREATE TABLE Items (Name TEXT, Qty INTEGER, Price REAL, Flag, Note TEXT);
            INSERT INTO Items VALUES ('Gear', 5, 2.5, -1, NULL);
            INSERT INTO Items VALUES ('Belt', 3, 1.25, 'False', 'x');
            INSERT INTO Items VALUES ('Axle', 7, 0.5, 1, 'y');
            DELETE FROM Items WHERE Name = 'Gear';
            INSERT INTO Items VALUES ('Gear', 5, 2.5, -1, NULL);
            CREATE TABLE "we""ird" (a INTEGER);
            INSERT INTO "we""ird" VALUES (42);
            CREATE VIEW Cheap AS SELECT Name FROM Items WHERE Price < 2;
        )sql");
        ASSERT_TRUE(db.open(dir.file("t.db"), Database::Mode::ReadOnly)) << db.lastError();
    }

    // Consumes the recordset: it stands at its end afterwards and needs moveFirst before it can be
    // read again.
    static std::vector<std::string> names(Recordset& rs) {
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field("Name").asText());
        return out;
    }

    // Declared before db because members are destroyed in reverse order, so the database is closed
    // before its folder goes.
    TempDir dir;
    Database db;
};

}  // namespace

// Covers the life of a recordset: it starts on the first row, runs to the end, and can be rewound.
TEST_F(DatabaseTest, TableRecordsetRunsInRowOrderToEof) {
    Recordset rs = db.openTable("items");  // table names are matched without regard to case
    // Row order, not insertion history of the name: Gear was deleted and appended again.
    EXPECT_EQ(names(rs), (std::vector<std::string>{"Belt", "Axle", "Gear"}));
    EXPECT_TRUE(rs.eof());
    // At the end there is no current row, so both a further step and a field read throw instead of
    // giving an empty value.
    EXPECT_EQ(errorNumberOf([&] { rs.moveNext(); }), platform::db::kErrNoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.field("Name"); }), platform::db::kErrNoCurrentRecord);
    rs.moveFirst();
    ASSERT_FALSE(rs.eof());
    // Field names are matched without regard to case, like table names.
    EXPECT_EQ(rs.field("NAME").asText(), "Belt");

    // A view opens like a table; Gear is not in it because its price of 2.5 is not below 2.
    Recordset view = db.openTable("Cheap");
    EXPECT_EQ(names(view), (std::vector<std::string>{"Belt", "Axle"}));
}

// A column that is not there and a column holding NULL are two different answers. The first gives
// an empty optional from findField and an error from field; the second gives a Field that exists
// but refuses to be read as text or bool.
TEST_F(DatabaseTest, NullAndMissingFieldsAreDistinguished) {
    Recordset rs = db.openQuery("SELECT * FROM Items WHERE Name = ?1", {"Gear"});
    ASSERT_FALSE(rs.eof());
    const std::optional<Field> note = rs.findField("Note");
    ASSERT_TRUE(note.has_value());
    EXPECT_TRUE(note->isNull());
    EXPECT_EQ(errorNumberOf([&] { note->asText(); }), platform::db::kErrInvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { note->asBool(); }), platform::db::kErrInvalidUseOfNull);
    EXPECT_FALSE(rs.findField("Colour").has_value());
    EXPECT_FALSE(rs.hasField("Colour"));
    EXPECT_EQ(errorNumberOf([&] { rs.field("Colour"); }), platform::db::kErrItemNotFound);
}

// Each Field is built by hand, so the conversions are tested without a file.
TEST(DatabaseField, TypedReadsCoerceLikeTheEngine) {
    struct Case {
        Field field;
        int16_t int16;  // expected asInt16, or error number in `error16`
        int32_t error16;
    };
    // Reals are rounded first and checked against the range afterwards: -32768.4 becomes -32768
    // and fits, while 32767.6 becomes 32768 and overflows. Halves go to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4. Text may have blanks around the number but nothing else after it,
    // and True reads as -1.
    const Case cases[] = {
        {Field::integer(-7), -7, 0},
        {Field::real(2.5), 2, 0},  // half to even
        {Field::real(3.5), 4, 0},
        {Field::real(-2.5), -2, 0},
        {Field::real(2.6), 3, 0},
        {Field::text(" 12 "), 12, 0},
        {Field::text("True"), -1, 0},
        {Field::integer(40000), 0, platform::db::kErrOverflow},
        {Field::real(-32768.4), -32768, 0},
        {Field::real(32767.6), 0, platform::db::kErrOverflow},
        {Field::text("12mm"), 0, platform::db::kErrTypeMismatch},
        {Field::text(""), 0, platform::db::kErrTypeMismatch},
    };
    for (const Case& c : cases) {
        int16_t value = 0;
        const int32_t error = errorNumberOf([&] { value = c.field.asInt16(); });
        EXPECT_EQ(error, c.error16) << c.field.asText();
        // After an expected error the value was never assigned, so it is compared for good reads
        // alone.
        if (c.error16 == 0) {
            EXPECT_EQ(value, c.int16) << c.field.asText();
        }
    }

    struct BoolCase {
        Field field;
        bool value;
        int32_t error;
    };
    // Any number other than 0 is true, and a real is not rounded first: 0.5 would otherwise round
    // to 0 and be false. The words are taken in any case and with blanks around them.
    const BoolCase bools[] = {
        {Field::integer(-1), true, 0},
        {Field::integer(1), true, 0},
        {Field::integer(0), false, 0},
        {Field::real(0.5), true, 0},
        {Field::text("True"), true, 0},
        {Field::text("false"), false, 0},
        {Field::text(" YES "), true, 0},
        {Field::text("Off"), false, 0},
        {Field::text("-1"), true, 0},
        {Field::text("0"), false, 0},
        {Field::text("maybe"), false, platform::db::kErrTypeMismatch},
    };
    for (const BoolCase& c : bools) {
        // Starts as the opposite of what is expected, so a read that assigned nothing would not
        // pass by chance.
        bool value = !c.value;
        const int32_t error = errorNumberOf([&] { value = c.field.asBool(); });
        EXPECT_EQ(error, c.error) << c.field.asText();
        if (c.error == 0) {
            EXPECT_EQ(value, c.value) << c.field.asText();
        }
    }

    EXPECT_DOUBLE_EQ(Field::text("1.5e3").asDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(Field::integer(3).asDouble(), 3.0);
    // The point is the decimal sign in stored text; a comma is a type mismatch, not a thousands
    // separator.
    EXPECT_EQ(errorNumberOf([] { Field::text("1,5").asDouble(); }), platform::db::kErrTypeMismatch);
    EXPECT_EQ(Field::real(0.25).asText(), "0.25");
    EXPECT_EQ(Field::integer(-12).asText(), "-12");
    // Too large for asInt16, which would report an overflow, but within the 32-bit range.
    EXPECT_EQ(Field::integer(70000).asInt32(), 70000);
}

TEST_F(DatabaseTest, ValuesAreBoundNeverSpliced) {
    // A value that would break a spliced statement finds nothing and harms nothing.
    Recordset none = db.openQuery("SELECT * FROM Items WHERE Name = ?", {"x' OR '1'='1"});
    EXPECT_TRUE(none.eof());

    // Mixes an integer and a real parameter. Belt falls out with a quantity of 3 and Gear with a
    // price of 2.5, which leaves Axle.
    Recordset rs = db.openQuery("SELECT Name FROM Items WHERE Qty > ?1 AND Price < ?2 ORDER BY Name", {4, 1.0});
    EXPECT_EQ(names(rs), (std::vector<std::string>{"Axle"}));

    // A bound true is sent as -1, so it finds Gear with -1 but not Axle, whose flag is 1. A query
    // meant to find both has to test for not 0.
    Recordset flags = db.openQuery("SELECT Name FROM Items WHERE Flag = ?1", {true});
    EXPECT_EQ(names(flags), (std::vector<std::string>{"Gear"}));

    // SQLite itself would treat an unbound parameter as NULL and quietly find nothing, so the
    // layer reports the missing value.
    EXPECT_EQ(errorNumberOf([&] { db.openQuery("SELECT * FROM Items WHERE Qty = ?1"); }),
              platform::db::kErrTooFewParameters);
}

// Names cannot be bound as parameters, so they are looked up in the schema and the schema's own
// spelling is returned in quotes. A name that is not found never gets into a statement.
TEST_F(DatabaseTest, IdentifiersAreCheckedAgainstTheSchemaAndQuoted) {
    EXPECT_EQ(db.quotedTable("ITEMS"), "\"Items\"");
    // The caller passes the plain name; the quote inside it is doubled by the layer.
    EXPECT_EQ(db.quotedTable("we\"ird"), "\"we\"\"ird\"");
    EXPECT_EQ(db.quotedColumn("items", "price"), "\"Price\"");
    Recordset weird = db.openTable("we\"ird");
    ASSERT_FALSE(weird.eof());
    EXPECT_EQ(weird.field("a").asInt16(), 42);

    EXPECT_TRUE(db.hasTable("Items"));
    EXPECT_FALSE(db.hasTable("Items; DROP TABLE Items"));
    EXPECT_TRUE(db.hasColumn("Items", "Qty"));
    EXPECT_FALSE(db.hasColumn("Items", "Weight"));
    // The has functions answer false for a missing table, while the quoting functions below throw,
    // since they have no usable name to return.
    EXPECT_FALSE(db.hasColumn("Missing", "Qty"));

    EXPECT_EQ(errorNumberOf([&] { db.openTable("Items; DROP TABLE Items"); }), platform::db::kErrTableNotFound);
    EXPECT_EQ(errorNumberOf([&] { db.quotedTable("Missing"); }), platform::db::kErrTableNotFound);
    // The table is checked before the column, so a wrong table is not reported as a missing
    // column.
    EXPECT_EQ(errorNumberOf([&] { db.quotedColumn("Missing", "Qty"); }), platform::db::kErrTableNotFound);
    EXPECT_EQ(errorNumberOf([&] { db.quotedColumn("Items", "Weight"); }), platform::db::kErrItemNotFound);
    EXPECT_TRUE(db.hasTable("Items"));
}

TEST_F(DatabaseTest, QueryFailuresCarryTheEngineNumbers) {
    EXPECT_EQ(errorNumberOf([&] { db.openQuery("SELECT * FROM Nowhere"); }), platform::db::kErrTableNotFound);
    // An unknown column gets the same number as a missing parameter, unlike an unknown table,
    // which has its own. Code that handles this number must expect both causes.
    EXPECT_EQ(errorNumberOf([&] { db.openQuery("SELECT Weight FROM Items"); }), platform::db::kErrTooFewParameters);
    EXPECT_EQ(errorNumberOf([&] { db.openQuery("SELEKT 1"); }), platform::db::kErrEngine);
    // A recordset only reads.
    EXPECT_EQ(errorNumberOf([&] { db.openQuery("DELETE FROM Items"); }), platform::db::kErrEngine);
    Recordset rs = db.openTable("Items");
    EXPECT_EQ(names(rs), (std::vector<std::string>{"Belt", "Axle", "Gear"}));
}

TEST_F(DatabaseTest, ReadOnlyDatabaseRefusesWrites) {
    // Goes past the layer to the SQLite connection itself, so the refusal comes from the way the
    // file was opened, not from a check in openQuery.
    EXPECT_THROW(db.handle()->exec("INSERT INTO Items VALUES ('Nut', 1, 1, 0, NULL)"), std::exception);
}

TEST(DatabaseOpen, FilesThatAreNoDatabaseFailCleanly) {
    TempDir dir;
    dir.write("text.db", "This is a text file, long enough to be taken for a database header......");
    Database db;
    // Opening returns false instead of throwing, and the reason stays readable on the object
    // although no connection is open.
    EXPECT_FALSE(db.open(dir.file("text.db"), Database::Mode::ReadOnly));
    EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrUnrecognizedFormat);
    EXPECT_FALSE(db.isOpen());

    EXPECT_FALSE(db.open(dir.file("missing.db"), Database::Mode::ReadOnly));
    EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrFileNotFound);
    EXPECT_NE(db.lastError().find("missing.db"), std::string::npos);

    // The path exists but is a folder, which is reported as a file that was not found.
    EXPECT_FALSE(db.open(dir.path(), Database::Mode::ReadOnly));  // a folder
    EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrFileNotFound);

    // A closed database reports, it does not crash.
    EXPECT_EQ(errorNumberOf([&] { db.openTable("Items"); }), platform::db::kErrObjectNotSet);
    EXPECT_EQ(errorNumberOf([&] { db.hasTable("Items"); }), platform::db::kErrObjectNotSet);
}

// The page check: an empty file and one cut inside its last page open with the schema check only
// (the engine takes the first as a new database and reads the second up to the cut); the page
// check refuses both, naming the file, and a reopen so checked keeps the connection it had.
TEST(DatabaseOpen, ThePageCheckRefusesEmptyAndCutFiles) {
    TempDir dir;
    {
        // The inner block closes the connection before the file is read back as bytes below, so
        // the copy is complete.
        SQLite::Database fixture(dir.file("whole.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        fixture.exec("CREATE TABLE Items (Name TEXT);");
        // 200 rows of 100 characters give about 20 KB of data, well over the two pages the test
        // needs.
        for (int i = 0; i < 200; ++i)
            fixture.exec("INSERT INTO Items VALUES ('" + std::string(100, static_cast<char>('a' + i % 26)) + "')");
    }
    const std::string whole = dir.read("whole.db");
    const std::size_t page = 4096;  // the engine's default page size
    // These two checks guard the assumptions behind the cut: whole pages of 4096 bytes and more
    // than two of them. With another page size the cut could fall elsewhere and the test would
    // mean something different.
    ASSERT_EQ(whole.size() % page, 0u);
    ASSERT_GT(whole.size(), 2 * page);
    // Takes 1024 bytes off the end, so the last page is there but incomplete while the first page
    // with the schema is intact.
    dir.write("cut.db", whole.substr(0, whole.size() - page / 4));
    dir.write("empty.db", "");

    struct Case {
        const char* file;
        const char* why;
    };
    for (const Case& c : {Case{"cut.db", "is damaged: "}, Case{"empty.db", "is empty"}}) {
        SCOPED_TRACE(c.file);
        Database db;
        // The same file opens without the page check and is refused with it, and the refused open
        // also gives up the connection of the first one.
        EXPECT_TRUE(db.open(dir.file(c.file), Database::Mode::ReadOnly));
        EXPECT_FALSE(db.open(dir.file(c.file), Database::Mode::ReadOnly, Database::Check::Pages));
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrUnrecognizedFormat);
        EXPECT_NE(db.lastError().find("'" + dir.file(c.file) + "' " + c.why), std::string::npos) << db.lastError();

        // Written again for each case, because the previous one has left a bad file under this
        // name.
        dir.write("replaced.db", whole);
        ASSERT_TRUE(db.open(dir.file("replaced.db"), Database::Mode::ReadOnly, Database::Check::Pages));
        // The bad file is made under another name and then renamed over the open one. Writing into
        // the open file would change the data under the connection, while a rename swaps the name
        // and leaves the old contents to whoever still has them open.
        std::filesystem::copy_file(dir.file(c.file), dir.file("next.db"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(dir.file("next.db"), dir.file("replaced.db"));
        // Unlike open, a failed reopen keeps the earlier connection, so the caller can go on
        // working and still learn the reason from the error number.
        EXPECT_FALSE(db.reopen(Database::Mode::ReadOnly, Database::Check::Pages));
        ASSERT_TRUE(db.isOpen());
        EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrUnrecognizedFormat);
        // Counting the 200 rows proves that the kept connection still reads the sound file, not
        // the one that now has its name.
        EXPECT_EQ(db.openQuery("SELECT count(*) AS n FROM Items").field("n").asInt32(), 200);
    }
    // The counterpart: an undamaged file passes the page check, so the refusals above are not due
    // to the check itself.
    Database db;
    EXPECT_TRUE(db.open(dir.file("whole.db"), Database::Mode::ReadOnly, Database::Check::Pages)) << db.lastError();
}
