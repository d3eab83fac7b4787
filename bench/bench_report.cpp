// Building and paging the whole report of the sample application's rotary axis, with the
// re-test of its motor and drive in the catalogs, into the page model.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "appfile/app_file.h"
#include "catalog/catalog_databases.h"
#include "catalog/motor_model_binding.h"
#include "catalog/selected_motor_check.h"
#include "core/catalog_lists.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "platform/view/page_model.h"
#include "report/logic/report_body.h"

// The databases, catalogs and axis are loaded once before the loop, so the time covers the
// calculation, building and paging of the report but no file set-up. Each failed load skips the
// benchmark with its own message.
static void BM_RotaryReportWithRetest(benchmark::State& state) {
    const char* program = std::getenv("CORVANE_PROGRAM_DIR");
    const std::filesystem::path dir(program ? program : "build/CorvaneAxiplan");
    gsAppPath = dir.string() + "/";
    gsSettingsDatabase = (dir / "Corvane.Mdb").string();
    mbFctReadIniFile((dir / "no-such-settings.ini").string());
    gnUnits = 1;
    // The steps are joined by short circuit: each relies on the ones before it, and the first
    // failure skips the rest.
    if (!mbFctOpenSettingsDatabase() || !mbFctLoadUnitList() || !mbFctLoadConversionFactors() ||
        !mbFctLoadParameterSetup()) {
        state.SkipWithError("settings database not found (set CORVANE_PROGRAM_DIR)");
        return;
    }
    // The count below covers the four named catalogs, not the last entry of the list.
    gsUserDatabases = {"CorvaneSteppers.UDB", "CorvaneServos.UDB", "CorvaneDirectDrive.UDB", "CorvaneLinear.UDB", ""};
    gnNumberOfUserDatabases = 4;
    if (!mbFctOpenCatalogDatabases(false) || !mbFctReadAppFile((dir / "Demo.Dat").string())) {
        state.SkipWithError("catalogs or Demo.Dat not read");
        return;
    }
    // Created once and shared by the passes through the callback, so its construction is not
    // timed.
    MotorModelBinding binding(true, 1);
    bool retested = false;
    int pages = 0;
    for (auto _ : state) {
        // A fresh document and writer for each pass keep the page count that of a single report.
        platform::view::PageDocument doc;
        doc.StartDoc();
        report::ReportWriter w(&doc);
        w.mSubSetReportPageHeader(7200, 960, "ReportHeader");
        report::ReportRun run;
        run.Axis = 1;
        run.Tag = "1";
        run.Date = "12-19-2026";
        // The callback stores the result as well as returning it, so the check after the loop sees
        // the outcome of the last call.
        run.CompareSelectedMotor = [&](int16_t axis) {
            return retested = mbFctRetestSelectedMotor(true, axis, binding);
        };
        // Calculated inside the loop, so its cost is part of the measured time, and before the
        // build that reports the axis.
        report::mSubCalcAxisForReport(true, 1);
        report::mSubBuildAxisReport(w, true, run);
        doc.EndDoc();
        pages = doc.PageCount();
        benchmark::DoNotOptimize(w.msReportCopy.data());
    }
    // Without the re-test the time would describe a shorter report, so the run is marked as
    // failed.
    if (!retested) state.SkipWithError("the motor was not re-tested");
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RotaryReportWithRetest)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
