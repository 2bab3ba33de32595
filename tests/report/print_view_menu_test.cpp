// The P key end to end: the guard, the menu, the report on both printers and
// on the screen, and printers that fail.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>

#include "design/calc_scripts.h"
#include "support/headless.h"
#include "support/record.h"

namespace veldar {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Points both printers at files of a fresh directory for the length of a test.
class Printers : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/veldar-printers-XXXXXX";
        dir_ = ::mkdtemp(name);
        route("VELDAR_LPT1", lpt1());
        route("VELDAR_LPT2", lpt2());
    }
    void TearDown() override {
        ::unsetenv("VELDAR_LPT1");
        ::unsetenv("VELDAR_LPT2");
        fs::remove_all(dir_);
    }
    static void route(const char* variable, const std::string& destination) {
        ::setenv(variable, destination.c_str(), 1);
    }
    std::string lpt1() const { return (dir_ / "lpt1.prn").string(); }
    std::string lpt2() const { return (dir_ / "lpt2.prn").string(); }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    fs::path dir_;
};

// The 11-element design calculated with ZFEED 200 and 0.5 inch (12.7 mm) round tubing.
const std::string kCalculatedInches = std::string(kToMenuInches) + std::string(kElevenElementsInches) +
                                      std::string(kCalculateToFeeder) + "200\nyn\n.5\n\n";
const std::string kCalculatedMetric = std::string(kToMenuMetric) + std::string(kElevenElementsMetric) +
                                      std::string(kCalculateToFeeder) + "200\nyn\n12.7\n\n";

// A 25-row dump holding the given rows and blank rows elsewhere.
std::string screen_of(std::initializer_list<std::pair<int, std::string>> given) {
    std::string rows[25];
    for (const auto& [n, text] : given) rows[n - 1] = text;
    std::string out;
    for (const std::string& r : rows) out += r + "\n";
    return out;
}

const char* const kMenu[] = {
    "", "                Print Design on LPT1          = P", "", "                Print Design on LPT2          = A",
    "", "                View Design on Screen         = V", "", "                View Layout on Screen         = L",
    "", "                Return to Main Menu           = M",
};

std::string menu_screen(std::string_view row11 = "", std::string_view row12 = "") {
    std::string out;
    for (const char* row : kMenu) out += std::string(row) + "\n";
    out += std::string(row11) + "\n" + std::string(row12) + "\n";
    return out + std::string(13, '\n');
}

std::string without_feedline_block(std::string report) {
    for (const std::string line : {"Feedline tubing O.D. =  .5  inches\r\n", "Feedline spacing = 1.371 inches\r\n"})
        report.erase(report.find(line), line.size());
    return report;
}

TEST_F(Printers, GuardWithoutParameters) {
    const test::Run r = run_keys(std::string(kToMenuInches) + "P");
    EXPECT_EQ(r.screen, screen_of({{1, " You must enter design parameters first."}, {4, " PRESS ENTER TO CONTINUE:"}}));
    EXPECT_EQ(r.transcript.substr(r.transcript.rfind('\f')),
              "\f\n You must enter design parameters first.\n \n \n PRESS ENTER TO CONTINUE:");
    EXPECT_TRUE(at_main_menu(run_keys(std::string(kToMenuInches) + "P\n")));
    EXPECT_FALSE(fs::exists(lpt1()));
}

TEST_F(Printers, MenuIgnoresOtherKeysAndMReturns) {
    const std::string keys = std::string(kToMenuInches) + std::string(kElevenElementsInches) + "Px{Up}\n9";
    const test::Run r = run_keys(keys);
    EXPECT_EQ(r.screen, menu_screen());
    const test::Run back = run_keys(keys + "m");
    EXPECT_TRUE(at_main_menu(back));
    EXPECT_FALSE(back.design.HAVECALC);
}

TEST_F(Printers, ReportOnLpt1InInches) {
    const test::Run r = run_keys(kCalculatedInches + "PP");
    EXPECT_EQ(read(lpt1()), fixture("report/eleven_elements_inches.prn"));
    EXPECT_EQ(r.screen, menu_screen("Printing job complete!", "PRESS ENTER TO CONTINUE:"));
    EXPECT_TRUE(at_main_menu(run_keys(kCalculatedInches + "PP\n")));
    EXPECT_FALSE(fs::exists(lpt2()));
}

TEST_F(Printers, ReportOnLpt2InMetresIsAppended) {
    const test::Run r = run_keys(kCalculatedMetric + "PA\nPa\n");
    const std::string once = fixture("report/eleven_elements_metric.prn");
    EXPECT_EQ(read(lpt2()), once + once);
    EXPECT_TRUE(at_main_menu(r));
}

TEST_F(Printers, ReportAfterEntryAloneAsksTheFeederImpedanceOnce) {
    // No calculation and no feedline utility: the report computes everything and asks for ZFEED.
    const std::string keys = std::string(kToMenuInches) + std::string(kElevenElementsInches) + "PP200\n";
    const test::Run r = run_keys(keys);
    EXPECT_EQ(read(lpt1()), without_feedline_block(fixture("report/eleven_elements_inches.prn")));
    EXPECT_EQ(r.screen, screen_of({{1, "Printing job complete!"}, {2, "PRESS ENTER TO CONTINUE:"}}));
    EXPECT_TRUE(r.design.HAVECALC);
    EXPECT_EQ(r.design.ZFEED, 200.0f);
    const std::string question = "Enter characteristic impedance of LP feedline:";
    const auto first = r.transcript.find(question);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(r.transcript.find(question, first + 1), std::string::npos);
    EXPECT_EQ(r.transcript.substr(first + question.size(), 6), "200\n\f\n");  // cleared after the answer
}

TEST_F(Printers, ScreenReportPausesTwice) {
    const test::Run r = run_keys(kCalculatedInches + "PV\n\n");
    // The transcript since V cleared the screen: the report with screen line ends and the pauses.
    std::string expected = fixture("report/eleven_elements_inches.prn");
    for (auto at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n", at))
        expected.replace(at, 2, "\n");
    const std::string pause = "PRESS ENTER TO CONTINUE:\n";
    expected.insert(expected.find("Characteristic Z"), pause);
    expected.insert(expected.find("  \n  \nL( 1 )") + 3, pause);
    expected += "Printing job complete!\nPRESS ENTER TO CONTINUE:";
    EXPECT_EQ(r.transcript.substr(r.transcript.rfind("\f\n") + 2), expected);
    EXPECT_EQ(r.screen.substr(r.screen.find("Printing")),
              "Printing job complete!\nPRESS ENTER TO CONTINUE:\n");  // scrolled to the bottom
    EXPECT_FALSE(fs::exists(lpt1()));
}

TEST_F(Printers, PipedToACommand) {
    route("VELDAR_LPT2", "|dd status=none of=" + (dir_ / "piped").string());
    run_keys(kCalculatedInches + "PA\n");
    EXPECT_EQ(read((dir_ / "piped").string()), fixture("report/eleven_elements_inches.prn"));
}

// A printer that cannot be opened, refuses a write, refuses the last write
// when it is closed (/dev/full), cannot be started, stops reading, or reads
// everything and then ends badly: no word of success, the main menu, the
// record as it was. A working printer, for contrast, does report success.
TEST_F(Printers, FailingPrinterReturnsToTheMenuWithTheRecordUnchanged) {
    const test::Run before = run_keys(kCalculatedInches);
    constexpr std::string_view kComplete = "Printing job complete!";
    ASSERT_NE(run_keys(kCalculatedInches + "PP").transcript.find(kComplete), std::string::npos);
    for (const std::string destination :
         {"/no/such/dir/lpt1.prn", "/dev/full", "|veldar-no-such-command", "|false", "|sh -c cat>/dev/null;false"}) {
        route("VELDAR_LPT1", destination);
        const test::Run r = run_keys(kCalculatedInches + "PP");
        EXPECT_EQ(r.transcript.find(kComplete), std::string::npos) << destination;
        EXPECT_TRUE(at_main_menu(r)) << destination;
        EXPECT_EQ(test::record_numbers(r.design), test::record_numbers(before.design)) << destination;
    }
}

}  // namespace
}  // namespace veldar

namespace veldar {
namespace {

// A fractional element count from the boom path names a front element the
// report's loops never compute: the report refuses it, prints nothing, and the
// record keeps its count as typed.
TEST_F(Printers, FractionalElementCountIsRefusedBeforeAnythingIsPrinted) {
    const std::string keys = std::string(test::kToMenuInches) + "D14\n30\n.5\n.75\n.75\nN\n5.5\n336\n\nPP";
    const test::Run r = test::run_keys(keys);
    EXPECT_EQ(test::rows(r.screen, 11, 14),
              " The number of elements must be a whole number, please re-enter.\n"
              "\n"
              "Press 'ENTER' to return to Main Menu:\n"
              "\n");
    EXPECT_FALSE(fs::exists(lpt1()));
    EXPECT_EQ(r.design.N, 5.5f);
    EXPECT_FALSE(r.design.HAVECALC);
}

}  // namespace
}  // namespace veldar
