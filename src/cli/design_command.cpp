/*
 * Parses the design and output options, calculates the design, renders every requested output to
 * memory, and only then writes the files together through OutputFiles. A refusal or failure while
 * calculating or rendering gives status 2 with nothing written; a failure while writing gives
 * status 1. Notes go to standard error only after the files are written, and a report sent to
 * standard output comes last.
 */
#include "cli/design_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calc/derivation.h"
#include "calc/design_checks.h"
#include "calc/element_table.h"
#include "calc/gain_chart.h"
#include "calc/impedance.h"
#include "cli/design_files.h"
#include "cli/design_json.h"
#include "cli/design_options.h"
#include "cli/design_svg.h"
#include "cli/option_values.h"
#include "cli/output_files.h"
#include "core/failure.h"

namespace veldar {
namespace {

constexpr int kWriteFailed = 1;
constexpr int kRefused = 2;

// The optionals tell an option left out from one given, so that file_answers can apply its
// defaults with value_or.
struct Outputs {
    std::optional<std::string> report, lpa, nec, nw, ao, json, svg;
    bool no_report = false;
    std::optional<float> fmodel, nw_sweep, nw_short, ao_feed_cc, ao_feed_dia, ao_short;
    std::vector<std::string> comments;
    std::optional<std::string> ce, nw_desc, ao_desc;
    bool commas = false;
};

void add_output_options(CLI::App& app, Outputs& o) {
    app.add_option("--report", o.report, "Write the report to FILE (- for standard output, the default)")
        ->type_name("FILE");
    app.add_flag("--no-report", o.no_report, "Write no report");
    app.add_option("--lpa", o.lpa, "Write the .LPA design-parameter file")->type_name("FILE");
    app.add_option("--nec", o.nec, "Write the NEC-2 deck")->type_name("FILE");
    app.add_flag("--commas", o.commas, "Commas between the NEC-2 deck's fields");
    // With no extra arguments allowed, each --comment takes one value, so each comment line needs
    // its own --comment.
    app.add_option("--comment", o.comments, "A CM line of the NEC-2 deck (up to three, in order)")
        ->type_name("TEXT")
        ->allow_extra_args(false);
    add_text_option(app, "--ce", o.ce, "The CE line of the NEC-2 deck (name and date)");
    add_number_option(app, "--fmodel", o.fmodel, "MHZ",
                      "Frequency of the NEC-2, NEC for Wires and AO / MN models (default --f-low)");
    app.add_option("--nw", o.nw, "Write the NEC for Wires .ANT model")->type_name("FILE");
    add_text_option(app, "--nw-desc", o.nw_desc, "Short description in the NEC for Wires model");
    add_number_option(app, "--nw-sweep", o.nw_sweep, "DEGREES", "Sweep the elements forward by this angle");
    add_number_option(app, "--nw-short", o.nw_short, "INCHES",
                      "Add the rear termination, its short this far behind the rear element");
    app.add_option("--ao", o.ao, "Write the AO / MN .ANT model")->type_name("FILE");
    add_text_option(app, "--ao-desc", o.ao_desc, "Short description in the AO / MN model");
    add_number_option(app, "--ao-feed-cc", o.ao_feed_cc, "INCHES",
                      "Feeder centre-to-centre spacing (default: the feedline spacing from --tubing)");
    add_number_option(app, "--ao-feed-dia", o.ao_feed_dia, "INCHES",
                      "Feeder tubing diameter (default: the --tubing O.D.)");
    add_number_option(app, "--ao-short", o.ao_short, "INCHES",
                      "Add the rear termination, its short this far behind the rear element");
    app.add_option("--json", o.json, "Write the whole calculated design as JSON")->type_name("FILE");
    app.add_option("--svg", o.svg, "Write a dimensioned drawing of the array to scale")->type_name("FILE");
}

// Copies the options into the dialogue answers and refuses here what a dialogue would refuse,
// before anything is rendered. The model frequency defaults to F1. The AO feeder spacing comes
// from --ao-feed-cc, else from FEEDSP when tubing was given, else it is refused, but only if --ao
// was asked for; otherwise it stays 0. The frequency is checked only when a model file is
// requested, and the `!(x > 0)` form also catches NaN.
FileAnswers file_answers(const Design& d, const Outputs& o) {
    FileAnswers a;
    a.fmodel = o.fmodel.value_or(d.F1);
    if (o.comments.size() > 3) throw DesignRefused{"--comment: the NEC-2 deck holds three comment lines"};
    for (const std::string& c : o.comments) a.comments.push_back(text_value("--comment", c));
    a.ce = o.ce.value_or("");
    a.commas = o.commas;
    a.nw_desc = o.nw_desc.value_or("");
    a.nw_sweep = o.nw_sweep;
    a.nw_short = o.nw_short;
    a.ao_desc = o.ao_desc.value_or("");
    a.ao_short = o.ao_short;
    if (o.ao_feed_cc) a.ao_feed_cc = *o.ao_feed_cc;
    else if (d.TUBOD > 0.0f) a.ao_feed_cc = d.FEEDSP;
    else if (o.ao) throw DesignRefused{"--ao needs the feeder spacing: --ao-feed-cc, or --tubing to work it out"};
    a.ao_feed_dia = o.ao_feed_dia.value_or(d.TUBOD);
    const bool models = o.nec || o.nw || o.ao;
    if (models && !(a.fmodel > 0.0f)) throw DesignRefused{"--fmodel: " + std::string(kFrequencyRefusal)};
    if (o.ao && !(a.ao_feed_cc > 0.0f)) throw DesignRefused{"--ao-feed-cc: " + std::string(kFeederSpacingRefusal)};
    return a;
}

// What the screens would show beside the design, for standard error.
std::vector<std::string> design_notes(const Design& d, bool elements_path, const Outputs& o) {
    std::vector<std::string> notes;
    // The TAU range note applies only to designs made from an element count.
    if (elements_path && d.TAU < kLowestUsableTau)
        notes.emplace_back("TAU is outside of useable range  -  please select more elements.");
    if (d.BLFT > kLongestPracticalBoomFeet) notes.emplace_back("Boom length is impractical!!");
    Design estimate = d;
    const std::string_view chart = gain_limit_message(estimate_gain(estimate));
    if (!chart.empty()) notes.emplace_back(chart.substr(1, chart.size() - 2));
    if (anomalous_resonance_risk(d))
        notes.emplace_back("WARNING: An anomalous resonance may occur within the frequency range.");
    if (termination_recommended(d) && ((o.nw && !o.nw_short) || (o.ao && !o.ao_short)))
        notes.emplace_back(kTerminationAdvice);
    return notes;
}

int run(const DesignOptions& options, const Outputs& o) {
    // Calculating, building the answers and collecting the notes can each throw DesignRefused, so
    // all of that happens before any output is written.
    const Design d = calculated_design(options);
    const FileAnswers answers = file_answers(d, o);
    std::vector<std::string> notes = design_notes(d, options.elements.has_value(), o);

    // Everything is rendered before anything is written.
    const bool report_to_file = o.report && *o.report != "-";
    std::string report;
    if (!o.no_report) report = report_text(d);
    std::vector<std::pair<std::string, std::string>> files;
    if (report_to_file && !o.no_report) files.emplace_back(*o.report, report);
    if (o.lpa) files.emplace_back(*o.lpa, lpa_text(d));
    if (o.nec) files.emplace_back(*o.nec, nec_text(d, answers));
    if (o.nw) files.emplace_back(*o.nw, nec_wires_text(d, answers));
    if (o.ao) files.emplace_back(*o.ao, ao_mn_text(d, answers));
    if (o.json) files.emplace_back(*o.json, design_json(d, options));
    if (o.svg) files.emplace_back(*o.svg, design_svg(d));
    // Two outputs given the same name are refused before anything is written. Names are compared
    // as strings, and there are at most seven of them.
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (files[i].first == files[j].first)
                throw DesignRefused{"'" + files[i].first + "' is named for two outputs"};

    try {
        OutputFiles out;
        // An OutputFailure from either adding or committing gives status 1, and then the notes are
        // not printed.
        for (auto& [name, bytes] : files) out.add(name, std::move(bytes));
        out.commit();
    } catch (const OutputFailure& e) {
        std::cerr << "veldar: " << e.what() << "\n";
        return kWriteFailed;
    }
    for (const std::string& n : notes) std::cerr << "veldar: note: " << n << "\n";
    if (!o.no_report && !report_to_file) {
        // The stream is flushed before its state is checked, so a failed write to standard output
        // gives status 1.
        std::cout << report << std::flush;
        if (!std::cout) return kWriteFailed;
    }
    return 0;
}

}  // namespace

// Help exits with 0, and a parse error exits with 2 plus a pointer to --help. Failures from run
// are sorted into statuses below.
int design_command(int argc, char** argv) {
    CLI::App app{
        "Calculate a log-periodic dipole array from its design parameters (or an .LPA file) and write "
        "its report, files, JSON document and drawing. Nothing is written when the design is refused.",
        "veldar design"};
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.footer(
        "Give --f-low, --f-high and --dia with either --tau [--sigma] or --elements with --boom, or --lpa-in FILE.\n"
        "Exit status: 0 done; 1 an output could not be written; 2 a usage error or a refused design (nothing "
        "written).");
    DesignOptions options;
    Outputs outputs;
    add_design_options(app, options);
    add_output_options(app, outputs);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "veldar: " << e.what() << "\nRun 'veldar design --help' for the options.\n";
        return kRefused;
    }
    try {
        return run(options, outputs);
    } catch (const DesignRefused& r) {
        std::cerr << "veldar: " << r.message << "\n";
        return kRefused;
    } catch (const CLI::ParseError& e) {
        std::cerr << "veldar: " << e.what() << "\n";
        return kRefused;
    } catch (const RuntimeFailure& e) {
        std::cerr << "veldar: the design cannot be written: " << e.what() << "\n";
        return kRefused;
    }
}

}  // namespace veldar
