// A model that no engine can run is never written: the model frequency and
// the feeder spacing are refused at zero and below, and asked again.
#include <gtest/gtest.h>

#include <string>

#include "files/support.h"
#include "support/headless.h"

namespace veldar {
namespace {

using namespace test;

TEST(ModelPrompts, NecDeckFrequencyOfZeroOrBelowIsAskedAgain) {
    InTempDir dir;
    const std::string answers = "11 element LPDA\n\"14-30 MHz, 11 elements\"\nTAU .9 SIGMA .06\nVELDAR test\n";
    const test::Run r = run_keys(kCalculatedEleven + "SNy\nlp.nec\n" + answers + "0\n-5\n14\n");
    EXPECT_EQ(shown_since_clear(r.transcript),
              "Saving Design as NEC input file (commas separating data)\n"
              "  \n"
              "Enter NEC file name ( e.g. LP1330.NEC ):    lp.nec\n"
              "  \n"
              "Enter short description (Comment Line 1):  11 element LPDA\n"
              "Enter frequency range and number of elements (CM):  \"14-30 MHz, 11 elements\"\n"
              "Enter 'TAU' and 'SIGMA' (CM):  TAU .9 SIGMA .06\n"
              "Enter name and date (CE):  VELDAR test\n"
              "Enter Frequency (MHz) for NEC model:  0\n"
              "Frequency must be greater than zero.\n"
              "Enter Frequency (MHz) for NEC model:  -5\n"
              "Frequency must be greater than zero.\n"
              "Enter Frequency (MHz) for NEC model:  14\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    EXPECT_EQ(file_bytes("lp.nec"), fixture("files/eleven_commas.nec"));
    EXPECT_EQ(r.answers.FMODEL, 14);
}

// The same refusal at the other model prompts: each row types a bad value
// (an empty line is zero) before the good one and gets the file of the good one.
TEST(ModelPrompts, EveryModelPromptRefusesZeroAndBelow) {
    InTempDir dir;
    struct Case {
        std::string keys, file, fixture_name, refusal;
    };
    const std::string desc = "11 element LPDA 14-30 MHz\n";
    const Case cases[] = {
        {"SWlp.ant\n" + desc + "\n14\nyes\nn\n\n", "lp.ant", "files/eleven_wires_plain.ant",
         "Frequency must be greater than zero.\n"},
        {"SAao.ant\n" + desc + "-0.001\n14\n2\n.5\nN\n\n", "ao.ant", "files/eleven_ao.ant",
         "Frequency must be greater than zero.\n"},
        {"SAao.ant\n" + desc + "14\n0\n-2\n2\n.5\nN\n\n", "ao.ant", "files/eleven_ao.ant",
         "Feeder spacing must be greater than zero.\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(c.file);
        const test::Run r = run_keys(kCalculatedEleven + c.keys);
        EXPECT_TRUE(at_main_menu(r)) << c.keys;
        EXPECT_NE(r.transcript.find(c.refusal), std::string::npos) << c.keys;
        EXPECT_EQ(file_bytes(c.file), fixture(c.fixture_name)) << c.keys;
    }
}

}  // namespace
}  // namespace veldar
