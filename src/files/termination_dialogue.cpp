#include "calc/element_table.h"
#include "files/save_screens.h"
#include "ui/input.h"

namespace veldar {

bool ask_termination(Console& con, Design& d, Answers& a) {
    if (termination_recommended(d)) {
        con.print_line(kTerminationAdvice);
        con.print_line(" ");
    }
    input_string(con, "Add rear termination to antenna? (Y/N)", a.TERM_s);
    if (a.TERM_s == "N" || a.TERM_s == "n") return false;
    for (;;) {
        input_number(con, "Enter distance between short and rear element (inches):", a.SHORTD);
        if (a.SHORTD < 1.0f) {
            con.print_line("Short distance must be positive and greater than 1 inch.");
        } else if (static_cast<double>(a.SHORTD) > static_cast<double>(d.L(1)) / 4.0) {
            con.print_line("Short should be less than one-eigth wavelength at F(1).");
        } else {
            return true;
        }
    }
}

}  // namespace veldar
