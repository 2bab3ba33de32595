/*
 * Runs the parameter-entry dialogue. It asks for the band and the diameters, then follows either
 * the TAU and SIGMA path or the element-count and boom-length path, and ends in the matching
 * summary. Each question repeats until its check returns an empty message, and any message is
 * printed before the question is asked again. Metric entries are converted to inches as soon as
 * they are read, so the checks and derivations always see inches.
 */
#include "design/entry_dialogue.h"

#include <string_view>

#include "calc/derivation.h"
#include "calc/design_checks.h"
#include "calc/units.h"
#include "core/checked_math.h"
#include "design/derivation_summary.h"
#include "format/template_format.h"
#include "ui/input.h"

namespace veldar {
namespace {

// Widens a stored single so that a product is computed in double and rounded once by single.
double dbl(float v) { return static_cast<double>(v); }

void ask_lowest_frequency(Console& con, Design& d) {
    for (;;) {
        // Cleared on every pass, so a new lowest frequency invalidates any earlier calculation.
        d.HAVECALC = false;
        input_number(con, "Enter Lowest Frequency (MHz):", d.F1);
        const std::string_view problem = lowest_frequency_check(d);
        if (problem.empty()) return;
        con.print_line(problem);
    }
}

void ask_highest_frequency(Console& con, Design& d) {
    for (;;) {
        input_number(con, "Enter Highest Frequency (MHz):", d.FH);
        const std::string_view problem = highest_frequency_check(d);
        if (problem.empty()) return;
        con.print_line(problem);
    }
}

void ask_diameters(Console& con, Design& d) {
    for (;;) {
        if (d.metric()) {
            input_number(con, "Enter average front-element diameter (mm):", d.DFRONT);
            input_number(con, "Enter average rear-element diameter (mm):", d.DREAR);
            input_number(con, "Enter average LP element diameter (mm):", d.DIA);
            // Converted after all three are read, so diameter_check judges inches.
            d.DFRONT = inches_from_millimetres(d.DFRONT);
            d.DREAR = inches_from_millimetres(d.DREAR);
            d.DIA = inches_from_millimetres(d.DIA);
        } else {
            input_number(con, "Enter average front-element diameter (inches):", d.DFRONT);
            input_number(con, "Enter average rear-element diameter (inches):", d.DREAR);
            input_number(con, "Enter average LP element diameter (inches):", d.DIA);
        }
        const std::string_view problem = diameter_check(d);
        if (problem.empty()) return;
        con.print_line(problem);
    }
}

void boom_path(Console& con, Design& d) {
    con.print_line("The design will be based on the specified number of elements ");
    con.print_line("and the boom length. ");
    for (;;) {
        input_number(con, "Enter number of elements:", d.N);
        const std::string_view problem = element_count_check(d);
        if (problem.empty()) break;
        con.print_line(problem);
    }
    derive_tau_from_elements(d);
    if (d.metric()) {
        input_number(con, "Enter boomlength in meters: ", d.BL);
        d.BL = inches_from_metres(d.BL);
    } else {
        input_number(con, "Enter boomlength in inches: (Enter 0 to use Feet) ", d.BL);
    }
    // Applies in both unit systems: 0 metres converts to 0 inches, so the feet question follows
    // there too.
    if (d.BL == 0) {
        input_number(con, "Enter boomlength in feet: ", d.BLFT);
        // The feet value is multiplied in double and stored in BL as a single, in inches.
        d.BL = single(dbl(d.BLFT) * kInchesPerFoot);
    }
    show_boom_path_summary(con, d);
}

void tau_path(Console& con, Design& d) {
    for (;;) {
        do {
            // An out-of-range TAU is asked for again without any message.
            input_number(con, "Enter 'TAU' ( .76 - .98 ) :", d.TAU);
        } while (!tau_in_range(d.TAU));
        // The optimum is shown before SIGMA is asked for, as guidance.
        d.SIGOPT = optimum_sigma(d.TAU);
        con.print_line("Optimum SIGMA is: " + template_format(d.SIGOPT, "#.##"));
        do {
            input_number(con, "Enter 'SIGMA' ( .03 - .20 ) :", d.SIGMA);
        } while (!sigma_in_range(d.SIGMA));
        derive_elements_from_tau(d);
        // Too many elements sends the user back to enter both TAU and SIGMA again; a count equal
        // to kMostElements is accepted.
        if (!(d.N > kMostElements)) break;
        con.print_line(kTooManyElements);
    }
    show_tau_path_summary(con, d);
}

}  // namespace

void run_parameter_entry(Console& con, Design& d, Answers& a) {
    con.cls();
    // The title is reset only on fresh entry, not when entry starts from the review.
    d.TITLE_s = "UNTITLED DESIGN ";
    run_parameter_entry_from_review(con, d, a);
}

void run_parameter_entry_from_review(Console& con, Design& d, Answers& a) {
    ask_lowest_frequency(con, d);
    ask_highest_frequency(con, d);
    ask_diameters(con, d);
    // Runs after both frequencies and the diameters are accepted, before either path derives
    // anything.
    set_design_top_frequency(d);
    input_string(con, "Do you wish to base design on TAU and SIGMA? (Y/N)", a.TS_s);
    // Any answer that is_yes rejects takes the boom path.
    if (is_yes(a.TS_s)) tau_path(con, d);
    else boom_path(con, d);
}

}  // namespace veldar
