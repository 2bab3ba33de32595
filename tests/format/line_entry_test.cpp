// Reading typed lines into numbers and string items.
#include "format/line_entry.h"

#include <gtest/gtest.h>

namespace veldar {
namespace {

// A blank line reads as zero, surrounding blanks are ignored, and D or d marks an exponent just as
// E does.
TEST(NumberEntry, Accepted) {
    const std::pair<const char*, float> cases[] = {
        {"", 0.0f},
        {"   ", 0.0f},
        {"14", 14.0f},
        {" 14 ", 14.0f},
        {"-2.5", -2.5f},
        {"+3", 3.0f},
        {".75", 0.75f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"1E+3", 1000.0f},
        {"2.5D-1", 0.25f},
        {"2.5d1", 25.0f},
        {"0.76", 0.76f},
        {"2.1", 2.1f},
        {"3.4E38", 3.4e38f},
        // Just above the midpoint between 1 and the next single: the nearest
        // single is the upper one, though a double in between would round down.
        {"1.000000059604644775390625000000001", 1.00000012f},
    };
    // Each accepted text must give exactly the expected float, not just a value near it.
    for (const auto& [text, value] : cases) {
        auto v = parse_number_entry(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_EQ(*v, value) << text;
    }
}

// Anything other than one finite decimal number is refused, including a comma, inner blanks, hex,
// the words inf and nan, and magnitudes past the float range.
TEST(NumberEntry, RedoFromStart) {
    const char* cases[] = {"abc",      "1,2",  "12abc", "1e",   "1e+", "--1",   ".",  "-",  "inf",  "nan",
                           "Infinity", "1e39", "-1e39", "0x10", "1 2", "\"3\"", "3,", ",3", "1.2.3"};
    for (const char* text : cases) EXPECT_FALSE(parse_number_entry(text).has_value()) << text;
}

// An unquoted item loses its outer blanks, a quoted item keeps its inner blanks and commas, and an
// unclosed quote runs to the end of the line.
TEST(StringEntry, Items) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"  LP3055.LPA  ", "LP3055.LPA"},
        {"yes", "yes"},
        {"two words", "two words"},
        {"\"a, b\"", "a, b"},
        {" \" padded \" ", " padded "},
        {"\"open quote, to the end", "open quote, to the end"},
    };
    for (const auto& [text, item] : cases) {
        auto v = parse_string_entry(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_EQ(*v, item) << text;
    }
}

// A comma outside quotes, or text after a closing quote, counts as a second item and refuses the
// line.
TEST(StringEntry, MoreThanOneItemIsRefused) {
    const char* cases[] = {"a,b", "a,", ",", "\"a\",b", "\"a\" b"};
    for (const char* text : cases) EXPECT_FALSE(parse_string_entry(text).has_value()) << text;
}

}  // namespace
}  // namespace veldar
