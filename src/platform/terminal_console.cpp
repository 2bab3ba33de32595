/*
 * Shows the virtual screen's text in a curses terminal and turns curses key codes into Keys. The
 * constructor puts the terminal into raw, no-echo keypad mode and the destructor restores it, so
 * one object owns the terminal for its whole life. read_key redraws the screen before each wait,
 * so the terminal shows what was drawn since the last key.
 */
#include "platform/terminal_console.h"

#include <curses.h>
#include <unistd.h>

namespace veldar {

bool terminal_available() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

TerminalConsole::TerminalConsole() {
    initscr();
    raw();
    noecho();
    keypad(stdscr, TRUE);
    // A short escape delay lets a lone Esc come through quickly instead of being held back as the
    // start of a key sequence.
    set_escdelay(25);
}

TerminalConsole::~TerminalConsole() { endwin(); }

void TerminalConsole::present() {
    const VirtualScreen& s = screen();
    // Stopping at LINES and COLS shows only the top-left part in a smaller terminal.
    for (int r = 1; r <= VirtualScreen::kRows && r <= LINES; ++r) {
        for (int c = 1; c <= VirtualScreen::kCols && c <= COLS; ++c) {
            const auto ch = static_cast<unsigned char>(s.cell(r, c));
            // Control bytes, bytes from 127 up and the first byte of a wide character all show as
            // a blank.
            mvaddch(r - 1, c - 1, ch >= 32 && ch < 127 ? ch : ' ');
        }
    }
    // Curses counts from 0 and the screen from 1; col() gives 80 when the row is full.
    move(s.row() - 1, s.col() - 1);
    refresh();
}

Key TerminalConsole::read_key() {
    for (;;) {
        present();
        const int c = getch();
        switch (c) {
            case ERR: throw InputExhausted{};
            case KEY_F(1): return Key::of(Key::Kind::F1);
            case KEY_F(10): return Key::of(Key::Kind::F10);
            case '\n':
            case '\r':
            case KEY_ENTER: return Key::of(Key::Kind::Enter);
            case KEY_BACKSPACE:
            case 127:
            case 8: return Key::of(Key::Kind::Backspace);
            case 27: return Key::of(Key::Kind::Escape);
            case KEY_UP: return Key::of(Key::Kind::Up);
            case KEY_DOWN: return Key::of(Key::Kind::Down);
            case KEY_LEFT: return Key::of(Key::Kind::Left);
            case KEY_RIGHT: return Key::of(Key::Kind::Right);
            case 3: throw InputExhausted{};  // Ctrl-C leaves at once
            // A resize redraws and waits again.
            case KEY_RESIZE: continue;
            default:
                // Other single-byte codes become characters; curses codes beyond a byte become
                // OtherExtended.
                if (c >= 0 && c < 256) return Key::character(static_cast<char>(c));
                return Key::of(Key::Kind::OtherExtended);
        }
    }
}

}  // namespace veldar
