// Catalog databases: opening the three lists, pruning missing files, reading the version.
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "catalog/catalog_lookups.h"
#include "catalog/motor_model_binding.h"
#include "catalog/search_runs.h"
#include "catalog_fixture.h"
#include "search_catalogs.h"

using namespace catalog_test;

namespace {

class CatalogOpening : public CatalogTest {
protected:
    void TearDown() override {
        mSubSetCatalogReopenHook({});
        CatalogTest::TearDown();
    }
};

// The fixture catalogs of the searches, and runs of the automatic search as a selection window
// starts them, on one window's binding.
class ReplacedCatalogRuns : public search_test::SearchCatalogs {
protected:
    // What a run shows: its collected messages and the pairs it lists.
    struct Outcome {
        std::string Messages;
        std::vector<std::string> Listed;
        bool operator==(const Outcome&) const = default;
    };
    template <typename State>
    static Outcome run(MotorModelBinding& binding) {
        SelectionRunSettings settings;
        settings.MotorTypeIndex = 2;  // rotary: the servo catalog's families
        settings.Status = {1, 2, 3};
        State state;
        SelectionRunReport report;
        mSubSearchMotorsByPriority(binding, settings, state, report);
        Outcome o{report.Messages, {}};
        for (int16_t k = 0; k < report.Found; ++k) {
            const auto& c = state.Candidates[static_cast<std::size_t>(k)];
            o.Listed.push_back(c.ProductKey + " " + c.DriveName);
        }
        return o;
    }
    // The catalog's file made anew under its name by a rename, from its SQL and a change.
    void renameOver(const std::string& catalog, const std::string& sql) {
        makeCatalog("Fresh.UDB", sql);
        std::filesystem::rename(dir.file("Fresh.UDB"), dir.file(catalog));
    }
    void startAfresh() {
        mSubResetCatalogLists();
        mSubResetCatalogAccess();
        openUserCatalogs({"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneLinear.UDB"});
    }
};

std::vector<std::string> entries(const std::vector<std::string>& list, int16_t count) {
    return std::vector<std::string>(list.begin(), list.begin() + count);
}

}  // namespace

TEST_F(CatalogOpening, EmptySettingsOpenNothing) {
    EXPECT_TRUE(mbFctOpenCatalogDatabases(true));
    EXPECT_EQ(gnNumberOfUserDatabases, 0);
    EXPECT_EQ(goUserDatabases.size(), 1u);
    EXPECT_EQ(goUserDatabases[0], nullptr);
    EXPECT_EQ(msFctGetDBVersion("A.UDB", gsUserDatabases, goUserDatabases), kDBVersionFailure);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CatalogOpening, MissingFilesAreRemovedAndTheRestOpened) {
    struct Case {
        const char* what;
        std::vector<std::string> listed;
        std::vector<std::string> existing;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"one deleted", {"A.UDB", "Gone.UDB", "B.UDB"}, {"A.UDB", "B.UDB"}, {"A.UDB", "B.UDB"}},
        {"two in a row", {"Gone1.UDB", "Gone2.UDB", "B.UDB"}, {"B.UDB"}, {"B.UDB"}},
        {"all missing", {"Gone1.UDB", "Gone2.UDB"}, {}, {}},
        {"hidden and folder", {".Hidden.UDB", "Folder.UDB", "A.UDB"}, {".Hidden.UDB", "A.UDB"}, {"A.UDB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        gsAppPath = folder.path();
        ::mkdir(folder.file("Folder.UDB").c_str(), 0700);
        for (const std::string& name : c.existing) {
            SQLite::Database db(folder.file(name), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec(kCatalogSchema);
        }
        gsUserDatabases = c.listed;
        gsUserDatabases.emplace_back();
        gnNumberOfUserDatabases = static_cast<int16_t>(c.listed.size());
        EXPECT_TRUE(mbFctOpenCatalogDatabases(true));
        EXPECT_EQ(entries(gsUserDatabases, gnNumberOfUserDatabases), c.kept);
        ASSERT_EQ(gsUserDatabases.size(), c.kept.size() + 1);
        EXPECT_EQ(gsUserDatabases.back(), "");
        ASSERT_EQ(goUserDatabases.size(), c.kept.size() + 1);
        for (std::size_t i = 0; i < c.kept.size(); ++i) {
            ASSERT_NE(goUserDatabases[i], nullptr);
            EXPECT_TRUE(goUserDatabases[i]->isOpen());
        }
        EXPECT_EQ(goUserDatabases.back(), nullptr);
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(CatalogOpening, ManufacturerAndDistributorListsAreOpenedToo) {
    makeCatalog("M.UDB", "");
    makeCatalog("D.UDB", "");
    gsManufacturerDatabases = {"M.UDB", "Gone.UDB", ""};
    gnNumberOfManufacturerDatabases = 2;
    gsDistributorDatabases = {"D.UDB", ""};
    gnNumberOfDistributorDatabases = 1;
    EXPECT_TRUE(mbFctOpenCatalogDatabases(true));
    EXPECT_EQ(gnNumberOfManufacturerDatabases, 1);
    ASSERT_EQ(goManufacturerDatabases.size(), 2u);
    ASSERT_NE(goManufacturerDatabases[0], nullptr);
    ASSERT_EQ(goDistributorDatabases.size(), 2u);
    ASSERT_NE(goDistributorDatabases[0], nullptr);
    mSubCloseDatabases();
    EXPECT_EQ(goManufacturerDatabases[0], nullptr);
}

TEST_F(CatalogOpening, AFileThatCannotBeOpenedIsReportedSkippedAndKept) {
    makeCatalog("A.UDB", "INSERT INTO VersionTable VALUES ('1.0');");
    dir.write("Broken.UDB", "this is no database at all, only some text in a file");
    makeCatalog("B.UDB", "INSERT INTO VersionTable VALUES ('2.0');");
    gsUserDatabases = {"A.UDB", "Broken.UDB", "../B.UDB", "B.UDB", ""};
    gnNumberOfUserDatabases = 4;
    EXPECT_TRUE(mbFctOpenCatalogDatabases(false));

    // The unopened names stay in the list, their slots stay empty; the others open.
    EXPECT_EQ(entries(gsUserDatabases, gnNumberOfUserDatabases),
              (std::vector<std::string>{"A.UDB", "Broken.UDB", "../B.UDB", "B.UDB"}));
    ASSERT_EQ(goUserDatabases.size(), 5u);
    EXPECT_NE(goUserDatabases[0], nullptr);
    EXPECT_EQ(goUserDatabases[1], nullptr);
    EXPECT_EQ(goUserDatabases[2], nullptr);
    EXPECT_NE(goUserDatabases[3], nullptr);
    EXPECT_EQ(msFctGetDBVersion("B.UDB", gsUserDatabases, goUserDatabases), "2.0");
    EXPECT_EQ(msFctGetDBVersion("Broken.UDB", gsUserDatabases, goUserDatabases), kDBVersionFailure);

    ASSERT_EQ(boxes.boxes.size(), 2u);
    const auto& box = boxes.boxes[0];
    EXPECT_EQ(box.style, kMbOKOnly | kMbCritical);
    EXPECT_EQ(box.title, "Critical Message - 1013");
    EXPECT_EQ(box.prompt.rfind(std::to_string(platform::db::kErrUnrecognizedFormat) + " - ", 0), 0u);
    EXPECT_NE(box.prompt.find("\r\n\r\nThe catalog database \"Broken.UDB\" cannot be opened."), std::string::npos);
    EXPECT_NE(boxes.boxes[1].prompt.find("\"../B.UDB\""), std::string::npos);
}

TEST_F(CatalogOpening, CatalogsAreOpenedReadOnly) {
    useCatalog("INSERT INTO VersionTable VALUES ('1.0');");
    ASSERT_NE(goUserDatabases[0], nullptr);
    EXPECT_THROW(goUserDatabases[0]->handle()->exec("INSERT INTO VersionTable VALUES ('9.9')"), SQLite::Exception);
    EXPECT_EQ(msFctGetDBVersion("Test.UDB", gsUserDatabases, goUserDatabases), "1.0");
}

TEST_F(CatalogOpening, VersionIsTheNewestByNumber) {
    struct Case {
        const char* rows;
        const char* version;
    };
    const std::vector<Case> cases = {
        {"('1.2'), ('1.0'), ('1.10')", "1.10"},  {"('1.9'), ('1.10'), ('1.2')", "1.10"},
        {"('2.0'), ('10.0'), ('9.99')", "10.0"}, {"('1.0'), (NULL), ('0.9')", "1.0"},
        {"('1.0.1'), ('1.0')", "1.0.1"},         {"('1.0')", "1.0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string name = "V" + std::to_string(n++) + ".UDB";
        makeCatalog(name, std::string("INSERT INTO VersionTable VALUES ") + c.rows + ";");
        openUserCatalogs({name});
        EXPECT_EQ(msFctGetDBVersion(name, gsUserDatabases, goUserDatabases), c.version);
    }
}

TEST_F(CatalogOpening, VersionFailures) {
    makeCatalog("NoTable.UDB", "", false);
    makeCatalog("Empty.UDB", "");
    makeCatalog("Nulls.UDB", "INSERT INTO VersionTable VALUES (NULL);");
    makeCatalog("Good.UDB", "INSERT INTO VersionTable VALUES ('3.1');");
    openUserCatalogs({"NoTable.UDB", "Empty.UDB", "Nulls.UDB", "Good.UDB"});
    for (const char* name : {"NoTable.UDB", "Empty.UDB", "Nulls.UDB", "NotListed.UDB"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(msFctGetDBVersion(name, gsUserDatabases, goUserDatabases), "Unable to retrive DB Version.");
    }
    // The catalog name is found without regard to case.
    EXPECT_EQ(msFctGetDBVersion("good.udb", gsUserDatabases, goUserDatabases), "3.1");
}

TEST_F(CatalogOpening, VersionLookupShowsTheBusyPointerAndEndsWithTheDefault) {
    useCatalog("INSERT INTO VersionTable VALUES ('1.0');");
    PointerRecorder pointer;
    pointer.install();
    msFctGetDBVersion("Test.UDB", gsUserDatabases, goUserDatabases);
    msFctGetDBVersion("Missing.UDB", gsUserDatabases, goUserDatabases);
    EXPECT_EQ(pointer.shown, (std::vector<CatalogPointer>{CatalogPointer::Busy, CatalogPointer::Default,
                                                          CatalogPointer::Busy, CatalogPointer::Default}));
}

// A file renamed over an open catalog: the connection is opened again on the new file, unless the
// new file is no database, the name has no file any more, or a query still reads the old one
// (then it is opened again once that query has ended). The version tells which file is read.
TEST_F(CatalogOpening, ACatalogReplacedByRenameIsOpenedAgainWhenThatIsSafe) {
    const auto version = [] { return msFctGetDBVersion("Test.UDB", gsUserDatabases, goUserDatabases); };
    const auto replaceBy = [&](const std::string& rows, bool database = true) {
        if (database)
            makeCatalog("New.UDB", "INSERT INTO VersionTable VALUES " + rows + ";");
        else
            dir.write("New.UDB", "not a database");
        std::filesystem::rename(dir.file("New.UDB"), dir.file("Test.UDB"));
    };
    useCatalog("INSERT INTO VersionTable VALUES ('1.0');");
    platform::db::Database& db = *goUserDatabases[0];
    EXPECT_FALSE(mbFctIsCatalogReplaced(db));
    EXPECT_FALSE(mbFctReopenReplacedCatalog(db));  // nothing replaced

    replaceBy("('2.0')");
    EXPECT_TRUE(mbFctIsCatalogReplaced(db));
    EXPECT_TRUE(mbFctReopenReplacedCatalog(db));
    EXPECT_FALSE(mbFctIsCatalogReplaced(db));
    EXPECT_EQ(version(), "2.0");
    EXPECT_EQ(goUserDatabases[0].get(), &db);  // the same database, on the new file

    replaceBy("", false);
    EXPECT_FALSE(mbFctReopenReplacedCatalog(db));
    EXPECT_EQ(version(), "2.0");

    std::filesystem::remove(dir.file("Test.UDB"));
    EXPECT_FALSE(mbFctReopenReplacedCatalog(db));
    EXPECT_EQ(version(), "2.0");

    replaceBy("('3.0')");
    {
        platform::db::Recordset running = db.openTable("VersionTable");
        EXPECT_FALSE(mbFctReopenReplacedCatalog(db));
        ASSERT_FALSE(running.eof());
        EXPECT_EQ(running.field("VersionNumber").asText(), "2.0");
    }
    EXPECT_TRUE(mbFctReopenReplacedCatalog(db));
    EXPECT_EQ(version(), "3.0");
    EXPECT_TRUE(db.isOpen());
    EXPECT_THROW(db.handle()->exec("INSERT INTO VersionTable VALUES ('9.9')"), SQLite::Exception);  // read-only
}

// A second file renamed over the catalog while the catalog is being opened again on the first
// one: whatever the second replacement leaves under the name, the catalog stays readable (on the
// newest database or on the connection it had, and tried again at the next read), and once a
// complete database is under the name the next read has it. The version tells which file is read.
TEST_F(CatalogOpening, ACatalogReplacedAgainWhileItIsReopenedStaysReadable) {
    const auto version = [] { return msFctGetDBVersion("Test.UDB", gsUserDatabases, goUserDatabases); };
    const auto replaceBy = [&](const std::string& rows) {
        makeCatalog("New.UDB", "INSERT INTO VersionTable VALUES " + rows + ";");
        std::filesystem::rename(dir.file("New.UDB"), dir.file("Test.UDB"));
    };
    enum class Second { Database, NotYetADatabase, NoFile };
    struct Case {
        const char* what;
        Second second;
        bool reopened;
        const char* readThen;  // the version read after that reopen
    };
    const Case cases[] = {
        {"a database", Second::Database, true, "3.0"},
        {"a file still being written", Second::NotYetADatabase, false, "1.0"},
        {"no file under the name", Second::NoFile, false, "1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mSubResetCatalogLists();
        std::filesystem::remove(dir.file("Test.UDB"));
        useCatalog("INSERT INTO VersionTable VALUES ('1.0');");
        platform::db::Database& db = *goUserDatabases[0];
        replaceBy("('2.0')");
        int reopens = 0;
        mSubSetCatalogReopenHook([&](const std::string& path) {
            if (++reopens > 1) return;  // the second replacement comes once, in the first reopen
            EXPECT_EQ(path, dir.file("Test.UDB"));
            switch (c.second) {
                case Second::Database: replaceBy("('3.0')"); break;
                case Second::NotYetADatabase:
                    dir.write("IncompleteCopy.UDB", std::string(100, '\0'));
                    std::filesystem::rename(dir.file("IncompleteCopy.UDB"), dir.file("Test.UDB"));
                    break;
                case Second::NoFile: std::filesystem::remove(dir.file("Test.UDB")); break;
            }
        });
        EXPECT_EQ(mbFctReopenReplacedCatalog(db), c.reopened);
        EXPECT_EQ(reopens, 1);
        EXPECT_TRUE(db.isOpen());
        EXPECT_EQ(version(), c.readThen);
        EXPECT_FALSE(mbFctReopenReplacedCatalog(db));  // the name holds no newer database yet
        EXPECT_EQ(version(), c.readThen);
        replaceBy("('4.0')");
        EXPECT_TRUE(mbFctReopenReplacedCatalog(db));
        EXPECT_EQ(version(), "4.0");
        EXPECT_EQ(goUserDatabases[0].get(), &db);
    }
}

// Files renamed over an open catalog from another thread while the program reads it, some of
// them during a reopen: every read is of one complete file, the catalog never stops being
// readable, and once the renames are over the reads have the last file. The manufacturer list
// (kept with the rows) and the version (read each time) name the file they come from.
TEST_F(CatalogOpening, ACatalogReplacedOverAndOverStaysReadable) {
    const auto catalogSql = [](int k) {
        const std::string n = std::to_string(k);
        return "INSERT INTO ManufacturerInfo VALUES (1, 'M" + n + "'); INSERT INTO VersionTable VALUES ('" + n + "');";
    };
    makeCatalog("Test.UDB", catalogSql(0));
    openUserCatalogs({"Test.UDB"});
    constexpr int kFiles = 301;  // odd: the last file is a database
    std::atomic<bool> done = false;
    std::thread replacer([&] {
        for (int k = 1; k <= kFiles; ++k) {
            const std::string name = "New" + std::to_string(k % 2) + ".UDB";
            if (k % 2 == 0) {
                dir.write(name, std::string(512, '\0'));  // a copy not yet written
            } else {
                SQLite::Database db(dir.file(name), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                db.exec("PRAGMA synchronous = OFF; BEGIN;" + std::string(kCatalogSchema) + catalogSql(k) + "COMMIT;");
            }
            std::filesystem::rename(dir.file(name), dir.file("Test.UDB"));
        }
        done = true;
    });
    const auto maker = [] {
        std::vector<std::string> makers;
        std::vector<int16_t> ids;
        mnFctGetManufacturerList("Test.UDB", gsUserDatabases, goUserDatabases, makers, ids);
        return makers.front();
    };
    const auto version = [] { return msFctGetDBVersion("Test.UDB", gsUserDatabases, goUserDatabases); };
    std::string unreadable;  // the first read that found no catalog
    while (!done && unreadable.empty()) {
        const std::string m = maker(), v = version();
        if (m.size() < 2 || m[0] != 'M' || v == kDBVersionFailure) unreadable = "'" + m + "', '" + v + "'";
    }
    replacer.join();
    EXPECT_EQ(unreadable, "");
    EXPECT_EQ(maker(), "M" + std::to_string(kFiles));
    EXPECT_EQ(version(), std::to_string(kFiles));
}

// Within one check scope (a search) a catalog is looked at once, at its first read: a file renamed
// over it meanwhile is read from the next scope on, also when an inner scope has ended between.
TEST_F(CatalogOpening, InOneCheckScopeACatalogIsCheckedOnceAndTheNextScopeSeesAReplacement) {
    const auto version = [] { return msFctGetDBVersion("Test.UDB", gsUserDatabases, goUserDatabases); };
    useCatalog("INSERT INTO VersionTable VALUES ('1.0');");
    makeCatalog("New.UDB", "INSERT INTO VersionTable VALUES ('2.0');");
    {
        const CatalogCheckScope search;
        EXPECT_EQ(version(), "1.0");
        std::filesystem::rename(dir.file("New.UDB"), dir.file("Test.UDB"));
        EXPECT_EQ(version(), "1.0");
        {
            const CatalogCheckScope inner;
            EXPECT_EQ(version(), "1.0");
        }
        EXPECT_EQ(version(), "1.0");
    }
    EXPECT_EQ(version(), "2.0");  // outside a scope every read checks
    makeCatalog("New.UDB", "INSERT INTO VersionTable VALUES ('3.0');");
    std::filesystem::rename(dir.file("New.UDB"), dir.file("Test.UDB"));
    const CatalogCheckScope next;
    EXPECT_EQ(version(), "3.0");
}

namespace {

enum class Damage { CutInsideLastPage, Empty };

// The shipped catalogs copied into the test's folder, whole or damaged as a copy cut short or a
// file of 0 bytes leaves them.
class DamagedCatalogs : public CatalogOpening {
protected:
    void SetUp() override {
        CatalogOpening::SetUp();
        const char* program = std::getenv("CORVANE_PROGRAM_DIR");
        if (program == nullptr) GTEST_SKIP() << "CORVANE_PROGRAM_DIR names no program folder";
        shipped_ = program;
    }
    void copyWhole(const std::string& catalog, const std::string& name) {
        std::filesystem::copy_file(shipped_ + "/" + catalog, dir.file(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void copyDamaged(const std::string& catalog, const std::string& name, Damage damage) {
        if (damage == Damage::Empty) {
            dir.write(name, "");
            return;
        }
        copyWhole(catalog, name);
        const std::string bytes = dir.read(name);
        ASSERT_GT(bytes.size(), 100u);
        // The page size is the big-endian 16-bit number at offset 16 of the header; a quarter page
        // short ends the file inside its last page.
        const std::size_t page = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
        ASSERT_EQ(bytes.size() % page, 0u);
        std::filesystem::resize_file(dir.file(name), bytes.size() - page / 4);
    }
    // The MotorData rows the database reads.
    static int32_t motorRows(platform::db::Database& db) {
        return db.openQuery("SELECT count(*) AS n FROM MotorData").field("n").asInt32();
    }
    // The message of the catalog opening naming the file, with the words after the name.
    void expectRefusal(const RecordingMessageBox::Box& box, const std::string& file, const char* why,
                       const char* consequence) {
        EXPECT_EQ(box.style, kMbOKOnly | kMbCritical);
        EXPECT_EQ(box.title, "Critical Message - 1013");
        EXPECT_EQ(box.prompt.rfind(std::to_string(platform::db::kErrUnrecognizedFormat) + " - ", 0), 0u) << box.prompt;
        EXPECT_NE(box.prompt.find(why), std::string::npos) << box.prompt;
        EXPECT_NE(box.prompt.find("\r\n\r\nThe catalog database \"" + file + "\" " + consequence), std::string::npos)
            << box.prompt;
    }

    std::string shipped_;
};

struct DamageCase {
    const char* catalog;
    Damage damage;
    const char* why;  // in the description of the message
};
const DamageCase kDamageCases[] = {
    {"CorvaneLinear.UDB", Damage::CutInsideLastPage, "is damaged"},
    {"CorvaneSteppers.UDB", Damage::Empty, "is empty"},
    {"CorvaneServos.UDB", Damage::CutInsideLastPage, "is damaged"},
};

}  // namespace

// At the opening a damaged or empty catalog is reported by name and left out; the others open.
TEST_F(DamagedCatalogs, AreRefusedWhenTheCatalogsAreOpened) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.catalog);
        boxes.boxes.clear();
        copyWhole("CorvaneDirectDrive.UDB", "CorvaneDirectDrive.UDB");
        copyDamaged(c.catalog, c.catalog, c.damage);
        openUserCatalogs({"CorvaneDirectDrive.UDB", c.catalog});
        ASSERT_EQ(goUserDatabases.size(), 3u);
        EXPECT_NE(goUserDatabases[0], nullptr);
        EXPECT_EQ(goUserDatabases[1], nullptr);
        EXPECT_EQ(entries(gsUserDatabases, gnNumberOfUserDatabases),
                  (std::vector<std::string>{"CorvaneDirectDrive.UDB", c.catalog}));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        expectRefusal(boxes.boxes[0], c.catalog, c.why, "cannot be opened. It is left out of this run");
    }
}

// A damaged or empty file renamed over an open catalog: the catalog goes on reading the file it
// had, the file is reported once by name, and a whole file put in its place is opened again.
TEST_F(DamagedCatalogs, AReplacementIsRefusedAndTheOpenCatalogKept) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.catalog);
        mSubResetCatalogLists();
        boxes.boxes.clear();
        copyWhole(c.catalog, c.catalog);
        openUserCatalogs({c.catalog});
        ASSERT_NE(goUserDatabases[0], nullptr);
        platform::db::Database& db = *goUserDatabases[0];
        const int32_t rows = motorRows(db);
        copyDamaged(c.catalog, "IncompleteCopy.UDB", c.damage);
        std::filesystem::rename(dir.file("IncompleteCopy.UDB"), dir.file(c.catalog));

        EXPECT_FALSE(mbFctReopenReplacedCatalog(db));
        EXPECT_TRUE(db.isOpen());
        EXPECT_EQ(goUserDatabases[0].get(), &db);
        EXPECT_TRUE(mbFctIsCatalogReplaced(db));  // still on the file it had
        EXPECT_EQ(motorRows(db), rows);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        expectRefusal(boxes.boxes[0], c.catalog, c.why, "cannot be opened again on the file now under its name.");
        // The same file met again by the next read is not reported again.
        EXPECT_FALSE(mbFctReopenReplacedCatalog(db));
        EXPECT_EQ(motorRows(db), rows);
        EXPECT_EQ(boxes.boxes.size(), 1u);

        copyWhole(c.catalog, "WholeCopy.UDB");
        std::filesystem::rename(dir.file("WholeCopy.UDB"), dir.file(c.catalog));
        EXPECT_TRUE(mbFctReopenReplacedCatalog(db));
        EXPECT_FALSE(mbFctIsCatalogReplaced(db));
        EXPECT_EQ(motorRows(db), rows);
        EXPECT_EQ(boxes.boxes.size(), 1u);
    }
}

TEST(VersionCompare, PartsCompareAsNumbersThenAsText) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const std::vector<Case> cases = {
        {"1.10", "1.2", 1},  {"1.2", "1.10", -1}, {"1.2", "1.2", 0},   {"1.2", "1.2.0", 0}, {"2", "1.99", 1},
        {"1.2b", "1.2a", 1}, {"1.2A", "1.2a", 0}, {" 1.3 ", "1.2", 1}, {"1.x", "1.0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int r = mnFctCompareVersions(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
}

// A catalog replaced by a rename between two searches of one selection window: the first search
// on the new file says and lists what the next one does, and what the same window says when the
// catalogs are opened afresh on the new file. Each search begins by handing the window's model
// the first motor row of the window's catalog and its first drive; the cases change what those
// say, and what the search's own pairs say.
TEST_F(ReplacedCatalogRuns, TheFirstSearchAfterAReplacementSaysWhatAFreshStartSays) {
    struct Case {
        const char* what;
        bool rotary;
        const char* change;  // SQL run on a copy of the catalog before it is renamed over it
    };
    const Case cases[] = {
        {"the first motor row cannot be read", true,
         "UPDATE MotorData SET WindingResistance = NULL WHERE ProductKey = 'CSM-A'"},
        {"the model refuses the first motor row", true,
         "UPDATE MotorData SET WindingThermalTimeConstant = 1e-6 WHERE ProductKey = 'CSM-A'"},
        {"a motor that could not be read can be", true,
         "UPDATE MotorData SET WindingResistance = 7.922 WHERE ProductKey = 'CSM-E'"},
        {"another first motor row", true, "DELETE FROM MotorData WHERE ProductKey IN ('CSM-A', 'CSM-B')"},
        {"the first drive's voltage limit model is unknown", true,
         "UPDATE AmplifierDataTable SET VoltageLimitModelType = 'XX' WHERE Dname = 'CDA-230-03'"},
        {"the first linear motor row cannot be read", false,
         "UPDATE MotorData SET WindingResistance = NULL WHERE ProductKey = 'CLF-A'"},
        {"no linear drive can be read", false, "UPDATE AmplifierDataTable SET AmpRanking = NULL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string catalog = c.rotary ? "CorvaneServos.UDB" : "CorvaneLinear.UDB";
        const std::string before = c.rotary ? search_test::ServoCatalog() : search_test::LinearCatalog();
        const std::string after = before + c.change + ";";
        const auto runOn = [&](MotorModelBinding& window) {
            return c.rotary ? run<RotarySelectionState>(window) : run<LinearSelectionState>(window);
        };
        const int16_t axis = c.rotary ? search_test::kRotaryAxis : search_test::kLinearAxis;

        // A window that searched the file before, then the catalogs opened afresh on the new one.
        renameOver(catalog, before);
        startAfresh();
        MotorModelBinding freshWindow(c.rotary, axis);
        const Outcome old = runOn(freshWindow);
        renameOver(catalog, after);
        startAfresh();
        const Outcome fresh = runOn(freshWindow);
        EXPECT_NE(old, fresh);  // the change shows

        // The same, with the new file renamed over the open catalog.
        renameOver(catalog, before);
        startAfresh();
        MotorModelBinding window(c.rotary, axis);
        EXPECT_EQ(runOn(window), old);
        renameOver(catalog, after);
        const Outcome first = runOn(window);
        const Outcome next = runOn(window);
        EXPECT_EQ(first.Messages, fresh.Messages);
        EXPECT_EQ(first.Listed, fresh.Listed);
        EXPECT_EQ(next.Messages, fresh.Messages);
        EXPECT_EQ(next.Listed, fresh.Listed);
    }
}
