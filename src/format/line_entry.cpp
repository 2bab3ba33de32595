/*
 * Turns a typed line into a single-precision number or a single string item, or into nothing when
 * the line cannot be read. Number entry copies the characters it accepts into a buffer that strtof
 * can read, then checks that the whole trimmed line was used. String entry trims blanks, then
 * takes either a quoted item or the bare line.
 */
#include "format/line_entry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace veldar {
namespace {

// Only spaces are trimmed; a tab stays and makes a number line unreadable.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<float> parse_number_entry(std::string_view line) {
    std::string_view s = trim(line);
    if (s.empty()) return 0.0f;
    std::size_t i = 0;
    std::string text;
    if (s[i] == '+' || s[i] == '-') text.push_back(s[i++]);
    std::size_t mantissa_digits = 0;
    while (i < s.size() && is_digit(s[i])) {
        text.push_back(s[i++]);
        ++mantissa_digits;
    }
    if (i < s.size() && s[i] == '.') {
        text.push_back(s[i++]);
        while (i < s.size() && is_digit(s[i])) {
            text.push_back(s[i++]);
            ++mantissa_digits;
        }
    }
    // A lone sign or point, such as "-" or ".", has no digits and is refused.
    if (mantissa_digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        // D is written as 'e' so that strtof reads "1D3" as 1000.
        text.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) text.push_back(s[i++]);
        std::size_t exp_digits = 0;
        while (i < s.size() && is_digit(s[i])) {
            text.push_back(s[i++]);
            ++exp_digits;
        }
        if (exp_digits == 0) return std::nullopt;
    }
    // Leftover text such as the "34" of "12 34" leaves i short of the end.
    if (i != s.size()) return std::nullopt;
    // Straight to single precision: going through a double first could round
    // twice and miss the nearest single.
    const float v = std::strtof(text.c_str(), nullptr);
    // "1E39" becomes infinity in strtof and is refused.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> parse_string_entry(std::string_view line) {
    std::string_view s = trim(line);
    if (!s.empty() && s.front() == '"') {
        std::size_t close = s.find('"', 1);
        // An unclosed quote takes the rest of the line, commas included.
        if (close == std::string_view::npos) return std::string(s.substr(1));
        std::string item(s.substr(1, close - 1));
        if (!trim(s.substr(close + 1)).empty()) return std::nullopt;
        return item;
    }
    if (s.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(s);
}

}  // namespace veldar
