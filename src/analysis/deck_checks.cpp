/*
 * Reads the wire geometry from a parsed NEC-2 deck and refuses decks the engine should not run,
 * each refusal a DeckRefused naming the deck line. deck_geometry walks the cards up to the first
 * GE and collects GW wires, applying each GS scale to the wires read so far. Any other card except
 * CM, CE and GC marks the geometry incomplete. check_deck runs in order: frequencies, the GE and
 * NX cards, then each wire, then the source, TL and NT cards against the segment counts from all
 * wires. Segment-number checks are skipped for incomplete geometry, and the one soft result,
 * segments over a tenth of the wavelength, becomes a refusal when strict.
 */
#include "analysis/deck_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace veldar {
namespace {

std::string where(int line, const char* name) { return "line " + std::to_string(line) + " (" + name + ")"; }

std::string metres(double v) {
    char buf[32];
    // Four significant digits: 0.0127 is written "0.0127 m".
    std::snprintf(buf, sizeof buf, "%.4g m", v);
    return buf;
}

bool same_point(double ax, double ay, double az, double bx, double by, double bz, double tolerance) {
    // The tolerance applies per axis, so the match region is a box, not a sphere.
    return std::fabs(ax - bx) <= tolerance && std::fabs(ay - by) <= tolerance && std::fabs(az - bz) <= tolerance;
}

// Segments of each tag, and the total.
struct SegmentCounts {
    // A tag may appear on several GW cards, so its segment counts are summed; tag 0 is never
    // looked up here.
    std::vector<std::pair<int, int>> by_tag;  // tag, segments (summed over wires of that tag)
    int total = 0;
    int of(int tag) const {
        int n = 0;
        for (const auto& [t, s] : by_tag)
            if (t == tag) n += s;
        return n;
    }
};

// Tag 0 numbers segments across the whole structure and is checked against the total; any other
// tag is checked within its own sum. With tag 1 at 11 segments and tag 2 at 9, tag 0 segment 20
// passes, tag 0 segment 21 and tag 2 segment 10 are refused.
void check_segment(const DeckCard& card, int tag, int segment, const SegmentCounts& counts, const char* what) {
    const std::string at = where(card.line, card.name.c_str());
    if (tag == 0) {
        if (segment < 1 || segment > counts.total)
            throw DeckRefused{at + ": the " + std::string(what) + " is on segment " + std::to_string(segment) +
                              ", but the structure has segments 1 to " + std::to_string(counts.total)};
        return;
    }
    const int n = counts.of(tag);
    if (n == 0)
        throw DeckRefused{at + ": the " + std::string(what) + " is on tag " + std::to_string(tag) +
                          ", but no wire has that tag"};
    if (segment < 1 || segment > n)
        throw DeckRefused{at + ": the " + std::string(what) + " is on segment " + std::to_string(segment) + " of tag " +
                          std::to_string(tag) + ", which has segments 1 to " + std::to_string(n)};
}

}  // namespace

double DeckWire::length() const {
    // The distance between the ends, after any GS scaling read so far.
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

DeckGeometry deck_geometry(const NecDeck& deck) {
    DeckGeometry g;
    for (const DeckCard& card : deck.cards) {
        // Cards after the first GE are not geometry.
        if (card.name == "GE") break;
        if (card.name == "GW") {
            DeckWire w;
            w.line = card.line;
            w.tag = int_field(card, 0);
            w.segments = int_field(card, 1);
            w.x1 = real_field(card, 2);
            w.y1 = real_field(card, 3);
            w.z1 = real_field(card, 4);
            w.x2 = real_field(card, 5);
            w.y2 = real_field(card, 6);
            w.z2 = real_field(card, 7);
            w.radius = real_field(card, 8);
            g.wires.push_back(w);
        } else if (card.name == "GS") {
            // The scale is the card's third field and reaches only wires already read; a GW after
            // the GS keeps its own size.
            const double s = real_field(card, 2);
            for (DeckWire& w : g.wires) {
                w.x1 *= s, w.y1 *= s, w.z1 *= s, w.x2 *= s, w.y2 *= s, w.z2 *= s, w.radius *= s;
            }
        } else if (card.name != "CM" && card.name != "CE" && card.name != "GC") {
            // A geometry card this code does not model, so wire lists and segment counts may be
            // short.
            g.complete = false;
        }
    }
    return g;
}

CheckOutcome check_deck(const NecDeck& deck, const std::vector<double>& frequencies, bool strict) {
    CheckOutcome outcome;
    // Written as !(f > 0) so NaN is refused too.
    for (double f : frequencies)
        if (!(f > 0.0)) throw DeckRefused{"a frequency of " + exact_number(f) + " MHz: frequencies must be above zero"};

    const auto ge =
        std::find_if(deck.cards.begin(), deck.cards.end(), [](const DeckCard& c) { return c.name == "GE"; });
    if (ge == deck.cards.end()) throw DeckRefused{"the deck has no GE card ending its geometry"};
    for (const DeckCard& card : deck.cards)
        if (card.name == "NX") throw DeckRefused{where(card.line, "NX") + ": the deck holds more than one structure"};

    const DeckGeometry g = deck_geometry(deck);
    // With incomplete geometry the structure may come from the other cards, so an empty wire list
    // is refused only when complete.
    if (g.wires.empty() && g.complete) throw DeckRefused{"the deck has no wire (GW card)"};

    // With no frequencies f_max and the wavelength stay 0, and the tenth-of-a-wavelength check is
    // skipped.
    const double f_max = frequencies.empty() ? 0.0 : *std::max_element(frequencies.begin(), frequencies.end());
    const double wavelength = f_max > 0 ? kLightSpeed / f_max : 0.0;
    SegmentCounts counts;
    for (std::size_t i = 0; i < g.wires.size(); ++i) {
        const DeckWire& w = g.wires[i];
        const std::string at = where(w.line, "GW");
        if (w.segments < 1)
            throw DeckRefused{at + ": a wire of " + std::to_string(w.segments) + " segments; it needs at least one"};
        const double len = w.length();
        // The tolerance scales with the largest coordinate: ends near 5 m give 5e-9 m; the 1e-300
        // floor keeps it above zero when every coordinate is zero.
        const double size = std::max({std::fabs(w.x1), std::fabs(w.y1), std::fabs(w.z1), std::fabs(w.x2),
                                      std::fabs(w.y2), std::fabs(w.z2), 1e-300});
        const double tolerance = size * 1e-9;
        if (len <= tolerance) throw DeckRefused{at + ": the wire has no length (its two ends are the same point)"};
        const double segment = len / w.segments;
        if (w.radius < 0.0) throw DeckRefused{at + ": a wire radius below zero"};
        // A radius of zero takes its taper from the GC card that follows.
        if (w.radius > 0.0 && segment < 2.0 * w.radius) {
            throw DeckRefused{at + ": the wire radius " + metres(w.radius) +
                              " is not small against its segment length " + metres(segment) +
                              " (a segment needs at least two radii, eight for 1 % accuracy)"};
        }
        if (wavelength > 0 && segment > wavelength / 10.0) {
            const std::string text = at + ": segments of " + metres(segment) +
                                     " are longer than a tenth of the wavelength (" + metres(wavelength) + " at " +
                                     exact_number(f_max) + " MHz)";
            // One warning per wire, or the first such wire refuses the deck when strict.
            if (strict) throw DeckRefused{text};
            outcome.warnings.push_back(text);
        }
        // Each wire is compared only with earlier ones, so each pair is tested once, and ends
        // match in either direction.
        for (std::size_t j = 0; j < i; ++j) {
            const DeckWire& o = g.wires[j];
            const bool same = (same_point(w.x1, w.y1, w.z1, o.x1, o.y1, o.z1, tolerance) &&
                               same_point(w.x2, w.y2, w.z2, o.x2, o.y2, o.z2, tolerance)) ||
                              (same_point(w.x1, w.y1, w.z1, o.x2, o.y2, o.z2, tolerance) &&
                               same_point(w.x2, w.y2, w.z2, o.x1, o.y1, o.z1, tolerance));
            if (same)
                throw DeckRefused{at + ": the wire lies on the wire of line " + std::to_string(o.line) +
                                  " (the same two ends)"};
        }
        // Counts grow as wires pass, so the card checks after this loop see every wire.
        counts.by_tag.emplace_back(w.tag, w.segments);
        counts.total += w.segments;
    }

    bool source = false;
    for (const DeckCard& card : deck.cards) {
        if (card.name == "EX") {
            const int type = int_field(card, 0);
            // Types 0 and 5 are voltage sources on a segment; the others are incident waves.
            if (type == 0 || type == 5) {
                source = true;
                // The source is counted even when incomplete geometry skips its segment check.
                if (g.complete) check_segment(card, int_field(card, 1), int_field(card, 2), counts, "source");
            }
        } else if (card.name == "TL" || card.name == "NT") {
            if (!g.complete) continue;
            const char* what = card.name == "TL" ? "transmission line" : "network";
            // A transmission line or network has two ends, each a tag and segment pair in fields
            // 0–1 and 2–3.
            check_segment(card, int_field(card, 0), int_field(card, 1), counts, what);
            check_segment(card, int_field(card, 2), int_field(card, 3), counts, what);
        }
    }
    // A deck without a voltage source has no input impedance to report.
    if (!source)
        throw DeckRefused{
            "the deck has no voltage source (EX card of type 0 or 5): there is no input impedance to report"};
    return outcome;
}

}  // namespace veldar
