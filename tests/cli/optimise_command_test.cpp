// veldar optimise end to end on small, fast cases: the winner's command line
// run through veldar design and veldar analyse gives the figures reported;
// nothing meeting the constraints is status 4 with the closest design and its
// miss; bad options are status 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_binary.h"

namespace veldar::test {
namespace {

namespace fs = std::filesystem;

// mkdtemp replaces the XXXXXX in tmpl in place, so dir_ takes the created directory's name. Each
// test therefore runs in a fresh directory, which TearDown removes whole.
class OptimiseCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/veldar-optimise-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }
    BinaryRun veldar(std::vector<std::string> args) const { return run_veldar(dir_, args); }
    std::string file(const std::string& name) const { return read_whole(dir_ / name); }
    fs::path dir_;
};

// Lines are split on newlines without keeping them; a last line with no newline still counts.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Words are split on runs of whitespace.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The figure rows of a sweep table: from its column heads to the first blank line.
std::string table_rows(const std::string& text) {
    // Rows start at the column-head line and stop before the first blank line. Trailing newlines
    // are dropped, so a table at the very end of the output compares equal to one followed by a
    // blank line. "(no table)" is returned when the heads are absent.
    const std::size_t head = text.find("       MHz     R ohm");
    if (head == std::string::npos) return "(no table)";
    const std::size_t end = text.find("\n\n", head);
    std::string rows = text.substr(head, end == std::string::npos ? std::string::npos : end - head);
    while (!rows.empty() && rows.back() == '\n') rows.pop_back();
    return rows;
}

// A small band at three frequencies and a small budget.
const std::vector<std::string> kSmallCase = {"optimise", "--f-low", "14", "--f-high", "18", "--dia", ".75",
                                             "--max-elements", "8", "--z0", "100", "--max-swr", "4", "--min-fb", "3",
                                             "--points", "3", "--jobs", "1", "--max-evaluations", "12"};

// The last line of standard output is the winner's command line. It is split into words and rerun
// through design and analyse, which must reproduce the .LPA bytes and the sweep rows.
TEST_F(OptimiseCommand, TheWinningCommandLineGivesTheFiguresReported) {
    std::vector<std::string> args = kSmallCase;
    for (const char* a : {"--lpa", "won.lpa", "--csv", "won.csv", "--json", "search.json"}) args.emplace_back(a);
    const BinaryRun run = veldar(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> design = words_of(lines.back());
    ASSERT_GE(design.size(), 3u);
    ASSERT_EQ(design[0], "veldar");
    ASSERT_EQ(design[1], "design");
    EXPECT_NE(run.out.find("Best design: TAU "), std::string::npos);
    EXPECT_NE(run.out.find("chart estimate: gain "), std::string::npos);

    // The same design through veldar design: the same .LPA bytes.
    design.erase(design.begin());
    // After the erase, design starts at the subcommand word, since run_veldar is given arguments
    // without the program name.
    std::vector<std::string> make = design;
    for (const char* a : {"--no-report", "--lpa", "again.lpa"}) make.emplace_back(a);
    const BinaryRun made = veldar(make);
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(file("again.lpa"), file("won.lpa"));

    // Through veldar analyse over the same sweep: the same figures, row for row.
    std::vector<std::string> check = design;
    // Swapping "design" for "analyse" keeps the design options. It adds the 14 to 18 MHz band, 3
    // points and the 100 ohm z0 of kSmallCase.
    check[0] = "analyse";
    for (const char* a : {"--from", "14", "--to", "18", "--steps", "3", "--z0", "100", "--jobs", "1"}) check.emplace_back(a);
    const BinaryRun analysed = veldar(check);
    ASSERT_EQ(analysed.status, 0) << analysed.err;
    EXPECT_EQ(table_rows(analysed.out), table_rows(run.out));
    // The check line the optimiser prints is that same command.
    std::string check_line = "Check: veldar";
    for (const std::string& w : check) check_line += " " + w;
    // The printed check line leaves out " --jobs 1", so those two words are cut from the rebuilt
    // command before searching for it.
    check_line.erase(check_line.size() - std::string(" --jobs 1").size());
    EXPECT_NE(run.out.find(check_line + "\n"), std::string::npos) << check_line;

    // The search history holds every design, the winner's figures among them.
    const nlohmann::json j = nlohmann::json::parse(file("search.json"));
    EXPECT_TRUE(j["found"].get<bool>());
    // With --max-evaluations 12, the engine may run at most 12 times. The history holds at least
    // as many entries as evaluations.
    EXPECT_LE(j["engine_runs"].get<int>(), 12);
    EXPECT_GE(j["history"].size(), j["evaluations"].get<std::size_t>());
    const nlohmann::json& best = j["best"];
    // The JSON's design command is the last output line from "design" onward, with "veldar " put
    // back in front.
    EXPECT_EQ("veldar " + lines.back().substr(lines.back().find("design")), best["design_command"].get<std::string>());
    // min_gain_dbi must equal the smallest gain_dbi over the winner's points exactly, with no
    // tolerance.
    double min_gain = 1e9;
    for (const auto& p : best["points"]) min_gain = std::min(min_gain, p["gain_dbi"].get<double>());
    EXPECT_EQ(min_gain, best["min_gain_dbi"].get<double>());
    // rfind at position 0 tests that the CSV starts with this header.
    EXPECT_EQ(file("won.csv").rfind("freq_mhz,r_ohm,x_ohm,swr,gain_dbi,fb_db", 0), 0u);
}

// The run is held to a 60 dB front-to-back floor and 6 evaluations. Status 4 must still print the
// closest design and its miss, end with that design's command, and write no .LPA.
TEST_F(OptimiseCommand, NothingMeetingTheConstraintsIsStatusFourWithTheClosestDesign) {
    std::vector<std::string> args = kSmallCase;
    args.back() = "6";  // --max-evaluations 6
    // The value after --min-fb is raised from 3 to 60, found by name rather than by position.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--min-fb") args[i + 1] = "60";
    for (const char* a : {"--lpa", "none.lpa", "--json", "search.json"}) args.emplace_back(a);
    const BinaryRun run = veldar(args);
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_NE(run.out.find("No design meets the constraints. The closest: TAU "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  It misses by:\n    front-to-back "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" dB under the limit of 60\n"), std::string::npos) << run.out;
    EXPECT_EQ(lines_of(run.out).back().rfind("veldar design --f-low ", 0), 0u);
    EXPECT_FALSE(fs::exists(dir_ / "none.lpa"));
    const nlohmann::json j = nlohmann::json::parse(file("search.json"));
    EXPECT_FALSE(j["found"].get<bool>());
    // The first recorded miss is the front-to-back constraint, under the name fb_db.
    EXPECT_EQ(j["best"]["misses"][0]["constraint"], "fb_db");
}

// Each case must give status 2, exactly the given standard error, and nothing on standard output.
TEST_F(OptimiseCommand, BadOptionsAreStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<std::string> band = {"optimise", "--f-low", "14", "--f-high", "30", "--dia", ".75"};
    // with appends options to a valid 14 to 30 MHz band, so only the added option is wrong.
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> a = band;
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    const Case cases[] = {
        {{"optimise", "--f-low", "14", "--f-high", "30"}, "veldar: --dia is required (see veldar optimise --help)\n"},
        {{"optimise", "--f-low", "14", "--f-high", "12", "--dia", ".75"}, "veldar: --f-high must be above --f-low\n"},
        {{"optimise", "--f-low", "1", "--f-high", "12", "--dia", ".75"},
         "veldar: --f-low: the lowest frequency must be at least 2 MHz\n"},
        {with({"--points", "1"}), "veldar: --points must be at least 2: both edges of the band\n"},
        {with({"--points", "20000"}), "veldar: --points must be at most 10000\n"},
        {with({"--jobs", "300"}), "veldar: --jobs must be at most 256\n"},
        {with({"--z0", "0"}), "veldar: --z0 must be above 0 ohms\n"},
        {with({"--max-swr", "0.5"}), "veldar: --max-swr must be at least 1\n"},
        {with({"--max-boom", "-3"}), "veldar: --max-boom must be above 0\n"},
        {with({"--max-evaluations", "0"}), "veldar: --max-evaluations must be at least 1\n"},
        {with({"--plot", "sweep.txt"}), "veldar: the plot file must end in .svg or .png: sweep.txt\n"},
        {with({"--json", "no/such/dir/h.json"}), "veldar: cannot write no/such/dir/h.json\n"},
        {with({"--tau", "x"}), "veldar: --tau: 'x' is not a number (see veldar optimise --help)\n"},
    };
    for (const Case& c : cases) {
        const BinaryRun run = veldar(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace veldar::test
