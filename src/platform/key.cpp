/*
 * Maps each key to its poll string, an extended key as a zero byte then a scan code, and turns Esc
 * then 1 or 0 into F1 or F10.
 */
#include "platform/key.h"

namespace veldar {

std::string Key::poll_string() const {
    // Built from an initializer list, the string keeps its leading zero byte; built from a
    // C-string literal it would stop there.
    auto extended = [](char scan) { return std::string{'\0', scan}; };
    switch (kind) {
        case Kind::Char: return std::string(1, ch);
        case Kind::Enter: return "\r";
        case Kind::Backspace: return "\b";
        case Kind::Escape: return "\x1b";
        case Kind::Up: return extended('H');
        case Kind::Down: return extended('P');
        case Kind::Left: return extended('K');
        case Kind::Right: return extended('M');
        case Kind::OtherExtended: return extended('<');
        case Kind::F1: return extended(';');
        case Kind::F10: return extended('D');
        case Kind::Interrupt: return "\x03";
    }
    return "";
}

std::optional<Key> key_after_escape(const Key& next) {
    if (next.is(Key::Kind::Char) && next.ch == '1') return Key::of(Key::Kind::F1);
    if (next.is(Key::Kind::Char) && next.ch == '0') return Key::of(Key::Kind::F10);
    return std::nullopt;
}

}  // namespace veldar
