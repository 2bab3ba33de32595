#pragma once
// The window front-end on SDL2: the virtual screen as the EGA showed it, its
// 640 x 350 pixels stretched with crisp edges to the 4:3 shape of the monitor
// inside a resizable window, keys read from the keyboard as in the terminal.
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>

#include "platform/console.h"

struct SDL_Window;
union SDL_Event;

namespace veldar {

// Raised when no window can be opened (no display, no video driver).
class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WindowConsole : public Console {
public:
    explicit WindowConsole(const Font& font);  // opens the window; WindowUnavailable when it cannot
    ~WindowConsole() override;
    WindowConsole(const WindowConsole&) = delete;
    WindowConsole& operator=(const WindowConsole&) = delete;

    // Closing the window, like Ctrl-C, ends the run (InputExhausted).
    Key read_key() override;
    // While the program waits on a printer: F10, Ctrl-C or closing the window
    // abandon the wait (the last two then end the run at the next key read);
    // other keys are kept for later, and the window keeps being drawn.
    bool abandon_requested() override;

private:
    std::optional<Key> next_key(int timeout_ms);  // nothing when the time ran out
    std::optional<Key> translate(const SDL_Event& e);
    void present();

    Font font_;
    SDL_Window* window_ = nullptr;
    std::uint64_t shown_version_ = 0;
    bool stale_ = true;  // the window needs drawing whatever the screen's version
    std::deque<Key> pending_;
    bool closed_ = false;  // closed while a printer was waited on
};

}  // namespace veldar
