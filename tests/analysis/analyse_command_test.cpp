// veldar analyse end to end: published reference models run as decks, and
// bad decks and options, each with its exit status and message, never
// leaving a temporary file behind.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "support/headless.h"

namespace veldar::test {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh directory under /tmp with an empty tmp subdirectory that every run
// receives as TMPDIR, so any file a run leaves there shows up in temp_left.
class AnalyseCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/veldar-analyse-XXXXXX";
        // mkdtemp rewrites the XXXXXX in tmpl itself, so tmpl then holds the created path.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::create_directory(dir_ / "tmp");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        // Reads the whole file as bytes; a file that cannot be opened gives an empty string, so a
        // missing output compares as "".
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the next run reads it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Runs `veldar analyse ARGS` in the test directory with its own TMPDIR
    // (and `env` before it); returns the exit status.
    int analyse(const std::string& args, const std::string& env = "") const {
        // Paths are single-quoted, but args and env are not, so the shell splits them into words.
        // Standard output and error go to out.txt and err.txt in the test directory.
        const std::string cmd = "cd '" + dir_.string() + "' && env TMPDIR='" + (dir_ / "tmp").string() + "' " + env +
                                " '" VELDAR_BINARY "' analyse " + args + " >out.txt 2>err.txt";
        const int st = std::system(cmd.c_str());
        // A run ended by a signal gives -1, which matches no expected status.
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    bool temp_left() const { return !fs::is_empty(dir_ / "tmp"); }

    fs::path dir_;
};

// The values of one CSV data row, by column name.
std::map<std::string, double> csv_row(const std::string& csv, std::size_t row) {
    // The first line is the header, and row 0 is the line right after it. Columns pair up by
    // position until either line runs out, and std::stod throws on a cell that is not a number.
    std::istringstream in(csv);
    std::string header, line;
    std::getline(in, header);
    for (std::size_t i = 0; i <= row; ++i) std::getline(in, line);
    std::map<std::string, double> values;
    std::istringstream h(header), l(line);
    std::string name, value;
    while (std::getline(h, name, ',') && std::getline(l, value, ',')) values[name] = std::stod(value);
    return values;
}

// Two published models, each with its own tolerances: for each frequency point the CSV row must
// match the published impedance, gain and front-to-back.
TEST_F(AnalyseCommand, PublishedReferenceModels) {
    struct Point {
        double freq_mhz, r, x, gain_dbi, fb_db;  // published
    };
    struct Model {
        const char* fixture;
        const char* sweep;
        std::vector<Point> points;
        double z_tolerance, gain_tolerance, fb_tolerance;
    };
    const Model models[] = {
        // The 12-element log-periodic array of the NEC-2 user's guide (example 5), rebuilt from its
        // published geometry: 50-ohm crossed boom lines, a 50-ohm termination behind the longest
        // element, 5 to 9 segments per element. The published listing gives 42.33 - j0.45 ohms and a
        // directive gain of 9.75 dBi at an efficiency of 91.11 % (the termination takes the rest): a
        // power gain of 9.35 dBi; the back, 180 degrees round, is 28.09 dB down.
        {"analysis/nec2_example5.nec", "", {{46.29, 42.33, -0.45, 9.35, 28.09}}, 1.0, 0.2, 1.0},
        // The 35-55 MHz log-periodic example published with xnec2c, with the figures of its published
        // sweep (examples/data/35-55MHz_logper.csv): the same array remodelled with 9 to 17 segments
        // per element, aluminium-like wire (LD 5, 3.7e7 S/m) and the structure moved by a GM card.
        {"analysis/xnec2c_35_55mhz_logper.nec",
         "--from 35 --to 55 --steps 3",
         {{35, 45.003, -1.326, 9.935, 24.98}, {45, 40.974, -3.313, 9.523, 26.71}, {55, 51.960, -12.144, 9.016, 24.45}},
         0.5,
         0.1,
         0.5},
    };
    // Both models write to the same output names, so each run replaces the last one's files. The
    // out.txt checked after the loop therefore holds the 35-55 MHz model's table.
    for (const Model& m : models) {
        SCOPED_TRACE(m.fixture);
        write("model.nec", fixture(m.fixture));
        ASSERT_EQ(analyse(std::string("model.nec ") + m.sweep + " --csv out.csv --s1p out.s1p --json out.json"), 0)
            << read("err.txt");
        const std::string csv = read("out.csv");
        // The CSV header must be exactly this column list, in this order.
        EXPECT_EQ(csv.substr(0, csv.find('\n')), "freq_mhz,r_ohm,x_ohm,swr,gain_dbi,fb_db,realized_gain_dbi,fr_db");
        for (std::size_t i = 0; i < m.points.size(); ++i) {
            const Point& p = m.points[i];
            SCOPED_TRACE(p.freq_mhz);
            const auto row = csv_row(csv, i);
            EXPECT_DOUBLE_EQ(row.at("freq_mhz"), p.freq_mhz);
            EXPECT_NEAR(row.at("r_ohm"), p.r, m.z_tolerance);
            EXPECT_NEAR(row.at("x_ohm"), p.x, m.z_tolerance);
            EXPECT_NEAR(row.at("gain_dbi"), p.gain_dbi, m.gain_tolerance);
            EXPECT_NEAR(row.at("fb_db"), p.fb_db, m.fb_tolerance);
        }
        // This is the Touchstone option line: MHz, S-parameters as real and imaginary parts,
        // 50-ohm reference. It is searched for after a newline, so it is not the file's first
        // line.
        EXPECT_NE(read("out.s1p").find("\n# MHZ S RI R 50\n"), std::string::npos);
        EXPECT_NE(read("out.json").find("\"r_ohm\""), std::string::npos);
        EXPECT_FALSE(temp_left());
    }
    // In its 35 MHz row, 45.003 - j1.326 against 50 ohms gives |Γ| about 0.054 and an SWR of about
    // 1.115, shown as 1.12.
    EXPECT_NE(read("out.txt").find("\n   35.0000     45.00     -1.33    1.12    9.94"), std::string::npos)
        << read("out.txt");
}

// The 11-element design of F1 14, FH 30, all diameters .75, TAU .9, SIGMA .06, ZFEED 200.
constexpr const char* kElevenElements = "--f-low 14 --f-high 30 --dia .75 --tau .9 --sigma .06 --zfeed 200";

// A design given by options is analysed with --as-saved at its lowest frequency, 14 MHz, as a
// single step.
TEST_F(AnalyseCommand, TheDesignAsSavedAtItsLowestFrequency) {
    ASSERT_EQ(analyse(std::string(kElevenElements) + " --as-saved --from 14 --to 14 --steps 1 --csv out.csv"), 0)
        << read("err.txt");
    const auto row = csv_row(read("out.csv"), 0);
    // nec2c 1.3 gives 150.14 - j10.28 ohms, 6.52 dBi forward and 14.77 dB front-to-back.
    EXPECT_NEAR(row.at("r_ohm"), 150.0, 3.0);
    EXPECT_NEAR(row.at("x_ohm"), -10.0, 3.0);
    EXPECT_NEAR(row.at("gain_dbi"), 6.5, 0.2);
    EXPECT_NEAR(row.at("fb_db"), 15.0, 1.0);
    // The chart estimate beside them; SWR against the design's input resistance.
    EXPECT_EQ(row.at("chart_gain_dbi"), 7.0);
    EXPECT_EQ(row.at("chart_fb_db"), 20.0);
    const std::string table = read("out.txt");
    // The SWR reference is the design's input resistance, 112.49 ohms for this design.
    EXPECT_NE(table.find("SWR against 112.49 ohms"), std::string::npos) << table;
    EXPECT_NE(table.find("chart estimate: gain 7.00 dBi, front-to-back 20.00 dB"), std::string::npos) << table;
    EXPECT_EQ(read("err.txt"), "");
    EXPECT_FALSE(temp_left());
}

// Five steps from 44 to 48 include both ends, so the rows fall 1 MHz apart, and three jobs must
// give byte for byte the CSV of one.
TEST_F(AnalyseCommand, SweepSplitAcrossJobsMergesInFrequencyOrder) {
    write("model.nec", fixture("analysis/nec2_example5.nec"));
    ASSERT_EQ(analyse("model.nec --from 44 --to 48 --steps 5 --jobs 3 --csv three.csv"), 0) << read("err.txt");
    ASSERT_EQ(analyse("model.nec --from 44 --to 48 --steps 5 --jobs 1 --csv one.csv"), 0) << read("err.txt");
    EXPECT_EQ(read("three.csv"), read("one.csv"));
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(csv_row(read("one.csv"), i).at("freq_mhz"), 44.0 + static_cast<double>(i));
    // Numbers keep their point in a decimal-comma locale.
    ASSERT_EQ(analyse("model.nec --jobs 1 --csv de.csv --plot de.svg", "LC_ALL=de_DE.UTF-8"), 0) << read("err.txt");
    // The right side is one.csv's header followed by de.csv's own rows, so this holds exactly when
    // the German-locale run writes the same header.
    EXPECT_EQ(read("de.csv"), read("one.csv").substr(0, read("one.csv").find('\n') + 1) +
                                  read("de.csv").substr(read("de.csv").find('\n') + 1));
    // The data must use a decimal point and keep commas only between fields, and the plot must not
    // write 46 followed by a comma either.
    EXPECT_NE(read("de.csv").find("46.29,42.3"), std::string::npos) << read("de.csv");
    EXPECT_NE(read("de.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(read("de.svg").find("46,"), std::string::npos);
    EXPECT_FALSE(temp_left());
}

// Each case runs with deck.nec removed first and written only when the case has a deck. Option and
// usage errors end with status 2, a refused deck with 3, and a failed or missing engine with 1.
TEST_F(AnalyseCommand, BadDecksAndOptions) {
    const std::string good = fixture("analysis/nec2_example5.nec");
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string d = good;
        d.replace(d.find(from), from.size(), to);
        return d;
    };
    // Tag 12 is cut from 9 segments to 3, and its TL end moves from segment 5 to 2, the centre of
    // three, so the deck differs only in its segment length.
    const std::string long_segments = [&] {
        std::string d = replaced("GW 12 9", "GW 12 3");
        d.replace(d.find("TL 11 5 12 5"), 12, "TL 11 5 12 2");
        return d;
    }();
    struct Case {
        std::string deck;  // written to deck.nec when not empty
        std::string args;
        int status;
        std::string message;  // the whole of standard error
        std::string env = "";
    };
    const Case cases[] = {
        {"", "", 2, "veldar: --f-low is needed: the lowest frequency in MHz\n"},
        {"", "--f-low 14 --f-high 30 --dia .75 --tau .5 --sigma .06", 2,
         "veldar: --tau: TAU must be from .76 to .98\n"},
        {good, "deck.nec --tau .9", 2, "veldar: give either a NEC-2 deck or the design options, not both\n"},
        {"", "missing.nec", 2, "veldar: cannot read the deck missing.nec\n"},
        {"", "tmp", 2, "veldar: cannot read the deck tmp\n"},
        {good, "deck.nec --from 50 --to 40", 2, "veldar: --from must not be above --to\n"},
        {good, "deck.nec --steps 0", 2, "veldar: --steps must be from 1 to 10000\n"},
        {good, "deck.nec --jobs 0", 2, "veldar: --jobs must be from 1 to 256\n"},
        {"\x7f\x45\x4c\x46\x02\x01", "deck.nec", 3,
         "veldar: deck refused: line 1 does not start with a two-letter card name\n"},
        {good, "deck.nec --z0 -50", 2, "veldar: --z0 must be above zero ohms\n"},
        {good, "deck.nec --plot chart.pdf", 2, "veldar: the plot file must end in .svg or .png: chart.pdf\n"},
        {good, "deck.nec --csv nowhere/out.csv", 2, "veldar: cannot write nowhere/out.csv\n"},
        {good, "deck.nec --as-saved", 2,
         "veldar: --as-saved is for a design; a deck given by name is always analysed as it stands\n"},
        {good, "deck.nec --rin 50", 2,
         "veldar: --rin needs a design: the feeder follows from the design's dipole impedances\n"},
        {good, "deck.nec --steps", 2, "veldar: --steps: 1 required INT missing (see veldar analyse --help)\n"},
        {replaced("FR 0 1 0 0 46.29 0.\n", ""), "deck.nec", 2,
         "veldar: the deck has no FR card: give the sweep with --from and --to\n"},
        {replaced("46.29", "0"), "deck.nec", 3,
         "veldar: deck refused: a frequency of 0. MHz: frequencies must be above zero\n"},
        {good, "deck.nec --from 0 --to 46", 3,
         "veldar: deck refused: a frequency of 0. MHz: frequencies must be above zero\n"},
        {replaced("EX 0 1 3", "EX 0 1 9"), "deck.nec", 3,
         "veldar: deck refused: line 29 (EX): the source is on segment 9 of tag 1, which has segments 1 to 5\n"},
        {replaced("TL 11 5 12 5", "TL 11 5 13 5"), "deck.nec", 3,
         "veldar: deck refused: line 28 (TL): the transmission line is on tag 13, but no wire has that tag\n"},
        {long_segments, "deck.nec --strict", 3,
         "veldar: deck refused: line 15 (GW): segments of 1.481 m are longer than a tenth of the wavelength "
         "(6.476 m at 46.29 MHz)\n"},
        {replaced("GW 3 5 -1.562 -1.1562 0. -1.562 1.1562 0.", "GW 3 5 -.7527 -1.0753 0. -.7527 1.0753 0."), "deck.nec",
         3, "veldar: deck refused: line 6 (GW): the wire lies on the wire of line 5 (the same two ends)\n"},
        {replaced(".00667", ".3"), "deck.nec", 3,
         "veldar: deck refused: line 4 (GW): the wire radius 0.3 m is not small against its segment length 0.4 m "
         "(a segment needs at least two radii, eight for 1 % accuracy)\n"},
        {replaced("GE 0", " GE 0"), "deck.nec", 3,
         "veldar: deck refused: line 16 does not start in column 1: the engine does not read it as a card\n"},
        {replaced("CM 12 ELEMENT LOG PERIODIC ANTENNA IN FREE SPACE", "CM " + std::string(130, '-')), "deck.nec", 3,
         "veldar: deck refused: line 1 is 133 characters long; a card holds at most 132\n"},
        {replaced("EX 0 1 3 0 1. 0.", "EX 0 1 3 0 1. 0.\nLD 0 99 1 1 10. 0. 0."), "deck.nec", 1,
         "veldar: nec2c failed with exit status 255 on the sweep from 46.29 MHz: LOADING DATA CARD ERROR, NO "
         "SEGMENT HAS AN ITAG = 99\n"},
        {good, "deck.nec", 1,
         "veldar: the NEC-2 engine nec2c is not installed (or not on PATH); on Debian install it with: apt install "
         "nec2c\n",
         "PATH=/nonexistent"},
    };
    // Beyond the status and the exact standard error, each case must leave out.txt empty, tmp
    // empty and no chart.pdf, not even for the case that names it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args + " " + c.env);
        fs::remove(dir_ / "deck.nec");
        if (!c.deck.empty()) write("deck.nec", c.deck);
        EXPECT_EQ(analyse(c.args, c.env), c.status);
        EXPECT_EQ(read("err.txt"), c.message);
        EXPECT_EQ(read("out.txt"), "");
        EXPECT_FALSE(temp_left());
        EXPECT_FALSE(fs::exists(dir_ / "chart.pdf"));
    }
    // A long segment without --strict is a warning, and the run goes on.
    write("deck.nec", long_segments);
    // The same deck without --strict exits 0, with the warning as the only text on standard error.
    EXPECT_EQ(analyse("deck.nec"), 0);
    EXPECT_EQ(read("err.txt"),
              "veldar: warning: line 15 (GW): segments of 1.481 m are longer than a tenth of the "
              "wavelength (6.476 m at 46.29 MHz)\n");
    EXPECT_FALSE(temp_left());
}

TEST_F(AnalyseCommand, StoppedPartWayLeavesNoTemporaryFile) {
    write("model.nec", fixture("analysis/xnec2c_35_55mhz_logper.nec"));
    // Starts a 2000-step sweep on two jobs in the background and polls every 0.05 s, at most 400
    // times, until tmp holds a file or the run ends. It then waits 0.2 s more and sends SIGTERM;
    // the shell reports a child killed by signal 15 as 128 + 15 = 143.
    const std::string cmd = "cd '" + dir_.string() + "' && (TMPDIR='" + (dir_ / "tmp").string() +
                            "' '" VELDAR_BINARY
                            "' analyse model.nec --steps 2000 --jobs 2 >out.txt 2>err.txt & pid=$!; "
                            "n=0; while [ -z \"$(ls tmp)\" ] && kill -0 $pid 2>/dev/null && [ $n -lt 400 ]; "
                            "do sleep 0.05; n=$((n+1)); done; sleep 0.2; kill -TERM $pid; wait $pid; "
                            "echo $? >status.txt)";
    // echo is the last command, so system returns 0 whatever the analyse status; that status is
    // read from status.txt.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(read("status.txt"), "143\n");  // ended by SIGTERM
    EXPECT_FALSE(temp_left());
}

}  // namespace
}  // namespace veldar::test
