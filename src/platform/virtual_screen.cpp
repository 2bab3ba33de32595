/*
 * Keeps the text cells, each cell's UTF-8 text, the pixel frame, the drawn shapes and the
 * transcript in step. Text goes through put_char and put_cell, which wrap with
 * advance_to_free_cell, set the cell, repaint its 8 x 14 pixels through paint_cell and add to the
 * transcript; scroll moves cells, wide strings and pixels up one text row together. line and
 * circle record a Shape and plot pixels straight into the frame. Drawing operations bump version_,
 * from which readers can tell that something changed.
 */
#include "platform/virtual_screen.h"

#include <algorithm>
#include <cstring>

#include "format/utf8.h"

namespace veldar {

VirtualScreen::VirtualScreen()
    : cells_(static_cast<std::size_t>(kRows * kCols), ' '),
      wide_(static_cast<std::size_t>(kRows * kCols)),
      pixels_(static_cast<std::size_t>(kWidth * kHeight), kBackground) {}

// Starts a new transcript line unless the transcript is empty or already ends one, so text written
// somewhere else does not run onto the previous text.
void VirtualScreen::transcript_break() {
    if (!transcript_.empty() && transcript_.back() != '\n') transcript_ += '\n';
}

void VirtualScreen::keep_transcript(bool on) {
    keep_transcript_ = on;
    // Swapping with an empty string gives back the memory, which clear() would keep.
    if (!on) std::string().swap(transcript_);
}

void VirtualScreen::clear() {
    std::fill(cells_.begin(), cells_.end(), ' ');
    // wide_ is walked only when some cell may hold wide text, sparing 2000 string clears on a
    // screen of plain bytes.
    if (any_wide_)
        for (std::string& w : wide_) w.clear();
    any_wide_ = false;
    std::fill(pixels_.begin(), pixels_.end(), kBackground);
    shapes_.clear();
    row_ = 1;
    col_ = 1;
    transcript_break();
    // After transcript_break, the form feed stands on a line of its own and marks the clear.
    append("\f\n");
    ++version_;
}

void VirtualScreen::locate(int row, int col) {
    row = std::clamp(row, 1, kRows);
    col = std::clamp(col, 1, kCols);
    // Placing the cursor where it already is keeps the transcript line going.
    if (row != row_ || col != col_) transcript_break();
    row_ = row;
    col_ = col;
    ++version_;
}

void VirtualScreen::put_text(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // A length above 1 is taken as one multi-byte character and goes into one cell; anything
        // else goes in one byte per cell.
        const std::size_t n = utf8_length(text.substr(i));
        if (n > 1) {
            put_cell(text.substr(i, n));
            i += n;
        } else {
            put_char(text[i++]);
        }
    }
    ++version_;
}

void VirtualScreen::advance_to_free_cell() {
    // Wrapping is put off until the next character, so 80 characters followed by new_line move
    // down one row, not two.
    if (col_ > kCols) {  // the row is full: this character starts the next one
        col_ = 1;
        if (row_ == kRows) scroll();
        else ++row_;
    }
}

void VirtualScreen::put_char(char c) {
    advance_to_free_cell();
    const std::size_t at = index(row_, col_);
    cells_[at] = c;
    // An overwritten wide cell drops its UTF-8, so cell_text gives the new byte.
    if (any_wide_) wide_[at].clear();
    paint_cell(row_, col_);
    if (keep_transcript_) transcript_ += c;
    ++col_;
}

void VirtualScreen::put_cell(std::string_view ch) {
    advance_to_free_cell();
    const std::size_t at = index(row_, col_);
    // cells_ keeps the first byte so cell() still has something to return for this cell.
    cells_[at] = ch[0];
    wide_[at].assign(ch);
    any_wide_ = true;
    paint_cell(row_, col_);
    append(ch);
    ++col_;
}

std::string VirtualScreen::cell_text(int row, int col) const {
    const std::size_t at = index(row, col);
    return wide_[at].empty() ? std::string(1, cells_[at]) : wide_[at];
}

void VirtualScreen::new_line() {
    append("\n");
    col_ = 1;
    if (row_ == kRows) scroll();
    else ++row_;
    ++version_;
}

void VirtualScreen::backspace() {
    // At column 81 (a full row) this erases column 80; at column 1 it erases the last cell of the
    // row above; at row 1, column 1 nothing changes.
    if (col_ > 1) {
        --col_;
    } else if (row_ > 1) {
        --row_;
        col_ = kCols;
    } else {
        return;
    }
    const std::size_t at = index(row_, col_);
    const bool wide = !wide_[at].empty();
    cells_[at] = ' ';
    if (wide) wide_[at].clear();
    paint_cell(row_, col_);
    // The transcript is trimmed only when its last line holds text, so a backspace right after a
    // line break or a clear leaves the newline in place.
    if (!transcript_.empty() && transcript_.back() != '\n') {
        if (wide)  // the whole character: its continuation bytes and the byte that began it
            while (transcript_.size() > 1 && utf8_continuation(transcript_.back())) transcript_.pop_back();
        transcript_.pop_back();
    }
    ++version_;
}

void VirtualScreen::paint_cell(int row, int col) {
    // Runs for every character printed: one pointer walk down the cell's 14 pixel rows.
    const unsigned char ch = glyph_code(row, col);
    // The cell's top-left pixel: row 2, column 3 starts at 14 * 640 + 2 * 8 = 8976.
    std::uint8_t* p =
        pixels_.data() + static_cast<std::ptrdiff_t>((row - 1) * kCellHeight * kWidth + (col - 1) * kCellWidth);
    for (std::size_t dy = 0; dy < kCellHeight; ++dy, p += kWidth) {
        // Without a font every cell is painted as plain background, so text leaves no mark in the
        // pixels.
        const std::uint8_t bits = font_ ? font_->glyphs[ch][dy] : 0;
        if (bits == 0) {
            std::memset(p, kBackground, kCellWidth);
            continue;
        }
        // Clear bits paint background here, unlike rasterize, which leaves the frame showing.
        for (int dx = 0; dx < kCellWidth; ++dx) p[dx] = (bits >> (7 - dx)) & 1 ? kForeground : kBackground;
    }
}

void VirtualScreen::scroll() {
    std::move(cells_.begin() + kCols, cells_.end(), cells_.begin());
    std::fill(cells_.end() - kCols, cells_.end(), ' ');
    if (any_wide_) {
        std::move(wide_.begin() + kCols, wide_.end(), wide_.begin());
        for (auto w = wide_.end() - kCols; w != wide_.end(); ++w) w->clear();
    }
    constexpr std::ptrdiff_t kTextRowPixels = std::ptrdiff_t{kWidth} * kCellHeight;
    // One text row is 640 * 14 = 8960 pixels; drawn lines scroll with the text, while shapes_
    // keeps their first coordinates.
    std::move(pixels_.begin() + kTextRowPixels, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - kTextRowPixels, pixels_.end(), kBackground);
}

void VirtualScreen::plot(int x, int y) {
    // Shapes may reach past the screen; only their visible points are drawn.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;  // beyond the screen: not shown
    pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] = kForeground;
}

void VirtualScreen::line(int x1, int y1, int x2, int y2) {
    // The shape is recorded even when none of it falls on the screen.
    shapes_.push_back({Shape::Kind::Line, x1, y1, x2, y2});
    // Bresenham's algorithm, all octants, from the first point to the second.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // From (0,0) to (3,1): dx 3, dy -1 and err 2 plot (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        plot(x, y);
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    ++version_;
}

void VirtualScreen::circle(int cx, int cy, int r) {
    shapes_.push_back({Shape::Kind::Circle, cx, cy, r, 0});
    // Midpoint circle, eight-way symmetric.
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& p : pts) plot(cx + p[0], cy + p[1]);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    ++version_;
}

std::string VirtualScreen::row_text(int row) const {
    std::string s;
    for (int c = 1; c <= kCols; ++c) {
        const std::size_t at = index(row, c);
        if (wide_[at].empty()) s += cells_[at];
        else s += wide_[at];
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string VirtualScreen::text_dump() const {
    std::string out;
    for (int r = 1; r <= kRows; ++r) out += row_text(r) + "\n";
    return out;
}

std::string VirtualScreen::shapes_dump() const {
    std::string out;
    for (const Shape& s : shapes_) {
        if (s.kind == Shape::Kind::Line)
            out += "LINE " + std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c) + " " +
                   std::to_string(s.d) + "\n";
        else out += "CIRCLE " + std::to_string(s.a) + " " + std::to_string(s.b) + " " + std::to_string(s.c) + "\n";
    }
    return out;
}

}  // namespace veldar
