// The window front-end on a virtual X display (Xvfb): a whole session typed
// with xdotool, the window's screenshot scaled back to 640 x 350 with
// ImageMagick is, pixel for pixel, the picture of the headless run of the
// same keys; Esc then 1 shows the help, Alt+0 the F10 question; Ctrl-C ends the program with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture/png_file.h"
#include "support/external.h"

namespace veldar::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 30s;  // for each wait

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

class XSession {
public:
    XSession(const ScratchDir& dir, std::string display) : dir_(dir), env_("DISPLAY=" + std::move(display) + " ") {}

    std::string xdotool(const std::string& args) const { return shell(env_ + "xdotool " + args + " 2>/dev/null"); }
    void type(std::string_view text) const {
        std::string part;
        auto flush = [&] {
            if (!part.empty()) xdotool("type --delay 5 -- " + shell_quoted(part));
            part.clear();
        };
        for (char c : text) {
            if (c == '\n') {
                flush();
                xdotool("key Return");
            } else {
                part += c;
            }
        }
        flush();
    }
    // The window's screenshot scaled back to 640 x 350 (an empty image when it cannot be taken).
    Image screenshot(const std::string& window) const {
        int st = 0;
        shell(env_ + "import -window " + window + " " + shell_quoted(dir_ / "shot.png") + " && convert " +
                  shell_quoted(dir_ / "shot.png") + " -sample '640x350!' " + shell_quoted(dir_ / "small.png") +
                  " 2>/dev/null",
              &st);
        if (st != 0) return {};
        try {
            return read_png(dir_ / "small.png");
        } catch (const std::exception&) {
            return {};
        }
    }
    ::testing::AssertionResult shows(const std::string& window, std::string_view keys) const {
        const Image expected = headless_picture(keys);
        Image seen;
        if (wait_until([&] { return (seen = screenshot(window)).rgb == expected.rgb; }, kLimit))
            return ::testing::AssertionSuccess();
        std::size_t differ = 0;
        for (std::size_t i = 0; i < seen.rgb.size() && i < expected.rgb.size(); ++i)
            differ += seen.rgb[i] != expected.rgb[i];
        return ::testing::AssertionFailure() << "the window (" << seen.width << " x " << seen.height << ", " << differ
                                             << " colour bytes differ) is not the picture of the keys " << keys;
    }

private:
    const ScratchDir& dir_;
    std::string env_;
};

TEST(WindowUnderXvfb, ATypedSessionLooksAsTheHeadlessPicture) {
    if (!VELDAR_HAVE_WINDOW) GTEST_SKIP() << "veldar is built without SDL2";
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    // A display of its own: Xvfb picks a free number and writes it.
    Process xvfb({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {}, dir / "display",
               dir / "xvfb.log");
    ASSERT_TRUE(xvfb.started()) << "no Xvfb (scripts/setup.sh installs it)";
    ASSERT_TRUE(wait_until([&] { return read_file(dir / "display").find('\n') != std::string::npos; }, kLimit))
        << "Xvfb did not start: " << read_file(dir / "xvfb.log");
    const std::string display = ":" + first_line(read_file(dir / "display"));
    const XSession x(dir, display);

    // SDL's helper libraries (D-Bus) keep memory until the process ends: no leak check for the window's process.
    Process veldar({VELDAR_BINARY, "--window"}, {"DISPLAY=" + display, "ASAN_OPTIONS=detect_leaks=0"}, dir / "out.txt",
                 dir / "err.txt");
    ASSERT_TRUE(veldar.started());
    std::string window;
    ASSERT_TRUE(
        wait_until([&] { return !(window = first_line(x.xdotool("search --name '^VELDAR$'"))).empty(); }, kLimit))
        << "no window titled VELDAR; veldar " << (veldar.status() ? "has ended" : "runs") << "; its errors: "
        << read_file(dir / "err.txt") << "; the windows: " << shell("DISPLAY=" + display + " xwininfo -root -tree 2>&1");
    x.xdotool("windowfocus --sync " + window);

    std::string keys;
    ASSERT_TRUE(x.shows(window, keys));  // the title screen
    auto step = [&](std::string_view typed) {
        x.type(typed);
        keys += typed;
        return x.shows(window, keys);
    };
    EXPECT_TRUE(step("N\n"));  // units: the main menu
    x.xdotool("key --delay 0 Escape 1");
    keys += "{F1}";
    EXPECT_TRUE(x.shows(window, keys));  // the first help page
    EXPECT_TRUE(step("\n\n\n\n"));
    x.xdotool("key alt+0");
    keys += "{F10}";
    EXPECT_TRUE(x.shows(window, keys));  // the F10 question
    EXPECT_TRUE(step("C\n"));
    EXPECT_TRUE(step("D14\n30\n.5\n.75\n.75\nY\n.9\n.06\n\n"));
    EXPECT_TRUE(step("C\n\n200\nN\nPL"));  // the layout drawing

    x.xdotool("key ctrl+c");
    ASSERT_TRUE(wait_until([&] { return veldar.status().has_value(); }, kLimit)) << "Ctrl-C did not end veldar";
    EXPECT_EQ(veldar.status(), 0);
    EXPECT_EQ(read_file(dir / "err.txt"), "");
}

}  // namespace
}  // namespace veldar::test
