#pragma once
// A NEC-2 card deck as a list of cards: each line read by its first two
// letters and then free-format fields (blanks, commas or tabs between them),
// up to the EN card. Cards keep the text they were given, so a deck written
// back holds every card as it was except those deliberately changed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veldar {

// A deck refused before the engine sees it; the message says which line and why.
struct DeckRefused {
    std::string message;
};

struct DeckCard {
    int line = 0;                     // 1-based line of the deck text
    std::string name;                 // the two letters, upper case
    std::string text;                 // the line as given, without its line end
    std::vector<std::string> fields;  // the fields after the name (none for CM and CE)
};

// Longest card line the engine reads.
inline constexpr std::size_t kLongestCardLine = 132;

struct NecDeck {
    std::vector<DeckCard> cards;

    // The deck text, one card a line, each ending in "\n".
    std::string text() const;
};

// Reads a deck; refuses (DeckRefused) a line longer than 132 characters, a
// line that does not start in column 1 (a blank line included) and a line
// whose name is not two letters. Lines after the EN card are not read.
NecDeck parse_nec_deck(std::string_view text);

// Field `index` (0-based, after the name) of a card as an integer or a
// number; a missing field is 0, text that is not a number refuses the deck.
int int_field(const DeckCard& card, std::size_t index);
double real_field(const DeckCard& card, std::size_t index);

// A card rebuilt from its name and fields, one blank between them.
DeckCard make_card(std::string name, std::vector<std::string> fields);

// The shortest text that reads back as exactly `value`, with a decimal point
// whatever the locale ("14.", "0.0254", "1e-05").
std::string exact_number(double value);

}  // namespace veldar
