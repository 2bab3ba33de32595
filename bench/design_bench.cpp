// The pure core behind veldar design for the 11-element design: the
// derivation, the element table and the impedances, then the four file
// kinds, the printed report and the JSON document rendered to memory.
#include <benchmark/benchmark.h>

#include "cli/design_files.h"
#include "cli/design_json.h"
#include "cli/design_options.h"

namespace {

// The 14 to 30 MHz options (TAU .9, SIGMA .06, 200 ohm feeder, .5 tubing) used by all three
// benchmarks, so each one times the same design.
veldar::DesignOptions eleven() {
    veldar::DesignOptions o;
    o.f_low = 14, o.f_high = 30, o.dia = .75f, o.tau = .9f, o.sigma = .06f, o.zfeed = 200, o.tubing = .5f;
    return o;
}

// Only nec_text, nec_wires_text and ao_mn_text take these answers; the other three texts are made
// from the design alone.
veldar::FileAnswers answers() {
    veldar::FileAnswers a;
    a.fmodel = 14;
    a.comments = {"11 element LPDA", "14-30 MHz, 11 elements", "TAU .9 SIGMA .06"};
    a.ce = "VELDAR test";
    a.nw_desc = a.ao_desc = "11 element LPDA 14-30 MHz";
    a.ao_feed_cc = 2, a.ao_feed_dia = .5f;
    return a;
}

void BM_DesignCommandCore(benchmark::State& state) {
    const veldar::DesignOptions o = eleven();
    const veldar::FileAnswers a = answers();
    std::size_t bytes = 0;
    // Each pass derives the design anew and renders all six texts, so the time covers the
    // calculation and the rendering together. Summing the sizes into `bytes` keeps each result
    // used.
    for (auto _ : state) {
        const veldar::Design d = veldar::calculated_design(o);
        bytes += veldar::lpa_text(d).size();
        bytes += veldar::nec_text(d, a).size();
        bytes += veldar::nec_wires_text(d, a).size();
        bytes += veldar::ao_mn_text(d, a).size();
        bytes += veldar::report_text(d).size();
        bytes += veldar::design_json(d, o).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations());
    // kIsRate divides the iteration count by elapsed time, giving whole designs per second.
    state.counters["designs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DesignCommandCore);

// The derivation alone, to set against BM_DesignCommandCore for the rendering's share.
void BM_DesignCalculationOnly(benchmark::State& state) {
    const veldar::DesignOptions o = eleven();
    for (auto _ : state) benchmark::DoNotOptimize(veldar::calculated_design(o));
}
BENCHMARK(BM_DesignCalculationOnly);

void BM_DesignJsonOnly(benchmark::State& state) {
    const veldar::DesignOptions o = eleven();
    // Calculated once outside the loop, so only the JSON rendering is timed.
    const veldar::Design d = veldar::calculated_design(o);
    for (auto _ : state) benchmark::DoNotOptimize(veldar::design_json(d, o));
}
BENCHMARK(BM_DesignJsonOnly);

}  // namespace
