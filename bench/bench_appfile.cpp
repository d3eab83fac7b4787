// Saving and opening an application file of five axes, each with a full chain of seven
// mechanisms of fourteen parameters, ten motor and six load parameters and 25 motion segments
// (about 1,500 parameter rows). The template is built from its SQL source in a fresh folder.
#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "appfile/app_file.h"
#include "calc/axis_store.h"
#include "calc/stacking.h"
#include "core/settings.h"
#include "core/startup.h"

namespace {

// Derives a whole record from one number, so that records differ without random data and every run
// stores the same content. Seed 100 gives Data 50, UnitType 5 (1 + 100 % 24), UnitID 3, TextID 200
// and Factor 1.09765625; dividing by 1024 keeps Factor exact in binary.
ParameterRecord Param(int seed) {
    ParameterRecord r;
    r.Data = seed * 0.5;
    r.UnitType = static_cast<int16_t>(1 + seed % 24);
    r.UnitID = static_cast<int16_t>(seed % 97);
    r.Factor = 1.0 + seed / 1024.0;
    r.Status = 1;
    r.TextID = static_cast<int16_t>(100 + seed % 500);
    r.UnitText = "unit";
    r.HelpID = 0;
    return r;
}

// The folder with the template and the five-axis application in the store.
class Setup {
public:
    Setup() {
        std::string folder = (std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside this string's own buffer, so the folder's real name can
        // be taken only after the call.
        if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = folder;
        const std::filesystem::path source =
            std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "DATATEMP.MDB.sql";
        std::ifstream in(source, std::ios::binary);
        std::stringstream sql;
        sql << in.rdbuf();
        gsTemplateDatabase = (folder_ / "DATATEMP.MDB").string();
        // The database is a temporary: it closes at the end of this statement, before a save uses
        // the template.
        SQLite::Database(gsTemplateDatabase, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql.str());
        // Without a backup, the timing holds no hard link or copy of the old file.
        gbCreateBackupFile = false;

        // Runs on through all five axes, so no two records share a seed.
        int p = 0;
        for (int16_t number = 1; number <= 5; ++number) {
            mSubAddAxis(number, kRotaryAxisKind);
            AxisRecord& a = *mFctFindAxis(number);
            a.Description = "Axis " + std::to_string(number);
            a.MotorIdentifier = kMotorSynAcServo;
            a.MotorDefined = true;
            // Rows in the file name no axis and are assigned by counts, so each count here equals
            // the number of records filled below it.
            a.MotorDataNumber = kMaxMotorParameters;
            for (auto& r : a.MotorParameters) r = Param(p++);
            a.NumberOfMechanisms = kMaxMechanisms;
            for (int16_t m = 0; m < kMaxMechanisms; ++m) {
                a.Mechanisms[m].Identifier = kMechLeadscrew;
                a.Mechanisms[m].DataNumber = kMaxMechanismParameters;
                for (auto& r : a.Mechanisms[m].Parameters) r = Param(p++);
            }
            a.LoadDefined = true;
            a.LoadIdentifier = kFirstRotaryLoad;
            a.LoadDataNumber = kMaxLoadParameters;
            for (auto& r : a.LoadParameters) r = Param(p++);
            a.NumberOfMotionSegments = kMaxMotionSegments;
            for (int16_t s = 0; s < kMaxMotionSegments; ++s)
                for (int16_t f = 0; f < kSegmentFieldCount; ++f) *mFctSegmentField(a.Segments[s], f) = Param(p++);
            for (auto& r : a.QuickSetupParameters) r = Param(p++);
        }
        gnNumberOfAxes = 5;
        gnCboIndex = {1, 2, 3, 4, 5};
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    ~Setup() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

// Built on the first call and shared by both benchmarks; they call it ahead of their loops, so
// building the template is not timed.
Setup& TheSetup() {
    static Setup setup;
    return setup;
}

// Only the very first save creates the file; later passes replace an existing one.
void BM_SaveFiveAxes(benchmark::State& state) {
    const std::string path = TheSetup().file("Bench.dat");
    for (auto _ : state) {
        if (!mbFctWriteAppFile(path)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveFiveAxes)->Unit(benchmark::kMillisecond);

void BM_OpenFiveAxes(benchmark::State& state) {
    const std::string path = TheSetup().file("Open.dat");
    // Saved once ahead of the loop, so only opening is timed.
    if (!mbFctWriteAppFile(path)) {
        state.SkipWithError("save failed");
        return;
    }
    std::vector<AxisRecord> application;
    // Each open replaces the axis store, and quick-setup record 6 is not in the file, so the store
    // is copied beforehand.
    mSubCopyAxes(application);
    for (auto _ : state) {
        if (!mbFctReadAppFile(path)) state.SkipWithError("open failed");
    }
    // Leave the application as the save benchmark expects it.
    gAxes = application;
}
BENCHMARK(BM_OpenFiveAxes)->Unit(benchmark::kMillisecond);

}  // namespace
