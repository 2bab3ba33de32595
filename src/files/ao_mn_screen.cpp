#include "writers/ao_mn_file.h"
#include "files/save_screens.h"
#include "platform/atomic_file.h"
#include "ui/input.h"

namespace veldar {

void save_ao_mn_file(Console& con, Design& d) {
    con.cls();
    con.print_line("Saving Design as 'AO - Antenna Optimizer' input file.");
    con.print_line("  ");
    input_string(con, "Enter AO file name (e.g. LP1330.ANT):    ", d.AOF_s);
    AtomicFile file(d.AOF_s);
    input_string(con, "Enter short description of LP: ", d.AODESC_s);
    d.AOGND_s = "FREE SPACE ";
    input_number(con, "Enter Frequency (MHz): ", d.FMODEL);
    input_number(con, "Enter feeder center-to-center spacing in inches: ", d.FEEDCC);
    input_number(con, "Enter feeder tubing diameter in inches: ", d.FEEDTD);
    const bool terminated = ask_termination(con, d);
    file.commit(ao_mn_file(d, terminated));
    con.print_line("  ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

}  // namespace veldar
