// A 40-element design swept over 40 frequencies by the NEC-2 engine with one
// and with two engine processes: the wall time of each, and VELDAR's own share
// of it (everything but the engine: the deck, the checks, the deck files,
// starting the processes, reading their output, the figures).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "analysis/analysis_plan.h"
#include "analysis/engine_run.h"
#include "cli/design_options.h"
#include "model/answers.h"
#include "writers/nec_deck.h"

namespace {

using namespace veldar;

// 3 to 30 MHz, TAU .936, SIGMA .06, DIA .75: 40 elements.
Design forty_elements() {
    DesignOptions o;
    o.f_low = 3, o.f_high = 30, o.dia = 0.75f, o.tau = 0.936f, o.sigma = 0.06f, o.zfeed = 200;
    return calculated_design(o);
}

void BM_Sweep40Elements40Frequencies(benchmark::State& state) {
    const Design d = forty_elements();
    const int jobs = static_cast<int>(state.range(0));
    double total = 0, engine = 0, engine_cpu = 0;
    auto children_cpu = [] {
        rusage u{};
        getrusage(RUSAGE_CHILDREN, &u);
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    };
    for (auto _ : state) {
        const double cpu0 = children_cpu();
        const auto t0 = std::chrono::steady_clock::now();
        AnalysisRequest q;
        q.as_saved = true;
        q.steps = 40;
        q.jobs = jobs;
        const AnalysisPlan plan = plan_design_analysis(d, nec_deck(d, Answers{}, NecSeparator::Spaces), q);
        const SweepRun run = run_sweep(plan.deck, plan.sweep, jobs, plan.report.z0, false);
        benchmark::DoNotOptimize(run.rows.data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        engine += run.engine_seconds;
        engine_cpu += children_cpu() - cpu0;
    }
    state.counters["elements"] = d.N;
    state.counters["veldar_share_pct"] = 100.0 * (total - engine) / total;
    // The engines' processor time: with the machine to itself, two jobs take about half of it each.
    state.counters["engine_cpu_s"] = engine_cpu / static_cast<double>(state.iterations());
    state.counters["veldar_ms"] = 1000.0 * (total - engine) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Sweep40Elements40Frequencies)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
