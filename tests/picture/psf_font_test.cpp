// Console fonts: PSF 1 and 2, gzipped or not, the unicode table honoured, a
// missing character shown as the font's replacement glyph, a font that
// cannot be used refused with a message.
#include "picture/psf_font.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/raster.h"

namespace veldar {
namespace {

using Glyph = std::array<std::uint8_t, 14>;

// Glyph n of a made-up font: every row holds n.
Glyph rows_of(std::uint8_t n) {
    Glyph g;
    g.fill(n);
    return g;
}

std::string le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
            static_cast<char>(v >> 24)};
}

// A PSF 2 font of four glyphs (rows 1, 2, 3, 4) with a unicode table:
// U+FFFD, "A" and "a", U+00E9 (and a sequence that must be ignored), "B".
std::string psf2(std::uint32_t width = 8, std::uint32_t height = 14) {
    std::string f =
        "\x72\xb5\x4a\x86" + le32(0) + le32(32) + le32(1) + le32(4) + le32(height) + le32(height) + le32(width);
    for (std::uint8_t n = 1; n <= 4; ++n) f += std::string(height, static_cast<char>(n));
    f += "\xef\xbf\xbd\xff";  // U+FFFD
    f += "Aa\xff";            // A, a
    f += "\xc3\xa9\xfe"
         "e\xcc\x81\xff";  // U+00E9, then the sequence e + U+0301
    f += "B\xff";
    return f;
}

// A PSF 1 font of 256 glyphs, glyph n holding n in every row, no unicode table.
std::string psf1_plain() {
    std::string f("\x36\x04\x00\x0e", 4);
    for (int n = 0; n < 256; ++n) f += std::string(14, static_cast<char>(n));
    return f;
}

TEST(PsfFont, TheUnicodeTableChoosesTheGlyphAndAMissingCharacterTakesTheReplacement) {
    const Font font = psf_font_from_bytes(psf2(), "made-up");
    struct Case {
        unsigned char code;
        std::uint8_t glyph_rows;
    };
    const Case cases[] = {
        {'A', 2}, {'a', 2},  {'B', 4}, {0x82, 3},  // code page 437's e acute
        {'e', 1},                                  // only in a sequence: not in the font
        {'Z', 1}, {0x9E, 1}, {0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(font.glyphs[c.code], rows_of(c.glyph_rows)) << int(c.code);
}

TEST(PsfFont, WithoutAUnicodeTableTheGlyphsStandInCodeOrder) {
    const Font font = psf_font_from_bytes(psf1_plain(), "plain");
    for (int c : {0, int{'A'}, 0x82, 0xFF}) EXPECT_EQ(font.glyphs[c], rows_of(static_cast<std::uint8_t>(c))) << c;
}

TEST(PsfFont, TheInstalledFontGzippedMatchesItsOwnBitmaps) {
    const Font font = read_psf_font(kDefaultFontPath);
    // Read from the font file by other means: "S", and U+FFFD, which stands for the missing peseta sign.
    const Glyph s = {0x00, 0x00, 0x7C, 0xC6, 0xC0, 0x60, 0x38, 0x0C, 0x06, 0xC6, 0x7C, 0x00, 0x00, 0x00};
    const Glyph replacement = {0x00, 0x00, 0x00, 0x00, 0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00, 0x00, 0x00};
    const Glyph e_acute = {0x00, 0x0C, 0x18, 0x30, 0x00, 0x7C, 0xC6, 0xFE, 0xC0, 0xC6, 0x7C, 0x00, 0x00, 0x00};
    EXPECT_EQ(font.glyphs['S'], s);
    EXPECT_EQ(font.glyphs[0x9E], replacement);
    EXPECT_EQ(font.glyphs[0x82], e_acute);
    EXPECT_EQ(font.glyphs[' '], Glyph{});
}

TEST(PsfFont, AFontThatCannotBeUsedIsRefusedWithItsReason) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("veldar-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = [&](const std::string& name, const std::string& bytes) {
        std::ofstream((dir / name).string(), std::ios::binary) << bytes;
        return (dir / name).string();
    };
    std::string gz_cut;
    {
        // A gzipped font whose compressed stream ends half way.
        const std::string whole = psf2();
        uLongf size = compressBound(static_cast<uLong>(whole.size()));
        std::string z(size, '\0');
        compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(whole.data()),
                 static_cast<uLong>(whole.size()));
        gz_cut = std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + z.substr(2, 20);
    }
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "missing.psf").string(), "cannot open font '" + (dir / "missing.psf").string() + "'"},
        {dir.string(), "cannot read font '" + dir.string() + "'"},
        {file("text.psf", "not a font at all\n"), "is not a PSF font"},
        {file("empty.psf", ""), "is not a PSF font"},
        {file("wide.psf", psf2(9, 14)), "is not an 8 x 14 font"},
        {file("tall.psf", psf2(8, 16)), "is not an 8 x 14 font"},
        {file("psf1-16.psf", std::string("\x36\x04\x00\x10", 4) + std::string(4096, '\0')), "is not an 8 x 14 font"},
        {file("short.psf", psf2().substr(0, 60)), "is cut short"},
        {file("table-short.psf", psf2().substr(0, 32 + 4 * 14 + 6)), "is cut short"},
        {file("psf1-short.psf", psf1_plain().substr(0, 1000)), "is cut short"},
        {file("cut.psf.gz", gz_cut), "font '"},
    };
    for (const auto& [path, message] : cases) {
        try {
            read_psf_font(path);
            ADD_FAILURE() << path << " was taken";
        } catch (const FontError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << path << ": " << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace veldar
