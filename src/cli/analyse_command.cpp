// veldar analyse [DECK] [design options] [sweep and output options]
// Exit status: 0 done; 1 the engine failed or could not be run; 2 bad
// options or a design that is refused; 3 a deck refused by the checks.
#include "cli/analyse_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "analysis/analysis_plan.h"
#include "analysis/engine_run.h"
#include "analysis/sweep_plot.h"
#include "cli/design_options.h"
#include "cli/option_values.h"
#include "model/answers.h"
#include "writers/nec_deck.h"

namespace veldar {
namespace {

// The exit statuses listed in the help text.
constexpr int kOk = 0, kEngineFailed = 1, kBadOptions = 2, kDeckRefused = 3;

// Returns `status` so that a caller can end with `return say(...)`.
int say(const std::string& message, int status) {
    std::cerr << "veldar: " << message << "\n";
    return status;
}

// A name shown in the outputs: control characters would break a line-based file.
std::string printable(const std::string& s) {
    std::string out;
    // The cast matters because char may be signed, which would make bytes of 0x80 and above
    // negative and so below 0x20. With the cast those bytes pass unchanged, so UTF-8 names
    // survive; only control bytes and DEL become '?'.
    for (char c : s) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

bool read_file(const std::string& path, std::string& text) {
    std::error_code ec;
    // A directory or a missing path is refused here; the error_code overload reports failure
    // instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eof and fail, so only bad counts as a read failure.
    return !in.bad();
}

// Whether the file can be written, without leaving a new empty file behind.
bool writable(const std::string& path) {
    std::error_code ec;
    // Whether the file existed must be known before the probe, which creates it when it does not
    // exist.
    const bool existed = std::filesystem::exists(path, ec);
    {
        // Opening in append mode leaves an existing file's contents untouched.
        std::ofstream probe(path, std::ios::binary | std::ios::app);
        if (!probe) return false;
    }
    if (!existed) std::filesystem::remove(path, ec);
    return true;
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // close() flushes the stream, so a write that fails only on flush still shows in the stream
    // state checked here.
    return static_cast<bool>(out);
}

// Whether any design option was given (they make no sense beside a deck).
bool any_design_option(const DesignOptions& o) { return o != DesignOptions{}; }

struct Outputs {
    std::string csv, json, s1p, plot;
};

}  // namespace

int analyse_command(int argc, char** argv) {
    CLI::App app{
        "Runs a design, or a NEC-2 deck, through the NEC-2 engine nec2c over a frequency sweep and reports "
        "impedance, SWR, gain, realized gain, front-to-back and front-to-rear per frequency.\n"
        "Exit status: 0 done, 1 the engine failed, 2 bad options or a refused design, 3 a deck refused "
        "by the checks.",
        "veldar analyse"};
    std::string deck_path;
    AnalysisRequest request;
    // Option values land in these locals first and are copied into `request` only when given
    // (count() is nonzero), so the request's own defaults stand otherwise.
    double from = 0, to = 0, z0 = 0, rin = 0;
    int steps = 0;
    request.jobs = default_jobs();
    Outputs out;
    DesignOptions design;
    add_design_options(app, design);
    app.add_option("deck", deck_path,
                   "a NEC-2 deck to analyse as it stands (its FR and RP cards replaced by the sweep)");
    auto* o_from =
        app.add_option("--from", from, "lowest frequency of the sweep, MHz (default: F1, or the deck's FR card)");
    auto* o_to = app.add_option("--to", to, "highest frequency of the sweep, MHz (default: FH, or the deck's FR card)");
    auto* o_steps = app.add_option("--steps", steps, "number of frequencies (default 21, one when --from equals --to)");
    app.add_option("--jobs", request.jobs, "engine processes run at once (default: one per core)");
    app.add_flag("--as-saved", request.as_saved, "analyse exactly the deck the save writes (15 segments per element)");
    auto* o_z0 =
        app.add_option("--z0", z0, "SWR reference, ohms (default: the design's input resistance, or 50 for a deck)");
    app.add_flag("--strict", request.strict, "refuse a segment longer than a tenth of a wavelength instead of warning");
    auto* o_rin =
        app.add_option("--rin", rin, "also report the feeder impedance that gives this input resistance, ohms");
    app.add_option("--csv", out.csv, "write the figures as CSV");
    app.add_option("--json", out.json, "write the figures as JSON");
    app.add_option("--s1p", out.s1p, "write S11 as Touchstone 1.1 (# MHZ S RI R <z0>)");
    app.add_option("--plot", out.plot, "plot SWR, gain and front-to-back against frequency (FILE.svg or FILE.png)");
    // A returned value means parsing ended the run, for help or an error, and it is the exit
    // status.
    if (const std::optional<int> done = parse_command_line(app, argc, argv)) return *done;
    if (o_from->count()) request.from = from;
    if (o_to->count()) request.to = to;
    if (o_steps->count()) request.steps = steps;
    if (o_z0->count()) request.z0 = z0;
    if (o_rin->count()) request.rin = rin;
    // The plot name and every output path are checked before the engine runs, so a long sweep is
    // not run only to fail at writing.
    if (!out.plot.empty() && !plot_name_supported(out.plot))
        return say("the plot file must end in .svg or .png: " + out.plot, kBadOptions);
    for (const std::string* path : {&out.csv, &out.json, &out.s1p, &out.plot})
        if (!path->empty() && !writable(*path)) return say("cannot write " + *path, kBadOptions);

    AnalysisPlan plan;
    try {
        if (deck_path.empty()) {
            const Design d = calculated_design(design);
            // With no deck, the design options are calculated and the design is rendered into a
            // deck with empty answers and space separators.
            plan = plan_design_analysis(d, nec_deck(d, Answers{}, NecSeparator::Spaces), request);
        } else {
            if (any_design_option(design))
                return say("give either a NEC-2 deck or the design options, not both", kBadOptions);
            std::string text;
            if (!read_file(deck_path, text)) return say("cannot read the deck " + deck_path, kBadOptions);
            // The deck's path goes through printable because it appears as a name in the outputs.
            plan = plan_deck_analysis(text, printable(deck_path), request);
        }
    } catch (const DesignRefused& e) {
        return say(e.message, kBadOptions);
    } catch (const BadRequest& e) {
        return say(e.message, kBadOptions);
    } catch (const DeckRefused& e) {
        return say("deck refused: " + e.message, kDeckRefused);
    }
    // Warnings from planning go to standard error before the sweep starts.
    for (const std::string& w : plan.report.warnings) std::cerr << "veldar: warning: " << w << "\n";

    try {
        // The last argument is whether standard error is a terminal.
        SweepRun run = run_sweep(plan.deck, plan.sweep, request.jobs, plan.report.z0, ::isatty(STDERR_FILENO) == 1);
        plan.report.rows = std::move(run.rows);
    } catch (const EngineFailure& e) {
        return say(e.message, kEngineFailed);
    } catch (const SweepInterrupted& e) {
        // The engines are ended and the temporary files gone: end as the signal would have.
        std::signal(e.signal, SIG_DFL);
        std::raise(e.signal);
        return 128 + e.signal;
    }

    // The table goes to standard output before any file is written.
    std::cout << table_text(plan.report);
    bool ok = true;
    // The call comes before `&& ok`, so every requested file is still tried after one has failed.
    if (!out.csv.empty()) ok = write_file(out.csv, csv_text(plan.report)) && ok;
    if (!out.json.empty()) ok = write_file(out.json, json_text(plan.report)) && ok;
    if (!out.s1p.empty()) ok = write_file(out.s1p, s1p_text(plan.report)) && ok;
    if (!out.plot.empty()) {
        try {
            // A plot failure returns status 2 at once, after the table and the other files have
            // been written.
            write_sweep_plot(plan.report, out.plot);
        } catch (const PlotFailure& e) {
            return say(e.message, kBadOptions);
        }
    }
    if (!ok) return say("cannot write an output file", kBadOptions);
    return kOk;
}

}  // namespace veldar
