#pragma once
// The terminal front-end on ncurses: the virtual screen's text cells shown as
// text in any terminal of 80 x 25 or more, keys read from the keyboard.
#include "platform/console.h"

namespace veldar {

class TerminalConsole : public Console {
public:
    TerminalConsole();  // takes over the terminal
    ~TerminalConsole() override;  // gives it back
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    Key read_key() override;

private:
    void present();
};

// True when standard input and output are a terminal the front-end can use.
bool terminal_available();

}  // namespace veldar
