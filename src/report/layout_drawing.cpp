/*
 * Draws the calculated array to scale. The scale comes from the rear element length L(1) and the
 * boom length X(NS); each element becomes a horizontal line centred at x 320, at a height set by
 * its place along the boom, and then the boom is drawn as a vertical line from the rear element to
 * the last. Each intermediate result goes through single before the next step, and pixel rounds
 * the result and ends the run on a coordinate out of range. The caption block, the scale caption
 * and the Enter prompt follow the drawing.
 */
#include "report/layout_drawing.h"

#include <cmath>
#include <string>

#include "calc/element_table.h"
#include "core/checked_math.h"
#include "format/rounding.h"
#include "platform/devices.h"
#include "ui/guards.h"
#include "ui/input.h"
#include "ui/screen_channel.h"

namespace veldar {
namespace {

constexpr float kBoomX = 320.0f;
constexpr float kRearY = 25.0f;

// A pixel coordinate held in a single, rounded half to even. Beyond the range
// of a screen coordinate it cannot be drawn at all: the run-time failure.
int pixel(float v) {
    const double r = round_half_even(v);
    // Written as a negated range test so that a NaN, which fails both comparisons, is caught too.
    if (!(r >= -32768.0 && r <= 32767.0)) fail("overflow in a pixel coordinate");
    return static_cast<int>(r);
}

float element_y(const Design& d, int i, const LayoutScale& s) {
    // Element i stands at X(i - 1); at 1:1 (boom divisor 1.3) an X of 130 gives 100 along the boom
    // and y 125.
    const float along = single(static_cast<double>(d.X(i - 1)) / s.boom_divisor);
    return single(static_cast<double>(along) + kRearY);
}

void caption_block(Console& con, const Design& d) {
    ScreenChannel out(con);
    con.locate(20, 3);
    out.text(" ").text(d.TITLE_s).end_line();
    con.locate(21, 3);
    out.number(d.N).text(" elements").end_line();
    con.locate(22, 3);
    out.text(" TAU= ").templ(d.TAU, "#.##").end_line();
    con.locate(23, 3);
    out.text(" SIGMA= ").templ(d.SIGMA, "#.##").end_line();
    con.locate(24, 3);
    out.number(d.F1).text(" - ").number(d.FH).text(" MHz").end_line();
}

}  // namespace

LayoutScaleTests layout_scale_tests(float rear_length, float boom) {
    // Fields in declaration order: full, twice, half, quarter; the middle line holds two separate
    // comparisons split by the comma.
    return {
        rear_length < 500.0f,
        boom < 160.0f && rear_length<250.0f, boom> 325.0f || rear_length >= 500.0f,
        boom > 650.0f || rear_length >= 1000.0f,
    };
}

LayoutScale layout_scale(float rear_length, float boom) {
    const LayoutScaleTests t = layout_scale_tests(rear_length, boom);
    // Tried from the largest reduction down, so the last test in the order 1:1, 2:1, 1:2, 1:4 that
    // holds wins: L(1) 600 with a boom of 100 fails 1:4 and passes 1:2.
    if (t.quarter) return {8.0f, 5.2f, "Scale = 1:4"};
    if (t.half) return {4.0f, 2.6f, "Scale = 1:2"};
    if (t.twice) return {1.0f, 0.65f, "Scale = 2:1"};
    if (t.full) return {2.0f, 1.3f, ""};
    fail("no scale for this layout");  // only a length that is not a number gets here
}

void run_layout_drawing(Console& con, Design& d) {
    con.cls();
    if (!d.HAVECALC) {
        must_calculate_before_viewing(con);
        return;
    }
    // Both scale values stay fixed while the elements are drawn.
    const float rear_length = d.L(1);
    const float boom = d.X(d.NS);
    const LayoutScale scale = layout_scale(rear_length, boom);

    caption_block(con, d);

    float y = kRearY;  // a design without elements leaves a boom of no length
    const int last = loop_limit(d.N);
    for (int i = 1; i <= last; ++i) {
        // L 520 at 1:2 (divisor 4) gives a half of 130, a line from x 190 to 450.
        const float half = single(static_cast<double>(d.L(i)) / scale.length_divisor);
        y = element_y(d, i, scale);
        const float left = single(static_cast<double>(kBoomX) - half);
        const float right = single(static_cast<double>(half) + kBoomX);
        con.line(pixel(left), pixel(y), pixel(right), pixel(y));
    }
    // The boom runs from the rear element's y to the y of the last element drawn.
    con.line(pixel(kBoomX), pixel(kRearY), pixel(kBoomX), pixel(y));

    // The caption is worked out again from the tests; quarter implies half, so 1:2 is printed
    // first and then overwritten in place, and 1:1 prints none.
    const LayoutScaleTests tests = layout_scale_tests(rear_length, boom);
    auto scale_caption = [&](std::string_view text) {
        con.locate(20, 60);
        con.print(text);
    };
    if (tests.half) scale_caption("Scale = 1:2");
    if (tests.quarter) scale_caption("Scale = 1:4");  // covers "Scale = 1:2"
    if (tests.twice) scale_caption("Scale = 2:1");

    // The prompt sits at column 60, beside the caption block at column 3.
    con.locate(22, 60);
    con.print("Press 'ENTER' to");
    con.locate(23, 60);
    con.print("return to Main Menu");
    con.locate(24, 60);
    wait_for_enter(con, "");
}

}  // namespace veldar
