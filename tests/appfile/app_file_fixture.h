/*
 * Lets the application-file tests build axes with known contents, save them and compare what comes
 * back field by field. BuildApplication turns AxisSpec shapes into axes of the global store, with
 * values that FillAxis derives from a seed; UsedAxes copies them out and ExpectSameAxis compares
 * two copies. AppFileFixture puts a template database, a recording presenter and a reset of the
 * save state around each test. The store and the message system are globals, so a test that saves
 * several times has to reset the store and clear the recorded messages between its steps.
 */
#pragma once
// Application-file tests: the calculation fixture's units, the real template built from its
// SQL source into a fresh folder, a message presenter that records what was shown, and
// builders for applications whose every stored value differs from every other.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "appfile/app_file.h"
#include "calc/calc_fixture.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/startup.h"
#include "support/temp_dir.h"

namespace appfile_test {

// What the message system held when a message was shown.
struct ShownMessage {
    int16_t style = 0;
    int16_t textId = 0;
    int16_t messageNumber = 0;
    bool showError = false;
    int32_t errorNumber = 0;
    std::string errorText;
};

// Answers OK at once, so a test never waits for a user. The values are copied from gMessageSystem
// during the call, and later changes to it do not reach the record.
class RecordingPresenter : public MessagePresenter {
public:
    int16_t mnFctShowModal(const MessageLayout&) override {
        shown.push_back({gMessageSystem.nStyle, gMessageSystem.nTextID, gMessageSystem.nMessageNumber,
                         gMessageSystem.bShowError, gMessageSystem.nErrorNumber, gMessageSystem.sErrorText});
        return kAnswerOK;
    }
    std::vector<ShownMessage> shown;
};

// A save under a file-size limit (SIGXFSZ ignored, so that a write beyond it fails); its result.
inline bool SaveWithSizeLimit(const std::string& path, rlim_t bytes) {
    struct sigaction ignore {
    }, previous{};
    // The default action of SIGXFSZ ends the process; with the signal ignored, a write that starts
    // at the limit returns an error (EFBIG) and the save has to deal with it.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard one stays as it was, so an ordinary user may raise
    // the soft limit again afterwards.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The limit holds for the whole process, so nothing but the save runs under it, and both
    // settings are put back before the result is returned.
    const bool result = mbFctWriteAppFile(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    return result;
}

inline std::string TemplateSource() {
    // Three steps up from this header: from tests/appfile/app_file_fixture.h to tests/appfile, to
    // tests and to the root that holds data. A relative __FILE__ has to resolve from the folder
    // the tests run in.
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::ifstream in(root / "data" / "DATATEMP.MDB.sql", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs SQL on a database file (created when missing).
inline void Exec(const std::string& file, const std::string& sql) {
    SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

// A parameter record whose every field is derived from the seed.
inline ParameterRecord Param(int seed) {
    // The fractions are exact in binary, so a value that is stored and read back can be compared
    // with ==. Seed 1000 gives Data 1000.125, UnitType 17, UnitID 30, Factor 1.9765625, Status 0,
    // TextID 1100 and HelpID 1700. Seeds up to 32067 keep HelpID within int16_t.
    ParameterRecord r;
    r.Data = seed + 0.125;
    r.UnitType = static_cast<int16_t>(1 + seed % 24);
    r.UnitID = static_cast<int16_t>(seed % 97);
    r.Factor = 1.0 + seed / 1024.0;
    r.Status = static_cast<int16_t>(seed % 4);
    r.TextID = static_cast<int16_t>(100 + seed);
    r.UnitText = "u" + std::to_string(seed);
    r.HelpID = static_cast<int16_t>(700 + seed);
    return r;
}

// An axis of a test application.
struct AxisSpec {
    int16_t number = 1;
    bool linear = false;
    std::vector<int16_t> mechanisms;  // type ids, entry 0 next to the motor
    // Zero leaves the motor undefined with empty names; a rotary axis then also gets kMotorNone,
    // while a linear one keeps kMotorLinear.
    int16_t motorParameters = 0;
    // Zero leaves the load undefined, with the identifier -1.
    int16_t loadParameters = 0;
    int16_t segments = 0;
};

// Fills every stored field of the record from the seed; counts and types from the shape.
inline void FillAxis(AxisRecord& a, const AxisSpec& shape, int seed) {
    a.Description = "Axis title " + std::to_string(seed);
    a.ParentAxis = -1;
    a.ChildAxis = -1;
    a.VoltageIndex = static_cast<int16_t>(seed % 5);
    a.dVoltage = 230.5 + seed;
    a.AmbTemp = 31.25 + seed;
    a.OptPowerIndex = static_cast<int16_t>(seed % 2);
    a.ChkUserDefinedValue = static_cast<int16_t>(seed % 3 == 0 ? -1 : 0);
    a.DriveVoltage = 400.75 + seed;
    a.sVoltage = std::to_string(seed) + " V AC";
    // A rotary axis without motor parameters has no motor.
    a.MotorIdentifier =
        shape.linear ? kMotorLinear
                     : (shape.motorParameters > 0 ? static_cast<int16_t>(kMotorSynAcServo + seed % 3) : kMotorNone);
    a.MotorDataNumber = shape.motorParameters;
    a.MotorDefined = shape.motorParameters > 0;
    a.MotorManufacturer = a.MotorDefined ? "Maker " + std::to_string(seed) : "";
    a.MotorProductFamily = a.MotorDefined ? "Family " + std::to_string(seed) : "";
    a.MotorProductKey = a.MotorDefined ? "KEY-" + std::to_string(seed) : "";
    a.Drive = a.MotorDefined ? "Drive " + std::to_string(seed) : "";
    // One running seed goes through motor, mechanisms, load, segments and quick setup, so that a
    // record stored in the wrong place shows up. Seed 2 with seven motor parameters fills them
    // from 2000 to 2006, and whatever follows starts at 2007. The counts of the shape must fit the
    // arrays of the record.
    int p = seed * 1000;
    for (int16_t j = 0; j < shape.motorParameters; ++j) a.MotorParameters[j] = Param(p++);

    a.NumberOfMechanisms = static_cast<int16_t>(shape.mechanisms.size());
    for (std::size_t m = 0; m < shape.mechanisms.size(); ++m) {
        MechanismRecord& mech = a.Mechanisms[m];
        mech.Identifier = shape.mechanisms[m];
        // Looked up from the identifier instead of seeded, so that the two fit together.
        mech.TextID = mnFctGetMechanismTextID(mech.Identifier);
        mech.Manufacturer = "Mech maker " + std::to_string(p);
        mech.ProductKey = "PK" + std::to_string(p);
        // Neighbouring mechanisms differ in their count, so a count taken from the wrong one fails
        // the comparison. A fourth mechanism starts again at the maximum.
        mech.DataNumber = static_cast<int16_t>(kMaxMechanismParameters - (m % 3));  // 14, 13, 12
        for (int16_t j = 0; j < mech.DataNumber; ++j) mech.Parameters[j] = Param(p++);
    }

    // A linear load is 25, a rotary one 20 to 24 by the seed: seed 3 gives 23, seed 5 gives 20.
    a.LoadIdentifier = shape.loadParameters > 0 ? static_cast<int16_t>(shape.linear ? 25 : 20 + seed % 5) : -1;
    a.LoadDataNumber = shape.loadParameters;
    a.LoadDefined = shape.loadParameters > 0;
    for (int16_t j = 0; j < shape.loadParameters; ++j) a.LoadParameters[j] = Param(p++);

    a.MotionMode = shape.linear ? 1 : 0;
    a.BrakeAppliedAtZeroSpeed = false;
    a.NumberOfMotionSegments = shape.segments;
    a.JerkLimitationActive = seed % 2 == 1;
    a.JerkLimitation = 12.5 + seed;
    for (int16_t s = 0; s < shape.segments; ++s)
        for (int16_t f = 0; f < kSegmentFieldCount; ++f) *mFctSegmentField(a.Segments[s], f) = Param(p++);
    a.QuickSetupDefined = seed % 2 == 0;
    a.QuickSetupMode = static_cast<int16_t>(seed % 2);
    // Only the stored entries are filled. ExpectSameAxis expects the entry at index 6 to be a
    // default record after reading.
    for (int16_t q = 0; q < kStoredQuickSetupParameters; ++q) a.QuickSetupParameters[q] = Param(p++);
    for (std::size_t i = 0; i < a.CboSelIndex.size(); ++i) a.CboSelIndex[i] = static_cast<int16_t>(seed + i);
    a.TabMainCurrTab = static_cast<int16_t>(seed % 3);
    a.RowIndex = static_cast<int16_t>(seed + 7);
    a.AppliedLoad = std::to_string(seed) + ".5";
    a.ThrustForce = std::to_string(seed) + "0";
    a.Angle = std::to_string(seed % 90);
}

// Adds the axes to the store, each filled with its position as the seed.
inline void BuildApplication(const std::vector<AxisSpec>& specs) {
    // The seed is the position in the list, counted from 1, and not the axis number: an axis 7
    // that stands first gets seed 1.
    int seed = 1;
    for (const AxisSpec& shape : specs) {
        // The axis has to be added first, because the result of mFctFindAxis is dereferenced
        // without a test.
        mSubAddAxis(shape.number, shape.linear ? int16_t{0} : kRotaryAxisKind);
        FillAxis(*mFctFindAxis(shape.number), shape, seed++);
    }
}

// The used axes of the store, in store order.
inline std::vector<AxisRecord> UsedAxes() {
    std::vector<AxisRecord> used;
    // The last element of gAxes is left out. Written as k + 1 < size(), the condition also holds
    // up for an empty store, where size() - 1 would wrap round to a huge number.
    for (std::size_t k = 0; k + 1 < gAxes.size(); ++k)
        if (gAxes[k].Number != -1) used.push_back(gAxes[k]);
    return used;
}

// Every field the file stores, compared one by one; records beyond their counts are not stored.
inline void ExpectSameAxis(const AxisRecord& e, const AxisRecord& a) {
    // The expected axis comes first, the one read back second. The trace adds the axis number to
    // each failure below.
    SCOPED_TRACE("axis " + std::to_string(e.Number));
    EXPECT_EQ(a.Number, e.Number);
    EXPECT_EQ(a.Description, e.Description);
    EXPECT_EQ(a.ParentAxis, e.ParentAxis);
    EXPECT_EQ(a.ChildAxis, e.ChildAxis);
    EXPECT_EQ(a.VoltageIndex, e.VoltageIndex);
    EXPECT_EQ(a.dVoltage, e.dVoltage);
    EXPECT_EQ(a.AmbTemp, e.AmbTemp);
    EXPECT_EQ(a.OptPowerIndex, e.OptPowerIndex);
    EXPECT_EQ(a.ChkUserDefinedValue, e.ChkUserDefinedValue);
    EXPECT_EQ(a.DriveVoltage, e.DriveVoltage);
    EXPECT_EQ(a.sVoltage, e.sVoltage);
    EXPECT_EQ(a.MotorDefined, e.MotorDefined);
    EXPECT_EQ(a.MotorIdentifier, e.MotorIdentifier);
    EXPECT_EQ(a.MotorManufacturer, e.MotorManufacturer);
    EXPECT_EQ(a.MotorProductFamily, e.MotorProductFamily);
    EXPECT_EQ(a.MotorProductKey, e.MotorProductKey);
    EXPECT_EQ(a.Drive, e.Drive);
    // The counts are asserted, not just expected, because the loops after them index by the
    // expected count. A failed ASSERT leaves this function only; the calling test goes on.
    ASSERT_EQ(a.MotorDataNumber, e.MotorDataNumber);
    for (int16_t j = 0; j < e.MotorDataNumber; ++j)
        EXPECT_EQ(a.MotorParameters[j], e.MotorParameters[j]) << "motor " << j;
    ASSERT_EQ(a.NumberOfMechanisms, e.NumberOfMechanisms);
    for (int16_t m = 0; m < e.NumberOfMechanisms; ++m) {
        const MechanismRecord& em = e.Mechanisms[m];
        const MechanismRecord& am = a.Mechanisms[m];
        EXPECT_EQ(am.Identifier, em.Identifier) << "mechanism " << m;
        EXPECT_EQ(am.TextID, em.TextID) << "mechanism " << m;
        EXPECT_EQ(am.Manufacturer, em.Manufacturer) << "mechanism " << m;
        EXPECT_EQ(am.ProductKey, em.ProductKey) << "mechanism " << m;
        ASSERT_EQ(am.DataNumber, em.DataNumber) << "mechanism " << m;
        for (int16_t j = 0; j < em.DataNumber; ++j)
            EXPECT_EQ(am.Parameters[j], em.Parameters[j]) << "mechanism " << m << " parameter " << j;
    }
    EXPECT_EQ(a.LoadDefined, e.LoadDefined);
    EXPECT_EQ(a.LoadIdentifier, e.LoadIdentifier);
    ASSERT_EQ(a.LoadDataNumber, e.LoadDataNumber);
    for (int16_t j = 0; j < e.LoadDataNumber; ++j) EXPECT_EQ(a.LoadParameters[j], e.LoadParameters[j]) << "load " << j;
    EXPECT_EQ(a.MotionMode, e.MotionMode);
    // Checked against false and not against the expected record; FillAxis sets it to false too.
    EXPECT_FALSE(a.BrakeAppliedAtZeroSpeed);
    EXPECT_EQ(a.JerkLimitationActive, e.JerkLimitationActive);
    EXPECT_EQ(a.JerkLimitation, e.JerkLimitation);
    ASSERT_EQ(a.NumberOfMotionSegments, e.NumberOfMotionSegments);
    for (int16_t s = 0; s < e.NumberOfMotionSegments; ++s)
        for (int16_t f = 0; f < kSegmentFieldCount; ++f)
            EXPECT_EQ(*mFctSegmentField(a.Segments[s], f), *mFctSegmentField(e.Segments[s], f))
                << "segment " << s << " field " << f;
    EXPECT_EQ(a.QuickSetupDefined, e.QuickSetupDefined);
    EXPECT_EQ(a.QuickSetupMode, e.QuickSetupMode);
    for (int16_t q = 0; q < kStoredQuickSetupParameters; ++q)
        EXPECT_EQ(a.QuickSetupParameters[q], e.QuickSetupParameters[q]) << "quick setup " << q;
    EXPECT_EQ(a.QuickSetupParameters[6], ParameterRecord{});
    EXPECT_EQ(a.CboSelIndex, e.CboSelIndex);
    EXPECT_EQ(a.TabMainCurrTab, e.TabMainCurrTab);
    EXPECT_EQ(a.RowIndex, e.RowIndex);
    EXPECT_EQ(a.AppliedLoad, e.AppliedLoad);
    EXPECT_EQ(a.ThrustForce, e.ThrustForce);
    EXPECT_EQ(a.Angle, e.Angle);
}

}  // namespace appfile_test

class AppFileFixture : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // Clears what an earlier test may have left in the save state, before this test's own
        // settings go in.
        mSubResetAppFileState();
        // Backups are off unless a test turns them on, so a plain save leaves one file only.
        gbCreateBackupFile = false;
        gsTemplateDatabase = dir.file("DATATEMP.MDB");
        appfile_test::Exec(gsTemplateDatabase, appfile_test::TemplateSource());
        mSubSetMessagePresenter(&presenter);
        // The callback holds the address of this fixture, so it must not be called once the
        // fixture is gone.
        gfnAppFileBusyPointer = [this](bool busy) { busyPointer = busy; };
    }
    void TearDown() override {
        // The presenter is a member of the fixture, so the message system has to let go of it
        // before the fixture is destroyed.
        mSubSetMessagePresenter(nullptr);
        mSubResetAppFileState();
        gsTemplateDatabase.clear();
        CalcFixture::TearDown();
    }

    // Saves the store and empties it; the file's path.
    std::string SaveAndClear(const std::string& name = "App.dat") {
        // The checks below are EXPECT, as ASSERT cannot be used in a function that returns a
        // value. The second one also fails on a message from an earlier step, so a test that has
        // provoked one clears presenter.shown first.
        const std::string path = dir.file(name);
        EXPECT_TRUE(mbFctWriteAppFile(path));
        EXPECT_TRUE(presenter.shown.empty());
        mSubResetCalcState();
        return path;
    }

    TempDir dir;
    appfile_test::RecordingPresenter presenter;
    bool busyPointer = false;
};
