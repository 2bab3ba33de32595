#pragma once
// Console fonts in the PC Screen Font format (PSF 1 and PSF 2, plain or
// gzipped) turned into the virtual screen's 8 x 14 glyph set.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/virtual_screen.h"

namespace veldar {

// A font that cannot be read or used; the message names the file and why.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The font the window and the pictures use unless another is named.
inline constexpr const char* kDefaultFontPath = "/usr/share/consolefonts/Lat15-VGA14.psf.gz";

// The glyph set for the program's 256 character codes, taken as the PC's
// code page 437 (the EGA's own character set). Where the font has a unicode
// table a code is found through it; a character the font lacks takes the
// font's replacement glyph (U+FFFD, else "?"). Raises FontError when the
// file cannot be read, is not a PSF font, is cut short or is not 8 x 14.
Font read_psf_font(const std::string& path);

// The same from the bytes of an uncompressed PSF file; `name` only for messages.
Font psf_font_from_bytes(std::string_view bytes, const std::string& name);

// The unicode code point the program's character code `c` stands for.
char32_t code_page_437(unsigned char c);

}  // namespace veldar
