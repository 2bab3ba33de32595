/*
 * Serves keys from the script reader when one was given, otherwise from the key list; peek looks
 * ahead without using up a key.
 */
#include "frontends/headless/headless_console.h"

namespace veldar {

Key HeadlessConsole::read_key() {
    std::optional<Key> k;
    if (reader_) k = reader_->next();
    else if (next_ < keys_.size()) k = keys_[next_++];
    if (!k || k->is(Key::Kind::Interrupt)) throw InputExhausted{};
    return *k;
}

std::optional<Key> HeadlessConsole::peek() {
    if (reader_) return reader_->peek_ready();
    if (next_ < keys_.size()) return keys_[next_];
    return std::nullopt;
}

bool HeadlessConsole::abandon_requested() {
    const std::optional<Key> k = peek();
    if (!k || !(k->is(Key::Kind::Interrupt) || k->is(Key::Kind::F10))) return false;
    // The abandoning key is used up, so a later read_key does not see it again.
    if (reader_) reader_->next();
    else ++next_;
    return true;
}

}  // namespace veldar
