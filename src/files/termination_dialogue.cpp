/*
 * Holds the two question loops shared by the save writers.
 */
#include "calc/design_checks.h"
#include "calc/element_table.h"
#include "files/save_screens.h"
#include "ui/input.h"

namespace veldar {

bool ask_termination(Console& con, Design& d, Answers& a) {
    // The advice is only printed; the question follows either way.
    if (termination_recommended(d)) {
        con.print_line(kTerminationAdvice);
        con.print_line(" ");
    }
    input_string(con, "Add rear termination to antenna? (Y/N)", a.TERM_s);
    // Only an exact "N" or "n" declines; an empty or any other answer goes on to ask for the short
    // distance.
    if (a.TERM_s == "N" || a.TERM_s == "n") return false;
    for (;;) {
        input_number(con, "Enter distance between short and rear element (inches):", a.SHORTD);
        const std::string_view problem = short_distance_check(a.SHORTD, d);
        if (problem.empty()) return true;
        con.print_line(problem);
    }
}

void ask_positive(Console& con, std::string_view prompt, float& target, std::string_view refusal) {
    for (;;) {
        input_number(con, prompt, target);
        // Zero, negative values and NaN all fail this test and get the refusal.
        if (target > 0.0f) return;
        con.print_line(refusal);
    }
}

}  // namespace veldar
