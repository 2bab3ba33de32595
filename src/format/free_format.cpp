#include "format/free_format.h"

#include <cmath>

#include "core/failure.h"
#include "format/decimal_digits.h"

namespace veldar {

std::string number_text(float value) {
    // An infinity or NaN has no digits to show: it is an overflow.
    if (!std::isfinite(value)) fail("overflow");
    DecimalDigits d = exact_digits(value);
    if (d.digits == "0") return "0";
    if (round_digits_half_up(d.digits, 7)) ++d.exponent;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    const int p = d.exponent - (n - 1);  // power of ten of the last digit
    std::string out = d.negative ? "-" : "";
    if (p >= -7 && p <= 7 && p + n <= 7) {
        if (p >= 0) {
            out.append(d.digits).append(static_cast<std::size_t>(p), '0');
        } else if (p + n <= 0) {
            out.append(1, '.').append(static_cast<std::size_t>(-(p + n)), '0').append(d.digits);
        } else {
            const auto whole = static_cast<std::size_t>(p + n);
            out.append(d.digits, 0, whole).append(1, '.').append(d.digits, whole);
        }
        return out;
    }
    out.append(1, d.digits[0]);
    if (n > 1) out.append(1, '.').append(d.digits, 1);
    const int e = p + n - 1;
    std::string mag = std::to_string(e < 0 ? -e : e);
    if (mag.size() < 2) mag.insert(mag.begin(), '0');
    out += std::string("E") + (e < 0 ? "-" : "+") + mag;
    return out;
}

std::string free_format(float value) {
    std::string t = number_text(value);
    if (t[0] != '-') t.insert(t.begin(), ' ');
    return t + " ";
}

}  // namespace veldar
