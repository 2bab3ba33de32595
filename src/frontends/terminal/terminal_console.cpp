#include "frontends/terminal/terminal_console.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <string>

#include "frontends/terminal/braille.h"
#include "frontends/terminal/key_translation.h"
#include "frontends/terminal/terminal_restore.h"

namespace veldar {
namespace {

constexpr short kTextPair = 1;  // colour 15 on colour 9: bright white on blue

}  // namespace

bool terminal_available() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

void adopt_terminal_character_set() {
    // Only the character set (for the braille cells): the user's numeric
    // conventions must not turn the decimal point of numbers shown, typed
    // or written to files into a comma.
    std::setlocale(LC_CTYPE, "");
}

TerminalConsole::TerminalConsole() {
    adopt_terminal_character_set();
    save_terminal_modes();
    // newterm, unlike initscr, reports a terminal type it does not know instead of ending the process.
    term_ = newterm(nullptr, stdout, stdin);
    if (!term_) throw TerminalUnavailable("the terminal type (TERM) is unknown to ncurses");
    set_term(term_);
    raw();
    noecho();
    keypad(stdscr, TRUE);
    set_escdelay(kEscapeDelayMs);
    if (has_colors()) {
        start_color();
        init_pair(kTextPair, COLOR_WHITE, COLOR_BLUE);
        bkgd(COLOR_PAIR(kTextPair));
        attrset(COLOR_PAIR(kTextPair) | A_BOLD);
    }
    arm_terminal_restore();
}

TerminalConsole::~TerminalConsole() {
    disarm_terminal_restore();
    endwin();
    delscreen(term_);
}

void TerminalConsole::present() {
    erase();
    if (LINES < VirtualScreen::kRows || COLS < VirtualScreen::kCols) {
        const std::string msg = "VELDAR needs 80 x 25; this terminal is " + std::to_string(COLS) + " x " +
                                std::to_string(LINES) + ". Enlarge it to go on.";
        mvaddstr(0, 0, msg.c_str());  // wraps at the terminal's edge
        refresh();
        return;
    }
    const VirtualScreen& s = screen();
    for (int r = 1; r <= VirtualScreen::kRows; ++r) {
        for (int c = 1; c <= VirtualScreen::kCols; ++c) {
            if (s.cell_is_wide(r, c)) {  // a character beyond ASCII, as typed
                mvaddstr(r - 1, c - 1, s.cell_text(r, c).c_str());
                continue;
            }
            const wchar_t shown[2] = {terminal_cell(s, r, c), 0};
            if (shown[0] < 127) mvaddch(r - 1, c - 1, static_cast<chtype>(shown[0]));
            else mvaddnwstr(r - 1, c - 1, shown, 1);
        }
    }
    move(s.row() - 1, s.col() - 1);
    refresh();
}

int TerminalConsole::next_code(int timeout_ms) {
    if (!typeahead_.empty()) {
        const int c = typeahead_.front();
        typeahead_.pop_front();
        return c;
    }
    timeout(timeout_ms);
    const int c = getch();
    timeout(-1);
    return c;
}

Key TerminalConsole::read_key() {
    for (;;) {
        present();
        const TerminalInput in = translate_terminal_key(next_code(-1));
        if (in.kind == TerminalInput::Kind::Quit) throw InputExhausted{};
        if (in.kind == TerminalInput::Kind::Redraw) continue;  // drawn again at the new size
        if (!in.key.is(Key::Kind::Escape)) return in.key;
        // Esc then 1 or 0 (what Alt+1 and Alt+0 send) is F1 or F10. The next
        // code is waited for no longer than the escape delay; any other one
        // counts as itself after the Esc.
        const int next = next_code(kEscapeDelayMs);
        if (next == ERR) return in.key;
        const TerminalInput after = translate_terminal_key(next);
        if (after.kind == TerminalInput::Kind::Key)
            if (const std::optional<Key> event = key_after_escape(after.key)) return *event;
        typeahead_.push_front(next);
        return in.key;
    }
}

bool TerminalConsole::abandon_requested() {
    nodelay(stdscr, TRUE);
    bool abandon = false;
    // Ctrl-C, F10, or Esc then 0 (the F10 of terminals that keep F10 for
    // themselves) abandon; every other code is kept for later.
    bool after_escape = false;
    for (int c; !abandon && (c = getch()) != ERR;) {
        const TerminalInput in = translate_terminal_key(c);
        const bool f10 = in.kind == TerminalInput::Kind::Key &&
                         (in.key.is(Key::Kind::F10) ||
                          (after_escape && key_after_escape(in.key).value_or(Key{}).is(Key::Kind::F10)));
        if (in.kind == TerminalInput::Kind::Quit || f10) {
            abandon = true;
            if (after_escape) typeahead_.pop_back();  // the Esc was the first half of the F10
        } else {
            typeahead_.push_back(c);
        }
        after_escape = in.kind == TerminalInput::Kind::Key && in.key.is(Key::Kind::Escape);
    }
    nodelay(stdscr, FALSE);
    return abandon;
}

}  // namespace veldar
