/*
 * Maps each code from ncurses' getch to a key, the end of the run, or a redraw, with one case for
 * each code.
 */
#include "frontends/terminal/key_translation.h"

#include <curses.h>

namespace veldar {

TerminalInput translate_terminal_key(int code) {
    auto key = [](Key k) { return TerminalInput{TerminalInput::Kind::Key, k}; };
    switch (code) {
        case ERR:
        // getch returns ERR when no input comes; Ctrl-C arrives as code 3.
        case 3: return {TerminalInput::Kind::Quit};  // no more input; Ctrl-C leaves at once
        case KEY_RESIZE: return {TerminalInput::Kind::Redraw};
        case KEY_F(1): return key(Key::of(Key::Kind::F1));
        case KEY_F(10): return key(Key::of(Key::Kind::F10));
        case '\n':
        case '\r':
        case KEY_ENTER: return key(Key::of(Key::Kind::Enter));
        case KEY_BACKSPACE:
        case 127:
        // 127 and 8 are the two codes terminals send for backspace.
        case 8: return key(Key::of(Key::Kind::Backspace));
        case 27: return key(Key::of(Key::Kind::Escape));
        case KEY_UP: return key(Key::of(Key::Kind::Up));
        case KEY_DOWN: return key(Key::of(Key::Kind::Down));
        case KEY_LEFT: return key(Key::of(Key::Kind::Left));
        case KEY_RIGHT: return key(Key::of(Key::Kind::Right));
        default:
            // The other codes from 0 to 255 become character keys; larger ncurses codes, such as
            // the remaining function keys, all become one extended key.
            if (code >= 0 && code < 256) return key(Key::character(static_cast<char>(code)));
            return key(Key::of(Key::Kind::OtherExtended));
    }
}

}  // namespace veldar
