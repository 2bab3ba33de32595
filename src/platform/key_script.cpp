#include "platform/key_script.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <utility>

namespace veldar {
namespace {

constexpr std::array<std::pair<std::string_view, Key::Kind>, 10> kNames{{
    {"F1", Key::Kind::F1},
    {"F10", Key::Kind::F10},
    {"Enter", Key::Kind::Enter},
    {"Esc", Key::Kind::Escape},
    {"Bksp", Key::Kind::Backspace},
    {"Up", Key::Kind::Up},
    {"Down", Key::Kind::Down},
    {"Left", Key::Kind::Left},
    {"Right", Key::Kind::Right},
    {"Ctrl-C", Key::Kind::Interrupt},
}};

// No key name is longer than this; a brace without its closing brace within
// this many bytes is an error, however long the script goes on.
constexpr std::size_t kLongestName = 16;

enum class Parsed { Key, NeedMore };

// Parses the key at s[i]: advances i past it. `at_end` says s holds the rest
// of the script; otherwise a key that may go on past the end of s needs more.
// `base` is the script's byte number of s[0], for the messages.
Parsed parse_one(std::string_view s, std::size_t& i, bool at_end, std::size_t base, Key& out) {
    const char c = s[i];
    if (c == '\n') {
        out = Key::of(Key::Kind::Enter);
    } else if (c == '\r') {
        if (i + 1 >= s.size() && !at_end) return Parsed::NeedMore;
        if (i + 1 < s.size() && s[i + 1] == '\n') ++i;  // a CR LF line end is one Enter
        out = Key::of(Key::Kind::Enter);
    } else if (c == '\b' || c == 127) {
        out = Key::of(Key::Kind::Backspace);
    } else if (c == 27) {
        out = Key::of(Key::Kind::Escape);
    } else if (c == '{') {
        if (i + 1 >= s.size() && !at_end) return Parsed::NeedMore;
        if (i + 1 < s.size() && s[i + 1] == '{') {
            out = Key::character('{');
            i += 2;
            return Parsed::Key;
        }
        const std::size_t close = s.find('}', i + 1);
        const std::size_t at = base + i + 1;
        if (close == std::string_view::npos) {
            if (!at_end && s.size() - i <= kLongestName + 1) return Parsed::NeedMore;
            if (at_end)
                throw KeyScriptError("key script: '{' at byte " + std::to_string(at) +
                                     " has no closing '}' (write {{ for a literal brace)");
            throw KeyScriptError("key script: unknown key name {" + std::string(s.substr(i + 1, kLongestName)) +
                                 "... at byte " + std::to_string(at));
        }
        const std::string_view name = s.substr(i + 1, close - i - 1);
        bool known = false;
        for (const auto& [n, kind] : kNames) {
            if (n == name) {
                out = Key::of(kind);
                known = true;
                break;
            }
        }
        if (!known)
            throw KeyScriptError("key script: unknown key name {" + std::string(name) + "} at byte " +
                                 std::to_string(at));
        i = close + 1;
        return Parsed::Key;
    } else {
        out = Key::character(c);
    }
    ++i;
    return Parsed::Key;
}

constexpr std::size_t kPiece = std::size_t{16} * 1024;

}  // namespace

std::vector<Key> parse_key_script(std::string_view script) {
    std::vector<Key> keys;
    std::size_t i = 0;
    Key k;
    while (i < script.size()) {
        parse_one(script, i, true, 0, k);
        keys.push_back(k);
    }
    return keys;
}

bool KeyScriptReader::fill(bool wait) {
    if (eof_) return false;
    if (!wait) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return false;
    }
    // Parsed bytes are dropped before more are read: only the unparsed tail is kept.
    consumed_ += pos_;
    buf_.erase(0, pos_);
    pos_ = 0;
    const long n = read_piece();
    if (n <= 0) {
        eof_ = true;  // a read error later in the run ends the script like its end
        return false;
    }
    return true;
}

long KeyScriptReader::read_piece() {
    char piece[kPiece];
    ssize_t n;
    do n = ::read(fd_, piece, sizeof piece);
    while (n < 0 && errno == EINTR);
    if (n > 0) buf_.append(piece, static_cast<std::size_t>(n));
    return n;
}

bool KeyScriptReader::start() {
    const long n = read_piece();
    if (n < 0) return false;
    eof_ = n == 0;
    return true;
}

bool KeyScriptReader::check_all_and_rewind() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const off_t here = ::lseek(fd_, 0, SEEK_CUR);
    if (here < 0) return false;
    const std::size_t already = buf_.size();
    while (next()) {
    }
    if (::lseek(fd_, here - static_cast<off_t>(already), SEEK_SET) < 0) return false;
    buf_.clear();
    pos_ = 0;
    consumed_ = 0;
    eof_ = false;
    return start();
}

std::optional<Key> KeyScriptReader::parse(bool take, bool wait) {
    for (;;) {
        if (pos_ >= buf_.size() && !fill(wait)) return std::nullopt;
        std::size_t i = pos_;
        Key k;
        if (parse_one(buf_, i, eof_, consumed_, k) == Parsed::Key) {
            if (take) pos_ = i;
            return k;
        }
        if (!fill(wait) && !eof_) return std::nullopt;
    }
}

std::optional<Key> KeyScriptReader::next() { return parse(true, true); }

std::optional<Key> KeyScriptReader::peek_ready() { return parse(false, false); }

}  // namespace veldar
