// The R key end to end: the listing, reading a file back, and the failures
// that return to the main menu with the values read so far.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "files/lpa_listing.h"
#include "files/support.h"
#include "support/headless.h"
#include "support/record.h"

namespace veldar::test {
namespace {

constexpr std::string_view kPrompt = "Enter LPA filename (and path) to recall:";

TEST(LpaListing, CellsOfEighteenColumnsFourToARow) {
    DirectoryListing l;
    l.directory = "/home/user/antennas";
    l.names = {"A.LPA", "LP3055.LPA", "b.lpa", "c.Lpa", "LONGER_NAME.LPA"};
    l.free_bytes = 123456789;
    const std::vector<std::string> expected = {
        "/home/user/antennas",
        "A       .LPA      LP3055  .LPA      b       .lpa      c       .Lpa      ",
        "LONGER_NAME.LPA      ",
        " 1.234568E+08 Bytes free",
    };
    EXPECT_EQ(lpa_listing_rows(l), expected);
    l.names.clear();
    l.free_bytes = 1048576;
    EXPECT_EQ(lpa_listing_rows(l), (std::vector<std::string>{"/home/user/antennas", " 1048576 Bytes free"}));
}

// Save, enter another design, recall: the nine values come back, both
// diameters are DIA, the title is the typed name, HAVECALC is left as it was.
TEST(Recall, RestoresWhatWasSaved) {
    InTempDir dir;
    const std::string other = "D10\n20\n.5\n1\n.6\nY\n.85\n.1\n\n";
    const test::Run r = run_keys(kCalculatedEleven + "SLlp1.lpa\n\n" + other + "Rlp1.lpa\n");
    Design saved = eleven_element_design();
    saved.L(1) = 430.1486f;  // as written, to seven digits
    const Design& d = r.design;
    EXPECT_EQ(lpa_values(d), lpa_values(saved));
    EXPECT_EQ(d.DFRONT, 0.75f);
    EXPECT_EQ(d.DREAR, 0.75f);
    EXPECT_EQ(d.TITLE_s, "lp1.lpa");
    EXPECT_TRUE(d.HAVEPARAMS);
    EXPECT_FALSE(d.HAVECALC);  // cleared by the new entry, not set by the recall
    EXPECT_EQ(d.FA, 26.0f);    // not in the file: the other design's value stays

    const std::string screen = shown_since_clear(r.transcript);
    const auto listing = screen.substr(0, screen.find(kPrompt));
    EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), dir.path().string() + "\n");
    EXPECT_NE(listing.find("\nlp1     .lpa      \n"), std::string::npos) << listing;
    EXPECT_EQ(screen.substr(screen.find(kPrompt)),
              "Enter LPA filename (and path) to recall:lp1.lpa\n"
              "Finished recalling parameters.\n"
              "  \n"
              "PRESS ENTER TO RETURN TO MAIN MENU");
    EXPECT_TRUE(at_main_menu(run_keys(kCalculatedEleven + "SLlp1.lpa\n\nRlp1.lpa\n\n")));
}

// A recall right after a calculation keeps HAVECALC: the S key stays open.
TEST(Recall, TakesPathsAsTyped) {
    InTempDir dir;
    std::filesystem::create_directory("sub");
    write_file("a.LPA", " 1  2  3  4  5  6  7  8  9 \r\n");
    write_file("sub/other", "10,20,.9,.05,240.5,12,20.5,450.25,.5");
    const test::Run r = run_keys(kCalculatedEleven + "Rsub/other\n");
    EXPECT_EQ(r.design.F1, 10);
    EXPECT_EQ(r.design.DIA, 0.5f);
    EXPECT_EQ(r.design.TITLE_s, "sub/other");
    const test::Run abs = run_keys(std::string(kToMenuInches) + "R" + (dir.path() / "a.LPA").string() + "\n");
    EXPECT_EQ(abs.design.DIA, 9);
    EXPECT_TRUE(abs.design.HAVEPARAMS);
}

// The element table belongs to the design it was calculated for. After C on
// the 11-element design, a recalled 14-element design is not saved or drawn
// with the old table (a deck with GW 12 to 14 all zeros, a drawing of two
// designs at once): the save and layout keys show their guards until C. A
// recall that fails keeps the calculated design as it was.
TEST(Recall, SuccessNeedsANewCalculationBeforeSaveOrLayout) {
    InTempDir dir;
    write_file("fourteen.lpa", " 14  30  .93  .06  336.2  14  51.6  430.1  .75 \r\n");
    const test::Run r = run_keys(kCalculatedEleven + "Rfourteen.lpa\n\nS");
    EXPECT_EQ(r.design.N, 14);
    EXPECT_TRUE(r.design.HAVEPARAMS);
    EXPECT_FALSE(r.design.HAVECALC);
    EXPECT_EQ(rows(r.screen, 1, 4),
              " You must calculate the design before you save it.\n\nPRESS ENTER TO CONTINUE:\n\n");

    const test::Run layout = run_keys(kCalculatedEleven + "Rfourteen.lpa\n\nPL");
    EXPECT_EQ(rows(layout.screen, 1, 1), " You must calculate the design before you view it.\n");
    EXPECT_EQ(layout.shapes, "");

    // C on the recalled design: the same deck as from a fresh start.
    const std::string calculate_and_save = "C\n\n200\nN\nSN\nlp.nec\na\nb\nc\nd\n14\n\n";
    run_keys(std::string(kToMenuInches) + "Rfourteen.lpa\n\n" + calculate_and_save);
    const std::string fresh = file_bytes("lp.nec");
    ASSERT_NE(fresh.find("\r\nGW 14  15 "), std::string::npos);
    EXPECT_TRUE(at_main_menu(run_keys(kCalculatedEleven + "Rfourteen.lpa\n\n" + calculate_and_save)));
    EXPECT_EQ(file_bytes("lp.nec"), fresh);

    for (const char* failing : {"missing.lpa\n", "short.lpa\n"}) {
        write_file("short.lpa", " 14  30  .9 \r\n");
        const test::Run kept = run_keys(kCalculatedEleven + "R" + failing);
        EXPECT_TRUE(kept.design.HAVECALC) << failing;
        EXPECT_TRUE(at_main_menu(kept)) << failing;
    }
}

TEST(Recall, NoLpaFileHereReturnsWithoutThePrompt) {
    InTempDir dir;
    write_file("notes.txt", "1 2 3 4 5 6 7 8 9");
    write_file("x.lpa.bak", "1 2 3 4 5 6 7 8 9");
    std::filesystem::create_directory("dir.lpa");
    const test::Run r = run_keys(std::string(kToMenuInches) + "RR");
    EXPECT_TRUE(at_main_menu(r));
    EXPECT_EQ(r.transcript.find(kPrompt), std::string::npos);
    EXPECT_EQ(r.design.TITLE_s, " Untitled Design ");
}

// A missing file, an early end or an item that is not a number: the main
// menu; the typed name is the title, values read so far stay, and the
// diameters and HAVEPARAMS are not touched.
TEST(Recall, FailuresKeepWhatWasRead) {
    InTempDir dir;
    write_file("short.lpa", " 14  30  .9 \r\n");
    write_file("text.lpa", " 14  30 abc .06 ");
    ASSERT_EQ(::mkfifo("pipe.lpa", 0600), 0);  // nothing ever writes to it
    struct Case {
        const char* name;
        float f1, fh, tau;
    } cases[] = {{"missing.lpa", 0, 0, 0}, {"short.lpa", 14, 30, 0.9f}, {"text.lpa", 14, 30, 0}, {"", 0, 0, 0},
                 {".", 0, 0, 0},           {"pipe.lpa", 0, 0, 0},       {"/dev/zero", 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::Run r = run_keys(std::string(kToMenuInches) + "R" + c.name + "\n");
        EXPECT_TRUE(at_main_menu(r));
        EXPECT_EQ(r.design.TITLE_s, c.name);
        EXPECT_EQ(r.design.F1, c.f1);
        EXPECT_EQ(r.design.FH, c.fh);
        EXPECT_EQ(r.design.TAU, c.tau);
        EXPECT_EQ(r.design.SIGMA, 0);
        EXPECT_EQ(r.design.DFRONT, 0);
        EXPECT_FALSE(r.design.HAVEPARAMS);
    }
    // The same again in one run: each recall fails the same way.
    EXPECT_TRUE(at_main_menu(run_keys(std::string(kToMenuInches) + "Rmissing.lpa\nRmissing.lpa\n")));
}

}  // namespace
}  // namespace veldar::test
