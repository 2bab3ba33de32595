/*
 * Runs the save menu once a calculation exists. Without HAVECALC it shows the guard message and
 * returns. Otherwise it prints the menu and waits for one of five keys, each of which hands the
 * whole dialogue to one writer or returns.
 */
#include "files/save_menu.h"

#include <string_view>

#include "files/save_screens.h"
#include "ui/guards.h"
#include "ui/input.h"

namespace veldar {
namespace {

constexpr std::string_view kMenuRows[] = {
    "  ",
    "                          VELDAR  SAVE  MENU",
    "  ",
    "  ",
    "                    Save as VELDAR file          = L",
    "  ",
    "                    Save as NEC for Wires file   = W",
    " ",
    "                    Save as AO / MN  file        = A",
    "  ",
    "                    Save as NEC-2 (NEC81) file   = N",
    "  ",
    "                    Return to Main Menu          = M",
};

}  // namespace

void run_save(Console& con, Design& d, Answers& a) {
    con.cls();
    if (!d.HAVECALC) {
        must_calculate_before_saving(con);
        return;
    }
    for (std::string_view r : kMenuRows) con.print_line(r);
    // Any key outside L, W, A, N and M is read into SV_s and ignored.
    for (;;) {
        a.SV_s = poll_key(con);
        if (is_key(a.SV_s, 'L')) return save_lpa_file(con, d, a);
        if (is_key(a.SV_s, 'W')) return save_nec_wires_file(con, d, a);
        if (is_key(a.SV_s, 'A')) return save_ao_mn_file(con, d, a);
        if (is_key(a.SV_s, 'N')) return save_nec_deck(con, d, a);
        if (is_key(a.SV_s, 'M')) return;
    }
}

}  // namespace veldar
