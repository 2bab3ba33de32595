// The terminal front-end in a real terminal (tmux): a whole session typed
// with send-keys shows what the headless run of the same keys shows, Esc 1
// and Esc 0 stand for F1 and F10, a pane too small shows the notice and the
// screen comes back whole, and SIGTERM gives the shell its echo and line
// editing back.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/external.h"

namespace veldar::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 30s;  // for each wait; the run takes a few seconds

class TmuxPane {
public:
    explicit TmuxPane(const ScratchDir& dir) : tmux_("tmux -S " + shell_quoted(dir / "tmux.sock") + " -f /dev/null ") {
        int st = 0;
        shell("LC_ALL=C.UTF-8 " + tmux_ + "new-session -d -s veldar -x 80 -y 25 sh 2>&1", &st);
        ok_ = st == 0;
        run("set-option -g status off");
    }
    ~TmuxPane() { run("kill-server"); }
    bool ok() const { return ok_; }

    std::string run(const std::string& args) const { return shell(tmux_ + args + " 2>/dev/null"); }
    // Types the text: each newline is Enter.
    void type(std::string_view text) const {
        std::string part;
        for (char c : text) {
            if (c != '\n') {
                part += c;
                continue;
            }
            if (!part.empty()) run("send-keys -t veldar -l " + shell_quoted(part));
            run("send-keys -t veldar Enter");
            part.clear();
        }
        if (!part.empty()) run("send-keys -t veldar -l " + shell_quoted(part));
    }
    void keys(const std::string& names) const { run("send-keys -t veldar " + names); }
    // The pane's 25 rows, trailing blanks removed, each with "\n".
    std::string text() const {
        std::istringstream in(run("capture-pane -p -t veldar"));
        std::string out, line;
        for (int r = 0; r < 25; ++r) {
            if (!std::getline(in, line)) line.clear();
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
        return out;
    }
    // Waits until the pane shows `expected`; the last text seen otherwise.
    ::testing::AssertionResult shows(const std::string& expected) const {
        std::string seen;
        if (wait_until([&] { return (seen = text()) == expected; }, kLimit)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the pane shows\n" << seen << "instead of\n" << expected;
    }

private:
    std::string tmux_;
    bool ok_ = false;
};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Starts veldar in the pane's shell, its process id written to a file.
void launch(const TmuxPane& pane, const ScratchDir& dir) {
    std::remove((dir / "pid").c_str());
    pane.type("LC_ALL=C.UTF-8 sh -c " +
              shell_quoted("echo $$ >" + shell_quoted(dir / "pid") + "; exec " + VELDAR_BINARY) + "\n");
}

// Sends the signal to veldar and asks `stty -a` in the same pane whether echo
// and canonical input are back.
::testing::AssertionResult ends_with_the_terminal_restored(const TmuxPane& pane, const ScratchDir& dir, int sig) {
    std::string pid_text;
    if (!wait_until([&] { return !(pid_text = read_file(dir / "pid")).empty(); }, kLimit))
        return ::testing::AssertionFailure() << "no process id";
    const pid_t pid = std::stoi(pid_text);
    if (::kill(pid, sig) != 0) return ::testing::AssertionFailure() << "no process " << pid;
    if (!wait_until([&] { return ::kill(pid, 0) != 0; }, kLimit))
        return ::testing::AssertionFailure() << "veldar did not end on signal " << sig;
    std::remove((dir / "stty.txt").c_str());
    pane.type("stty -a >" + dir / "stty.tmp" + " && mv " + dir / "stty.tmp" + " " + dir / "stty.txt\n");
    std::string modes;
    if (!wait_until([&] { return !(modes = read_file(dir / "stty.txt")).empty(); }, kLimit))
        return ::testing::AssertionFailure() << "stty did not answer:\n" << pane.text();
    std::istringstream words(modes);
    std::string w;
    bool echo = false, icanon = false;
    while (words >> w) {
        while (!w.empty() && w.back() == ';') w.pop_back();
        echo = echo || w == "echo";
        icanon = icanon || w == "icanon";
    }
    if (echo && icanon) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after signal " << sig << " stty -a says\n" << modes;
}

TEST(TerminalInTmux, ASessionLooksAsHeadlessAndTheTerminalComesBackAfterSigterm) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    TmuxPane pane(dir);
    ASSERT_TRUE(pane.ok()) << "tmux cannot start (scripts/setup.sh installs it)";
    launch(pane, dir);

    std::string keys;
    auto step = [&](std::string_view typed, std::string_view script) {
        pane.type(typed);
        keys += script;
        return pane.shows(terminal_view(keys));
    };
    ASSERT_TRUE(pane.shows(terminal_view("")));
    EXPECT_TRUE(step("N\n", "N\n"));  // the main menu with its sketch in braille
    // An Esc followed by any other key is an Esc and that key: the 4 is typed.
    pane.type("D1");
    pane.keys("Escape 4");
    EXPECT_TRUE(step("\n30\n.5\n.75\n.75\nY\n.9\n.06\n", "D1{Esc}4\n30\n.5\n.75\n.75\nY\n.9\n.06\n"));
    EXPECT_TRUE(step("\n", "\n"));
    pane.keys("Escape 1");  // F1: the help pages
    keys += "{F1}";
    EXPECT_TRUE(pane.shows(terminal_view(keys)));
    EXPECT_TRUE(step("\n\n\n\n", "\n\n\n\n"));
    pane.keys("Escape 0");  // F10: the question
    keys += "{F10}";
    EXPECT_TRUE(pane.shows(terminal_view(keys)));
    EXPECT_TRUE(step("C\n", "C\n"));
    const std::string layout_keys = "C\n\n200\nN\nPL";
    EXPECT_TRUE(step(layout_keys, layout_keys));  // the layout drawing

    pane.run("resize-window -t veldar -x 60 -y 20");
    EXPECT_TRUE(
        wait_until([&] { return pane.text().find("VELDAR needs 80 x 25; this terminal is 60 x 20.") == 0; }, kLimit))
        << pane.text();
    pane.run("resize-window -t veldar -x 80 -y 25");
    EXPECT_TRUE(pane.shows(terminal_view(keys)));

    EXPECT_TRUE(ends_with_the_terminal_restored(pane, dir, SIGTERM));
    // ncurses puts the terminal back itself on SIGTERM and SIGINT; on a hang-up
    // and on a crash only the program's own handler does.
    for (const int sig : {SIGHUP, SIGSEGV}) {
        launch(pane, dir);
        ASSERT_TRUE(pane.shows(terminal_view("")));
        EXPECT_TRUE(ends_with_the_terminal_restored(pane, dir, sig)) << sig;
    }
}

}  // namespace
}  // namespace veldar::test
