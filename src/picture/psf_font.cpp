/*
 * Loads 8 x 14 console fonts in PSF 1 or PSF 2 format, gzip-compressed or not, into a Font of 256
 * glyphs indexed by code page 437 code. `read_psf_font` gathers the file's bytes up to a cap.
 * `parse` checks the header, locates the glyph bitmaps and collects any unicode table.
 * `psf_font_from_bytes` then picks, for each code, the glyph whose code point matches that code's
 * character, and otherwise falls back to a replacement glyph or leaves the cell empty.
 */
#include "picture/psf_font.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace veldar {
namespace {

// Code page 437: the characters of codes 0 to 255 (code 0 shows as a blank).
constexpr std::array<std::uint16_t, 256> kCodePage437 = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A,
    0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
    0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564,
    0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Reading stops once more than this has been gathered, which bounds memory for a large or highly
// compressed file.
constexpr std::size_t kMaxFontBytes = 4u << 20;  // far beyond any console font

// Reads four bytes at `at` as a little-endian value; the caller guarantees at + 4 <= b.size().
std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// One UTF-8 character from `b` at `i` (advanced past it), or nothing for a malformed one.
std::optional<char32_t> utf8_at(std::string_view b, std::size_t& i) {
    // The lead byte fixes how many continuation bytes follow: 0 for ASCII, 1 to 3 for the 110,
    // 1110 and 11110 patterns; anything else, including a stray continuation byte, fails.
    const auto c0 = static_cast<unsigned char>(b[i++]);
    int more = c0 < 0x80 ? 0 : (c0 & 0xE0) == 0xC0 ? 1 : (c0 & 0xF0) == 0xE0 ? 2 : (c0 & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0) return std::nullopt;
    // Masks off the length bits: 0x3F >> 1 keeps five bits of a two-byte lead, >> 2 keeps four and
    // >> 3 keeps three.
    char32_t cp = more == 0 ? c0 : c0 & (0x3F >> more);
    for (; more > 0; --more) {
        // The character fails when the input ends or a following byte lacks the 10 continuation
        // prefix.
        if (i >= b.size() || (static_cast<unsigned char>(b[i]) & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (static_cast<unsigned char>(b[i++]) & 0x3F);
    }
    return cp;
}

// Where the glyph bitmaps start and how large each one is, plus the unicode map; because entries
// are emplaced, each key keeps the first glyph that listed it.
struct Parsed {
    std::size_t glyphs = 0, bytes_per_glyph = 0, first_glyph = 0;
    std::map<char32_t, std::size_t> unicode;  // code point to glyph; empty without a table
};

Parsed parse(std::string_view b, const std::string& name) {
    auto bad = [&](const std::string& why) { return FontError("font '" + name + "' " + why); };
    Parsed p;
    if (b.size() >= 4 && b.substr(0, 2) == std::string_view("\x36\x04", 2)) {  // PSF 1
        const auto mode = static_cast<unsigned char>(b[2]);
        // Bit 0 of the mode selects 512 glyphs instead of 256; each glyph takes one byte per row,
        // so bytes_per_glyph must equal the cell height.
        p.glyphs = (mode & 0x01) ? 512 : 256;
        p.bytes_per_glyph = static_cast<unsigned char>(b[3]);
        p.first_glyph = 4;
        if (p.bytes_per_glyph != VirtualScreen::kCellHeight) throw bad("is not an 8 x 14 font");
        // `at` starts right after the last glyph, which is where any unicode table begins.
        std::size_t at = p.first_glyph + p.glyphs * p.bytes_per_glyph;
        if (b.size() < at) throw bad("is cut short");
        if (mode & 0x06) {  // a unicode table: per glyph, 16-bit code points up to 0xFFFF
            for (std::size_t g = 0; g < p.glyphs; ++g) {
                bool in_sequence = false;
                for (;;) {
                    if (at + 2 > b.size()) throw bad("is cut short");
                    const auto v = static_cast<char32_t>(static_cast<unsigned char>(b[at]) |
                                                         static_cast<unsigned char>(b[at + 1]) << 8);
                    at += 2;
                    // 0xFFFF ends a glyph's list; after 0xFFFE the entries describe sequences and
                    // are skipped, so only single code points map to the glyph.
                    if (v == 0xFFFF) break;
                    if (v == 0xFFFE) in_sequence = true;
                    else if (!in_sequence) p.unicode.emplace(v, g);
                }
            }
        }
        return p;
    }
    if (b.size() >= 32 && b.substr(0, 4) == std::string_view("\x72\xb5\x4a\x86", 4)) {  // PSF 2
        // Fields of the fixed 32-byte header; `size` is bytes per glyph, which for an 8-pixel-wide
        // font equals the height at one byte per row.
        const std::uint32_t header = le32(b, 8), flags = le32(b, 12), count = le32(b, 16), size = le32(b, 20),
                            height = le32(b, 24), width = le32(b, 28);
        if (width != VirtualScreen::kCellWidth || height != VirtualScreen::kCellHeight || size != height)
            throw bad("is not an 8 x 14 font");
        // Capping count before the multiplication keeps the end offset small, at no more than
        // 65536 * 14 bytes past the header.
        if (header < 32 || count == 0 || count > 65536) throw bad("is not a PSF font");
        p.glyphs = count;
        p.bytes_per_glyph = size;
        p.first_glyph = header;
        std::size_t at = p.first_glyph + p.glyphs * p.bytes_per_glyph;
        if (b.size() < at) throw bad("is cut short");
        if (flags & 0x01) {  // a unicode table: per glyph, UTF-8 characters, 0xFE before sequences, 0xFF at the end
            for (std::size_t g = 0; g < p.glyphs; ++g) {
                bool in_sequence = false;
                for (;;) {
                    if (at >= b.size()) throw bad("is cut short");
                    const auto c = static_cast<unsigned char>(b[at]);
                    // 0xFF ends a glyph's entries and 0xFE switches to sequences, whose characters
                    // are still read through but not mapped.
                    if (c == 0xFF) {
                        ++at;
                        break;
                    }
                    if (c == 0xFE) {
                        ++at;
                        in_sequence = true;
                        continue;
                    }
                    // utf8_at advances `at` itself, past the whole character.
                    const std::optional<char32_t> cp = utf8_at(b, at);
                    if (!cp) throw bad("has a broken unicode table");
                    if (!in_sequence) p.unicode.emplace(*cp, g);
                }
            }
        }
        return p;
    }
    throw bad("is not a PSF font");
}

}  // namespace

char32_t code_page_437(unsigned char c) { return kCodePage437[c]; }

Font psf_font_from_bytes(std::string_view bytes, const std::string& name) {
    const Parsed p = parse(bytes, name);
    // The glyph of a code point: through the unicode table when there is one,
    // else by position (a font without a table is laid out in code page order).
    auto glyph_of = [&](char32_t cp, std::optional<std::size_t> by_position) -> std::optional<std::size_t> {
        if (p.unicode.empty()) return by_position;
        const auto it = p.unicode.find(cp);
        if (it == p.unicode.end()) return std::nullopt;
        return it->second;
    };
    // The replacement is the font's U+FFFD glyph, else its '?' glyph; without a table, U+FFFD has
    // no position and '?' is glyph 63.
    std::optional<std::size_t> replacement = glyph_of(0xFFFD, std::nullopt);
    if (!replacement) replacement = glyph_of(U'?', static_cast<std::size_t>('?'));
    Font font;
    for (std::size_t c = 0; c < 256; ++c) {
        // With a table, a character the font does not list gets the replacement; without one, code
        // c simply takes glyph c.
        std::optional<std::size_t> g = glyph_of(kCodePage437[c], c);
        if (!g) g = replacement;
        // By position, a PSF 2 font with fewer than 256 glyphs leaves the higher codes with Font's
        // default rows.
        if (!g || *g >= p.glyphs) continue;  // left blank
        // parse already checked that every glyph's bytes lie inside `bytes`, and each glyph is
        // exactly kCellHeight bytes, so these reads stay in range.
        const std::size_t at = p.first_glyph + *g * p.bytes_per_glyph;
        for (std::size_t row = 0; row < VirtualScreen::kCellHeight; ++row)
            font.glyphs[c][row] = static_cast<std::uint8_t>(bytes[at + row]);
    }
    return font;
}

Font read_psf_font(const std::string& path) {
    // gzread passes an uncompressed file through unchanged.
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) throw FontError("cannot open font '" + path + "'");
    std::string bytes;
    char buf[16384];
    int got;
    // gzread returns the bytes read, 0 at the end and a negative value on error; `got` survives
    // the loop so an error is detected afterwards.
    while ((got = gzread(f, buf, sizeof buf)) > 0) {
        bytes.append(buf, static_cast<std::size_t>(got));
        // At most one buffer past the cap is read before stopping.
        if (bytes.size() > kMaxFontBytes) break;
    }
    const bool failed = got < 0;
    gzclose(f);
    if (failed) throw FontError("cannot read font '" + path + "'");
    // A file past the cap is refused as not a font and never parsed.
    if (bytes.size() > kMaxFontBytes) throw FontError("font '" + path + "' is not a PSF font");
    return psf_font_from_bytes(bytes, path);
}

}  // namespace veldar
