/*
 * Shows the refusal messages shared by the activities: each prints its line and a blank line, then
 * waits for Enter through wait_for_enter, so F1 or F10 pressed meanwhile takes effect after Enter.
 */
#include "ui/guards.h"

#include <string>

#include "ui/input.h"

namespace veldar {

void must_enter_parameters_first(Console& con) {
    con.print_line(" You must enter design parameters first.");
    con.print_line(" ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

void must_calculate_before_saving(Console& con) {
    con.print_line(" You must calculate the design before you save it.");
    con.print_line(" ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

void must_calculate_before_viewing(Console& con) {
    con.print_line(" You must calculate the design before you view it.");
    con.print_line(" ");
    // This is the only refusal prompt with Prompt::QuestionMark, so "? " follows its text.
    wait_for_enter(con, "Press 'ENTER' to return to the Main Menu.", Prompt::QuestionMark);
}

void refuse_design(Console& con, std::string_view message) {
    con.print_line(message);
    con.print_line(" ");
    wait_for_enter(con, "Press 'ENTER' to return to Main Menu: ");
}

}  // namespace veldar
