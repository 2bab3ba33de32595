/*
 * Finishes parameter entry for the two entry paths. Each path derives the remaining geometry, with
 * printing between the steps, runs the gain estimate, and prints its gain. The boom path also
 * prints front-to-back. Every derive call runs before the line that prints its result, and gain is
 * printed only after run_gain_estimate. finish marks the parameters as present and waits for
 * Enter.
 */
#include "design/derivation_summary.h"

#include <string>

#include "calc/derivation.h"
#include "calc/gain_chart.h"
#include "calc/units.h"
#include "design/gain_estimate_screen.h"
#include "format/free_format.h"
#include "format/template_format.h"
#include "ui/input.h"

namespace veldar {
namespace {

void print_first_spacing(Console& con, const Design& d) {
    con.print_line("Initial Spacing D(1) = " + (d.metric() ? template_format(metres(d.D(1)), "###.#") + " meters"
                                                           : template_format(d.D(1), "###.###") + " inches"));
}

void print_longest_element(Console& con, const Design& d, const char* inch_template) {
    con.print_line("Longest Element L(1) = " + (d.metric() ? template_format(metres(d.L(1)), "###.###") + " meters"
                                                           : template_format(d.L(1), inch_template) + " inches"));
}

void print_gain(Console& con, const Design& d) {
    // The same gain is shown in dBi from GAIN and in dBd through gain_dbd.
    con.print_line("Approx. Gain = " + free_format(d.GAIN) + " dBi" + " ( " + free_format(gain_dbd(d)) + " dBd )");
}

void print_front_to_back(Console& con, const Design& d) {
    con.print_line("Front-to-Back = " + free_format(front_to_back_low(d)) + " to " +
                   free_format(front_to_back_high(d)) + " dB");
}

void finish(Console& con, Design& d) {
    con.print_line("  ");
    // HAVEPARAMS is set only here, so run_calculation refuses a design until one of these
    // summaries has finished.
    d.HAVEPARAMS = true;
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

}  // namespace

void show_boom_path_summary(Console& con, Design& d) {
    derive_first_spacing_from_boom(d);
    con.print_line("TAU = " + template_format(d.TAU, "#.##"));
    // Only a warning: the derivation goes on with that TAU.
    if (d.TAU < kLowestUsableTau) con.print_line(" TAU is outside of useable range  -  please select more elements.");
    print_first_spacing(con, d);
    // Both derivations run before L(1) and SIGMA are printed below.
    derive_longest_element(d);
    derive_sigma(d);
    print_longest_element(con, d, "###.###");
    con.print_line("SIGMA = " + template_format(d.SIGMA, "#.##"));
    run_gain_estimate(con, d);
    print_gain(con, d);
    print_front_to_back(con, d);
    finish(con, d);
}

void show_tau_path_summary(Console& con, Design& d) {
    con.print_line("Number of Elements = " + free_format(d.N));
    derive_longest_element(d);
    derive_boom_from_tau(d);
    if (d.metric()) {
        con.print_line("Boomlength = " + template_format(metres(d.BL), "###.#") + " meters");
    } else {
        con.print_line("Boomlength = " + template_format(d.BL, "###.###") + " inches");
        con.print_line("           = " + template_format(d.BLFT, "###.#") + " feet");
    }
    // The check uses BLFT in both unit systems, although feet are printed only for inches.
    if (d.BLFT > kLongestPracticalBoomFeet) con.print_line(" Boom length is impractical!!");
    con.print_line("TAU = " + free_format(d.TAU));
    con.print_line("SIGMA = " + free_format(d.SIGMA));
    run_gain_estimate(con, d);
    print_gain(con, d);
    print_first_spacing(con, d);
    // This path prints L(1) with a wider integer part and two decimals, unlike the boom path's
    // three.
    print_longest_element(con, d, "####.##");
    finish(con, d);
}

}  // namespace veldar
