// Pictures of the screen with --png: the layout drawing's pixels (colour 9
// off the text and the lines, the lines' end points lit, a glyph as the font
// draws it), pixel doubling and the monitor's shape, and the bad inputs: a
// font that cannot be used refused at start-up, a picture that cannot be
// written refused after the run with the other dumps still written.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "picture/png_file.h"
#include "picture/psf_font.h"
#include "platform/raster.h"
#include "support/headless.h"

namespace veldar::test {
namespace {

namespace fs = std::filesystem;

// Title, units, the 11-element design on the TAU path, its calculation, the layout drawing.
constexpr const char* kLayoutKeys = "N\nD14\n30\n.5\n.75\n.75\nY\n.9\n.06\n\nC\n\n200\nN\nPL";

using Glyph = std::array<std::uint8_t, 14>;
constexpr Rgb kBlue = kEgaPalette[9], kWhite = kEgaPalette[15];

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/veldar-png-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::ofstream(path("layout.keys"), std::ios::binary) << kLayoutKeys;
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int veldar(const std::string& args) const {
        const std::string cmd = "cd '" + dir_.string() + "' && '" VELDAR_BINARY "' " + args + " >out.txt 2>err.txt";
        const int st = std::system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

    fs::path dir_;
};

struct Segment {
    double x1, y1, x2, y2;
};

std::vector<Segment> lines_of(const std::string& shapes) {
    std::vector<Segment> out;
    std::istringstream in(shapes);
    std::string kind;
    Segment s{};
    while (in >> kind >> s.x1 >> s.y1 >> s.x2 >> s.y2) {
        EXPECT_EQ(kind, "LINE");
        out.push_back(s);
    }
    return out;
}

double distance(const Segment& s, double x, double y) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : ((x - s.x1) * dx + (y - s.y1) * dy) / len2;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(s.x1 + t * dx - x, s.y1 + t * dy - y);
}

TEST_F(Pictures, TheLayoutDrawingShowsItsLinesAndTextOnColourNine) {
    ASSERT_EQ(veldar("--keys layout.keys --png layout.png --shapes layout.shapes --screen layout.screen"), 0);
    const Image png = read_png(path("layout.png"));
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 350);
    const std::vector<Segment> lines = lines_of(read("layout.shapes"));
    ASSERT_EQ(lines.size(), 12u);
    const std::string screen = read("layout.screen");
    std::vector<std::string> rows;
    for (std::istringstream in(screen); rows.emplace_back(), std::getline(in, rows.back());) {
    }
    auto in_text = [&](int x, int y) {
        const std::string& row = rows[static_cast<std::size_t>(y / 14)];
        const std::size_t col = static_cast<std::size_t>(x / 8);
        return col < row.size() && row[col] != ' ';
    };
    // Off the text cells and the lines, every pixel is the background.
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Rgb c = png.at(x, y);
            ASSERT_TRUE(c == kBlue || c == kWhite) << x << "," << y;
            if (c == kBlue || in_text(x, y)) continue;
            bool near_a_line = false;
            for (const Segment& s : lines) near_a_line = near_a_line || distance(s, x, y) < 0.71;
            EXPECT_TRUE(near_a_line) << "a lit pixel at " << x << "," << y;
        }
    }
    // The lines' end points: the rear element, the front element and the boom.
    for (const auto& [x, y] : {std::pair{212, 25}, {428, 25}, {283, 154}, {357, 154}, {320, 25}, {320, 154}})
        EXPECT_EQ(png.at(x, y), kWhite) << x << "," << y;
    EXPECT_EQ(png.at(211, 25), kBlue);
    EXPECT_EQ(png.at(429, 25), kBlue);
    // "Scale = 1:2" starts at row 20, column 60: its "S" is the font's own.
    const Glyph s_bits = {0x00, 0x00, 0x7C, 0xC6, 0xC0, 0x60, 0x38, 0x0C, 0x06, 0xC6, 0x7C, 0x00, 0x00, 0x00};
    for (int dy = 0; dy < 14; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            EXPECT_EQ(png.at(59 * 8 + dx, 19 * 14 + dy),
                      (s_bits[static_cast<std::size_t>(dy)] >> (7 - dx)) & 1 ? kWhite : kBlue)
                << dx << "," << dy;
}

TEST_F(Pictures, ScaleAndTheMonitorsShapeRepeatPixelsWithoutBlending) {
    ASSERT_EQ(veldar("--keys layout.keys --png one.png"), 0);
    ASSERT_EQ(veldar("--keys layout.keys --png two.png --png-scale 2"), 0);
    ASSERT_EQ(veldar("--keys layout.keys --png tall.png --png-aspect 4:3 --png-scale 2"), 0);
    const Image one = read_png(path("one.png")), two = read_png(path("two.png")), tall = read_png(path("tall.png"));
    ASSERT_EQ(two.width, 1280);
    ASSERT_EQ(two.height, 700);
    ASSERT_EQ(tall.width, 1280);
    ASSERT_EQ(tall.height, 960);
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1280; ++x) ASSERT_EQ(two.at(x, y), one.at(x / 2, y / 2)) << x << "," << y;
    // Each row of the tall picture is the screen row under its centre.
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 1280; ++x)
            ASSERT_EQ(tall.at(x, y), one.at(x / 2, (2 * y + 1) * 350 / 1920)) << x << "," << y;
}

TEST_F(Pictures, AFontThatCannotBeUsedStopsTheStartButNotTheTextFrontEnds) {
    std::ofstream(path("bad.psf"), std::ios::binary) << "not a font";
    const std::pair<std::string, std::string> cases[] = {
        {"--font missing.psf", "veldar: cannot open font 'missing.psf'\n"},
        {"--font bad.psf", "veldar: font 'bad.psf' is not a PSF font\n"},
    };
    for (const auto& [font, message] : cases) {
        EXPECT_EQ(veldar("--keys layout.keys --screen s.txt --png p.png " + font), 2) << font;
        EXPECT_EQ(read("err.txt"), message);
        EXPECT_FALSE(fs::exists(path("s.txt")));
        EXPECT_FALSE(fs::exists(path("p.png")));
        EXPECT_EQ(veldar("--keys layout.keys --screen s.txt " + font), 0) << font;
        EXPECT_EQ(read("s.txt"), run_keys(kLayoutKeys).screen);
        fs::remove(path("s.txt"));
    }
}

TEST_F(Pictures, APictureThatCannotBeWrittenIsStatusTwoAfterTheOtherDumps) {
    const test::Run run = run_keys(kLayoutKeys);
    fs::create_directory(path("locked"));
    fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    const bool may_write_anywhere = ::access(path("locked").c_str(), W_OK) == 0;
    for (const std::string dir : {"missing-dir", "locked"}) {
        if (dir == "locked" && may_write_anywhere) continue;  // root writes into a read-only directory
        EXPECT_EQ(veldar("--keys layout.keys --screen s.txt --shapes sh.txt --png " + dir + "/p.png"), 2) << dir;
        EXPECT_EQ(read("err.txt"), "veldar: cannot write the picture '" + dir + "/p.png': file cannot be created\n");
        EXPECT_EQ(read("s.txt"), run.screen);
        EXPECT_EQ(read("sh.txt"), run.shapes);
        fs::remove(path("s.txt"));
        fs::remove(path("sh.txt"));
    }
}

TEST_F(Pictures, VersionHelpAndOptionsThatCannotBeUsed) {
    EXPECT_EQ(veldar("--version"), 0);
    EXPECT_EQ(read("out.txt"), "veldar " VELDAR_VERSION "\n");
    EXPECT_EQ(veldar("--help"), 0);
    EXPECT_NE(read("out.txt").find("Esc then 1 (Alt+1) is F1 and Esc then 0 (Alt+0) is F10"), std::string::npos);
    const std::pair<std::string, std::string> cases[] = {
        {"--keys layout.keys --png p.png --png-scale 0", "veldar: --png-scale takes a whole number from 1 to 8\n"},
        {"--keys layout.keys --png p.png --png-scale 9", "veldar: --png-scale takes a whole number from 1 to 8\n"},
        {"--keys layout.keys --png p.png --png-scale x", "veldar: --png-scale takes a whole number from 1 to 8\n"},
        {"--keys layout.keys --png p.png --png-aspect 16:9", "veldar: --png-aspect takes 4:3\n"},
        {"--keys layout.keys --png-scale 2", "veldar: --png-scale and --png-aspect need --png\n"},
        {"--keys layout.keys --png", "veldar: --png needs a file name\n"},
        {"--png p.png", "veldar: the dumps need --keys\n"},
        {"--window --keys layout.keys", "veldar: --window and --keys do not go together\n"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(veldar(args), 2) << args;
        const std::string err = read("err.txt");
        EXPECT_EQ(err.substr(0, err.find('\n') + 1), message) << args;
        EXPECT_FALSE(fs::exists(path("p.png"))) << args;
    }
    // The window checks its font before it opens, and says so when no display can be had.
    EXPECT_EQ(veldar("--window --font missing.psf"), 2);
    EXPECT_EQ(read("err.txt"), "veldar: cannot open font 'missing.psf'\n");
    if (VELDAR_HAVE_WINDOW) {
        const std::string cmd = "cd '" + dir_.string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" VELDAR_BINARY
                                "' --window </dev/null >out.txt 2>err.txt";
        const int st = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 2);
        EXPECT_EQ(read("err.txt"), "veldar: cannot open a window: no display (DISPLAY is not set)\n");
    }
}

TEST(Rasterizer, AGlyphLaidOverTheFrameIsTheSameWithOrWithoutTheFontHook) {
    const Font font = read_psf_font(kDefaultFontPath);
    VirtualScreen hooked, bare;
    hooked.set_font(&font);
    for (VirtualScreen* s : {&hooked, &bare}) {
        s->line(0, 0, 639, 349);  // drawn before the text: the text cells cover it
        s->put_text("\x9e\x82Sx\xc3\xa9");  // the last a typed e acute in UTF-8
        s->line(0, 7, 100, 7);  // drawn after: it crosses the text
        s->locate(25, 80);
        s->put_text("AB");  // wraps and scrolls
    }
    const Image a = rasterize(hooked, font), b = rasterize(bare, font);
    EXPECT_EQ(a.rgb, b.rgb);
    // Scrolled to row 0 of the picture's first text row: the missing peseta
    // sign shows as the replacement glyph, the e acute as itself, row 7 lit
    // across; a character typed in UTF-8 shows as "?".
    VirtualScreen one;
    one.put_text("\x9e\x82\xc3\xa9");
    const Image c = rasterize(one, font);
    const unsigned char shown[] = {0x9E, 0x82, '?'};
    for (int cell = 0; cell < 3; ++cell)
        for (int dy = 0; dy < 14; ++dy)
            for (int dx = 0; dx < 8; ++dx) {
                const std::uint8_t bits = font.glyphs[shown[cell]][static_cast<std::size_t>(dy)];
                EXPECT_EQ(c.at(cell * 8 + dx, dy), (bits >> (7 - dx)) & 1 ? kWhite : kBlue);
            }
    EXPECT_EQ(font.glyphs[0x9E], font.glyphs[0xE0]);  // both missing from the font
    EXPECT_NE(font.glyphs[0x9E], font.glyphs[0x82]);
}

}  // namespace
}  // namespace veldar::test
