#pragma once
// The headless front-end: keys from a script, no waiting, no display. Tests and
// users' scripts drive the program through it and read the dumps afterwards.
#include <cstddef>
#include <vector>

#include "platform/console.h"

namespace veldar {

class HeadlessConsole : public Console {
public:
    explicit HeadlessConsole(std::vector<Key> keys) : keys_(std::move(keys)) {}
    Key read_key() override;
    std::size_t keys_left() const { return keys_.size() - next_; }

private:
    std::vector<Key> keys_;
    std::size_t next_ = 0;
};

}  // namespace veldar
