// The main menu's activities, given stand-ins: dispatch on each key, the
// run-time failure that abandons an activity and keeps the record, and the
// event keys taking an activity over.
#include <gtest/gtest.h>

#include <cctype>

#include "core/checked_math.h"
#include "core/failure.h"
#include "frontends/headless/headless_console.h"
#include "platform/key_script.h"
#include "shell/app.h"
#include "support/headless.h"
#include "support/screen_text.h"
#include "support/transcript.h"
#include "ui/input.h"

namespace veldar::test {
namespace {

// A stand-in that names itself on a cleared screen and waits for Enter.
template <char Key>
void named(Console& con, Design&, Answers&) {
    con.cls();
    con.print_line(std::string("activity ") + Key);
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

// Stores a typed value, then more once the line is over.
void asks_a_value(Console& con, Design& d, Answers&) {
    con.cls();
    input_number(con, " Lowest frequency: ", d.F1);
    d.FH = 99;
    wait_for_enter(con, "PRESS ENTER TO CONTINUE:");
}

// Changes the record part way, then fails in one of the ways a calculation can.
void fails_by_call(Console& con, Design& d, Answers&) {
    con.cls();
    con.print_line(" working");
    d.F1 = 14;
    d.HAVEPARAMS = true;
    fail("cannot open file");
}
void fails_by_division(Console& con, Design& d, Answers&) {
    con.cls();
    d.TAU = 0.9f;
    d.SIGMA = static_cast<float>(checked_div(1.0, static_cast<double>(d.BL)));
}
void fails_by_index(Console& con, Design& d, Answers&) {
    con.cls();
    d.N = 52;
    d.L(d.N) = 1;
}

constexpr Activities kNamed{named<'D'>, named<'E'>, named<'C'>, named<'S'>, named<'R'>, named<'P'>};

Run run_with(std::string_view script, const Activities& activities) {
    HeadlessConsole con(parse_key_script(script));
    Run r;
    try {
        run_program(con, r.design, r.answers, activities);
    } catch (const InputExhausted&) {
    }
    r.screen = con.screen().text_dump();
    r.transcript = con.screen().transcript();
    return r;
}

TEST(MenuActivities, EachKeyStartsItsActivityAndTheMenuComesBackAfter) {
    const std::string menu = fixture("shell/main_menu_screen.txt");
    for (char key : std::string("DdCcSsRrPp")) {
        const std::string script = std::string(kToMenuInches) + key;
        const std::string name = std::string("activity ") + static_cast<char>(std::toupper(key));
        EXPECT_EQ(run_with(script, kNamed).screen, screen_of({{1, name}, {2, "PRESS ENTER TO CONTINUE:"}})) << key;
        EXPECT_EQ(run_with(script + "\n", kNamed).screen, menu) << key;
    }
}

TEST(MenuActivities, ReviewKeepsItsGuardUntilParametersExist) {
    EXPECT_EQ(run_with("N\nE", kNamed).screen,
              screen_of({{1, " You must enter design parameters first."}, {3, "PRESS ENTER TO CONTINUE:"}}));
    Activities with_params = kNamed;
    with_params.enter = [](Console&, Design& d, Answers&) { d.HAVEPARAMS = true; };
    for (const char* key : {"E", "e"})
        EXPECT_EQ(run_with(std::string("N\nD") + key, with_params).screen,
                  screen_of({{1, "activity E"}, {2, "PRESS ENTER TO CONTINUE:"}}));
}

TEST(FailureRecovery, AbandonsTheActivitySilentlyAndKeepsTheRecord) {
    const std::string menu = fixture("shell/main_menu_screen.txt");
    const auto menu_once = run_keys(kToMenuInches);
    const Activity failing[] = {fails_by_call, fails_by_division, fails_by_index};
    for (Activity f : failing) {
        const Activities acts{f, named<'E'>, f, f, f, f};
        for (const char* key : {"D", "C", "S", "R", "P"}) {
            const auto r = run_with(std::string("Ny\n") + key, acts);
            EXPECT_EQ(r.screen, menu) << key;
            EXPECT_EQ(since_last_clear(r.transcript), since_last_clear(menu_once.transcript));
            EXPECT_EQ(r.design.M_s, "Y");
        }
    }
    const auto r = run_with(
        "N\nD", Activities{fails_by_call, named<'E'>, fails_by_call, fails_by_call, fails_by_call, fails_by_call});
    EXPECT_EQ(r.design.F1, 14.0f);     // the partial update stays
    EXPECT_TRUE(r.design.HAVEPARAMS);  // and the flag the activity set
    EXPECT_EQ(r.transcript, menu_once.transcript + "\f\n working\n" + since_last_clear(menu_once.transcript));
    EXPECT_EQ(run_with("N\nD", Activities{fails_by_division, named<'E'>, fails_by_call, fails_by_call, fails_by_call,
                                          fails_by_call})
                  .design.TAU,
              0.9f);
}

// Only the run-time failure is recovered from: a fault of the program itself
// (a bad string index, memory exhausted) ends the run instead of quietly
// bringing back the main menu, so that no test can take it for a recovery.
void faults_by_string_index(Console&, Design&, Answers&) { (void)std::string("LPDA").at(9); }
void faults_by_allocation(Console&, Design&, Answers&) { throw std::bad_alloc(); }

TEST(FailureRecovery, ProgrammingErrorsAreNotRecoveredFrom) {
    EXPECT_THROW(run_with("N\nD", Activities{faults_by_string_index, named<'E'>, named<'C'>, named<'S'>, named<'R'>,
                                             named<'P'>}),
                 std::out_of_range);
    EXPECT_THROW(
        run_with("N\nC", Activities{named<'D'>, named<'E'>, faults_by_allocation, named<'S'>, named<'R'>, named<'P'>}),
        std::bad_alloc);
}

TEST(FailureRecovery, EveryTimeAndWithTheEventKeysStillActive) {
    const Activities acts{fails_by_call, named<'E'>, fails_by_index, fails_by_call, fails_by_call, fails_by_call};
    EXPECT_EQ(run_with("N\nDCDCD{F10}", acts).screen,
              with_row(fixture("shell/main_menu_screen.txt"), 24, " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C):"));
    EXPECT_EQ(run_with("N\nDCD{F1}", acts).screen, fixture("shell/help_page_1.txt"));
    EXPECT_EQ(run_with("N\nDCDQ", acts).screen, fixture("shell/exit_screen.txt"));
}

TEST(ActivityEvents, HelpAbandonsTheActivityAfterTheValueIsStored) {
    const Activities acts{asks_a_value, named<'E'>, named<'C'>, named<'S'>, named<'R'>, named<'P'>};
    const auto r = run_with("N\nD5{F1}\n\n\n\n\n", acts);
    EXPECT_EQ(r.screen, fixture("shell/main_menu_screen.txt"));
    EXPECT_EQ(r.design.F1, 5.0f);
    EXPECT_EQ(r.design.FH, 0.0f);  // not resumed
}

TEST(ActivityEvents, PauseAnswersDecideWhetherTheActivityGoesOn) {
    const Activities acts{asks_a_value, named<'E'>, named<'C'>, named<'S'>, named<'R'>, named<'P'>};
    const std::string q = " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C): ";
    const auto goes_on = run_with("N\nD1{F10}4\nC\n", acts);
    EXPECT_EQ(goes_on.screen, screen_of({{1, " Lowest frequency: 14"}, {2, q + "C"}, {3, "PRESS ENTER TO CONTINUE:"}}));
    EXPECT_EQ(goes_on.design.F1, 14.0f);
    EXPECT_EQ(goes_on.design.FH, 99.0f);
    const auto to_menu = run_with("N\nD14{F10}\nM\n", acts);
    EXPECT_EQ(to_menu.screen, fixture("shell/main_menu_screen.txt"));
    EXPECT_EQ(to_menu.design.F1, 14.0f);
    EXPECT_EQ(to_menu.design.FH, 0.0f);
    // Out through the exit screen and back: the record is as it was.
    const auto back = run_with("N\nD14{F10}\nE\nC", acts);
    EXPECT_EQ(back.screen, fixture("shell/main_menu_screen.txt"));
    EXPECT_EQ(back.design.F1, 14.0f);
    EXPECT_EQ(back.design.FH, 0.0f);
    // A bad number is asked again and the press waits for the good one.
    const auto redo = run_with("N\nD1x{F10}\n7\n", acts);
    EXPECT_EQ(redo.screen, screen_of({{1, " Lowest frequency: 1x"},
                                      {2, "Redo from start"},
                                      {3, " Lowest frequency: 7"},
                                      {4, " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C):"}}));
    EXPECT_EQ(redo.design.F1, 7.0f);
}

}  // namespace
}  // namespace veldar::test
