#pragma once
// The virtual screen as the EGA showed it: 640 x 350 RGB pixels, each text
// cell's glyph over the drawn frame, palette indices turned into colours.
// Pure: the same screen and font always give the same pixels.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/virtual_screen.h"

namespace veldar {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The sixteen colours of the EGA's default palette (colour 9 light blue, 15 white).
inline constexpr std::array<Rgb, 16> kEgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// An RGB picture, rows from the top, three bytes a pixel.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    Rgb at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// The screen in 640 x 350 pixels: the frame's lines and whatever it already
// holds, and every text cell's glyph from the font in the text colour. A
// glyph laid over the frame gives the same pixels as one printed with the
// font in the screen's hook, so the hook may or may not have been set.
Image rasterize(const VirtualScreen& screen, const Font& font);

// The picture at another size with crisp pixels: each pixel takes the colour
// of the source pixel under its centre.
Image scale_nearest(const Image& source, int width, int height);

}  // namespace veldar
