#include "format/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veldar {

DecimalDigits exact_digits(float value) {
    DecimalDigits out;
    out.negative = std::signbit(value) && value != 0.0f;
    if (value == 0.0f) {
        out.digits.assign(1, '0');
        return out;
    }
    // 120 digits after the point cover the longest expansion of any float.
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.120e", std::fabs(static_cast<double>(value)));
    std::string mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa.push_back(*p);
    out.exponent = std::atoi(p + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    out.digits = mantissa;
    return out;
}

bool round_digits_half_up(std::string& digits, std::size_t keep) {
    if (digits.size() <= keep) return false;
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace veldar
