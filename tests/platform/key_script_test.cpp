// Key scripts: bytes as keystrokes, named keys in braces, and the errors.
#include "platform/key_script.h"

#include <gtest/gtest.h>

namespace veldar {
namespace {

// Characters appear as themselves and every other key as its enum value in angle brackets, the
// same form named() builds, so a whole key sequence can be compared as one string.
std::string describe(const std::vector<Key>& keys) {
    std::string out;
    for (const Key& k : keys) {
        if (k.is(Key::Kind::Char)) out += k.ch;
        else out += "<" + std::to_string(static_cast<int>(k.kind)) + ">";
    }
    return out;
}

std::string named(Key::Kind k) { return "<" + std::to_string(static_cast<int>(k)) + ">"; }

TEST(KeyScript, BytesAndNamedKeys) {
    using K = Key::Kind;
    // LF, CR LF and a lone CR each give one Enter; "{{" gives a literal brace while a lone "}"
    // passes through; DEL and BS both give Backspace and ESC gives Escape; any other byte,
    // including tab, 0xFF and NUL, stays a character.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Ny", "Ny"},
        {"a\nb", "a" + named(K::Enter) + "b"},
        {"a\r\nb\rc", "a" + named(K::Enter) + "b" + named(K::Enter) + "c"},
        {"{F1}{F10}{Enter}{Esc}{Bksp}",
         named(K::F1) + named(K::F10) + named(K::Enter) + named(K::Escape) + named(K::Backspace)},
        {"{Up}{Down}{Left}{Right}", named(K::Up) + named(K::Down) + named(K::Left) + named(K::Right)},
        {"{{F1}", "{F1}"},
        {"}{{", "}{"},
        {std::string("\x7f\x08\x1b", 3), named(K::Backspace) + named(K::Backspace) + named(K::Escape)},
        {std::string("\t\x01\xff\0", 4), std::string("\t\x01\xff\0", 4)},
    };
    for (const auto& [script, keys] : cases) EXPECT_EQ(describe(parse_key_script(script)), keys) << script;
}

TEST(KeyScript, UnknownOrUnclosedNamesAreErrorsThatSayWhere) {
    // Byte positions count from 1, so the brace in "N\n{F11}" is byte 3; names are case-sensitive
    // and an empty name counts as unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"N\n{F11}", "key script: unknown key name {F11} at byte 3"},
        {"{f1}", "key script: unknown key name {f1} at byte 1"},
        {"{}", "key script: unknown key name {} at byte 1"},
        {"ab{F1", "key script: '{' at byte 3 has no closing '}' (write {{ for a literal brace)"},
    };
    for (const auto& [script, message] : cases) {
        try {
            parse_key_script(script);
            ADD_FAILURE() << script;
        } catch (const KeyScriptError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

}  // namespace
}  // namespace veldar
