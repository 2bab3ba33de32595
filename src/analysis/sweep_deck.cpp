/*
 * Builds the decks the engine runs from a parsed NecDeck. A Sweep is an arithmetic or geometric
 * list of frequencies: deck_sweep reads one from the first FR card, and part() cuts it into runs.
 * sweep_deck_text writes each run as a deck with that sweep and a fixed pattern cut. resegmented
 * rescales each GW wire's segment count for the highest frequency, then rewrites the segment
 * numbers in EX, TL and NT cards so they point at the same place along each wire. Decks it cannot
 * rework raise DeckRefused.
 */
#include "analysis/sweep_deck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "analysis/deck_checks.h"

namespace veldar {

double Sweep::frequency(int i) const {
    // Index 0 is always `from`. Example: from 14, step 0.1, i = 3 gives 14.3 additively, or 14 *
    // 1.1^3 ≈ 18.63 when multiplicative with step 1.1.
    return multiplicative ? from * std::pow(step, i) : from + step * static_cast<double>(i);
}

std::vector<double> Sweep::frequencies() const {
    std::vector<double> f;
    // A negative count reserves nothing and yields an empty list.
    f.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) f.push_back(frequency(i));
    return f;
}

Sweep Sweep::between(double from, double to, int count) {
    Sweep s;
    s.from = from;
    s.count = count;
    // The result is always additive. Example: 14 to 14.35 with count 8 gives step 0.05. A count of
    // 1 or less gives step 0.
    s.step = count > 1 ? (to - from) / static_cast<double>(count - 1) : 0.0;
    return s;
}

Sweep Sweep::part(int first, int part_count) const {
    Sweep s = *this;
    // Keeps step and mode and restarts at frequency(first), so both series continue unchanged.
    // Part(3, 2) of 14 + 0.05 i gives 14.15 and 14.2.
    s.from = frequency(first);
    s.count = part_count;
    return s;
}

std::optional<Sweep> deck_sweep(const NecDeck& deck) {
    for (const DeckCard& card : deck.cards) {
        if (card.name != "FR") continue;
        Sweep s;
        // FR fields: 0 is the mode (1 multiplicative), 1 the count raised to at least 1, 4 the
        // start and 5 the step; fields 2 and 3 are not read.
        s.multiplicative = int_field(card, 0) == 1;
        s.count = std::max(int_field(card, 1), 1);
        s.from = real_field(card, 4);
        s.step = real_field(card, 5);
        return s;
    }
    return std::nullopt;
}

std::string sweep_deck_text(const NecDeck& deck, const Sweep& sweep) {
    NecDeck out;
    for (const DeckCard& card : deck.cards) {
        // Cards after EN are dropped, and so is every FR, RP and XQ card, so the only ones left
        // are those appended below.
        if (card.name == "EN") break;
        if (card.name == "FR" || card.name == "RP" || card.name == "XQ") continue;
        out.cards.push_back(card);
    }
    out.cards.push_back(make_card("FR", {sweep.multiplicative ? "1" : "0", std::to_string(sweep.count), "0", "0",
                                         exact_number(sweep.from), exact_number(sweep.step)}));
    // 360 / 5 + 1 = 73 points, so phi 0 and phi 360 are both sampled.
    const int points = static_cast<int>(360.0 / kPatternStepDegrees) + 1;
    out.cards.push_back(make_card(
        "RP", {"0", "1", std::to_string(points), "1000", "90.", "0.", "0.", exact_number(kPatternStepDegrees)}));
    out.cards.push_back(make_card("EN", {}));
    return out.text();
}

int scaled_segments(double length, double f_max_mhz) {
    const double half_wave = kLightSpeed / f_max_mhz / 2.0;
    // The 1e-9 keeps an exact multiple from rounding up. A wire exactly one half wave long gives
    // 10, made odd as 11.
    int n = static_cast<int>(std::ceil(10.0 * length / half_wave - 1e-9));
    if (n % 2 == 0) ++n;
    return std::max(n, 5);
}

NecDeck resegmented(const NecDeck& deck, double f_max_mhz) {
    const DeckGeometry g = deck_geometry(deck);
    if (!g.complete) throw DeckRefused{"only a deck of straight wires (GW cards) can be cut into new segments"};
    std::map<int, std::pair<int, int>> by_tag;  // tag: old and new segment count
    NecDeck out = deck;
    std::size_t wire = 0;
    for (DeckCard& card : out.cards) {
        if (card.name != "GW") continue;
        // Each GW card takes the next wire of the geometry, in order.
        const DeckWire& w = g.wires[wire++];
        const int n = scaled_segments(w.length(), f_max_mhz);
        // Segments are moved by tag below, so two wires sharing a tag would be ambiguous and are
        // refused.
        if (by_tag.count(w.tag))
            throw DeckRefused{"line " + std::to_string(card.line) + " (GW): tag " + std::to_string(w.tag) +
                              " is given to more than one wire"};
        by_tag[w.tag] = {w.segments, n};
        std::vector<std::string> fields = card.fields;
        fields[1] = std::to_string(n);
        const int line = card.line;
        card = make_card("GW", std::move(fields));
        // make_card rebuilds the card from its fields, so the source line number is put back for
        // later messages.
        card.line = line;
    }
    // The segment of the new count at the same place along the wire.
    auto moved = [&](int tag, int segment) {
        const auto it = by_tag.find(tag);
        // Tag 0 and tags of no GW wire leave the segment as it is.
        if (tag == 0 || it == by_tag.end()) return segment;
        const auto [old_n, new_n] = it->second;
        // For an odd old count, the centre segment goes to the new centre: old 11, segment 6, new
        // 21 gives 11.
        if (old_n % 2 == 1 && segment == old_n / 2 + 1) return new_n / 2 + 1;
        // Other segments are placed by the fraction at their midpoint. Old 10, segment 3 gives
        // 0.25; with a new count of 21, floor(5.25) + 1 = 6.
        const double at = (static_cast<double>(segment) - 0.5) / old_n;
        return std::clamp(static_cast<int>(std::floor(at * new_n)) + 1, 1, new_n);
    };
    auto move_fields = [&](DeckCard& card, std::size_t tag_index, std::size_t segment_index) {
        const int tag = int_field(card, tag_index);
        const int segment = int_field(card, segment_index);
        card.fields[segment_index] = std::to_string(moved(tag, segment));
    };
    for (DeckCard& card : out.cards) {
        const std::string name = card.name;
        if (name != "EX" && name != "TL" && name != "NT") continue;
        // Short cards are padded with "0" so the four fields read below exist.
        if (card.fields.size() < 4) card.fields.resize(4, "0");
        if (name == "EX") {
            // EX has its tag in field 1 and segment in field 2; TL and NT name two ends, as
            // tag-segment pairs in fields 0-1 and 2-3.
            move_fields(card, 1, 2);
        } else {
            move_fields(card, 0, 1);
            move_fields(card, 2, 3);
        }
        const int line = card.line;
        card = make_card(name, card.fields);
        card.line = line;
    }
    return out;
}

}  // namespace veldar
