#include "frontends/headless/headless_console.h"

namespace veldar {

Key HeadlessConsole::read_key() {
    if (next_ >= keys_.size()) throw InputExhausted{};
    return keys_[next_++];
}

}  // namespace veldar
