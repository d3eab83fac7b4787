#pragma once
// What the window benchmarks share: their main with the application on the offscreen platform,
// and the program folder's settings database, the sample application and the shipped catalogs.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "appfile/app_file.h"
#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "core/catalog_lists.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"

namespace bench {

// Runs the benchmarks of the command line with the application on the offscreen platform. The
// application lives in this scope, so that it is gone before Qt's own globals at exit.
inline int runBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    char name[] = "corvane_bench";
    char* appArgv[] = {name, nullptr};
    QApplication app(appArgc, appArgv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The settings database, the sample application and the shipped catalogs of the program folder.
inline bool loadProgram() {
    const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
    const std::string folder = dir != nullptr ? dir : "build/CorvaneAxiplan";
    mSubResetSettings();
    mbFctReadIniFile((std::filesystem::path(folder) / "no-such-settings.ini").string());
    gnLanguage = 0;
    gnUnits = 1;
    gsAppPath = folder;
    gsAppPath.push_back('/');
    gsImagesPath = gsAppPath + "Images/";
    gsSettingsDatabase = gsAppPath + "Corvane.Mdb";
    gsTemplateDatabase = gsAppPath + "DATATEMP.MDB";
    gsDecimalSeparator.assign(1, '.');
    if (!(mbFctOpenSettingsDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors() &&
          mbFctLoadParameterSetup()))
        return false;
    mSubCloseSettingsDatabase();
    if (!mbFctReadAppFile(gsAppPath + "Demo.Dat")) return false;
    mSubResetCatalogLists();
    mSubResetCatalogAccess();
    gsUserDatabases = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB", "CorvaneLinear.UDB", ""};
    gnNumberOfUserDatabases = 4;
    return mbFctOpenCatalogDatabases(false);
}

// The application and the program for a benchmark; False, the benchmark skipped, without them.
inline bool start(benchmark::State& state) {
    if (QApplication::instance() == nullptr) {
        state.SkipWithError("no application (run through bench::runBenchmarks)");
        return false;
    }
    if (loadProgram()) return true;
    state.SkipWithError("the program folder cannot be loaded (set CORVANE_PROGRAM_DIR)");
    return false;
}

// Messages and boxes answered silently while it lives.
class Silent : public MessagePresenter, public PlainMessageBoxPresenter {
public:
    Silent() {
        mSubSetMessagePresenter(this);
        mSubSetPlainMessageBoxPresenter(this);
    }
    ~Silent() override {
        mSubSetMessagePresenter(nullptr);
        mSubSetPlainMessageBoxPresenter(nullptr);
    }
    Silent(const Silent&) = delete;
    Silent& operator=(const Silent&) = delete;
    int16_t mnFctShowModal(const MessageLayout&) override { return kAnswerOK; }
    int16_t mnFctShow(const std::string&, int32_t, const std::string&) override { return 1; }
};

}  // namespace bench
