#include "shell/app.h"

#include <exception>

#include "ui/events.h"
#include "shell/screens.h"

namespace veldar {
namespace {

Next show(Next screen, Console& con, Design& d, const Activities& activities) {
    switch (screen) {
        case Next::Title: return title_screen(con, d);
        case Next::Instructions: return help_pages(con, d, false);
        case Next::Help: return help_pages(con, d, true);
        case Next::Metric: return metric_question(con, d);
        case Next::MainMenu: return main_menu(con, d, activities);
        case Next::Exit: return exit_screen(con, d);
        case Next::End: break;
    }
    return Next::End;
}

}  // namespace

void run_program(Console& con, Design& d, const Activities& activities) {
    start_up(con, d);
    Next next = Next::Title;
    while (next != Next::End) {
        try {
            next = show(next, con, d, activities);
        } catch (const HelpEvent&) {
            next = Next::Help;
        } catch (const MenuEvent&) {
            next = Next::MainMenu;
        } catch (const ExitEvent&) {
            next = Next::Exit;
        } catch (const std::exception&) {
            // The run-time failure (and anything the standard library throws):
            // abandon the activity silently; the record keeps what it holds.
            next = Next::MainMenu;
        }
    }
}

void run_session(Console& con, Design& d) {
    try {
        run_program(con, d);
    } catch (const InputExhausted&) {
    }
}

}  // namespace veldar
