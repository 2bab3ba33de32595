#pragma once
// Drives the whole program through the headless front-end, as a key script
// typed by a user, and hands back the dumps and the final design record.
#include <string>
#include <string_view>

#include "model/answers.h"
#include "model/record.h"

namespace veldar::test {

struct Run {
    std::string screen;      // the 25 rows, trailing blanks removed, each with "\n"
    std::string transcript;  // everything shown since start-up
    std::string shapes;      // LINE/CIRCLE rows drawn since the last clear
    Design design;           // the record when the run ended
    Answers answers;         // what was typed at the dialogues
};

Run run_keys(std::string_view script);

// The keys that take a fresh start to the main menu in inches ("N", then an
// empty metric answer) or in metric units.
inline constexpr std::string_view kToMenuInches = "N\n";
inline constexpr std::string_view kToMenuMetric = "Ny\n";

// The title row of the main menu, and whether a run ended with the main menu shown.
inline constexpr std::string_view kMainMenuTitle = "                             VELDAR 2.3   MAIN MENU\n";
inline bool at_main_menu(const Run& r) { return r.screen.compare(0, kMainMenuTitle.size(), kMainMenuTitle) == 0; }

// Reads a fixture file below tests/fixtures.
std::string fixture(std::string_view name);

// Rows from..to (1-based, inclusive) of a screen dump, each with "\n".
std::string rows(const std::string& screen, int from, int to);

}  // namespace veldar::test
