#pragma once
// Key scripts of the headless front-end: every byte is a keystroke, a newline
// is Enter, {NAME} names a key and {{ is a literal brace.
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace veldar {

class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<Key> parse_key_script(std::string_view script);

}  // namespace veldar
