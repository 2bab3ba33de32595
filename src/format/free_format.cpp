#include "format/free_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/failure.h"
#include "format/decimal_digits.h"

namespace veldar {
namespace {

constexpr int kSignificant = 7;
constexpr std::uint64_t kSevenDigits = 10'000'000, kSixDigits = 1'000'000;

// Seven significant digits at most, rounded half up; trailing zeros dropped.
struct Rounded {
    char digits[kSignificant];
    int count = 0;
    int exponent = 0;  // power of ten of the first digit
};

// From the exact digit string: any float.
Rounded rounded_from_expansion(float value) {
    DecimalDigits d = exact_digits(value);
    if (round_digits_half_up(d.digits, kSignificant)) ++d.exponent;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    Rounded r;
    r.count = static_cast<int>(d.digits.size());
    for (int i = 0; i < r.count; ++i) r.digits[i] = d.digits[static_cast<std::size_t>(i)];
    r.exponent = d.exponent;
    return r;
}

// In integer arithmetic: the magnitude scaled to seven whole digits, exactly.
bool rounded_fast(float magnitude, Rounded& r) {
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biased = static_cast<int>((bits >> 23) & 0xFFu);
    if (biased == 0 || biased == 0xFF) return false;
    // floor(log10) of the value is this estimate or one more.
    int exponent = ((biased - 127) * 78913) >> 18;
    ScaledValue s;
    if (!scale_exactly(magnitude, kSignificant - 1 - exponent, s)) return false;
    if (s.whole >= kSevenDigits) {
        // One digit fewer: the digit dropped decides the rounding, as the
        // part below it is less than one unit of it.
        ++exponent;
        s.half_or_more = s.whole % 10 >= 5;
        s.whole /= 10;
    }
    if (s.whole < kSixDigits || s.whole >= kSevenDigits) return false;
    std::uint64_t n = s.whole + (s.half_or_more ? 1 : 0);
    if (n == kSevenDigits) {
        n = kSixDigits;
        ++exponent;
    }
    while (n % 10 == 0) n /= 10;
    char buf[kSignificant];
    const auto end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    r.count = static_cast<int>(end - buf);
    for (int i = 0; i < r.count; ++i) r.digits[i] = buf[i];
    r.exponent = exponent;
    return true;
}

// The number alone into `out` (at least 16 characters); its length.
std::size_t write_number(float value, char* out) {
    // An infinity or NaN has no digits to show: it is an overflow.
    if (!std::isfinite(value)) fail("overflow");
    char* o = out;
    if (value == 0.0f) {
        *o++ = '0';
        return 1;
    }
    Rounded r;
    if (!rounded_fast(std::fabs(value), r)) r = rounded_from_expansion(value);
    if (value < 0.0f) *o++ = '-';
    const int n = r.count;
    const int p = r.exponent - (n - 1);  // power of ten of the last digit
    auto put = [&o](const char* from, int count) {
        for (int i = 0; i < count; ++i) *o++ = from[i];
    };
    auto zeros = [&o](int count) {
        for (int i = 0; i < count; ++i) *o++ = '0';
    };
    if (p >= -7 && p <= 7 && p + n <= 7) {
        if (p >= 0) {
            put(r.digits, n);
            zeros(p);
        } else if (p + n <= 0) {
            *o++ = '.';
            zeros(-(p + n));
            put(r.digits, n);
        } else {
            const int whole = p + n;
            put(r.digits, whole);
            *o++ = '.';
            put(r.digits + whole, n - whole);
        }
        return static_cast<std::size_t>(o - out);
    }
    *o++ = r.digits[0];
    if (n > 1) {
        *o++ = '.';
        put(r.digits + 1, n - 1);
    }
    const int e = p + n - 1;
    *o++ = 'E';
    *o++ = e < 0 ? '-' : '+';
    const int mag = e < 0 ? -e : e;
    if (mag < 10) *o++ = '0';
    o = std::to_chars(o, o + 4, mag).ptr;
    return static_cast<std::size_t>(o - out);
}

}  // namespace

std::size_t free_format_to(float value, char* out) {
    std::size_t at = 0;
    if (!(value < 0.0f)) out[at++] = ' ';
    at += write_number(value, out + at);
    out[at++] = ' ';
    return at;
}

std::string number_text(float value) {
    char buf[24];
    return std::string(buf, write_number(value, buf));
}

std::string free_format(float value) {
    char buf[kFreeFormatSpace];
    return std::string(buf, free_format_to(value, buf));
}

}  // namespace veldar
