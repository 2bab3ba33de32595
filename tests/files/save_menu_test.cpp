// The S key end to end: the guard, the save menu, the four dialogues and the
// files they leave, failures at the create step and abandoned saves.
#include <gtest/gtest.h>

#include "files/support.h"
#include "support/headless.h"

namespace veldar::test {
namespace {

TEST(SaveMenu, GuardBeforeCalculation) {
    // Parameters entered but not calculated.
    const test::Run r = run_keys("N\nD14\n30\n.75\n.75\n.75\nY\n.9\n.06\n\nS");
    EXPECT_EQ(shown_since_clear(r.transcript),
              " You must calculate the design before you save it.\n"
              " \n"
              "PRESS ENTER TO CONTINUE:");
    EXPECT_TRUE(at_main_menu(run_keys("N\nD14\n30\n.75\n.75\n.75\nY\n.9\n.06\n\nS\n")));
}

TEST(SaveMenu, MenuRowsAndKeys) {
    const test::Run r = run_keys(kCalculatedEleven + "Sx\n{Up}{Esc}");
    EXPECT_EQ(rows(r.screen, 1, 14),
              "\n"
              "                          VELDAR  SAVE  MENU\n"
              "\n"
              "\n"
              "                    Save as VELDAR file          = L\n"
              "\n"
              "                    Save as NEC for Wires file   = W\n"
              "\n"
              "                    Save as AO / MN  file        = A\n"
              "\n"
              "                    Save as NEC-2 (NEC81) file   = N\n"
              "\n"
              "                    Return to Main Menu          = M\n"
              "\n");
    EXPECT_TRUE(at_main_menu(run_keys(kCalculatedEleven + "Sm")));
    EXPECT_EQ(run_keys(kCalculatedEleven + "Sl").answers.SV_s, "l");
    EXPECT_EQ(rows(run_keys(kCalculatedEleven + "Sl").screen, 1, 1), "Saving Design Parameters as VELDAR file.\n");
}

TEST(SaveMenu, DesignParameterFile) {
    InTempDir dir;
    const test::Run r = run_keys(kCalculatedEleven + "SL lp1.lpa \n");  // blanks around the name are trimmed
    EXPECT_EQ(shown_since_clear(r.transcript),
              "Saving Design Parameters as VELDAR file.\n"
              "  \n"
              "ENTER VELDAR FILE NAME (e.g. LP3055.LPA):    lp1.lpa \n"
              "  \n"
              "F1,FH,TAU,SIGMA,BL,N,D(1),L(1), and DIA saved to:   lp1.lpa\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    EXPECT_EQ(file_bytes("lp1.lpa"), fixture("files/eleven.lpa"));
    EXPECT_EQ(names_here(), std::vector<std::string>{"lp1.lpa"});

    // An existing file is replaced; a name without extension is used as typed.
    write_file("LP2", "old contents\r\n");
    run_keys(kCalculatedEleven + "SLLP2\n\n");
    EXPECT_EQ(file_bytes("LP2"), fixture("files/eleven.lpa"));
}

TEST(SaveMenu, NecDeckDialogueAndBothVariants) {
    InTempDir dir;
    // A comment holding a comma is typed in quotes.
    const std::string answers = "11 element LPDA\n\"14-30 MHz, 11 elements\"\nTAU .9 SIGMA .06\nVELDAR test\n14\n";
    const test::Run r = run_keys(kCalculatedEleven + "SNy\nlp.nec\n" + answers);
    EXPECT_EQ(shown_since_clear(r.transcript),
              "Saving Design as NEC input file (commas separating data)\n"
              "  \n"
              "Enter NEC file name ( e.g. LP1330.NEC ):    lp.nec\n"
              "  \n"
              "Enter short description (Comment Line 1):  11 element LPDA\n"
              "Enter frequency range and number of elements (CM):  \"14-30 MHz, 11 elements\"\n"
              "Enter 'TAU' and 'SIGMA' (CM):  TAU .9 SIGMA .06\n"
              "Enter name and date (CE):  VELDAR test\n"
              "Enter Frequency (MHz) for NEC model:  14\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    EXPECT_TRUE(r.transcript.find("\f\nDo you require commas to separate data (Y/N): y\n\f\n") != std::string::npos);
    EXPECT_EQ(file_bytes("lp.nec"), fixture("files/eleven_commas.nec"));
    EXPECT_EQ(r.design.NS, 10);
    EXPECT_TRUE(at_main_menu(run_keys(kCalculatedEleven + "SNy\nlp.nec\n" + answers + "\n")));

    for (const char* no : {"yes", "N", ""}) {
        run_keys(kCalculatedEleven + "SN" + no + "\nsp.nec\n" + answers + "\n");
        EXPECT_EQ(file_bytes("sp.nec"), fixture("files/eleven_spaces.nec")) << no;
    }
}

TEST(SaveMenu, NecWiresDialogueSweptWithTermination) {
    InTempDir dir;
    const test::Run r =
        run_keys(kCalculatedEleven + "SWlp.ant\n11 element LPDA 14-30 MHz\n14\ny\n10\n\n.5\n107.6\n12\n");
    EXPECT_EQ(shown_since_clear(r.transcript),
              "Saving Design as 'NEC for Wires' input file.\n"
              "  \n"
              "Enter NW file name (e.g. LP1330.ANT):    lp.ant\n"
              "Enter short description of LP: 11 element LPDA 14-30 MHz\n"
              "Enter Frequency (MHz): 14\n"
              "Sweep elements forward? (Y/N) y\n"
              "Enter forward sweep angle in degrees:  10\n"
              "A feedline termination is recommended for this design!\n"
              " \n"
              "Add rear termination to antenna? (Y/N)\n"
              "Enter distance between short and rear element (inches):.5\n"
              "Short distance must be positive and greater than 1 inch.\n"
              "Enter distance between short and rear element (inches):107.6\n"
              "Short should be less than one-eigth wavelength at F(1).\n"
              "Enter distance between short and rear element (inches):12\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    EXPECT_EQ(file_bytes("lp.ant"), fixture("files/eleven_wires_swept_terminated.ant"));
    EXPECT_EQ(r.answers.SWEEP_s, "Y");
    EXPECT_EQ(r.answers.NWGND_s, "FREE SPACE SYMMETRIC");
    EXPECT_EQ(r.answers.SHORTD, 12);
}

// Only N and n decline the termination; yes at the sweep question is no sweep.
TEST(SaveMenu, NecWiresAnswers) {
    InTempDir dir;
    const std::string head = kCalculatedEleven + "SWlp.ant\n11 element LPDA 14-30 MHz\n14\n";
    run_keys(head + "yes\nn\n\n");
    EXPECT_EQ(file_bytes("lp.ant"), fixture("files/eleven_wires_plain.ant"));
    for (const char* term : {"no", "Y", "x"}) {
        run_keys(head + "N\n" + term + "\n12\n\n");
        EXPECT_EQ(file_bytes("lp.ant"), fixture("files/eleven_wires_plain_terminated.ant")) << term;
    }
    // The short distance of exactly 1 inch is accepted.
    EXPECT_EQ(run_keys(head + "N\nY\n1\n\n").answers.SHORTD, 1);
}

// A typed line holds at most 255 characters: the rest of what is typed is
// not taken, not echoed and not written.
TEST(SaveMenu, TypedLinesStopAt255Characters) {
    InTempDir dir;
    const std::string typed(300, 'c');
    const test::Run r = run_keys(kCalculatedEleven + "SN\nlp.nec\n" + typed + "\nb\nc\nd\n14\n\n");
    EXPECT_EQ(r.answers.CM1_s, std::string(255, 'c'));
    EXPECT_NE(r.transcript.find("(Comment Line 1):  " + std::string(255, 'c') + "\n"), std::string::npos);
    EXPECT_EQ(file_bytes("lp.nec").substr(0, 4 + 255 + 6), "CM  " + std::string(255, 'c') + "\r\nCM  ");
}

TEST(SaveMenu, AoMnDialogue) {
    InTempDir dir;
    const std::string head = kCalculatedEleven + "SAao.ant\n11 element LPDA 14-30 MHz\n14\n2\n.5\n";
    const test::Run r = run_keys(head + "N\n");
    EXPECT_EQ(shown_since_clear(r.transcript),
              "Saving Design as 'AO - Antenna Optimizer' input file.\n"
              "  \n"
              "Enter AO file name (e.g. LP1330.ANT):    ao.ant\n"
              "Enter short description of LP: 11 element LPDA 14-30 MHz\n"
              "Enter Frequency (MHz): 14\n"
              "Enter feeder center-to-center spacing in inches: 2\n"
              "Enter feeder tubing diameter in inches: .5\n"
              "A feedline termination is recommended for this design!\n"
              " \n"
              "Add rear termination to antenna? (Y/N)N\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    EXPECT_EQ(file_bytes("ao.ant"), fixture("files/eleven_ao.ant"));
    EXPECT_EQ(r.answers.FEEDTD, 0.5f);
    EXPECT_EQ(r.answers.AOGND_s, "FREE SPACE ");
    run_keys(head + "\n12\n\n");
    EXPECT_EQ(file_bytes("ao.ant"), fixture("files/eleven_ao_terminated.ant"));
}

// A name that cannot be created fails right after it is typed: no later
// prompt, nothing written, the main menu.
TEST(SaveMenu, NameThatCannotBeCreated) {
    InTempDir dir;
    std::filesystem::create_directory("adir");
    for (const char* name : {"", "missing/x.lpa", "adir", "adir/", "/dev/null"}) {
        SCOPED_TRACE(name);
        for (const std::string& keys : {"SL" + std::string(name) + "\n", "SW" + std::string(name) + "\n",
                                        "SA" + std::string(name) + "\n", "SN\n" + std::string(name) + "\n"}) {
            const test::Run r = run_keys(kCalculatedEleven + keys);
            EXPECT_TRUE(at_main_menu(r)) << keys;
            EXPECT_EQ(r.transcript.find("Enter short description"), std::string::npos);
            EXPECT_TRUE(r.design.HAVECALC);
        }
    }
    EXPECT_EQ(names_here(), std::vector<std::string>{"adir"});
    EXPECT_TRUE(std::filesystem::is_empty("adir"));
}

// F10 then M (or E and then C) after the name was typed: no file, the earlier
// file of that name untouched, no leftovers, and the next save works.
TEST(SaveMenu, AbandonedSaveKeepsEarlierFile) {
    InTempDir dir;
    write_file("keep.nec", "earlier deck\r\n");
    write_file("keep.ant", "earlier model\r\n");
    const std::string abandons[] = {
        "SN\nkeep.nec\nfirst comment{F10}\nM\n",
        "SN\nkeep.nec\na\nb\nc\nd\n14{F10}\nE\nC",
        "SWkeep.ant\ndesc\n14\nN\nY\n12{F10}\nm\n",
        "SAkeep.ant\ndesc\n14\n2\n.5\n{F1}\n",
        "SAnew.ant\ndesc{F10}\nM\n",
    };
    for (const std::string& keys : abandons) {
        SCOPED_TRACE(keys);
        const test::Run r = run_keys(kCalculatedEleven + keys);
        EXPECT_EQ(names_here(), (std::vector<std::string>{"keep.ant", "keep.nec"}));
        EXPECT_EQ(file_bytes("keep.nec"), "earlier deck\r\n");
        EXPECT_EQ(file_bytes("keep.ant"), "earlier model\r\n");
    }
    const test::Run r = run_keys(kCalculatedEleven + "SN\nkeep.nec\n{F10}\nM\nSLkeep.lpa\n\nSN\nkeep.nec\n" +
                                 "11 element LPDA\n\"14-30 MHz, 11 elements\"\nTAU .9 SIGMA .06\nVELDAR test\n14\n\n");
    EXPECT_TRUE(at_main_menu(r));
    EXPECT_EQ(file_bytes("keep.lpa"), fixture("files/eleven.lpa"));
    EXPECT_EQ(file_bytes("keep.nec"), fixture("files/eleven_spaces.nec"));
}

// A design that cannot be written (a recalled count of 60 elements over the
// table of an earlier calculation names elements beyond the arrays) fails
// after the last answer: the main menu, the earlier file as it was.
// A write refused part-way (here by a file-size limit of 200 bytes, with the
// kernel's signal for it ignored so that the write itself fails).
TEST(SaveMenu, FailureWhileWritingKeepsEarlierFile) {
    InTempDir dir;
    write_file("keep.nec", "earlier deck\r\n");
    test::Run r;
    {
        FileSizeLimit limit(200);
        r = run_keys(kCalculatedEleven + "SN\nkeep.nec\na\nb\nc\nd\n14\n");
    }
    EXPECT_TRUE(at_main_menu(r));
    EXPECT_EQ(file_bytes("keep.nec"), "earlier deck\r\n");
    EXPECT_EQ(names_here(), (std::vector<std::string>{"keep.nec"}));
}

}  // namespace
}  // namespace veldar::test
