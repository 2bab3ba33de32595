/*
 * Writes the design as a NEC for Wires file. The name comes first and creates the file, followed
 * by the description, the frequency, an optional forward sweep and the rear termination. The sweep
 * and termination choices reach the writer as a WiresShape.
 */
#include "core/checked_math.h"
#include "files/save_screens.h"
#include "platform/atomic_file.h"
#include "ui/input.h"
#include "writers/nec_wires_file.h"

namespace veldar {

void save_nec_wires_file(Console& con, Design& d, Answers& a) {
    con.cls();
    con.print_line("Saving Design as 'NEC for Wires' input file.");
    con.print_line("  ");
    input_string(con, "Enter NW file name (e.g. LP1330.ANT):    ", a.NWF_s);
    AtomicFile file(a.NWF_s);
    input_string(con, "Enter short description of LP: ", a.NWDESC_s);
    a.NWGND_s = "FREE SPACE SYMMETRIC";
    ask_positive(con, "Enter Frequency (MHz): ", a.FMODEL, kFrequencyRefusal);
    input_string(con, "Sweep elements forward? (Y/N) ", a.SWEEP_s);
    // Only "y" is folded to "Y"; any other answer, such as "yes", means no sweep.
    if (a.SWEEP_s == "y") a.SWEEP_s = "Y";
    WiresShape shape;
    shape.swept = a.SWEEP_s == "Y";
    if (shape.swept) input_number(con, "Enter forward sweep angle in degrees:  ", a.SWANG);
    shape.terminated = ask_termination(con, d, a);
    // With a termination NS keeps the value it already had; without one it is N minus one.
    if (!shape.terminated) d.NS = single(static_cast<double>(d.N) - 1.0);
    file.commit(nec_wires_file(d, a, shape));
    con.print_line("  ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

}  // namespace veldar
