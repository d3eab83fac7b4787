// One performance-graph refresh of the sample rotary axis after an automatic selection among
// the servos: both motor model curves (101 samples each), the demand and the chart fill. The
// median of the repetitions is the figure to read (target: under 30 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "fills/performance_plot.h"
#include "support/sample_axes.h"

namespace {

void BM_PerformanceGraphRefresh(benchmark::State& state) {
    const char* dir = std::getenv("CORVANE_PROGRAM_DIR");
    const std::string program = dir != nullptr ? dir : CORVANE_PROGRAM_DIR;
    if (!shipped_test::mbFctLoadShippedProgram(program)) {
        state.SkipWithError("the program folder cannot be read");
        return;
    }
    MotorModelBinding binding(true, shipped_test::kRotaryAxis);
    if (!shipped_test::mbFctAutoSelect(binding, 2)) {  // servos: curves from the motor model
        state.SkipWithError("no motor selected");
        return;
    }
    const fills::PerformanceCurveSource source{&binding, fills::mFctCurveCatalogs(true)};
    platform::view::ChartModel chart;
    int points = 0;
    for (auto _ : state) {
        const auto v = fills::mSubUpdatePerformanceGraph(chart, true, shipped_test::kRotaryAxis, source, {});
        points = v.PeakPoints + v.ContinuousPoints;
        benchmark::DoNotOptimize(chart.Series(1).data());
    }
    state.counters["curve_points"] = points;
    shipped_test::mSubUnloadShippedProgram();
}

}  // namespace

BENCHMARK(BM_PerformanceGraphRefresh)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
