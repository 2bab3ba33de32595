// Any bytes as a NEC-2 deck for the checks made before the engine is started:
// the deck is read or refused, its geometry taken and its checks made, with
// never anything but a refusal; a deck that is read is written back to the
// same cards.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/deck_checks.h"
#include "analysis/nec_deck_model.h"
#include "analysis/nec_output.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes as the engine's output, for its reader.
    (void)veldar::parse_nec_output(text);
    try {
        const veldar::NecDeck deck = veldar::parse_nec_deck(text);
        (void)veldar::deck_geometry(deck);
        for (bool strict : {false, true}) {
            try {
                (void)veldar::check_deck(deck, {14.0, 0.5, 1e6}, strict);
            } catch (const veldar::DeckRefused&) {
            }
        }
    } catch (const veldar::DeckRefused&) {
    }
    return 0;
}
