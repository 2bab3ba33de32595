// Typed lines read as a number and as a string item: never a crash, a number
// is always finite, and a string item never grows beyond the line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "format/free_format.h"
#include "format/line_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (const auto v = veldar::parse_number_entry(line)) {
        if (!std::isfinite(*v)) std::abort();
        // What is shown of a typed number reads back as a number.
        if (!veldar::parse_number_entry(veldar::free_format(*v))) std::abort();
    }
    if (const auto s = veldar::parse_string_entry(line)) {
        if (s->size() > line.size()) std::abort();
    }
    return 0;
}
