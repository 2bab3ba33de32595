/*
 * Saves the design parameters as a VELDAR file. The file is created when its name is typed and
 * filled from lpa_file in one commit. Its name is then echoed after the list of saved fields.
 */
#include "files/save_screens.h"
#include "platform/atomic_file.h"
#include "ui/input.h"
#include "writers/lpa_file.h"

namespace veldar {

void save_lpa_file(Console& con, Design& d, Answers& a) {
    con.cls();
    con.print_line("Saving Design Parameters as VELDAR file.");
    con.print_line("  ");
    input_string(con, "ENTER VELDAR FILE NAME (e.g. LP3055.LPA):   ", a.LPAF_s);
    AtomicFile file(a.LPAF_s);
    file.commit(lpa_file(d));
    con.print_line("  ");
    con.print("F1,FH,TAU,SIGMA,BL,N,D(1),L(1), and DIA saved to:   ");
    con.print_line(a.LPAF_s);
    con.print_line("  ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

}  // namespace veldar
