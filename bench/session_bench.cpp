// A typical session run headless: a design entered on the TAU path,
// calculated with its feeder, listed on the screen, then the exit screen.
#include <benchmark/benchmark.h>

#include "frontends/headless/headless_console.h"
#include "model/answers.h"
#include "model/record.h"
#include "platform/key_script.h"
#include "shell/app.h"

namespace {

constexpr const char* kSession =
    "N\n"                                  // no instructions, inches
    "D14\n30\n.5\n.75\n.75\nY\n.9\n.06\n\n"  // 14 to 30 MHz, TAU .9, SIGMA .06
    "C\n\n200\nN\n\n"                      // element table, 200 ohm feeder, no feedline geometry
    "PV\n\n\n\n\n\n"                       // the report on the screen
    "QE";

void BM_TypicalSession(benchmark::State& state) {
    const std::vector<veldar::Key> keys = veldar::parse_key_script(kSession);
    for (auto _ : state) {
        veldar::HeadlessConsole con(keys);
        veldar::Design d;
        veldar::Answers a;
        veldar::run_session(con, d, a);
        benchmark::DoNotOptimize(con.screen().transcript().size());
    }
}
BENCHMARK(BM_TypicalSession)->Unit(benchmark::kMicrosecond);

void BM_StartToMainMenu(benchmark::State& state) {
    const std::vector<veldar::Key> keys = veldar::parse_key_script("N\n");
    for (auto _ : state) {
        veldar::HeadlessConsole con(keys);
        veldar::Design d;
        veldar::Answers a;
        veldar::run_session(con, d, a);
        benchmark::DoNotOptimize(con.screen().version());
    }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
