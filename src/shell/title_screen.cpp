#include <string>
#include <string_view>

#include "shell/screens.h"
#include "ui/input.h"

namespace veldar {

void start_up(Console& con, Design& d, Answers& a) {
    con.cls();
    a = Answers{};
    d.HAVEPARAMS = false;
    d.HAVECALC = false;
    con.cls();  // the 640 x 350 mode, colour 15 on 9, comes up cleared
    start_up_values(d);
}

Next title_screen(Console& con, Answers& a) {
    constexpr std::string_view rows[] = {
        "  ",
        "                         Orrinfield Antenna Software",
        "                             Box 4417, Harlow Creek 58031",
        "  ",
        "  ",
        "  ",
        "                      Log-Periodic Antenna Design 2.3",
        "                                   2-21-96  ",
        "  ",
        "",
        "",
        "",
        "",
        "   ",
        "",
        "   ",
        "                      DO YOU NEED INSTRUCTIONS? (Y/N)?",
        "   ",
    };
    for (std::string_view r : rows) con.print_line(r);
    for (;;) {
        a.INSTR_s = "";  // the latest poll, should F1 interrupt it
        a.INSTR_s = poll_key(con);
        if (is_key(a.INSTR_s, 'Y')) return Next::Instructions;
        if (is_key(a.INSTR_s, 'N')) return Next::Metric;
    }
}

Next metric_question(Console& con, Design& d) {
    con.cls();
    con.locate(2, 1);
    {
        // "y" is kept as "Y", also when an event key pressed during the line
        // leads elsewhere once the answer is stored.
        struct UpperY {
            std::string& m;
            ~UpperY() {
                if (m == "y") m = "Y";
            }
        } upper_y{d.M_s};
        input_string(con, "Do you wish to use metric dimensions? (Y/N)", d.M_s);
    }
    return Next::MainMenu;
}

}  // namespace veldar
