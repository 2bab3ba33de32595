#include "frontends/terminal/terminal_console.h"

#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <string>

namespace veldar {
namespace {

constexpr short kTextPair = 1;  // colour 15 on colour 9: bright white on blue

// The braille pattern (bits of U+2800) for the lit pixels of one text cell:
// the 8 x 14 cell split into 2 columns of 4 pixels and 4 bands of rows.
wchar_t braille_for_cell(const VirtualScreen& s, int row, int col) {
    static constexpr int kBands[5] = {0, 4, 7, 11, 14};
    static constexpr int kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    const std::uint8_t* cell = s.pixels().data() + ((row - 1) * VirtualScreen::kCellHeight * VirtualScreen::kWidth +
                                                    (col - 1) * VirtualScreen::kCellWidth);
    int bits = 0;
    for (int band = 0; band < 4; ++band)
        for (int y = kBands[band]; y < kBands[band + 1]; ++y)
            for (int x = 0; x < VirtualScreen::kCellWidth; ++x)
                if (cell[y * VirtualScreen::kWidth + x] == VirtualScreen::kForeground) bits |= kDotBits[band][x / 4];
    return bits ? static_cast<wchar_t>(0x2800 + bits) : L' ';
}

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
    // newterm, unlike initscr, reports a terminal type it does not know instead of ending the process.
    term_ = newterm(nullptr, stdout, stdin);
    if (!term_) throw TerminalUnavailable("the terminal type (TERM) is unknown to ncurses");
    set_term(term_);
    raw();
    noecho();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    if (has_colors()) {
        start_color();
        init_pair(kTextPair, COLOR_WHITE, COLOR_BLUE);
        bkgd(COLOR_PAIR(kTextPair));
        attrset(COLOR_PAIR(kTextPair) | A_BOLD);
    }
}

TerminalConsole::~TerminalConsole() {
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
            const auto ch = static_cast<unsigned char>(s.cell(r, c));
            if (s.cell_is_wide(r, c)) {
                mvaddstr(r - 1, c - 1, s.cell_text(r, c).c_str());
            } else if (ch > 32 && ch < 127) {
                mvaddch(r - 1, c - 1, ch);
            } else {
                const wchar_t dots[2] = {braille_for_cell(s, r, c), 0};
                mvaddnwstr(r - 1, c - 1, dots, 1);
            }
        }
    }
    move(s.row() - 1, s.col() - 1);
    refresh();
}

Key TerminalConsole::read_key() {
    for (;;) {
        int c;
        if (!typeahead_.empty()) {
            c = typeahead_.front();
            typeahead_.pop_front();
        } else {
            present();
            c = getch();
        }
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
            case KEY_RESIZE: continue;       // drawn again at the new size
            default:
                if (c >= 0 && c < 256) return Key::character(static_cast<char>(c));
                return Key::of(Key::Kind::OtherExtended);
        }
    }
}

bool TerminalConsole::abandon_requested() {
    nodelay(stdscr, TRUE);
    bool abandon = false;
    for (int c; !abandon && (c = getch()) != ERR;) {
        if (c == 3 || c == KEY_F(10)) abandon = true;
        else typeahead_.push_back(c);
    }
    nodelay(stdscr, FALSE);
    return abandon;
}

}  // namespace veldar
