#pragma once
// Reading a typed line into a number or a string item. A line that cannot be
// read gives no value: the caller prints "Redo from start" and asks again.
#include <optional>
#include <string>
#include <string_view>

namespace veldar {

inline constexpr std::string_view kRedoFromStart = "Redo from start";

// Optional sign, digits, optional point, optional exponent with E or D; blanks
// around it are allowed and an empty line is 0. Anything else, more than one
// item, or a value beyond single precision gives nothing.
std::optional<float> parse_number_entry(std::string_view line);

// Leading and trailing blanks removed; an item may be enclosed in double quotes
// (which may then hold commas); a comma outside quotes ends the item, and a
// line holding more than one item gives nothing.
std::optional<std::string> parse_string_entry(std::string_view line);

}  // namespace veldar
