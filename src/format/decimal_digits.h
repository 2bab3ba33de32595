#pragma once
// The exact decimal expansion of a single-precision value, the common ground
// of free-format and template numbers: both round from these digits.
#include <cstdint>
#include <string>

namespace veldar {

struct DecimalDigits {
    bool negative = false;
    std::string digits;  // significant digits, no leading zeros; "0" for zero
    int exponent = 0;    // power of ten of the first digit
};

// Exact digits of the value (every float has a finite decimal expansion).
DecimalDigits exact_digits(float value);

// Round a digit string half up (away from zero) so that it keeps `keep` digits;
// returns true when the carry added a new leading digit.
bool round_digits_half_up(std::string& digits, std::size_t keep);

// The magnitude of a float times 10^scale, split exactly into its whole part
// and whether the part dropped is a half or more: the same rounding as the
// digit strings above, in integer arithmetic. False when the value or the
// scale is outside the range this covers (the whole part must fit 64 bits);
// the digit strings then do the work.
struct ScaledValue {
    std::uint64_t whole = 0;
    bool half_or_more = false;
};
bool scale_exactly(float magnitude, int scale, ScaledValue& out);

}  // namespace veldar
