// Builds an SQLite database file from its text source (schema and rows as SQL statements).
// The output is made afresh: any old file goes first, and the new one appears only when every
// statement ran; an SQL error names the line of the failing statement and fails the build.
// A line "-- include: <file>" is replaced by that file (relative to the source's folder), so that
// databases of one kind share one schema.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

// The line on which the statement that starts at (or after blanks and comments from) "at" begins.
int lineOf(const std::string& text, const char* at) {
    while (*at) {
        if (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') {
            ++at;
        } else if (at[0] == '-' && at[1] == '-') {
            while (*at && *at != '\n') ++at;
        } else {
            break;
        }
    }
    int line = 1;
    for (const char* p = text.c_str(); p < at; ++p)
        if (*p == '\n') ++line;
    return line;
}

bool execute(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Runs the statements of the script one by one inside one transaction.
bool runScript(sqlite3* db, const std::string& script, std::string& error) {
    if (!execute(db, "BEGIN", error)) return false;
    const char* next = script.c_str();
    while (*next) {
        const char* start = next;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, start, -1, &stmt, &next) != SQLITE_OK) {
            error = "line " + std::to_string(lineOf(script, start)) + ": " + sqlite3_errmsg(db);
            return false;
        }
        if (!stmt) continue;  // only blanks and comments were left
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            error = "line " + std::to_string(lineOf(script, start)) + ": " + sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
            return false;
        }
        sqlite3_finalize(stmt);
    }
    return execute(db, "COMMIT", error);
}

// The source with its include lines replaced; false when an included file cannot be read.
bool expandIncludes(const std::filesystem::path& source, std::string& text, std::string& error) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        error = source.string() + ": cannot open";
        return false;
    }
    const std::string marker = "-- include: ";
    std::string line;
    while (std::getline(in, line)) {
        std::string bare = line;
        while (!bare.empty() && (bare.back() == '\r' || bare.back() == ' ')) bare.pop_back();
        if (bare.rfind(marker, 0) == 0) {
            const std::filesystem::path included = source.parent_path() / bare.substr(marker.size());
            std::ifstream part(included, std::ios::binary);
            if (!part) {
                error = included.string() + ": cannot open";
                return false;
            }
            std::ostringstream content;
            content << part.rdbuf();
            text += content.str();
            if (!text.empty() && text.back() != '\n') text += '\n';
        } else {
            text += line + '\n';
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gendb source.sql database\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::filesystem::path target = argv[2];
    const std::filesystem::path work = target.string() + ".part";

    std::string script;
    std::string error;
    if (!expandIncludes(source, script, error)) {
        std::cerr << error << "\n";
        return 1;
    }

    std::error_code ec;
    std::filesystem::remove(target, ec);
    std::filesystem::remove(work, ec);

    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(work.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (!ok)
        error = db ? sqlite3_errmsg(db) : "cannot create the database";
    else
        ok = runScript(db, script, error);
    if (sqlite3_close(db) != SQLITE_OK && ok) {
        ok = false;
        error = "cannot close the database";
    }
    if (ok) {
        std::filesystem::rename(work, target, ec);
        if (ec) {
            ok = false;
            error = "cannot write " + target.string() + ": " + ec.message();
        }
    }
    if (!ok) {
        std::filesystem::remove(work, ec);
        std::cerr << source << ": " << error << "\n";
        return 1;
    }
    return 0;
}
