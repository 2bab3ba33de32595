#pragma once
// One keystroke as a front-end delivers it. F1 and F10 are events, not keys:
// the input layer takes them before any line or poll sees them. Interrupt is
// Ctrl-C: it ends the run where the program waits for a key, and abandons a
// wait on a printer.
#include <optional>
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

// Many terminals keep F1 and F10 for themselves; Alt+1 and Alt+0 send Esc
// then 1 and Esc then 0 instead. A front-end that sees Esc waits this long
// for the next key, no longer than ncurses waits to tell a plain Esc from
// the start of a function key's sequence.
inline constexpr int kEscapeDelayMs = 25;

// The event key that Esc followed by `next` stands for: F1 for 1, F10 for 0;
// nothing for any other key (the Esc and that key then count as they are).
std::optional<Key> key_after_escape(const Key& next);

}  // namespace veldar
