/*
 * Draws an AnalysisReport with PLplot as three stacked panels over one frequency axis: SWR,
 * forward and realized gain, then front-to-back and front-to-rear. write_sweep_plot first picks
 * the device from the file suffix and checks the file can be opened. It then switches numeric
 * formatting to the "C" locale for the whole drawing, gathers each report column into a vector and
 * draws the panels. ClassicNumbers restores the locale when the function returns or throws.
 */
#include "analysis/sweep_plot.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <plplot/plplot.h>
#include <vector>

namespace veldar {
namespace {

// Takes everything from the last dot and lowercases only ASCII letters: "plot.SVG" gives ".svg",
// and a name without a dot gives "".
std::string lower_suffix(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return "";
    std::string s = path.substr(dot);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Numbers in PLplot's axis labels come from printf: they take the point only in the "C" locale.
class ClassicNumbers {
public:
    ClassicNumbers() {
        const char* old = std::setlocale(LC_NUMERIC, nullptr);
        // The query's result is copied, since the next setlocale call may overwrite the string it
        // points to.
        saved_ = old ? old : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~ClassicNumbers() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    std::string saved_;
};

struct Range {
    double lo, hi;
};

Range range_of(const std::vector<std::vector<double>>& series, double floor_span) {
    double lo = INFINITY, hi = -INFINITY;
    for (const auto& s : series)
        for (double v : s)
            if (std::isfinite(v)) lo = std::min(lo, v), hi = std::max(hi, v);
    if (!std::isfinite(lo)) lo = 0, hi = 1;
    if (hi - lo < floor_span) {
        const double mid = (hi + lo) / 2;
        lo = mid - floor_span / 2;
        hi = mid + floor_span / 2;
    }
    const double pad = (hi - lo) * 0.08;
    return {lo - pad, hi + pad};
}

void panel(const std::vector<double>& f, const std::vector<std::vector<double>>& series, const char* ylabel,
           const char* title, double floor_span, Range fx, bool last) {
    const Range ry = range_of(series, floor_span);
    pladv(0);
    plvsta();
    plwind(fx.lo, fx.hi, ry.lo, ry.hi);
    plcol0(7);
    // The light-grey grid (colour 7) is drawn first, then the black frame and labels (colour 15)
    // over it.
    plbox("g", 0.0, 0, "g", 0.0, 0);
    plcol0(15);
    plbox("bcnst", 0.0, 0, "bcnstv", 0.0, 0);
    pllab(last ? "frequency (MHz)" : "", ylabel, title);
    const int colours[] = {9, 1, 3};  // blue, red, green
    const int styles[] = {1, 2, 3};
    for (std::size_t k = 0; k < series.size(); ++k) {
        std::vector<PLFLT> xs, ys;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const double v = series[k][i];
            // Non-finite points are skipped, so the line joins their finite neighbours.
            if (!std::isfinite(v)) continue;
            xs.push_back(f[i]);
            ys.push_back(std::clamp(v, ry.lo, ry.hi));
        }
        plcol0(colours[k % 3]);
        pllsty(styles[k % 3]);
        // A lone point cannot make a line, so it is drawn as a symbol only.
        if (xs.size() == 1) {
            plpoin(1, xs.data(), ys.data(), 4);
        } else if (!xs.empty()) {
            plline(static_cast<PLINT>(xs.size()), xs.data(), ys.data());
            plpoin(static_cast<PLINT>(xs.size()), xs.data(), ys.data(), 17);
        }
    }
    pllsty(1);
}

}  // namespace

bool plot_name_supported(const std::string& path) {
    const std::string s = lower_suffix(path);
    return s == ".svg" || s == ".png";
}

void write_sweep_plot(const AnalysisReport& r, const std::string& path) {
    const std::string suffix = lower_suffix(path);
    const char* device = suffix == ".svg" ? "svg" : suffix == ".png" ? "pngcairo" : nullptr;
    if (!device) throw PlotFailure{"the plot file must end in .svg or .png: " + path};
    // Open the file here: PLplot only prints a message and carries on when it cannot.
    if (std::FILE* probe = std::fopen(path.c_str(), "wb")) std::fclose(probe);
    else throw PlotFailure{"cannot write the plot file " + path};

    ClassicNumbers numbers;
    std::vector<double> f, swr, gain, realized, fb, fr;
    for (const Figures& row : r.rows) {
        f.push_back(row.freq_mhz);
        swr.push_back(row.swr);
        gain.push_back(row.gain_dbi);
        realized.push_back(row.realized_dbi);
        fb.push_back(row.fb_db);
        fr.push_back(row.fr_db);
    }
    // With no rows the x range is padded 0..1; otherwise it runs from the first to the last
    // frequency, widened by 0.5 MHz each way when there is only one.
    Range fx = range_of({f}, 1e-3);
    if (!f.empty()) {
        fx = {f.front(), f.back()};
        if (fx.hi - fx.lo < 1e-9) fx = {fx.lo - 0.5, fx.hi + 0.5};
    }
    char title[160];
    // Example: z0 = 50 prints "SWR against 50 ohms".
    std::snprintf(title, sizeof title, "SWR against %.6g ohms", r.z0);

    plsdev(device);
    plsfnam(path.c_str());
    plspage(0, 0, 900, 1050, 0, 0);
    plscolbg(255, 255, 255);
    // Colour 15 is set to black and colour 7 to light grey on a white background, the two colours
    // panel() uses.
    plscol0(15, 0, 0, 0);
    plscol0(7, 210, 210, 210);
    // One column of three subpages; each pladv(0) in panel() moves to the next one.
    plssub(1, 3);
    plinit();
    plfontld(1);
    plschr(0, 0.9);
    panel(f, {swr}, "SWR", title, 0.5, fx, false);
    panel(f, {gain, realized}, "dBi", "gain forward (solid) and realized gain (dashed)", 1.0, fx, false);
    panel(f, {fb, fr}, "dB", "front-to-back (solid) and front-to-rear (dashed)", 1.0, fx, true);
    // plend finishes and closes the output file.
    plend();
}

}  // namespace veldar
