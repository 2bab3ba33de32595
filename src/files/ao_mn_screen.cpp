/*
 * Writes the design as an AO input file. The file is created as soon as its name is typed. Then
 * come the description, the frequency, the feeder spacing and the tubing diameter. The termination
 * answer decides the file's shape, and the whole file is committed at once.
 */
#include "files/save_screens.h"
#include "platform/atomic_file.h"
#include "ui/input.h"
#include "writers/ao_mn_file.h"

namespace veldar {

void save_ao_mn_file(Console& con, Design& d, Answers& a) {
    con.cls();
    con.print_line("Saving Design as 'AO - Antenna Optimizer' input file.");
    con.print_line("  ");
    input_string(con, "Enter AO file name (e.g. LP1330.ANT):    ", a.AOF_s);
    AtomicFile file(a.AOF_s);
    input_string(con, "Enter short description of LP: ", a.AODESC_s);
    // The ground is fixed; no prompt asks for it.
    a.AOGND_s = "FREE SPACE ";
    ask_positive(con, "Enter Frequency (MHz): ", a.FMODEL, kFrequencyRefusal);
    ask_positive(con, "Enter feeder center-to-center spacing in inches: ", a.FEEDCC, kFeederSpacingRefusal);
    input_number(con, "Enter feeder tubing diameter in inches: ", a.FEEDTD);
    const bool terminated = ask_termination(con, d, a);
    file.commit(ao_mn_file(d, a, terminated));
    con.print_line("  ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

}  // namespace veldar
