/*
 * Draws the main menu and the exit screen, and sends each menu key to its activity.
 * standard_activities binds the program's own activity functions to the Activities slots.
 * main_menu calls whatever table it is given. It polls until one of D, E, C, S, R, P or Q comes,
 * in either case. It runs the matching activity once and returns MainMenu, so the top-level loop
 * clears and redraws the menu afterwards. Q instead leads to the exit screen, which waits for E or
 * C.
 */
#include <string_view>

#include "design/calculate_screen.h"
#include "design/entry_dialogue.h"
#include "design/review_screen.h"
#include "files/recall.h"
#include "files/save_menu.h"
#include "report/print_view_menu.h"
#include "shell/screens.h"
#include "ui/guards.h"
#include "ui/input.h"

namespace veldar {
namespace {

// The text rows are printed first; the lines of kSketch are then drawn on the same screen after
// them.
constexpr std::string_view kMenuRows[] = {
    "                             VELDAR 2.3   MAIN MENU",
    "",
    "                    Enter Design Parameters            =   D",
    "",
    "                    Edit / Review Parameters           =   E",
    "",
    "                    Calculate Design                   =   C",
    "",
    "                    Save Design                        =   S",
    "",
    "                    Recall Design  ( .LPA files only)  =   R",
    "",
    "                    Print / View Design                =   P",
    "",
    "                    Quit Program                       =   Q",
    "",
    "             L(1) ",
    "                 D(1)                                     TAU=L(2)/L(1) ",
    "             L(2) ",
    "                 D(2) ",
    "             L(3)                                         SIGMA=D(1)/(2*L(1))   ",
    "                 D(3) ",
    "             L(4) ",
};

// The four-element sketch beside the labels: element halves either side of
// the gap at x = 310..330, then the crossed feeder between them.
constexpr int kSketch[14][4] = {
    {190, 230, 310, 230}, {330, 230, 450, 230}, {203, 260, 310, 260}, {330, 260, 437, 260}, {215, 287, 310, 287},
    {330, 287, 425, 287}, {226, 311, 310, 311}, {330, 311, 414, 311}, {310, 230, 330, 260}, {330, 230, 310, 260},
    {310, 260, 330, 287}, {330, 260, 310, 287}, {310, 287, 330, 311}, {330, 287, 310, 311},
};

}  // namespace

// The table is built once as a function-local static, so the returned reference stays valid for
// the whole run. Its initialisers follow the field order of Activities: enter, review, calculate,
// save, recall, print_view.
const Activities& standard_activities() {
    static constexpr Activities standard{
        run_parameter_entry, run_review_screen, run_calculation, run_save, run_recall, run_print_view,
    };
    return standard;
}

Next main_menu(Console& con, Design& d, Answers& a, const Activities& activities) {
    // The menu is cleared and drawn once per call; an unrecognised key does not redraw it.
    con.cls();
    for (std::string_view r : kMenuRows) con.print_line(r);
    for (const auto& l : kSketch) con.line(l[0], l[1], l[2], l[3]);
    for (;;) {
        // poll_key acts on F1 and F10 at once. F1, or F10 answered M or E, throws before anything
        // is stored here. An F10 answered otherwise goes back to polling.
        a.K_s = poll_key(con);
        const std::string& k = a.K_s;
        // is_key matches only a one-character poll string, upper or lower case, so a longer poll
        // string falls through to the final branch.
        if (is_key(k, 'D')) {
            activities.enter(con, d, a);
        } else if (is_key(k, 'E')) {
            // E clears the screen before the check. Without parameters it shows the refusal and
            // waits for Enter, and the review activity is not called. D, C, S, R and P call their
            // activity with no check here.
            con.cls();
            if (!d.HAVEPARAMS) must_enter_parameters_first(con);
            else activities.review(con, d, a);
        } else if (is_key(k, 'C')) {
            activities.calculate(con, d, a);
        } else if (is_key(k, 'S')) {
            activities.save(con, d, a);
        } else if (is_key(k, 'R')) {
            activities.recall(con, d, a);
        } else if (is_key(k, 'P')) {
            activities.print_view(con, d, a);
        } else if (is_key(k, 'Q')) {
            return Next::Exit;
        } else {
            // Any other key is ignored and the poll repeats with the menu as drawn.
            continue;
        }
        // Reached only after an activity returns normally. An exception from an activity passes
        // through to the top-level loop instead.
        return Next::MainMenu;
    }
}

Next exit_screen(Console& con, Answers& a) {
    constexpr std::string_view rows[] = {
        " ",
        "If you have suggestions or corrections for this software - ",
        "  please write to the VELDAR team, Orrinfield Antenna Software",
        "  Telephone (555) 010-4417      Fax (555) 010-4418",
        "  E-mail: veldar-support@orrinfield.example",
        "  ",
        "You can obtain more information on NEC (Numerical Electromagnetics ",
        "Code) from the following: ",
        "  World Wide Web:  http://nec.orrinfield.example/",
        "  Anonymous ftp:   ftp.orrinfield.example      (directory /pub/nec)",
        "  Anonymous ftp:   ftp.nec-archive.example     (directory /pub/nec2)",
        " ",
        "  NEC mailing list, subscriptions:  nec-list-request@nec-archive.example",
        "  NEC mailing list, postings:       nec-list@nec-archive.example",
        " ",
        " PRESS  'E' TO EXIT  OR  'C' TO GO BACK TO MAIN MENU",
    };
    con.cls();
    for (std::string_view r : rows) con.print_line(r);
    for (;;) {
        // The answer is kept in QUIT_s. Every key other than E or C is ignored. F10 answered E
        // here throws ExitEvent, which shows this screen again.
        a.QUIT_s = poll_key(con);
        if (is_key(a.QUIT_s, 'E')) {
            con.cls();
            // End stops the top-level loop in run_program, so the run finishes on a cleared
            // screen.
            return Next::End;
        }
        if (is_key(a.QUIT_s, 'C')) return Next::MainMenu;
    }
}

}  // namespace veldar
