#pragma once
// Slices of a run's transcript: what one screen showed, from a marker on.
#include <string>
#include <string_view>

namespace veldar::test {

// What was shown since the screen was last cleared.
inline std::string shown_since_clear(const std::string& transcript) {
    const auto at = transcript.rfind("\f\n");
    return at == std::string::npos ? transcript : transcript.substr(at + 2);
}

// What was shown since the screen was last cleared, from the first `marker` on.
inline std::string shown_since_clear_from(const std::string& transcript, std::string_view marker) {
    const std::string shown = shown_since_clear(transcript);
    const auto at = shown.find(marker);
    return at == std::string::npos ? "(no " + std::string(marker) + " in)\n" + shown : shown.substr(at);
}

// The part of a transcript from its last clear screen on (the form feed included).
inline std::string since_last_clear(const std::string& transcript) {
    return transcript.substr(transcript.rfind("\f\n"));
}

// The page shown between the clear `back` clears before the last one and the
// clear after it (0: since the last clear).
inline std::string page_from_end(const std::string& transcript, int back) {
    std::string::size_type end = std::string::npos, at = transcript.size();
    for (int i = 0; i <= back; ++i) {
        end = at;
        at = transcript.rfind("\f\n", at == 0 ? 0 : at - 1);
        if (at == std::string::npos) return {};
    }
    return transcript.substr(at + 2, end == transcript.size() ? std::string::npos : end - at - 2);
}

// The part of `text` from `from` up to (not including) `to`; all of the rest
// when `to` is empty.
inline std::string between(const std::string& text, std::string_view from, std::string_view to = {}) {
    const auto a = text.find(from);
    if (a == std::string::npos) return "(no " + std::string(from) + " in)\n" + text;
    if (to.empty()) return text.substr(a);
    const auto b = text.find(to, a);
    return b == std::string::npos ? text.substr(a) : text.substr(a, b - a);
}

}  // namespace veldar::test
