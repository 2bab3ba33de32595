// The decks the program writes are read by the NEC-2 engine nec2c: it must
// compute an input impedance at the deck's frequency and report no error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "files/support.h"
#include "writers/nec_deck.h"

extern char** environ;

namespace veldar {
namespace {

constexpr const char* kEngine = "/usr/bin/nec2c";

// Runs nec2c -i deck -o out and returns its exit status.
int run_engine(const std::string& deck, const std::string& out) {
    const std::string in_arg = "-i" + deck, out_arg = "-o" + out;
    char* argv[] = {const_cast<char*>(kEngine), const_cast<char*>(in_arg.c_str()), const_cast<char*>(out_arg.c_str()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, kEngine, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Nec2cEngine, ReadsBothDeckVariants) {
    ASSERT_EQ(::access(kEngine, X_OK), 0) << kEngine << " is missing: install the Debian package nec2c "
                                          << "(scripts/setup.sh does)";
    test::InTempDir dir;
    Design d = test::eleven_element_design();
    Answers a = test::eleven_element_answers();
    a.FMODEL = 21.2f;
    for (NecSeparator sep : {NecSeparator::Spaces, NecSeparator::Commas}) {
        const std::string name = sep == NecSeparator::Spaces ? "spaces" : "commas";
        SCOPED_TRACE(name);
        test::write_file(name + ".nec", nec_deck(d, a, sep));
        ASSERT_EQ(run_engine(name + ".nec", name + ".out"), 0);
        const std::string out = test::file_bytes(name + ".out");
        EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
        EXPECT_NE(out.find("FREQUENCY : 2.1200E+01 MHz"), std::string::npos) << out;
        // The source row: tag 11, its centre segment, 1 V, then current, impedance, admittance and power.
        const std::regex source_row(
            R"(ANTENNA INPUT PARAMETERS[^\n]*\n[^\n]*\n[^\n]*\n +11 +\d+ +1\.0000E\+00 +0\.0000E\+00 +)"
            R"(\S+ +\S+ +(\S+) +(\S+) )");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(out, m, source_row)) << out;
        const double resistance = std::stod(m[1].str());
        EXPECT_GT(resistance, 20.0);
        EXPECT_LT(resistance, 1000.0);
    }
}

}  // namespace
}  // namespace veldar
