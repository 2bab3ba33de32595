// The review screen: two columns in inches or metric units, the estimate
// between the SIGMA and gain rows, and the edit question.
#include "design/review_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "design/calc_scripts.h"
#include "frontends/headless/headless_console.h"
#include "platform/key_script.h"
#include "support/headless.h"

namespace veldar {
namespace {

// Builds the expected 25-row dump: each given row plus a newline, then one bare newline per unused
// row, so 12 rows get 13 more newlines. Expects no more than 25 rows.
std::string screen_rows(std::initializer_list<const char*> rows) {
    std::string out;
    int n = 0;
    for (const char* r : rows) out += std::string(r) + "\n", ++n;
    return out + std::string(static_cast<std::size_t>(25 - n), '\n');
}

// A design set by hand, shown on a cleared screen with `keys` typed at it.
struct Shown {
    // The whole screen dump after the keys ran out or the screen returned.
    std::string screen;
    // The design after the screen, holding the values the screen sets, such as BLFT, GAIN and FB.
    Design design;
    Answers answers;
};

// Takes the design by value so the screen can change it and the changed copy comes back. With no
// keys, the console runs out at the Y/N question and throws InputExhausted. Catching it keeps the
// screen as drawn at that point.
Shown review(Design d, std::string_view keys = "") {
    HeadlessConsole con(parse_key_script(keys));
    Answers a;
    try {
        run_review_screen(con, d, a);
    } catch (const InputExhausted&) {
    }
    return {con.screen().text_dump(), d, a};
}

// Starts from start_up_values and then sets each value the review screen prints, so no row depends
// on an earlier calculation.
Design boom_design() {
    Design d;
    start_up_values(d);
    d.HAVEPARAMS = true, d.F1 = 14, d.FH = 30, d.TAU = 0.92f, d.SIGMA = 0.06f, d.N = 11, d.BL = 240;
    d.DIA = 0.75f, d.DFRONT = 0.5f, d.DREAR = 0.75f, d.D(1) = 36.5f, d.L(1) = 430.14856f;
    return d;
}

TEST(ReviewScreen, InchDisplaySetsTheBoomLengthInFeet) {
    const Shown s = review(boom_design());
    EXPECT_EQ(s.screen, screen_rows({
                            " These are the current Design Parameters:",
                            "",
                            " ELECTRICAL:                           MECHANICAL:",
                            " Lowest  Frequency =  14  MHz          Boomlength = 240.0 in. (20.00 ft.)",
                            " Highest Frequency =  30  MHz          Number of Elements =  11",
                            " TAU   = 0.92                          LP Ave. Element dia. = 0.750 inches",
                            " SIGMA = 0.06                          Ave. front-element dia. = 0.500 inches",
                            " Approx. Gain =  7.5  dBi ( 5.35  dBd) Ave.  rear-element dia. = 0.750 inches",
                            " Front / Back =  17  to  23  dB        Initial Spacing D(1) =  36.500 inches",
                            "                                       Longest Element L(1) =  430.15 inches",
                            "",
                            " Do you wish to edit the Design Parameters? (Y/N)",
                        }));
    // The screen stores the boom length in feet, the gain and F/B, not just prints them.
    EXPECT_EQ(s.design.BLFT, 20.0f);
    EXPECT_EQ(s.design.GAIN, 7.5f);
    EXPECT_EQ(s.design.FB, 20.0f);
}

// A SIGMA of 0.02 puts the limit warning on row 8. That moves gain and F/B down a row each, beside
// the spacing and element rows. The set gain of 0 dBi shows as -2.15 dBd.
TEST(ReviewScreen, SigmaBelowTheChartTakesRowEight) {
    Design d = boom_design();
    d.SIGMA = 0.02f;
    EXPECT_EQ(review(d).screen, screen_rows({
                                    " These are the current Design Parameters:",
                                    "",
                                    " ELECTRICAL:                           MECHANICAL:",
                                    " Lowest  Frequency =  14  MHz          Boomlength = 240.0 in. (20.00 ft.)",
                                    " Highest Frequency =  30  MHz          Number of Elements =  11",
                                    " TAU   = 0.92                          LP Ave. Element dia. = 0.750 inches",
                                    " SIGMA = 0.02                          Ave. front-element dia. = 0.500 inches",
                                    " SIGMA IS BELOW LIMIT, GAIN AND F/B SETAve.  rear-element dia. = 0.750 inches",
                                    " Approx. Gain =  0  dBi (-2.15  dBd)   Initial Spacing D(1) =  36.500 inches",
                                    " Front / Back = -3  to  3  dB          Longest Element L(1) =  430.15 inches",
                                    "",
                                    " Do you wish to edit the Design Parameters? (Y/N)",
                                }));
}

// BLFT is preset to 3 so that a metric display that left it alone is visible. The same 240 inches
// is shown as 6.1 m.
TEST(ReviewScreen, MetricDisplayLeavesTheFeetAlone) {
    Design d = boom_design();
    d.M_s = "Y", d.BLFT = 3;
    const Shown s = review(d);
    EXPECT_EQ(test::rows(s.screen, 3, 12),
              " ELECTRICAL:                           MECHANICAL:\n"
              " Lowest  Frequency =  14  MHz          Boomlength =   6.1 m\n"
              " Highest Frequency =  30  MHz          Number of Elements =  11\n"
              " TAU   = 0.92                          LP Ave. Element dia. =  19.1 mm\n"
              " SIGMA = 0.06                          Ave. front-element dia. =  12.7 mm\n"
              " Approx. Gain =  7.5  dBi ( 5.35  dBd) Ave.  rear-element dia. =  19.1 mm\n"
              " Front / Back =  17  to  23  dB        Initial Spacing D(1) =  0.927 m\n"
              "                                       Longest Element L(1) = 10.9 m\n"
              "\n"
              " Do you wish to edit the Design Parameters? (Y/N)\n");
    // Still 3: only the inch display sets the feet.
    EXPECT_EQ(s.design.BLFT, 3.0f);
}

// x, Up and Enter are passed over, and only the final n ends the loop.
TEST(ReviewScreen, KeyLoop) {
    // Other keys are ignored; n returns, and EDIT$ keeps the key.
    const Shown s = review(boom_design(), "x{Up}\nn");
    EXPECT_EQ(s.answers.EDIT_s, "n");
    // Row 13 stays blank, so none of the ignored keys or the n is echoed.
    EXPECT_EQ(test::rows(s.screen, 12, 13), " Do you wish to edit the Design Parameters? (Y/N)\n\n");
}

TEST(ReviewScreen, EndToEndEditKeepsTheScreenAndAsksBelowIt) {
    using namespace test;
    // Goes from the main menu through the 11-element design entry, and E opens the review screen
    // on it.
    const std::string keys = std::string(kToMenuInches) + std::string(kElevenElementsInches) + "E";
    const test::Run shown = run_keys(keys);
    // TAU 0.90 and D(1) 51.618 come from the typed design, not from boom_design.
    EXPECT_EQ(rows(shown.screen, 1, 12),
              " These are the current Design Parameters:\n"
              "\n"
              " ELECTRICAL:                           MECHANICAL:\n"
              " Lowest  Frequency =  14  MHz          Boomlength = 336.2 in. (28.02 ft.)\n"
              " Highest Frequency =  30  MHz          Number of Elements =  11\n"
              " TAU   = 0.90                          LP Ave. Element dia. = 0.750 inches\n"
              " SIGMA = 0.06                          Ave. front-element dia. = 0.500 inches\n"
              " Approx. Gain =  7  dBi ( 4.85  dBd)   Ave.  rear-element dia. = 0.750 inches\n"
              " Front / Back =  17  to  23  dB        Initial Spacing D(1) =  51.618 inches\n"
              "                                       Longest Element L(1) =  430.15 inches\n"
              "\n"
              " Do you wish to edit the Design Parameters? (Y/N)\n");

    const test::Run edit = run_keys(keys + "y");
    // y keeps the twelve shown rows and puts the first entry prompt on row 13, leaving row 14
    // blank.
    EXPECT_EQ(rows(edit.screen, 1, 14), rows(shown.screen, 1, 12) + "Enter Lowest Frequency (MHz):\n\n");
    // By then the parameters are already marked as present, and the title holds the start-up
    // value.
    EXPECT_TRUE(edit.design.HAVEPARAMS);
    EXPECT_EQ(edit.design.TITLE_s, "UNTITLED DESIGN ");

    const test::Run back = run_keys(keys + "N");
    // The first 52 characters are exactly the main menu title row and its newline.
    EXPECT_EQ(back.screen.substr(0, 52), "                             VELDAR 2.3   MAIN MENU\n");
}

}  // namespace
}  // namespace veldar
