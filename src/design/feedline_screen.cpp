/*
 * Works out the centre-to-centre spacing of a two-tube feedline for the design's feeder impedance.
 * It draws the sketch and asks whether the tubing is square. It then asks for the tube size in
 * millimetres or inches, according to the design's units, and keeps the size in inches in TUBOD.
 * The spacing goes into FEEDSP, and both values are printed back in the same units.
 */
#include "design/feedline_screen.h"

#include <string>

#include "calc/feedline.h"
#include "calc/units.h"
#include "core/checked_math.h"
#include "format/free_format.h"
#include "format/template_format.h"
#include "ui/input.h"

namespace veldar {
namespace {

// The two tubes in section with their field lines, above the title.
void draw_sketch(Console& con) {
    // Fixed screen coordinates; nothing drawn here depends on the design.
    con.line(190, 50, 310, 50);
    con.line(330, 75, 450, 75);
    con.circle(320, 50, 10);
    con.circle(320, 75, 10);
    con.line(318, 42, 358, 2);
    con.line(330, 50, 379, 1);
    con.line(318, 67, 383, 2);
    con.line(332, 75, 406, 1);
}

}  // namespace

void run_feedline_utility(Console& con, Design& d) {
    con.cls();
    draw_sketch(con);
    con.locate(10, 28);
    con.print_line("Feedline Geometry Utility ");

    con.locate(20, 5);
    input_string(con, " Will you be using square tubing? (Y/N)", d.SQ_s);
    con.locate(20, 5);
    // Any yes answer is stored as "Y"; other answers stay as typed, and only an exact "Y" counts
    // as square below.
    if (is_yes(d.SQ_s)) d.SQ_s = "Y";
    con.print_line(std::string(41, ' '));  // erases the question and its answer
    const bool square = d.SQ_s == "Y";

    con.locate(12, 5);
    con.print_line(" Feedline characteristic impedance = " + free_format(d.ZFEED) + " ohms");

    con.locate(14, 5);
    const bool metric = d.metric();
    if (metric) {
        input_number(con, " Enter the feedline tubing O.D. or side length in mm: ", d.TUBOD);
        // The record holds inches whatever the units, so the metric lines below convert back with
        // millimetres().
        d.TUBOD = inches_from_millimetres(d.TUBOD);
    } else {
        input_number(con, " Enter the feedline tubing O.D. or side length in inches: ", d.TUBOD, Prompt::QuestionMark);
    }

    // The spacing is worked from the effective O.D.; the record keeps the size as entered.
    d.FEEDSP = feedline_spacing(d.ZFEED, effective_tubing_od(d.TUBOD, square));
    con.print_line(" ");

    if (metric) {
        con.print_line("     Feedline spacing = " + template_format(millimetres(d.FEEDSP), "##.#") +
                       " mm  (CENTER-TO-CENTER)");
        con.print_line("     Feedline tubing O.D. = " + template_format(millimetres(d.TUBOD), "##.#") + " mm");
    } else {
        con.print_line("     Feedline spacing = " + template_format(d.FEEDSP, "#.###") + " inches  (CENTER-TO-CENTER)");
        con.print_line("     Feedline tubing O.D. = " + template_format(d.TUBOD, "#.###") + " inch");
    }
    con.print_line(" ");
    con.print_line("     Feeder Impedance determined by the formula:  ");
    con.print_line("     Zo=120 cosh(-1) (D/d) ");
    con.print_line("  ");
    // Shown only for square tubing, matching the effective O.D. the spacing was worked from.
    if (square) con.print_line("     Square tubing effective O.D. = 1.18 * O.D.  ");
    con.print_line("  ");
    wait_for_enter(con, "     PRESS ENTER TO RETURN TO MAIN MENU");
}

}  // namespace veldar
