/*
 * Opens the catalog databases of the three settings lists read-only and keeps each connection at
 * the index of its file name. The lists are pruned of missing files first when asked, then opened
 * slot by slot. Later look-ups pass through mSubCheckCatalog, which moves a connection to the file
 * now under its name; a CatalogCheckScope limits that to one check per catalog, using a record
 * held per thread. A catalog's version is found by comparing the texts of its VersionTable part by
 * part.
 */
#include "catalog/catalog_databases.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <string_view>
#include <utility>

#include "catalog/catalog_pointer.h"
#include "catalog/catalog_query.h"
#include "catalog/catalog_rows.h"
#include "core/message_box.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"

using platform::db::Database;
using platform::db::Error;
using platform::db::Recordset;

namespace {

struct CatalogList {
    // These point to core's globals, so writing through a CatalogList changes the list itself.
    int16_t* count;
    std::vector<std::string>* names;
    CatalogDatabaseList* databases;
};

CatalogList catalogList(int which) {
    switch (which) {
        case 0: return {&gnNumberOfManufacturerDatabases, &gsManufacturerDatabases, &goManufacturerDatabases};
        case 1: return {&gnNumberOfDistributorDatabases, &gsDistributorDatabases, &goDistributorDatabases};
        default: return {&gnNumberOfUserDatabases, &gsUserDatabases, &goUserDatabases};
    }
}

// The number of names a list really holds: its count, bounded by the names present.
std::size_t usedNames(const CatalogList& list) {
    // A negative count is taken as 0, since its conversion to size_t would give a huge number.
    const int16_t count = std::max<int16_t>(*list.count, 0);
    return std::min(static_cast<std::size_t>(count), list.names->size());
}

bool isCatalogFile(const std::string& name) {
    if (!mbFctIsBareFileName(name) || name.front() == '.') return false;  // a dot file is hidden
    // stat follows a symbolic link, so a link to a regular file passes and a folder does not.
    struct stat st {};
    return ::stat((gsAppPath + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void reportUnopened(const std::string& name, int32_t number, const std::string& description, bool reopening = false) {
    const std::string consequence =
        reopening ? "\" cannot be opened again on the file now under its name. It is read as it was until a file "
                    "that can be opened takes the name."
                  : "\" cannot be opened. It is left out of this run and stays in the settings.";
    const std::string prompt =
        std::to_string(number) + " - " + description + "\r\n\r\nThe catalog database \"" + name + consequence;
    const std::string title = msFctGetResText(kTextCriticalTitle) + " - " + std::to_string(kCatalogOpenMessageNumber);
    mnFctMsgBox(prompt, kMbOKOnly | kMbCritical, title);
}

// One version part: its leading number (when it has digits) and the rest.
struct VersionPart {
    bool numeric = false;
    unsigned long long number = 0;
    std::string rest;
};

// The number is cut from the front and the rest put in lower case: " 10B " gives 10 and "b", "rc1"
// gives no number and "rc1".
VersionPart versionPart(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    VersionPart p;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), p.number);
    p.numeric = ec == std::errc() && end != part.data();
    if (ec == std::errc::result_out_of_range) {
        // a run of digits too long for a number: compare it as text
        p.numeric = false;
        p.number = 0;
    }
    const std::size_t used = p.numeric ? static_cast<std::size_t>(end - part.data()) : 0;
    for (char c : part.substr(used)) p.rest += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return p;
}

// The parts are views into the caller's text, which must outlive them. Empty parts are kept:
// "1..2" gives "1", "" and "2".
std::vector<std::string_view> splitVersion(std::string_view v) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = v.find('.', start);
        parts.push_back(v.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

std::function<void(const std::string&)>& reopenHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// The file (device and inode) last refused at a reopen, by catalog path: it is reported once.
std::map<std::string, std::pair<dev_t, ino_t>>& refusedFiles() {
    static std::map<std::string, std::pair<dev_t, ino_t>> files;
    return files;
}

// The scope of the thread: its depth, its number and the catalogs checked in it.
struct CheckScope {
    int Depth = 0;
    unsigned long long Number = 0;
    std::vector<const Database*> Checked;
};
thread_local CheckScope tScope;
// Shared by the threads, so that two scopes on different threads get different numbers; the first
// is 1, as 0 stands for no scope.
std::atomic<unsigned long long> gScopeNumbers{0};

}  // namespace

int mnFctCompareVersions(const std::string& a, const std::string& b) {
    const std::vector<std::string_view> pa = splitVersion(a);
    const std::vector<std::string_view> pb = splitVersion(b);
    const std::size_t n = std::max(pa.size(), pb.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The padding makes "2" equal to "2.0", while "1.10" against "1.2" is decided at the
        // second part, 10 over 2.
        const VersionPart x = versionPart(i < pa.size() ? pa[i] : std::string_view("0"));
        const VersionPart y = versionPart(i < pb.size() ? pb[i] : std::string_view("0"));
        if (x.numeric != y.numeric) return x.numeric ? 1 : -1;  // a numbered part is the newer
        if (x.numeric && x.number != y.number) return x.number < y.number ? -1 : 1;
        // At equal numbers the bare part is the older: "2" against "2b" compares "" with "b" and
        // gives -1.
        if (x.rest != y.rest) return x.rest < y.rest ? -1 : 1;
    }
    return 0;
}

void mSubRemoveMissingDatabases() {
    for (int which = 0; which < 3; ++which) {
        const CatalogList list = catalogList(which);
        std::vector<std::string> kept;
        const std::size_t n = usedNames(list);
        for (std::size_t i = 0; i < n; ++i)
            if (isCatalogFile((*list.names)[i])) kept.push_back((*list.names)[i]);
        *list.count = static_cast<int16_t>(kept.size());
        // The spare entry is added after the count is taken, so the count covers the names alone.
        kept.emplace_back();
        *list.names = std::move(kept);
    }
}

bool mbFctOpenCatalogDatabases(bool removeMissing) {
    mSubClearCatalogRows();  // the rows kept belong to the databases closed here
    // Forgetting the refusals lets a file that is refused again after this opening be reported
    // again.
    refusedFiles().clear();
    // Pruning must come before the slots are sized: it shifts the names, and a slot shares the
    // index of its name.
    if (removeMissing) mSubRemoveMissingDatabases();
    for (int which = 0; which < 3; ++which) {
        const CatalogList list = catalogList(which);
        const std::size_t n = usedNames(list);
        list.databases->clear();
        // One slot per name and an empty spare; the slot of a file that is refused below stays
        // null.
        list.databases->resize(n + 1);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& name = (*list.names)[i];
            // With removeMissing False no name has been filtered yet, so the test is made here,
            // before the name is joined to gsAppPath.
            if (!mbFctIsBareFileName(name)) {
                reportUnopened(name, platform::db::kErrFileNotFound, "Not a file name of the program folder.");
                continue;
            }
            auto db = std::make_unique<Database>();
            if (!db->open(gsAppPath + name, Database::Mode::ReadOnly, Database::Check::Pages)) {
                reportUnopened(name, db->lastErrorNumber(), db->lastError());
                continue;
            }
            (*list.databases)[i] = std::move(db);
        }
    }
    return true;
}

bool mbFctIsCatalogReplaced(Database& db) {
    SQLite::Database* h = db.handle();
    if (h == nullptr) return false;
    int moved = 0;
    // SQLite sets moved when the path no longer leads to the open file, also when that file was
    // deleted. A failed call counts as not replaced and so leaves the connection alone.
    if (sqlite3_file_control(h->getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
    return moved != 0;
}

bool mbFctReopenReplacedCatalog(Database& db) {
    if (!mbFctIsCatalogReplaced(db)) return false;
    // SQLite lists the statements not yet finalized, so a query that is open but not being stepped
    // also puts the reopening off.
    if (sqlite3_next_stmt(db.handle()->getHandle(), nullptr) != nullptr) return false;  // a query still reads it
    if (reopenHook()) reopenHook()(db.path());
    // The new connection takes the old one's place only once it is open: a file that cannot be
    // opened (not yet complete, damaged, or gone) leaves the old one to read, and the next call
    // tries again.
    if (db.reopen(Database::Mode::ReadOnly, Database::Check::Pages)) return true;
    struct stat st {};
    // No message when nothing is under the name, for instance between the removal of the old file
    // and the arrival of the new one.
    if (db.lastErrorNumber() != platform::db::kErrFileNotFound && ::stat(db.path().c_str(), &st) == 0) {
        auto [it, added] = refusedFiles().try_emplace(db.path());
        // A path refused for the first time, or another device and inode than last time, is
        // reported; the same file refused at the next look-up stays silent.
        if (added || it->second != std::make_pair(st.st_dev, st.st_ino)) {
            it->second = {st.st_dev, st.st_ino};
            const std::string& path = db.path();
            // For a path without a separator find_last_of gives npos, and npos + 1 is 0, so the
            // whole path is the name.
            reportUnopened(path.substr(path.find_last_of("/\\") + 1), db.lastErrorNumber(), db.lastError(), true);
        }
    }
    return false;
}

CatalogCheckScope::CatalogCheckScope() {
    // Only the outermost scope takes a number and starts an empty record; an inner one just raises
    // the depth.
    if (tScope.Depth++ == 0) {
        tScope.Number = ++gScopeNumbers;
        tScope.Checked.clear();
    }
}

CatalogCheckScope::~CatalogCheckScope() {
    // The record belongs to the thread, so a scope must end on the thread it began on.
    if (--tScope.Depth == 0) {
        tScope.Number = 0;
        tScope.Checked.clear();
    }
}

void mSubCheckCatalog(Database& db) {
    if (tScope.Depth > 0) {
        if (std::find(tScope.Checked.begin(), tScope.Checked.end(), &db) != tScope.Checked.end()) return;
        // Noted before the attempt: a catalog whose reopening fails is not tried again in this
        // scope, which keeps its reads on one file.
        tScope.Checked.push_back(&db);
    }
    mbFctReopenReplacedCatalog(db);
}

unsigned long long mnFctCatalogCheckScope() { return tScope.Number; }

void mSubSetCatalogReopenHook(std::function<void(const std::string& path)> hook) { reopenHook() = std::move(hook); }

std::string msFctGetDBVersion(const std::string& catalog, const std::vector<std::string>& names,
                              const CatalogDatabaseList& databases) {
    std::string result = kDBVersionFailure;
    CatalogBusyPointer pointer;
    try {
        Database& db = catalog_query::mFctRequireCatalogDatabase(catalog, names, databases);
        Recordset rs = catalog_query::mFctOpenQuery(db, "VersionTable");
        bool found = false;
        while (!rs.eof()) {
            const std::optional<platform::db::Field> f = rs.findField("VersionNumber");
            if (!f) break;  // no such column: no version
            if (!f->isNull()) {
                const std::string version = f->asText();
                // Until found is set, result holds the failure text, which must not be compared as
                // a version. Rows "1.2", "1.10" and "1.9" leave "1.10".
                if (!version.empty() && (!found || mnFctCompareVersions(version, result) > 0)) {
                    result = version;
                    found = true;
                }
            }
            rs.moveNext();
        }
    } catch (const Error&) {
        // An error part way also drops a version already found, since the rows not read could hold
        // a newer one.
        result = kDBVersionFailure;
    }
    return result;
}
