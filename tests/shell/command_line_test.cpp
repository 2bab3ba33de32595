// The veldar binary's headless command line: dumps written with status 0,
// a clear message and status 2 for a key script it cannot use.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/headless.h"

namespace veldar::test {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory, which becomes the binary's working directory. Every file name
// passed to veldar and every file read back lives there.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/veldar-cli-XXXXXX";
        // mkdtemp rewrites the XXXXXX in tmpl in place. A null result stops the test before dir_
        // is set.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // A file that was never written reads as an empty string, because the stream fails to open and
    // the iterator range is empty.
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of the statement, before the binary runs.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // Runs the binary through the shell with the given arguments; returns its exit status.
    int veldar(const std::string& args) const {
        // VELDAR_BINARY is a string literal joined to the quotes around it. Standard output and
        // error go to out.txt and err.txt, and each call replaces them.
        const std::string cmd = "cd '" + dir_.string() + "' && '" VELDAR_BINARY "' " + args + " >out.txt 2>err.txt";
        const int st = std::system(cmd.c_str());
        // A run ended by a signal returns -1, which matches neither 0 nor 2.
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

    fs::path dir_;
};

TEST_F(CommandLine, KeysFromStandardInputLeaveTheMainMenuInTheDumps) {
    // Empty standard input is an empty key script, so the run stops on the title screen and still
    // exits with 0.
    ASSERT_EQ(veldar("--keys - --screen s.txt --shapes sh.txt --transcript t.txt < /dev/null"), 0);
    EXPECT_EQ(read("s.txt"), fixture("shell/title_screen.txt"));
    // The pipe must come before the binary, and veldar() cannot express that, so the command is
    // written out here. Its transcript must match the in-process run of the same keys.
    ASSERT_EQ(std::system(("cd '" + dir_.string() +
                           "' && printf 'NN\\n' | '" VELDAR_BINARY
                           "' --keys - --screen s.txt --shapes sh.txt --transcript t.txt")
                              .c_str()),
              0);
    EXPECT_EQ(read("s.txt"), fixture("shell/main_menu_screen.txt"));
    EXPECT_EQ(read("sh.txt"), fixture("shell/main_menu_shapes.txt"));
    EXPECT_EQ(read("t.txt"), run_keys("NN\n").transcript);
}

TEST_F(CommandLine, AKeyFileRunsToTheExitScreen) {
    // The exit screen leaves 25 blank rows, and neither output stream gets any text.
    write("keys.txt", "N\n{F10}e\nQE");
    ASSERT_EQ(veldar("--keys keys.txt --transcript t.txt --screen s.txt"), 0);
    EXPECT_EQ(read("t.txt"), run_keys("N\n{F10}e\nQE").transcript);
    EXPECT_EQ(read("s.txt"), std::string(25, '\n'));
    EXPECT_EQ(read("out.txt"), "");
    EXPECT_EQ(read("err.txt"), "");
}

TEST_F(CommandLine, AKeyScriptItCannotUseIsStatusTwoWithAMessage) {
    write("bad.txt", "N\n{F12}");
    // In the last case, the brace of {F12} is the file's third byte. '< .' feeds a directory as
    // standard input.
    const std::pair<std::string, std::string> cases[] = {
        {"--keys missing.txt --screen s.txt", "veldar: cannot read key script 'missing.txt'\n"},
        {"--keys . --screen s.txt", "veldar: cannot read key script '.'\n"},
        {"--keys - --screen s.txt < .", "veldar: cannot read the key script from standard input\n"},
        {"--keys bad.txt --screen s.txt", "veldar: key script: unknown key name {F12} at byte 3\n"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(veldar(args), 2) << args;
        EXPECT_EQ(read("err.txt"), message) << args;
        // A script that cannot be used stops the run before any dump is written.
        EXPECT_FALSE(fs::exists(path("s.txt"))) << args;
    }
}

TEST_F(CommandLine, UsageErrorsAndTheTerminalRefusal) {
    EXPECT_EQ(veldar("--keys"), 2);
    EXPECT_NE(read("err.txt").find("--keys needs a file name"), std::string::npos);
    EXPECT_EQ(veldar("--frobnicate"), 2);
    EXPECT_NE(read("err.txt").find("unknown argument '--frobnicate'"), std::string::npos);
    EXPECT_EQ(veldar("--screen s.txt"), 2);
    EXPECT_NE(read("err.txt").find("the dumps need --keys"), std::string::npos);
    EXPECT_EQ(veldar("< /dev/null"), 2);
    EXPECT_NE(read("err.txt").find("not a terminal"), std::string::npos);
    EXPECT_EQ(veldar("--help"), 0);
    // rfind from position 0 can only match at the start, so this checks that the output begins
    // with the usage line.
    EXPECT_EQ(read("out.txt").rfind("usage: veldar", 0), 0u);
}

TEST_F(CommandLine, ADumpThatCannotBeWrittenIsStatusTwo) {
    EXPECT_EQ(veldar("--keys - --screen no/such/dir/s.txt < /dev/null"), 2);
    EXPECT_EQ(read("err.txt"), "veldar: cannot write a dump file\n");
}

}  // namespace
}  // namespace veldar::test
