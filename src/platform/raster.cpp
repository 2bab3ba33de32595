/*
 * Turns the virtual screen into an RGB picture and resizes pictures with crisp pixels. rasterize
 * copies the screen's frame of palette indices, lays each text cell's glyph over that copy in the
 * foreground index, then turns every index into three bytes through the EGA palette. scale_nearest
 * works out once which source column feeds each output column, then for each output row picks one
 * source row and copies pixels from it.
 */
#include "platform/raster.h"

namespace veldar {

Image rasterize(const VirtualScreen& screen, const Font& font) {
    constexpr int W = VirtualScreen::kWidth, H = VirtualScreen::kHeight;
    // A copy, so the screen itself is left unchanged; a clear bit in a glyph keeps whatever the
    // frame holds under it.
    std::vector<std::uint8_t> index = screen.pixels();
    for (int row = 1; row <= VirtualScreen::kRows; ++row) {
        for (int col = 1; col <= VirtualScreen::kCols; ++col) {
            const auto& glyph = font.glyphs[screen.glyph_code(row, col)];
            const int x0 = (col - 1) * VirtualScreen::kCellWidth, y0 = (row - 1) * VirtualScreen::kCellHeight;
            for (int dy = 0; dy < VirtualScreen::kCellHeight; ++dy) {
                const std::uint8_t bits = glyph[static_cast<std::size_t>(dy)];
                if (bits == 0) continue;
                // Bit 7 is the leftmost pixel: dx 0 tests bits >> 7, dx 7 tests bits >> 0.
                for (int dx = 0; dx < VirtualScreen::kCellWidth; ++dx)
                    if ((bits >> (7 - dx)) & 1)
                        index[static_cast<std::size_t>(y0 + dy) * W + static_cast<std::size_t>(x0 + dx)] = VirtualScreen::kForeground;
            }
        }
    }
    Image out{W, H, std::vector<std::uint8_t>(static_cast<std::size_t>(W * H * 3))};
    std::uint8_t* p = out.rgb.data();
    for (const std::uint8_t i : index) {
        // The mask keeps any index inside the palette's 16 entries.
        const Rgb c = kEgaPalette[i & 15];
        *p++ = c.r;
        *p++ = c.g;
        *p++ = c.b;
    }
    return out;
}

namespace {

// The source coordinate under the centre of output pixel `i` of `out` pixels.
int source_of(int i, int out, int in) {
    // The centre of output pixel i lies at (i + 0.5) * in / out, kept in integers as (2i + 1) * in
    // / (2 * out); scaling 640 to 1280, i = 3 gives 7 * 640 / 2560 = 1, and the largest i gives at
    // most in - 1.
    return static_cast<int>((2 * static_cast<long long>(i) + 1) * in / (2 * static_cast<long long>(out)));
}

}  // namespace

Image scale_nearest(const Image& source, int width, int height) {
    Image out{width, height,
              std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)};
    std::vector<int> column(static_cast<std::size_t>(width));
    // The column table is the same for every output row, so it is filled once.
    for (int x = 0; x < width; ++x) column[static_cast<std::size_t>(x)] = source_of(x, width, source.width);
    std::uint8_t* p = out.rgb.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = source.rgb.data() + static_cast<std::size_t>(source_of(y, height, source.height)) *
                                                          static_cast<std::size_t>(source.width) * 3;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* s = row + static_cast<std::size_t>(column[static_cast<std::size_t>(x)]) * 3;
            *p++ = s[0];
            *p++ = s[1];
            *p++ = s[2];
        }
    }
    return out;
}

}  // namespace veldar
