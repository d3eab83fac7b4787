// Files that are refused or cannot be read: one critical message each, and the application
// that was open stays as it was.
#include <filesystem>
#include <functional>
#include <random>

#include "app_file_fixture.h"
#include "calc/axis_checks.h"
#include "calc/stacking.h"
#include "platform/db/database.h"

using appfile_test::AxisSpec;

namespace {

// Holds one valid file and one open application for the tests of refused files. SetUp saves the
// valid file; a test spoils a copy of it, calls OpenSentinel to load a different application, then
// opens the copy. After a refusal ExpectSentinelUntouched compares the global state with what
// OpenSentinel recorded, so it is of use only after that call. Axis 4 and the weight 7.5 do not
// occur in the valid file, so anything that leaks from a refused file can be told apart.
class AppFileRefusal : public AppFileFixture {
protected:
    void SetUp() override {
        AppFileFixture::SetUp();
        // The valid file: a rotary axis with two mechanisms, a load and segments, a linear
        // axis, stacked.
        appfile_test::BuildApplication(
            {{1, false, {kMechGearbox, kMechLeadscrew}, 3, 2, 2}, {2, true, {kMechCoupling}, 7, 1, 1}});
        gnNumberOfAxes = 2;
        gdAxisWeight = {3, 4, 0, 0, 0};
        gnCboIndex = {1, 2, 0, 0, 0};
        good = SaveAndClear("Good.dat");
    }

    // The application open when a file is opened: axis 4, stacked alone.
    void OpenSentinel() {
        // Clears whatever an earlier save or open left, so the comparison begins from one known
        // axis.
        mSubResetCalcState();
        appfile_test::BuildApplication({{4, false, {kMechDisk}, 2, 1, 1}});
        gnNumberOfAxes = 1;
        gdAxisWeight = {7.5, 0, 0, 0, 0};
        gnCboIndex = {4, 0, 0, 0, 0};
        sentinel = appfile_test::UsedAxes();
        // Leaves the list empty, so that a count of one afterwards means one message from the read
        // alone.
        presenter.shown.clear();
    }

    void ExpectSentinelUntouched() {
        const std::vector<AxisRecord> now = appfile_test::UsedAxes();
        // A failed assertion here ends only this helper, not the calling test; it guards the
        // now[0] below.
        ASSERT_EQ(now.size(), sentinel.size());
        appfile_test::ExpectSameAxis(sentinel[0], now[0]);
        // The container has two entries for the one axis in use, so entries added by a refused
        // read would show even if no axis used them.
        EXPECT_EQ(gAxes.size(), 2u);
        EXPECT_EQ(gnNumberOfAxes, 1);
        EXPECT_EQ(gdAxisWeight, (std::array<double, kStackingPositions>{7.5, 0, 0, 0, 0}));
        EXPECT_EQ(gnCboIndex, (std::array<int16_t, kStackingPositions>{4, 0, 0, 0, 0}));
    }

    std::string CopyOfGood(const std::string& name) {
        // Tests spoil the copy and leave the valid file as it is; an earlier copy of the same name
        // is replaced.
        std::filesystem::copy_file(good, dir.file(name), std::filesystem::copy_options::overwrite_existing);
        return dir.file(name);
    }

    std::string good;
    std::vector<AxisRecord> sentinel;
};

// One way to spoil the valid file and the single message it must lead to. The step is a
// std::function because some cases run SQL while others damage or delete the file itself.
struct RefusalCase {
    const char* name;
    std::function<void(const std::string& file)> spoil;  // applied to a copy of the good file
    int16_t textId;
    int16_t messageNumber;
    int32_t errorNumber;  // 0: the message shows no error
};

void Sql(const std::string& file, const std::string& sql) { appfile_test::Exec(file, sql); }

auto WithSql(std::string sql) {
    // The text is captured by value: the cases are built before any test runs, and the lambda must
    // still hold its statement when it is called later.
    return [sql](const std::string& file) { Sql(file, sql); };
}

void Truncate(const std::string& file) {
    // The start of the file survives, so a read that looked at nothing more would accept it; the
    // error expected is the one for a file that is no database.
    std::filesystem::resize_file(file, 3000);  // page 1 and part of page 2 remain
}

void NotADatabase(const std::string& file) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is opened.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "Axis 1: a gearbox and a leadscrew.\n";
}

void Remove(const std::string& file) { std::filesystem::remove(file); }

constexpr int16_t kForeign = kTextForeignFile;
constexpr int16_t kRead = kTextReadFailed;
constexpr int32_t kBounds = kErrAppFileOutOfBounds;

// Row numbers follow the valid file. In MechData row 1 is the gearbox and row 2 the leadscrew. In
// DataType rows 1 to 3 are the first motor, 4 to 17 the gearbox and 18 to 31 the leadscrew, so row
// 20 is the leadscrew's parameter 2. Counts break a limit on either side: 11 motor parameters or
// -1. Values that do not fit their type, such as 40000 in 16 bits or 9e999 in a double, report the
// database error instead of kBounds.
const RefusalCase kRefusals[] = {
    {"marker in the other case", WithSql("UPDATE ProjectInfo SET CompanyMarker = 'cv-AXIPLAN-1'"), kForeign,
     kMsgForeignFile, 0},
    {"marker of another maker", WithSql("UPDATE ProjectInfo SET CompanyMarker = 'XY-AXIPLAN-1'"), kForeign,
     kMsgForeignFile, 0},
    {"marker of one letter", WithSql("UPDATE ProjectInfo SET CompanyMarker = 'C'"), kForeign, kMsgForeignFile, 0},
    {"empty marker", WithSql("UPDATE ProjectInfo SET CompanyMarker = ''"), kForeign, kMsgForeignFile, 0},
    {"marker without value", WithSql("UPDATE ProjectInfo SET CompanyMarker = NULL"), kForeign, kMsgForeignFile, 0},
    {"no ProjectInfo row", WithSql("DELETE FROM ProjectInfo"), kForeign, kMsgForeignFile, 0},
    {"not a database", NotADatabase, kRead, kMsgReadFailed, platform::db::kErrUnrecognizedFormat},
    {"truncated file", Truncate, kRead, kMsgReadFailed, platform::db::kErrUnrecognizedFormat},
    {"missing file", Remove, kRead, kMsgReadFailed, platform::db::kErrFileNotFound},
    {"no DataType table", WithSql("DROP TABLE DataType"), kRead, kMsgReadFailed, platform::db::kErrTableNotFound},
    {"11 motor parameters", WithSql("UPDATE AxisData SET MotorDataNumber = 11 WHERE rowid = 1"), kRead, kMsgReadFailed,
     kBounds},
    {"negative motor parameters", WithSql("UPDATE AxisData SET MotorDataNumber = -1 WHERE rowid = 2"), kRead,
     kMsgReadFailed, kBounds},
    {"8 mechanisms", WithSql("UPDATE AxisData SET NumberOfMechanisms = 8 WHERE rowid = 1"), kRead, kMsgReadFailed,
     kBounds},
    {"negative mechanisms", WithSql("UPDATE AxisData SET NumberOfMechanisms = -1 WHERE rowid = 2"), kRead,
     kMsgReadFailed, kBounds},
    {"15 mechanism parameters", WithSql("UPDATE MechData SET DataNumber = 15 WHERE rowid = 2"), kRead, kMsgReadFailed,
     kBounds},
    {"7 load parameters", WithSql("UPDATE AxisData SET LoadDataNumber = 7 WHERE rowid = 2"), kRead, kMsgReadFailed,
     kBounds},
    {"26 segments", WithSql("UPDATE AxisData SET NumberOfMotionSegments = 26 WHERE rowid = 1"), kRead, kMsgReadFailed,
     kBounds},
    {"six axes",
     WithSql("INSERT INTO AxisData (Number) VALUES (3); INSERT INTO AxisData (Number) VALUES (4); "
             "INSERT INTO AxisData (Number) VALUES (5); INSERT INTO AxisData (Number) VALUES (6);"),
     kRead, kMsgReadFailed, kBounds},
    {"duplicate axis numbers", WithSql("UPDATE AxisData SET Number = 1"), kRead, kMsgReadFailed, kBounds},
    {"axis number 0", WithSql("UPDATE AxisData SET Number = 0 WHERE rowid = 2"), kRead, kMsgReadFailed, kBounds},
    {"axis number 6", WithSql("UPDATE AxisData SET Number = 6 WHERE rowid = 2"), kRead, kMsgReadFailed, kBounds},
    {"motion mode 2", WithSql("UPDATE AxisData SET MotionMode = 2 WHERE rowid = 1"), kRead, kMsgReadFailed, kBounds},
    {"parent axis -5", WithSql("UPDATE AxisData SET ParentAxis = -5 WHERE rowid = 1"), kRead, kMsgReadFailed, kBounds},
    {"stack of 6 axes", WithSql("UPDATE MultiAxes SET NumberOfAxes = 6"), kRead, kMsgReadFailed, kBounds},
    {"stack position naming axis 9", WithSql("UPDATE MultiAxes SET CboIndex2 = 9"), kRead, kMsgReadFailed, kBounds},
    {"number beyond 16 bits", WithSql("UPDATE AxisData SET MotorIdentifier = 40000 WHERE rowid = 1"), kRead,
     kMsgReadFailed, platform::db::kErrOverflow},
    {"text for a number", WithSql("UPDATE DataType SET Data = 'twelve' WHERE rowid = 3"), kRead, kMsgReadFailed,
     platform::db::kErrTypeMismatch},
    {"infinite factor", WithSql("UPDATE DataType SET Factor = 9e999 WHERE rowid = 20"), kRead, kMsgReadFailed,
     platform::db::kErrOverflow},
    {"gearbox without its ratio", WithSql("UPDATE MechData SET DataNumber = 2 WHERE rowid = 1"), kRead, kMsgReadFailed,
     kBounds},
    {"gearbox without parameters", WithSql("UPDATE MechData SET DataNumber = 0 WHERE rowid = 1"), kRead, kMsgReadFailed,
     kBounds},
};

// The parameter is added in a class of its own, so the tests below can use AppFileRefusal without
// one.
class Refusals : public AppFileRefusal, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(Refusals, OneMessageAndTheOpenApplicationStays) {
    const RefusalCase& c = GetParam();
    const std::string file = CopyOfGood("Spoilt.dat");
    // The file is spoiled before the other application is loaded, so the read is the only step
    // between recording the state and comparing it.
    c.spoil(file);
    OpenSentinel();

    EXPECT_FALSE(mbFctReadAppFile(file));
    EXPECT_TRUE(gbFileOperationFailed);
    // The busy pointer must be taken back on the way out of a failed read as well.
    EXPECT_FALSE(busyPointer);
    ASSERT_EQ(presenter.shown.size(), 1u);
    const appfile_test::ShownMessage& m = presenter.shown[0];
    EXPECT_EQ(m.style, kStyleCritical);
    EXPECT_EQ(m.textId, c.textId);
    EXPECT_EQ(m.messageNumber, c.messageNumber);
    // A foreign file is a finding, not an error, so its message shows no error number; each other
    // case must name one.
    EXPECT_EQ(m.showError, c.errorNumber != 0);
    if (c.errorNumber != 0) {
        EXPECT_EQ(m.errorNumber, c.errorNumber) << m.errorText;
        EXPECT_FALSE(m.errorText.empty());
    }
    ExpectSentinelUntouched();
}

INSTANTIATE_TEST_SUITE_P(Files, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so
                             // "parent axis -5" becomes "parent_axis__5". Two cases that differ
                             // only in punctuation would get the same name. The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(AppFileRefusal, AGearRatioTheCalculationCannotTakeIsNamedOrLeftToTheUser) {
    // Axis 1 holds 3 motor rows, then the gearbox's 14 rows: its ratio (parameter 2) is row 6.
    const std::string hidden = CopyOfGood("Hidden.dat");
    // The ratio's row stays in the file, but a count of 1 covers only parameter 0, so the ratio at
    // index 2 lies outside it. Opening this would leave a ratio the user never saw, so the read
    // refuses it.
    Sql(hidden, "UPDATE MechData SET DataNumber = 1 WHERE rowid = 1");
    OpenSentinel();
    EXPECT_FALSE(mbFctReadAppFile(hidden));
    ASSERT_EQ(presenter.shown.size(), 1u);
    // The ratio's label is the catalogue's (this fixture's catalogue has no text for it).
    const std::string& said = presenter.shown[0].errorText;
    // A search from position 0 that must return 0 tests how the text begins; the label that
    // follows is left open.
    EXPECT_EQ(said.rfind("Axis #1, mechanism 1 (Gearbox): ", 0), 0u) << said;
    EXPECT_NE(said.find(" 0 (the file holds 1 of its parameters) cannot be calculated."), std::string::npos) << said;
    ExpectSentinelUntouched();

    // A ratio of 0 among the parameters the file holds opens as stored: the axis check reports
    // it missing, and the user enters it.
    const std::string zero = CopyOfGood("Zero.dat");
    // Row 6 is 3 motor rows plus the third gearbox row, index 2. The count stays 14, so the ratio
    // is visible to the user, and that alone separates this case from the refused one.
    Sql(zero, "UPDATE DataType SET Data = 0 WHERE rowid = 6");
    OpenSentinel();
    ASSERT_TRUE(mbFctReadAppFile(zero));
    EXPECT_TRUE(presenter.shown.empty());
    const MechanismRecord& gearbox = mFctFindAxis(1)->Mechanisms[0];
    EXPECT_EQ(gearbox.Parameters[2].Data, 0);
    EXPECT_EQ(gearbox.DataNumber, 14);
    EXPECT_TRUE(mbFctIsMechanismParameterMissing(gearbox, 2));
}

TEST_F(AppFileRefusal, TheFileIsOpenedReadOnly) {
    // A file nobody may write opens, and opening leaves its bytes as they were.
    const std::string file = CopyOfGood("Locked.dat");
    // Replaces all permissions with reading by the owner. An account that may write regardless is
    // still covered by the comparison of the bytes.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const std::string before = dir.read("Locked.dat");
    OpenSentinel();
    ASSERT_TRUE(mbFctReadAppFile(file));
    // Compared as a plain condition, so a failure does not print two binary files.
    EXPECT_TRUE(dir.read("Locked.dat") == before);
    EXPECT_NE(mFctFindAxis(2), nullptr);
}

// Mutated copies of a valid file: flipped bytes, deleted rows, values replaced by text, by Null
// or by numbers out of range. Each is opened or refused with one message; none crashes, and a
// refused one leaves the open application as it was.
TEST_F(AppFileRefusal, MutatedFilesAreOpenedOrRefusedCleanly) {
    // The fixed seed repeats the same mutations on each run.
    std::mt19937 random(20240611);
    const std::string original = dir.read("Good.dat");
    const std::vector<std::pair<std::string, std::vector<std::string>>> tables = {
        {"AxisData",
         {"Number", "MotorDataNumber", "NumberOfMechanisms", "LoadDataNumber", "NumberOfMotionSegments",
          "MotorIdentifier", "Description", "AmbTemp", "CboSelIndex2", "ParentAxis", "MotionMode"}},
        {"MechData", {"Identifier", "TextID", "DataNumber", "ProductKey"}},
        {"DataType", {"MechanismID", "Data", "UnitType", "UnitID", "Factor", "UnitText", "HelpID"}},
        {"MultiAxes", {"NumberOfAxes", "AxisWeight2", "CboIndex1", "CboIndex3"}},
        {"ProjectInfo", {"CompanyMarker", "ProjectTitle"}},
    };
    // Some of these are valid in some columns, 3 as an axis number for example, so an update can
    // lead to either outcome.
    const char* const replacements[] = {"NULL", "'x'", "''", "70000", "-2", "3", "25", "9e999", "0.5"};
    bool opened = false, refused = false;

    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        dir.write("Mutant.dat", original);
        const std::string file = dir.file("Mutant.dat");
        // Takes turns: 100 rounds each of changed bytes, a deleted row and a replaced value.
        const int kind = round % 3;
        if (kind == 0) {
            std::string bytes = original;
            const int flips = 1 + static_cast<int>(random() % 8);
            // The mask is 1 to 255 and never 0, so each step changes its byte; only a second hit
            // on the same byte could undo it.
            for (int f = 0; f < flips; ++f) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
            dir.write("Mutant.dat", bytes);
        } else {
            const auto& [table, columns] = tables[random() % tables.size()];
            // The offset runs from 0 to 11. Past the end of a short table the subquery gives NULL,
            // which matches no row, so the file stays whole and must open. In DataType it reaches
            // the three motor rows and the first nine of the gearbox.
            const std::string row =
                "(SELECT rowid FROM " + table + " LIMIT 1 OFFSET " + std::to_string(random() % 12) + ")";
            if (kind == 1) {
                Sql(file, "DELETE FROM " + table + " WHERE rowid = " + row);
            } else {
                const std::string& column = columns[random() % columns.size()];
                const char* value = replacements[random() % std::size(replacements)];
                Sql(file, "UPDATE " + table + " SET " + column + " = " + value + " WHERE rowid = " + row);
            }
        }
        OpenSentinel();

        const bool result = mbFctReadAppFile(file);
        EXPECT_FALSE(busyPointer);
        // Checked after success too: the flag may still be set from the round before, and a good
        // read has to clear it.
        EXPECT_EQ(gbFileOperationFailed, !result);
        if (result) {
            opened = true;
            EXPECT_TRUE(presenter.shown.empty());
            const std::vector<AxisRecord> axes = appfile_test::UsedAxes();
            EXPECT_LE(axes.size(), static_cast<std::size_t>(kMaxAppFileAxes));
            for (const AxisRecord& a : axes) {
                EXPECT_TRUE(a.Number >= 1 && a.Number <= kMaxAppFileAxes);
                EXPECT_TRUE(a.MotorDataNumber >= 0 && a.MotorDataNumber <= kMaxMotorParameters);
                EXPECT_TRUE(a.NumberOfMechanisms >= 0 && a.NumberOfMechanisms <= kMaxMechanisms);
                for (int16_t m = 0; m < a.NumberOfMechanisms; ++m)
                    EXPECT_TRUE(a.Mechanisms[m].DataNumber >= 0 &&
                                a.Mechanisms[m].DataNumber <= kMaxMechanismParameters);
                EXPECT_TRUE(a.LoadDataNumber >= 0 && a.LoadDataNumber <= kMaxLoadParameters);
                EXPECT_TRUE(a.NumberOfMotionSegments >= 0 && a.NumberOfMotionSegments <= kMaxMotionSegments);
            }
            // Zero or less means nothing is selected; any other selection must name an axis that
            // is now open, or the stack would refer to nothing.
            for (int16_t number : gnCboIndex) EXPECT_TRUE(number <= 0 || mFctFindAxis(number) != nullptr) << number;
        } else {
            refused = true;
            // Ends the test here if there is no message, since the next check reads the first one.
            ASSERT_EQ(presenter.shown.size(), 1u);
            EXPECT_TRUE(presenter.shown[0].textId == kTextReadFailed || presenter.shown[0].textId == kTextForeignFile ||
                        presenter.shown[0].textId == kTextFileDamaged);
            ExpectSentinelUntouched();
        }
    }
    // Both outcomes must occur, or one of the branches above would have checked nothing.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(refused);
}
