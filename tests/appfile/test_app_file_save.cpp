// Saving: the backup, and failures that leave the old file as it was and no file behind.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "app_file_fixture.h"
#include "support/unprivileged.h"

using appfile_test::AxisSpec;

namespace {

// Every test starts with a rotary and a linear axis in the store. The tests then compare three
// things around a save: the set of files in the folder, the bytes of the old file, and the message
// and flags left behind.
class AppFileSave : public AppFileFixture {
protected:
    void SetUp() override {
        AppFileFixture::SetUp();
        appfile_test::BuildApplication({{1, false, {kMechGearbox, kMechLeadscrew}, 10, 1, 3}, {2, true, {}, 7, 1, 2}});
    }

    // The names in the test folder, the template aside.
    std::set<std::string> Files() const {
        // A set makes the comparison independent of the directory order, and a forgotten temporary
        // file shows up as an extra name. Leaving the template out also lets tests delete
        // everything returned here and still be able to save.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename() != "DATATEMP.MDB") names.insert(entry.path().filename().string());
        return names;
    }

    // Call this right after a failed save, with no earlier messages in the presenter: exactly one
    // is expected. The size assertion guards the access to shown[0], but being in a helper it ends
    // only the helper, and the calling test goes on.
    void ExpectSaveFailed(int16_t textId, int16_t messageNumber, int32_t errorNumber) {
        EXPECT_TRUE(gbFileOperationFailed);
        EXPECT_FALSE(busyPointer);
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].style, kStyleCritical);
        EXPECT_EQ(presenter.shown[0].textId, textId);
        EXPECT_EQ(presenter.shown[0].messageNumber, messageNumber);
        EXPECT_TRUE(presenter.shown[0].showError);
        EXPECT_EQ(presenter.shown[0].errorNumber, errorNumber) << presenter.shown[0].errorText;
        EXPECT_FALSE(presenter.shown[0].errorText.empty());
    }

    // Deliberately not a database, so a save has to replace the file without being able to open
    // it, and a backup or untouched file can be recognised by its exact text.
    static constexpr const char* kOld = "old content of the file";
};

}  // namespace

TEST(AppFileBackupName, LastThreeCharactersBecomeBak) {
    // An extension of three or more characters loses its last three: ".data" keeps the "d" and
    // becomes ".dbak". With a shorter extension or none, ".bak" is appended. A dot in a folder
    // name or at the start of the file name does not begin an extension, hence ".hidden.bak".
    const std::pair<const char*, const char*> cases[] = {
        {"/data/Axes.dat", "/data/Axes.bak"},
        {"/data/Axes.data", "/data/Axes.dbak"},
        {"/data/Axes.xy", "/data/Axes.xy.bak"},
        {"/data/Axes", "/data/Axes.bak"},
        {"/data/my.folder/Axes", "/data/my.folder/Axes.bak"},
        {"/data/.hidden", "/data/.hidden.bak"},
        {"/data/Axes.old.dat", "/data/Axes.old.bak"},
        {"Axes.DAT", "Axes.bak"},
    };
    for (const auto& [path, backup] : cases) EXPECT_EQ(msFctGetBackupFileName(path), backup) << path;
}

TEST_F(AppFileSave, BackupKeepsTheOldFileUnderItsBackupName) {
    struct Case {
        const char* name;
        bool backup;
        const char* backupFile;
        std::set<std::string> files;
    };
    // For "Axes.data" three files are expected: its backup is called "Axes.dbak", so the older
    // "Axes.bak" belongs to another name and has to stay.
    const Case cases[] = {
        {"Axes.dat", true, "Axes.bak", {"Axes.dat", "Axes.bak"}},
        {"Axes.dat", false, "", {"Axes.dat"}},
        {"Axes.data", true, "Axes.dbak", {"Axes.data", "Axes.dbak", "Axes.bak"}},
        {"Axes", true, "Axes.bak", {"Axes", "Axes.bak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(c.backup ? " with backup" : " without backup"));
        // Files() returns a finished set, so deleting here does not disturb a running directory
        // iteration. Each case begins with the template alone.
        for (const std::string& f : Files()) std::filesystem::remove(dir.file(f));
        dir.write(c.name, kOld);
        // An existing backup must give way to the new one: for "Axes.dat" and "Axes" the file has
        // to hold kOld afterwards. Without backup it is removed first, so its presence later would
        // mean that the save created one.
        dir.write("Axes.bak", "an older backup");
        if (!c.backup) std::filesystem::remove(dir.file("Axes.bak"));
        gbCreateBackupFile = c.backup;

        ASSERT_TRUE(mbFctWriteAppFile(dir.file(c.name)));
        EXPECT_FALSE(gbFileOperationFailed);
        EXPECT_FALSE(busyPointer);
        EXPECT_TRUE(presenter.shown.empty());
        EXPECT_EQ(Files(), c.files);
        if (c.backup) {
            EXPECT_TRUE(dir.read(c.backupFile) == kOld);
        }
        // The header of an SQLite file is 15 characters plus a zero byte. The explicit length 16
        // keeps that zero, at which a std::string built from the bare literal would stop.
        EXPECT_EQ(dir.read(c.name).substr(0, 16), std::string("SQLite format 3\0", 16));
    }
}

TEST_F(AppFileSave, NewFileGetsTheModeOfTheFileItReplaces) {
    dir.write("Axes.dat", kOld);
    ::chmod(dir.file("Axes.dat").c_str(), 0640);
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("Axes.dat")));
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("Axes.dat").c_str(), &st), 0);
    // The mask 0777 drops the file type bits from st_mode, leaving the permissions to compare.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // With no file to replace, the mode follows the process's umask: 0666 without 022 gives 0644.
    // The mask is set explicitly so that the result does not depend on the environment of the test
    // run.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("New.dat")));
    ::umask(mask);
    ASSERT_EQ(::stat(dir.file("New.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(AppFileSave, FailedSaveLeavesTheOldFileAndNothingElse) {
    // spoil damages one thing just before the save. All causes but the missing template share one
    // text and message number, so there the error number alone tells them apart.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string target;  // relative to the folder
        int16_t textId, messageNumber;
        int32_t errorNumber;
    };
    const Case cases[] = {
        {"template missing", [this] { std::filesystem::remove(dir.file("DATATEMP.MDB")); }, "Axes.dat",
         kTextTemplateMissing, kMsgTemplateMissing, kErrAppFileNotFound},
        {"template no database", [this] { dir.write("DATATEMP.MDB", "not a database, only some text"); }, "Axes.dat",
         kTextSaveFailed, kMsgSaveFailed, platform::db::kErrUnrecognizedFormat},
        {"template without the tables", [this] { appfile_test::Exec(dir.file("DATATEMP.MDB"), "DROP TABLE DataType"); },
         "Axes.dat", kTextSaveFailed, kMsgSaveFailed, platform::db::kErrTableNotFound},
        {"folder missing", [] {}, "Missing/Axes.dat", kTextSaveFailed, kMsgSaveFailed, kErrAppFileAccess},
        {"read-only file", [this] { ::chmod(dir.file("Axes.dat").c_str(), 0444); }, "Axes.dat", kTextSaveFailed,
         kMsgSaveFailed, kErrAppFileAccess},
        {"target is a folder", [this] { std::filesystem::create_directory(dir.file("Folder.dat")); }, "Folder.dat",
         kTextSaveFailed, kMsgSaveFailed, kErrAppFileAccess},
        {"motor count above its list", [this] { Axis(1).MotorDataNumber = 11; }, "Axes.dat", kTextSaveFailed,
         kMsgSaveFailed, kErrAppFileOutOfBounds},
        {"segment count below 0", [this] { Axis(2).NumberOfMotionSegments = -1; }, "Axes.dat", kTextSaveFailed,
         kMsgSaveFailed, kErrAppFileOutOfBounds},
        {"two axes of one number", [this] { Axis(2).Number = 1; }, "Axes.dat", kTextSaveFailed, kMsgSaveFailed,
         kErrAppFileOutOfBounds},
        {"six axes",
         [] {
             // Axes 1 and 2 are already in the store, so adding 3 to 6 makes six.
             for (int16_t n = 3; n <= 6; ++n) mSubAddAxis(n, kRotaryAxisKind);
         },
         "Axes.dat", kTextSaveFailed, kMsgSaveFailed, kErrAppFileOutOfBounds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is rebuilt for each case because the previous one may have changed a count,
        // an axis number, the template or the folder.
        mSubResetCalcState();
        appfile_test::BuildApplication({{1, false, {kMechGearbox}, 3, 1, 1}, {2, true, {}, 7, 0, 1}});
        // remove_all also copes with the directory that one case creates in place of a file.
        for (const std::string& f : Files()) std::filesystem::remove_all(dir.file(f));
        std::filesystem::remove(gsTemplateDatabase);
        appfile_test::Exec(gsTemplateDatabase, appfile_test::TemplateSource());
        dir.write("Axes.dat", kOld);
        gbCreateBackupFile = true;
        c.spoil();
        // Listed after spoil, since spoil itself may add an entry such as Folder.dat; only changes
        // made by the save should count. The messages of the previous case are dropped next,
        // because exactly one is expected.
        const std::set<std::string> before = Files();
        presenter.shown.clear();

        EXPECT_FALSE(mbFctWriteAppFile(dir.file(c.target)));
        ExpectSaveFailed(c.textId, c.messageNumber, c.errorNumber);
        ::chmod(dir.file("Axes.dat").c_str(), 0644);
        EXPECT_TRUE(dir.read("Axes.dat") == kOld);
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(AppFileSave, FullDiskLeavesTheOldFile) {
    // The new file may not grow beyond the template: writing the rows fails.
    appfile_test::BuildApplication({{3, false, {kMechDisk, kMechGearbox, kMechLeadscrew}, 10, 6, 25},
                                    {4, false, {kMechCoupling, kMechGeneric}, 10, 6, 25}});
    dir.write("Axes.dat", kOld);
    gbCreateBackupFile = true;
    const std::set<std::string> before = Files();
    // With the template's own size as the limit, an unchanged copy still fits. The failure
    // therefore comes once rows need more room, when a partly written file may exist that has to
    // be removed again.
    const auto templateSize = std::filesystem::file_size(gsTemplateDatabase);

    const bool result = appfile_test::SaveWithSizeLimit(dir.file("Axes.dat"), templateSize);

    EXPECT_FALSE(result);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].textId, kTextSaveFailed);
    EXPECT_EQ(presenter.shown[0].messageNumber, kMsgSaveFailed);
    EXPECT_TRUE(gbFileOperationFailed);
    EXPECT_TRUE(dir.read("Axes.dat") == kOld);
    EXPECT_EQ(Files(), before);
}

TEST_F(AppFileSave, UnwritableFolderLeavesTheOldFile) {
    dir.write("Axes.dat", kOld);
    // The superuser is not held back by permission bits, so the save has to run as an ordinary
    // user for the folder mode to have an effect.
    unprivileged::RunAsOrdinaryUser(dir.path(), [&] {
        ::chmod(dir.path().c_str(), 0555);
        // The old file itself stays writable; only creating or replacing entries in the folder is
        // forbidden. The mode is restored before the checks, so a failing check cannot leave a
        // locked folder behind.
        const bool result = mbFctWriteAppFile(dir.file("Axes.dat"));
        ::chmod(dir.path().c_str(), 0755);
        EXPECT_FALSE(result);
        ExpectSaveFailed(kTextSaveFailed, kMsgSaveFailed, kErrAppFileAccess);
        EXPECT_TRUE(dir.read("Axes.dat") == kOld);
    });
}

TEST_F(AppFileSave, SuccessClearsTheFailureFlag) {
    // The flag is raised by hand before each call, so a false value afterwards must come from that
    // call. The save comes first because it produces the file that the open reads.
    gbFileOperationFailed = true;
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("Axes.dat")));
    EXPECT_FALSE(gbFileOperationFailed);
    gbFileOperationFailed = true;
    ASSERT_TRUE(mbFctReadAppFile(dir.file("Axes.dat")));
    EXPECT_FALSE(gbFileOperationFailed);
}
