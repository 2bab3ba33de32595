// Number text throughput: free format and "#" templates over a spread of
// values like those the screens, the report and the files write.
#include <benchmark/benchmark.h>

#include <vector>

#include "format/free_format.h"
#include "format/template_format.h"

namespace {

std::vector<float> sample_values() {
    std::vector<float> v;
    float x = 0.000123f;
    for (int i = 0; i < 256; ++i) {
        v.push_back(i % 2 ? x : -x);
        x *= 1.37f;
        if (x > 1e9f) x = 0.000123f;
    }
    return v;
}

void BM_FreeFormat(benchmark::State& state) {
    const std::vector<float> values = sample_values();
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(veldar::free_format(v));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FreeFormat);

void BM_TemplateFormat(benchmark::State& state) {
    const std::vector<float> values = sample_values();
    for (auto _ : state)
        for (float v : values) benchmark::DoNotOptimize(veldar::template_format(v, "####.###"));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_TemplateFormat);

}  // namespace
