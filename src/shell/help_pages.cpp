/*
 * Shows the four instruction pages one screen at a time, each ending in a wait for Enter, and
 * picks the screen that follows. The text of each page is a fixed array of rows. A Page pairs a
 * span over one array with the prompt that closes it, and kPages sets the order. help_pages walks
 * kPages. In the help mode, after the last page it takes any held F1 and, if there was one, shows
 * all four pages again.
 */
#include <span>
#include <string_view>

#include "shell/screens.h"
#include "ui/input.h"

namespace veldar {
namespace {

// The first three pages share this prompt; the last page closes with its own prompt, which points
// back to the main menu.
constexpr std::string_view kContinue = " HIT ENTER TO CONTINUE WITH INSTRUCTIONS:";

constexpr std::string_view kPage1[] = {
    "",
    " Orrinfield Antenna Software   VELDAR Log-Periodic Designer   Version 2.3",
    " Written by the VELDAR design team, released 2-21-96",
    "    ",
    " For program updates call (555) 010-4417",
    "    ",
    "",
    " This program helps to create the LPDA antenna geometry from   ",
    " variables which you input.  After the geometry is created,    ",
    " you may save the design in three different formats.  The *.LPA",
    " format is only for use within this program.  The *.ANT format ",
    " is used in ZELDO's NW, MN and AO programs.  The *.NEC format is",
    " used in NEC-2, NEC-3, and NEC-4 codes.  These programs ",
    " may be used to analyze the complete antenna performance.",
    "   ",
    " After the input file is generated, you may edit it with any ",
    " ASCII text editor such as DOS  'EDIT'.   ",
    "    ",
    "    ",
    "    ",
    "    ",
    "",
};

constexpr std::string_view kPage2[] = {
    " ",
    " To create a new geometry, you must enter the lowest frequency   ",
    " of operation, the highest frequency of operation, and the       ",
    " element   diameter.     To  ensure   adequate   frequency   ",
    " coverage, VELDAR chooses the highest frequency  1.3 times   ",
    " the required highest frequency.  If the design will be fabricated",
    " on a PC board, you must choose a highest frequency approx. 1.5 times ",
    " the required highest frequency.   ",
    "    ",
    " If you choose to base your design on 'TAU' and 'SIGMA', choose   ",
    " a value of 'TAU' in the range of 0.80 to 0.96.     ",
    "    ",
    " TAU = 0.80 - 0.85:     F/B= 10 - 14 dB     Gain= 5.3 - 7 dBi   ",
    " TAU = 0.85 - 0.90:     F/B= 14 - 20 dB     Gain= 5.8 - 8 dBi   ",
    " TAU = 0.90 - 0.93:     F/B= 20 - 25 dB     Gain= 6.6 - 9 dBi   ",
    " TAU = 0.93 - 0.96:     F/B= 25 - 35 dB     Gain= 7.2 - 10 dBi  ",
    "    ",
    " The gain figures presented here are from Figure 14-26 of the ",
    " Antenna Engineering Handbook, and are also shown in the 17th ",
    " Edition of the ARRL Antenna Handbook. L/D assumed to be 125.",
    " For maximum gain for a given 'TAU', choose the 'Optimum SIGMA'. ",
    " This will result in fairly wide spacings and a long boom.  Lower",
    " values of SIGMA will produce lower gain figures.  ",
    "  ",
};

constexpr std::string_view kPage3[] = {
    " ASSUMPTIONS:",
    "   ",
    " TAU = L(2) / L(1) = D(2) / D(1)  ",
    "   ",
    " SIGMA = D(1) / (2 * L(1)) ",
    "",
    " Optimum SIGMA = 0.243 * TAU - 0.051  ",
    "   ",
    " Number of Elements = CINT(LOG(F1/FA)/LOG(TAU)+1) ",
    "                   where F1 = Lowest Frequency ",
    "                    and  FA = 1.3 * Highest Frequency",
    "  ",
    " For antennas with a frequency range greater than 3:1, the ",
    " feeder impedance should be greater than 150 ohms.  ",
    " A utility is included to help determine the geometry of ",
    " the transposed feedline which feeds the dipole elements. ",
    " ",
    " VELDAR Versions 1 and 2 work only with elements of constant ",
    " diameter, and all elements the same diameter.  However, ",
    " the input impedance can be calculated as if the front and ",
    " rear elements were of different diameters. ",
    " ",
    "  ",
};

constexpr std::string_view kPage4[] = {
    " ",
    " PRESS  'F1'  FOR HELP AT ANY TIME",
    " PRESS  'F10'  TO PAUSE OR EXIT AT ANY TIME",
    "   ",
};

// The span lets pages of different row counts sit in one array; each span views a constexpr array,
// so it stays valid for the whole run.
struct Page {
    std::span<const std::string_view> rows;
    std::string_view prompt;
};

// The pages are shown in this order by both the start-up instructions and the F1 help, so a page
// added here appears in both.
const Page kPages[] = {
    {kPage1, kContinue},
    {kPage2, kContinue},
    {kPage3, kContinue},
    {kPage4, " PRESS ONLY 'ENTER' TO CONTINUE FROM MAIN MENU:"},
};

}  // namespace

Next help_pages(Console& con, Answers& a, bool as_help) {
    // F1 during the start-up instructions takes effect as anywhere else (the
    // pages come again as the help); during the help it is held, and the
    // help starts again once this one has ended.
    do {
        // Each pass starts from the first page: a held F1 repeats the whole set, not just the page
        // it was pressed on.
        for (const Page& page : kPages) {
            // The screen is cleared before every page, so one page's rows never run on from the
            // last.
            con.cls();
            for (std::string_view r : page.rows) con.print_line(r);
            // Outside the help, an F1 pressed during this line throws HelpEvent after Enter, and
            // the top-level loop turns that into Next::Help. In the help, the F1 is held instead.
            // An F10 answered M or E throws in both modes.
            if (as_help) wait_for_enter_holding_help(con, page.prompt);
            else wait_for_enter(con, page.prompt);
        }
    } while (take_held_help(con));
    // INSTR_s holds the title screen's answer and is not changed here. Once it is "Y" or "y",
    // every later pass through these pages, the help included, leads to the metric question. An F1
    // at the title poll leaves it empty, so the pages then lead to the main menu.
    return is_yes(a.INSTR_s) ? Next::Metric : Next::MainMenu;
}

}  // namespace veldar
