#pragma once
// Key scripts of the headless front-end: every byte is a keystroke, a newline
// is Enter, {NAME} names a key and {{ is a literal brace.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"

namespace veldar {

class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<Key> parse_key_script(std::string_view script);

// A key script read from a descriptor a piece at a time and handed out key by
// key, so that a script of any length takes the same little memory.
class KeyScriptReader {
public:
    explicit KeyScriptReader(int fd) : fd_(fd) {}  // the descriptor is not closed here

    // Reads the first piece: false when the script cannot be read at all.
    bool start();
    // Checks the whole of a script that can be read again (a regular file)
    // and goes back to its start; raises KeyScriptError. False when the
    // descriptor cannot be read twice (a pipe, a terminal): errors then
    // surface when the key is reached.
    bool check_all_and_rewind();
    // The next key; nothing at the end of the script. Raises KeyScriptError.
    std::optional<Key> next();
    // The next key without taking it, when it can be had without waiting.
    std::optional<Key> peek_ready();

private:
    long read_piece();     // appends what one read gives; its result
    bool fill(bool wait);  // more bytes into the buffer; false at the end or when none are ready
    std::optional<Key> parse(bool take, bool wait);

    int fd_;
    std::string buf_;
    std::size_t pos_ = 0;       // the next byte of buf_ to parse
    std::size_t consumed_ = 0;  // bytes of the script before buf_
    bool eof_ = false;
};

}  // namespace veldar
