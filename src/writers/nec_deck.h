#pragma once
// The NEC-2 card deck: every element a straight wire of 15 segments in free
// space (inches, scaled to metres by the GS card), a 1 V source on the centre
// segment of the front element, crossed transmission lines of the feeder
// impedance between neighbouring elements, one frequency and a pattern cut.
#include <string>

#include "model/answers.h"
#include "model/record.h"

namespace veldar {

enum class NecSeparator { Spaces, Commas };

// The exact bytes of the deck. Reads N, L(), X(), DIA, ZFEED and the typed
// CM1_s, CM2_s, CM3_s, CE_s and FMODEL from the record.
std::string nec_deck(const Design& d, const Answers& a, NecSeparator sep);

}  // namespace veldar
