#pragma once
// Expected screens: whole 25-row dumps written row by row, and the screen of
// a fixture with one row replaced.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace veldar::test {

// A 25-row dump holding the given rows (1-based) and blank rows elsewhere.
inline std::string screen_of(std::initializer_list<std::pair<int, std::string>> rows) {
    std::vector<std::string> r(25);
    for (const auto& [n, text] : rows) r.at(static_cast<std::size_t>(n - 1)) = text;
    std::string out;
    for (const std::string& s : r) out += s + "\n";
    return out;
}

// The dump with row n replaced by text.
inline std::string with_row(const std::string& screen, int n, const std::string& text) {
    std::string out;
    std::size_t pos = 0;
    for (int row = 1; pos < screen.size(); ++row) {
        const std::size_t end = screen.find('\n', pos);
        out += (row == n ? text : screen.substr(pos, end - pos)) + "\n";
        pos = end + 1;
    }
    return out;
}

inline const std::string kPauseQuestion = " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C): ";

}  // namespace veldar::test
