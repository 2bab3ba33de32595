/*
 * Runs the C key. It first checks that the parameters exist and that the element count is whole.
 * It then computes and prints spacings and positions, pauses, and computes and prints lengths with
 * the length-to-diameter ratios. It hands on to the feeder and impedance step only when the front
 * ratio is large enough. The computed values are written into the Design, and the steps depend on
 * each other's results, so their order matters.
 */
#include "design/calculate_screen.h"

#include <string>

#include "calc/design_checks.h"
#include "calc/element_table.h"
#include "calc/units.h"
#include "core/checked_math.h"
#include "design/feeder_screen.h"
#include "format/free_format.h"
#include "format/template_format.h"
#include "ui/guards.h"
#include "ui/input.h"

namespace veldar {
namespace {

// Two-wide field, so 3 prints as " 3" and the row reads "D( 3)", lined up with the literal " L(
// 1)".
std::string index_text(int i) { return template_format(static_cast<float>(i), "##"); }

void print_spacings(Console& con, const Design& d, bool metric) {
    // NS and N are floats; loop_limit gives the last index the loop runs to.
    const int last = loop_limit(d.NS);
    for (int i = 1; i <= last; ++i) {
        std::string row = " D(" + index_text(i) + ") = ";
        if (metric)
            row += template_format(metres(d.D(i)), "##.###") + " m     " + "    " +
                   template_format(metres(d.X(i)), "##.###") + " m";
        else
            row += template_format(d.D(i), "###.###") + " inches" + "    " + template_format(d.X(i), "###.###") +
                   " inches";
        con.print_line(row);
    }
}

void print_lengths(Console& con, const Design& d, bool metric) {
    std::string first = " L( 1) = ";
    if (metric) first += template_format(metres(d.L(1)), "##.###") + " m,  Length/Dia. = ";
    else first += template_format(d.L(1), "###.###") + " inches,  Length/Dia. = ";
    con.print_line(first + template_format(d.LDREAR, "###.#"));
    const int last = loop_limit(d.N);
    for (int i = 2; i <= last; ++i) {
        std::string row = " L(" + index_text(i) + ") = ";
        if (metric) row += template_format(metres(d.L(i)), "##.###") + " m";
        else row += template_format(d.L(i), "###.###") + " inches";
        con.print_line(row);
    }
}

}  // namespace

void run_calculation(Console& con, Design& d, Answers& a) {
    con.cls();
    if (!d.HAVEPARAMS) {
        must_enter_parameters_first(con);
        return;
    }
    // A count that is not whole is refused before anything is computed or printed.
    if (!whole_element_count(d)) {
        refuse_design(con, kWholeElementCount);
        return;
    }
    const bool metric = d.metric();

    con.print_line(" Calculation of Design: ");
    con.print_line("  ");
    con.print_line(" Element Spacing:          Cumulative Spacing:     ");
    compute_spacings(d);
    // Positions are computed from the spacings, so compute_spacings must run first.
    compute_positions(d);
    print_spacings(con, d, metric);
    con.print_line("  ");
    // LDREAR is printed on the L(1) line of print_lengths, so it must be set before that call.
    d.LDREAR = rear_ratio(d);
    wait_for_enter(con, " PRESS ENTER TO CONTINUE:");
    con.print_line("  ");

    compute_lengths(d);
    print_lengths(con, d, metric);
    d.LDFRONT = front_ratio(d);
    con.print_line(" Front Length/Diameter = " + template_format(d.LDFRONT, "###.#"));
    con.print_line("  ");
    con.print_line(" Cumulative Element Length = " + free_format(d.LSUM) + " inches or " + free_format(metres(d.LSUM)) +
                   " meters");

    // The check comes after the table is printed, so the user sees the lengths of a refused
    // design. No feeder step runs in that case.
    if (d.LDFRONT < kSmallestFrontLengthToDiameter) {
        refuse_design(con, kFrontDiameterTooLarge);
        return;
    }
    run_feeder_and_impedance(con, d, a);
}

}  // namespace veldar
