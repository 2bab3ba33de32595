// The feeder prompt and its re-asks, and the last question of the calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/calc_scripts.h"
#include "support/headless.h"

namespace veldar::test {
namespace {

constexpr std::string_view kPrompt = " ENTER Characteristic Z of feeder (80-500): ";
constexpr std::string_view kTooLow = " Z is too low, choose a higher value.";
constexpr std::string_view kTooHigh = " Z is too high, choose a lower value.";
constexpr std::string_view kTooLowForRange = " Z is too low for this frequency range, choose a higher value.";

// The feeder dialogue: from the optimum line to the first result line.
std::string feeder_dialogue(const std::string& screen) {
    const auto from = screen.find(" Optimum feeder Z is 200 ohms\n");
    const auto to = screen.find(" Ave. Z of front dipole");
    if (from == std::string::npos || to == std::string::npos) return "missing: " + screen;
    return screen.substr(from, to - from);
}

TEST(FeederScreen, ImpedanceLimits) {
    struct Answer {
        const char* typed;
        std::string_view message;  // empty: accepted
    };
    struct Case {
        const char* frequencies;
        std::vector<Answer> answers;
    };
    const Case cases[] = {
        {"14\n30\n", {{"79.9", kTooLow}, {"500.1", kTooHigh}, {"80", {}}}},
        {"14\n30\n", {{"500", {}}}},
        {"10\n30\n", {{"100", {}}}},     // a ratio of exactly 3 is not above 3
        {"5.1\n15.3\n", {{"100", {}}}},  // nor is one of 3 in single precision
        {"10\n30.1\n", {{"100", kTooLowForRange}, {"149.9", kTooLowForRange}, {"150", {}}}},
        {"10\n30.1\n", {{"60", kTooLow}, {"600", kTooHigh}, {"", kTooLow}, {"160", {}}}},
    };
    for (const Case& c : cases) {
        std::string keys = std::string(kToMenuInches) + "D" + c.frequencies + ".5\n.75\n.75\nY\n.9\n.06\n\n" +
                           std::string(kCalculateToFeeder);
        std::string expected = " Optimum feeder Z is 200 ohms\n";
        for (const Answer& a : c.answers) {
            keys += std::string(a.typed) + "\n";
            expected += std::string(kPrompt) + a.typed + "\n";
            if (!a.message.empty()) expected += std::string(a.message) + "\n";
        }
        const test::Run r = run_keys(keys);
        EXPECT_EQ(feeder_dialogue(shown_since_clear(r.transcript)), expected) << c.frequencies << c.answers[0].typed;
        EXPECT_EQ(r.design.ZFEED, std::stof(c.answers.back().typed));
        EXPECT_TRUE(r.design.HAVECALC);
    }
}

// Only Y, y, N and n answer the feedline question; N holds the screen until Enter.
TEST(FeederScreen, NoFeedlineReturnsToTheMenu) {
    const std::string to_question =
        std::string(kToMenuInches) + std::string(kElevenElementsInches) + std::string(kCalculateToFeeder) + "200\n";
    const test::Run waiting = run_keys(to_question + "x{Down}\n");
    EXPECT_EQ(shown_since_clear(waiting.transcript), fixture("calc_inches.txt"));

    const test::Run r = run_keys(to_question + "x{Down}\nn\n");
    EXPECT_EQ(page_from_end(r.transcript, 1), fixture("calc_inches.txt") + " \n PRESS ENTER TO CONTINUE:\n");
    EXPECT_EQ(rows(r.screen, 1, 1), "                             VELDAR 2.3   MAIN MENU\n");
    EXPECT_EQ(r.answers.ANSK_s, "n");
    EXPECT_TRUE(r.design.HAVECALC);
}

}  // namespace
}  // namespace veldar::test
