#pragma once
// Database files over SQLite: a database, its table and query recordsets, and field values with
// their coercions (numbers from text, Booleans from numbers and words).
//
// Every operation except Database::open reports a failure by throwing platform::db::Error,
// which carries an error number and a description, so a caller's error handler can
// show both. Identifiers are checked against the schema and quoted; values are always bound.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace platform::db {

// The error numbers that Error carries; the program's messages show them with the description.
inline constexpr int32_t kErrOverflow = 6;
inline constexpr int32_t kErrTypeMismatch = 13;
inline constexpr int32_t kErrObjectNotSet = 91;  // database not open
inline constexpr int32_t kErrInvalidUseOfNull = 94;
inline constexpr int32_t kErrEngine = 3000;  // any other database failure
inline constexpr int32_t kErrUpdateWithoutAddNew = 3020;
inline constexpr int32_t kErrNoCurrentRecord = 3021;
inline constexpr int32_t kErrReadOnly = 3027;  // database or object is read-only
inline constexpr int32_t kErrFileNotFound = 3024;
inline constexpr int32_t kErrTooFewParameters = 3061;  // a query names an unknown column
inline constexpr int32_t kErrTableNotFound = 3078;
inline constexpr int32_t kErrItemNotFound = 3265;  // no field of that name
inline constexpr int32_t kErrDiskFull = 3183;      // not enough space on the disk
inline constexpr int32_t kErrUnrecognizedFormat = 3343;

class Error : public std::runtime_error {
public:
    Error(int32_t number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int32_t number() const { return number_; }

private:
    int32_t number_;
};

// One field value of the current record.
//
// Typed reads coerce the stored value:
// - Null: every typed read fails with kErrInvalidUseOfNull; test isNull() first.
// - Integer reads of a real round half to even; a value outside the type's range is
//   kErrOverflow.
// - Text is read as a number when, trimmed of blanks, it is a number in C-locale notation, or
//   "True" / "False" (-1 / 0); any other text is kErrTypeMismatch.
// - Booleans: a number is True when it is not 0 (True is stored as -1; 1 is accepted
//   as well); text "True" / "False", "Yes" / "No", "On" / "Off" (case-blind) or a numeric text.
// - asText: integers in decimal, reals in the shortest C-locale form that reads back exactly.
class Field {
public:
    enum class Type { Null, Integer, Real, Text };

    Field() = default;
    static Field integer(int64_t value);
    static Field real(double value);
    static Field text(std::string value);

    Type type() const;
    bool isNull() const { return type() == Type::Null; }

    int16_t asInt16() const;
    int32_t asInt32() const;
    double asDouble() const;
    bool asBool() const;
    std::string asText() const;

private:
    std::variant<std::monostate, int64_t, double, std::string> value_;
};

// A value bound to a query parameter (?1, ?2, … or ? in order).
class Parameter {
public:
    Parameter(std::nullptr_t) {}
    Parameter(bool value) : value_(static_cast<int64_t>(value ? -1 : 0)) {}  // True is -1
    Parameter(int value) : value_(static_cast<int64_t>(value)) {}
    Parameter(int16_t value) : value_(static_cast<int64_t>(value)) {}
    Parameter(int64_t value) : value_(value) {}
    Parameter(double value) : value_(value) {}
    Parameter(std::string value) : value_(std::move(value)) {}
    Parameter(const char* value) : value_(std::string(value)) {}

    const std::variant<std::monostate, int64_t, double, std::string>& value() const { return value_; }

private:
    std::variant<std::monostate, int64_t, double, std::string> value_;
};

// A forward-only recordset; the first record is current after opening. It must not outlive
// the database it was opened on.
class Recordset {
public:
    Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool isOpen() const { return stmt_ != nullptr; }
    // True when there is no current record (past the last one, or no records at all).
    bool eof() const { return eof_; }
    // kErrNoCurrentRecord when already at the end.
    void moveNext();
    // Runs the query again and makes its first record current.
    void moveFirst();
    void close();

    // Field names as the query yields them.
    const std::vector<std::string>& fieldNames() const { return names_; }
    // Field names are matched without regard to case.
    bool hasField(std::string_view name) const;
    // The field of the current record; nullopt when the recordset has no such field.
    // kErrNoCurrentRecord when there is no current record.
    std::optional<Field> findField(std::string_view name) const;
    // As findField, but a missing field is kErrItemNotFound.
    Field field(std::string_view name) const;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<SQLite::Statement> stmt);
    void step();
    int fieldIndex(std::string_view name) const;

    std::unique_ptr<SQLite::Statement> stmt_;
    std::vector<std::string> names_;
    std::vector<Field> row_;
    bool eof_ = true;
};

// Appends rows to one table: addNew begins a row with every column Null, setField sets a
// column by name, update stores the row. Values are always bound. It must not outlive the
// database it was opened on.
class RowWriter {
public:
    RowWriter();
    RowWriter(RowWriter&&) noexcept;
    RowWriter& operator=(RowWriter&&) noexcept;
    ~RowWriter();

    bool isOpen() const { return db_ != nullptr; }
    // Column names as the schema spells them, in schema order.
    const std::vector<std::string>& fieldNames() const { return names_; }
    bool hasField(std::string_view name) const;

    // Begins a new row; a row begun and not stored is dropped.
    void addNew();
    // kErrItemNotFound for a column the table lacks, kErrUpdateWithoutAddNew without addNew.
    void setField(std::string_view name, Parameter value);
    // Stores the row begun (kErrUpdateWithoutAddNew without one); a refused row is an error
    // with its number (kErrReadOnly, kErrDiskFull, kErrEngine).
    void update();
    void cancelUpdate();
    void close();

private:
    friend class Database;
    RowWriter(SQLite::Database* db, std::string quotedTable, std::vector<std::string> names);
    int fieldIndex(std::string_view name) const;

    SQLite::Database* db_ = nullptr;
    std::string table_;  // quoted
    std::vector<std::string> names_;
    std::vector<std::optional<Parameter>> values_;  // per column; nullopt while not set
    bool editing_ = false;
    // The last insert statement, reused while the same columns are set.
    std::unique_ptr<SQLite::Statement> insert_;
    std::vector<std::size_t> insertColumns_;
};

class Database {
public:
    enum class Mode { ReadOnly, ReadWrite };
    // What opening checks: Schema reads the schema (a file that is no database fails); Pages also
    // runs the engine's quick check (checkIntegrity) and refuses an empty file, which the engine
    // would take as a new database without tables.
    enum class Check { Schema, Pages };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file; false (with lastError() and lastErrorNumber()) when it
    // is missing (kErrFileNotFound), not a database, or (Check::Pages) empty or damaged
    // (kErrUnrecognizedFormat).
    bool open(const std::string& path, Mode mode, Check check = Check::Schema);
    // Opens the file now under path() in a new connection, checked as open checks it, and puts it
    // in place of this one. False, with this connection kept as it is, when a statement of it is
    // still open or the file cannot be opened (lastError() and lastErrorNumber() say why). No row
    // writer of this database may be open.
    bool reopen(Mode mode, Check check = Check::Schema);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }
    int32_t lastErrorNumber() const { return lastErrorNumber_; }

    // Every record of a table (or view) in table order (rowid order for a table).
    // kErrTableNotFound for an unknown name.
    Recordset openTable(const std::string& table);
    // A read-only query with bound parameters. An unknown table is kErrTableNotFound, an
    // unknown column kErrTooFewParameters. Build identifiers with quotedTable/quotedColumn.
    Recordset openQuery(const std::string& sql, const std::vector<Parameter>& parameters = {});

    // Schema checks; names are matched without regard to case.
    bool hasTable(const std::string& table);
    bool hasColumn(const std::string& table, const std::string& column);
    // The name as the schema spells it, quoted for SQL; kErrTableNotFound / kErrItemNotFound
    // when the schema has no such table or column.
    std::string quotedTable(const std::string& table);
    std::string quotedColumn(const std::string& table, const std::string& column);

    SQLite::Database* handle() { return db_.get(); }

    // Writing. A table opened for appending (kErrTableNotFound for an unknown table or a view).
    RowWriter openRowWriter(const std::string& table);
    // One transaction at a time: begin, then commit or roll back. A failed commit leaves the
    // transaction open, so that the caller can roll it back.
    void beginTrans();
    void commitTrans();
    void rollback();  // does nothing outside a transaction
    bool inTransaction();

    // A new database file as a byte copy of a template; false (with lastError() and
    // lastErrorNumber()) when the template is missing (kErrFileNotFound), is no database
    // (kErrUnrecognizedFormat) or the copy cannot be written (kErrDiskFull when the disk or a
    // size limit is full, kErrEngine otherwise). An existing file at the target is replaced.
    // The database is not opened.
    bool createFromTemplate(const std::string& templatePath, const std::string& path);

    // The engine's quick check of the open database's pages and records; false with the
    // problems it found (or the check's own failure) in `problem`, one a line (LF).
    bool checkIntegrity(std::string& problem);

private:
    SQLite::Database& checkedHandle();
    // The schema's spelling of a table or view name and whether it is a view; nullopt if absent.
    std::optional<std::pair<std::string, bool>> findTable(const std::string& table);
    std::optional<std::string> findColumn(const std::string& table, const std::string& column);

    std::unique_ptr<SQLite::Database> db_;
    std::string path_;
    std::string lastError_;
    int32_t lastErrorNumber_ = 0;
};

// An identifier in double quotes, inner quotes doubled.
std::string msFctQuoteIdentifier(std::string_view name);

}  // namespace platform::db
