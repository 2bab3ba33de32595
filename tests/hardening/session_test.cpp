// The program as a long-running process: killed at any moment during saves it
// leaves the saved file whole, and a session of thousands of designs runs in
// the same memory as one of a hundred.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "files/support.h"
#include "support/binary.h"
#include "support/headless.h"

namespace veldar {
namespace {

using namespace test;

// From the main menu: a design on the TAU path with this lowest frequency,
// calculated with a 200 ohm feeder.
std::string design_keys(int f1) {
    return "D" + std::to_string(f1) + "\n" + std::to_string(f1 * 2) + "\n.5\n.75\n.75\nY\n.9\n.06\n\nC\n\n200\nN\n";
}

// Saves of two designs in turn to one deck, the program killed at random
// moments: the file is always missing (killed before the first save) or one
// of the two decks whole, never empty or torn.
TEST(KilledMidSave, TheSavedFileIsAlwaysOneWholeVersion) {
    InTempDir dir;
    const std::string save = "SN\nsame.nec\nA\nB\nC\nD\n14\n\n";
    std::string versions[2];
    for (int v = 0; v < 2; ++v) {
        ASSERT_EQ(run_veldar_script(std::string(kToMenuInches) + design_keys(10 + v) + save + "QE"), 0);
        versions[v] = file_bytes("same.nec");
        ASSERT_GT(versions[v].size(), 1000u);
        std::filesystem::remove("same.nec");
    }
    ASSERT_NE(versions[0], versions[1]);

    std::string script(kToMenuInches);
    for (int i = 0; i < 30; ++i) script += design_keys(10 + i % 2) + save;
    script += "QE";
    {
        std::ofstream("long.txt", std::ios::binary) << script;
    }
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(start_veldar({"--keys", "long.txt"}).wait(), 0);
    const auto whole_run =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    std::mt19937 rng(12);
    int killed_mid_run = 0;
    for (int round = 0; round < 25; ++round) {
        std::filesystem::remove("same.nec");
        Child c = start_veldar({"--keys", "long.txt"});
        const auto delay = std::chrono::microseconds(rng() % static_cast<unsigned>(whole_run.count() + 1));
        std::this_thread::sleep_for(delay);
        ::kill(c.pid, SIGKILL);
        const int status = c.wait();
        killed_mid_run += WIFSIGNALED(status);
        const std::string now = file_bytes("same.nec");
        EXPECT_TRUE(now == "(missing)" || now == versions[0] || now == versions[1])
            << "round " << round << ": " << now.size() << " bytes";
    }
    EXPECT_GT(killed_mid_run, 12);
}

// A session of thousands of designs entered, calculated, saved, recalled and
// reported (on a printer) takes no more memory than one of a hundred.
TEST(LongSession, MemoryDoesNotGrowWithTheNumberOfDesigns) {
    InTempDir dir;
    auto peak_for = [](int designs) {
        std::string script(kToMenuInches);
        for (int i = 0; i < designs; ++i) {
            const std::string name = "d" + std::to_string(i % 7) + ".lpa";
            script += design_keys(3 + i % 97) + "SL" + name + "\n\nR" + name + "\n\nPP\n";
        }
        script += "QE";
        {
            std::ofstream("session.txt", std::ios::binary) << script;
        }
        // Freed memory is handed back at once under AddressSanitizer too.
        Child c = start_veldar({"--keys", "session.txt"}, false, std::nullopt,
                               {{"VELDAR_LPT1", "/dev/null"}, {"ASAN_OPTIONS", "quarantine_size_mb=0"}});
        long peak_kb = 0;
        EXPECT_EQ(c.wait(&peak_kb), 0);
        return peak_kb;
    };
    const long at_100 = peak_for(100);
    const long at_700 = peak_for(700);
    RecordProperty("peak_kb_100", std::to_string(at_100));
    RecordProperty("peak_kb_700", std::to_string(at_700));
    std::cout << "peak resident memory: " << at_100 << " kB after 100 designs, " << at_700
              << " kB after 700\n";
    EXPECT_LT(at_700, at_100 + at_100 / 4 + 4096);
}

}  // namespace
}  // namespace veldar
