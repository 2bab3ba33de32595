// The man page and the bash completion against the built program: every
// option a --help lists is in the page and completes, the page renders
// without a warning, and an option that takes a file completes file names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

// The test's own environment, handed to every spawned tool so it runs with the same variables,
// PATH among them.
extern char** environ;

namespace veldar {
namespace {

// What one tool run left behind: its exit status and everything it wrote to its output and to its
// errors, read back after it ended.
struct ToolRun {
    int status = -1;  // the exit status, -1 when it did not start or exit
    std::string out, err;
};

// Reads a whole file as bytes; a file that cannot be opened gives an empty string.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a program found on PATH with these arguments in the current
// directory, without a shell; its standard input is /dev/null, its output and
// errors are caught.
ToolRun run_tool(std::vector<std::string> args) {
    // mkdtemp replaces the XXXXXX in place, so it needs the writable buffer of a non-const string.
    std::string catch_dir = (std::filesystem::temp_directory_path() / "veldar-tool-XXXXXX").string();
    // Without a catch directory the run is the default ToolRun: status -1 and empty output.
    if (::mkdtemp(catch_dir.data()) == nullptr) return {};
    const std::string out = catch_dir + "/out", err = catch_dir + "/err";
    std::vector<char*> argv;
    // The pointers lead into args, which is taken by value, so they stay valid until the spawn is
    // done.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 0, 1 and 2 are opened in the child before the tool starts, so its output lands
    // in files that nothing has to drain while it runs.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    ToolRun r;
    if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        // A tool killed by a signal keeps status -1, but what it wrote before is still read.
        if (::waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
        r.out = read_all(out);
        r.err = read_all(err);
    }
    posix_spawn_file_actions_destroy(&actions);
    // The catch directory goes in every case, whether or not the spawn succeeded.
    std::filesystem::remove_all(catch_dir);
    return r;
}

// The subcommands, "" for the program itself.
const std::vector<std::string> kCommands = {"", "design", "analyse", "optimise"};

// The options `veldar COMMAND --help` lists, or nothing when this build has
// no such command.
std::set<std::string> help_options(const std::string& command) {
    std::vector<std::string> args{VELDAR_BINARY};
    if (!command.empty()) args.push_back(command);
    args.push_back("--help");
    const ToolRun help = run_tool(args);
    std::set<std::string> options;
    // A non-zero status, as for a command this build lacks, gives the empty set.
    if (help.status != 0) return options;
    // An option is one or two dashes and a lowercase letter, not preceded by a dash or word
    // character; group 2 is the option. "  -h, --help" yields "-h" and "--help", and "--f-low"
    // stays whole, while the "-run" in "re-run" is skipped because "e" precedes it.
    static const std::regex option(R"((^|[^-\w])(--?[a-z][a-z0-9-]*))");
    for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option); it != std::sregex_iterator(); ++it)
        options.insert((*it)[2].str());
    return options;
}

// True when `word` stands in `text` as a word of its own.
bool has_word(const std::string& text, const std::string& word) {
    // Tries each occurrence, since a word may first appear inside a longer one: "--no" in
    // "--no-report" fails because a dash follows it.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const auto part_of_word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
        const bool starts = at == 0 || !part_of_word(text[at - 1]);
        const bool ends = at + word.size() == text.size() || !part_of_word(text[at + word.size()]);
        if (starts && ends) return true;
    }
    return false;
}

std::string rendered_man_page() {
    // The grotty flags drop bold and underlining, so option names appear in the output as plain
    // characters.
    const ToolRun r = run_tool({"groff", "-man", "-Tascii", "-P-cbou", VELDAR_MAN_PAGE});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

TEST(ManPage, ListsEveryOptionThatAHelpLists) {
    const std::string page = rendered_man_page();
    ASSERT_FALSE(page.empty());
    for (const std::string& command : kCommands) {
        const std::set<std::string> options = help_options(command);
        if (command.empty()) {
            // Guards against a help text that parses to nothing, which would let every check below
            // pass without checking anything.
            ASSERT_TRUE(options.count("--keys")) << "veldar --help lists no --keys";
        }
        if (!options.empty() && !command.empty()) {
            // "design" becomes the heading "VELDAR DESIGN", looked for as a line of its own.
            std::string section = "VELDAR " + command;
            for (char& c : section) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_NE(page.find("\n" + section + "\n"), std::string::npos) << "the page has no section " << section;
        }
        for (const std::string& o : options)
            EXPECT_TRUE(has_word(page, o))
                << "veldar " << command << " --help lists " << o << ", the man page does not";
    }
}

TEST(ManPage, RendersWithoutWarningsAndCarriesTheVersion) {
    // -ww turns on every warning and -z throws the output away, so any warning shows up as text on
    // the errors.
    const ToolRun r = run_tool({"groff", "-man", "-Tutf8", "-ww", "-z", VELDAR_MAN_PAGE});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string source = read_all(VELDAR_MAN_PAGE);
    EXPECT_NE(source.find("\"veldar " VELDAR_VERSION "\""), std::string::npos)
        << "the page's title line does not carry version " VELDAR_VERSION;
}

// What the completion offers for a command line whose last word is being typed.
std::vector<std::string> complete(const std::vector<std::string>& words) {
    // Sources the completion, sets COMP_WORDS with each word single-quoted and COMP_CWORD to the
    // last word's index ({"veldar", "design", "-"} gives 2), calls _veldar and prints COMPREPLY
    // one entry to a line.
    std::string script = "source '" VELDAR_COMPLETION "'; COMP_WORDS=(";
    for (const std::string& w : words) script += "'" + w + "' ";
    script += "); COMP_CWORD=" + std::to_string(words.size() - 1) +
              "; COMP_LINE=\"${COMP_WORDS[*]}\"; COMP_POINT=${#COMP_LINE}; _veldar; printf '%s\\n' \"${COMPREPLY[@]}\"";
    const ToolRun r = run_tool({"bash", "--norc", "--noprofile", "-c", script});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> offered;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) offered.push_back(line);
    return offered;
}

TEST(BashCompletion, OffersEverySubcommandAndEveryOptionAHelpLists) {
    // An empty last word asks for the subcommands.
    const std::vector<std::string> subcommands = complete({"veldar", ""});
    for (const std::string& command : kCommands) {
        const std::set<std::string> options = help_options(command);
        if (options.empty()) continue;
        if (!command.empty()) {
            EXPECT_NE(std::find(subcommands.begin(), subcommands.end(), command), subcommands.end())
                << command << " is not completed";
        }
        std::vector<std::string> line{"veldar"};
        if (!command.empty()) line.push_back(command);
        // A lone dash asks for every option that command has.
        line.push_back("-");
        const std::vector<std::string> offered = complete(line);
        for (const std::string& o : options) {
            if (o == "-h") continue;  // the short form of --help
            EXPECT_NE(std::find(offered.begin(), offered.end(), o), offered.end())
                << "veldar " << command << " --help lists " << o << ", the completion does not offer it";
        }
    }
}

TEST(BashCompletion, FileNamesAfterAnOptionThatTakesAFileAndNothingAfterANumber) {
    test::InTempDir dir;
    // "lp" should complete to both lp files but not to other.txt.
    for (const char* name : {"lp.nec", "lp.lpa", "other.txt"}) std::ofstream(name) << "x";
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> offered;
    };
    const std::vector<Case> cases = {
        {{"veldar", "--keys", "lp"}, {"lp.lpa", "lp.nec"}},
        {{"veldar", "--screen", "o"}, {"other.txt"}},
        {{"veldar", "design", "--lpa-in", "lp.l"}, {"lp.lpa"}},
        {{"veldar", "design", "--f-low", "14", "--nec", "lp.n"}, {"lp.nec"}},
        {{"veldar", "design", "--tau", ""}, {}},
        {{"veldar", "de"}, {"design"}},
        {{"veldar", "design", "--no-r"}, {"--no-report"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got = complete(c.words);
        // Sorted because the order of the offers is not part of what is checked; each expected
        // list is already sorted.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.offered) << "completing '" << c.words.back() << "' after " << c.words[c.words.size() - 2];
    }
}

}  // namespace
}  // namespace veldar
