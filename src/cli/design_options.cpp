/*
 * Turns the design options into a calculated Design. calculated_design starts from start-up values
 * and takes one of two routes. The first is enter_parameters: frequencies, then diameters, then
 * either the TAU path or the boom path. The second is recall, which reads an .LPA file. Either
 * route then runs calculate (the C key), the optional feedline utility and a last gain estimate.
 * Every rejection goes through refuse as a DesignRefused, and calculated_design also turns any
 * RuntimeFailure into one.
 */
#include "cli/design_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "calc/derivation.h"
#include "calc/design_checks.h"
#include "calc/element_table.h"
#include "calc/feedline.h"
#include "calc/gain_chart.h"
#include "calc/impedance.h"
#include "calc/units.h"
#include "cli/option_values.h"
#include "core/checked_math.h"
#include "core/failure.h"
#include "format/line_entry.h"
#include "format/template_format.h"
#include "writers/lpa_file.h"

namespace veldar {
namespace {

// Widens a float so a product such as BLFT times kInchesPerFoot is worked in double before single
// takes it back.
double dbl(float v) { return static_cast<double>(v); }

// Each rejection in this file ends here, so code after a call to refuse never runs for a refused
// design.
[[noreturn]] void refuse(std::string message) { throw DesignRefused{std::move(message)}; }

// A message of the dialogue without the blanks it is framed in on the screen.
std::string said(std::string_view line) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    return std::string(line);
}

// Refused with the dialogue's line, naming the option, when the check has one.
void check(std::string_view problem, std::string_view option, std::string_view more = "") {
    // An empty problem means the check passed and nothing is thrown.
    if (problem.empty()) return;
    // With an option, the message reads "<option>: <problem>", with the problem's framing blanks
    // removed. Without one, the problem stands alone. `more` is appended in both cases.
    std::string message = option.empty() ? said(problem) : std::string(option) + ": " + said(problem);
    refuse(message + std::string(more));
}

float required(const std::optional<float>& v, std::string_view what) {
    // A missing answer is refused with the text given, which already names the option and what it
    // means.
    if (!v) refuse(std::string(what));
    return *v;
}

void enter_frequencies(const DesignOptions& o, Design& d) {
    // The design is not marked calculated until calculate sets HAVECALC again at the end.
    d.HAVECALC = false;
    d.F1 = required(o.f_low, "--f-low is needed: the lowest frequency in MHz");
    // Each value is checked right after it is set, so F1 is already in place when FH is checked
    // against it.
    check(lowest_frequency_check(d), "--f-low");
    d.FH = required(o.f_high, "--f-high is needed: the highest frequency in MHz");
    check(highest_frequency_check(d), "--f-high");
}

void enter_diameters(const DesignOptions& o, Design& d) {
    const float dia = required(o.dia, "--dia is needed: the average element diameter");
    // Front and rear fall back to --dia before any conversion, so a defaulted diameter is
    // converted exactly once below.
    d.DFRONT = o.dia_front.value_or(dia);
    d.DREAR = o.dia_rear.value_or(dia);
    d.DIA = dia;
    if (o.metric) {
        d.DFRONT = inches_from_millimetres(d.DFRONT);
        d.DREAR = inches_from_millimetres(d.DREAR);
        d.DIA = inches_from_millimetres(d.DIA);
    }
    // No option is named because the limits cover three options at once; the suffix gives them in
    // inches.
    check(diameter_check(d), "", " (front at most 2 inches, rear at most 8)");
}

// The optimum SIGMA as the dialogue shows it, read back as a typed answer.
float shown_optimum_sigma(const Design& d) {
    // Formatting to two places and parsing back makes the default SIGMA the number a user would
    // type from the screen, e.g. .1734 becomes .17. If the parse fails, the unrounded SIGOPT is
    // used.
    return parse_number_entry(template_format(d.SIGOPT, "#.##")).value_or(d.SIGOPT);
}

void tau_path(const DesignOptions& o, Design& d) {
    // tau_path is only called when --tau was given, so the dereference is guarded by
    // enter_parameters.
    d.TAU = *o.tau;
    if (!tau_in_range(d.TAU)) refuse("--tau: TAU must be from .76 to .98");
    // SIGOPT must come from TAU before the default SIGMA can be read from it.
    d.SIGOPT = optimum_sigma(d.TAU);
    d.SIGMA = o.sigma ? *o.sigma : shown_optimum_sigma(d);
    if (!sigma_in_range(d.SIGMA)) refuse("--sigma: SIGMA must be from .03 to .20");
    derive_elements_from_tau(d);
    // N is derived from TAU here, so the element-count limit can only be checked after
    // derive_elements_from_tau.
    if (d.N > kMostElements) check(kTooManyElements, "--tau");
    // The summary's derivation.
    derive_longest_element(d);
    derive_boom_from_tau(d);
    estimate_gain(d);
    d.HAVEPARAMS = true;
}

void boom_path(const DesignOptions& o, Design& d) {
    // boom_path is only called when --elements was given.
    d.N = *o.elements;
    check(element_count_check(d), "--elements");
    derive_tau_from_elements(d);
    // Both forms of the boom are refused together, so only one unit of boom length applies.
    if (o.boom && o.boom_feet) refuse("give the boom length once: --boom or --boom-feet");
    if (o.boom) {
        d.BL = o.metric ? inches_from_metres(*o.boom) : *o.boom;
    } else if (o.boom_feet) {
        // BLFT keeps the feet as typed, and BL is worked from it in inches.
        d.BLFT = *o.boom_feet;
        d.BL = single(dbl(d.BLFT) * kInchesPerFoot);
    } else {
        refuse("--elements needs the boom length: --boom (inches, or metres with --metric) or --boom-feet");
    }
    // Written as !(BL > 0) so that a NaN boom is refused as well as zero or a negative one.
    if (!(d.BL > 0.0f))
        refuse(o.boom ? "--boom: the boom length must be greater than 0"
                      : "--boom-feet: the boom length must be greater than 0");
    // The summary's derivation.
    derive_first_spacing_from_boom(d);
    derive_longest_element(d);
    derive_sigma(d);
    estimate_gain(d);
    d.HAVEPARAMS = true;
}

void enter_parameters(const DesignOptions& o, Design& d) {
    d.TITLE_s = "UNTITLED DESIGN ";
    enter_frequencies(o, d);
    enter_diameters(o, d);
    // Runs after both frequencies and diameters are entered and before either path derives the
    // array.
    set_design_top_frequency(d);
    const bool tau = o.tau.has_value(), elements = o.elements.has_value();
    // tau == elements is true both when both are given and when neither is, and both cases are
    // refused.
    if (tau == elements) refuse("give either --tau (and --sigma) or --elements with --boom");
    if (tau && (o.boom || o.boom_feet)) refuse("--boom goes with --elements, not with --tau");
    if (elements && o.sigma) refuse("--sigma goes with --tau, not with --elements");
    if (tau) tau_path(o, d);
    else boom_path(o, d);
}

void recall(const DesignOptions& o, Design& d) {
    // Any design option given next to --lpa-in is refused rather than silently overridden by the
    // file.
    const bool design_options = o.f_low || o.f_high || o.dia || o.dia_front || o.dia_rear || o.tau || o.sigma ||
                                o.elements || o.boom || o.boom_feet;
    if (design_options)
        refuse("--lpa-in takes the place of the frequency, diameter, TAU, SIGMA, element and boom options");
    // Only a plain file is read: a named pipe or a device could keep the read waiting for ever.
    std::error_code ec;
    // The error_code overload reports failure instead of throwing, so a path that cannot be
    // examined reads as "not a file".
    if (!std::filesystem::is_regular_file(o.lpa_in, ec)) refuse("--lpa-in: cannot read '" + o.lpa_in + "': not a file");
    std::ifstream in(o.lpa_in, std::ios::binary);
    if (!in) refuse("--lpa-in: cannot read '" + o.lpa_in + "'");
    // The file's path becomes the design's title.
    d.TITLE_s = o.lpa_in;
    try {
        read_lpa(in, d);
    } catch (const RuntimeFailure& e) {
        refuse("--lpa-in: '" + o.lpa_in + "' is not a design-parameter file: " + e.what());
    }
    // The file carries only DIA, so front and rear take it, as the header states.
    d.DFRONT = d.DIA;
    d.DREAR = d.DIA;
    d.HAVEPARAMS = true;
}

// The C key: the element table, the front element's check, the feeder question.
void calculate(const DesignOptions& o, Design& d) {
    // The option named is --elements even for a design read from a file.
    if (!whole_element_count(d)) check(kWholeElementCount, "--elements");
    compute_spacings(d);
    compute_positions(d);
    // LDREAR is taken before compute_lengths and LDFRONT after it, so the order of these calls
    // shapes the result.
    d.LDREAR = rear_ratio(d);
    compute_lengths(d);
    d.LDFRONT = front_ratio(d);
    if (d.LDFRONT < kSmallestFrontLengthToDiameter) check(kFrontDiameterTooLarge, "");
    compute_dipole_impedances(d);
    // A ZFRONT that is zero, negative or NaN is refused with the same message as a front ratio
    // that is too small.
    if (!(d.ZFRONT > 0.0f)) check(kFrontDiameterTooLarge, "");

    d.ZFEED = o.zfeed.value_or(kDefaultFeederImpedance);
    const std::string_view feeder = feeder_check(d);
    // The allowed range is appended unless the check's message already contains "range".
    check(feeder, "--zfeed", feeder.find("range") == std::string_view::npos ? " (80-500)" : "");
    compute_input_resistance(d);
    d.HAVECALC = true;
}

// The feedline utility, when a tubing size is given.
void feedline(const DesignOptions& o, Design& d) {
    // Without --tubing the feedline utility is skipped, and --square alone is refused.
    if (!o.tubing) {
        if (o.square) refuse("--square needs --tubing");
        return;
    }
    if (!(*o.tubing > 0.0f)) refuse("--tubing: the tubing O.D. or side length must be greater than 0");
    d.SQ_s = o.square ? "Y" : "N";
    // TUBOD is kept in inches whatever units were typed.
    d.TUBOD = o.metric ? inches_from_millimetres(*o.tubing) : *o.tubing;
    // The spacing is worked from the effective O.D.; the record keeps the size as entered.
    d.FEEDSP = feedline_spacing(d.ZFEED, effective_tubing_od(d.TUBOD, o.square));
}

}  // namespace

// Registers every design option on the app; the numbers go through add_number_option and --lpa-in
// is a plain string option.
void add_design_options(CLI::App& app, DesignOptions& o) {
    add_number_option(app, "--f-low", o.f_low, "MHZ", "Lowest frequency (MHz), 2 or more");
    add_number_option(app, "--f-high", o.f_high, "MHZ", "Highest frequency (MHz), at most 20 times the lowest");
    add_number_option(app, "--dia", o.dia, "D", "Average LP element diameter (inches, or mm with --metric)");
    add_number_option(app, "--dia-front", o.dia_front, "D", "Average front-element diameter (default --dia)");
    add_number_option(app, "--dia-rear", o.dia_rear, "D", "Average rear-element diameter (default --dia)");
    add_number_option(app, "--tau", o.tau, "TAU", "Design on TAU (.76 - .98) and SIGMA");
    add_number_option(app, "--sigma", o.sigma, "SIGMA",
                      "SIGMA (.03 - .20) with --tau (default: the optimum shown, to two places)");
    add_number_option(app, "--elements", o.elements, "N",
                      "Design on the number of elements (4 - 50) and the boom length");
    add_number_option(app, "--boom", o.boom, "LENGTH", "Boom length with --elements (inches, or metres with --metric)");
    add_number_option(app, "--boom-feet", o.boom_feet, "FEET",
                      "Boom length in feet with --elements, in place of --boom");
    app.add_flag("--metric", o.metric, "Metric dimensions: diameters and tubing in mm, boom in metres");
    add_number_option(app, "--zfeed", o.zfeed, "OHMS", "Characteristic Z of the feeder (80-500, default 200)");
    add_number_option(
        app, "--tubing", o.tubing, "OD",
        "Feedline tubing O.D. or side length (inches, or mm with --metric): works out the feedline spacing");
    app.add_flag("--square", o.square, "The feedline tubing is square");
    app.add_option("--lpa-in", o.lpa_in, "Read F1, FH, TAU, SIGMA, boom, N, D(1), L(1) and DIA from an .LPA file")
        ->type_name("FILE");
}

Design calculated_design(const DesignOptions& o) {
    Design d;
    start_up_values(d);
    // M_s marks the design as metric for what later reads the record.
    if (o.metric) d.M_s = "Y";
    try {
        if (o.lpa_in.empty()) enter_parameters(o, d);
        else recall(o, d);
        calculate(o, d);
        feedline(o, d);
        // The estimate and the boom in feet as the review and the report show them.
        estimate_gain(d);
        d.BLFT = feet(d.BL);
    } catch (const RuntimeFailure& e) {
        // Only RuntimeFailure is caught here. A DesignRefused thrown inside passes through
        // unchanged, since it does not derive from RuntimeFailure.
        refuse(std::string("the design cannot be calculated: ") + e.what());
    }
    return d;
}

}  // namespace veldar
