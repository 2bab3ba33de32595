/*
 * Runs the print/view menu. Without design parameters it only says so and waits for Enter;
 * otherwise it shows the options and waits for P, A, V, L or M. L draws the layout, M goes back,
 * and P, A or V write the design report to LPT1, LPT2 or the screen device opened by open_device.
 * ConsoleReportScreen keeps the report's pauses and questions on the console whichever device
 * takes the report.
 */
#include "report/print_view_menu.h"

#include <memory>
#include <string_view>

#include "calc/design_checks.h"
#include "calc/element_table.h"
#include "design/calculate_screen.h"
#include "platform/devices.h"
#include "report/layout_drawing.h"
#include "ui/guards.h"
#include "ui/input.h"
#include "ui/screen_channel.h"
#include "writers/design_report.h"

namespace veldar {
namespace {

// The blank rows space out the options on the screen.
constexpr std::string_view kMenuRows[] = {
    "  ", "                Print Design on LPT1          = P", " ", "                Print Design on LPT2          = A",
    " ",  "                View Design on Screen         = V", " ", "                View Layout on Screen         = L",
    " ",  "                Return to Main Menu           = M",
};

constexpr std::string_view kContinue = "PRESS ENTER TO CONTINUE:";

// The report's screen side: pauses, the feeder question and the estimate's
// message always appear on the console, whichever device takes the report.
class ConsoleReportScreen : public ReportScreen {
public:
    explicit ConsoleReportScreen(Console& con) : con_(con) {}
    void pause(Design&) override { wait_for_enter(con_, kContinue); }
    void ask_feeder_impedance(Design& d) override {
        input_number(con_, "Enter characteristic impedance of LP feedline:", d.ZFEED);
        // The screen is cleared once the impedance has been answered.
        con_.cls();
    }
    void gain_limit_message(std::string_view message) override { con_.print_line(message); }

private:
    Console& con_;
};

}  // namespace

void run_print_view(Console& con, Design& d, Answers& a) {
    con.cls();
    if (!d.HAVEPARAMS) {
        con.print_line(" You must enter design parameters first.");
        con.print_line(" ");
        con.print_line(" ");
        wait_for_enter(con, " PRESS ENTER TO CONTINUE:");
        return;
    }
    for (std::string_view row : kMenuRows) con.print_line(row);

    std::string_view device;
    // Any other key is ignored and the menu waits again; device stays empty for L and M, which
    // open no device.
    for (;;) {
        const std::string key = poll_key(con);
        if (is_key(key, 'P')) device = "LPT1";
        else if (is_key(key, 'A')) device = "LPT2";
        else if (is_key(key, 'V')) device = "SCRN:";
        else if (!is_key(key, 'L') && !is_key(key, 'M')) continue;
        // The key chosen is kept in Answers; report_on_printer reads it below.
        a.PV_s = key;
        break;
    }
    if (is_key(a.PV_s, 'L')) {
        run_layout_drawing(con, d);
        return;
    }
    if (is_key(a.PV_s, 'M')) return;
    // The whole element count is checked only on the report paths; the layout drawing does without
    // it.
    if (!whole_element_count(d)) {
        refuse_design(con, kWholeElementCount);
        return;
    }

    // Only the screen device clears the console first; for a printer the menu stays in view.
    if (device == "SCRN:") con.cls();
    std::unique_ptr<OutputDevice> out = open_device(device, con);
    ConsoleReportScreen screen(con);
    // The last argument is true when the choice is not one report_on_printer takes as a printer.
    write_design_report(*out, d, screen, !report_on_printer(a.PV_s));
    // A printer that fails while its output is finished (a command that ends
    // badly, a last write refused) fails here, before any word of success.
    out->close();
    con.print_line("Printing job complete!");
    wait_for_enter(con, kContinue);
}

}  // namespace veldar
