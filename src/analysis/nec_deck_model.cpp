/*
 * Reads deck text line by line into cards, refusing any line the engine would not read as a card,
 * and writes cards back as text. Every field after the name is checked as a number at parse time,
 * except on CM and CE cards, which get no fields. real_field and int_field then read fields on
 * demand, and make_card with exact_number builds new cards whose numbers read back exactly.
 */
#include "analysis/nec_deck_model.h"

#include <system_error>

#include <charconv>
#include <cmath>

namespace veldar {
namespace {

bool is_separator(char c) { return c == ' ' || c == ',' || c == '\t'; }

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A run of separators counts as one and no empty field is made: "GW 1,,2" gives "1" and "2".
std::vector<std::string> split_fields(std::string_view rest) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && is_separator(rest[i])) ++i;
        const std::size_t start = i;
        while (i < rest.size() && !is_separator(rest[i])) ++i;
        if (i > start) fields.emplace_back(rest.substr(start, i - start));
    }
    return fields;
}

[[noreturn]] void refuse_field(const DeckCard& card, std::size_t index, const std::string& why) {
    throw DeckRefused{"line " + std::to_string(card.line) + " (" + card.name + "): field " + std::to_string(index + 1) +
                      " '" + card.fields[index] + "' " + why};
}

// A number as the engine reads it: optional sign, digits, optional point,
// optional exponent (E or D).
std::optional<double> read_number(std::string text) {
    // Fortran-style D exponents become E, so "1.5D3" reads 1500. A leading '+' is skipped since
    // from_chars does not take it. The whole text must be consumed, and inf or nan text is refused
    // by the finiteness check.
    for (char& c : text)
        if (c == 'd' || c == 'D') c = 'E';
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string NecDeck::text() const {
    std::string out;
    for (const DeckCard& card : cards) {
        out += card.text;
        out += '\n';
    }
    return out;
}

NecDeck parse_nec_deck(std::string_view text) {
    NecDeck deck;
    int line_number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_number;
        // A CRLF line end is stripped before the length check, so it does not count toward the 132
        // characters.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = "line " + std::to_string(line_number);
        if (line.size() > kLongestCardLine)
            throw DeckRefused{where + " is " + std::to_string(line.size()) + " characters long; a card holds at most " +
                              std::to_string(kLongestCardLine)};
        // An empty line fails here too, so a blank line inside a deck refuses it.
        if (line.empty() || line.front() == ' ' || line.front() == '\t')
            throw DeckRefused{where + " does not start in column 1: the engine does not read it as a card"};
        if (line.size() < 2 || !is_letter(line[0]) || !is_letter(line[1]))
            throw DeckRefused{where + " does not start with a two-letter card name"};
        DeckCard card;
        card.line = line_number;
        // Names are stored upper case: "gw" becomes "GW", while `text` keeps the letters as given.
        card.name = {upper(line[0]), upper(line[1])};
        card.text = std::string(line);
        if (card.name != "CM" && card.name != "CE") card.fields = split_fields(line.substr(2));
        for (std::size_t i = 0; i < card.fields.size(); ++i) real_field(card, i);  // every field is a number
        const bool last = card.name == "EN";
        deck.cards.push_back(std::move(card));
        // The EN card itself is kept; everything after it is never read.
        if (last) break;
    }
    return deck;
}

// A field past the end reads as 0, as the engine takes an omitted field.
double real_field(const DeckCard& card, std::size_t index) {
    if (index >= card.fields.size()) return 0.0;
    const std::optional<double> value = read_number(card.fields[index]);
    if (!value) refuse_field(card, index, "is not a number");
    return *value;
}

int int_field(const DeckCard& card, std::size_t index) {
    const double value = real_field(card, index);
    // Fractions are refused and magnitudes over 1e9 too, which keeps the cast inside int: "3."
    // gives 3, "1E3" gives 1000, "2.5" is refused.
    if (value != std::floor(value) || std::fabs(value) > 1e9) refuse_field(card, index, "is not a whole number");
    return static_cast<int>(value);
}

// `line` stays 0, marking a card not read from the deck text.
DeckCard make_card(std::string name, std::vector<std::string> fields) {
    DeckCard card;
    card.name = std::move(name);
    card.text = card.name;
    for (const std::string& f : fields) card.text += " " + f;
    card.fields = std::move(fields);
    return card;
}

// to_chars with no format gives the shortest text that reads back to the same double. A '.' is
// added only when the text has neither point nor exponent, so 14 becomes "14." and 1e-05 is left
// as is.
std::string exact_number(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, ec == std::errc() ? end : buf);
    if (text.find_first_of(".e") == std::string::npos) text += '.';
    return text;
}

}  // namespace veldar
