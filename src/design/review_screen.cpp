/*
 * Shows the current parameters in two columns and offers to edit them. The electrical values go
 * down the left through a ScreenChannel, with the gain estimate run midway so its message sits
 * among them. The mechanical values are then placed at fixed rows from column 40, so neither side
 * can push the other. A Y reopens the entry dialogue below the screen, and an N returns.
 */
#include "design/review_screen.h"

#include "calc/gain_chart.h"
#include "calc/units.h"
#include "core/checked_math.h"
#include "design/entry_dialogue.h"
#include "design/gain_estimate_screen.h"
#include "platform/devices.h"
#include "ui/input.h"
#include "ui/screen_channel.h"

namespace veldar {
namespace {

// Screen column where every mechanical row starts.
constexpr int kRightColumn = 40;

// Electrical values down the left side; the estimate runs after the SIGMA row
// and its message, if any, pushes the gain rows down by one.
void left_column(ScreenChannel& out, Console& con, Design& d) {
    out.line(" These are the current Design Parameters:");
    out.line("  ");
    out.line(" ELECTRICAL: ");
    out.text(" Lowest  Frequency = ").number(d.F1).text(" MHz").end_line();
    out.text(" Highest Frequency = ").number(d.FH).text(" MHz").end_line();
    out.text(" TAU   = ").templ(d.TAU, "#.##").end_line();
    out.text(" SIGMA = ").templ(d.SIGMA, "#.##").end_line();
    // Prints straight to the console, not through out, so any message takes a row between SIGMA
    // and the gain rows.
    run_gain_estimate(con, d);
    out.text(" Approx. Gain = ").number(d.GAIN).text(" dBi").text(" (");
    out.number(gain_dbd(d)).text(" dBd)").end_line();
    out.text(" Front / Back = ").number(front_to_back_low(d)).text(" to ");
    out.number(front_to_back_high(d)).text(" dB").end_line();
}

// Mechanical values on fixed rows from column 40, whatever the left side holds.
void right_column(ScreenChannel& out, Console& con, Design& d) {
    const bool metric = d.metric();
    // Moves the cursor to the given row at the right column before handing back the channel, so
    // each row's place depends only on its number.
    auto at = [&](int row) -> ScreenChannel& {
        con.locate(row, kRightColumn);
        return out;
    };
    at(3).line("MECHANICAL: ");
    if (metric) {
        at(4).text("Boomlength = ").templ(metres(d.BL), "###.#").text(" m").end_line();
    } else {
        // BLFT is stored in the design as a side effect of showing feet; a metric review leaves it
        // untouched.
        d.BLFT = feet(d.BL);
        at(4).text("Boomlength = ").templ(d.BL, "###.#").text(" in. (").templ(d.BLFT, "##.##").text(" ft.)").end_line();
    }
    at(5).text("Number of Elements = ").number(d.N).end_line();
    if (metric) {
        at(6).text("LP Ave. Element dia. = ").templ(millimetres(d.DIA), "###.#").text(" mm").end_line();
        at(7).text("Ave. front-element dia. = ").templ(millimetres(d.DFRONT), "###.#").text(" mm").end_line();
        at(8).text("Ave.  rear-element dia. = ").templ(millimetres(d.DREAR), "###.#").text(" mm").end_line();
        at(9).text("Initial Spacing D(1) = ").templ(metres(d.D(1)), "##.###").text(" m").end_line();
        at(10).text("Longest Element L(1) = ").templ(metres(d.L(1)), "##.#").text(" m").end_line();
    } else {
        at(6).text("LP Ave. Element dia. = ").templ(d.DIA, "#.###").text(" inches").end_line();
        at(7).text("Ave. front-element dia. = ").templ(d.DFRONT, "#.###").text(" inches").end_line();
        at(8).text("Ave.  rear-element dia. = ").templ(d.DREAR, "#.###").text(" inches").end_line();
        at(9).text("Initial Spacing D(1) = ").templ(d.D(1), "###.###").text(" inches").end_line();
        at(10).text("Longest Element L(1) = ").templ(d.L(1), "####.##").text(" inches").end_line();
    }
}

}  // namespace

void run_review_screen(Console& con, Design& d, Answers& a) {
    ScreenChannel out(con);
    left_column(out, con, d);
    right_column(out, con, d);
    // These lines continue from wherever the row-10 line end left the cursor.
    out.line("  ");
    out.line(" Do you wish to edit the Design Parameters? (Y/N)");
    // Only Y or N leaves the loop; other keys are read into EDIT_s and dropped.
    for (;;) {
        a.EDIT_s = poll_key(con);
        if (is_key(a.EDIT_s, 'Y')) {
            run_parameter_entry_from_review(con, d, a);
            return;
        }
        if (is_key(a.EDIT_s, 'N')) return;
    }
}

}  // namespace veldar
