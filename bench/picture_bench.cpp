// The cost of a picture of the screen: rasterizing the layout drawing, the
// window's crisp stretch to 960 x 720 (both done at every change the window
// shows), and encoding a PNG.
#include <benchmark/benchmark.h>

#include "frontends/headless/headless_console.h"
#include "model/answers.h"
#include "model/record.h"
#include "picture/png_file.h"
#include "picture/psf_font.h"
#include "platform/key_script.h"
#include "platform/raster.h"
#include "shell/app.h"

namespace {

const veldar::Font& font() {
    // Read once, on the first call, and shared by every benchmark here.
    static const veldar::Font f = veldar::read_psf_font(veldar::kDefaultFontPath);
    return f;
}

const veldar::VirtualScreen& layout_screen() {
    // The keys enter the 14 to 30 MHz design and end on PL.
    static veldar::HeadlessConsole con(
        veldar::parse_key_script("N\nD14\n30\n.5\n.75\n.75\nY\n.9\n.06\n\nC\n\n200\nN\nPL"));
    // The static initialiser runs the session only on the first call; later calls return the
    // screen as that session left it. The font is set before the session runs.
    static const bool ran = [] {
        con.screen().set_font(&font());
        veldar::Design d;
        veldar::Answers a;
        veldar::run_session(con, d, a);
        return true;
    }();
    (void)ran;
    return con.screen();
}

void BM_RasterizeScreen(benchmark::State& state) {
    const veldar::VirtualScreen& s = layout_screen();
    // The screen is built outside the loop, so only rasterize is timed.
    for (auto _ : state) benchmark::DoNotOptimize(veldar::rasterize(s, font()).rgb.data());
}
BENCHMARK(BM_RasterizeScreen)->Unit(benchmark::kMicrosecond);

void BM_StretchToWindow(benchmark::State& state) {
    // Rasterized once outside the loop, so only the nearest-neighbour stretch is timed.
    const veldar::Image picture = veldar::rasterize(layout_screen(), font());
    for (auto _ : state) benchmark::DoNotOptimize(veldar::scale_nearest(picture, 960, 720).rgb.data());
}
BENCHMARK(BM_StretchToWindow)->Unit(benchmark::kMicrosecond);

void BM_EncodePng(benchmark::State& state) {
    // Rasterized once outside the loop, so only the PNG encoding is timed.
    const veldar::Image picture = veldar::rasterize(layout_screen(), font());
    for (auto _ : state) benchmark::DoNotOptimize(veldar::encode_png(picture).size());
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMicrosecond);

}  // namespace
