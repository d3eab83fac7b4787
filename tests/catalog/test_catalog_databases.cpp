// Catalog databases: opening the three lists, pruning missing files, reading the version.
#include <sys/stat.h>

#include <filesystem>

#include "catalog/catalog_databases.h"
#include "catalog_fixture.h"

using namespace catalog_test;

namespace {

class CatalogOpening : public CatalogTest {};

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
