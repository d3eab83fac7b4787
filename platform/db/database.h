#pragma once
// Database files over SQLite, in place of the original database engine.
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

namespace platform::db {

class Database {
public:
    enum class Mode { ReadOnly, ReadWrite };

    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file; false (with lastError()) when it cannot be opened.
    bool open(const std::string& path, Mode mode);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::string& lastError() const { return lastError_; }

    SQLite::Database* handle() { return db_.get(); }

private:
    std::unique_ptr<SQLite::Database> db_;
    std::string path_;
    std::string lastError_;
};

}  // namespace platform::db
