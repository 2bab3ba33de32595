// The C key through the keys: the element table in inches and metres, its
// sizes, the front-diameter check and the designs it refuses.
#include "design/calculate_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/calc_scripts.h"
#include "frontends/headless/headless_console.h"
#include "platform/key_script.h"
#include "support/headless.h"

namespace veldar::test {
namespace {

std::string menu_row() { return "                             VELDAR 2.3   MAIN MENU\n"; }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    return out;
}

TEST(CalculateScreen, ElevenElementsInInches) {
    const test::Run r = run_keys(std::string(kToMenuInches) + std::string(kElevenElementsInches) +
                                 std::string(kCalculateToFeeder) + "200\n");
    EXPECT_EQ(shown_since_clear(r.transcript), fixture("calc_inches.txt"));
    EXPECT_TRUE(r.design.HAVECALC);
    EXPECT_EQ(r.design.ZFEED, 200.0f);
    EXPECT_EQ(r.design.NS, 10.0f);
    EXPECT_EQ(r.design.X(10), r.design.BL);
}

// Diameters typed in millimetres; a 100 ohm feeder with TAU .9 brings the warning.
TEST(CalculateScreen, ElevenElementsInMetres) {
    const test::Run r = run_keys(std::string(kToMenuMetric) + std::string(kElevenElementsMetric) +
                                 std::string(kCalculateToFeeder) + "100\n");
    EXPECT_EQ(shown_since_clear(r.transcript), fixture("calc_metric.txt"));
    EXPECT_TRUE(r.design.HAVECALC);
}

TEST(CalculateScreen, TwoElements) {
    const test::Run r = run_keys(std::string(kToMenuInches) + "D14\n14.35\n.5\n.75\n.75\nY\n.76\n.06\n\n" +
                                 std::string(kCalculateToFeeder) + "200\n");
    EXPECT_EQ(shown_since_clear(r.transcript), fixture("calc_two_elements.txt"));
    EXPECT_EQ(r.design.N, 2.0f);
    EXPECT_EQ(r.design.BL, r.design.D(1));
}

// 49 spacing lines and 50 length lines scroll past with one pause between the lists.
TEST(CalculateScreen, FiftyElementsPauseOnlyBetweenTheLists) {
    const test::Run r = run_keys(std::string(kToMenuInches) + "D10\n20.7\n.5\n.75\n.75\nN\n50\n1000\n\n" +
                                 std::string(kCalculateToFeeder));
    const auto lines = lines_of(shown_since_clear(r.transcript));
    int spacings = 0, lengths = 0;
    std::vector<std::size_t> pauses;
    std::size_t last_spacing = 0, first_length = 0, cumulative = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind(" D(", 0) == 0) ++spacings, last_spacing = i;
        if (l.rfind(" L(", 0) == 0 && lengths++ == 0) first_length = i;
        if (l.rfind(" Cumulative Element Length", 0) == 0) cumulative = i;
        if (l == " PRESS ENTER TO CONTINUE:") pauses.push_back(i);
    }
    EXPECT_EQ(spacings, 49);
    EXPECT_EQ(lengths, 50);
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_GT(pauses[0], last_spacing);
    EXPECT_LT(pauses[0], first_length);
    EXPECT_GT(pauses[1], cumulative);
    EXPECT_EQ(lines.back(), " Optimum feeder Z is 200 ohms");  // the feeder prompt waits below
    EXPECT_EQ(lines[last_spacing].substr(0, 9), " D(49) = ");
    EXPECT_EQ(lines[first_length + 49].substr(0, 9), " L(50) = ");
}

// Designs the calculation turns away through the keys: what it shows, and a
// record with no calculated table.
TEST(CalculateScreen, RefusedDesigns) {
    struct Case {
        const char* name;
        std::string keys;
        std::string shown;  // the calculation's screen, up to the main menu
    };
    const Case cases[] = {
        {"no parameters yet", "C\n", " You must enter design parameters first.\n \nPRESS ENTER TO CONTINUE:\n"},
        // The boom path keeps 4.5 elements as typed; the table needs a whole number.
        {"fractional element count", "D14\n30\n.5\n.75\n.75\nN\n4.5\n336\n\nC\n",
         " The number of elements must be a whole number, please re-enter.\n \n"
         "Press 'ENTER' to return to Main Menu: \n"},
    };
    for (const Case& c : cases) {
        const test::Run r = run_keys(std::string(kToMenuInches) + c.keys);
        EXPECT_EQ(page_from_end(r.transcript, 1), c.shown) << c.name;
        EXPECT_EQ(rows(r.screen, 1, 1), menu_row()) << c.name;
        EXPECT_FALSE(r.design.HAVECALC) << c.name;
    }
    const test::Run fractional = run_keys(std::string(kToMenuInches) + cases[1].keys);
    EXPECT_EQ(fractional.design.N, 4.5f);
    EXPECT_EQ(fractional.design.L(2), 0.0f);  // nothing computed
}

// A zero diameter is accepted by the entry but its ratio cannot be formed: the
// calculation stops where it needs it and the main menu comes back silently.
TEST(CalculateScreen, ZeroDiametersAbandonTheCalculation) {
    struct Case {
        const char* diameters;
        const char* last_line;
    };
    const Case cases[] = {
        {"0\n.75\n.75\n", " L(11) = 149.984 inches"},                   // front: after the lengths, before their ratio
        {".5\n0\n.75\n", " D(10) =  19.998 inches    336.198 inches"},  // rear: before the pause
    };
    for (const Case& c : cases) {
        const test::Run r = run_keys(std::string(kToMenuInches) + "D14\n30\n" + c.diameters + "Y\n.9\n.06\n\nC\n\n\n");
        const auto lines = lines_of(page_from_end(r.transcript, 1));
        ASSERT_GE(lines.size(), 2u) << c.diameters;
        EXPECT_EQ(lines[lines.size() - 1 - (lines.back() == "  " ? 1 : 0)], c.last_line) << c.diameters;
        EXPECT_EQ(rows(r.screen, 1, 1), menu_row()) << c.diameters;
        EXPECT_FALSE(r.design.HAVECALC) << c.diameters;
    }
}

// The front length/diameter check: below 9 stops after the table; exactly 9
// passes it, but such a front dipole has no positive impedance, so the feeder
// is not asked for.
TEST(CalculateScreen, FrontLengthToDiameterBoundary) {
    struct Case {
        float rear_length;
        std::string tail;
    };
    const Case cases[] = {
        {17.98f,
         " Front Length/Diameter =   9.0\n  \n"
         " Cumulative Element Length =  26.97  inches or  .6850393  meters\n"
         "Front Element Diameter is too large, please re-enter.\n \n"
         "Press 'ENTER' to return to Main Menu: \n"},
        {18.0f,
         " Front Length/Diameter =   9.0\n  \n"
         " Cumulative Element Length =  27  inches or  .6858014  meters\n"
         " PRESS ENTER TO CONTINUE:\n"
         " Ave. Z of front dipole =  -6.3 ohms\n"
         "Front Element Diameter is too large, please re-enter.\n \n"
         "Press 'ENTER' to return to Main Menu: \n"},
    };
    for (const Case& c : cases) {
        Design d;
        start_up_values(d);
        d.HAVEPARAMS = true;
        d.F1 = 14;
        d.FH = 30;
        d.N = 2;
        d.TAU = 0.5f;
        d.SIGMA = 0.06f;
        d.D(1) = 1;
        d.L(1) = c.rear_length;
        d.DFRONT = 1;
        d.DREAR = 1;
        HeadlessConsole con(parse_key_script("\n\n\n"));
        Answers a;
        run_calculation(con, d, a);
        const std::string& shown = con.screen().transcript();
        ASSERT_GE(shown.size(), c.tail.size());
        EXPECT_EQ(shown.substr(shown.size() - c.tail.size()), c.tail) << c.rear_length;
        EXPECT_FALSE(d.HAVECALC) << c.rear_length;
        EXPECT_EQ(con.keys_left(), c.rear_length == 18.0f ? 0u : 1u);
    }
}

}  // namespace
}  // namespace veldar::test
