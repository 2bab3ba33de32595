#pragma once
// Free-format numbers: seven significant digits, fixed notation while it
// fits, otherwise a mantissa with an E exponent.
#include <cstddef>
#include <string>

namespace veldar {

// The number alone: "-" for a negative value, then the digits ("-2.5", ".78", "1E+07").
std::string number_text(float value);

// The free-format output step: a blank (or "-"), the digits, one trailing blank.
std::string free_format(float value);

// The same into a buffer of kFreeFormatSpace characters; the length written.
inline constexpr std::size_t kFreeFormatSpace = 24;
std::size_t free_format_to(float value, char* out);

}  // namespace veldar
