// The terminal's key codes as the program's keys: every code in one table,
// and every plain byte a character of its own.
#include "frontends/terminal/key_translation.h"

#include <gtest/gtest.h>

#include <curses.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace veldar {
namespace {

using K = Key::Kind;
using In = TerminalInput::Kind;

// The raw code, the expected input kind, and for key inputs only the key kind and character.
struct Case {
    int code;
    In in;
    K kind;
    char ch;
};

TEST(TerminalKeys, EachCodeMeansOneKey) {
    // ERR and 3 quit and KEY_RESIZE redraws; F1 and F10 are the only named function keys, and
    // other extended codes are OtherExtended; Enter comes from \n, \r or KEY_ENTER, Backspace from
    // KEY_BACKSPACE, 127 or 8, and 27 is Escape.
    const Case cases[] = {
        {ERR, In::Quit, K::Char, 0},
        {3, In::Quit, K::Char, 0},
        {KEY_RESIZE, In::Redraw, K::Char, 0},
        {KEY_F(1), In::Key, K::F1, 0},
        {KEY_F(10), In::Key, K::F10, 0},
        {'\n', In::Key, K::Enter, 0},
        {'\r', In::Key, K::Enter, 0},
        {KEY_ENTER, In::Key, K::Enter, 0},
        {KEY_BACKSPACE, In::Key, K::Backspace, 0},
        {127, In::Key, K::Backspace, 0},
        {8, In::Key, K::Backspace, 0},
        {27, In::Key, K::Escape, 0},
        {KEY_UP, In::Key, K::Up, 0},
        {KEY_DOWN, In::Key, K::Down, 0},
        {KEY_LEFT, In::Key, K::Left, 0},
        {KEY_RIGHT, In::Key, K::Right, 0},
        {KEY_F(2), In::Key, K::OtherExtended, 0},
        {KEY_F(11), In::Key, K::OtherExtended, 0},
        {KEY_HOME, In::Key, K::OtherExtended, 0},
        {KEY_DC, In::Key, K::OtherExtended, 0},
        {KEY_NPAGE, In::Key, K::OtherExtended, 0},
        {'a', In::Key, K::Char, 'a'},
        {'1', In::Key, K::Char, '1'},
        {' ', In::Key, K::Char, ' '},
        {'\t', In::Key, K::Char, '\t'},
        {0, In::Key, K::Char, '\0'},
        {0xE9, In::Key, K::Char, '\xE9'},
    };
    for (const Case& c : cases) {
        const TerminalInput got = translate_terminal_key(c.code);
        EXPECT_EQ(got.kind, c.in) << c.code;
        // Quit and Redraw carry no key, so the key fields are checked only for Key inputs.
        if (c.in != In::Key) continue;
        EXPECT_EQ(got.key.kind, c.kind) << c.code;
        EXPECT_EQ(got.key.ch, c.ch) << c.code;
    }
    // These codes have meanings of their own; every other byte from 0 to 255 must come back as
    // that byte as a Char.
    const int special[] = {3, 8, 10, 13, 27, 127};
    for (int code = 0; code < 256; ++code) {
        if (std::find(std::begin(special), std::end(special), code) != std::end(special)) continue;
        const TerminalInput got = translate_terminal_key(code);
        // static_cast<char> keeps high bytes such as 0xE9 equal to '\xE9' whether or not char is
        // signed.
        EXPECT_TRUE(got.kind == In::Key && got.key.is(K::Char) && got.key.ch == static_cast<char>(code)) << code;
    }
}

TEST(TerminalKeys, EscThenOneOrZeroIsFOneOrFTen) {
    // After Esc, '1' stands for F1 and '0' for F10; any other key, special ones included, gives
    // nothing, so the Esc and that key each stand on their own.
    const std::pair<Key, std::optional<Key>> cases[] = {
        {Key::character('1'), Key::of(K::F1)}, {Key::character('0'), Key::of(K::F10)},
        {Key::character('2'), std::nullopt},   {Key::character('q'), std::nullopt},
        {Key::of(K::Escape), std::nullopt},    {Key::of(K::Enter), std::nullopt},
        {Key::of(K::F1), std::nullopt},
    };
    for (const auto& [next, event] : cases) {
        const std::optional<Key> got = key_after_escape(next);
        ASSERT_EQ(got.has_value(), event.has_value()) << next.poll_string();
        if (got) {
            // Only the kinds are compared, because F1 and F10 carry no character.
            EXPECT_EQ(got->kind, event->kind);
        }
    }
}

}  // namespace
}  // namespace veldar
