#pragma once
// The headless front-end: keys from a script, no waiting, no display. Tests and
// users' scripts drive the program through it and read the dumps afterwards.
// The keys come from a list or straight from a script as it is read.
#include <cstddef>
#include <vector>

#include "platform/console.h"
#include "platform/key_script.h"

namespace veldar {

class HeadlessConsole : public Console {
public:
    explicit HeadlessConsole(std::vector<Key> keys) : keys_(std::move(keys)) {}
    explicit HeadlessConsole(KeyScriptReader& reader) : reader_(&reader) {}
    // Ctrl-C ends the run, as in the terminal: InputExhausted.
    Key read_key() override;
    // The next key of the script abandons a wait when it is Ctrl-C or F10.
    bool abandon_requested() override;
    std::size_t keys_left() const { return keys_.size() - next_; }  // of a list

private:
    std::optional<Key> peek();

    std::vector<Key> keys_;
    std::size_t next_ = 0;
    KeyScriptReader* reader_ = nullptr;
};

}  // namespace veldar
