// One segment edit of a 25-segment profile with the S-curve on, from the edit to both graphs
// filled, in the rotary profile window on the offscreen platform, on the sample application's
// rotary axis.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "appfile/app_file.h"
#include "calc/axis_data.h"
#include "calc/axis_store.h"
#include "calc/motion_segments.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/parameter_grid.h"
#include "platform/qt/tool_bands.h"
#include "profile/frmProfile.h"

static void BM_SegmentEditWithSCurve(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_profile_edit";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const char* program = std::getenv("CORVANE_PROGRAM_DIR");
    gsSettingsDatabase = (std::filesystem::path(program ? program : "build/CorvaneAxiplan") / "Corvane.Mdb").string();
    gnUnits = 1;
    if (!mbFctOpenSettingsDatabase() || !mbFctLoadUnitList() || !mbFctLoadConversionFactors() ||
        !mbFctLoadParameterSetup()) {
        state.SkipWithError("settings database not found (set CORVANE_PROGRAM_DIR)");
        return;
    }
    // The sample application's first axis: a rotary chain with its load, so that every torque
    // of the S-curve series is computed through the chain.
    if (!mbFctReadAppFile((std::filesystem::path(gsSettingsDatabase).parent_path() / "Demo.Dat").string())) {
        state.SkipWithError("Demo.Dat not read");
        return;
    }
    mSubInitMotionSegments(1);
    // 25 segments: up, hold, down, pause, ... each 0.2 s.
    for (int16_t k = 0; k < 25; ++k) {
        const double levels[4] = {600, 600, 0, 0};
        const double start = k == 0 ? 0 : levels[(k - 1) % 4];
        mSubSetSegmentParameterValue(1, k, kSegParamStartVelocity, start);
        mSubSetSegmentParameterValue(1, k, kSegParamEndVelocity, levels[k % 4]);
        mSubSetSegmentParameterValue(1, k, kSegParamTime, 0.2);
        mSubSetSegmentParameterValue(1, k, kSegParamAcceleration, 0);
        mSubSetSegmentParameterValue(1, k, kSegParamDistance, 0);
    }
    mSubSetAxisJerkLimitation(1, 50, true);
    frmProfile window;
    window.setTag("1");
    window.Form_Activate();
    platform::qt::ParameterGrid* grid = window.vsfVelProfile();
    int i = 0;
    for (auto _ : state) {
        // The end velocity of segment 12 (row 7 x 12 + 2), typed and accepted.
        grid->setTextMatrix(86, 2, QString::fromStdString(msFctFormatNumber(500 + (i++ % 2) * 100)));
        grid->AfterEdit(86, 2);
        benchmark::DoNotOptimize(window.grpSecond()->model().NumPoints());
    }
    state.counters["velocity points"] = window.grpVelocity()->model().NumPoints();
    state.counters["torque points"] = window.grpSecond()->model().NumPoints();
}
BENCHMARK(BM_SegmentEditWithSCurve)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
