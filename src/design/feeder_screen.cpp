/*
 * Finishes the calculation after the element table. It waits for Enter, works out the dipole
 * impedances and refuses the design if the front dipole's impedance is not positive. Otherwise it
 * asks for a feeder impedance until feeder_check accepts one, then works out the input resistance.
 * It prints the impedance summary, the balun advice and, when the risk check says so, a resonance
 * warning. Finally it marks the design calculated and offers the feedline utility.
 */
#include "design/feeder_screen.h"

#include <string>
#include <string_view>

#include "calc/design_checks.h"
#include "calc/impedance.h"
#include "core/checked_math.h"
#include "design/calculate_screen.h"
#include "design/feedline_screen.h"
#include "format/template_format.h"
#include "ui/guards.h"
#include "ui/input.h"

namespace veldar {
namespace {

// Printed line by line, only when anomalous_resonance_risk holds for the design.
constexpr std::string_view kWarning[] = {
    " WARNING: An anomalous resonance may occur within the frequency range.",
    " For more information see IEEE Trans. Antennas and Prop. Vol AP-34, ",
    " No. 12, Dec. 1986 pp. 1404-1410.  Use a higher 'TAU', a higher Z feeder,",
    " or a short boomlength with a rear termination to reduce these effects.",
    " ",
};

// Shared by the refusal and the summary; ZFRONT is read here, so compute_dipole_impedances must
// have run first.
std::string front_dipole_line(const Design& d) {
    return " Ave. Z of front dipole = " + template_format(d.ZFRONT, "###.#") + " ohms";
}

// Ask for the feeder impedance until it suits the frequency range.
void ask_feeder_impedance(Console& con, Design& d) {
    // The only way out is an empty problem string; each refusal is printed and the same prompt
    // comes again.
    for (;;) {
        input_number(con, " ENTER Characteristic Z of feeder (80-500): ", d.ZFEED);
        const std::string_view problem = feeder_check(d);
        if (problem.empty()) return;
        con.print_line(problem);
    }
}

}  // namespace

void run_feeder_and_impedance(Console& con, Design& d, Answers& a) {
    wait_for_enter(con, " PRESS ENTER TO CONTINUE:");
    compute_dipole_impedances(d);

    // A front dipole without a positive impedance has no input resistance
    // whatever the feeder: say so before asking for one.
    if (!(d.ZFRONT > 0.0f)) {
        con.print_line(front_dipole_line(d));
        refuse_design(con, kFrontDiameterTooLarge);
        return;
    }

    con.print_line(" Optimum feeder Z is 200 ohms");
    ask_feeder_impedance(con, d);
    compute_input_resistance(d);

    con.print_line(front_dipole_line(d));
    con.print_line(" Ave. Z of rear dipole = " + template_format(d.ZREAR, "###.#") + " ohms");
    con.print_line(" Mean Spacing Factor = " + template_format(d.SIGMAP, "#.###"));
    con.print_line(" ");
    con.print_line(" Input Resistance = " + template_format(d.RIN, "###") + " ohms");
    con.print_line("  ");
    con.print_line(balun_advice(d.RIN));
    con.print_line(" ");
    if (anomalous_resonance_risk(d))
        for (std::string_view line : kWarning) con.print_line(line);

    // Reached only on the full path: the refusal above returns before this, so a refused design is
    // not marked calculated here.
    d.HAVECALC = true;

    con.print_line(" Do you wish to calculate geometry of the feedline (Y/N)");
    // Keys other than Y and N are read into ANSK_s and dropped.
    for (;;) {
        a.ANSK_s = poll_key(con);
        if (is_key(a.ANSK_s, 'Y')) {
            run_feedline_utility(con, d);
            return;
        }
        if (is_key(a.ANSK_s, 'N')) {
            con.print_line(" ");
            wait_for_enter(con, " PRESS ENTER TO CONTINUE:");
            return;
        }
    }
}

}  // namespace veldar
