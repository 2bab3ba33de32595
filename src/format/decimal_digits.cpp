/*
 * Provides exact decimal arithmetic on floats for the formatters. scale_exactly multiplies a float
 * by a power of ten in whole numbers and reports the whole part and whether the dropped fraction
 * is at least a half. exact_digits gives every significant digit with its exponent, and
 * round_digits_half_up cuts a digit string with carry.
 */
#include "format/decimal_digits.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace veldar {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kLargestPower = 27;  // 10^27 times a 24-bit mantissa stays below 2^115

constexpr Wide power_of_ten(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

constexpr auto kPowers = [] {
    struct Table {
        Wide p[kLargestPower + 1];
    } t{};
    for (int i = 0; i <= kLargestPower; ++i) t.p[i] = power_of_ten(i);
    return t;
}();

constexpr Wide kAbove64 = Wide(1) << 64;

constexpr int kLargest64BitPower = 11;  // 10^11 times a 24-bit mantissa stays below 2^64
constexpr std::uint64_t kPowers64[kLargest64BitPower + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000,
};

}  // namespace

bool scale_exactly(float magnitude, int scale, ScaledValue& out) {
    // The value is m * 2^q with a whole m below 2^24.
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biased = static_cast<int>((bits >> 23) & 0xFFu);
    // Infinity and NaN have no digits to scale.
    if (biased == 0xFF) return false;
    std::uint32_t m = bits & 0x7FFFFFu;
    // Subnormals keep their bare mantissa at the fixed exponent -149, and normal numbers add the
    // hidden bit; for 1.5f, m is 12582912 and q is -23.
    int q = -149;
    if (biased != 0) {
        m |= 0x800000u;
        q = biased - 150;
    }
    // Most values the program shows: the whole product fits 64 bits.
    if (scale >= 0 && scale <= kLargest64BitPower && q < 0 && q > -64) {
        const std::uint64_t n = std::uint64_t{m} * kPowers64[scale];
        const int shift = -q;
        out.whole = n >> shift;
        // The shifted-out bits are the fraction, and it is a half or more when the top dropped bit
        // is set; 1.5f at scale 0 gives whole 1 and half_or_more true.
        out.half_or_more = (n & ((std::uint64_t{1} << shift) - 1)) >= (std::uint64_t{1} << (shift - 1));
        return true;
    }
    if (scale >= 0) {
        if (scale > kLargestPower) return false;
        Wide n = Wide(m) * kPowers.p[scale];
        if (q >= 0) {
            // Past these limits the result could not fit 64 bits; every false return leaves out
            // unwritten.
            if (q > 12) return false;
            n <<= q;
            if (n >= kAbove64) return false;
            out.whole = static_cast<std::uint64_t>(n);
            out.half_or_more = false;
            return true;
        }
        const int shift = -q;
        if (shift > 120) return false;
        const Wide whole = n >> shift;
        if (whole >= kAbove64) return false;
        const Wide rest = n & ((Wide(1) << shift) - 1);
        out.whole = static_cast<std::uint64_t>(whole);
        out.half_or_more = rest >= (Wide(1) << (shift - 1));
        return true;
    }
    // A negative scale divides by the power of ten, with a negative binary exponent folded into
    // the divisor.
    if (-scale > kLargestPower) return false;
    Wide n = m;
    Wide d = kPowers.p[-scale];
    if (q >= 0) {
        if (q > 100) return false;
        n <<= q;
    } else {
        if (-q > 20) return false;
        d <<= -q;
    }
    const Wide whole = n / d;
    if (whole >= kAbove64) return false;
    out.whole = static_cast<std::uint64_t>(whole);
    // Twice the remainder against the divisor decides the half without any fractional value.
    out.half_or_more = 2 * (n % d) >= d;
    return true;
}

DecimalDigits exact_digits(float value) {
    DecimalDigits out;
    out.negative = std::signbit(value) && value != 0.0f;
    if (value == 0.0f) {
        out.digits.assign(1, '0');
        return out;
    }
    // 120 digits after the point cover the longest expansion of any float.
    char buf[160];
    // The float widens to double exactly, so the printed digits are the float's own.
    std::snprintf(buf, sizeof buf, "%.120e", std::fabs(static_cast<double>(value)));
    std::string mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa.push_back(*p);
    // After the exponent is read, trailing zeros are dropped, but one digit always stays; 0.5f
    // gives digits "5" and exponent -1.
    out.exponent = std::atoi(p + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    out.digits = mantissa;
    return out;
}

bool round_digits_half_up(std::string& digits, std::size_t keep) {
    if (digits.size() <= keep) return false;
    // The digits are exact, so the first dropped digit alone tells whether the cut-off part is
    // half or more.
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
    // All kept digits carried: "995" kept to 2 becomes "100", and true tells the caller the string
    // grew by a leading digit.
    digits.insert(digits.begin(), '1');
    return true;
}

}  // namespace veldar
