#pragma once
// The terminal front-end on ncurses: the virtual screen's text cells shown as
// text in any terminal of 80 x 25 or more, keys read from the keyboard.
#include <deque>
#include <stdexcept>

#include "platform/console.h"

struct screen;  // ncurses' own

namespace veldar {

// Raised when the terminal cannot be taken over.
class TerminalUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TerminalConsole : public Console {
public:
    TerminalConsole();            // takes over the terminal; TerminalUnavailable when it cannot
    ~TerminalConsole() override;  // gives it back
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    Key read_key() override;
    bool abandon_requested() override;  // Ctrl-C or F10 among the keys typed so far

private:
    void present();
    int next_code(int timeout_ms);  // getch() waiting at most timeout_ms (-1: without limit)

    ::screen* term_ = nullptr;  // the ncurses screen on this terminal
    std::deque<int> typeahead_;  // keys read while a wait was watched, not yet handed out
};

// True when standard input and output are a terminal the front-end can use.
bool terminal_available();

// Take the terminal's character set from the user's locale, and nothing else.
void adopt_terminal_character_set();

}  // namespace veldar
