// Writing through the database layer: appending rows, transactions, a file from a template.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/database.h"
#include "support/temp_dir.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;
using platform::db::RowWriter;

namespace {

// Gives back the number of the Error that the call throws, or 0 when it returns normally.
// Comparing the result with a nonzero constant therefore also fails when nothing is thrown.
// Exceptions of other types pass through and fail the test.
int32_t errorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// Every test starts from a fresh file with an empty Parts table and a view on it. dir is declared
// before db, so db is destroyed first, while the folder object still exists.
class DatabaseWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // The schema is made through a plain SQLite connection that lives only until SetUp
        // returns; the tests then work through db alone.
        SQLite::Database fixture(dir.file("w.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        fixture.exec(R"sql(
            CREATE TABLE Parts (Name TEXT, Qty INTEGER, Price REAL, Flag INTEGER);
            CREATE VIEW Names AS SELECT Name FROM Parts;
        )sql");
        ASSERT_TRUE(db.open(dir.file("w.db"), Database::Mode::ReadWrite)) << db.lastError();
    }

    // The rows of Parts in table order, as text ("-" for Null).
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (Recordset rs = db.openTable("Parts"); !rs.eof(); rs.moveNext()) {
            std::string row;
            for (const char* column : {"Name", "Qty", "Price", "Flag"}) {
                const auto f = rs.field(column);
                // The bar follows each value, the last one too. An empty text leaves nothing
                // before its bar while Null leaves "-", so the two stay distinguishable.
                row += (f.isNull() ? std::string("-") : f.asText()) + "|";
            }
            out.push_back(row);
        }
        return out;
    }

    TempDir dir;
    Database db;
};

}  // namespace

TEST_F(DatabaseWrite, RowsAreAppendedInOrderWithTheirValuesBound) {
    {
        // The table is called Parts in the schema: the name is matched without regard to case, as
        // is the column "NAME" below. The field names come back in the schema's spelling and
        // order.
        RowWriter parts = db.openRowWriter("parts");
        EXPECT_EQ(parts.fieldNames(), (std::vector<std::string>{"Name", "Qty", "Price", "Flag"}));
        parts.addNew();
        // The quotes and the parenthesis would end a literal if the value were pasted into the SQL
        // text. Bound as a parameter, it has to come back unchanged.
        parts.setField("NAME", "O'Brien\"); DROP TABLE Parts; --");
        parts.setField("Qty", int16_t{-1});
        parts.setField("Price", 2.5);
        // A bool is stored as -1 for true and 0 for false, which is what the Flag column shows in
        // the expected rows.
        parts.setField("Flag", true);
        parts.update();
        // Another set of columns; those not set stay Null.
        parts.addNew();
        parts.setField("Qty", 7);
        parts.update();
        parts.addNew();
        parts.setField("Name", "");
        parts.setField("Flag", false);
        parts.setField("Price", nullptr);
        parts.update();
        // A row begun and not stored is dropped.
        parts.addNew();
        parts.setField("Name", "dropped");
        parts.cancelUpdate();
        parts.addNew();
        // The writer goes out of scope with this row still pending, which must drop it just as
        // cancelUpdate does.
        parts.setField("Name", "never stored");
    }
    // Five rows were begun and three stored. The third reads "|-|-|0|": empty Name, Qty never set,
    // Price set to Null, Flag false.
    EXPECT_EQ(rows(), (std::vector<std::string>{"O'Brien\"); DROP TABLE Parts; --|-1|2.5|-1|", "-|7|-|-|", "|-|-|0|"}));
}

TEST_F(DatabaseWrite, MisuseIsReportedWithTheEngineNumbers) {
    RowWriter parts = db.openRowWriter("Parts");
    EXPECT_EQ(errorNumberOf([&] { parts.update(); }), platform::db::kErrUpdateWithoutAddNew);
    EXPECT_EQ(errorNumberOf([&] { parts.setField("Name", "x"); }), platform::db::kErrUpdateWithoutAddNew);
    parts.addNew();
    // The unknown column is refused without ending the pending row, so the update that follows
    // still has a row to store.
    EXPECT_EQ(errorNumberOf([&] { parts.setField("Colour", "red"); }), platform::db::kErrItemNotFound);
    parts.update();  // a row of Nulls
    EXPECT_EQ(errorNumberOf([&] { parts.update(); }), platform::db::kErrUpdateWithoutAddNew);
    parts.close();

    // A wrong table name is reported on opening the writer, not at the first update.
    EXPECT_EQ(errorNumberOf([&] { db.openRowWriter("Missing"); }), platform::db::kErrTableNotFound);
    EXPECT_EQ(errorNumberOf([&] { db.openRowWriter("Names"); }), platform::db::kErrTableNotFound);  // a view
    EXPECT_EQ(rows(), (std::vector<std::string>{"-|-|-|-|"}));

    Database readOnly;
    ASSERT_TRUE(readOnly.open(dir.file("w.db"), Database::Mode::ReadOnly));
    // On a read-only database the writer opens and takes values; the refusal comes only from
    // update. An Error from the lines before it would escape and fail the test.
    RowWriter refused = readOnly.openRowWriter("Parts");
    refused.addNew();
    refused.setField("Name", "x");
    EXPECT_EQ(errorNumberOf([&] { refused.update(); }), platform::db::kErrReadOnly);
}

TEST_F(DatabaseWrite, TransactionsCommitOrRollBack) {
    EXPECT_FALSE(db.inTransaction());
    db.beginTrans();
    EXPECT_TRUE(db.inTransaction());
    {
        RowWriter parts = db.openRowWriter("Parts");
        parts.addNew();
        parts.setField("Name", "kept");
        parts.update();
    }
    db.commitTrans();
    EXPECT_FALSE(db.inTransaction());

    db.beginTrans();
    {
        RowWriter parts = db.openRowWriter("Parts");
        parts.addNew();
        parts.setField("Name", "rolled back");
        parts.update();
    }
    // The refused second begin must leave the first transaction open, since the rollback below
    // still has to undo its row.
    EXPECT_EQ(errorNumberOf([&] { db.beginTrans(); }), platform::db::kErrEngine);  // one at a time
    db.rollback();
    EXPECT_FALSE(db.inTransaction());
    db.rollback();  // outside a transaction: nothing
    EXPECT_EQ(rows(), (std::vector<std::string>{"kept|-|-|-|"}));

    // Closing with a transaction open drops its rows.
    db.beginTrans();
    {
        RowWriter parts = db.openRowWriter("Parts");
        parts.addNew();
        parts.setField("Name", "lost");
        parts.update();
    }
    db.close();
    // Reopening reads the rows from the file again, so the result does not rest on anything the
    // closed connection held.
    ASSERT_TRUE(db.open(dir.file("w.db"), Database::Mode::ReadOnly));
    EXPECT_EQ(rows(), (std::vector<std::string>{"kept|-|-|-|"}));
}

TEST(DatabaseTemplate, NewFileIsAByteCopyOfTheTemplate) {
    TempDir dir;
    {
        // The block closes this connection before the file is copied and compared byte for byte.
        SQLite::Database t(dir.file("template.db"), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        t.exec("CREATE TABLE Info (Title TEXT); INSERT INTO Info VALUES ('x');");
    }
    Database db;
    dir.write("copy.db", "an older file, longer than nothing at all, to be replaced entirely by the copy");
    ASSERT_TRUE(db.createFromTemplate(dir.file("template.db"), dir.file("copy.db"))) << db.lastError();
    EXPECT_TRUE(dir.read("copy.db") == dir.read("template.db"));
    // The copy is only made, not opened: the caller has to call open afterwards.
    EXPECT_FALSE(db.isOpen());

    EXPECT_FALSE(db.createFromTemplate(dir.file("missing.db"), dir.file("new.db")));
    EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrFileNotFound);
    dir.write("text.db", "This is a text file, long enough to be taken for a database header......");
    EXPECT_FALSE(db.createFromTemplate(dir.file("text.db"), dir.file("new.db")));
    EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrUnrecognizedFormat);
    // The template is fine here and the target's folder is missing, which gives the engine's
    // number instead of kErrFileNotFound.
    EXPECT_FALSE(db.createFromTemplate(dir.file("template.db"), dir.file("no/such/folder/new.db")));
    EXPECT_EQ(db.lastErrorNumber(), platform::db::kErrEngine);
    // Covers the two failed calls that named this target: neither may leave a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.db")));
}
