#include "platform/key_script.h"

#include <array>
#include <string>
#include <utility>

namespace veldar {
namespace {

constexpr std::array<std::pair<std::string_view, Key::Kind>, 9> kNames{{
    {"F1", Key::Kind::F1},
    {"F10", Key::Kind::F10},
    {"Enter", Key::Kind::Enter},
    {"Esc", Key::Kind::Escape},
    {"Bksp", Key::Kind::Backspace},
    {"Up", Key::Kind::Up},
    {"Down", Key::Kind::Down},
    {"Left", Key::Kind::Left},
    {"Right", Key::Kind::Right},
}};

}  // namespace

std::vector<Key> parse_key_script(std::string_view script) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\n') {
            keys.push_back(Key::of(Key::Kind::Enter));
        } else if (c == '\r') {
            if (i + 1 < script.size() && script[i + 1] == '\n') ++i;  // a CR LF line end is one Enter
            keys.push_back(Key::of(Key::Kind::Enter));
        } else if (c == '\b' || c == 127) {
            keys.push_back(Key::of(Key::Kind::Backspace));
        } else if (c == 27) {
            keys.push_back(Key::of(Key::Kind::Escape));
        } else if (c == '{') {
            if (i + 1 < script.size() && script[i + 1] == '{') {
                keys.push_back(Key::character('{'));
                ++i;
                continue;
            }
            const std::size_t close = script.find('}', i + 1);
            if (close == std::string_view::npos)
                throw KeyScriptError("key script: '{' at byte " + std::to_string(i + 1) +
                                     " has no closing '}' (write {{ for a literal brace)");
            const std::string_view name = script.substr(i + 1, close - i - 1);
            bool known = false;
            for (const auto& [n, kind] : kNames) {
                if (n == name) {
                    keys.push_back(Key::of(kind));
                    known = true;
                    break;
                }
            }
            if (!known)
                throw KeyScriptError("key script: unknown key name {" + std::string(name) + "} at byte " +
                                     std::to_string(i + 1));
            i = close;
        } else {
            keys.push_back(Key::character(c));
        }
    }
    return keys;
}

}  // namespace veldar
