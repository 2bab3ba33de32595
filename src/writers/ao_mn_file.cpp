/*
 * Builds the file in one ByteChannel in the order its wire numbers assume: header, the four
 * termination wires when asked, two half-element wires per element, 2(N - 1) feeder sections, then
 * the vertical source wire. The count 2N + 2(N - 1) + 1 = 4N - 1, plus 4 with the termination (N 8
 * gives 31 or 35), makes the source the last wire, so its number equals the count written in the
 * header.
 */
#include "writers/ao_mn_file.h"

#include "calc/element_table.h"
#include "core/checked_math.h"
#include "writers/wire_line.h"

namespace veldar {
namespace {

float neg(float v) { return single(-static_cast<double>(v)); }

}  // namespace

float ao_wire_count(float n, bool terminated) {
    return single(4.0 * static_cast<double>(n) + (terminated ? 3.0 : -1.0));
}

std::string ao_mn_file(const Design& d, const Answers& a, bool terminated) {
    ByteChannel out;
    // The conductors sit at z = +h and z = -h: FEEDCC 1.5 puts them at 0.75 and -0.75.
    const float h = single(static_cast<double>(a.FEEDCC) / 2.0);
    const float dia = d.DIA;
    const float wires = ao_wire_count(d.N, terminated);
    out.line(a.AODESC_s);
    out.line(a.AOGND_s);
    out.number(a.FMODEL).text("MHz").end_line();
    out.number(wires).text("6061-T6 Wires, Inches").end_line();
    out.line("  ");
    if (terminated) {
        const float back = neg(a.SHORTD);
        const float stub = single(static_cast<double>(d.L(1)) / 20.0);
        wire_line(out, {back, neg(stub), h}, {back, 0, h}, dia);
        wire_line(out, {back, 0, neg(h)}, {back, stub, neg(h)}, dia);
        wire_line(out, {back, 0, h}, {0, 0, h}, dia);
        wire_line(out, {back, 0, neg(h)}, {0, 0, neg(h)}, dia);
        out.line(" ");
    }
    const int last = loop_limit(d.N);
    for (int i = 1; i <= last; ++i) {
        const float x = d.X(i - 1);
        // Element 1 puts its left half on the lower conductor, element 2 on the upper, and so on,
        // so the feed crosses over between neighbours.
        const float left_z = i % 2 == 0 ? h : neg(h);  // (-1)^I * h
        const float right_z = neg(left_z);             // (-1)^(I-1) * h
        wire_line(out, {x, single(-static_cast<double>(d.L(i)) / 2.0), left_z}, {x, 0, left_z}, dia);
        wire_line(out, {x, 0, right_z}, {x, single(static_cast<double>(d.L(i)) / 2.0), right_z}, dia);
        out.line("  ");
    }
    out.line("  ");
    const int sections = loop_limit(single(static_cast<double>(d.N) - 1.0));
    for (int i = 1; i <= sections; ++i) {
        wire_line(out, {d.X(i - 1), 0, h}, {d.X(i), 0, h}, dia);
        wire_line(out, {d.X(i - 1), 0, neg(h)}, {d.X(i), 0, neg(h)}, dia);
    }
    // X is indexed from 0, so X(N - 1) is the front element, where the source wire spans the gap.
    const float front = d.X(static_cast<double>(d.N) - 1.0);
    wire_line(out, {front, 0, h}, {front, 0, neg(h)}, dia);
    out.line(" ");
    out.line("1 SOURCE");
    out.text("Wire ").number(wires).text(", Center").end_line();
    out.line("  ");
    return out.take();
}

}  // namespace veldar
