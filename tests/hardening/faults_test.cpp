// The failure paths a user can meet: printers that are not ready or never
// finish, file-size limits, links, signals during a save, typed UTF-8 and
// scripts without end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/support.h"
#include "frontends/headless/headless_console.h"
#include "support/binary.h"
#include "support/headless.h"

namespace veldar {
namespace {

using namespace test;
namespace fs = std::filesystem;

constexpr std::string_view kComplete = "Printing job complete!";

// Points LPT1 at a destination for the length of a scope.
class Lpt1 {
public:
    explicit Lpt1(const std::string& destination) { ::setenv("VELDAR_LPT1", destination.c_str(), 1); }
    ~Lpt1() { ::unsetenv("VELDAR_LPT1"); }
};

void expect_record_kept(const Design& a, const Design& b) {
    EXPECT_EQ(b.HAVECALC, a.HAVECALC);
    for (int i = 0; i <= 50; ++i) {
        EXPECT_EQ(b.D(i), a.D(i)) << i;
        EXPECT_EQ(b.L(i), a.L(i)) << i;
        EXPECT_EQ(b.X(i), a.X(i)) << i;
    }
}

// A FIFO that no one reads is a printer that is not ready: the print fails at
// once instead of waiting for a reader for ever.
TEST(Printer, FifoWithoutAReaderFailsAtOnce) {
    InTempDir dir;
    ASSERT_EQ(::mkfifo("lpt1.fifo", 0600), 0);
    Lpt1 lpt((dir.path() / "lpt1.fifo").string());
    const auto start = std::chrono::steady_clock::now();
    const test::Run r = run_keys(kCalculatedEleven + "PP");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(at_main_menu(r));
    EXPECT_EQ(r.transcript.find(kComplete), std::string::npos);
    expect_record_kept(run_keys(kCalculatedEleven).design, r.design);
}

// A printer command that never ends: Ctrl-C or F10 while the program waits
// for it ends the command and the print, which counts as failed; the main
// menu comes back with the record as it was and no child is left behind.
TEST(Printer, CommandThatNeverEndsIsAbandonedByCtrlCOrF10) {
    InTempDir dir;
    Lpt1 lpt("|sleep 1000");
    const Design before = run_keys(kCalculatedEleven).design;
    for (const char* abandon : {"{Ctrl-C}", "{F10}"}) {
        const test::Run r = run_keys(kCalculatedEleven + "PP" + abandon);
        EXPECT_TRUE(at_main_menu(r)) << abandon;
        EXPECT_EQ(r.transcript.find(kComplete), std::string::npos) << abandon;
        expect_record_kept(before, r.design);
        const pid_t left = ::waitpid(-1, nullptr, WNOHANG);
        EXPECT_EQ(left, -1) << "a printer command was left running: " << left << " " << errno;
    }
}

// Past a file-size limit the save fails as any write does: the main menu, the
// earlier file whole, no temporary file; the program goes on to its end.
TEST(Limits, FileSizeLimitFailsTheSaveCleanly) {
    InTempDir dir;
    write_file("keep.lpa", "earlier\r\n");
    const std::string script = kCalculatedEleven + "SLkeep.lpa\nQE";
    const int status = run_veldar_script(script, "keys.txt", 32);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(file_bytes("keep.lpa"), "earlier\r\n");
    EXPECT_EQ(names_here(), (std::vector<std::string>{"keep.lpa", "keys.txt"}));
}

// The same for a report to a full disk and a save onto /dev/full's kind of
// failure inside the program: the run-time failure, the menu, nothing torn.
TEST(Limits, ReportToAFullDeviceFails) {
    InTempDir dir;
    Lpt1 lpt("/dev/full");
    const test::Run r = run_keys(kCalculatedEleven + "PP");
    EXPECT_TRUE(at_main_menu(r));
    EXPECT_EQ(r.transcript.find(kComplete), std::string::npos);
}

// A dangling link as a save name: the file it names is created and the link
// stays; a link into a missing directory fails and stays as it was.
TEST(SaveNames, DanglingLinksAreFollowedAsAShellRedirectionDoes) {
    InTempDir dir;
    fs::create_directory("sub");
    fs::create_symlink("target.lpa", "link.lpa");
    fs::create_symlink("../up.lpa", "sub/link.lpa");
    fs::create_symlink("nodir/x.lpa", "broken.lpa");
    run_keys(kCalculatedEleven + "SLlink.lpa\n");
    run_keys(kCalculatedEleven + "SLsub/link.lpa\n");
    const test::Run r = run_keys(kCalculatedEleven + "SLbroken.lpa\n");
    const std::string expected = fixture("files/eleven.lpa");
    EXPECT_TRUE(fs::is_symlink("link.lpa"));
    EXPECT_EQ(file_bytes("target.lpa"), expected);
    EXPECT_TRUE(fs::is_symlink("sub/link.lpa"));
    EXPECT_EQ(file_bytes("up.lpa"), expected);
    EXPECT_TRUE(fs::is_symlink("broken.lpa"));
    EXPECT_EQ(fs::read_symlink("broken.lpa"), "nodir/x.lpa");
    EXPECT_TRUE(at_main_menu(r));
    EXPECT_EQ(names_here(), (std::vector<std::string>{"broken.lpa", "link.lpa", "sub", "target.lpa", "up.lpa"}));
}

// SIGTERM, SIGHUP or SIGINT while a save dialogue holds its temporary file:
// the file is removed before the program ends by the signal.
TEST(Signals, EndingSignalDuringASaveRemovesTheTemporaryFile) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        InTempDir dir;
        Child c = start_veldar({"--keys", "-"}, true);
        c.type(kCalculatedEleven + "SNy\nlp.nec\n");
        const auto temporary_exists = [] {
            for (const auto& e : fs::directory_iterator("."))
                if (e.path().filename().string().rfind(".veldar-save-", 0) == 0) return true;
            return false;
        };
        ASSERT_TRUE(eventually(temporary_exists)) << sig;
        ::kill(c.pid, sig);
        const int status = c.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
        EXPECT_TRUE(names_here().empty()) << sig << ": " << (names_here().empty() ? "" : names_here()[0]);
    }
}

// A save syncs the new file's data, renames it over the name, and then syncs
// the directory, so that the rename survives a power cut: the fsync() calls
// the preloaded logger sees, for a save from the menu and from the command line.
TEST(Saves, TheFileAndThenItsDirectoryAreSynced) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"the save menu", {"--keys", "keys.txt"}},
        {"veldar design",
         {"design", "--f-low", "14", "--f-high", "30", "--dia", ".75", "--tau", ".9", "--sigma", ".06", "--zfeed",
          "200", "--lpa", "sub/x.lpa"}},
    };
    for (const Case& c : cases) {
        InTempDir dir;
        fs::create_directory("sub");
        std::ofstream("keys.txt") << kCalculatedEleven + "SLsub/x.lpa\n";
        std::string asan = "verify_asan_link_order=0";
        if (const char* more = std::getenv("ASAN_OPTIONS")) asan = std::string(more) + ":" + asan;
        const std::string log = (fs::current_path() / "fsync.log").string();
        const int status = start_veldar(c.args, false, std::nullopt,
                                        {{"LD_PRELOAD", VELDAR_FSYNC_LOG_LIBRARY},
                                         {"VELDAR_FSYNC_LOG", log},
                                         {"ASAN_OPTIONS", asan}})
                               .wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what;
        EXPECT_EQ(file_bytes("sub/x.lpa"), fixture("files/eleven.lpa")) << c.what;
        const std::string sub = (fs::current_path() / "sub").string();
        std::vector<std::string> synced;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) synced.push_back(line);
        ASSERT_EQ(synced.size(), 2u) << c.what;
        EXPECT_EQ(synced[0].rfind(sub + "/.veldar-save-", 0), 0u) << c.what << ": " << synced[0];
        EXPECT_EQ(synced[1], sub) << c.what;
    }
}

// Typed UTF-8 is kept: the file name and the texts hold the bytes typed, each
// character takes one cell, Backspace takes a whole character back, and bytes
// that form no character are dropped.
TEST(TypedText, Utf8IsKeptOneCellPerCharacter) {
    InTempDir dir;
    const test::Run r = run_keys(kCalculatedEleven + "SLAnt\xc3\xa9nne.LPA\n");
    EXPECT_EQ(names_here(), std::vector<std::string>{"Ant\xc3\xa9nne.LPA"});
    EXPECT_EQ(r.answers.LPAF_s, "Ant\xc3\xa9nne.LPA");

    const test::Run edited = run_keys(kCalculatedEleven + "SL\xe2\x82\xac\xf0\x9f\x93\xa1{Bksp}x\xff\xc3(y.lpa\n");
    EXPECT_EQ(edited.answers.LPAF_s, "\xe2\x82\xacx(y.lpa");

    HeadlessConsole con(std::vector<Key>{});
    con.print("A\xc3\xa9" "B");
    EXPECT_EQ(con.screen().row_text(1), "A\xc3\xa9" "B");
    EXPECT_EQ(con.screen().col(), 4);
    EXPECT_EQ(con.screen().cell_text(1, 2), "\xc3\xa9");
}

// A line holds 255 characters, however many bytes they take.
TEST(TypedText, LineLimitCountsCharacters) {
    std::string name;
    for (int i = 0; i < 300; ++i) name += "\xc3\xa9";
    const test::Run r = run_keys(kCalculatedEleven + "SN\n" + name + "\n");
    std::string expected;
    for (int i = 0; i < 255; ++i) expected += "\xc3\xa9";
    EXPECT_EQ(r.answers.NECF_s, expected);
}

// The transcript is kept only when asked for.
TEST(Memory, TranscriptIsKeptOnlyWhenAskedFor) {
    VirtualScreen s;
    s.keep_transcript(false);
    s.put_text("text");
    s.new_line();
    s.clear();
    EXPECT_EQ(s.transcript(), "");
}

// A key script without end is read as it goes, in little memory: the run
// goes on until it is stopped, never ending in an allocation failure.
TEST(Memory, EndlessKeyScriptRunsInLittleMemory) {
    InTempDir dir;
    Child c = start_veldar({"--keys", "/dev/zero"});
    std::this_thread::sleep_for(std::chrono::seconds(2));
    long peak_kb = 0;
    {
        std::ifstream status("/proc/" + std::to_string(c.pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0) peak_kb = std::stol(line.substr(6));
    }
    ::kill(c.pid, SIGKILL);
    const int st = c.wait();
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << "it ended by itself";
    EXPECT_GT(peak_kb, 0);
    EXPECT_LT(peak_kb, 200 * 1024) << "peak resident memory " << peak_kb << " kB";
}

}  // namespace
}  // namespace veldar
