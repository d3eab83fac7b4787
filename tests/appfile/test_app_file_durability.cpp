// A save that is killed, or whose file-system calls fail, never leaves the path without an
// intact application file, nor does one beside another save of the same file; backups under
// names of their own; damaged files are refused.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app_file_fixture.h"
#include "fs_faults.h"
#include "platform/db/database.h"

using appfile_test::AxisSpec;

namespace {

// The values are number, linear, mechanisms, motor parameters, load parameters and segments: the
// first axis is number 1, rotary, with a gearbox, three motor parameters, one load parameter and
// one segment. The two applications differ in their number of axes, two against five, which is how
// a test can tell which one a file holds.
const std::vector<AxisSpec> kOldApplication = {{1, false, {kMechGearbox}, 3, 1, 1}, {2, true, {}, 7, 0, 1}};
const std::vector<AxisSpec> kFiveAxes = {{1, false, {kMechGearbox, kMechLeadscrew}, 10, 6, 25},
                                         {2, true, {}, 7, 2, 25},
                                         {3, false, {kMechDisk, kMechGearbox, kMechLeadscrew}, 10, 6, 25},
                                         {4, false, {kMechCoupling, kMechGeneric}, 10, 6, 25},
                                         {5, false, {kMechBeltPulley}, 4, 3, 12}};

class AppFileDurability : public AppFileFixture {
protected:
    void TearDown() override {
        // Disarmed first, because a failed ASSERT may have left the test with a fault still armed,
        // which would then hit the clean-up and the next test.
        fs_faults::Reset();
        AppFileFixture::TearDown();
    }

    // The names in the test folder without the template. Names with a leading dot are included, so
    // a work file left behind shows up, and the set makes the comparison independent of the
    // folder's order.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename() != "DATATEMP.MDB") names.insert(entry.path().filename().string());
        return names;
    }

    // Saves an application of the given shape as name; its bytes.
    std::string SaveApplication(const std::vector<AxisSpec>& shape, const std::string& name) {
        // The store is emptied first, so that the file holds the given axes only. They stay in the
        // store after the save.
        mSubResetCalcState();
        appfile_test::BuildApplication(shape);
        EXPECT_TRUE(mbFctWriteAppFile(dir.file(name)));
        return dir.read(name);
    }

    // Expects exactly one message, so presenter.shown has to be empty before the save under test.
    void ExpectFailedSave(int32_t errorNumber) {
        EXPECT_TRUE(gbFileOperationFailed);
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].style, kStyleCritical);
        EXPECT_EQ(presenter.shown[0].textId, kTextSaveFailed);
        EXPECT_EQ(presenter.shown[0].messageNumber, kMsgSaveFailed);
        EXPECT_EQ(presenter.shown[0].errorNumber, errorNumber) << presenter.shown[0].errorText;
    }
};

}  // namespace

TEST_F(AppFileDurability, AFailedSyncOrPermissionChangeIsAFailedSaveThatKeepsTheOldFile) {
    struct Case {
        const char* call;
        int error;
    };
    // Each call fails from its first use on, and each of the faults strikes before the new file
    // has taken the name, so the old bytes must still be there.
    const Case cases[] = {{"fsync", EIO}, {"fsync", ENOSPC}, {"chmod", EPERM}, {"rename", EIO}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " fails with " + std::strerror(c.error));
        const std::string old = SaveApplication(kOldApplication, "Axes.dat");
        // The same set of names after the failure means that the save has removed its own work
        // file.
        const std::set<std::string> before = Files();
        // No axis in use: the engine writes nothing, every sync and permission change is the save's own.
        mSubResetCalcState();
        presenter.shown.clear();
        fs_faults::FailCall(c.call, c.error);
        const bool result = mbFctWriteAppFile(dir.file("Axes.dat"));
        // Disarmed before the checks, so that they and the next round's first save run without the
        // fault.
        fs_faults::Reset();
        EXPECT_FALSE(result);
        ExpectFailedSave(kErrAppFileAccess);
        // Compared inside EXPECT_TRUE, so that a difference does not print two binary files.
        EXPECT_TRUE(dir.read("Axes.dat") == old);
        EXPECT_EQ(Files(), before);
    }
}

TEST_F(AppFileDurability, AFolderThatCannotBeSyncedAfterTheRenameIsASaveNotConfirmed) {
    // No axis in use: the save's own syncs are the new file's (1st) and the folder's (2nd).
    SaveApplication(kOldApplication, "Axes.dat");
    mSubResetCalcState();
    presenter.shown.clear();
    // The first sync passes and the rename goes ahead; only the folder's sync fails. The name then
    // already leads to the new file, so the save counts as done, with a warning.
    fs_faults::FailCall("fsync", EIO, 2);
    const bool result = mbFctWriteAppFile(dir.file("Axes.dat"));
    fs_faults::Reset();
    const std::string fresh = dir.read("Axes.dat");
    // A second save of the same empty store gives the bytes to compare with. This relies on equal
    // contents giving equal files.
    mSubResetCalcState();
    ASSERT_TRUE(mbFctWriteAppFile(dir.file("Same.dat")));
    EXPECT_TRUE(result);
    EXPECT_FALSE(gbFileOperationFailed);
    EXPECT_TRUE(fresh == dir.read("Same.dat"));  // the new file stands under the name
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].style, kStyleWarning);
    EXPECT_EQ(presenter.shown[0].textId, kTextSaveNotConfirmed);
    EXPECT_EQ(presenter.shown[0].messageNumber, kMsgSaveNotConfirmed);
    EXPECT_EQ(presenter.shown[0].errorNumber, kErrAppFileAccess);
    EXPECT_NE(presenter.shown[0].errorText.find("the folder"), std::string::npos) << presenter.shown[0].errorText;
    EXPECT_EQ(Files(), (std::set<std::string>{"Axes.dat", "Same.dat"}));
}

TEST_F(AppFileDurability, ASaveRemovesTheWorkFilesThatKilledSavesOfTheSameFileLeft) {
    const std::string old = SaveApplication(kOldApplication, "App.dat");
    // A work file is a dot, the file's name, a dot and six characters, alone or followed by
    // -journal or .bak. The names in the second list each miss this in one way: another file's
    // name, four characters in place of six, an unknown ending, no leading dot. They have to
    // survive.
    const char* const leftovers[] = {".App.dat.a1B2c3", ".App.dat.a1B2c3-journal", ".App.dat.zZ9yY8.bak"};
    const char* const others[] = {".Other.dat.a1B2c3", ".App.dat.a1B2", ".App.dat.a1B2c3.old", "App.dat.a1B2c3"};
    for (const char* name : leftovers) dir.write(name, "left behind");
    for (const char* name : others) dir.write(name, "not ours");
    SaveApplication(kFiveAxes, "App.dat");
    std::set<std::string> expected = {"App.dat"};
    for (const char* name : others) expected.insert(name);
    EXPECT_EQ(Files(), expected);
}

namespace {

// The work file of a save running in another program, locked as that save locks it (a lock of
// the open file, here of the whole file); the descriptor that holds the lock, or -1.
int HoldAsARunningSave(const std::string& path) {
    // Opened for writing too, because a write lock needs a descriptor that can write.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    // Zeroed, as a length of 0 means up to the end of the file and l_pid has to be 0 for a lock of
    // the open file.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // A lock of the open file also conflicts with one asked for through another open in the same
    // process. An ordinary record lock would not, and the save in this test runs in the same
    // process. F_OFD_SETLK returns at once when the lock is held elsewhere.
    if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

TEST_F(AppFileDurability, ASaveLeavesTheWorkFilesOfASaveStillRunning) {
    SaveApplication(kOldApplication, "App.dat");
    // The running save's work file, its journal and its backup in the making; a killed save's.
    const char* const running[] = {".App.dat.Run1ng", ".App.dat.Run1ng-journal", ".App.dat.Run1ng.bak"};
    const char* const killed[] = {".App.dat.k1lled", ".App.dat.k1lled-journal"};
    for (const char* name : running) dir.write(name, "being written");
    for (const char* name : killed) dir.write(name, "left behind");
    // Only the work file itself is locked. Its journal and its backup have to be spared because
    // they share the part Run1ng in their names.
    const int lock = HoldAsARunningSave(dir.file(running[0]));
    ASSERT_GE(lock, 0) << std::strerror(errno);
    SaveApplication(kFiveAxes, "App.dat");
    EXPECT_TRUE(presenter.shown.empty());
    std::set<std::string> expected = {"App.dat"};
    for (const char* name : running) {
        expected.insert(name);
        EXPECT_EQ(dir.read(name), "being written") << name;
    }
    EXPECT_EQ(Files(), expected);
    // Once that save has ended, what it left is a leftover like any other.
    ::close(lock);
    // Closing the only descriptor has released the lock, so the same three files now count as left
    // behind and go.
    SaveApplication(kFiveAxes, "App.dat");
    EXPECT_EQ(Files(), (std::set<std::string>{"App.dat"}));
}

// Two programs save one file at the same moment, each its own application, round after round:
// both saves succeed without a message, and the file (and its backup) then is one of the two.
TEST_F(AppFileDurability, TwoSavesOfOneFileSideBySideBothSucceedAndOneOfThemStands) {
    const std::vector<AxisSpec>* const shapes[] = {&kOldApplication, &kFiveAxes};
    // The bytes each application gives when it is saved alone; what the two racing saves leave is
    // compared with them. The files are removed again, so that only App.dat and its backup count
    // later.
    const std::string saved[] = {SaveApplication(kOldApplication, "First.dat"),
                                 SaveApplication(kFiveAxes, "Second.dat")};
    std::filesystem::remove(dir.file("First.dat"));
    std::filesystem::remove(dir.file("Second.dat"));
    auto isOneOfThem = [&](const std::string& bytes) { return bytes == saved[0] || bytes == saved[1]; };
    // The starting file is one of the two as well, so the backup of the very first round also
    // passes the test.
    dir.write("App.dat", saved[0]);
    for (const bool backup : {false, true}) {
        gbCreateBackupFile = backup;
        for (int round = 1; round <= 20; ++round) {
            SCOPED_TRACE(std::string(backup ? "with" : "without") + " backup, round " + std::to_string(round));
            // The gate starts both children together: nothing is written to it, and a read returns
            // when the last write end is closed. The report pipe carries the children's messages
            // back.
            int gate[2], report[2];
            ASSERT_EQ(::pipe(gate), 0);
            ASSERT_EQ(::pipe(report), 0);
            pid_t children[2];
            for (int c = 0; c < 2; ++c) {
                children[c] = ::fork();
                // The child works on its own copy of the store and the presenter. It leaves
                // through _exit, so the destructors of its copy of the fixture do not run.
                if (children[c] == 0) {
                    ::close(gate[1]);
                    ::close(report[0]);
                    // The application is built before the wait at the gate, so that only the saves
                    // themselves run side by side.
                    mSubResetCalcState();
                    appfile_test::BuildApplication(*shapes[c]);
                    presenter.shown.clear();
                    char go = 0;
                    (void)!::read(gate[0], &go, 1);  // returns once the gate is closed
                    const bool ok = mbFctWriteAppFile(dir.file("App.dat"));
                    std::string said;
                    for (const auto& m : presenter.shown)
                        said += "text " + std::to_string(m.textId) + ": " + m.errorText + "\n";
                    (void)!::write(report[1], said.data(), said.size());
                    ::_exit(ok ? 0 : 1);
                }
            }
            // Both saves start.
            ::close(gate[0]);
            ::close(gate[1]);
            ::close(report[1]);
            std::string said;
            char buffer[512];
            // Reads until both children have closed their ends, which is why the parent had to
            // close its own write end first. Reading comes before waiting, as a child whose
            // messages fill the pipe would otherwise block and never end.
            for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
            ::close(report[0]);
            for (const pid_t child : children) {
                // A failed fork gives -1, and waitpid would take that as any child.
                ASSERT_GT(child, 0);
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            EXPECT_EQ(said, "");
            EXPECT_TRUE(isOneOfThem(dir.read("App.dat")));
            presenter.shown.clear();
            // Equal bytes show that the saves did not mix; reading shows that the file also opens.
            EXPECT_TRUE(mbFctReadAppFile(dir.file("App.dat")))
                << (presenter.shown.empty() ? "" : presenter.shown[0].errorText);
            if (backup) {
                EXPECT_TRUE(isOneOfThem(dir.read("App.bak")));
                EXPECT_EQ(Files(), (std::set<std::string>{"App.dat", "App.bak"}));
            } else {
                EXPECT_EQ(Files(), (std::set<std::string>{"App.dat"}));
            }
        }
    }
}

TEST_F(AppFileDurability, TheBackupIsASecondNameOrACopyOfTheOldFile) {
    gbCreateBackupFile = true;
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "hard link" : "no hard links on this file system");
        // In the second round this removes the first round's backup, so that the one checked below
        // comes from this round.
        std::filesystem::remove(dir.file("Axes.bak"));
        const std::string old = SaveApplication(kOldApplication, "Axes.dat");
        ::chmod(dir.file("Axes.dat").c_str(), 0640);
        // Armed only for the second save, the one whose backup is checked. The backup then has to
        // be made by copying.
        if (!links) fs_faults::FailCall("link", EPERM);
        const std::string fresh = SaveApplication(kFiveAxes, "Axes.dat");
        fs_faults::Reset();
        EXPECT_TRUE(presenter.shown.empty());
        EXPECT_TRUE(dir.read("Axes.bak") == old);
        EXPECT_TRUE(dir.read("Axes.dat") == fresh);
        struct stat st {};
        ASSERT_EQ(::stat(dir.file("Axes.bak").c_str(), &st), 0);
        // A hard link has the mode of the old file by itself; a copy has to be given it. The mask
        // leaves out the file type bits.
        EXPECT_EQ(st.st_mode & 0777, 0640u);
        EXPECT_EQ(Files(), (std::set<std::string>{"Axes.dat", "Axes.bak"}));
    }
}

TEST_F(AppFileDurability, ABackupThatCannotBeMadeStillSavesAndSaysSo) {
    const std::string old = SaveApplication(kOldApplication, "Axes.dat");
    // A folder in the way of the backup name.
    std::filesystem::create_directory(dir.file("Axes.bak"));
    // With a file inside, the folder can be neither replaced by a rename nor removed as an empty
    // one.
    dir.write("Axes.bak/inside", "x");
    gbCreateBackupFile = true;
    const std::string fresh = SaveApplication(kFiveAxes, "Axes.dat");
    EXPECT_FALSE(gbFileOperationFailed);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].style, kStyleWarning);
    EXPECT_EQ(presenter.shown[0].textId, kTextNoBackup);
    EXPECT_EQ(presenter.shown[0].messageNumber, kMsgNoBackup);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Files(), (std::set<std::string>{"Axes.dat", "Axes.bak"}));
    // The folder in the way must be left with its contents.
    EXPECT_TRUE(dir.read("Axes.bak/inside") == "x");
}

TEST_F(AppFileDurability, TwoFilesNeverShareABackup) {
    struct Step {
        const char* name;
        const char* backup;  // nullptr: a first save, without a backup; "": no backup can be made
    };
    const Step steps[] = {
        {"Plant.dat", nullptr},
        {"Plant.data", nullptr},
        {"Plant.dat", "Plant.bak"},
        {"Plant.data", "Plant.dbak"},
        {"Plant.xyz", nullptr},
        // Plant.xyz maps to Plant.bak as Plant.dat does: from now on both use their whole names.
        {"Plant.xyz", "Plant.xyz.bak"},
        {"Plant.dat", "Plant.dat.bak"},
        // Plant maps to Plant.bak either way.
        {"Plant", nullptr},
        {"Plant", ""},
    };
    int round = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.name) + " saved");
        std::map<std::string, std::string> before;
        // The bytes of each file before the step, to show afterwards which of them have changed.
        for (const std::string& f : Files()) before[f] = dir.read(f);
        // A null name turns backups off for the step. An empty one leaves them on, and the save
        // then has to report that it made none.
        gbCreateBackupFile = s.backup != nullptr;
        presenter.shown.clear();
        // Odd steps save two axes and even ones five. Plant.dat thus holds two axes each time
        // (steps 1, 3 and 7) and Plant.data five (steps 2 and 4), so a backup that went to the
        // other file's name shows in its bytes.
        SaveApplication(++round % 2 ? kOldApplication : kFiveAxes, s.name);
        const std::string backup = s.backup ? s.backup : "";
        if (s.backup && backup.empty()) {
            ASSERT_EQ(presenter.shown.size(), 1u);
            EXPECT_EQ(presenter.shown[0].textId, kTextNoBackup);
        } else {
            EXPECT_TRUE(presenter.shown.empty());
        }
        if (!backup.empty()) {
            // The backup holds what the file held just before this step.
            EXPECT_TRUE(dir.read(backup) == before[s.name]);
        }
        // Every other file must be unchanged, older backups included: in step 7 Plant.dat goes to
        // Plant.dat.bak, and Plant.bak has to keep its bytes.
        for (const auto& [f, bytes] : before) {
            if (f != s.name && f != backup) {
                EXPECT_TRUE(dir.read(f) == bytes) << f << " changed";
            }
        }
    }
}

TEST_F(AppFileDurability, AShortTemplateCopyReportsAFullDisk) {
    dir.write("Axes.dat", "old content");
    const auto templateSize = std::filesystem::file_size(gsTemplateDatabase);
    // Half the template's size cuts the save off while it is still copying the template, before
    // any axis is written.
    const bool result = appfile_test::SaveWithSizeLimit(dir.file("Axes.dat"), templateSize / 2);
    EXPECT_FALSE(result);
    // The failure is expected as a full disk, not as the general kErrAppFileAccess that the failed
    // syncs give.
    ExpectFailedSave(platform::db::kErrDiskFull);
    EXPECT_TRUE(dir.read("Axes.dat") == "old content");
    EXPECT_EQ(Files(), (std::set<std::string>{"Axes.dat"}));
}

TEST_F(AppFileDurability, ADamagedFileOrOneWithAJournalIsRefusedAndChangesNothing) {
    const std::string whole = SaveApplication(kFiveAxes, "App.dat");
    ASSERT_GT(whole.size(), 4096u);
    struct Case {
        const char* name;
        // Run after the whole file has been put back, so each case spoils a fresh copy.
        std::function<void()> spoil;
        int16_t textId;
    };
    const Case cases[] = {
        {"last 1000 bytes cut off", [&] { dir.write("App.dat", whole.substr(0, whole.size() - 1000)); },
         kTextFileDamaged},
        {"a page overwritten",
         [&] {
             std::string bytes = whole;
             // Bytes 8200 to 8391, which lie in the third block of 4096 bytes. The start of the
             // file with the SQLite header stays whole, so the damage lies in the contents and not
             // in the header.
             for (std::size_t i = 2 * 4096 + 8; i < 2 * 4096 + 200; ++i) bytes[i] = '\x5a';
             dir.write("App.dat", bytes);
         },
         kTextFileDamaged},
        {"a journal beside it", [&] { dir.write("App.dat-journal", std::string(600, '\x01')); },
         kTextFileDamagedOrInUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("App.dat", whole);
        // The journal of an earlier case would make the next one fail for the wrong reason.
        std::filesystem::remove(dir.file("App.dat-journal"));
        c.spoil();
        mSubResetCalcState();
        appfile_test::BuildApplication(kOldApplication);
        // A different application is in the store during the read; a refused file must leave it as
        // it is.
        const std::vector<AxisRecord> sentinel = appfile_test::UsedAxes();
        presenter.shown.clear();
        // The refusal goes to the user alone: nothing is written to the error stream.
        testing::internal::CaptureStderr();
        const bool read = mbFctReadAppFile(dir.file("App.dat"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(read);
        EXPECT_TRUE(gbFileOperationFailed);
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].textId, c.textId);
        EXPECT_EQ(presenter.shown[0].messageNumber, kMsgReadFailed);
        // The number is the same in all three cases; only the text tells a damaged file from one
        // that may be in use.
        EXPECT_EQ(presenter.shown[0].errorNumber, kErrAppFileDamaged) << presenter.shown[0].errorText;
        // One line for the reason, however much the engine's check found.
        const std::string& reason = presenter.shown[0].errorText;
        EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
        // The reason names the file, so the limit grows with the length of its path.
        EXPECT_LT(reason.size(), 160u + dir.file("App.dat").size()) << reason;
        if (c.textId == kTextFileDamaged) {
            EXPECT_EQ(reason.find("***"), std::string::npos) << reason;
        }
        if (std::string(c.name) == "a page overwritten") {
            // The engine's first finding and how many more it made, its headings not counted.
            platform::db::Database db;
            // Opened read-only, so that asking the engine for its findings does not change the
            // file.
            ASSERT_TRUE(db.open(dir.file("App.dat"), platform::db::Database::Mode::ReadOnly));
            std::string problem;
            ASSERT_FALSE(db.checkIntegrity(problem));
            std::vector<std::string> findings;
            std::istringstream lines(problem);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty() && line.rfind("*** ", 0) != 0) findings.push_back(line);
            // More than two, so that the plural wording applies: five findings give the first one
            // followed by (and 4 more findings).
            ASSERT_GT(findings.size(), 2u) << problem;
            EXPECT_EQ(reason, "The file '" + dir.file("App.dat") + "' is damaged: " + findings[0] + " (and " +
                                  std::to_string(findings.size() - 1) + " more findings)");
        }
        const std::vector<AxisRecord> now = appfile_test::UsedAxes();
        ASSERT_EQ(now.size(), sentinel.size());
        for (std::size_t k = 0; k < now.size(); ++k) appfile_test::ExpectSameAxis(sentinel[k], now[k]);
    }
}

// A child saves five axes over a file of two and is killed before each of its file-system
// steps in turn; the file at the path then opens and holds the old or the new application,
// and the next save leaves no work file behind.
TEST_F(AppFileDurability, ASaveKilledAtAnyStepLeavesAnIntactOldOrNewFile) {
    gbCreateBackupFile = true;
    const std::string old = SaveApplication(kOldApplication, "App.dat");
    mSubResetCalcState();
    appfile_test::BuildApplication(kFiveAxes);
    // What a file should hold is taken from the store and not from a saved file, so a fault shared
    // by writing and reading would still show.
    const std::vector<AxisRecord> fresh = appfile_test::UsedAxes();
    mSubResetCalcState();
    appfile_test::BuildApplication(kOldApplication);
    const std::vector<AxisRecord> previous = appfile_test::UsedAxes();

    int olds = 0, news = 0;
    bool finished = false;
    // If a save takes N steps, rounds 1 to N end in a kill and round N + 1 runs to its end, which
    // stops the loop. The bound of 5000 only keeps the test from running on if that never happens.
    for (long step = 1; !finished && step < 5000; ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        // Each round starts from the old file alone, without the backup of the round before, so
        // that step n is the same point of the save each time.
        for (const std::string& f : Files()) std::filesystem::remove(dir.file(f));
        dir.write("App.dat", old);
        mSubResetCalcState();
        appfile_test::BuildApplication(kFiveAxes);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child inherits the parent's count of steps, so it has to start again from zero
            // before the kill is set.
            fs_faults::Reset();
            fs_faults::KillAtStep(step);
            ::_exit(mbFctWriteAppFile(dir.file("App.dat")) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A normal end means that the kill step lies beyond the last step of the save; the save
        // must then have succeeded.
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            finished = true;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }

        presenter.shown.clear();
        ASSERT_TRUE(mbFctReadAppFile(dir.file("App.dat")))
            << (presenter.shown.empty() ? "" : presenter.shown[0].errorText);
        const std::vector<AxisRecord> now = appfile_test::UsedAxes();
        // Five axes mean the new application. With any other number the old one is expected, and
        // the next check fails unless there are two.
        const std::vector<AxisRecord>& expected = now.size() == fresh.size() ? fresh : previous;
        ASSERT_EQ(now.size(), expected.size());
        for (std::size_t k = 0; k < now.size(); ++k) appfile_test::ExpectSameAxis(expected[k], now[k]);
        (now.size() == fresh.size() ? news : olds) += 1;
        if (finished) {
            // A save that was not interrupted may not leave the old application.
            EXPECT_EQ(now.size(), fresh.size());
        }

        // The next save cleans up after the killed one.
        ASSERT_TRUE(mbFctWriteAppFile(dir.file("App.dat")));
        // Two names only: the work files of the killed save are gone, and the file just replaced
        // has become the backup.
        EXPECT_EQ(Files(), (std::set<std::string>{"App.dat", "App.bak"}));
    }
    EXPECT_TRUE(finished);
    // Kills before the final rename leave the old file, later ones the new.
    EXPECT_GT(olds, 0);
    EXPECT_GT(news, 0);
}
