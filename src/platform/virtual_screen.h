#pragma once
// The virtual EGA screen: 25 rows of 80 text cells over a 640 x 350 frame of
// palette indices, a text cursor, line and circle drawing in the text colour.
// Every front-end shows this state; none of them changes it.
//
// Text is bytes; a well-formed UTF-8 character beyond ASCII takes one cell,
// kept whole, and any other byte one cell of its own.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldar {

struct Shape {
    enum class Kind { Line, Circle } kind;
    int a, b, c, d;  // LINE x1 y1 x2 y2, CIRCLE x y r (d unused)
};

// An 8 x 14 bitmap font: 14 bytes a glyph, the high bit the leftmost pixel.
struct Font {
    std::array<std::array<std::uint8_t, 14>, 256> glyphs{};
};

class VirtualScreen {
public:
    static constexpr int kRows = 25, kCols = 80;
    static constexpr int kCellWidth = 8, kCellHeight = 14;
    static constexpr int kWidth = kCols * kCellWidth, kHeight = kRows * kCellHeight;
    static constexpr std::uint8_t kForeground = 15, kBackground = 9;

    VirtualScreen();

    // Display operations the program uses.
    void clear();                          // blank text and pixels, cursor to row 1, column 1
    void locate(int row, int col);         // place the cursor (1-based)
    void put_text(std::string_view text);  // characters at the cursor, wrapping after column 80
    void new_line();                       // end the line: column 1 of the next row, scrolling at row 25
    void backspace();                      // erase the character left of the cursor (line editing)
    void line(int x1, int y1, int x2, int y2);
    void circle(int x, int y, int r);

    // State the front-ends and dumps read.
    int row() const { return row_; }
    int col() const { return col_ > kCols ? kCols : col_; }
    // The byte of a cell; a cell holding a character beyond ASCII gives the first byte of its UTF-8.
    char cell(int row, int col) const { return cells_[index(row, col)]; }
    // The whole character of a cell: its UTF-8 bytes, or its one byte.
    std::string cell_text(int row, int col) const;
    bool cell_is_wide(int row, int col) const { return !wide_[index(row, col)].empty(); }
    // The glyph a cell shows: its byte, or "?" for a character beyond ASCII,
    // which has no glyph of its own among the font's 256.
    unsigned char glyph_code(int row, int col) const {
        const std::size_t at = index(row, col);
        return static_cast<unsigned char>(wide_[at].empty() ? cells_[at] : '?');
    }
    std::string row_text(int row) const;  // one text row with trailing blanks removed
    std::string text_dump() const;        // all 25 rows, each followed by "\n"
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    const std::vector<Shape>& shapes() const { return shapes_; }  // drawn since the last clear
    std::string shapes_dump() const;
    const std::string& transcript() const { return transcript_; }
    // Whether the transcript is kept (it is unless turned off); turning it off drops it.
    void keep_transcript(bool on);
    std::uint64_t version() const { return version_; }  // changes whenever anything is drawn
    void set_font(const Font* font) { font_ = font; }

private:
    static std::size_t index(int row, int col) { return static_cast<std::size_t>((row - 1) * kCols + (col - 1)); }
    void put_char(char c);
    void put_cell(std::string_view ch);  // one character of one or more bytes
    void advance_to_free_cell();
    void append(std::string_view s) {
        if (keep_transcript_) transcript_.append(s);
    }
    void paint_cell(int row, int col);
    void scroll();
    void plot(int x, int y);
    void transcript_break();

    std::vector<char> cells_;
    std::vector<std::string> wide_;  // per cell: the UTF-8 of a character beyond ASCII, else empty
    bool any_wide_ = false;          // some cell of wide_ may be in use (since the last clear)
    std::vector<std::uint8_t> pixels_;
    std::vector<Shape> shapes_;
    std::string transcript_;
    bool keep_transcript_ = true;
    int row_ = 1, col_ = 1;  // col_ 81 means the row is full and the next character wraps
    std::uint64_t version_ = 0;
    const Font* font_ = nullptr;
};

}  // namespace veldar
