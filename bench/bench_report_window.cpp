// The whole report of the sample application's rotary axis through its window, on the offscreen
// platform: the report built with the re-test of its motor in the catalogs and its three graph
// pictures drawn (the preview), then written as a PDF file at the printer's resolution. Besides
// the time per report, the shares of building it with its pictures and of printing it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "appfile/app_file.h"
#include "catalog/catalog_databases.h"
#include "core/catalog_lists.h"
#include "core/message_system.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "graphs/frmGraphs.h"
#include "profile/frmProfile.h"
#include "report/frmReport.h"
#include "shell/window_arrays.h"

#include "bench_window_program.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RotaryReportWithGraphPictures(benchmark::State& state) {
    if (!bench::start(state)) return;
    bench::Silent silent;
    // The profile and graph windows the report draws its pictures with.
    auto profile = std::make_unique<frmProfile>();
    profile->setTag("1");
    auto graphs = std::make_unique<frmGraphs>();
    graphs->setTag("1");
    gfrmProfile = {nullptr, profile.get()};
    gfrmGraphs = {nullptr, graphs.get()};
    frmReport report;
    report.setTag("1");
    report.Form_Activate();
    QTemporaryDir dir;
    const QString file = dir.filePath("report.pdf");
    double build = 0, print = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        report.mSubPreviewReport();
        build += secondsSince(start);
        start = std::chrono::steady_clock::now();
        if (!report.mbFctSavePdf(file)) state.SkipWithError("the report could not be written");
        print += secondsSince(start);
    }
    const double total = build + print > 0 ? build + print : 1;
    state.counters["build_share"] = build / total;  // the report, its re-test and its pictures
    state.counters["print_share"] = print / total;
    state.counters["pictures"] = !report.picture("VelocityGraph").isNull() + !report.picture("TorqueGraph").isNull() +
                                 !report.picture("PerformanceGraph").isNull();
    gfrmProfile.clear();
    gfrmGraphs.clear();
}

}  // namespace

BENCHMARK(BM_RotaryReportWithGraphPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
