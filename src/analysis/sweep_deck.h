#pragma once
// The decks the engine runs: a frequency sweep and one pattern cut put in
// place of the deck's own FR, RP and XQ cards, and the analysis deck of a
// design, with each element cut into segments to suit the sweep.
#include <optional>
#include <vector>

#include "analysis/nec_deck_model.h"

namespace veldar {

// Frequencies f0, f0 + step, ... (or f0, f0 * step, ... when multiplicative), in MHz.
struct Sweep {
    double from = 0;
    double step = 0;
    int count = 0;
    bool multiplicative = false;

    double frequency(int i) const;
    std::vector<double> frequencies() const;
    // `count` frequencies from `from` to `to` evenly spaced (one: `from` alone).
    static Sweep between(double from, double to, int count);
    // The frequencies starting at index `first`, `count` of them.
    Sweep part(int first, int part_count) const;
};

// The sweep of the deck's first FR card, or nothing when it has none.
std::optional<Sweep> deck_sweep(const NecDeck& deck);

// The pattern cut every run asks for: the plane of the elements (theta 90),
// phi 0 to 360 in steps of 5 degrees, power gain. Forward is phi 0.
inline constexpr double kPatternStepDegrees = 5.0;

// The deck the engine runs for one part of a sweep: every card before EN
// except FR, RP and XQ as given, then FR, the pattern cut and EN.
std::string sweep_deck_text(const NecDeck& deck, const Sweep& sweep);

// Segments for a wire of `length` metres: about ten per half wavelength at
// `f_max_mhz`, odd, at least five.
int scaled_segments(double length, double f_max_mhz);

// The analysis deck: the deck with each wire's segment count scaled to the
// wire (scaled_segments) and every source, line and network moved to the
// matching segment of the new count (the centre stays the centre).
NecDeck resegmented(const NecDeck& deck, double f_max_mhz);

}  // namespace veldar
