/*
 * Writes the header, the optional termination stub as wire 1, the element wires from the rear, the
 * source reference and then the transmission lines. The wire numbers depend on that order. A
 * straight element is one wire and a swept one is three (centre first, then both arms). So element
 * i's centre is wire i or 3(i - 1) + 1, plus one when the stub comes first, and wires_count,
 * wires_source and the feeder loops all rely on that numbering.
 */
#include "writers/nec_wires_file.h"

#include <cmath>

#include "calc/element_table.h"
#include "core/checked_math.h"
#include "writers/wire_line.h"

namespace veldar {
namespace {

// The sweep angle turns into radians with this value. Like every constant of
// the program it is the single nearest its decimal text (3.1400001...), and
// it stays this coarse: stored models were swept with it, and a truer pi
// would move every swept arm.
constexpr float kPi = 3.14f;

float scaled(float v, double factor) { return single(static_cast<double>(v) * factor); }

void straight_element(ByteChannel& out, const Design& d, int i) {
    const float x = d.X(i - 1);
    const float len = d.L(i);
    wire_line(out, {x, scaled(len, -0.5), 0}, {x, scaled(len, 0.5), 0}, d.DIA);
}

void swept_element(ByteChannel& out, const Design& d, int i, double angle) {
    const float x = d.X(i - 1);
    const double len = d.L(i);
    // The centre section spans y = -L/20 to +L/20. Each arm leaves one end of it for a tip at x +
    // (L/2) sin(angle), ±(L/2) cos(angle), so at angle 0 the tips are those of the straight
    // element.
    const float centre_end = single(len / 20.0);
    const float centre_start = single(-len / 20.0);
    const float tip_x = single(static_cast<double>(x) + len / 2.0 * std::sin(angle));
    const float tip_y = single(len / 2.0 * std::cos(angle));
    const float tip_y_left = single(-(len / 2.0) * std::cos(angle));
    wire_line(out, {x, centre_start, 0}, {x, centre_end, 0}, d.DIA);
    wire_line(out, {x, centre_start, 0}, {tip_x, tip_y_left, 0}, d.DIA);
    wire_line(out, {x, centre_end, 0}, {tip_x, tip_y, 0}, d.DIA);
}

// The feeder sections from the rear to the front: wire a to wire a + step.
void feeder_sections(ByteChannel& out, const Design& d, int first, double limit, int step) {
    const int last = loop_limit(single(limit));
    for (int a = first; a <= last; a += step) {
        out.text("Wire ").number(static_cast<float>(a)).text(" center to wire ").number(static_cast<float>(a + step));
        out.text(" center  z=").number(d.ZFEED).end_line();
    }
}

}  // namespace

float wires_count(float n, WiresShape shape) {
    const double per = shape.swept ? 3.0 : 1.0;
    return single(per * n + (shape.terminated ? 1.0 : 0.0));
}

float wires_source(float n, WiresShape shape) {
    // In the swept case element N's centre is wire 3N - 2, or 3N - 1 after the stub: N 4 gives 10
    // or 11.
    if (shape.swept) return single(3.0 * n - (shape.terminated ? 1.0 : 2.0));
    return single(static_cast<double>(n) + (shape.terminated ? 1.0 : 0.0));
}

std::string nec_wires_file(const Design& d, const Answers& a, WiresShape shape) {
    ByteChannel out;
    const double n = d.N;
    out.line(a.NWDESC_s);
    out.line(a.NWGND_s);
    out.number(a.FMODEL).text("MHz").end_line();
    out.number(wires_count(d.N, shape)).text("6061-T6 Wires, Inches").end_line();
    out.line("  ");
    if (shape.terminated) {
        const float back = single(-static_cast<double>(a.SHORTD));
        const float half = single(static_cast<double>(d.L(1)) / 20.0);
        wire_line(out, {back, single(-static_cast<double>(half)), 0}, {back, half, 0}, d.DIA);
    }
    const double angle = static_cast<double>(a.SWANG) * static_cast<double>(kPi) / 180.0;
    const int last = loop_limit(d.N);
    for (int i = 1; i <= last; ++i) {
        if (shape.swept) swept_element(out, d, i, angle);
        else straight_element(out, d, i);
    }
    out.line("  ");
    out.line("1 SOURCE");
    out.text("Wire ").number(wires_source(d.N, shape)).text(", Center").end_line();
    out.line("  ");
    // There is one line per neighbouring pair, N - 1, plus the shorted line to the stub when
    // terminated.
    out.number(single(shape.terminated ? n : n - 1.0)).text(" transmission lines").end_line();
    if (shape.terminated) {
        out.text("Wire  1  center to wire  2  center  z=").number(d.ZFEED).text("short end1").end_line();
    }
    // Swept centres are 3 apart. N 4 unterminated gives a = 1, 4, 7 (limit 3·4 - 5 = 7), so the
    // lines are 1-4, 4-7 and 7-10. Terminated, it starts at 2 with limit 8, giving 2-5, 5-8 and
    // 8-11.
    if (shape.swept) feeder_sections(out, d, shape.terminated ? 2 : 1, 3.0 * n - (shape.terminated ? 4.0 : 5.0), 3);
    else feeder_sections(out, d, shape.terminated ? 2 : 1, shape.terminated ? n : n - 1.0, 1);
    return out.take();
}

}  // namespace veldar
