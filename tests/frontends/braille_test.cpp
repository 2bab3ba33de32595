// The terminal's view of the virtual screen: printable characters as
// themselves, other cells as the braille dots of their lit pixels.
#include "frontends/terminal/braille.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace veldar {
namespace {

struct Pixel {
    int x, y;  // inside the cell at row 3, column 5
};

TEST(TerminalBraille, EachBandAndHalfOfACellLightsItsOwnDot) {
    struct Case {
        std::vector<Pixel> lit;
        wchar_t shown;
    };
    const Case cases[] = {
        {{}, L' '},
        // the corners of each band and half
        {{{0, 0}}, 0x2801},
        {{{3, 3}}, 0x2801},
        {{{4, 0}}, 0x2808},
        {{{7, 3}}, 0x2808},
        {{{0, 4}}, 0x2802},
        {{{3, 6}}, 0x2802},
        {{{4, 4}}, 0x2810},
        {{{7, 6}}, 0x2810},
        {{{0, 7}}, 0x2804},
        {{{3, 10}}, 0x2804},
        {{{4, 7}}, 0x2820},
        {{{7, 10}}, 0x2820},
        {{{0, 11}}, 0x2840},
        {{{3, 13}}, 0x2840},
        {{{4, 11}}, 0x2880},
        {{{7, 13}}, 0x2880},
        // several pixels: one dot each for what they light
        {{{0, 0}, {1, 1}, {2, 2}}, 0x2801},
        {{{0, 0}, {7, 13}}, 0x2881},
        {{{0, 3}, {0, 4}, {0, 6}, {0, 7}, {0, 10}, {0, 11}}, 0x2847},
        {{{4, 0}, {4, 4}, {4, 7}, {4, 11}}, 0x28B8},
    };
    for (const Case& c : cases) {
        VirtualScreen s;
        for (const Pixel& p : c.lit) s.line(32 + p.x, 28 + p.y, 32 + p.x, 28 + p.y);
        EXPECT_EQ(terminal_cell(s, 3, 5), c.shown)
            << c.lit.size() << " pixels from " << (c.lit.empty() ? -1 : c.lit[0].x);
        EXPECT_EQ(terminal_cell(s, 3, 4), L' ');
        EXPECT_EQ(terminal_cell(s, 3, 6), L' ');
    }
    VirtualScreen full;
    for (int y = 28; y < 42; ++y) full.line(32, y, 39, y);
    EXPECT_EQ(terminal_cell(full, 3, 5), 0x28FF);
}

TEST(TerminalBraille, PrintableCharactersShowOverTheirPixelsAndOthersAsDots) {
    VirtualScreen s;
    s.put_text("A ~\x7f\x01\xe9");
    s.line(0, 7, 639, 7);  // through every cell of row 1, over the text
    const wchar_t expected[] = {L'A', 0x2824, L'~', 0x2824, 0x2824, 0x2824, 0x2824};
    for (int col = 1; col <= 7; ++col) EXPECT_EQ(terminal_cell(s, 1, col), expected[col - 1]) << col;
}

}  // namespace
}  // namespace veldar
