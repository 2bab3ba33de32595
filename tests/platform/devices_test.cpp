// Printer destinations: files appended with CR LF lines, commands run
// without a shell, and every failure raised as the run-time failure.
#include "platform/devices.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/failure.h"
#include "ui/screen_channel.h"

namespace veldar {
namespace {

namespace fs = std::filesystem;

// mkdtemp fills in the six trailing X's of the writable buffer to make a fresh directory, and the
// destructor removes it with everything inside, so each test starts from an empty directory of its
// own.
struct TempDir {
    TempDir() {
        char name[] = "/tmp/veldar-devices-XXXXXX";
        path = ::mkdtemp(name);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reading in binary mode keeps the CR LF pairs exactly as written, so the tests can compare
    // raw bytes.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The expected text "D 1  =  51.618" shows that number() pads 1 with a blank on each side and that
// the "###.###" template rounds 51.6178 to three decimals, right-aligned in seven columns; the
// second line is two blanks, then close() finishes the output.
void print_two_lines(const PrinterDestination& where) {
    auto out = open_printer(where);
    out->text("D").number(1).text(" = ").templ(51.6178f, "###.###").end_line();
    out->line("  ");
    out->close();
}

// A setting that starts with "|" names a command; the default file name passed alongside matters
// only when the setting is unset or empty.
PrinterDestination command(const std::string& text) { return printer_destination(("|" + text).c_str(), "LPT1.PRN"); }

TEST(PrinterDestination, FromTheSetting) {
    struct Case {
        const char* setting;
        PrinterDestination::Kind kind;
        std::string file;
        std::vector<std::string> argv;
    };
    using K = PrinterDestination::Kind;
    // Null and empty settings fall back to the default name, a file setting is taken verbatim, and
    // a command is split on runs of blanks and tabs with no quoting, "$" expansion or ";"
    // handling.
    const Case cases[] = {
        {nullptr, K::File, "LPT2.PRN", {}},
        {"", K::File, "LPT2.PRN", {}},
        {"report.prn", K::File, "report.prn", {}},
        {"a b;rm -rf x|y", K::File, "a b;rm -rf x|y", {}},  // a path is a path, blanks and all
        {"|lpr", K::Command, "", {"lpr"}},
        {"|  lpr  -P  desk\tnow ", K::Command, "", {"lpr", "-P", "desk", "now"}},
        {"|echo $HOME;ls", K::Command, "", {"echo", "$HOME;ls"}},
    };
    for (const Case& c : cases) {
        const PrinterDestination where = printer_destination(c.setting, "LPT2.PRN");
        EXPECT_EQ(where.kind, c.kind) << (c.setting ? c.setting : "unset");
        if (c.kind == K::File) {
            EXPECT_EQ(where.file, c.file);
        }
        // argv is checked in every case, so a file destination must leave it empty.
        EXPECT_EQ(where.argv, c.argv);
    }
    // A "|" with no program word after it cannot be run and is refused when the setting is read.
    EXPECT_THROW(printer_destination("|", "LPT1.PRN"), RuntimeFailure);
    EXPECT_THROW(printer_destination("|   ", "LPT1.PRN"), RuntimeFailure);
}

TEST(Printer, FileIsAppendedWithCrLfLines) {
    TempDir dir;
    PrinterDestination where;
    where.file = dir.file("LPT1.PRN");
    print_two_lines(where);
    // The second run must add to the file rather than truncate it, which is why the expected bytes
    // hold both copies.
    print_two_lines(where);
    EXPECT_EQ(read(where.file), "D 1  =  51.618\r\n  \r\nD 1  =  51.618\r\n  \r\n");
}

TEST(Printer, CommandReceivesTheBytesWithoutAShell) {
    TempDir dir;
    // A shell would end the file name at ";" and run "echo"; here it is part of the name.
    const std::string target = dir.file("out;echo");
    print_two_lines(command("dd status=none of=" + target));
    EXPECT_EQ(read(target), "D 1  =  51.618\r\n  \r\n");
    // A single entry in the directory shows that nothing split the name at ";" into a second file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(Printer, FailuresAreRunTimeFailures) {
    TempDir dir;
    PrinterDestination missing_dir;
    missing_dir.file = dir.file("no/such/dir/LPT1.PRN");
    EXPECT_THROW(open_printer(missing_dir), RuntimeFailure);

    PrinterDestination full;
    full.file = "/dev/full";
    // /dev/full opens but every write to it fails, so the failure comes from writing or closing,
    // not from opening.
    EXPECT_THROW(print_two_lines(full), RuntimeFailure);

    EXPECT_THROW(open_printer(command("veldar-no-such-command-here")), RuntimeFailure);
    // false exits with a failing status without reading its input, and that is also reported as a
    // run-time failure.
    EXPECT_THROW(print_two_lines(command("false")), RuntimeFailure);  // stops reading, ends badly
}

TEST(Devices, OnlyTheThreeNamesOpen) {
    // Any attempt to read a key throws InputExhausted, so the test cannot block waiting for input.
    class NoKeys : public Console {
        Key read_key() override { throw InputExhausted{}; }
    } con;
    auto screen = open_device("SCRN:", con);
    screen->text("Calculation of Design: ").end_line().text("D").number(1).end_line();
    screen->close();
    EXPECT_EQ(con.screen().row_text(1), "Calculation of Design:");
    EXPECT_EQ(con.screen().row_text(2), "D 1");
    EXPECT_EQ(con.screen().row(), 3);
    // Device names are matched exactly, case included, so "scrn:" is refused just as an unknown
    // name is.
    EXPECT_THROW(open_device("LPT3", con), RuntimeFailure);
    EXPECT_THROW(open_device("scrn:", con), RuntimeFailure);
}

}  // namespace
}  // namespace veldar
