#pragma once
// UTF-8 as typed and shown: one character, of one to four bytes, takes one
// screen cell.
#include <cstddef>
#include <string_view>

namespace veldar {

// The length of the well-formed UTF-8 character at the start of s (2 to 4 for
// a character beyond ASCII, 1 for an ASCII byte), or 0 when s starts with a
// byte that begins no well-formed character or ends before the character does.
inline std::size_t utf8_length(std::string_view s) {
    if (s.empty()) return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) n = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) lo = 0xA0;       // no overlong forms
        else if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) lo = 0x90;
        else if (b0 == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    const auto b1 = static_cast<unsigned char>(s[1]);
    if (b1 < lo || b1 > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
    return n;
}

// True when s (shorter than a whole character) may still become a
// well-formed character as more bytes arrive.
inline bool utf8_prefix(std::string_view s) {
    // Complete it with the smallest continuation bytes the lead byte allows and look again.
    if (s.empty() || s.size() >= 4) return false;
    const auto b0 = static_cast<unsigned char>(s[0]);
    char probe[4] = {s[0], '\x80', '\x80', '\x80'};
    if (b0 == 0xE0) probe[1] = '\xA0';
    if (b0 == 0xF0) probe[1] = '\x90';
    for (std::size_t i = 1; i < s.size(); ++i) probe[i] = s[i];
    return utf8_length(std::string_view(probe, 4)) > s.size();
}

// True for the bytes that continue a UTF-8 character.
inline bool utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace veldar
