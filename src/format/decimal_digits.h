#pragma once
// The exact decimal expansion of a single-precision value, the common ground
// of free-format and template numbers: both round from these digits.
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

}  // namespace veldar
