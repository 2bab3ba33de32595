// Start-up, the title screen, the metric question, the main menu and the
// exit screen, driven as a user types.
#include <gtest/gtest.h>

#include "frontends/headless/headless_console.h"
#include "platform/key_script.h"
#include "shell/app.h"
#include "support/headless.h"
#include "support/screen_text.h"
#include "support/transcript.h"

namespace veldar::test {
namespace {

const std::string kMetricPrompt = "Do you wish to use metric dimensions? (Y/N)";

// The record is filled with non-default values first, then run on an empty script; run_program
// throws InputExhausted at the first wait for a key, and the checks expect every field to hold its
// start-up value by then, so the program resets the record rather than trusting what it was given.
TEST(StartUp, FreshRecordWhateverItHeldBefore) {
    HeadlessConsole con(parse_key_script(""));
    Design d;
    Answers a;
    d.F1 = 14;
    d.HAVEPARAMS = true;
    d.L(51) = 3;
    d.TITLE_s = "old";
    d.M_s = "Y";
    EXPECT_THROW(run_program(con, d, a), InputExhausted);
    EXPECT_EQ(d.TITLE_s, " Untitled Design ");
    EXPECT_EQ(d.LOGE, 0.434294f);
    EXPECT_EQ(d.F1, 0.0f);
    EXPECT_FALSE(d.HAVEPARAMS);
    EXPECT_EQ(d.L(51), 0.0f);
    EXPECT_EQ(d.M_s, "");
}

// Comparing with the transcript of an idle run shows that none of these keys printed or redrew
// anything, and INSTR_s staying empty shows none was taken as the answer.
TEST(TitleScreen, WaitsIgnoringEveryKeyButYAndN) {
    const auto idle = run_keys("");
    EXPECT_EQ(idle.screen, fixture("shell/title_screen.txt"));
    const auto r = run_keys("xq1 \n{Up}{Esc}{Bksp}{Enter}\x01\xe9{{");
    EXPECT_EQ(r.transcript, idle.transcript);
    EXPECT_EQ(r.answers.INSTR_s, "");
}

// The title key is taken at once without Enter, and INSTR_s keeps the case it was typed in.
TEST(TitleScreen, NGoesToTheMetricQuestionAndYToThePages) {
    for (const char* key : {"N", "n"}) {
        const auto r = run_keys(key);
        EXPECT_EQ(r.screen, screen_of({{2, kMetricPrompt}})) << key;
        EXPECT_EQ(r.answers.INSTR_s, key);
    }
    for (const char* key : {"Y", "y"}) {
        const auto r = run_keys(key);
        EXPECT_EQ(r.screen, fixture("shell/help_page_1.txt")) << key;
        EXPECT_EQ(r.answers.INSTR_s, key);
    }
}

// The cases show blanks around the answer and quotes around it are dropped: "  y " and "\"y\""
// both become "Y", while "yes" is kept as typed, so only a lone y counts.
TEST(MetricQuestion, OnlyYOrLowerYSelectsMetricAndLowerYIsStoredAsY) {
    const std::pair<std::string, std::string> cases[] = {
        {"y", "Y"}, {"Y", "Y"}, {"  y ", "Y"}, {"yes", "yes"}, {"", ""}, {"n", "n"}, {"N", "N"}, {"\"y\"", "Y"},
    };
    for (const auto& [typed, stored] : cases) {
        // The N answers the title screen by itself, so the rest of the script up to "\n" is the
        // metric line.
        const auto r = run_keys("N" + typed + "\n");
        EXPECT_EQ(r.design.M_s, stored) << typed;
        EXPECT_EQ(r.screen, fixture("shell/main_menu_screen.txt")) << typed;
    }
}

// "y,n" is two items, so the line is refused with "Redo from start" and the prompt comes again on
// row 4; the next line "y" is then accepted.
TEST(MetricQuestion, ALineOfTwoItemsIsAskedAgain) {
    const auto r = run_keys("Ny,n\n");
    EXPECT_EQ(r.screen, screen_of({{2, kMetricPrompt + "y,n"}, {3, "Redo from start"}, {4, kMetricPrompt}}));
    EXPECT_EQ(run_keys("Ny,n\ny\n").design.M_s, "Y");
}

TEST(MainMenu, ScreenAndSketch) {
    const auto r = run_keys(kToMenuInches);
    EXPECT_EQ(r.screen, fixture("shell/main_menu_screen.txt"));
    EXPECT_EQ(r.shapes, fixture("shell/main_menu_shapes.txt"));
}

TEST(MainMenu, EveryTextExactlyFromStartUpToTheEnd) {
    EXPECT_EQ(run_keys("N\nQE").transcript, fixture("shell/menu_and_exit_transcript.txt"));
}

TEST(MainMenu, IgnoresOtherKeysWithoutRedrawing) {
    const auto menu = run_keys(kToMenuInches);
    const auto r = run_keys("N\nxZ1 \n{Enter}{Up}{Down}{Left}{Right}{Esc}{Bksp}\x01\xff{{}");
    EXPECT_EQ(r.transcript, menu.transcript);
    EXPECT_EQ(r.shapes, menu.shapes);
}

// After Enter the transcript holds a clear, the guard, the prompt with the typed "ok", and then
// the main menu drawn again, which since_last_clear(menu) gives as the part of the menu run after
// its last clear.
TEST(MainMenu, ReviewBeforeAnyParametersShowsTheGuard) {
    const std::string menu = run_keys(kToMenuInches).transcript;
    for (const char* key : {"E", "e"}) {
        const auto waiting = run_keys(std::string("N\n") + key);
        EXPECT_EQ(waiting.screen,
                  screen_of({{1, " You must enter design parameters first."}, {3, "PRESS ENTER TO CONTINUE:"}}));
        const auto back = run_keys(std::string("N\n") + key + "ok\n");
        EXPECT_EQ(back.transcript, menu +
                                       "\f\n You must enter design parameters first.\n \n"
                                       "PRESS ENTER TO CONTINUE:ok\n" +
                                       since_last_clear(menu));
        EXPECT_EQ(back.screen, fixture("shell/main_menu_screen.txt"));
    }
}

// Any key but C or E at the exit screen leaves the transcript as it was after Q alone; the "y"
// before Q is one of the keys the menu ignores.
TEST(ExitScreen, IgnoresOtherKeysAndCGoesBackToTheMenu) {
    const auto menu = run_keys(kToMenuInches);
    EXPECT_EQ(run_keys("N\nq").screen, fixture("shell/exit_screen.txt"));
    const auto waiting = run_keys("N\nQxQ1\n{Esc}");
    EXPECT_EQ(waiting.screen, fixture("shell/exit_screen.txt"));
    EXPECT_EQ(waiting.transcript, run_keys("N\nQ").transcript);
    for (const char* key : {"C", "c"}) {
        const auto back = run_keys(std::string("N\nyQ") + key);
        EXPECT_EQ(back.screen, fixture("shell/main_menu_screen.txt")) << key;
        EXPECT_EQ(since_last_clear(back.transcript), since_last_clear(menu.transcript));
    }
}

// Unlike the empty script at start-up, E makes run_program return normally, leaving the two keys
// "QD" unread, with a cleared screen and no drawn shapes.
TEST(ExitScreen, EClearsTheScreenAndEndsTheRun) {
    for (const char* key : {"E", "e"}) {
        HeadlessConsole con(parse_key_script(std::string("N\nQ") + key + "QD"));
        Design d;
        Answers a;
        run_program(con, d, a);  // returns: the program has ended
        EXPECT_EQ(con.keys_left(), 2u) << key;
        EXPECT_EQ(con.screen().text_dump(), screen_of({}));
        EXPECT_EQ(con.screen().shapes_dump(), "");
    }
}

}  // namespace
}  // namespace veldar::test
