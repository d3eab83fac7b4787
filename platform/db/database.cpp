/*
 * Gives record-style access to an SQLite database: queries are walked row by row, new rows are
 * built field by field, and failures carry error numbers. Database owns the connection; openQuery
 * prepares, checks and binds a statement and hands it to a Recordset, which copies the current row
 * into Field values that convert when asked. A RowWriter borrows the connection and goes through
 * addNew, setField and update for a row. Opening, reopening and creating a file return false and
 * store the cause, while queries, row writing and transactions throw Error. Recordsets and writers
 * hold prepared statements, so close them before the connection is replaced.
 */
#include "platform/db/database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::db {

namespace {

// Folds only A to Z, as SQLite's NOCASE collation does, so names compared here and names compared
// in SQL agree. Other bytes, such as those of UTF-8 letters, must match exactly.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The result is a view into the caller's text and is valid only as long as that text lives.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A text read as a number: C-locale notation, or "True" / "False".
double textToNumber(const std::string& text) {
    const std::string_view s = trimBlanks(text);
    // True counts as -1, not 1, so code testing a converted value should compare with 0.
    if (equalsNoCase(s, "true")) return -1;
    if (equalsNoCase(s, "false")) return 0;
    double value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (!s.empty() && *first == '+') ++first;
    // The whole text must be used up: " +1.5 " gives 1.5, but "12 kW" stops at the blank and is a
    // type mismatch, as is an empty text. The decimal separator is a point whatever the locale.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (s.empty() || ec != std::errc() || end != last) throw Error(kErrTypeMismatch, "Type mismatch");
    return value;
}

// Ties go to the even neighbour: for 2.5, 2 * round(1.25) gives 2, and for 3.5, 2 * round(1.75)
// gives 4. Anything that is not a tie is rounded to the nearest whole number.
double roundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

template <typename Int>
Int toInteger(double value) {
    const double r = roundHalfEven(value);
    // The test is written as "not inside the range" so that NaN, for which each comparison is
    // false, also ends as an overflow; casting it would be undefined behaviour.
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Int>::max())))
        throw Error(kErrOverflow, "Overflow");
    return static_cast<Int>(r);
}

// SQLite reports a missing table and a missing column with the same general error code, so these
// two are told apart by the start of the message. An unknown column is reported as a missing
// parameter. What fits no case becomes kErrEngine, which open relies on.
Error translate(const std::exception& e) {
    const std::string what = e.what();
    if (what.rfind("no such table", 0) == 0) return Error(kErrTableNotFound, what);
    if (what.rfind("no such column", 0) == 0) return Error(kErrTooFewParameters, what);
    if (const auto* se = dynamic_cast<const SQLite::Exception*>(&e)) {
        const int code = se->getErrorCode();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return Error(kErrUnrecognizedFormat, what);
    }
    return Error(kErrEngine, what);
}

// A failed write: read-only and full databases carry their own numbers.
Error translateWrite(const std::exception& e) {
    if (const auto* se = dynamic_cast<const SQLite::Exception*>(&e)) {
        const int code = se->getErrorCode();
        if (code == SQLITE_READONLY) return Error(kErrReadOnly, "Cannot update. Database or object is read-only.");
        if (code == SQLITE_FULL)
            return Error(kErrDiskFull, std::string("Not enough space on the disk (") + e.what() + ").");
    }
    return translate(e);
}

// Parameter numbers start at 1. The case numbers follow the order of the alternatives in the
// parameter's variant and must change with it; whatever is not an integer, real or text is bound
// as NULL.
void bindParameter(SQLite::Statement& stmt, int index, const Parameter& parameter) {
    const auto& v = parameter.value();
    switch (v.index()) {
        case 1: stmt.bind(index, static_cast<int64_t>(std::get<int64_t>(v))); break;
        case 2: stmt.bind(index, std::get<double>(v)); break;
        case 3: stmt.bind(index, std::get<std::string>(v)); break;
        default: stmt.bind(index); break;
    }
}

}  // namespace

// Quotes inside the name are doubled, so a"b becomes "a""b" and cannot end the identifier early.
// Names cannot be bound as parameters, so SQL text built from a table or column name needs this.
std::string msFctQuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// ---- Field ----

Field Field::integer(int64_t value) {
    Field f;
    f.value_ = value;
    return f;
}

Field Field::real(double value) {
    Field f;
    f.value_ = value;
    return f;
}

Field Field::text(std::string value) {
    Field f;
    f.value_ = std::move(value);
    return f;
}

// Relies on the order of alternatives in value_: integer, real, text, with the empty state of a
// default Field giving Null.
Field::Type Field::type() const {
    switch (value_.index()) {
        case 1: return Type::Integer;
        case 2: return Type::Real;
        case 3: return Type::Text;
        default: return Type::Null;
    }
}

double Field::asDouble() const {
    switch (type()) {
        case Type::Integer: return static_cast<double>(std::get<int64_t>(value_));
        case Type::Real: return std::get<double>(value_);
        case Type::Text: return textToNumber(std::get<std::string>(value_));
        case Type::Null: break;
    }
    throw Error(kErrInvalidUseOfNull, "Invalid use of Null");
}

// A stored integer is checked and converted directly, without a detour through double. Reals and
// texts go through asDouble and are rounded half to even, so the text "2.5" gives 2. Null throws,
// as in the other conversions.
int16_t Field::asInt16() const {
    if (type() == Type::Integer) {
        const int64_t v = std::get<int64_t>(value_);
        if (v < INT16_MIN || v > INT16_MAX) throw Error(kErrOverflow, "Overflow");
        return static_cast<int16_t>(v);
    }
    return toInteger<int16_t>(asDouble());
}

int32_t Field::asInt32() const {
    if (type() == Type::Integer) {
        const int64_t v = std::get<int64_t>(value_);
        if (v < INT32_MIN || v > INT32_MAX) throw Error(kErrOverflow, "Overflow");
        return static_cast<int32_t>(v);
    }
    return toInteger<int32_t>(asDouble());
}

bool Field::asBool() const {
    switch (type()) {
        case Type::Integer: return std::get<int64_t>(value_) != 0;
        case Type::Real: return std::get<double>(value_) != 0;
        // The words yes, on, no and off are tried first because textToNumber does not know them.
        // True, False and numbers are left to it, and any other text is a type mismatch.
        case Type::Text: {
            const std::string_view s = trimBlanks(std::get<std::string>(value_));
            if (equalsNoCase(s, "yes") || equalsNoCase(s, "on")) return true;
            if (equalsNoCase(s, "no") || equalsNoCase(s, "off")) return false;
            return textToNumber(std::get<std::string>(value_)) != 0;
        }
        case Type::Null: break;
    }
    throw Error(kErrInvalidUseOfNull, "Invalid use of Null");
}

std::string Field::asText() const {
    switch (type()) {
        case Type::Integer: return std::to_string(std::get<int64_t>(value_));
        // std::to_chars writes the shortest text that reads back as the same double, so 0.1 gives
        // "0.1" in any locale. That form needs at most 24 characters, so the buffer is large
        // enough.
        case Type::Real: {
            char buf[32];
            const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(value_));
            return ec == std::errc() ? std::string(buf, end) : std::string();
        }
        case Type::Text: return std::get<std::string>(value_);
        case Type::Null: break;
    }
    throw Error(kErrInvalidUseOfNull, "Invalid use of Null");
}

// ---- Recordset ----

Recordset::Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

// Takes over a statement whose parameters are already bound. The column names are read once, and
// the first step runs here, so a new recordset stands on its first row or is at the end; an error
// while running the query can therefore come out of the constructor.
Recordset::Recordset(std::unique_ptr<SQLite::Statement> stmt) : stmt_(std::move(stmt)) {
    const int count = stmt_->getColumnCount();
    names_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) names_.emplace_back(stmt_->getColumnName(i));
    step();
}

// Loads the next row into row_. Values are copied out because SQLite's column data is valid only
// until the next step or reset. At the end, or after an error, row_ stays empty and eof_ is set,
// so no values of the previous row can be read.
void Recordset::step() {
    row_.clear();
    try {
        eof_ = !stmt_->executeStep();
    } catch (const std::exception& e) {
        eof_ = true;
        throw translate(e);
    }
    if (eof_) return;
    row_.reserve(names_.size());
    for (int i = 0; i < static_cast<int>(names_.size()); ++i) {
        const SQLite::Column c = stmt_->getColumn(i);
        switch (c.getType()) {
            case SQLITE_INTEGER: row_.push_back(Field::integer(c.getInt64())); break;
            case SQLITE_FLOAT: row_.push_back(Field::real(c.getDouble())); break;
            case SQLITE_TEXT:
            // A blob is taken over byte for byte as text, so Field needs no separate type for it.
            case SQLITE_BLOB: row_.push_back(Field::text(c.getString())); break;
            default: row_.emplace_back(); break;
        }
    }
}

// The end is checked before stepping, since a finished statement may not be stepped again without
// a reset. Moving on from the last row is allowed and sets eof_; only the call after that throws.
void Recordset::moveNext() {
    if (stmt_ == nullptr || eof_) throw Error(kErrNoCurrentRecord, "No current record.");
    step();
}

// Runs the query again from the start. A reset keeps the bound parameters, so they need not be
// given again, and it also works after the end has been reached.
void Recordset::moveFirst() {
    if (stmt_ == nullptr) throw Error(kErrObjectNotSet, "Object variable or With block variable not set");
    try {
        stmt_->reset();
    } catch (const std::exception& e) {
        throw translate(e);
    }
    step();
}

// Destroying the statement ends its read on the database and lets Database::reopen go ahead.
// Afterwards moveNext reports no current record and moveFirst an unset object.
void Recordset::close() {
    stmt_.reset();
    names_.clear();
    row_.clear();
    eof_ = true;
}

// When a query yields the same column name twice, as a join can, the first one is found.
int Recordset::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (equalsNoCase(names_[i], name)) return static_cast<int>(i);
    return -1;
}

bool Recordset::hasField(std::string_view name) const { return fieldIndex(name) >= 0; }

// An unknown column gives nullopt even at the end of the rows, whereas a known column without a
// current row throws. Callers can thus treat a column as optional without hiding a read past the
// end.
std::optional<Field> Recordset::findField(std::string_view name) const {
    const int i = fieldIndex(name);
    if (i < 0) return std::nullopt;
    if (eof_ || static_cast<std::size_t>(i) >= row_.size()) throw Error(kErrNoCurrentRecord, "No current record.");
    return row_[static_cast<std::size_t>(i)];
}

Field Recordset::field(std::string_view name) const {
    std::optional<Field> f = findField(name);
    if (!f) throw Error(kErrItemNotFound, "Item not found in this collection: " + std::string(name));
    return *f;
}

// ---- Database ----

Database::Database() = default;
Database::~Database() = default;

// The previous database is closed first, so after a failure none is open. Check::Pages adds a
// check of the file's pages to the plain test that the schema can be read.
bool Database::open(const std::string& path, Mode mode, Check check) {
    close();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        lastError_ = "Could not find file '" + path + "'.";
        lastErrorNumber_ = kErrFileNotFound;
        return false;
    }
    // SQLite accepts a file of zero bytes as a new, empty database, so the schema query below
    // would succeed on it.
    if (check == Check::Pages && st.st_size == 0) {
        lastError_ = "The file '" + path + "' is empty: it holds no database.";
        lastErrorNumber_ = kErrUnrecognizedFormat;
        return false;
    }
    try {
        // Neither mode includes the create flag, so a file that vanishes after the stat call is
        // not silently made anew.
        const int flags = mode == Mode::ReadOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE;
        auto db = std::make_unique<SQLite::Database>(path, flags);
        // Touch the schema so that a file that is not a database fails here, not later.
        db->execAndGet("SELECT count(*) FROM sqlite_master");
        // The members are set only once the schema has been read, so a failed attempt leaves db_
        // null.
        db_ = std::move(db);
        path_ = path;
    } catch (const std::exception& e) {
        const Error error = translate(e);
        // The general engine error says little about a file that cannot be opened, so it is
        // reported as an unrecognized format; more specific numbers are kept.
        lastErrorNumber_ = error.number() == kErrEngine ? kErrUnrecognizedFormat : error.number();
        lastError_ = "Unrecognized database format '" + path + "' (" + e.what() + ").";
        return false;
    }
    if (std::string problem; check == Check::Pages && !checkIntegrity(problem)) {
        close();
        // The first finding, past the engine's "*** in database main ***" heading.
        std::size_t start = 0;
        // Each pass skips one heading line. With "*** in database main ***" followed by a finding,
        // start moves past the line feed, and only the finding up to the next line feed is shown.
        // A heading that is the only line is kept, so the message is not empty.
        while (problem.compare(start, 4, "*** ") == 0 && problem.find('\n', start) != std::string::npos)
            start = problem.find('\n', start) + 1;
        lastError_ =
            "The database '" + path + "' is damaged: " + problem.substr(start, problem.find('\n', start) - start);
        lastErrorNumber_ = kErrUnrecognizedFormat;
        return false;
    }
    lastError_.clear();
    lastErrorNumber_ = 0;
    return true;
}

// Replaces the connection, for example to change between reading and writing. It refuses while a
// prepared statement exists, as that would be left with a closed connection; this refusal returns
// false without setting lastError_. The new connection is opened and checked in a separate object,
// so when that fails the old one stays in use.
bool Database::reopen(Mode mode, Check check) {
    if (db_ == nullptr || sqlite3_next_stmt(db_->getHandle(), nullptr) != nullptr) return false;
    Database fresh;
    if (!fresh.open(path_, mode, check)) {
        lastError_ = fresh.lastError_;
        lastErrorNumber_ = fresh.lastErrorNumber_;
        return false;
    }
    db_ = std::move(fresh.db_);
    lastError_.clear();
    lastErrorNumber_ = 0;
    return true;
}

void Database::close() {
    db_.reset();
    path_.clear();
}

SQLite::Database& Database::checkedHandle() {
    if (db_ == nullptr) throw Error(kErrObjectNotSet, "Object variable or With block variable not set");
    return *db_;
}

// Looks the name up without regard to ASCII case and returns the spelling stored in the schema,
// with true for a view. The other methods build their SQL from this spelling rather than from the
// caller's.
std::optional<std::pair<std::string, bool>> Database::findTable(const std::string& table) {
    SQLite::Database& db = checkedHandle();
    try {
        SQLite::Statement q(db,
                            "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
                            "AND name = ?1 COLLATE NOCASE");
        q.bind(1, table);
        if (!q.executeStep()) return std::nullopt;
        return std::make_pair(q.getColumn(0).getString(), q.getColumn(1).getString() == "view");
    } catch (const std::exception& e) {
        throw translate(e);
    }
}

std::optional<std::string> Database::findColumn(const std::string& table, const std::string& column) {
    const auto found = findTable(table);
    if (!found) return std::nullopt;
    try {
        SQLite::Statement q(checkedHandle(), "SELECT name FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE");
        q.bind(1, found->first);
        q.bind(2, column);
        if (!q.executeStep()) return std::nullopt;
        return q.getColumn(0).getString();
    } catch (const std::exception& e) {
        throw translate(e);
    }
}

bool Database::hasTable(const std::string& table) { return findTable(table).has_value(); }

bool Database::hasColumn(const std::string& table, const std::string& column) {
    return findColumn(table, column).has_value();
}

std::string Database::quotedTable(const std::string& table) {
    const auto found = findTable(table);
    if (!found) throw Error(kErrTableNotFound, "Cannot find the input table or query '" + table + "'.");
    return msFctQuoteIdentifier(found->first);
}

// A missing table and a missing column both come back from findColumn as nullopt, hence the
// separate table lookup.
std::string Database::quotedColumn(const std::string& table, const std::string& column) {
    quotedTable(table);  // a missing table is reported as such
    const auto found = findColumn(table, column);
    if (!found) throw Error(kErrItemNotFound, "Item not found in this collection: " + column);
    return msFctQuoteIdentifier(*found);
}

Recordset Database::openTable(const std::string& table) {
    const auto found = findTable(table);
    if (!found) throw Error(kErrTableNotFound, "Cannot find the input table or query '" + table + "'.");
    std::string sql = "SELECT * FROM " + msFctQuoteIdentifier(found->first);
    // Tables are read in rowid order to give a fixed sequence. A view has no rowid of its own to
    // sort by, so its rows come as its query delivers them.
    if (!found->second) sql += " ORDER BY rowid";
    return openQuery(sql);
}

// The statement is fully checked and bound before the Recordset is made, because the constructor
// runs the first step at once.
Recordset Database::openQuery(const std::string& sql, const std::vector<Parameter>& parameters) {
    SQLite::Database& db = checkedHandle();
    try {
        auto stmt = std::make_unique<SQLite::Statement>(db, sql);
        // A recordset only reads: refuse a statement that would change the database.
        sqlite3_stmt* probe = nullptr;
        const int rc = sqlite3_prepare_v2(db.getHandle(), sql.c_str(), -1, &probe, nullptr);
        const bool readOnly = rc == SQLITE_OK && probe != nullptr && sqlite3_stmt_readonly(probe) != 0;
        sqlite3_finalize(probe);
        if (!readOnly) throw Error(kErrEngine, "A recordset query must only read: " + sql);
        // SQLite would treat an unbound parameter as NULL and quietly return other rows, so the
        // counts must match exactly.
        if (static_cast<int>(parameters.size()) != stmt->getBindParameterCount())
            throw Error(kErrTooFewParameters,
                        "Wrong number of parameters. Expected " + std::to_string(stmt->getBindParameterCount()) + ".");
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            const auto& v = parameters[i].value();
            switch (v.index()) {
                case 1: stmt->bind(index, static_cast<int64_t>(std::get<int64_t>(v))); break;
                case 2: stmt->bind(index, std::get<double>(v)); break;
                case 3: stmt->bind(index, std::get<std::string>(v)); break;
                default: stmt->bind(index); break;
            }
        }
        return Recordset(std::move(stmt));
    } catch (const Error&) {
        // Errors raised in the block already have their number and pass through without being
        // translated.
        throw;
    } catch (const std::exception& e) {
        throw translate(e);
    }
}

// ---- RowWriter ----

RowWriter::RowWriter() = default;
RowWriter::RowWriter(RowWriter&&) noexcept = default;
RowWriter& RowWriter::operator=(RowWriter&&) noexcept = default;
RowWriter::~RowWriter() = default;

// The writer does not own the connection, which must stay open while the writer is in use. values_
// has one slot for each name, so one index serves both.
RowWriter::RowWriter(SQLite::Database* db, std::string quotedTable, std::vector<std::string> names)
    : db_(db), table_(std::move(quotedTable)), names_(std::move(names)), values_(names_.size()) {}

int RowWriter::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (equalsNoCase(names_[i], name)) return static_cast<int>(i);
    return -1;
}

bool RowWriter::hasField(std::string_view name) const { return fieldIndex(name) >= 0; }

// Empties the slots, so nothing carries over from the previous row. Calling it again before update
// drops what was set so far.
void RowWriter::addNew() {
    if (db_ == nullptr) throw Error(kErrObjectNotSet, "Object variable or With block variable not set");
    for (auto& v : values_) v.reset();
    editing_ = true;
}

// Only stores the value; the database is not touched until update. Setting a field twice keeps the
// later value.
void RowWriter::setField(std::string_view name, Parameter value) {
    if (!editing_) throw Error(kErrUpdateWithoutAddNew, "Update or CancelUpdate without AddNew or Edit.");
    const int i = fieldIndex(name);
    if (i < 0) throw Error(kErrItemNotFound, "Item not found in this collection: " + std::string(name));
    values_[static_cast<std::size_t>(i)] = std::move(value);
}

// Inserts only the fields that were set, so the others get their column defaults; a field set to
// Null is different and is written as NULL. The prepared statement is kept and used again while
// consecutive rows set the same fields.
void RowWriter::update() {
    if (!editing_ || db_ == nullptr)
        throw Error(kErrUpdateWithoutAddNew, "Update or CancelUpdate without AddNew or Edit.");
    // Cleared before the insert, so even after a failure the next row has to begin with addNew.
    editing_ = false;
    std::vector<std::size_t> columns;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i]) columns.push_back(i);
    try {
        // The test for a missing statement also covers a first row with no field set, where both
        // column lists are empty and so equal.
        if (!insert_ || columns != insertColumns_) {
            std::string sql = "INSERT INTO " + table_;
            if (columns.empty()) {
                sql += " DEFAULT VALUES";
            } else {
                std::string names, marks;
                for (std::size_t k = 0; k < columns.size(); ++k) {
                    if (k) {
                        names += ", ";
                        marks += ", ";
                    }
                    // With fields 0 and 2 set in a table of id, name and note, the text becomes
                    // ("id", "note") VALUES (?1, ?2): marks are numbered by position in columns,
                    // not in the table.
                    names += msFctQuoteIdentifier(names_[columns[k]]);
                    marks += "?" + std::to_string(k + 1);
                }
                sql += " (" + names + ") VALUES (" + marks + ")";
            }
            insert_.reset();
            insert_ = std::make_unique<SQLite::Statement>(*db_, sql);
            // Noted only after the statement was prepared; if preparing throws, insert_ is null
            // and the next update builds it afresh.
            insertColumns_ = columns;
        } else {
            insert_->reset();
        }
        for (std::size_t k = 0; k < columns.size(); ++k)
            bindParameter(*insert_, static_cast<int>(k) + 1, *values_[columns[k]]);
        insert_->exec();
        insert_->reset();
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        // Frees the statement for the next row; tryReset is used because it returns the error
        // code, where reset would throw again inside the handler.
        if (insert_) insert_->tryReset();
        throw translateWrite(e);
    }
}

void RowWriter::cancelUpdate() {
    if (!editing_) throw Error(kErrUpdateWithoutAddNew, "Update or CancelUpdate without AddNew or Edit.");
    editing_ = false;
}

void RowWriter::close() {
    insert_.reset();
    insertColumns_.clear();
    values_.clear();
    names_.clear();
    editing_ = false;
    db_ = nullptr;
}

// ---- Database: writing ----

RowWriter Database::openRowWriter(const std::string& table) {
    // A view is refused with the same error as a missing table, since rows are inserted into
    // tables only.
    const auto found = findTable(table);
    if (!found || found->second)
        throw Error(kErrTableNotFound, "Cannot find the input table or query '" + table + "'.");
    std::vector<std::string> names;
    try {
        SQLite::Statement q(checkedHandle(), "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
        q.bind(1, found->first);
        while (q.executeStep()) names.push_back(q.getColumn(0).getString());
    } catch (const std::exception& e) {
        throw translate(e);
    }
    return RowWriter(db_.get(), msFctQuoteIdentifier(found->first), std::move(names));
}

void Database::beginTrans() {
    try {
        // A plain BEGIN takes no lock yet; a locked or read-only database shows up at a later
        // statement.
        checkedHandle().exec("BEGIN");
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        throw translateWrite(e);
    }
}

void Database::commitTrans() {
    try {
        checkedHandle().exec("COMMIT");
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        // Pending pages may reach the disk only at the commit, so a full disk can be reported
        // here, too.
        throw translateWrite(e);
    }
}

// Does nothing without an open transaction, so it can be called in any cleanup path. SQLite may
// already have rolled back by itself after a serious error such as a full disk, and ROLLBACK would
// then fail.
void Database::rollback() {
    if (!inTransaction()) return;
    try {
        db_->exec("ROLLBACK");
    } catch (const std::exception& e) {
        throw translateWrite(e);
    }
}

// SQLite switches autocommit off from BEGIN until the transaction ends, so this also notices a
// transaction that SQLite ended itself.
bool Database::inTransaction() { return db_ != nullptr && sqlite3_get_autocommit(db_->getHandle()) == 0; }

// Copies the template to path, replacing the contents of an existing file. The connection of this
// object is left as it is, and the new file is not opened.
bool Database::createFromTemplate(const std::string& templatePath, const std::string& path) {
    struct stat st {};
    if (::stat(templatePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        lastError_ = "Could not find file '" + templatePath + "'.";
        lastErrorNumber_ = kErrFileNotFound;
        return false;
    }
    {
        // The template is first opened as a database so that an unusable one is refused before
        // path is touched. The block closes this connection before the copying starts.
        Database probe;
        if (!probe.open(templatePath, Mode::ReadOnly)) {
            lastError_ = probe.lastError();
            lastErrorNumber_ = probe.lastErrorNumber();
            return false;
        }
    }
    // The copy is checked byte count by byte count, so that a short copy (a full disk, a size
    // limit) is reported with its own cause, not later as a damaged database.
    auto fail = [&](const std::string& what, int error) {
        lastErrorNumber_ = error == ENOSPC || error == EDQUOT || error == EFBIG ? kErrDiskFull : kErrEngine;
        lastError_ = what + ": " + std::strerror(error) + ".";
        return false;
    };
    const int in = ::open(templatePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail("Could not read the template '" + templatePath + "'", errno);
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        // Saved at once, because closing the other file may change errno.
        const int error = errno;
        ::close(in);
        return fail("Could not write the file '" + path + "'", error);
    }
    std::vector<char> buffer(1 << 16);
    off_t copied = 0;
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0) break;
        // A write may take only part of the data: of 65536 bytes it may accept 40000, and the next
        // pass then writes the remaining 25536. A call interrupted by a signal is repeated, and a
        // write of zero bytes counts as a full disk, which also keeps the loop from running
        // forever.
        for (ssize_t done = 0; done < got && error == 0;) {
            const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0)
                error = errno;
            else if (put == 0)
                error = ENOSPC;
            else
                done += put;
        }
        if (error != 0) break;
        copied += got;
    }
    ::close(in);
    // Some file systems report a failed write only on closing, so this result counts as well,
    // unless an earlier error is already known.
    if (::close(out) != 0 && error == 0) error = errno;
    // Compares with the size taken at the start, so a template that shrank or grew during the copy
    // is reported as an input/output error.
    if (error == 0 && copied != st.st_size) error = EIO;
    if (error != 0) return fail("Could not copy the template '" + templatePath + "' to '" + path + "'", error);
    lastError_.clear();
    lastErrorNumber_ = 0;
    return true;
}

// Returns true when nothing was found, for which quick_check gives the single row "ok". Otherwise
// problem holds the findings, one per line. An SQLite error during the check counts as a finding
// and is not thrown.
bool Database::checkIntegrity(std::string& problem) {
    problem.clear();
    try {
        SQLite::Statement q(checkedHandle(), "PRAGMA quick_check");
        while (q.executeStep()) {
            const std::string line = q.getColumn(0).getString();
            if (line == "ok") continue;
            if (!problem.empty()) problem += "\n";
            problem += line;
            // A badly damaged file can yield many findings; collecting stops once the text exceeds
            // 4000 characters.
            if (problem.size() > 4000) break;
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    return problem.empty();
}

}  // namespace platform::db
