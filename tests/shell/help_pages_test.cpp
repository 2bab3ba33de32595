// The four instruction pages, shown at start-up or by F1, and where they end.
#include <gtest/gtest.h>

#include "support/headless.h"
#include "support/screen_text.h"

namespace veldar::test {
namespace {

const std::string kMetricScreen = screen_of({{2, "Do you wish to use metric dimensions? (Y/N)"}});

std::string page(int n) { return fixture("shell/help_page_" + std::to_string(n) + ".txt"); }

TEST(HelpPages, EachPageExactly) {
    const std::pair<const char*, int> cases[] = {{"Y", 1}, {"Y\n", 2}, {"Y\n\n", 3}, {"Yany text\n\n\n", 4}};
    for (const auto& [keys, n] : cases) EXPECT_EQ(run_keys(keys).screen, page(n)) << keys;
    // Every row with its blanks, from start-up to the metric question.
    EXPECT_EQ(run_keys("Y\n\n\n\n").transcript, fixture("shell/instructions_transcript.txt"));
}

TEST(HelpPages, ALineOfTwoItemsAtAPagePromptIsAskedAgain) {
    const std::string prompt = " HIT ENTER TO CONTINUE WITH INSTRUCTIONS:";
    const std::string refused = with_row(with_row(page(1), 23, prompt + "a,b"), 24, "Redo from start");
    EXPECT_EQ(run_keys("Ya,b\n").screen, with_row(refused, 25, prompt));
    EXPECT_EQ(run_keys("Ya,b\n\n").screen, page(2));
}

// Where the pages lead depends only on the answer to the title screen's question.
TEST(HelpPages, EndingFollowsTheStartUpAnswer) {
    const std::string menu = fixture("shell/main_menu_screen.txt");
    const std::pair<const char*, std::string> cases[] = {
        {"Y\n\n\n\n", kMetricScreen},  // the start-up instructions
        {"y\n\n\n\n", kMetricScreen},
        {"{F1}\n\n\n\n", menu},     // F1 before the question was answered
        {"N\n{F1}\n\n\n\n", menu},  // declined, then F1 from the main menu
        {"n\n{F1}\n\n\n\n", menu},
        {"Y\n\n\n\n\n{F1}\n\n\n\n", kMetricScreen},  // asked for, then F1 from the main menu
        {"N{F1}\n\n\n\n\n", menu},                   // F1 during the metric question, after its Enter
        {"Y\n\n\n\ny{F1}\n\n\n\n\n", kMetricScreen},
    };
    for (const auto& [keys, screen] : cases) EXPECT_EQ(run_keys(keys).screen, screen) << keys;
}

TEST(HelpPages, TheMetricQuestionAfterHelpCanChangeTheUnits) {
    const auto r = run_keys("Y\n\n\n\ny\n{F1}\n\n\n\nn\n");
    EXPECT_EQ(r.design.M_s, "n");
    EXPECT_EQ(r.screen, fixture("shell/main_menu_screen.txt"));
    // F1 before any answer leaves inches and never asks.
    const auto f1_first = run_keys("{F1}\n\n\n\n");
    EXPECT_EQ(f1_first.design.M_s, "");
    EXPECT_EQ(f1_first.transcript.find("metric"), std::string::npos);
}

TEST(HelpPages, F1KeepsWorkingAfterEitherEnding) {
    EXPECT_EQ(run_keys("N\n{F1}\n\n\n\n{F1}").screen, page(1));
    EXPECT_EQ(run_keys("Y\n\n\n\n\n{F1}\n\n\n\n\n{F1}\n").screen, page(2));
}

TEST(HelpPages, F1DuringTheStartUpInstructionsStartsThemAgainAfterThatPage) {
    EXPECT_EQ(run_keys("Y\n{F1}").screen, page(2));  // taken, not yet acted on
    EXPECT_EQ(run_keys("Y\n{F1}typed\n").screen, page(1));
    // From then on they run as the help; the ending is the same.
    EXPECT_EQ(run_keys("Y\n{F1}\n\n\n\n\n").screen, kMetricScreen);
}

TEST(HelpPages, F1DuringTheHelpIsHeldUntilThePagesEnd) {
    EXPECT_EQ(run_keys("N\n{F1}{F1}\n").screen, page(2));
    EXPECT_EQ(run_keys("N\n{F1}\n\n{F1}\n").screen, page(4));
    EXPECT_EQ(run_keys("N\n{F1}\n{F1}\n\n\n").screen, page(1));
    EXPECT_EQ(run_keys("N\n{F1}\n{F1}{F1}\n\n\n\n\n\n\n").screen, fixture("shell/main_menu_screen.txt"));
}

}  // namespace
}  // namespace veldar::test
