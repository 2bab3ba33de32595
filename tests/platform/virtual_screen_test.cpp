// The virtual EGA screen: wrapping at column 80, scrolling at row 25 with the
// pixels, clearing, line editing and the transcript.
#include "platform/virtual_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace veldar {
namespace {

// Text row r covers pixel rows (r - 1) * kCellHeight up to r * kCellHeight - 1; with 14-pixel
// cells, row 25 covers y 336 to 349.
int lit_pixels_in_row(const VirtualScreen& s, int text_row) {
    int lit = 0;
    for (int y = (text_row - 1) * VirtualScreen::kCellHeight; y < text_row * VirtualScreen::kCellHeight; ++y)
        for (int x = 0; x < VirtualScreen::kWidth; ++x)
            lit += s.pixels()[static_cast<std::size_t>(y * VirtualScreen::kWidth + x)] == VirtualScreen::kForeground;
    return lit;
}

TEST(VirtualScreen, ALineOfEightyCharactersAndItsLineEndTakeOneRow) {
    VirtualScreen s;
    const std::string full(80, 'x');
    s.put_text(full);
    // After exactly 80 characters the cursor stays on row 1, so the following line end moves to
    // row 2 without leaving a blank row in between.
    EXPECT_EQ(s.row(), 1);
    s.new_line();
    s.put_text("next");
    EXPECT_EQ(s.row_text(1), full);
    EXPECT_EQ(s.row_text(2), "next");
    EXPECT_EQ(s.transcript(), full + "\nnext");
}

TEST(VirtualScreen, TheEightyFirstCharacterStartsTheNextRow) {
    VirtualScreen s;
    s.put_text(std::string(80, 'a') + "bc");
    EXPECT_EQ(s.row_text(1), std::string(80, 'a'));
    EXPECT_EQ(s.row_text(2), "bc");
    EXPECT_EQ(s.row(), 2);
    // Of the 82 characters, the 81st starts row 2 at column 1 and "c" lands in column 2, leaving
    // the cursor at column 3.
    EXPECT_EQ(s.col(), 3);
}

TEST(VirtualScreen, ScrollsAtRow25MovingTextAndPixelsTogether) {
    VirtualScreen s;
    for (int r = 1; r <= 25; ++r) {
        s.put_text("row " + std::to_string(r));
        if (r < 25) s.new_line();
    }
    s.line(0, 24 * 14 + 5, 99, 24 * 14 + 5);  // a line through the cells of row 25
    // The line runs from x 0 to 99 at y 341, lighting 100 pixels.
    EXPECT_EQ(lit_pixels_in_row(s, 25), 100);
    // A 26th line scrolls the screen: "row 1" is dropped and text and pixels move up one cell
    // together, so the drawn line now lies in row 24 and row 25 is blank.
    s.new_line();
    EXPECT_EQ(s.row(), 25);
    EXPECT_EQ(s.row_text(1), "row 2");
    EXPECT_EQ(s.row_text(24), "row 25");
    EXPECT_EQ(s.row_text(25), "");
    EXPECT_EQ(lit_pixels_in_row(s, 24), 100);
    EXPECT_EQ(lit_pixels_in_row(s, 25), 0);
    // A full last row wraps into a scroll as well.
    s.put_text(std::string(81, 'z'));
    EXPECT_EQ(s.row_text(24), std::string(80, 'z'));
    EXPECT_EQ(s.row_text(25), "z");
    EXPECT_EQ(s.row_text(23), "row 25");
}

TEST(VirtualScreen, ClearBlanksTextPixelsAndShapes) {
    VirtualScreen s;
    s.put_text("text");
    s.line(0, 0, 639, 349);
    s.circle(320, 175, 50);
    EXPECT_EQ(s.shapes_dump(), "LINE 0 0 639 349\nCIRCLE 320 175 50\n");
    s.clear();
    // A cleared screen dumps as 25 empty rows, each ending in a newline.
    EXPECT_EQ(s.text_dump(), std::string(25, '\n'));
    EXPECT_EQ(s.shapes_dump(), "");
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(lit_pixels_in_row(s, r), 0);
    EXPECT_EQ(s.row(), 1);
    EXPECT_EQ(s.col(), 1);
    // The transcript keeps what was written before the clear; the clear closes the current line
    // and then adds a form-feed line.
    EXPECT_EQ(s.transcript(), "text\n\f\n");
}

// The lit pixels of a window of the screen, one text row per pixel row.
std::string picture(const VirtualScreen& s, int x0, int y0, int x1, int y1) {
    // Bounds are inclusive, with '#' for a foreground pixel and '.' for any other, one output line
    // per pixel row.
    std::string out;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            out += s.pixels()[static_cast<std::size_t>(y * VirtualScreen::kWidth + x)] == VirtualScreen::kForeground
                       ? '#'
                       : '.';
        out += "\n";
    }
    return out;
}

int lit_pixels(const VirtualScreen& s) {
    int lit = 0;
    // Summing over all kRows text rows covers every pixel of the screen.
    for (int r = 1; r <= VirtualScreen::kRows; ++r) lit += lit_pixels_in_row(s, r);
    return lit;
}

TEST(VirtualScreen, ShapesOffTheScreenAreKeptButNotPainted) {
    VirtualScreen s;
    // Each shape call is recorded in the shape list with its arguments, even when none of its
    // pixels falls on the screen.
    s.line(-100, -100, -50, 400);
    s.circle(10000, 10000, 5000);
    EXPECT_EQ(s.shapes_dump(), "LINE -100 -100 -50 400\nCIRCLE 10000 10000 5000\n");
    EXPECT_EQ(lit_pixels(s), 0);
    // Partly on the screen: only the part inside is painted.
    s.line(-100, 3, 4, 3);
    // Of this radius-2 circle around (0, 349) only (0, 347), (1, 347), (2, 348) and (2, 349) fall
    // on the screen, giving the four pixels counted below.
    s.circle(0, 349, 2);
    EXPECT_EQ(picture(s, 0, 2, 5, 4), "......\n#####.\n......\n");
    EXPECT_EQ(picture(s, 0, 346, 3, 349), "....\n##..\n..#.\n..#.\n");
    EXPECT_EQ(lit_pixels(s), 5 + 4);
}

// Midpoint circle, eight-way symmetric: for radius 4 the octant from (4, 0)
// takes (4, 1), (3, 2) and (3, 3).
TEST(VirtualScreen, CirclePixels) {
    VirtualScreen s;
    s.circle(5, 5, 4);
    EXPECT_EQ(picture(s, 0, 0, 10, 10),
              "...........\n"
              "....###....\n"
              "..##...##..\n"
              "..#.....#..\n"
              ".#.......#.\n"
              ".#.......#.\n"
              ".#.......#.\n"
              "..#.....#..\n"
              "..##...##..\n"
              "....###....\n"
              "...........\n");
    s.clear();
    // With radius 0 only the centre pixel is lit.
    s.circle(2, 2, 0);  // a single pixel
    EXPECT_EQ(picture(s, 1, 1, 3, 3), "...\n.#.\n...\n");
}

TEST(VirtualScreen, TranscriptBreaksTheLineOnlyWhenTheCursorMovesAway) {
    VirtualScreen s;
    s.put_text("ab");
    // Locating to the cursor's own position adds no break to the transcript.
    s.locate(1, 3);  // where it already is
    s.put_text("c");
    // Moving to row 5, column 10 starts a new transcript line and leaves nine blanks before "d" in
    // that row's text.
    s.locate(5, 10);
    s.put_text("d");
    s.new_line();
    s.locate(6, 1);  // the line end already broke the line
    s.put_text("e");
    EXPECT_EQ(s.transcript(), "abc\nd\ne");
    EXPECT_EQ(s.row_text(5), std::string(9, ' ') + "d");
}

TEST(VirtualScreen, BackspaceErasesTheCharacterBeforeTheCursorAcrossAWrap) {
    VirtualScreen s;
    s.put_text(std::string(80, 'a'));
    s.put_text("b");
    // The first backspace erases "b" at row 2, column 1; the second crosses the wrap and erases
    // the 80th "a", and the transcript loses both characters.
    s.backspace();
    s.backspace();
    EXPECT_EQ(s.row_text(1), std::string(79, 'a'));
    EXPECT_EQ(s.row_text(2), "");
    EXPECT_EQ(s.row(), 1);
    EXPECT_EQ(s.col(), 80);
    EXPECT_EQ(s.transcript(), std::string(79, 'a'));
    VirtualScreen top;
    // At row 1, column 1 a backspace has nothing to erase and leaves the cursor where it is.
    top.backspace();  // nothing before the home position
    EXPECT_EQ(top.row(), 1);
    EXPECT_EQ(top.col(), 1);
}

}  // namespace
}  // namespace veldar
