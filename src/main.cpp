// veldar: the log-periodic dipole array designer.
//   veldar                          the full-screen program in this terminal
//   veldar --window                 the full-screen program in a window of its own
//   veldar --keys FILE [--screen FILE] [--transcript FILE] [--shapes FILE] [--png FILE]
//                                   run headless on a key script ("-" reads standard input)
//   veldar design OPTIONS           a design from the command line (veldar design --help)
//   veldar analyse OPTIONS          a design or a deck through a NEC-2 engine (veldar analyse --help)
//   veldar optimise OPTIONS         the best design for a band within limits (veldar optimise --help)
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cli/analyse_command.h"
#include "cli/design_command.h"
#include "cli/optimise_command.h"
#include "frontends/headless/headless_console.h"
#include "frontends/terminal/terminal_console.h"
#include "model/answers.h"
#include "model/record.h"
#include "picture/png_file.h"
#include "picture/psf_font.h"
#include "platform/key_script.h"
#include "platform/raster.h"
#include "shell/app.h"
#if VELDAR_HAVE_WINDOW
#include "frontends/window/window_console.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: veldar [--window] [--font FILE]\n"
    "       veldar --keys FILE [--screen FILE] [--transcript FILE] [--shapes FILE]\n"
    "              [--png FILE [--png-scale N] [--png-aspect 4:3]] [--font FILE]\n"
    "       veldar design OPTIONS     (veldar design --help)\n"
    "       veldar analyse OPTIONS    (veldar analyse --help)\n"
    "       veldar optimise OPTIONS   (veldar optimise --help)\n"
    "       veldar --version | --help\n"
    "  without --keys the program runs full-screen in this terminal\n"
    "  --window           run full-screen in a window of its own; closing it is Ctrl-C\n"
    "  --keys FILE        every byte is a keystroke, a newline is Enter; {F1} {F10} {Enter} {Esc}\n"
    "                     {Bksp} {Up} {Down} {Left} {Right} {Ctrl-C} name keys, {{ is a brace; - reads stdin\n"
    "  --screen FILE      the 25 text rows of the final screen\n"
    "  --transcript FILE  everything shown since start-up\n"
    "  --shapes FILE      the lines and circles on the final screen\n"
    "  --png FILE         a picture of the final screen, 640 x 350 pixels\n"
    "  --png-scale N      each pixel of the picture N x N (1 to 8)\n"
    "  --png-aspect 4:3   the picture stretched to the shape of the monitor (640 x 480)\n"
    "  --font FILE        the 8 x 14 PSF console font of the window and the pictures\n"
    "keys: F1 help, F10 pause; where the terminal takes F1 or F10 for itself,\n"
    "  Esc then 1 (Alt+1) is F1 and Esc then 0 (Alt+0) is F10; Ctrl-C leaves at once\n";

struct Options {
    std::optional<std::string> keys, screen, transcript, shapes, png, font, scale, aspect;
    bool window = false;
};

// The picture size the options ask for, or a message.
std::optional<std::string> picture_size(const Options& opt, veldar::PictureSize& size) {
    if (opt.scale) {
        const std::string& s = *opt.scale;
        if (s.size() != 1 || s[0] < '1' || s[0] > '8') return "--png-scale takes a whole number from 1 to 8";
        size.scale = s[0] - '0';
    }
    if (opt.aspect) {
        if (*opt.aspect != "4:3") return "--png-aspect takes 4:3";
        size.monitor = true;
    }
    return std::nullopt;
}

// The font of the window and the pictures, or a message and status 2.
std::optional<veldar::Font> load_font(const Options& opt) {
    try {
        return veldar::read_psf_font(opt.font ? *opt.font : veldar::kDefaultFontPath);
    } catch (const veldar::FontError& e) {
        std::cerr << "veldar: " << e.what() << "\n";
        return std::nullopt;
    }
}

int usage_error(const std::string& message) {
    std::cerr << "veldar: " << message << "\n" << kUsage;
    return 2;
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Runs the program on a key script read as it goes (the name is opened
// exactly as given; "-" is standard input). A script that can be read twice
// (a file) is checked whole before any key acts; on a pipe a bad key name
// ends the run where it stands. Either way the status is 2 and no dump is written.
int headless(const Options& opt) {
    // The font of the picture is read before the run: a missing or corrupt
    // font is a message and status 2 at start-up.
    std::optional<veldar::Font> font;
    veldar::PictureSize size;
    if (opt.png && !(font = load_font(opt))) return 2;
    const bool from_stdin = *opt.keys == "-";
    const int fd = from_stdin ? STDIN_FILENO : ::open(opt.keys->c_str(), O_RDONLY | O_CLOEXEC);
    veldar::KeyScriptReader reader(fd);
    if (fd < 0 || !reader.start()) {
        if (from_stdin) std::cerr << "veldar: cannot read the key script from standard input\n";
        else std::cerr << "veldar: cannot read key script '" << *opt.keys << "'\n";
        if (fd >= 0 && !from_stdin) ::close(fd);
        return 2;
    }
    veldar::HeadlessConsole con(reader);
    if (font) con.screen().set_font(&*font);
    // The transcript is kept only when it is to be written.
    con.screen().keep_transcript(opt.transcript.has_value());
    try {
        reader.check_all_and_rewind();
        veldar::Design design;
        veldar::Answers answers;
        veldar::run_session(con, design, answers);
    } catch (const veldar::KeyScriptError& e) {
        std::cerr << "veldar: " << e.what() << "\n";
        if (!from_stdin) ::close(fd);
        return 2;
    }
    if (!from_stdin) ::close(fd);
    const veldar::VirtualScreen& s = con.screen();
    bool ok = true;
    if (opt.screen) ok = write_file(*opt.screen, s.text_dump()) && ok;
    if (opt.transcript) ok = write_file(*opt.transcript, s.transcript()) && ok;
    if (opt.shapes) ok = write_file(*opt.shapes, s.shapes_dump()) && ok;
    if (!ok) std::cerr << "veldar: cannot write a dump file\n";
    if (opt.png) {
        (void)picture_size(opt, size);  // checked before the run
        try {
            veldar::write_png(*opt.png, veldar::shape_picture(veldar::rasterize(s, *font), size));
        } catch (const veldar::PictureError& e) {
            std::cerr << "veldar: " << e.what() << "\n";
            ok = false;
        }
    }
    return ok ? 0 : 2;
}

#if VELDAR_HAVE_WINDOW
int run_window(const Options& opt) {
    const std::optional<veldar::Font> font = load_font(opt);
    if (!font) return 2;
    try {
        veldar::Design design;
        veldar::Answers answers;
        veldar::WindowConsole con(*font);
        veldar::run_session(con, design, answers);
    } catch (const veldar::WindowUnavailable& e) {
        std::cerr << "veldar: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
#endif

int run_terminal() {
    if (!veldar::terminal_available())
        return usage_error("standard input and output are not a terminal; use --keys FILE for a scripted run");
    try {
        veldar::Design design;
        veldar::Answers answers;
        veldar::TerminalConsole con;
        con.screen().keep_transcript(false);  // nothing would ever read it
        veldar::run_session(con, design, answers);
    } catch (const veldar::TerminalUnavailable& e) {
        std::cerr << "veldar: " << e.what() << "; use --keys FILE for a scripted run\n";
        return 2;
    }
    return 0;
}

}  // namespace

static int run(int argc, char** argv) {
    if (argc > 1) {
        const std::string command = argv[1];
        if (command == "design") return veldar::design_command(argc - 1, argv + 1);
        if (command == "analyse") return veldar::analyse_command(argc - 1, argv + 1);
        if (command == "optimise") return veldar::optimise_command(argc - 1, argv + 1);
    }
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::optional<std::string>* slot = nullptr;
        if (arg == "--keys") slot = &opt.keys;
        else if (arg == "--screen") slot = &opt.screen;
        else if (arg == "--transcript") slot = &opt.transcript;
        else if (arg == "--shapes") slot = &opt.shapes;
        else if (arg == "--png") slot = &opt.png;
        else if (arg == "--png-scale") slot = &opt.scale;
        else if (arg == "--png-aspect") slot = &opt.aspect;
        else if (arg == "--font") slot = &opt.font;
        else if (arg == "--window") {
            opt.window = true;
            continue;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "veldar " VELDAR_VERSION "\n";
            return 0;
        } else {
            return usage_error("unknown argument '" + arg + "'");
        }
        if (i + 1 >= argc)
            return usage_error(arg +
                               (slot == &opt.scale || slot == &opt.aspect ? " needs a value" : " needs a file name"));
        *slot = argv[++i];
    }
    veldar::PictureSize size;
    if (const auto message = picture_size(opt, size)) return usage_error(*message);
    if ((opt.scale || opt.aspect) && !opt.png) return usage_error("--png-scale and --png-aspect need --png");
    if (!opt.keys) {
        if (opt.screen || opt.transcript || opt.shapes || opt.png) return usage_error("the dumps need --keys");
        if (opt.window) {
#if VELDAR_HAVE_WINDOW
            return run_window(opt);
#else
            return usage_error("this veldar was built without SDL2, so without --window");
#endif
        }
        return run_terminal();
    }
    if (opt.window) return usage_error("--window and --keys do not go together");
    return headless(opt);
}

// A fault of the program itself (anything but the run-time failure, which the
// main menu recovers from) ends the run with a message and status 70.
int main(int argc, char** argv) {
    // Past a file-size limit a write fails with an error, which the program
    // handles, instead of the kernel ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "veldar: internal error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "veldar: internal error\n";
    }
    return 70;
}
