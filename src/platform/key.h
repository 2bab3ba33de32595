#pragma once
// One keystroke as a front-end delivers it. F1 and F10 are events, not keys:
// the input layer takes them before any line or poll sees them. Interrupt is
// Ctrl-C: it ends the run where the program waits for a key, and abandons a
// wait on a printer.
#include <string>

namespace veldar {

struct Key {
    enum class Kind { Char, Enter, Backspace, Escape, Up, Down, Left, Right, OtherExtended, F1, F10, Interrupt };
    Kind kind = Kind::Char;
    char ch = 0;  // the character of a Char key

    static Key character(char c) { return Key{Kind::Char, c}; }
    static Key of(Kind k) { return Key{k, 0}; }
    bool is(Kind k) const { return kind == k; }

    // The string a key poll returns for it: one character for an ordinary key,
    // a zero and a scan code for an extended key.
    std::string poll_string() const;
};

}  // namespace veldar
