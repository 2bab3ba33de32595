/*
 * Runs `veldar optimise`. optimise_command parses the options into Settings and checks them,
 * returning status 2 for a usage error. run then builds the search space, hands a DesignEvaluator
 * to optimise, and assembles a text summary of the best trial. Files are written next: the
 * winner's .LPA, report and CSV when a design is found, and the JSON history whatever the outcome.
 * The summary goes to stdout last. A DesignRefused raised on the way is a usage error and a
 * RuntimeFailure a failure.
 */
#include "cli/optimise_command.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_report.h"
#include "analysis/engine_run.h"
#include "analysis/sweep_plot.h"
#include "cli/design_files.h"
#include "cli/design_options.h"
#include "cli/optimise_evaluator.h"
#include "cli/option_values.h"
#include "cli/output_files.h"
#include "core/failure.h"

namespace veldar {
namespace {

// Exit statuses as the help footer lists them.
constexpr int kOk = 0, kFailed = 1, kUsage = 2;

// Returns the status it is given, so a caller can write `return say(...)`.
int say(const std::string& message, int status) {
    std::cerr << "veldar: " << message << "\n";
    return status;
}

struct Settings {
    OptimiseRequest request;
    // Parameters held at a value instead of searched.
    std::optional<float> tau, sigma, zfeed, design_low, design_high;
    Limits limits;
    SearchSettings search;
    std::optional<std::string> lpa, report, csv, plot, json;
};

// The shortest text that reads back as the same single ("0.75", "12.5").
std::string float_text(float v) {
    char buf[32];
    // The shortest digits that read back as the same single, so a printed command rebuilds exactly
    // the same numbers.
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string number(double v, int decimals) { return fixed_text(v, decimals); }

// The `veldar design` options that make the candidate's design.
std::string design_arguments(const Settings& s, const SearchSpace& space, const Candidate& c) {
    const DesignOptions& b = s.request.base;
    std::string line = "--f-low " + space.text(Parameter::DesignLow, c.design_low) + " --f-high " +
                       space.text(Parameter::DesignHigh, c.design_high) + " --dia " + float_text(*b.dia);
    if (b.dia_front) line += " --dia-front " + float_text(*b.dia_front);
    if (b.dia_rear) line += " --dia-rear " + float_text(*b.dia_rear);
    if (b.metric) line += " --metric";
    line += " --tau " + space.text(Parameter::Tau, c.tau) + " --sigma " + space.text(Parameter::Sigma, c.sigma) +
            " --zfeed " + space.text(Parameter::Zfeed, c.zfeed);
    if (b.tubing) line += " --tubing " + float_text(*b.tubing) + (b.square ? " --square" : "");
    return line;
}

// These are the operating band's options, not the candidate's design band.
std::string analyse_arguments(const Settings& s) {
    const OptimiseRequest& r = s.request;
    std::string line = "--from " + float_text(static_cast<float>(r.f_low)) + " --to " +
                       float_text(static_cast<float>(r.f_high)) + " --steps " + std::to_string(r.points) + " --z0 " +
                       float_text(static_cast<float>(r.z0));
    if (r.as_saved) line += " --as-saved";
    return line;
}

std::string boom_unit(const Settings& s) { return s.request.base.metric ? "m" : "in"; }

// Boom, elements and SWR misses are reported as "over" the limit, front-to-back and gain misses as
// "under" it. The element count is rounded to a whole number.
std::string miss_text(const Miss& m, const Settings& s) {
    const auto limit = [](double v) { return float_text(static_cast<float>(v)); };
    switch (m.constraint) {
        case Constraint::Boom:
            return "boom " + number(m.value, 2) + " " + boom_unit(s) + ", " + number(m.by, 2) + " " + boom_unit(s) +
                   " over the limit of " + limit(m.limit);
        case Constraint::Elements:
            return std::to_string(std::lround(m.value)) + " elements, " + std::to_string(std::lround(m.by)) +
                   " over the limit of " + limit(m.limit);
        case Constraint::Swr:
            return "SWR " + number(m.value, 2) + " at " + number(m.freq_mhz, 3) + " MHz, " + number(m.by, 2) +
                   " over the limit of " + limit(m.limit);
        case Constraint::FrontToBack:
            return "front-to-back " + number(m.value, 2) + " dB at " + number(m.freq_mhz, 3) + " MHz, " +
                   number(m.by, 2) + " dB under the limit of " + limit(m.limit);
        case Constraint::Gain:
            return "minimum gain " + number(m.value, 2) + " dBi at " + number(m.freq_mhz, 3) + " MHz, " +
                   number(m.by, 2) + " dB under the goal of " + limit(m.limit);
    }
    // Reached only for a Constraint value outside the listed cases.
    return "";
}

std::string trial_summary(const Trial& t, const Settings& s, const SearchSpace& space) {
    const Candidate& c = t.candidate;
    std::string out = "TAU " + space.text(Parameter::Tau, c.tau) + ", SIGMA " + space.text(Parameter::Sigma, c.sigma) +
                      ", feeder " + space.text(Parameter::Zfeed, c.zfeed) + " ohms, design band " +
                      space.text(Parameter::DesignLow, c.design_low) + " to " +
                      space.text(Parameter::DesignHigh, c.design_high) + " MHz\n";
    // A refused design has no shape, so the summary stops after the refusal.
    if (t.shape.refused) return out + "  refused: " + t.shape.refusal + "\n";
    out += "  " + std::to_string(t.shape.elements) + " elements, boom " + number(t.shape.boom, 2) + " " +
           boom_unit(s) + "\n";
    const Assessment& a = t.assessment;
    // Only an analysed trial has figures. Otherwise the stated reason is shown, and with no reason
    // the trial was skipped for the boom or element limit.
    if (a.kind == Assessment::Kind::Analysed)
        out += "  over " + float_text(static_cast<float>(s.request.f_low)) + " to " +
               float_text(static_cast<float>(s.request.f_high)) + " MHz at " + std::to_string(s.request.points) +
               " frequencies: minimum gain " + number(a.min_gain, 2) + " dBi, highest SWR " + number(a.max_swr, 2) +
               " (against " + float_text(static_cast<float>(s.request.z0)) + " ohms), lowest front-to-back " +
               number(a.min_fb, 2) + " dB\n";
    else if (!a.reason.empty())
        out += "  not analysed: " + a.reason + "\n";
    else
        out += "  not analysed: it breaks the boom or element limit\n";
    return out;
}

// Non-finite figures are written as explicit JSON null instead of a number.
nlohmann::json finite_or_null(double v) { return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json(nullptr); }

std::string kind_name(Assessment::Kind k) {
    switch (k) {
        case Assessment::Kind::Refused: return "refused";
        case Assessment::Kind::Unrun: return "not run";
        case Assessment::Kind::Analysed: return "analysed";
    }
    return "";
}

std::string constraint_name(Constraint c) {
    switch (c) {
        case Constraint::Boom: return "boom";
        case Constraint::Elements: return "elements";
        case Constraint::Swr: return "swr";
        case Constraint::FrontToBack: return "fb_db";
        case Constraint::Gain: return "gain_dbi";
    }
    return "";
}

nlohmann::json trial_json(const Trial& t, const Settings& s, const SearchSpace& space) {
    const Candidate& c = t.candidate;
    nlohmann::json j;
    j["index"] = t.index;
    j["stage"] = t.stage;
    // Written only when same_as is nonzero.
    if (t.same_as) j["same_design_as"] = t.same_as;
    j["tau"] = c.tau;
    j["sigma"] = c.sigma;
    j["zfeed_ohm"] = c.zfeed;
    j["design_f_low_mhz"] = c.design_low;
    j["design_f_high_mhz"] = c.design_high;
    j["design_command"] = "veldar design " + design_arguments(s, space, c);
    j["status"] = kind_name(t.assessment.kind);
    if (!t.assessment.reason.empty()) j["reason"] = t.assessment.reason;
    // A refused shape has no elements or boom to report.
    if (!t.shape.refused) {
        j["elements"] = t.shape.elements;
        j["boom"] = t.shape.boom;
    }
    j["feasible"] = t.assessment.feasible;
    if (t.assessment.kind == Assessment::Kind::Analysed) {
        j["min_gain_dbi"] = finite_or_null(t.assessment.min_gain);
        j["max_swr"] = finite_or_null(t.assessment.max_swr);
        j["min_fb_db"] = finite_or_null(t.assessment.min_fb);
        nlohmann::json points = nlohmann::json::array();
        // analysis is dereferenced only for an Analysed trial.
        for (const PointFigures& p : t.analysis->points)
            points.push_back({{"freq_mhz", p.freq_mhz},
                              {"gain_dbi", finite_or_null(p.gain_dbi)},
                              {"swr", finite_or_null(p.swr)},
                              {"fb_db", finite_or_null(p.fb_db)}});
        j["points"] = points;
    }
    nlohmann::json misses = nlohmann::json::array();
    for (const Miss& m : t.assessment.misses)
        misses.push_back({{"constraint", constraint_name(m.constraint)},
                          {"value", finite_or_null(m.value)},
                          {"limit", m.limit},
                          {"by", finite_or_null(m.by)}});
    j["misses"] = misses;
    j["violation"] = t.assessment.violation;
    j["score"] = t.assessment.score;
    return j;
}

std::string search_json(const SearchOutcome& out, const Settings& s, const SearchSpace& space, double seconds) {
    nlohmann::json j;
    const OptimiseRequest& r = s.request;
    j["operating_band_mhz"] = {r.f_low, r.f_high};
    j["points"] = r.points;
    j["z0_ohm"] = r.z0;
    j["segmentation"] = r.as_saved ? "as saved" : "scaled to the highest frequency";
    nlohmann::json limits;
    if (s.limits.max_boom) limits["max_boom"] = *s.limits.max_boom;
    if (s.limits.max_elements) limits["max_elements"] = *s.limits.max_elements;
    limits["max_swr"] = s.limits.max_swr;
    limits["min_fb_db"] = s.limits.min_fb;
    if (s.limits.min_gain) limits["min_gain_dbi"] = *s.limits.min_gain;
    limits["boom_unit"] = boom_unit(s);
    j["limits"] = limits;
    j["objective"] = s.limits.min_gain ? "shortest boom reaching the minimum gain" : "largest minimum gain";
    j["max_evaluations"] = s.search.max_evaluations;
    j["seed"] = s.search.seed;
    j["found"] = out.found;
    j["evaluations"] = out.evaluations;
    j["engine_runs"] = out.engine_runs;
    j["seconds"] = seconds;
    // With no evaluations there is no best trial to write.
    if (out.evaluations > 0) j["best"] = trial_json(out.best, s, space);
    nlohmann::json history = nlohmann::json::array();
    for (const Trial& t : out.history) history.push_back(trial_json(t, s, space));
    j["history"] = history;
    return j.dump(2) + "\n";
}

// An empty parent means the current directory. Checking before the search lets an unwritable path
// fail as a usage error without spending any engine runs.
bool parent_writable(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) parent = ".";
    std::error_code ec;
    return std::filesystem::is_directory(parent, ec) && ::access(parent.c_str(), W_OK) == 0;
}

// The box of the search for the operating band; the design band never
// reaches below the lowest frequency the dialogue takes.
SearchSpace search_space(const Settings& s) {
    const OptimiseRequest& r = s.request;
    SearchSpace space = SearchSpace::for_band(r.f_low, r.f_high);
    ParameterRange& low = space.range(Parameter::DesignLow);
    // The design band is kept at 2 MHz or above, the lowest frequency the design options accept.
    low.low = std::max(low.low, 2.0);
    const auto hold = [&](Parameter p, const std::optional<float>& v) {
        if (!v) return;
        ParameterRange& range = space.range(p);
        // Holding sets low equal to high, so the search can only pick that value.
        range.low = range.high = static_cast<double>(*v);
    };
    hold(Parameter::Tau, s.tau);
    hold(Parameter::Sigma, s.sigma);
    hold(Parameter::Zfeed, s.zfeed);
    hold(Parameter::DesignLow, s.design_low);
    hold(Parameter::DesignHigh, s.design_high);
    return space;
}

// A boom of the band's order: half a wavelength at the lowest frequency.
double typical_boom(const OptimiseRequest& r) {
    // 299.792458 / f in MHz is the wavelength in metres. For example, f_low 14 gives 21.41 m, so
    // about 10.7 m, or 421 in at 39.37 in per metre.
    const double half_wave_m = 299.792458 / r.f_low / 2;
    return r.base.metric ? half_wave_m : half_wave_m * 39.37;
}

int run(Settings& s) {
    const OptimiseRequest& r = s.request;
    // Checked before any search, so a missing engine is status 1 without any evaluation.
    if (find_engine().empty()) return say(engine_missing_message(), kFailed);
    const SearchSpace space = search_space(s);
    DesignEvaluator evaluator(r, space);
    // Progress is shown only on a terminal: "\r" returns to the start of the line and "\x1b[K"
    // clears what is left of the previous line.
    const bool progress = ::isatty(STDERR_FILENO) == 1;
    if (progress)
        s.search.on_progress = [](const Progress& p) { std::cerr << "\r" << progress_line(p) << "\x1b[K" << std::flush; };
    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome out = optimise(space, s.limits, evaluator, s.search);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Ends the progress line so that later messages start on a line of their own.
    if (progress) std::cerr << "\n";

    std::string text;
    // May be null: there may have been no evaluations, or the evaluator may hold no report for the
    // best candidate.
    const AnalysisReport* report = out.evaluations > 0 ? evaluator.report(out.best.candidate) : nullptr;
    if (report) text += table_text(*report) + "\n";
    if (out.found) {
        text += "Best design: " + trial_summary(out.best, s, space);
    } else {
        text += "No design meets the constraints.";
        // The best trial is reported as refused only when the search produced nothing better, so
        // the message says every design was refused.
        if (out.best.assessment.kind == Assessment::Kind::Refused) {
            text += " Every design tried was refused";
            if (!out.best.assessment.reason.empty()) text += ", for example: " + out.best.assessment.reason;
            text += ".\n";
        } else {
            text += " The closest: " + trial_summary(out.best, s, space);
            text += "  It misses by:\n";
            for (const Miss& m : out.best.assessment.misses) text += "    " + miss_text(m, s) + "\n";
        }
    }
    text += "Search: " + std::to_string(out.evaluations) + " designs, " + std::to_string(out.engine_runs) +
            " engine runs, " + number(seconds, 1) + " s\n";
    // The design command is printed last, as the help footer promises.
    if (out.evaluations > 0 && out.best.assessment.kind != Assessment::Kind::Refused) {
        text += "Check: veldar analyse " + design_arguments(s, space, out.best.candidate) + " " + analyse_arguments(s) + "\n";
        text += "veldar design " + design_arguments(s, space, out.best.candidate) + "\n";
    }

    // The winner's files; the search history whatever the outcome.
    std::vector<std::pair<std::string, std::string>> files;
    if (out.found) {
        // Recalculated from the candidate's options. A refusal here propagates to optimise_command
        // as a usage error.
        const Design d = calculated_design(candidate_options(r.base, space, out.best.candidate));
        if (s.lpa) files.emplace_back(*s.lpa, lpa_text(d));
        if (s.report) files.emplace_back(*s.report, report_text(d));
        if (s.csv && report) files.emplace_back(*s.csv, csv_text(*report));
    }
    if (s.json) files.emplace_back(*s.json, search_json(out, s, space, seconds));
    // The status is kNothingFeasible unless a design was found, even if the history file is
    // written.
    int status = out.found ? kOk : kNothingFeasible;
    try {
        // The files are gathered first and committed together. The plot is written only after the
        // commit succeeds.
        OutputFiles files_out;
        for (auto& [name, bytes] : files) files_out.add(name, std::move(bytes));
        files_out.commit();
        if (out.found && s.plot && report) write_sweep_plot(*report, *s.plot);
    } catch (const OutputFailure& e) {
        std::cerr << "veldar: " << e.what() << "\n";
        status = kFailed;
    } catch (const PlotFailure& e) {
        std::cerr << "veldar: " << e.message << "\n";
        status = kFailed;
    }
    // The summary is printed even when writing a file failed, and a failed write to stdout turns
    // the status into 1.
    std::cout << text << std::flush;
    if (!std::cout) return kFailed;
    return status;
}

}  // namespace

int optimise_command(int argc, char** argv) {
    CLI::App app{"Search TAU, SIGMA, the feeder impedance and the design band for the log-periodic array that does "
                 "best over the operating band in the NEC-2 engine nec2c, within the limits given. By default the "
                 "largest minimum forward gain over the band; with --min-gain the shortest boom that reaches it.",
                 "veldar optimise"};
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.footer(
        "The last line of the output is the veldar design command that makes the design found.\n"
        "Exit status: 0 a design found; 1 the engine failed or an output could not be written; 2 a usage error; "
        "4 no design meets the constraints (the closest one is shown with how far it misses).");
    Settings s;
    DesignOptions& b = s.request.base;
    // Held outside Settings because the request keeps the band as doubles, converted after
    // parsing.
    std::optional<float> f_low, f_high;
    add_number_option(app, "--f-low", f_low, "MHZ", "Lowest frequency of the operating band")->required();
    add_number_option(app, "--f-high", f_high, "MHZ", "Highest frequency of the operating band")->required();
    add_number_option(app, "--dia", b.dia, "D", "Average LP element diameter (inches, or mm with --metric)")->required();
    add_number_option(app, "--dia-front", b.dia_front, "D", "Front element diameter (default --dia)");
    add_number_option(app, "--dia-rear", b.dia_rear, "D", "Rear element diameter (default --dia)");
    app.add_flag("--metric", b.metric, "Metric dimensions: diameters and tubing in mm, boom in metres");
    add_number_option(app, "--tubing", b.tubing, "OD", "Feedline tubing O.D. or side length (inches, or mm with --metric)");
    app.add_flag("--square", b.square, "Square feedline tubing");
    add_number_option(app, "--tau", s.tau, "TAU", "Hold TAU at this value instead of searching it");
    add_number_option(app, "--sigma", s.sigma, "SIGMA", "Hold SIGMA at this value");
    add_number_option(app, "--zfeed", s.zfeed, "OHMS", "Hold the feeder impedance at this value");
    add_number_option(app, "--design-f-low", s.design_low, "MHZ", "Hold the design band's lowest frequency at this value");
    add_number_option(app, "--design-f-high", s.design_high, "MHZ", "Hold the design band's highest frequency at this value");
    // Plain values paired with their Option pointers, so count() tells whether each option was
    // given.
    double max_boom = 0, min_gain = 0;
    int max_elements = 0;
    auto* o_boom = app.add_option("--max-boom", max_boom, "Longest boom (inches, or metres with --metric)");
    auto* o_elements = app.add_option("--max-elements", max_elements, "Most elements");
    app.add_option("--z0", s.request.z0, "Reference impedance at the feed point, ohms (default 50)");
    app.add_option("--max-swr", s.limits.max_swr, "Highest SWR allowed over the band (default 2)");
    app.add_option("--min-fb", s.limits.min_fb, "Lowest front-to-back allowed over the band, dB (default 10)");
    auto* o_gain = app.add_option("--min-gain", min_gain, "Find the shortest boom whose minimum gain reaches this, dBi");
    app.add_option("--points", s.request.points, "Frequencies analysed over the band, both edges included (default 9)");
    // Set before parsing so that --jobs overrides the default.
    s.request.jobs = default_jobs();
    app.add_option("--jobs", s.request.jobs, "Engine processes run at once (default: one per core)");
    app.add_flag("--as-saved", s.request.as_saved, "Analyse the decks exactly as saved (15 segments per element)");
    app.add_option("--max-evaluations", s.search.max_evaluations, "Most engine runs (designs analysed), default 400");
    app.add_option("--seed", s.search.seed, "Seed of the search (default 1)");
    app.add_option("--lpa", s.lpa, "Write the design's .LPA file")->type_name("FILE");
    app.add_option("--report", s.report, "Write the design's report")->type_name("FILE");
    app.add_option("--csv", s.csv, "Write the design's sweep as CSV")->type_name("FILE");
    app.add_option("--plot", s.plot, "Plot the design's sweep (FILE.svg or FILE.png)")->type_name("FILE");
    app.add_option("--json", s.json, "Write the whole search history as JSON")->type_name("FILE");
    // A value means parsing finished the command (help or a parse error) and that value is the
    // exit status.
    if (const std::optional<int> done = parse_command_line(app, argc, argv)) return *done;
    OptimiseRequest& r = s.request;
    r.f_low = static_cast<double>(*f_low);
    r.f_high = static_cast<double>(*f_high);
    // Written as !(x >= 2) so that NaN is refused too.
    if (!(r.f_low >= 2)) return say("--f-low: the lowest frequency must be at least 2 MHz", kUsage);
    if (!(r.f_high > r.f_low)) return say("--f-high must be above --f-low", kUsage);
    if (!(r.z0 > 0)) return say("--z0 must be above 0 ohms", kUsage);
    if (!(s.limits.max_swr >= 1)) return say("--max-swr must be at least 1", kUsage);
    if (!std::isfinite(s.limits.min_fb)) return say("--min-fb must be a number of dB", kUsage);
    if (r.points < 2) return say("--points must be at least 2: both edges of the band", kUsage);
    if (r.points > kMostSteps) return say("--points must be at most " + std::to_string(kMostSteps), kUsage);
    if (r.jobs < 1) return say("--jobs must be at least 1", kUsage);
    if (r.jobs > kMostJobs) return say("--jobs must be at most " + std::to_string(kMostJobs), kUsage);
    if (s.search.max_evaluations < 1) return say("--max-evaluations must be at least 1", kUsage);
    if (o_boom->count()) {
        if (!(max_boom > 0)) return say("--max-boom must be above 0", kUsage);
        s.limits.max_boom = max_boom;
    }
    if (o_elements->count()) {
        if (max_elements < 2) return say("--max-elements must be at least 2", kUsage);
        s.limits.max_elements = max_elements;
    }
    if (o_gain->count()) {
        if (!std::isfinite(min_gain)) return say("--min-gain must be a number of dBi", kUsage);
        s.limits.min_gain = min_gain;
    }
    // The boom scale is the boom limit when one is given, otherwise a typical boom for the band.
    s.limits.boom_scale = s.limits.max_boom.value_or(typical_boom(r));
    if (s.plot && !plot_name_supported(*s.plot)) return say("the plot file must end in .svg or .png: " + *s.plot, kUsage);
    // Every output path given must have a writable parent directory before the search starts.
    for (const auto* path : {&s.lpa, &s.report, &s.csv, &s.plot, &s.json})
        if (*path && !parent_writable(**path)) return say("cannot write " + **path, kUsage);
    try {
        return run(s);
    } catch (const DesignRefused& e) {
        return say(e.message, kUsage);
    } catch (const RuntimeFailure& e) {
        return say(std::string("the design cannot be written: ") + e.what(), kFailed);
    }
}

}  // namespace veldar
