/*
 * Writes four comment cards, then one of two decks with the same cards in the same order: a GW
 * card per element, then GS, GE, EX, FR and PT, a TL card per neighbouring pair, then RP and EN.
 * The spaces deck writes its numbers in free format. The commas deck uses fixed templates that
 * carry their own separating comma.
 */
#include "writers/nec_deck.h"

#include "calc/element_table.h"
#include "core/checked_math.h"
#include "format/channel.h"

namespace veldar {
namespace {

// The template ends in its comma, so each coordinate written with it brings the separator that
// follows it.
constexpr std::string_view kCoord = "####.###,";

float half(float v) { return single(static_cast<double>(v) / 2.0); }
float neg_half(float v) { return single(-static_cast<double>(v) / 2.0); }

void comment_cards(ByteChannel& out, const Answers& a) {
    out.text("CM  ").text(a.CM1_s).end_line();
    out.text("CM  ").text(a.CM2_s).end_line();
    out.text("CM  ").text(a.CM3_s).end_line();
    out.text("CE  ").text(a.CE_s).end_line();
}

void spaces_deck(ByteChannel& out, const Design& d, const Answers& a) {
    const float radius = half(d.DIA);
    // Tag 1, the rear element, stands at x = 0, written as a literal. Every element runs along y
    // from -L/2 to +L/2 with radius DIA/2.
    out.text("GW 1 ").number(15).text(" 0. ").number(neg_half(d.L(1))).text(" 0. ").text(" 0. ");
    out.number(half(d.L(1))).text(" 0. ").number(radius).end_line();
    const int last = loop_limit(d.N);
    for (int i = 2; i <= last; ++i) {
        const float x = d.X(i - 1);
        out.text("GW").number(static_cast<float>(i)).number(15).number(x).number(neg_half(d.L(i))).text(" 0. ");
        out.number(x).number(half(d.L(i))).text(" 0. ").number(radius).end_line();
    }
    // GS 0.0254 scales the inch geometry to metres.
    out.line("GS 0 0 0.0254");
    out.line("GE 0 0 0. ");
    // Segment 8 is the centre of the 15 segments of tag N, the front element.
    out.text("EX 0").number(d.N).text("8 00 1. 0.").end_line();
    out.text("FR 0 1 0 0").number(a.FMODEL).text("0.").end_line();
    out.line("PT -1");
    // N - 1 lines join segment 8 of tag i to segment 8 of tag i + 1; the negative impedance asks
    // NEC-2 for a crossed line.
    const int lines = loop_limit(single(static_cast<double>(d.N) - 1.0));
    const float z = single(-static_cast<double>(d.ZFEED));
    for (int i = 1; i <= lines; ++i) {
        out.text("TL").number(static_cast<float>(i)).text("8").number(static_cast<float>(i + 1)).text("8 ");
        out.number(z).text("0. 0. 0. 0. 0.").end_line();
    }
    // One horizontal cut at theta 90: ten phi points 20 degrees apart, from 0 to 180.
    out.line("RP 0 1 10 1510 90. 0. 0. 20. 0. 0.");
    out.line("EN");
}

void commas_deck(ByteChannel& out, const Design& d, const Answers& a) {
    const float radius = half(d.DIA);
    out.text("GW, 1, 15, 0.000,").templ(neg_half(d.L(1)), kCoord).text(" 0.000, 0.000,");
    out.templ(half(d.L(1)), kCoord).text(" 0.000,").number(radius).end_line();
    const int last = loop_limit(d.N);
    for (int i = 2; i <= last; ++i) {
        const float x = d.X(i - 1);
        out.text("GW,").templ(static_cast<float>(i), "##").text(",15,").templ(x, kCoord);
        out.templ(neg_half(d.L(i)), kCoord).text(" 0.000,").templ(x, kCoord).templ(half(d.L(i)), kCoord);
        out.text(" 0.000,").templ(radius, "##.###").end_line();
    }
    out.line("GS,0,0,0.0254");
    out.line("GE,0,0,0. ");
    out.text("EX,0,").templ(d.N, "##").text(",8,00,1.,0.").end_line();
    out.text("FR,0,1,0,0,").templ(a.FMODEL, kCoord).text(" 0.0").end_line();
    out.line("PT,-1");
    const int lines = loop_limit(single(static_cast<double>(d.N) - 1.0));
    const float z = single(-static_cast<double>(d.ZFEED));
    for (int i = 1; i <= lines; ++i) {
        out.text("TL,").templ(static_cast<float>(i), "##").text(",8,").templ(static_cast<float>(i + 1), "##");
        out.text(",8,").templ(z, "####.#,").text("0.,0.,0.,0.,0.").end_line();
    }
    out.line("RP,0,1,10,1510,90.,0.,0.,20.,0.,0.");
    out.line("EN");
}

}  // namespace

std::string nec_deck(const Design& d, const Answers& a, NecSeparator sep) {
    ByteChannel out;
    comment_cards(out, a);
    if (sep == NecSeparator::Commas) commas_deck(out, d, a);
    else spaces_deck(out, d, a);
    return out.take();
}

}  // namespace veldar
