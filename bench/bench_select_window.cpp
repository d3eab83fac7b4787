// Auto Select in the selection window of each sample axis, on the offscreen platform with the
// progress window of the program: from the tool's click to the filled and drawn list. Besides the
// time per run (median and minimum of the repetitions), the shares of the search, of filling the
// list and of drawing it, the share of the progress ticks with their repainting, and how often a
// run activates the selection window (the progress window takes the activation while it is
// shown; handing it back costs the window's activation and repaint).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "appfile/app_file.h"
#include "catalog/catalog.h"
#include "catalog/catalog_databases.h"
#include "core/catalog_lists.h"
#include "core/message_box.h"
#include "core/message_system.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/settings_database.h"
#include "core/startup.h"
#include "core/ui/frmProgress.h"
#include "selection/frmLinearSelect.h"
#include "selection/frmSelect.h"

#include "bench_window_program.h"

namespace {

// Counts the activations of one window.
struct ActivationCounter : QObject {
    int activations = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) ++activations;
        return false;
    }
};

template <typename Window>
void autoSelect(benchmark::State& state, int16_t axis) {
    if (!bench::start(state)) return;
    bench::Silent silent;
    QtProgressReporter progress;
    mSubSetProgressReporter(&progress);
    Window window;
    window.setTag(QString::number(axis));
    window.Form_Activate();
    window.resize(900, 640);
    window.show();
    window.ActiveBar1_ToolClick("vseAccessCatalog");
    QApplication::processEvents();
    SearchStatistics stats;
    window.setStatistics(&stats);
    double search = 0, fill = 0, draw = 0;
    QObject::connect(&window, &SelectWindow::runTimed,
                     [&](double s, double f, double d) { search += s, fill += f, draw += d; });
    ActivationCounter counter;
    window.installEventFilter(&counter);
    for (auto _ : state) {
        window.ActiveBar1_ToolClick("vseToolAutoSelect");
        benchmark::DoNotOptimize(window.mnOptimumMotor());
    }
    if (window.mnOptimumMotor() < 0) state.SkipWithError("the sample axis found no optimum");
    const double total = search + fill + draw > 0 ? search + fill + draw : 1;
    state.counters["search_share"] = search / total;
    state.counters["fill_share"] = fill / total;
    state.counters["draw_share"] = draw / total;
    state.counters["progress_share"] = stats.ProgressSeconds / total;
    state.counters["found"] = window.candidates().Count();
    state.counters["activations"] = benchmark::Counter(counter.activations, benchmark::Counter::kAvgIterations);
    mSubSetProgressReporter(nullptr);
}

double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

void BM_AutoSelectRotaryWindow(benchmark::State& state) { autoSelect<frmSelect>(state, 1); }
void BM_AutoSelectLinearWindow(benchmark::State& state) { autoSelect<frmLinearSelect>(state, 2); }

}  // namespace

BENCHMARK(BM_AutoSelectRotaryWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", minimum);
BENCHMARK(BM_AutoSelectLinearWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", minimum);

int main(int argc, char** argv) { return bench::runBenchmarks(argc, argv); }
