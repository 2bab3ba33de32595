#pragma once
// Slices of a run's transcript for the dialogue tests.
#include <string>
#include <string_view>

namespace veldar::test {

// What was shown since the screen was last cleared.
inline std::string since_last_clear(const std::string& transcript) {
    const auto at = transcript.rfind("\f\n");
    return at == std::string::npos ? transcript : transcript.substr(at + 2);
}

// What was shown since the screen was last cleared, from the first `marker` on.
inline std::string since_last_clear_from(const std::string& transcript, std::string_view marker) {
    const std::string shown = since_last_clear(transcript);
    const auto at = shown.find(marker);
    return at == std::string::npos ? "(no " + std::string(marker) + " in)\n" + shown : shown.substr(at);
}

}  // namespace veldar::test
