#pragma once
// What careful modellers check before trusting a NEC-2 run, checked before
// the engine is started: the engine itself runs almost anything and answers
// nonsense without a word.
#include <string>
#include <vector>

#include "analysis/nec_deck_model.h"

namespace veldar {

// One straight wire of the deck, in metres (after any GS scaling).
struct DeckWire {
    int line = 0;  // the GW card's line
    int tag = 0;
    int segments = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double radius = 0;  // 0: tapered, given by a GC card
    double length() const;
};

// The wires of the GW cards; `complete` is false when other geometry cards
// (arcs, helices, patches, moves, reflections) add segments this reader does
// not follow, and then segment numbers cannot be checked.
struct DeckGeometry {
    std::vector<DeckWire> wires;
    bool complete = true;
};
DeckGeometry deck_geometry(const NecDeck& deck);

struct CheckOutcome {
    std::vector<std::string> warnings;  // said on standard error, the run goes on
};

// Refuses (DeckRefused) a frequency of zero or below; a wire radius that is
// not small against its segment length (a segment shorter than two radii, or
// a radius of zero or below without a taper); a wire of no length; two wires
// with the same ends; a wire of fewer than one segment; a source (EX), line
// (TL) or network (NT) on a segment that does not exist; a deck with no wire,
// no GE card or no source. A segment longer than a tenth of the wavelength at
// the highest frequency is a warning, or a refusal when `strict`. `frequencies`
// are those the engine will run, in MHz.
CheckOutcome check_deck(const NecDeck& deck, const std::vector<double>& frequencies, bool strict);

// Metres per MHz of wavelength: the speed of light in megametres per second.
inline constexpr double kLightSpeed = 299.792458;

}  // namespace veldar
