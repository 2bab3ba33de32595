#include "design/entry_dialogue.h"

#include <string_view>

#include "calc/derivation.h"
#include "calc/units.h"
#include "core/checked_math.h"
#include "design/derivation_summary.h"
#include "format/template_format.h"
#include "ui/input.h"

namespace veldar {
namespace {

constexpr float kLowestFrequency = 2.0f;
constexpr double kHighestFrequencyRatio = 20.0;
constexpr float kLargestRearDiameter = 8.0f;   // inches
constexpr float kLargestFrontDiameter = 2.0f;  // inches
constexpr float kFewestElements = 4.0f, kMostElements = 50.0f;
constexpr float kLowestTau = 0.76f, kHighestTau = 0.98f;
constexpr float kLowestSigma = 0.03f, kHighestSigma = 0.2f;

double dbl(float v) { return static_cast<double>(v); }

void ask_lowest_frequency(Console& con, Design& d) {
    for (;;) {
        d.HAVECALC = false;
        input_number(con, "Enter Lowest Frequency (MHz):", d.F1);
        if (!(d.F1 < kLowestFrequency)) return;
        con.print_line(" Enter Frequency greater than 2 MHz.");
    }
}

void ask_highest_frequency(Console& con, Design& d) {
    for (;;) {
        input_number(con, "Enter Highest Frequency (MHz):", d.FH);
        // The quotient of the two stored singles is compared as computed.
        if (dbl(d.FH) / dbl(d.F1) > kHighestFrequencyRatio) {
            con.print_line(" Frequency Ratio exceeds 20:1");
        } else if (d.FH <= d.F1) {
            con.print_line(" Highest Frequency must be greater than lowest!!");
        } else {
            return;
        }
    }
}

void ask_diameters(Console& con, Design& d) {
    for (;;) {
        if (d.metric()) {
            input_number(con, "Enter average front-element diameter (mm):", d.DFRONT);
            input_number(con, "Enter average rear-element diameter (mm):", d.DREAR);
            input_number(con, "Enter average LP element diameter (mm):", d.DIA);
            d.DFRONT = inches_from_millimetres(d.DFRONT);
            d.DREAR = inches_from_millimetres(d.DREAR);
            d.DIA = inches_from_millimetres(d.DIA);
        } else {
            input_number(con, "Enter average front-element diameter (inches):", d.DFRONT);
            input_number(con, "Enter average rear-element diameter (inches):", d.DREAR);
            input_number(con, "Enter average LP element diameter (inches):", d.DIA);
        }
        if (d.DREAR > kLargestRearDiameter || d.DFRONT > kLargestFrontDiameter) {
            con.print_line("Element diameters are too large! ");
            continue;
        }
        return;
    }
}

void boom_path(Console& con, Design& d) {
    con.print_line("The design will be based on the specified number of elements ");
    con.print_line("and the boom length. ");
    for (;;) {
        input_number(con, "Enter number of elements:", d.N);
        if (!(d.N < kFewestElements || d.N > kMostElements)) break;
        con.print_line("The number of elements must be greater than 3 and less than 51.");
    }
    derive_tau_from_elements(d);
    if (d.metric()) {
        input_number(con, "Enter boomlength in meters: ", d.BL);
        d.BL = inches_from_metres(d.BL);
    } else {
        input_number(con, "Enter boomlength in inches: (Enter 0 to use Feet) ", d.BL);
    }
    if (d.BL == 0) {
        input_number(con, "Enter boomlength in feet: ", d.BLFT);
        d.BL = single(dbl(d.BLFT) * kInchesPerFoot);
    }
    show_boom_path_summary(con, d);
}

void tau_path(Console& con, Design& d) {
    for (;;) {
        do {
            input_number(con, "Enter 'TAU' ( .76 - .98 ) :", d.TAU);
        } while (d.TAU < kLowestTau || d.TAU > kHighestTau);
        d.SIGOPT = single(dbl(0.243f) * d.TAU - dbl(0.051f));
        con.print_line("Optimum SIGMA is: " + template_format(d.SIGOPT, "#.##"));
        do {
            input_number(con, "Enter 'SIGMA' ( .03 - .20 ) :", d.SIGMA);
        } while (d.SIGMA < kLowestSigma || d.SIGMA > kHighestSigma);
        derive_elements_from_tau(d);
        if (!(d.N > kMostElements)) break;
        con.print_line("Number of elements exceeds 50.  Please choose a lower TAU. ");
    }
    show_tau_path_summary(con, d);
}

}  // namespace

void run_parameter_entry(Console& con, Design& d, Answers& a) {
    con.cls();
    d.TITLE_s = "UNTITLED DESIGN ";
    run_parameter_entry_from_review(con, d, a);
}

void run_parameter_entry_from_review(Console& con, Design& d, Answers& a) {
    ask_lowest_frequency(con, d);
    ask_highest_frequency(con, d);
    ask_diameters(con, d);
    set_design_top_frequency(d);
    input_string(con, "Do you wish to base design on TAU and SIGMA? (Y/N)", a.TS_s);
    if (is_yes(a.TS_s)) tau_path(con, d);
    else boom_path(con, d);
}

}  // namespace veldar
