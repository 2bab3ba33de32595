#pragma once
// What each code ncurses' getch() returns means to the program: a key, the
// end of the run, or a new terminal size to draw at.
#include "platform/key.h"

namespace veldar {

struct TerminalInput {
    enum class Kind { Key, Quit, Redraw } kind;
    Key key{};
};

// Ctrl-C and a terminal that gives no more input (ERR) end the run; a
// resize draws again; function keys other than F1 and F10 and the editing
// keys are one "other extended key"; every byte is a character.
TerminalInput translate_terminal_key(int code);

}  // namespace veldar
