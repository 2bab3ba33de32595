#include "format/template_format.h"

#include <cmath>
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

}  // namespace

std::string template_format(float value, std::string_view tmpl) {
    if (!std::isfinite(value)) fail("overflow");  // no digits to show
    const Template t = parse(tmpl);
    const bool negative = value < 0.0f;
    // Exact fixed digits of the value; a float needs at most 149 decimals.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.160f", std::fabs(static_cast<double>(value)));
    std::string s(buf);
    const std::size_t dot = s.find('.');
    std::string int_part = s.substr(0, dot);
    std::string frac = s.substr(dot + 1);
    // Round half away from zero to `after` decimals on the magnitude.
    std::string digits = int_part + frac;
    round_digits_half_up(digits, int_part.size() + t.after);
    int_part = digits.substr(0, digits.size() - t.after);
    frac = digits.substr(digits.size() - t.after);
    while (int_part.size() > 1 && int_part[0] == '0') int_part.erase(0, 1);
    if (int_part.empty()) int_part = "0";

    const std::string sign = negative ? "-" : "";
    const std::string tail = t.after > 0 ? "." + frac : "";
    std::string body;
    if (int_part != "0") {
        body = sign + int_part;
    } else {
        body = sign;
        if (sign.size() + 1 <= t.before) body += "0";
    }
    std::string out;
    if (body.size() > t.before) {
        out = "%" + sign + int_part + tail;
    } else {
        out = std::string(t.before - body.size(), ' ') + body + tail;
    }
    out += t.literal;
    return out;
}

}  // namespace veldar
