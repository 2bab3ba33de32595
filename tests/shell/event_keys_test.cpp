// F10, the pause question: asked at the cursor at once in a key poll and after
// Enter in a typed line; M and E abandon what was under way, any other answer
// lets it go on.
#include <gtest/gtest.h>

#include "support/headless.h"
#include "support/screen_text.h"
#include "support/transcript.h"

namespace veldar::test {
namespace {

const std::string kQuestionRow = " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C):";

// The question's row with an answer typed, as the screen dump shows it.
std::string question_row(const std::string& answer) { return answer.empty() ? kQuestionRow : kPauseQuestion + answer; }
const std::string kMetricPrompt = "Do you wish to use metric dimensions? (Y/N)";

std::string menu_screen() { return fixture("shell/main_menu_screen.txt"); }

TEST(PauseKey, InTheMainMenuAskedOnRow24) {
    const auto menu = run_keys(kToMenuInches);
    EXPECT_EQ(run_keys("N\n{F10}").screen, with_row(menu_screen(), 24, kQuestionRow));
    // Any answer but M or E: the question and answer stay, polling goes on.
    for (const char* answer : {"", "C", "c", "x", "MM", "Exit"}) {
        const auto r = run_keys(std::string("N\n{F10}") + answer + "\n");
        EXPECT_EQ(r.screen, with_row(menu_screen(), 24, question_row(answer))) << answer;
        EXPECT_EQ(r.transcript, menu.transcript + kPauseQuestion + answer + "\n") << answer;
        EXPECT_EQ(run_keys(std::string("N\n{F10}") + answer + "\nq").screen, fixture("shell/exit_screen.txt"));
    }
}

TEST(PauseKey, MShowsTheMainMenuAndEtheExitScreen) {
    const auto menu = run_keys(kToMenuInches);
    for (const char* answer : {"M", "m", " m ", "\"m\""}) {
        const auto r = run_keys(std::string("N\n{F10}") + answer + "\n");
        EXPECT_EQ(r.screen, menu_screen()) << answer;
        EXPECT_EQ(r.transcript, menu.transcript + kPauseQuestion + answer + "\n" + since_last_clear(menu.transcript));
    }
    for (const char* answer : {"E", "e"}) {
        EXPECT_EQ(run_keys(std::string("N\n{F10}") + answer + "\n").screen, fixture("shell/exit_screen.txt"));
        EXPECT_EQ(run_keys(std::string("N\n{F10}") + answer + "\nC").screen, menu_screen());
    }
}

TEST(PauseKey, FromTheTitleScreen) {
    const std::string title = fixture("shell/title_screen.txt");
    EXPECT_EQ(run_keys("{F10}").screen, with_row(title, 19, kQuestionRow));
    EXPECT_EQ(run_keys("{F10}\nN").screen, screen_of({{2, kMetricPrompt}}));
    const auto to_menu = run_keys("{F10}M\n");
    EXPECT_EQ(to_menu.screen, menu_screen());
    EXPECT_EQ(to_menu.design.M_s, "");
}

TEST(PauseKey, DuringATypedLineActsAfterEnterAndNeverReachesTheLine) {
    EXPECT_EQ(run_keys("Ny{F10}").screen, screen_of({{2, kMetricPrompt + "y"}}));
    EXPECT_EQ(run_keys("Ny{F10}\n").screen, screen_of({{2, kMetricPrompt + "y"}, {3, kQuestionRow}}));
    // C goes on with the line as typed.
    const auto goes_on = run_keys("N{F10}y\nC\n");
    EXPECT_EQ(goes_on.design.M_s, "Y");
    EXPECT_EQ(goes_on.screen, menu_screen());
    // The answer is stored before the question; "y" is kept as "Y" even when M follows.
    const std::pair<const char*, std::string> answers[] = {{"M\n", menu_screen()},
                                                           {"E\n", fixture("shell/exit_screen.txt")}};
    for (const auto& [answer, screen] : answers) {
        const auto r = run_keys(std::string("Ny{F10}\n") + answer);
        EXPECT_EQ(r.design.M_s, "Y") << answer;
        EXPECT_EQ(r.screen, screen) << answer;
    }
    // A refused line keeps the press until a line is accepted.
    EXPECT_EQ(run_keys("N{F10}a,b\n").screen,
              screen_of({{2, kMetricPrompt + "a,b"}, {3, "Redo from start"}, {4, kMetricPrompt}}));
    EXPECT_EQ(
        run_keys("N{F10}a,b\ny\n").screen,
        screen_of({{2, kMetricPrompt + "a,b"}, {3, "Redo from start"}, {4, kMetricPrompt + "y"}, {5, kQuestionRow}}));
}

TEST(PauseKey, ALineOfTwoItemsAtTheQuestionIsAskedAgain) {
    // The question comes again on row 25: the screen scrolls up one row.
    EXPECT_EQ(run_keys("N\n{F10}M,E\n").screen,
              rows(menu_screen(), 2, 23) + question_row("M,E") + "\nRedo from start\n" + kQuestionRow + "\n");
    EXPECT_EQ(run_keys("N\n{F10}M,E\nM\n").screen, menu_screen());
}

TEST(PauseKey, ASecondPressWhileTheQuestionWaitsIsHeld) {
    const auto menu = run_keys(kToMenuInches);
    // Answered C: the question comes again.
    const auto again = run_keys("N\n{F10}{F10}C\n");
    EXPECT_EQ(again.transcript, menu.transcript + kPauseQuestion + "C\n" + kPauseQuestion);
    EXPECT_EQ(run_keys("N\n{F10}{F10}C\nc\nQ").screen, fixture("shell/exit_screen.txt"));
    // Answered M: the press is acted on in the main menu that follows.
    EXPECT_EQ(run_keys("N\n{F10}{F10}M\n").screen, with_row(menu_screen(), 24, kQuestionRow));
}

TEST(PauseKey, HelpPressedDuringTheQuestionWinsAfterItsEnter) {
    for (const char* answer : {"M", "E", "C"})
        EXPECT_EQ(run_keys(std::string("N\n{F10}{F1}") + answer + "\n").screen, fixture("shell/help_page_1.txt"))
            << answer;
}

TEST(PauseKey, DuringTheHelpPages) {
    const std::string page1 = fixture("shell/help_page_1.txt");
    EXPECT_EQ(run_keys("N\n{F1}{F10}\n").screen, with_row(page1, 24, kQuestionRow));
    EXPECT_EQ(run_keys("N\n{F1}{F10}\nC\n").screen, fixture("shell/help_page_2.txt"));
    EXPECT_EQ(run_keys("N\n{F1}{F10}\nM\n").screen, menu_screen());
    // F1 held by the help is not lost when the help is left for the main menu.
    EXPECT_EQ(run_keys("N\n{F1}{F1}{F10}\nM\n").screen, page1);
}

}  // namespace
}  // namespace veldar::test
