#include "shell/app.h"

#include "core/failure.h"
#include "shell/screens.h"
#include "ui/events.h"

namespace veldar {
namespace {

Next show(Next screen, Console& con, Design& d, Answers& a, const Activities& activities) {
    switch (screen) {
        case Next::Title: return title_screen(con, a);
        case Next::Instructions: return help_pages(con, a, false);
        case Next::Help: return help_pages(con, a, true);
        case Next::Metric: return metric_question(con, d);
        case Next::MainMenu: return main_menu(con, d, a, activities);
        case Next::Exit: return exit_screen(con, a);
        case Next::End: break;
    }
    return Next::End;
}

}  // namespace

void run_program(Console& con, Design& d, Answers& a, const Activities& activities) {
    start_up(con, d, a);
    Next next = Next::Title;
    while (next != Next::End) {
        try {
            next = show(next, con, d, a, activities);
        } catch (const HelpEvent&) {
            next = Next::Help;
        } catch (const MenuEvent&) {
            next = Next::MainMenu;
        } catch (const ExitEvent&) {
            next = Next::Exit;
        } catch (const RuntimeFailure&) {
            // The run-time failure: abandon the activity silently; the record
            // keeps what it holds. Anything else is a fault of the program and
            // ends the run, so that no test can mistake it for a recovery.
            next = Next::MainMenu;
        }
    }
}

void run_session(Console& con, Design& d, Answers& a) {
    try {
        run_program(con, d, a);
    } catch (const InputExhausted&) {
    }
}

}  // namespace veldar
