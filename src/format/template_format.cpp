#include "format/template_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/failure.h"
#include "format/decimal_digits.h"

namespace veldar {
namespace {

struct Template {
    std::size_t before = 0;  // digit positions before the point
    std::size_t after = 0;   // digit positions after the point
    bool point = false;
    std::string_view literal;
};

Template parse(std::string_view t) {
    Template out;
    std::size_t i = 0;
    for (; i < t.size(); ++i) {
        if (t[i] == '#') {
            (out.point ? out.after : out.before)++;
        } else if (t[i] == '.' && !out.point) {
            out.point = true;
        } else {
            break;
        }
    }
    out.literal = t.substr(i);
    return out;
}

// The digits of the magnitude rounded half up to `after` decimals: the whole
// part without leading zeros ("0" for none) and exactly `after` decimals.
struct Fixed {
    std::string whole, decimals;
};

// From the exact fixed expansion: any float, any number of decimals.
Fixed fixed_from_expansion(float magnitude, std::size_t after) {
    // A float needs at most 149 decimals.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.160f", static_cast<double>(magnitude));
    const std::string s(buf);
    const std::size_t dot = s.find('.');
    const std::size_t whole_digits = dot;
    std::string digits = s.substr(0, dot) + s.substr(dot + 1);
    // Round half away from zero to `after` decimals on the magnitude.
    round_digits_half_up(digits, whole_digits + after);
    Fixed f;
    f.whole = digits.substr(0, digits.size() - after);
    f.decimals = digits.substr(digits.size() - after);
    const std::size_t first = f.whole.find_first_not_of('0');
    f.whole = first == std::string::npos ? "0" : f.whole.substr(first);
    return f;
}

// The text of the template for a sign, whole digits and decimals.
std::string assemble(const Template& t, bool negative, std::string_view whole, std::string_view decimals) {
    // A zero whole part shows as "0" only when there is room for it.
    const std::size_t sign = negative ? 1 : 0;
    const bool zero = whole == "0";
    const std::size_t body = sign + (zero ? (sign + 1 <= t.before ? 1 : 0) : whole.size());
    std::string out;
    out.reserve(t.before + t.after + t.literal.size() + whole.size() + 3);
    if (body > t.before) {
        out += '%';
        if (negative) out += '-';
        out += whole;
    } else {
        out.append(t.before - body, ' ');
        if (negative) out += '-';
        if (!zero || body > sign) out += whole;
    }
    if (t.after > 0) {
        out += '.';
        out += decimals;
    }
    out += t.literal;
    return out;
}

constexpr std::size_t kFastDecimals = 18;
constexpr std::uint64_t kPowers[kFastDecimals + 1] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
};

}  // namespace

std::string template_format(float value, std::string_view tmpl) {
    if (!std::isfinite(value)) fail("overflow");  // no digits to show
    const Template t = parse(tmpl);
    const bool negative = value < 0.0f;
    const float magnitude = std::fabs(value);
    ScaledValue s;
    if (t.after <= kFastDecimals && scale_exactly(magnitude, static_cast<int>(t.after), s) && s.whole != UINT64_MAX) {
        const std::uint64_t n = s.whole + (s.half_or_more ? 1 : 0);
        const std::uint64_t unit = kPowers[t.after];
        char whole[24], decimals[kFastDecimals + 1];
        const auto whole_end = std::to_chars(whole, whole + sizeof whole, n / unit).ptr;
        std::uint64_t rest = n % unit;
        for (std::size_t i = t.after; i-- > 0; rest /= 10) decimals[i] = static_cast<char>('0' + rest % 10);
        return assemble(t, negative, std::string_view(whole, static_cast<std::size_t>(whole_end - whole)),
                        std::string_view(decimals, t.after));
    }
    const Fixed f = fixed_from_expansion(magnitude, t.after);
    return assemble(t, negative, f.whole, f.decimals);
}

}  // namespace veldar
