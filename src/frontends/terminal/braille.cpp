/*
 * Maps a virtual-screen cell to what a terminal can show: a printable ASCII character as itself,
 * otherwise a braille character built from the cell's lit pixels.
 */
#include "frontends/terminal/braille.h"

namespace veldar {

wchar_t braille_for_cell(const VirtualScreen& s, int row, int col) {
    static constexpr int kBands[5] = {0, 4, 7, 11, 14};
    static constexpr int kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    // Row and column are 1-based, so the cell's top-left pixel sits at this offset in the
    // row-major pixel array.
    const std::uint8_t* cell = s.pixels().data() + ((row - 1) * VirtualScreen::kCellHeight * VirtualScreen::kWidth +
                                                    (col - 1) * VirtualScreen::kCellWidth);
    int bits = 0;
    for (int band = 0; band < 4; ++band)
        for (int y = kBands[band]; y < kBands[band + 1]; ++y)
            for (int x = 0; x < VirtualScreen::kCellWidth; ++x)
                if (cell[y * VirtualScreen::kWidth + x] == VirtualScreen::kForeground) bits |= kDotBits[band][x / 4];
    return bits ? static_cast<wchar_t>(0x2800 + bits) : L' ';
}

wchar_t terminal_cell(const VirtualScreen& s, int row, int col) {
    const auto ch = static_cast<unsigned char>(s.cell(row, col));
    if (ch > 32 && ch < 127) return static_cast<wchar_t>(ch);
    return braille_for_cell(s, row, col);
}

}  // namespace veldar
