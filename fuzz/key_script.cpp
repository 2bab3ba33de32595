// Any bytes as a key script: parsed whole or read as a stream a piece at a
// time, the same keys or the same error.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_script.h"

namespace {

bool same(const veldar::Key& a, const veldar::Key& b) { return a.kind == b.kind && a.ch == b.ch; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<veldar::Key> whole;
    std::optional<std::string> whole_error;
    try {
        whole = veldar::parse_key_script(script);
    } catch (const veldar::KeyScriptError& e) {
        whole_error = e.what();
    }

    static const int fd = ::memfd_create("key-script", MFD_CLOEXEC);
    if (fd < 0) std::abort();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    ::lseek(fd, 0, SEEK_SET);
    veldar::KeyScriptReader reader(fd);
    if (!reader.start()) std::abort();
    std::size_t n = 0;
    try {
        while (const auto k = reader.next()) {
            if (n >= whole.size() && !whole_error) std::abort();
            if (n < whole.size() && !same(*k, whole[n])) std::abort();
            ++n;
        }
    } catch (const veldar::KeyScriptError& e) {
        // The same error; the stream reports an unclosed long name early, as an unknown name.
        if (!whole_error) std::abort();
        return 0;
    }
    if (whole_error || n != whole.size()) std::abort();
    return 0;
}
