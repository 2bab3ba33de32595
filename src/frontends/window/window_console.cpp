/*
 * Runs the program's console in an SDL window. The constructor opens the window and starts text
 * input. read_key and abandon_requested pull SDL events through translate, which turns each one
 * into a key, queues any extra keys in pending_, or marks the window stale. present redraws only
 * when the screen's version has moved or the window was exposed or resized. Closing the window or
 * pressing Ctrl-C is thrown internally as Closed and leaves read_key as InputExhausted; if it
 * comes during abandon_requested it is remembered in closed_ and raised at the next read.
 */
#include "frontends/window/window_console.h"

#include <SDL.h>

#include <string>

#include "platform/raster.h"

namespace veldar {
namespace {

// The window's first size: the 4:3 monitor shape at one and a half times 640 x 480.
constexpr int kStartWidth = 960, kStartHeight = 720;

struct Closed {};  // the window was closed or Ctrl-C pressed

}  // namespace

WindowConsole::WindowConsole(const Font& font) : font_(font) {
    // Without a display named, SDL goes on to try the console's own video
    // drivers, which can wait for ever on a machine without a screen.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw WindowUnavailable("cannot open a window: no display (DISPLAY is not set)");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(std::string("cannot open a window: ") + SDL_GetError());
    window_ = SDL_CreateWindow("VELDAR", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth, kStartHeight,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        // The message is copied while SDL is still initialised, before SDL_Quit undoes the
        // SDL_Init above.
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw WindowUnavailable("cannot open a window: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 160, 120);
    SDL_StartTextInput();
    // The screen gets the member copy, not the constructor's argument, so the pointer stays valid
    // as long as the console does.
    screen().set_font(&font_);
}

WindowConsole::~WindowConsole() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void WindowConsole::present() {
    if (!stale_ && shown_version_ == screen().version()) return;  // nothing has changed
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    // The largest 4:3 area that fits, centred, black around it.
    int w = surface->w, h = surface->h;
    // For a 1000 x 600 surface, 3000 > 2400, so w becomes 800 and h stays 600, drawn at x 100. For
    // 960 x 900, h becomes 720, drawn at y 90.
    if (w * 3 > h * 4) w = h * 4 / 3;
    else h = w * 3 / 4;
    // A zero-sized area returns before the version is recorded, so a later call tries again.
    if (w <= 0 || h <= 0) return;
    Image picture = scale_nearest(rasterize(screen(), font_), w, h);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    // The surface wraps picture's pixels in place with rows of w * 3 bytes; picture stays alive
    // until the blit below has copied them.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (source) {
        SDL_Rect at{(surface->w - w) / 2, (surface->h - h) / 2, w, h};
        SDL_BlitSurface(source, nullptr, surface, &at);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(window_);
    shown_version_ = screen().version();
    stale_ = false;
}

std::optional<Key> WindowConsole::translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: throw Closed{};
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                stale_ = true;
            return std::nullopt;
        case SDL_TEXTINPUT: {
            // Every byte of the typed text is a key, as a terminal delivers it.
            const std::string text = e.text.text;
            // The bytes after the first wait in pending_, in order. A two-byte character returns
            // its first byte now and its second at the next read.
            for (std::size_t i = 1; i < text.size(); ++i) pending_.push_back(Key::character(text[i]));
            if (text.empty()) return std::nullopt;
            return Key::character(text[0]);
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode k = e.key.keysym.sym;
            // Ctrl-C is checked before the Alt pairs and the key table, so it always ends the run.
            if ((e.key.keysym.mod & KMOD_CTRL) && k == SDLK_c) throw Closed{};
            if ((e.key.keysym.mod & KMOD_ALT) && (k == SDLK_1 || k == SDLK_0)) {
                // Alt+1 and Alt+0 are F1 and F10 as in the terminal; the text
                // the key also typed, queued right behind it, is dropped.
                SDL_Event text;
                // The text event is removed only when it is the matching digit, so any other typed
                // text still arrives as keys.
                if (SDL_PeepEvents(&text, 1, SDL_PEEKEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1 &&
                    std::string(text.text.text) == (k == SDLK_1 ? "1" : "0"))
                    SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
                return Key::of(k == SDLK_1 ? Key::Kind::F1 : Key::Kind::F10);
            }
            switch (k) {
                case SDLK_RETURN:
                case SDLK_KP_ENTER: return Key::of(Key::Kind::Enter);
                case SDLK_BACKSPACE: return Key::of(Key::Kind::Backspace);
                case SDLK_ESCAPE: return Key::of(Key::Kind::Escape);
                case SDLK_TAB: return Key::character('\t');
                case SDLK_UP: return Key::of(Key::Kind::Up);
                case SDLK_DOWN: return Key::of(Key::Kind::Down);
                case SDLK_LEFT: return Key::of(Key::Kind::Left);
                case SDLK_RIGHT: return Key::of(Key::Kind::Right);
                case SDLK_F1: return Key::of(Key::Kind::F1);
                case SDLK_F10: return Key::of(Key::Kind::F10);
                case SDLK_F2:
                case SDLK_F3:
                case SDLK_F4:
                case SDLK_F5:
                case SDLK_F6:
                case SDLK_F7:
                case SDLK_F8:
                case SDLK_F9:
                case SDLK_F11:
                case SDLK_F12:
                case SDLK_HOME:
                case SDLK_END:
                case SDLK_PAGEUP:
                case SDLK_PAGEDOWN:
                case SDLK_INSERT:
                case SDLK_DELETE: return Key::of(Key::Kind::OtherExtended);
                default: return std::nullopt;  // printable keys arrive as text
            }
        }
        default: return std::nullopt;
    }
}

std::optional<Key> WindowConsole::next_key(int timeout_ms) {
    // A negative timeout waits for ever; the deadline is then never consulted.
    const Uint32 until = SDL_GetTicks() + static_cast<Uint32>(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        if (!pending_.empty()) {
            const Key k = pending_.front();
            pending_.pop_front();
            return k;
        }
        present();
        SDL_Event e;
        int got;
        if (timeout_ms < 0) {
            got = SDL_WaitEvent(&e);
            // SDL_WaitEvent returns 0 only on an error, and that ends the run just as closing the
            // window does.
            if (!got) throw Closed{};
        } else {
            const auto now = SDL_GetTicks();
            // The unsigned difference read as signed goes negative once the deadline has passed,
            // even across a wrap of the tick counter.
            if (static_cast<Sint32>(until - now) <= 0) return std::nullopt;
            got = SDL_WaitEventTimeout(&e, static_cast<int>(until - now));
            if (!got) return std::nullopt;
        }
        // Events that give no key, such as a resize, loop back, so present runs again before the
        // next wait.
        if (const std::optional<Key> k = translate(e)) return k;
    }
}

bool WindowConsole::abandon_requested() {
    present();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        try {
            const std::optional<Key> k = translate(e);
            // F10 is consumed here, not queued; every other key is kept in order for read_key.
            if (k && k->is(Key::Kind::F10)) return true;
            if (k) pending_.push_back(*k);
        } catch (const Closed&) {
            closed_ = true;
            return true;
        }
    }
    return false;
}

Key WindowConsole::read_key() {
    // A close seen while waiting on a printer ends the run at this first read after it.
    if (closed_) throw InputExhausted{};
    try {
        const Key k = *next_key(-1);
        if (!k.is(Key::Kind::Escape)) return k;
        // Esc then 1 or 0 within the escape delay is F1 or F10.
        const std::optional<Key> next = next_key(kEscapeDelayMs);
        if (!next) return k;
        if (const std::optional<Key> event = key_after_escape(*next)) return *event;
        // The key after Esc that made no pair is put back at the front, so it is read next, right
        // after the Esc returned now.
        pending_.push_front(*next);
        return k;
    } catch (const Closed&) {
        throw InputExhausted{};
    }
}

}  // namespace veldar
