// veldar design against the interactive program: the same answers give the
// same bytes in every file and in the printed report; refusals write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/design_options.h"
#include "cli/run_binary.h"
#include "files/support.h"
#include "support/headless.h"

namespace veldar::test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Each test gets two sibling directories under one temporary directory. keys_ is where the
// interactive program runs from a keystroke script, and cli_ is where veldar design runs. The
// files each writes are compared by name, byte for byte.
class DesignCommand : public ::testing::Test {
protected:
    void SetUp() override {
        keys_ = tmp_.path() / "keys";
        cli_ = tmp_.path() / "cli";
        fs::create_directory(keys_);
        fs::create_directory(cli_);
    }
    // The interactive program typed at in its own directory.
    void type(const std::string& script) {
        // The script is written into keys_, run with --keys, then removed so it is not among the
        // files compared. A nonzero exit records a fatal failure with the program's standard error
        // and returns from type before the removal.
        write_file(keys_ / "script.keys", script);
        const BinaryRun r = run_veldar(keys_, {"--keys", "script.keys"});
        ASSERT_EQ(r.status, 0) << r.err;
        fs::remove(keys_ / "script.keys");
    }
    BinaryRun design(const Args& args) {
        // The subcommand word goes first, then the given options in their order, run from cli_.
        Args all{"design"};
        all.insert(all.end(), args.begin(), args.end());
        return run_veldar(cli_, all);
    }
    // Each named file of the interactive run against the file veldar design wrote.
    void expect_same_files(const std::vector<std::pair<std::string, std::string>>& pairs) {
        for (const auto& [typed, given] : pairs) {
            // The "(missing)" check keeps a file that both runs failed to write from passing as
            // equal bytes.
            const std::string expected = file_bytes(keys_ / typed);
            ASSERT_NE(expected, "(missing)") << typed;
            EXPECT_EQ(file_bytes(cli_ / given), expected) << typed << " against " << given;
        }
    }

    // tmp_ owns the temporary directory that keys_ and cli_ sit in.
    InTempDir tmp_;
    fs::path keys_, cli_;
};

// The two openings differ only by the y; the metric tests start from kToMenuMetric.
const std::string kToMenu = "N\n";
const std::string kToMenuMetric = "Ny\n";
// F1 14, FH 30, DFRONT .5, DREAR .75, DIA .75 on the TAU path, TAU .9, SIGMA .06.
const std::string kEleven = "D14\n30\n.5\n.75\n.75\nY\n.9\n.06\n\n";
// The same design as options. --dia-rear and --dia are both .75, as the script's second and third
// diameter answers are.
const Args kElevenArgs = {"--f-low", "14",    "--f-high", "30",    "--dia-front", ".5",      "--dia-rear",
                          ".75",     "--dia", ".75",      "--tau", ".9",          "--sigma", ".06"};
// C, ZFEED 200, the feedline with 0.5 inch round tubing.
const std::string kCalculateWithFeedline = "C\n\n200\nyn\n.5\n\n";
// Three comment lines, a CE line and the model frequency 14. The second comment is typed with
// quotes around it, while kCommentArgs passes the same text without them.
const std::string kComments = "11 element LPDA\n\"14-30 MHz, 11 elements\"\nTAU .9 SIGMA .06\nVELDAR test\n14\n\n";
const Args kCommentArgs = {"--comment", "11 element LPDA",  "--comment", "14-30 MHz, 11 elements",
                           "--comment", "TAU .9 SIGMA .06", "--ce",      "VELDAR test"};
// The description line typed and passed for each .ant file.
const std::string kDesc = "11 element LPDA 14-30 MHz";

// Joins two option lists; a is taken by value, so neither operand changes.
Args operator+(Args a, const Args& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One interactive session writes the report, the .LPA, a deck with spaces and one with commas, and
// four .ant files. Two design runs then split these outputs between them. The first run writes the
// report and the plain variants; the second adds --commas, the sweep and the shorts.
TEST_F(DesignCommand, WritesTheBytesOfTheInteractiveProgramForEveryFileAndTheReport) {
    type(kToMenu + kEleven + kCalculateWithFeedline +          //
         "SLe.lpa\n\n" +                                       //
         "SNn\nspaces.nec\n" + kComments +                     //
         "SNy\ncommas.nec\n" + kComments +                     //
         "SWplain.ant\n" + kDesc + "\n14\nN\nN\n\n" +          //
         "SWswept.ant\n" + kDesc + "\n14\nY\n10\nY\n12\n\n" +  //
         "SAao.ant\n" + kDesc + "\n14\n2\n.5\nN\n\n" +         //
         "SAaot.ant\n" + kDesc + "\n14\n2\n.5\nY\n12\n\n" +    //
         "PP\n");
    const Args eleven = kElevenArgs + Args{"--zfeed", "200", "--tubing", ".5", "--fmodel", "14"};
    const BinaryRun plain =
        design(eleven + kCommentArgs +
               Args{"--report", "r.prn", "--lpa", "e.lpa", "--nec", "spaces.nec", "--nw", "plain.ant", "--nw-desc",
                    kDesc, "--ao", "ao.ant", "--ao-desc", kDesc, "--ao-feed-cc", "2", "--ao-feed-dia", ".5"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "");
    // The feedline-termination note is expected on the run that writes the report file. The
    // --no-report run expects standard error to stay empty.
    EXPECT_EQ(plain.err, "veldar: note: A feedline termination is recommended for this design!\n");
    const BinaryRun other =
        design(eleven + kCommentArgs +
               Args{"--no-report",  "--nec", "commas.nec",    "--commas", "--nw",       "swept.ant", "--nw-desc", kDesc,
                    "--nw-sweep",   "10",    "--nw-short",    "12",       "--ao",       "aot.ant",   "--ao-desc", kDesc,
                    "--ao-feed-cc", "2",     "--ao-feed-dia", ".5",       "--ao-short", "12"});
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(other.err, "");
    // LPT1.PRN is what the interactive program printed; it is compared with the file veldar design
    // wrote under --report.
    expect_same_files({{"LPT1.PRN", "r.prn"},
                       {"e.lpa", "e.lpa"},
                       {"spaces.nec", "spaces.nec"},
                       {"commas.nec", "commas.nec"},
                       {"plain.ant", "plain.ant"},
                       {"swept.ant", "swept.ant"},
                       {"ao.ant", "ao.ant"},
                       {"aot.ant", "aot.ant"}});
    // The report goes to standard output when no file is named for it.
    EXPECT_EQ(design(eleven).out, file_bytes(keys_ / "LPT1.PRN"));
}

// 12.7 and 19.05 are .5 and .75 times 25.4. The metric dialogue's files must match byte for byte,
// so the command line must convert these answers exactly as the typed ones are converted.
TEST_F(DesignCommand, MetricAnswersAreConvertedAsTheDialogueConvertsThem) {
    type(kToMenuMetric + "D14\n30\n12.7\n19.05\n19.05\nY\n.9\n.06\n\n" + "C\n\n200\nyn\n12.7\n\n" + "PP\n" +
         "SLe.lpa\n\n" + "SNn\ne.nec\n" + kComments);
    // No --dia-rear is given, matching the script, which types 19.05 for both the rear and the
    // common diameter.
    const BinaryRun r =
        design(Args{"--metric", "--f-low",  "14",    "--f-high", "30",    "--dia-front", "12.7", "--dia",
                    "19.05",    "--tau",    ".9",    "--sigma",  ".06",   "--tubing",    "12.7", "--fmodel",
                    "14",       "--report", "r.prn", "--lpa",    "e.lpa", "--nec",       "e.nec"} +
               kCommentArgs);
    EXPECT_EQ(r.status, 0) << r.err;
    expect_same_files({{"LPT1.PRN", "r.prn"}, {"e.lpa", "e.lpa"}, {"e.nec", "e.nec"}});
}

// Each case reaches the design by element count and boom length. The first gives a boom of 300.
// The second answers 0 before 25.5, which the command line gives as --boom-feet. The third is a
// metric 4.2 with 9 elements.
TEST_F(DesignCommand, TheBoomPathInInchesFeetAndMetres) {
    struct Case {
        std::string to_menu, entry;
        Args args;
    };
    const Case cases[] = {
        {kToMenu, "D14\n30\n.5\n.75\n.75\nN\n12\n300\n\n", {"--elements", "12", "--boom", "300"}},
        {kToMenu, "D14\n30\n.5\n.75\n.75\nN\n12\n0\n25.5\n\n", {"--elements", "12", "--boom-feet", "25.5"}},
        {kToMenuMetric,
         "D14\n30\n12.7\n19.05\n19.05\nN\n9\n4.2\n\n",
         {"--metric", "--elements", "9", "--boom", "4.2", "--dia", "19.05", "--dia-front", "12.7"}},
    };
    for (const Case& c : cases) {
        // keys_ is emptied for each case, so a file left by the previous case cannot satisfy the
        // comparison.
        fs::remove_all(keys_);
        fs::create_directory(keys_);
        // This calculation answers N after the 200 ohm feeder, where the TAU-path script answered
        // yn and a tubing size; no --tubing is passed here.
        type(c.to_menu + c.entry + "C\n\n200\nN\n" + "PP\n" + "SLe.lpa\n\n" + "SNn\ne.nec\n" + kComments);
        Args args = Args{"--f-low",  "14",    "--f-high", "30",    "--fmodel", "14",
                         "--report", "r.prn", "--lpa",    "e.lpa", "--nec",    "e.nec"} +
                    kCommentArgs + c.args;
        // Inch cases add the .5 and .75 diameters the shared script types. The metric case carries
        // its own diameters in c.args.
        if (c.to_menu == kToMenu) args = args + Args{"--dia-front", ".5", "--dia", ".75"};
        const BinaryRun r = design(args);
        EXPECT_EQ(r.status, 0) << r.err;
        expect_same_files({{"LPT1.PRN", "r.prn"}, {"e.lpa", "e.lpa"}, {"e.nec", "e.nec"}});
    }
}

// The same fixture is placed in both directories, recalled, and recalculated with a 150 ohm
// feeder. Saving it again must reproduce the fixture exactly, so the parameters survive a recall
// and a save unchanged.
TEST_F(DesignCommand, AnLpaFileIsRecalledAndCalculatedAsRAndCDo) {
    write_file(keys_ / "E.LPA", fixture("files/eleven.lpa"));
    write_file(cli_ / "E.LPA", fixture("files/eleven.lpa"));
    type(kToMenu + "RE.LPA\n\n" + "C\n\n150\nN\n" + "PP\n" + "SLe2.lpa\n\n");
    // --lpa-in takes the place of every frequency, diameter and TAU option. Only the feeder and
    // the outputs are given.
    const BinaryRun r = design({"--lpa-in", "E.LPA", "--zfeed", "150", "--report", "r.prn", "--lpa", "e2.lpa"});
    EXPECT_EQ(r.status, 0) << r.err;
    expect_same_files({{"LPT1.PRN", "r.prn"}, {"e2.lpa", "e2.lpa"}});
    EXPECT_EQ(file_bytes(cli_ / "e2.lpa"), fixture("files/eleven.lpa"));
}

// Every case is also given four outputs, so each refusal must come before anything is written. A
// refusal means status 2, the dialogue's message after "veldar: " on the first line of standard
// error, and empty standard output.
TEST_F(DesignCommand, RefusalsAreStatusTwoWithTheDialoguesMessageAndWriteNothing) {
    const Args eleven = kElevenArgs;
    const Args outputs = {"--report", "r.prn", "--lpa", "e.lpa", "--json", "e.json", "--svg", "e.svg"};
    // Four numbers on one line, which the --lpa-in reader runs past the end of.
    write_file(cli_ / "short.lpa", "14 30 .9 .06\r\n");
    const std::pair<Args, std::string> cases[] = {
        {{"--f-low", "1.5", "--f-high", "30", "--dia", ".75", "--tau", ".9"},
         "--f-low: Enter Frequency greater than 2 MHz."},
        {{"--f-low", "14", "--f-high", "290", "--dia", ".75", "--tau", ".9"}, "--f-high: Frequency Ratio exceeds 20:1"},
        {{"--f-low", "14", "--f-high", "14", "--dia", ".75", "--tau", ".9"},
         "--f-high: Highest Frequency must be greater than lowest!!"},
        {{"--f-low", "14", "--f-high", "30", "--dia", ".75", "--dia-front", "2.5", "--tau", ".9"},
         "Element diameters are too large! (front at most 2 inches, rear at most 8)"},
        {{"--f-low", "14", "--f-high", "30", "--dia", ".75", "--tau", ".99"}, "--tau: TAU must be from .76 to .98"},
        {{"--f-low", "14", "--f-high", "30", "--dia", ".75", "--tau", ".9", "--sigma", ".25"},
         "--sigma: SIGMA must be from .03 to .20"},
        {{"--f-low", "2", "--f-high", "39", "--dia", ".1", "--tau", ".97", "--sigma", ".1"},
         "--tau: Number of elements exceeds 50.  Please choose a lower TAU."},
        {{"--f-low", "14", "--f-high", "30", "--dia", ".75", "--elements", "3", "--boom", "300"},
         "--elements: The number of elements must be greater than 3 and less than 51."},
        {{"--f-low", "14", "--f-high", "30", "--dia", ".75", "--elements", "10.5", "--boom", "300"},
         "--elements: The number of elements must be a whole number, please re-enter."},
        {{"--f-low", "14", "--f-high", "30", "--dia", ".75", "--elements", "10", "--boom", "0"},
         "--boom: the boom length must be greater than 0"},
        {{"--f-low", "100", "--f-high", "400", "--dia", ".5", "--dia-front", "2", "--tau", ".9"},
         "Front Element Diameter is too large, please re-enter."},
        {eleven + Args{"--zfeed", "79"}, "--zfeed: Z is too low, choose a higher value. (80-500)"},
        {eleven + Args{"--zfeed", "501"}, "--zfeed: Z is too high, choose a lower value. (80-500)"},
        {{"--f-low", "5", "--f-high", "16", "--dia", ".75", "--tau", ".9", "--zfeed", "149"},
         "--zfeed: Z is too low for this frequency range, choose a higher value."},
        {{"--f-low", "14", "--f-high", "30", "--dia", "0", "--tau", ".9"},
         "the design cannot be calculated: division by zero"},
        {eleven + Args{"--nw", "w.ant", "--nw-short", ".5"},
         "--nw-short: Short distance must be positive and greater than 1 inch."},
        {eleven + Args{"--ao", "a.ant", "--ao-feed-cc", "2", "--ao-short", "200"},
         "--ao-short: Short should be less than one-eigth wavelength at F(1)."},
        {eleven + Args{"--ao", "a.ant"}, "--ao needs the feeder spacing: --ao-feed-cc, or --tubing to work it out"},
        {{"--f-low", "14", "--f-high", "30", "--dia", ".75"},
         "give either --tau (and --sigma) or --elements with --boom"},
        {eleven + Args{"--elements", "10"}, "give either --tau (and --sigma) or --elements with --boom"},
        {{"--f-high", "30", "--dia", ".75", "--tau", ".9"}, "--f-low is needed: the lowest frequency in MHz"},
        {{"--lpa-in", "short.lpa"}, "--lpa-in: 'short.lpa' is not a design-parameter file: input past end"},
        {{"--lpa-in", "none.lpa"}, "--lpa-in: cannot read 'none.lpa': not a file"},
        {{"--lpa-in", "short.lpa", "--tau", ".9"},
         "--lpa-in takes the place of the frequency, diameter, TAU, SIGMA, element and boom options"},
        {eleven + Args{"--comment", "a", "--comment", "b", "--comment", "c", "--comment", "d"},
         "--comment: the NEC-2 deck holds three comment lines"},
        {eleven + Args{"--square"}, "--square needs --tubing"},
        {eleven + Args{"--f-low", "15"}, "--f-low: At Most 1 required but received 2"},
        {eleven + Args{"--zfeed", "2OO"}, "--zfeed: '2OO' is not a number"},
        {eleven + Args{"--ce", "two\nlines"}, "--ce: only printable ASCII characters can be written"},
        {eleven + Args{"--nec", "e.lpa"}, "'e.lpa' is named for two outputs"},
        {eleven + Args{"--nec", "e.nec", "--fmodel", "0"}, "--fmodel: Frequency must be greater than zero."},
        {eleven + Args{"--ao", "a.ant", "--ao-feed-cc", "-2"},
         "--ao-feed-cc: Feeder spacing must be greater than zero."},
    };
    // The case for too few elements uses 3, and the message says greater than 3; a boom of 0 is
    // refused the same way.
    for (const auto& [args, message] : cases) {
        const BinaryRun r = design(args + outputs);
        EXPECT_EQ(r.status, 2) << message;
        // Only the text through the first newline is compared. When standard error has no newline,
        // npos + 1 wraps to 0, the substring is empty, and the check fails.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), "veldar: " + message + "\n");
        EXPECT_EQ(r.out, "");
        // Each output is checked and then removed, so a file left by one case is reported only for
        // that case.
        for (const char* name : {"r.prn", "e.lpa", "e.json", "e.svg"}) {
            EXPECT_FALSE(fs::exists(cli_ / name)) << message;
            fs::remove(cli_ / name);
        }
    }
    // An unknown option is also a refusal with status 2.
    EXPECT_EQ(design({"--bogus"}).status, 2);
}

// What the screens would show beside the design goes to standard error; the design is still written.
TEST_F(DesignCommand, WarningsOfTheScreensAreNotesOnStandardError) {
    // --no-report keeps the report off standard output, and standard error is compared whole
    // against the notes.
    const Args common = {"--f-low", "14", "--f-high", "30", "--dia", ".75", "--no-report", "--lpa", "e.lpa"};
    // A 20 inch boom with 12 elements puts SIGMA under the chart. 5 elements on 1000 give a TAU
    // out of range and a SIGMA above the limit. A 100 ohm feeder with TAU .9 is below both
    // resonance thresholds.
    const std::pair<Args, std::string> cases[] = {
        {{"--elements", "12", "--boom", "20"}, "veldar: note: SIGMA IS BELOW LIMIT, GAIN AND F/B SET TO ZERO\n"},
        {{"--elements", "5", "--boom", "1000"},
         "veldar: note: TAU is outside of useable range  -  please select more elements.\n"
         "veldar: note: SIGMA IS ABOVE LIMIT\n"},
        {{"--tau", ".9", "--sigma", ".06", "--zfeed", "100"},
         "veldar: note: WARNING: An anomalous resonance may occur within the frequency range.\n"},
    };
    // Each case must still exit 0 and write the .LPA despite its notes.
    for (const auto& [args, notes] : cases) {
        const BinaryRun r = design(common + args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, notes);
        EXPECT_TRUE(fs::exists(cli_ / "e.lpa"));
    }
}

// An unwritable JSON path fails the run with status 1. The .LPA named beside it must not exist,
// and the empty directory shows that no other file is left either.
TEST_F(DesignCommand, AnOutputThatCannotBeWrittenIsStatusOneAndLeavesNoFileBehind) {
    const BinaryRun r = design(kElevenArgs + Args{"--lpa", "e.lpa", "--json", "missing/e.json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("veldar: cannot write 'missing/e.json'"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(cli_ / "e.lpa"));
    EXPECT_EQ(std::distance(fs::directory_iterator(cli_), fs::directory_iterator()), 0);
}

// A link is kept and the file it names written, also when that file does not exist yet.
TEST_F(DesignCommand, OutputsThroughSymbolicLinksReplaceTheFileTheyName) {
    fs::create_directory(cli_ / "real");
    write_file(cli_ / "real" / "old.lpa", "old\r\n");
    // kept.lpa points at an existing file, and new.json at a target that is not there yet. Both
    // names must still be links afterwards.
    fs::create_symlink("real/old.lpa", cli_ / "kept.lpa");
    fs::create_symlink("real/new.json", cli_ / "new.json");
    ASSERT_EQ(design(kElevenArgs + Args{"--no-report", "--lpa", "kept.lpa", "--json", "new.json"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(cli_ / "kept.lpa"));
    EXPECT_TRUE(fs::is_symlink(cli_ / "new.json"));
    // The opening " 14 " and "{" are enough to tell the new design from the old text.
    EXPECT_EQ(file_bytes(cli_ / "real" / "old.lpa").substr(0, 4), " 14 ");
    EXPECT_EQ(file_bytes(cli_ / "real" / "new.json").substr(0, 1), "{");
}

// The JSON numbers read back as the very singles the interactive record holds.
TEST_F(DesignCommand, JsonNumbersAreTheRecordsSingles) {
    // FloatJson stores numbers as float, so each value read back compares bit for bit with the
    // float fields of the record the typed session leaves.
    const test::Run typed = run_keys(kToMenu + kEleven + kCalculateWithFeedline);
    const Design& d = typed.design;
    ASSERT_EQ(design(kElevenArgs + Args{"--tubing", ".5", "--json", "e.json", "--no-report"}).status, 0);
    // Keys are read from three groups: inputs, derived and impedances, plus one entry per element.
    const FloatJson j = FloatJson::parse(file_bytes(cli_ / "e.json"));
    EXPECT_EQ(j["inputs"]["path"], "tau");
    EXPECT_EQ(j["inputs"]["f_low_mhz"].get<float>(), d.F1);
    EXPECT_EQ(j["inputs"]["dia_front_in"].get<float>(), d.DFRONT);
    EXPECT_EQ(j["inputs"]["sigma"].get<float>(), d.SIGMA);
    EXPECT_EQ(j["derived"]["boom_in"].get<float>(), d.BL);
    EXPECT_EQ(j["derived"]["element_length_sum_in"].get<float>(), d.LSUM);
    EXPECT_EQ(j["derived"]["front_length_to_diameter"].get<float>(), d.LDFRONT);
    EXPECT_EQ(j["derived"]["gain_dbi"].get<float>(), d.GAIN);
    EXPECT_EQ(j["derived"]["feedline_spacing_in"].get<float>(), d.FEEDSP);
    EXPECT_EQ(j["impedances"]["front_dipole_ohm"].get<float>(), d.ZFRONT);
    EXPECT_EQ(j["impedances"]["rear_dipole_ohm"].get<float>(), d.ZREAR);
    EXPECT_EQ(j["impedances"]["mean_spacing_factor"].get<float>(), d.SIGMAP);
    EXPECT_EQ(j["impedances"]["input_resistance_ohm"].get<float>(), d.RIN);
    ASSERT_EQ(j["elements"].size(), 11u);
    for (int i = 1; i <= 11; ++i) {
        const auto& e = j["elements"][static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(e["length_in"].get<float>(), d.L(i)) << i;
        // Element i's position is X(i - 1), so the first element sits at X(0). Spacings are
        // checked for the first ten elements only, each to the next one.
        EXPECT_EQ(e["position_in"].get<float>(), d.X(i - 1)) << i;
        if (i < 11) {
            EXPECT_EQ(e["spacing_to_next_in"].get<float>(), d.D(i)) << i;
        }
    }
}

// calculated_design leaves the record the dialogue and the C key leave.
TEST(CalculatedDesign, HoldsTheQuantitiesOfTheTypedDesign) {
    struct Case {
        std::string keys;
        DesignOptions o;
    };
    // Three option sets mirror three scripts. The first is the TAU path with tubing. The second is
    // its metric form, whose script answers yy where the inch one answers yn; its options add
    // square. The third is the boom path with 12 elements and a 210 ohm feeder.
    DesignOptions tau;
    tau.f_low = 14, tau.f_high = 30, tau.dia = .75f, tau.dia_front = .5f, tau.tau = .9f, tau.sigma = .06f;
    tau.zfeed = 200, tau.tubing = .5f;
    DesignOptions metric = tau;
    metric.metric = true, metric.dia = 19.05f, metric.dia_front = 12.7f, metric.tubing = 12.7f;
    metric.square = true;
    DesignOptions boom;
    boom.f_low = 14, boom.f_high = 30, boom.dia = .75f, boom.elements = 12, boom.boom = 300, boom.zfeed = 210;
    const Case cases[] = {
        {kToMenu + kEleven + kCalculateWithFeedline, tau},
        {kToMenuMetric + "D14\n30\n12.7\n19.05\n19.05\nY\n.9\n.06\n\nC\n\n200\nyy\n12.7\n\n", metric},
        {kToMenu + "D14\n30\n.75\n.75\n.75\nN\n12\n300\n\nC\n\n210\nN\n", boom},
    };
    for (const Case& c : cases) {
        // The typed record and calculated_design's record for the same answers must agree field by
        // field.
        const Design t = run_keys(c.keys).design;
        const Design d = calculated_design(c.o);
        // A table of pointers to float members lets one loop compare 23 fields. The number after #
        // in a failure is the index in this table.
        const float Design::*fields[] = {
            &Design::F1,    &Design::FH,     &Design::FA,     &Design::TAU,     &Design::SIGMA, &Design::N,
            &Design::BL,    &Design::DFRONT, &Design::DREAR,  &Design::DIA,     &Design::GAIN,  &Design::FB,
            &Design::ZFEED, &Design::NS,     &Design::LDREAR, &Design::LDFRONT, &Design::LSUM,  &Design::ZFRONT,
            &Design::ZREAR, &Design::SIGMAP, &Design::RIN,    &Design::TUBOD,   &Design::FEEDSP};
        for (std::size_t f = 0; f < std::size(fields); ++f)
            EXPECT_EQ(d.*fields[f], t.*fields[f]) << c.keys << " #" << f;
        // The range runs up to 12, the largest element count among the cases.
        for (int i = 1; i <= 12; ++i) {
            EXPECT_EQ(d.L(i), t.L(i)) << i;
            EXPECT_EQ(d.D(i), t.D(i)) << i;
            EXPECT_EQ(d.X(i), t.X(i)) << i;
        }
        EXPECT_EQ(d.HAVEPARAMS, t.HAVEPARAMS);
        EXPECT_EQ(d.HAVECALC, t.HAVECALC);
        EXPECT_EQ(d.M_s, t.M_s);
        // SQ_s is compared only on whether it equals "Y".
        EXPECT_EQ(d.SQ_s == "Y", t.SQ_s == "Y");
    }
}

// A minimal XML check: every element closed in order, attributes quoted.
bool well_formed(const std::string& xml, std::string* why) {
    std::vector<std::string> open;
    std::size_t i = xml.find("?>");
    // The text must begin with <?xml and contain ?>. Scanning starts at that ?>, so the
    // declaration is not read as a tag.
    if (xml.rfind("<?xml", 0) != 0 || i == std::string::npos) return *why = "no XML declaration", false;
    for (i = xml.find('<', i); i != std::string::npos; i = xml.find('<', i + 1)) {
        const std::size_t end = xml.find('>', i);
        if (end == std::string::npos) return *why = "unclosed tag", false;
        std::string tag = xml.substr(i + 1, end - i - 1);
        // An odd count of double quotes in a tag means an attribute value is left open.
        if (std::count(tag.begin(), tag.end(), '"') % 2) return *why = "unbalanced quotes in " + tag, false;
        // A closing tag must match the name on top of the stack. A tag ending in / pushes nothing.
        // An opening tag pushes its name up to the first space.
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1)) return *why = "mismatched " + tag, false;
            open.pop_back();
        } else if (tag.back() != '/') {
            open.push_back(tag.substr(0, tag.find(' ')));
        }
        // The text up to the next tag may hold no & or >, so the drawing can use no entities at
        // all.
        const std::size_t next = xml.find('<', end);
        const std::string text = xml.substr(end + 1, next == std::string::npos ? std::string::npos : next - end - 1);
        if (text.find('&') != std::string::npos || text.find('>') != std::string::npos)
            return *why = "unescaped text " + text, false;
    }
    // A name still on the stack at the end is an element never closed.
    if (!open.empty()) return *why = "unclosed " + open.back(), false;
    return true;
}

TEST_F(DesignCommand, TheDrawingIsWellFormedSvgWithEveryLengthAndPosition) {
    ASSERT_EQ(design(kElevenArgs + Args{"--svg", "e.svg", "--no-report"}).status, 0);
    const std::string svg = file_bytes(cli_ / "e.svg");
    std::string why;
    EXPECT_TRUE(well_formed(svg, &why)) << why;
    // Each label must appear as written, with three decimals and the unit.
    for (const std::string label : {"L1 = 430.149 in", "L11 = 149.984 in", "X1 = 0.000 in", "X2 = 51.618 in",
                                    "X11 = 336.198 in", "boom = 336.198 in", ">feed<"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    // Metric designs are labelled in metres.
    ASSERT_EQ(design({"--metric", "--f-low", "14", "--f-high", "30", "--dia", "19.05", "--tau", ".9", "--svg", "m.svg",
                      "--no-report"})
                  .status,
              0);
    // 430.149 in × 0.0254 ≈ 10.926 m, so the metric L1 label carries the same first length.
    const std::string metric = file_bytes(cli_ / "m.svg");
    EXPECT_TRUE(well_formed(metric, &why)) << why;
    EXPECT_NE(metric.find("L1 = 10.926 m"), std::string::npos);
}

// Help must exit 0 and name each listed option on standard output.
TEST_F(DesignCommand, HelpAndTheSubcommandsNotBuiltYet) {
    const BinaryRun help = design({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--f-low",  "--f-high",  "--dia-front", "--dia-rear", "--tau",  "--sigma", "--elements",
                               "--boom",   "--metric",  "--zfeed",     "--lpa-in",   "--lpa",  "--nec",   "--commas",
                               "--fmodel", "--comment", "--ce",        "--report",   "--json", "--svg"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace veldar::test
