#include "core/checked_math.h"
#include "writers/nec_deck.h"
#include "files/save_screens.h"
#include "platform/atomic_file.h"
#include "ui/input.h"

namespace veldar {

void save_nec_deck(Console& con, Design& d) {
    con.cls();
    input_string(con, "Do you require commas to separate data (Y/N): ", d.ANSK_s);
    const NecSeparator sep = is_yes(d.ANSK_s) ? NecSeparator::Commas : NecSeparator::Spaces;
    con.cls();
    con.print_line(sep == NecSeparator::Commas ? "Saving Design as NEC input file (commas separating data)"
                                               : "Saving Design as NEC input file (spaces separating data)");
    con.print_line("  ");
    input_string(con, "Enter NEC file name ( e.g. LP1330.NEC ):    ", d.NECF_s);
    con.print_line("  ");
    AtomicFile file(d.NECF_s);
    input_string(con, "Enter short description (Comment Line 1):  ", d.CM1_s);
    input_string(con, "Enter frequency range and number of elements (CM):  ", d.CM2_s);
    input_string(con, "Enter 'TAU' and 'SIGMA' (CM):  ", d.CM3_s);
    input_string(con, "Enter name and date (CE):  ", d.CE_s);
    input_number(con, "Enter Frequency (MHz) for NEC model:  ", d.FMODEL);
    d.NS = single(static_cast<double>(d.N) - 1.0);
    file.commit(nec_deck(d, sep));
    con.print_line("  ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

}  // namespace veldar
