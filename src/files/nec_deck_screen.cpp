/*
 * Writes the design as a NEC input deck. The first answer chooses commas or spaces as separators,
 * and the file is created once its name is typed. Four comment lines and the model frequency are
 * asked next. Then NS is set, and the deck is built and committed in one step.
 */
#include "core/checked_math.h"
#include "files/save_screens.h"
#include "platform/atomic_file.h"
#include "ui/input.h"
#include "writers/nec_deck.h"

namespace veldar {

void save_nec_deck(Console& con, Design& d, Answers& a) {
    con.cls();
    input_string(con, "Do you require commas to separate data (Y/N): ", a.ANSK_s);
    // Any yes answer gives commas; every other answer gives spaces.
    const NecSeparator sep = is_yes(a.ANSK_s) ? NecSeparator::Commas : NecSeparator::Spaces;
    con.cls();
    con.print_line(sep == NecSeparator::Commas ? "Saving Design as NEC input file (commas separating data)"
                                               : "Saving Design as NEC input file (spaces separating data)");
    con.print_line("  ");
    input_string(con, "Enter NEC file name ( e.g. LP1330.NEC ):    ", a.NECF_s);
    con.print_line("  ");
    AtomicFile file(a.NECF_s);
    input_string(con, "Enter short description (Comment Line 1):  ", a.CM1_s);
    input_string(con, "Enter frequency range and number of elements (CM):  ", a.CM2_s);
    input_string(con, "Enter 'TAU' and 'SIGMA' (CM):  ", a.CM3_s);
    input_string(con, "Enter name and date (CE):  ", a.CE_s);
    ask_positive(con, "Enter Frequency (MHz) for NEC model:  ", a.FMODEL, kFrequencyRefusal);
    // Set just before the deck is built; an N of 12 gives an NS of 11.
    d.NS = single(static_cast<double>(d.N) - 1.0);
    file.commit(nec_deck(d, a, sep));
    con.print_line("  ");
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

}  // namespace veldar
