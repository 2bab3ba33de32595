/*
 * Writes the report in a fixed order because each section computes what it prints just before
 * printing it, and later sections read what earlier ones stored. The spacing table fills D and X,
 * the length table fills L(2) onward, and the feeder lines fill the impedances and RIN. The
 * estimate lines fill GAIN, BLFT and the two L/D ratios, which the summary only prints. HAVECALC
 * is set only after the summary returns.
 */
#include "writers/design_report.h"

#include "calc/element_table.h"
#include "calc/gain_chart.h"
#include "calc/impedance.h"
#include "calc/units.h"
#include "core/checked_math.h"

namespace veldar {
namespace {

// A length in inches, or in metres through the narrower template.
void length(Channel& out, bool metric, float inches, std::string_view inch_tmpl, std::string_view metre_tmpl,
            std::string_view metre_unit = " m") {
    // Metres get a template one digit narrower. The spacing table passes " m     ", seven
    // characters like " inches", so its second column starts at the same place in both units.
    if (metric) out.templ(metres(inches), metre_tmpl).text(metre_unit);
    else out.templ(inches, inch_tmpl).text(" inches");
}

void spacing_table(Channel& out, Design& d, bool metric) {
    out.line("Element Spacing:          Cumulative Spacing:     ");
    // Spacings come first, then positions, and both before the loop, which prints D(i) and X(i)
    // for i from 1 to NS.
    compute_spacings(d);
    compute_positions(d);
    const int last = loop_limit(d.NS);
    for (int i = 1; i <= last; ++i) {
        out.text("D").number(static_cast<float>(i)).text(" = ");
        length(out, metric, d.D(i), "###.###", "##.###", " m     ");
        out.text("    ");
        length(out, metric, d.X(i), "###.###", "##.###");
        out.end_line();
    }
    out.line("  ");
}

void length_table(Channel& out, Design& d, bool metric) {
    // L(1) is printed as it stands; only the lengths from 2 to N are computed, each just before
    // its line.
    out.text("L( 1 ) = ");
    length(out, metric, d.L(1), "###.###", "##.###");
    out.end_line();
    const int last = loop_limit(d.N);
    for (int i = 2; i <= last; ++i) {
        compute_length(d, i);
        out.text("L(").number(static_cast<float>(i)).text(") = ");
        length(out, metric, d.L(i), "###.###", "##.###");
        out.end_line();
    }
    out.line("  ");
}

void feeder_lines(Channel& out, Design& d, bool metric, ReportScreen& screen) {
    compute_dipole_impedances(d);
    // The question comes after the dipole impedances and before the input resistance, which then
    // uses the answer.
    if (d.ZFEED < 1.0f) screen.ask_feeder_impedance(d);
    compute_input_resistance(d);

    out.text("Characteristic Z of Feedline = ").templ(d.ZFEED, "###").text(" ohms").end_line();
    // The tubing lines appear only for an O.D. of at least 0.01; a smaller value counts as none
    // given.
    if (d.TUBOD >= 0.01f) {
        out.text("Feedline tubing O.D. = ");
        if (metric) out.templ(metres(d.TUBOD), "#.###").text(" m");
        else out.number(d.TUBOD).text(" inches");
        out.end_line();
        if (d.SQ_s == "Y") out.line("Square tubing used in feedline");
        out.text("Feedline spacing = ");
        length(out, metric, d.FEEDSP, "#.###", "#.###");
        out.end_line();
    }
    out.text("Ave. Z of front dipole = ").templ(d.ZFRONT, "###.#").text(" ohms").end_line();
    out.text("Ave. Z of rear dipole = ").templ(d.ZREAR, "###.#").text(" ohms").end_line();
    out.text("Mean Spacing Factor = ").templ(d.SIGMAP, "#.###").end_line();
    out.text("Input Resistance = ").templ(d.RIN, "###").text(" ohms").end_line();
    out.line("  ");
}

void estimate_lines(Channel& out, Design& d, ReportScreen& screen) {
    out.text("TAU = ").templ(d.TAU, "#.##").end_line();
    out.text("SIGMA = ").templ(d.SIGMA, "#.##").end_line();
    // An empty message means no limit was met; a message goes only to the screen, never to out.
    const std::string_view message = gain_limit_message(estimate_gain(d));
    if (!message.empty()) screen.gain_limit_message(message);
    // The boom length in feet and the two length-to-diameter ratios always
    // follow the table just computed: values held from an earlier design (or
    // from a boom length typed before this one) would describe another array.
    d.BLFT = feet(d.BL);
    d.LDREAR = rear_ratio(d);
    d.LDFRONT = front_ratio(d);

    out.text("Approximate Gain = ").number(d.GAIN).text(" dBi").text(" ( ");
    out.number(gain_dbd(d)).text(" dBd )").end_line();
    out.text("Front-to-Back = ").number(front_to_back_low(d)).text(" to ");
    out.number(front_to_back_high(d)).text(" dB").end_line();
}

void summary_lines(Channel& out, const Design& d, bool metric) {
    out.text("Number of Elements = ").number(d.N).end_line();
    out.text("Boomlength = ");
    if (metric) out.templ(metres(d.BL), "##.###").text(" m");
    else out.templ(d.BL, "###.###").text(" inches ( ").templ(d.BLFT, "##.#").text(" feet )");
    out.end_line();
    out.text("Rear-Element Diameter = ");
    if (metric) out.templ(metres(d.DREAR), "#.###").text(" m");
    else out.templ(d.DREAR, "#.###").text(" inches");
    out.text(" ,L/D = ").templ(d.LDREAR, "###.#").end_line();
    out.text("Front-Element Diameter = ");
    if (metric) out.templ(metres(d.DFRONT), "#.###").text(" m");
    else out.templ(d.DFRONT, "#.###").text(" inches");
    out.text(" ,L/D = ").templ(d.LDFRONT, "###.#").end_line();
    out.text("Lowest Frequency = ").number(d.F1).text(" MHz").end_line();
    out.text("Highest Frequency = ").number(d.FH).text(" MHz").end_line();
    // The advice line appears only when termination_recommended holds for this design.
    if (termination_recommended(d)) out.line(kTerminationAdvice);
    out.line("  ");
}

}  // namespace

// P and A, in either case, choose the printer.
bool report_on_printer(std::string_view pv) { return pv == "P" || pv == "p" || pv == "A" || pv == "a"; }

void write_design_report(Channel& out, Design& d, ReportScreen& screen, bool pauses) {
    const bool metric = d.metric();
    out.line(" ");
    out.line("Calculation of Design: ");
    out.line("  ");
    spacing_table(out, d, metric);
    // A screen report stops after the spacings and again after the lengths, before any feeder
    // question.
    if (pauses) screen.pause(d);
    out.line("  ");
    length_table(out, d, metric);
    if (pauses) screen.pause(d);
    feeder_lines(out, d, metric, screen);
    estimate_lines(out, d, screen);
    summary_lines(out, d, metric);
    d.HAVECALC = true;
}

}  // namespace veldar
