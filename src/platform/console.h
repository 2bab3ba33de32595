#pragma once
// The narrow interface between the program and whatever shows it. Screens
// print, place the cursor and draw through it, and take keys from it; a
// front-end supplies the keys and presents the virtual screen its own way.
#include <string_view>

#include "platform/key.h"
#include "platform/virtual_screen.h"

namespace veldar {

// Presses of the two event keys taken from the keyboard and not yet acted on.
// A press stays here while it is held (F10 during the pause question, F1
// during the help pages) and is acted on at the next step boundary after.
struct HeldEvents {
    bool help = false;   // F1
    bool pause = false;  // F10
};

// Raised by a front-end that has no more keys to give (a finished key script,
// a closed terminal). It ends the run; it is not a failure of the program.
struct InputExhausted {};

class Console {
public:
    virtual ~Console() = default;

    // Display operations, all on the one virtual screen.
    void cls() { screen_.clear(); }
    void locate(int row, int col) { screen_.locate(row, col); }
    void print(std::string_view text) { screen_.put_text(text); }
    void print_line(std::string_view text = {}) {
        screen_.put_text(text);
        screen_.new_line();
    }
    void line(int x1, int y1, int x2, int y2) { screen_.line(x1, y1, x2, y2); }
    void circle(int x, int y, int r) { screen_.circle(x, y, r); }

    HeldEvents& held_events() { return held_; }

    VirtualScreen& screen() { return screen_; }
    const VirtualScreen& screen() const { return screen_; }

    // The next keystroke. Waits until one arrives; a front-end with no more
    // keys raises InputExhausted. Called only when the program waits for input,
    // so a front-end presents the screen here.
    virtual Key read_key() = 0;

    // Asked over and over while the program waits on a device (a printer):
    // true when the user abandons the wait with Ctrl-C or F10. Never waits
    // for a key; other keys typed meanwhile stay for the reads after.
    virtual bool abandon_requested() { return false; }

private:
    VirtualScreen screen_;
    HeldEvents held_;
};

}  // namespace veldar
