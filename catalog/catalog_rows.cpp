#include "catalog/catalog_rows.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "catalog/catalog_databases.h"
#include "catalog/catalog_query.h"

using platform::db::Database;
namespace q = catalog_query;

namespace {

// What tells that a catalog file has changed.
struct FileStamp {
    bool Found = false;
    long long Size = 0, Seconds = 0, Nanoseconds = 0, Inode = 0, Device = 0;
    long long WalSize = -1, WalSeconds = 0, WalNanoseconds = 0;  // the write-ahead log, when there is one
    long long DataVersion = -1;                                  // commits seen by the connection
    bool Replaced = false;  // the connection is still on a file that another took the name of
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(Database& db) {
    FileStamp s;
    struct stat st {};
    if (::stat(db.path().c_str(), &st) == 0) {
        s.Found = true;
        s.Size = st.st_size;
        s.Seconds = st.st_mtim.tv_sec;
        s.Nanoseconds = st.st_mtim.tv_nsec;
        s.Inode = static_cast<long long>(st.st_ino);
        s.Device = static_cast<long long>(st.st_dev);
    }
    if (::stat((db.path() + "-wal").c_str(), &st) == 0) {
        s.WalSize = st.st_size;
        s.WalSeconds = st.st_mtim.tv_sec;
        s.WalNanoseconds = st.st_mtim.tv_nsec;
    }
    // Asked after the file's stamp: a file renamed in after the connection was opened and before
    // the stamp was taken shows here, so rows read from the old file are never kept as the new one's.
    s.Replaced = mbFctIsCatalogReplaced(db);
    try {
        if (SQLite::Database* h = db.handle()) s.DataVersion = h->execAndGet("PRAGMA data_version").getInt64();
    } catch (const std::exception&) {
        s.DataVersion = -1;
    }
    return s;
}

// Text criteria of the catalog queries compare without regard to (ASCII) case.
std::string foldCase(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::size_t textBytes(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

std::size_t bytesOf(const CatalogFamilyRows& f) {
    std::size_t bytes = sizeof(f) + f.Motors.capacity() * sizeof(MotorRow);
    for (const MotorRow& m : f.Motors)
        bytes += textBytes(m.ProductKey) + textBytes(m.ModelFinding) + textBytes(m.Model.MotorType) +
                 textBytes(m.Model.WindingNumber) + textBytes(m.Model.HeatSinkType) + textBytes(m.Model.Th_Description);
    return bytes;
}

struct CatalogEntry {
    const Database* Db = nullptr;
    FileStamp Stamp;
    unsigned long long Scope = 0;  // the catalog check scope that took the stamp (0: none)
    std::map<std::string, std::pair<std::shared_ptr<const CatalogFamilyRows>, std::size_t>> Families;
    std::shared_ptr<const PairingTable> Pairings[2];
    std::shared_ptr<const PerformanceTable> Curves;
    std::map<std::string, std::shared_ptr<const void>> Lists;
    std::size_t Bytes = 0;
};

struct Cache {
    bool On = true;
    std::map<std::string, CatalogEntry> Catalogs;  // by file path
    long long Reads = 0, Reuses = 0;

    std::size_t bytes() const {
        std::size_t total = 0;
        for (const auto& [path, e] : Catalogs) total += e.Bytes;
        return total;
    }

    // The entry of the database's file, emptied when the file or the database changed; nullptr
    // when nothing is kept. A file replaced under its name is first opened again. Within a catalog
    // check scope the file is looked at once, at the first use of the entry in the scope.
    CatalogEntry* entryFor(Database& db, bool keep = true) {
        mSubCheckCatalog(db);
        return On && keep ? &entryOf(db) : nullptr;
    }
    CatalogEntry& entryOf(Database& db) {
        CatalogEntry& e = Catalogs[db.path()];
        const unsigned long long scope = mnFctCatalogCheckScope();
        if (e.Db == &db && scope != 0 && e.Scope == scope) return e;
        const FileStamp now = stampOf(db);
        if (e.Db != &db || !(e.Stamp == now)) {
            e = CatalogEntry{};
            e.Db = &db;
            e.Stamp = now;
        }
        e.Scope = scope;
        return e;
    }

    // Whether rows of that size may be kept with entry e; the other catalogs go first.
    bool makeRoom(const std::string& path, const CatalogEntry& e, std::size_t more) {
        if (bytes() + more <= kCatalogRowCacheLimit) return true;
        for (auto it = Catalogs.begin(); it != Catalogs.end();)
            it = it->first == path ? std::next(it) : Catalogs.erase(it);
        return e.Bytes + more <= kCatalogRowCacheLimit;
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

std::shared_ptr<const CatalogFamilyRows> mFctGetFamilyRows(Database& db, const std::string& catalog,
                                                           const std::string& manufacturer, const std::string& family,
                                                           bool rotary, bool reuse) {
    Cache& c = cache();
    const std::string key = std::string(rotary ? "R" : "L") + foldCase(manufacturer) + '\n' + foldCase(family);
    CatalogEntry* e = c.entryFor(db, reuse);
    if (e != nullptr) {
        const auto it = e->Families.find(key);
        if (it != e->Families.end()) {
            ++c.Reuses;
            return it->second.first;
        }
    }
    ++c.Reads;
    auto rows = std::make_shared<CatalogFamilyRows>();
    rows->ManufacturerId = mnFctFindManufacturerId(db, manufacturer);
    mSubFindFamily(db, rows->ManufacturerId, family, rows->FamilyId, rows->MotorType);
    mSubReadMotorRows(db, catalog, rows->ManufacturerId, rows->FamilyId, "", rotary, rows->Motors);
    if (e != nullptr) {
        const std::size_t bytes = bytesOf(*rows);
        const std::string path = db.path();
        if (c.makeRoom(path, *e, bytes)) {
            e->Families.emplace(key, std::make_pair(rows, bytes));  // makeRoom keeps e
            e->Bytes += bytes;
        }
    }
    return rows;
}

std::shared_ptr<const PairingTable> mFctGetCatalogPairings(Database& db, bool rotary) {
    Cache& c = cache();
    CatalogEntry* e = c.entryFor(db);
    if (e != nullptr) {
        if (e->Pairings[rotary ? 1 : 0]) {
            ++c.Reuses;
            return e->Pairings[rotary ? 1 : 0];
        }
    }
    ++c.Reads;
    auto table = std::make_shared<PairingTable>();
    if (!table->mbFctRead(db, rotary)) return nullptr;
    if (e != nullptr) {
        const std::size_t bytes = table->mnFctBytes();
        const std::string path = db.path();
        if (c.makeRoom(path, *e, bytes)) {
            e->Pairings[rotary ? 1 : 0] = table;
            e->Bytes += bytes;
        }
    }
    return table;
}

std::shared_ptr<const PerformanceTable> mFctGetCatalogCurves(const std::string& catalog,
                                                             const std::vector<std::string>& names,
                                                             const CatalogDatabaseList& databases) {
    Database* db = q::mFctFindCatalogDatabase(catalog, names, databases);
    if (db == nullptr) return nullptr;
    Cache& c = cache();
    CatalogEntry* e = c.entryFor(*db);
    if (e != nullptr) {
        if (e->Curves) {
            ++c.Reuses;
            return e->Curves;
        }
    }
    ++c.Reads;
    auto table = std::make_shared<PerformanceTable>();
    if (!table->mbFctRead(catalog, names, databases)) return nullptr;
    if (e != nullptr) {
        const std::size_t bytes = table->mnFctBytes();
        const std::string path = db->path();
        if (c.makeRoom(path, *e, bytes)) {
            e->Curves = table;
            e->Bytes += bytes;
        }
    }
    return table;
}

std::shared_ptr<const void> mFctGetCatalogList(Database& db, const std::string& name, const CatalogListRead& read) {
    Cache& c = cache();
    CatalogEntry* e = c.entryFor(db);
    if (e != nullptr) {
        const auto it = e->Lists.find(name);
        if (it != e->Lists.end()) {
            ++c.Reuses;
            return it->second;
        }
    }
    ++c.Reads;
    std::size_t bytes = 0;
    std::shared_ptr<const void> list = read(bytes);
    if (e != nullptr && list && c.makeRoom(db.path(), *e, bytes)) {
        e->Lists.emplace(name, list);
        e->Bytes += bytes;
    }
    return list;
}

void mSubSetCatalogRowCaching(bool on) {
    cache().On = on;
    if (!on) mSubClearCatalogRows();
}

bool mbFctIsCatalogRowCaching() { return cache().On; }

void mSubClearCatalogRows() {
    Cache& c = cache();
    c.Catalogs.clear();
    c.Reads = 0;
    c.Reuses = 0;
}

CatalogRowCacheUse mFctGetCatalogRowCacheUse() {
    const Cache& c = cache();
    CatalogRowCacheUse use;
    use.Bytes = c.bytes();
    use.Catalogs = static_cast<int>(c.Catalogs.size());
    for (const auto& [path, e] : c.Catalogs) use.Families += static_cast<int>(e.Families.size());
    use.Reads = c.Reads;
    use.Reuses = c.Reuses;
    return use;
}
