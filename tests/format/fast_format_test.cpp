// The integer fast paths of free-format and template numbers against the
// digit-string implementation they replace (kept here as the reference):
// the same text for every value tried, ties and range edges included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "format/free_format.h"
#include "format/template_format.h"

namespace veldar {
namespace {

// The reference: every number from its exact decimal expansion as printf gives it.
struct RefDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

RefDigits ref_exact_digits(float value) {
    RefDigits out;
    // Negative zero counts as positive here, so -0.0 prints as "0" just as +0.0 does.
    out.negative = std::signbit(value) && value != 0.0f;
    // Zero gets the single digit "0" and exponent 0; a nonzero value never yields the digit string
    // "0".
    if (value == 0.0f) {
        out.digits.assign(1, '0');
        return out;
    }
    char buf[160];
    // 120 digits after the point give 121 significant digits, which is more than any finite
    // float's exact expansion needs, so nothing is rounded; e.g. 0.25 gives "2.5000…e-01", so the
    // digits are "25" and the exponent is -1.
    std::snprintf(buf, sizeof buf, "%.120e", std::fabs(static_cast<double>(value)));
    std::string mantissa;
    const char* p = buf;
    // Copies the mantissa digits without the point and stops at the 'e', so p+1 is the signed
    // exponent text.
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa.push_back(*p);
    out.exponent = std::atoi(p + 1);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    out.digits = mantissa;
    return out;
}

// Keeps the first keep digits and rounds half up on magnitude by the first dropped digit alone,
// which works because the digits are exact; e.g. "9996" with keep 3 becomes "999", the nines carry
// to "000", and a '1' is put in front to give "1000". True means that carry added a leading digit.
bool ref_round_half_up(std::string& digits, std::size_t keep) {
    if (digits.size() <= keep) return false;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return false;
    // The condition i-- > 0 walks i from keep-1 down to 0.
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

// Seven significant digits with trailing zeros gone; n is the digit count and p the power of ten
// of the last digit.
std::string ref_number_text(float value) {
    RefDigits d = ref_exact_digits(value);
    if (d.digits == "0") return "0";
    // A carry raises the exponent; e.g. 9999999.5 gives "10000000" and exponent 7, which strips to
    // "1" with p 7, so the result is "1E+07".
    if (ref_round_half_up(d.digits, 7)) ++d.exponent;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    const int p = d.exponent - (n - 1);
    std::string out = d.negative ? "-" : "";
    // Fixed notation needs at most seven places before the point and p within ±7; e.g. 0.012345678
    // gives "1234568" with p -8, so it falls to "1.234568E-02".
    if (p >= -7 && p <= 7 && p + n <= 7) {
        if (p >= 0) {
            out.append(d.digits).append(static_cast<std::size_t>(p), '0');
        } else if (p + n <= 0) {
            // All digits lie after the point: for 0.001, n is 1 and p is -3, so the text is "."
            // then two zeros then "1", with no zero before the point.
            out.append(1, '.').append(static_cast<std::size_t>(-(p + n)), '0').append(d.digits);
        } else {
            // For 240.5 the digits are "2405" with p -1, so whole is 3 and the text is "240.5".
            const auto whole = static_cast<std::size_t>(p + n);
            out.append(d.digits, 0, whole).append(1, '.').append(d.digits, whole);
        }
        return out;
    }
    out.append(1, d.digits[0]);
    if (n > 1) out.append(1, '.').append(d.digits, 1);
    // e is the power of ten of the first digit, written with a sign and at least two digits.
    const int e = p + n - 1;
    std::string mag = std::to_string(e < 0 ? -e : e);
    if (mag.size() < 2) mag.insert(mag.begin(), '0');
    out += std::string("E") + (e < 0 ? "-" : "+") + mag;
    return out;
}

std::string ref_free_format(float value) {
    std::string t = ref_number_text(value);
    if (t[0] != '-') t.insert(t.begin(), ' ');
    return t + " ";
}

// Leading '#'s and one '.' give the widths before and after the point; the first other character
// starts a literal appended as is. "#.#### m" gives 1, 4 and " m"; " inches" gives 0, 0 and the
// whole text.
std::string ref_template_format(float value, std::string_view tmpl) {
    std::size_t before = 0, after = 0, i = 0;
    bool point = false;
    for (; i < tmpl.size(); ++i) {
        if (tmpl[i] == '#') (point ? after : before)++;
        else if (tmpl[i] == '.' && !point) point = true;
        else break;
    }
    const std::string_view literal = tmpl.substr(i);
    const bool negative = value < 0.0f;
    char buf[400];
    // 160 fractional digits cover a float's exact expansion, and 400 bytes hold the 39 digits of
    // the largest float plus those.
    std::snprintf(buf, sizeof buf, "%.160f", std::fabs(static_cast<double>(value)));
    std::string s(buf);
    const std::size_t dot = s.find('.');
    std::string int_part = s.substr(0, dot);
    std::string frac = s.substr(dot + 1);
    std::string digits = int_part + frac;
    // Rounding to after places can carry into a new digit, so the integer part is taken back as
    // everything except the last after digits.
    ref_round_half_up(digits, int_part.size() + after);
    int_part = digits.substr(0, digits.size() - after);
    frac = digits.substr(digits.size() - after);
    while (int_part.size() > 1 && int_part[0] == '0') int_part.erase(0, 1);
    if (int_part.empty()) int_part = "0";
    const std::string sign = negative ? "-" : "";
    const std::string tail = after > 0 ? "." + frac : "";
    std::string body;
    if (int_part != "0") {
        body = sign + int_part;
    } else {
        // A zero integer part prints "0" only if the sign and that zero both fit in before; -0.5
        // with "#.##" gives "-.50", while with "##.##" it gives "-0.50".
        body = sign;
        if (sign.size() + 1 <= before) body += "0";
    }
    // Too wide for before gives "%" plus the full number: 12.3 with "#.##" gives "%12.30".
    std::string out =
        body.size() > before ? "%" + sign + int_part + tail : std::string(before - body.size(), ' ') + body + tail;
    return out + std::string(literal);
}

// differences gives each value the next template in turn; the last template exercises twelve
// integer places.
constexpr const char* kTemplates[] = {"#.##",
                                      "###.###",
                                      "##.#",
                                      "###",
                                      "#.###",
                                      "####.##",
                                      "##.###",
                                      "###.#",
                                      "#",
                                      "##",
                                      ".##",
                                      "#####.",
                                      "##.##",
                                      " inches",
                                      "#.#### m",
                                      "###.## ohms",
                                      "############.######"};

// Compares both formats; returns how many values differed (and reports the first few).
int differences(const std::vector<float>& values) {
    int bad = 0;
    std::size_t k = 0;
    for (float v : values) {
        if (!std::isfinite(v)) continue;
        // Only the first five mismatches are reported, because ++bad runs only when the texts
        // differ.
        if (free_format(v) != ref_free_format(v) && ++bad <= 5)
            ADD_FAILURE() << "free format of " << std::bit_cast<std::uint32_t>(v) << ": " << free_format(v)
                          << " against " << ref_free_format(v);
        const char* t = kTemplates[k++ % std::size(kTemplates)];
        if (template_format(v, t) != ref_template_format(v, t) && ++bad <= 5)
            ADD_FAILURE() << "template " << t << " of " << std::bit_cast<std::uint32_t>(v) << ": "
                          << template_format(v, t) << " against " << ref_template_format(v, t);
    }
    return bad;
}

TEST(FastNumberText, RandomBitPatternsOfEveryMagnitude) {
    std::mt19937 rng(20261212);
    std::vector<float> values;
    // Raw bit patterns reach denormals, NaNs and infinities; differences drops the non-finite
    // ones.
    for (int i = 0; i < 150000; ++i) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(rng())));
    EXPECT_EQ(differences(values), 0);
}

TEST(FastNumberText, RandomValuesOfTheSizesAntennasHave) {
    std::mt19937 rng(1996);
    std::uniform_real_distribution<double> exponent(-5.0, 9.0);
    std::vector<float> values;
    for (int i = 0; i < 150000; ++i) {
        const auto v = static_cast<float>(std::pow(10.0, exponent(rng)));
        values.push_back(i % 2 ? v : -v);
    }
    EXPECT_EQ(differences(values), 0);
}

// Exact halves at every template's last place and at the seventh digit, the
// carries of nines, powers of ten and their neighbours, and the range edges.
TEST(FastNumberText, TiesCarriesAndEdges) {
    std::vector<float> values;
    // Multiples of 1/256 up to ±16 are exact in a float, so values like .125 are true halves at a
    // template's last place.
    for (int i = -4096; i <= 4096; ++i) values.push_back(static_cast<float>(i) / 256.0f);  // .5, .25, .125 ... ties
    // These values straddle where ten million switches free format to exponent notation.
    for (std::uint32_t n = 9999990; n <= 10000010; ++n) values.push_back(static_cast<float>(n));
    // All of these values are exact floats below 2^24 with eight digits, so 12345675 is an exact
    // tie at the seventh digit.
    for (std::uint32_t n = 12345670; n <= 12345680; ++n) values.push_back(static_cast<float>(n));  // ties at 7 digits
    for (int e = -45; e <= 38; ++e) {
        const auto p = static_cast<float>(std::pow(10.0, e));
        // Each power of ten and the three floats below it toward zero, with their negatives.
        for (float v = p, i = 0; i < 4; ++i) {
            values.push_back(v);
            values.push_back(-v);
            v = std::nextafter(v, 0.0f);
        }
        values.push_back(std::nextafter(p, std::numeric_limits<float>::infinity()));
        values.push_back(0.99999995f * p);
        values.push_back(9.9999995f * p);
    }
    // Products near the top of the range and the 1e-45 end can overflow or round, so the
    // non-finite ones are removed.
    std::erase_if(values, [](float v) { return !std::isfinite(v); });
    // 2^23 is where floats stop holding halves and 2^24 is where they stop holding every integer.
    for (float v : {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                    std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0.005f, 0.0005f, 0.995f,
                    9.995f, 99.95f, 999.5f, 0.0499999f, 0.05f, 8388607.5f, 8388608.0f, 16777215.0f, 16777216.0f})
        values.push_back(v);
    // Every template over every value here.
    int bad = 0;
    // Here every template meets every value, unlike the rotation inside differences.
    for (const char* t : kTemplates)
        for (float v : values)
            if (template_format(v, t) != ref_template_format(v, t) && ++bad <= 5)
                ADD_FAILURE() << "template " << t << " of " << v << ": " << template_format(v, t) << " against "
                              << ref_template_format(v, t);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(differences(values), 0);
}

}  // namespace
}  // namespace veldar
