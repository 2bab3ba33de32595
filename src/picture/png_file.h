#pragma once
// Pictures of the screen as PNG files.
#include <stdexcept>
#include <string>

#include "platform/raster.h"

namespace veldar {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture as the bytes of a PNG file (8-bit RGB).
std::string encode_png(const Image& image);

// Creates or replaces `path` with the picture, all at once: a file that
// cannot be written leaves no part of it behind. Raises PictureError with a
// message naming the file.
void write_png(const std::string& path, const Image& image);

// A PNG file read back as 8-bit RGB (any PNG: colours converted, alpha
// composed over black). Raises PictureError when it cannot be read.
Image read_png(const std::string& path);

// The shape a picture of the 640 x 350 screen is given.
struct PictureSize {
    int scale = 1;         // each pixel repeated this many times across and down
    bool monitor = false;  // stretched to the 4:3 shape of an EGA monitor (640 x 480)
};
Image shape_picture(const Image& screen, PictureSize size);

}  // namespace veldar
