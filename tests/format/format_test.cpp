// Number text: free format, templates, rounding, zones. Each line is a case.
#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"
#include "format/channel.h"
#include "format/free_format.h"
#include "format/rounding.h"
#include "format/template_format.h"

namespace veldar {
namespace {

// Non-negative values get a leading space, a fraction drops its zero before the point, and every
// number ends with a space; 7.5f - 2.15f is not exactly 5.35 but rounds to it at seven digits.
TEST(FreeFormat, FixedNotation) {
    EXPECT_EQ(free_format(3.0f), " 3 ");
    EXPECT_EQ(free_format(-2.5f), "-2.5 ");
    EXPECT_EQ(free_format(0.78f), " .78 ");
    EXPECT_EQ(free_format(1.0f / 3.0f), " .3333333 ");
    EXPECT_EQ(free_format(0.001f), " .001 ");
    EXPECT_EQ(free_format(9999999.0f), " 9999999 ");
    EXPECT_EQ(free_format(0.05f), " .05 ");
    EXPECT_EQ(free_format(-0.05f), "-.05 ");
    EXPECT_EQ(free_format(14.0f), " 14 ");
    EXPECT_EQ(free_format(240.5f), " 240.5 ");
    EXPECT_EQ(free_format(450.25f), " 450.25 ");
    EXPECT_EQ(free_format(0.9f), " .9 ");
    EXPECT_EQ(free_format(0.06f), " .06 ");
    EXPECT_EQ(free_format(-63.5f), "-63.5 ");
    EXPECT_EQ(free_format(7.5f - 2.15f), " 5.35 ");
}

TEST(FreeFormat, Zero) {
    EXPECT_EQ(free_format(0.0f), " 0 ");
    // The sign of negative zero is dropped.
    EXPECT_EQ(free_format(-0.0f), " 0 ");
    EXPECT_EQ(number_text(0.0f), "0");
}

// More than seven whole digits or a fraction too small for seven places switch to one digit before
// the point and a two-digit exponent.
TEST(FreeFormat, ExponentNotation) {
    EXPECT_EQ(free_format(12500000.0f), " 1.25E+07 ");
    EXPECT_EQ(free_format(10000000.0f), " 1E+07 ");
    EXPECT_EQ(free_format(0.012345678f), " 1.234568E-02 ");
    EXPECT_EQ(free_format(1e-8f), " 1E-08 ");
    EXPECT_EQ(free_format(-1.5e20f), "-1.5E+20 ");
    EXPECT_EQ(free_format(3.0e38f), " 3E+38 ");
}

TEST(FreeFormat, SevenDigitsRoundHalfUpAndCarry) {
    EXPECT_EQ(free_format(2.1f), " 2.1 ");  // 2.0999999046... rounds back up
    EXPECT_EQ(free_format(0.434294f), " .434294 ");
    EXPECT_EQ(free_format(9999999.5f), " 1E+07 ");          // the carry adds a digit
    // 12345665 is an exact float, so its eighth digit is a true half and rounds up to 1234567.
    EXPECT_EQ(free_format(12345665.0f), " 1.234567E+07 ");  // a dropped half rounds up
    EXPECT_EQ(free_format(336.198f), " 336.198 ");
    EXPECT_EQ(number_text(-200.0f), "-200");
}

// A number is right-aligned in its '#' width with text after the template copied as is; 42.25 with
// "###.#" gives " 42.3".
TEST(TemplateFormat, Examples) {
    EXPECT_EQ(template_format(0.9f, "#.##"), "0.90");
    EXPECT_EQ(template_format(42.25f, "###.#"), " 42.3");
    EXPECT_EQ(template_format(7.0f, "##"), " 7");
    EXPECT_EQ(template_format(-12.5f, "####.###,"), " -12.500,");
    EXPECT_EQ(template_format(12.3f, "#.##"), "%12.30");
    EXPECT_EQ(template_format(-0.5f, "#.##"), "-.50");
    EXPECT_EQ(template_format(-0.5f, "##.##"), "-0.50");
    EXPECT_EQ(template_format(0.5f, "##.###"), " 0.500");
}

TEST(TemplateFormat, WorkedValues) {
    EXPECT_EQ(template_format(336.19803f, "###.###"), "336.198");
    // 28.0165 keeps one place, so it gives "28.0" with one space of padding.
    EXPECT_EQ(template_format(28.01650f, "###.#"), " 28.0");
    EXPECT_EQ(template_format(51.617832f, "###.###"), " 51.618");
    EXPECT_EQ(template_format(430.14856f, "####.##"), " 430.15");
    EXPECT_EQ(template_format(0.1677f, "#.##"), "0.17");
    EXPECT_EQ(template_format(0.13368f, "#.##"), "0.13");
    EXPECT_EQ(template_format(75.6f, "###"), " 76");
    EXPECT_EQ(template_format(-63.5f, "####.###,"), " -63.500,");
    EXPECT_EQ(template_format(63.5f, "####.###,"), "  63.500,");
    EXPECT_EQ(template_format(2.0f, "##"), " 2");
    EXPECT_EQ(template_format(-200.0f, "####.#,"), "-200.0,");
    EXPECT_EQ(template_format(0.25f, "##.###"), " 0.250");
    EXPECT_EQ(template_format(240.0f, "###.#"), "240.0");
    EXPECT_EQ(template_format(20.0f, "##.##"), "20.00");
}

// Overflow never cuts digits: "%" comes first and the whole number follows, even when rounding
// alone adds the extra place.
TEST(TemplateFormat, OverflowKeepsTheWholeNumber) {
    EXPECT_EQ(template_format(1000.0f, "###.###"), "%1000.000");
    EXPECT_EQ(template_format(-1000.0f, "####.###,"), "%-1000.000,");
    EXPECT_EQ(template_format(999.9996f, "###.###"), "%1000.000");  // the rounding makes it overflow
    EXPECT_EQ(template_format(100.0f, "##.###"), "%100.000");
    EXPECT_EQ(template_format(1234.0f, "###"), "%1234");
}

// Exact halves round away from zero in templates, so 2.5 gives 3, unlike round_half_even.
TEST(TemplateFormat, HalvesAwayFromZero) {
    EXPECT_EQ(template_format(0.125f, "#.##"), "0.13");
    EXPECT_EQ(template_format(-0.125f, "#.##"), "-.13");
    EXPECT_EQ(template_format(2.5f, "##"), " 3");
    EXPECT_EQ(template_format(0.0f, "#.##"), "0.00");
    EXPECT_EQ(template_format(0.0f, "###"), "  0");
}

// Neither format can produce digits for these values, so each throws RuntimeFailure instead of
// writing text.
TEST(NumberText, NoDigitsForAnInfinityOrNaNIsTheRunTimeFailure) {
    for (float v : {INFINITY, -INFINITY, NAN}) {
        EXPECT_THROW(free_format(v), RuntimeFailure) << v;
        EXPECT_THROW(template_format(v, "####.###,"), RuntimeFailure) << v;
    }
}

// Exact halves go to the even neighbour, so -2.5 gives -2; non-ties go to the nearest value.
TEST(Rounding, HalvesToEven) {
    EXPECT_EQ(round_half_even(0.5), 0.0);
    EXPECT_EQ(round_half_even(1.5), 2.0);
    EXPECT_EQ(round_half_even(2.5), 2.0);
    EXPECT_EQ(round_half_even(3.5), 4.0);
    EXPECT_EQ(round_half_even(10.724), 11.0);
    EXPECT_EQ(round_half_even(-2.5), -2.0);
}

// Zones are 14 columns wide: "AB" is padded to column 15, and the number's " 1 " is padded to
// column 29; lines end in CR LF.
TEST(Channel, ZonesAndLineEnds) {
    ByteChannel file;
    file.text("AB").zone().number(1.0f).zone().text("X").end_line();
    EXPECT_EQ(file.bytes(),
              "AB            "
              " 1            "
              "X\r\n");
    ByteChannel at_zone;
    at_zone.text(std::string(14, 'x')).zone().text("Y").end_line();  // column 15 is a zone start: the next one is 29
    EXPECT_EQ(at_zone.bytes(), std::string(14, 'x') + std::string(14, ' ') + "Y\r\n");
    ByteChannel printer(true);
    printer.text(std::string(72, 'x')).zone().text("Z").end_line();  // past column 80: the line ends instead
    EXPECT_EQ(printer.bytes(), std::string(72, 'x') + "\r\nZ\r\n");
}

}  // namespace
}  // namespace veldar
