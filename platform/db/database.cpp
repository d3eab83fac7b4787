#include "platform/db/database.h"

#include <SQLiteCpp/Database.h>
#include <sys/stat.h>

namespace platform::db {

Database::Database() = default;
Database::~Database() = default;

bool Database::open(const std::string& path, Mode mode) {
    close();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        lastError_ = "file not found: " + path;
        return false;
    }
    try {
        const int flags = mode == Mode::ReadOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE;
        auto db = std::make_unique<SQLite::Database>(path, flags);
        // Touch the schema so that a file that is not a database fails here, not later.
        db->execAndGet("SELECT count(*) FROM sqlite_master");
        db_ = std::move(db);
        path_ = path;
        lastError_.clear();
        return true;
    } catch (const std::exception& e) {
        lastError_ = e.what();
        return false;
    }
}

void Database::close() {
    db_.reset();
    path_.clear();
}

}  // namespace platform::db
