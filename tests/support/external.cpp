/*
 * Helpers for tests that drive the program from outside or inspect its rendered output. shell runs
 * a command through popen and returns its output, while Process starts a program directly with
 * posix_spawnp, its standard input from /dev/null, and stops it with SIGTERM if it is still
 * running when destroyed. headless_picture and terminal_view each run a key script through
 * run_session on a HeadlessConsole with a fresh record and render the final screen, as pixels in
 * the default font or as UTF-8 text. ScratchDir makes a /tmp directory and removes it with its
 * contents.
 */
#include "support/external.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <thread>

#include "frontends/headless/headless_console.h"
#include "frontends/terminal/braille.h"
#include "model/answers.h"
#include "model/record.h"
#include "picture/psf_font.h"
#include "platform/key_script.h"
#include "shell/app.h"

namespace veldar::test {

// All output is read to end of file before pclose, which waits for the command; the status is -1
// when popen fails or the command did not exit normally.
std::string shell(const std::string& command, int* status) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) {
        if (status) *status = -1;
        return out;
    }
    char buf[4096];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, got);
    const int st = ::pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env, const std::string& out,
             const std::string& err) {
    // The extra entries are placed ahead of the inherited environment in the array the child
    // receives.
    std::vector<std::string> env_text(extra_env);
    for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
    std::vector<char*> args, env;
    // The char pointers point into argv and env_text, which live until after posix_spawnp has
    // returned.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env_text) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!out.empty()) posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!err.empty()) posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawnp looks args[0] up on PATH; if the spawn fails, pid_ stays -1 and started()
    // reports false.
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
}

std::optional<int> Process::status() {
    // Once a status is cached it is returned without another waitpid, since the child has already
    // been reaped.
    if (status_ || pid_ <= 0) return status_;
    int st = 0;
    // With WNOHANG, waitpid returns 0 while the child runs, leaving status_ empty.
    if (::waitpid(pid_, &st, WNOHANG) == pid_) status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return status_;
}

Process::~Process() {
    // A process that never started or has already ended needs nothing; otherwise it is sent
    // SIGTERM and then reaped by a blocking wait.
    if (pid_ <= 0 || status()) return;
    ::kill(pid_, SIGTERM);
    int st = 0;
    ::waitpid(pid_, &st, 0);
}

std::string shell_quoted(std::string_view word) {
    std::string q = "'";
    // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // done is checked before the deadline, so it is called at least once even with a zero
        // limit.
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

namespace {

// Characters below 0x80 take one byte, below 0x800 two, otherwise three: U+2800 becomes E2 A0 80.
void append_utf8(std::string& out, wchar_t wc) {
    const auto c = static_cast<unsigned>(wc);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

namespace {

void run_headless(HeadlessConsole& con) {
    Design design;
    Answers answers;
    run_session(con, design, answers);
}

}  // namespace

Image headless_picture(std::string_view keys) {
    // The font is read once, on the first call, and given to the screen before the run.
    static const Font font = read_psf_font(kDefaultFontPath);
    HeadlessConsole con(parse_key_script(keys));
    con.screen().set_font(&font);
    run_headless(con);
    return rasterize(con.screen(), font);
}

std::string terminal_view(std::string_view keys) {
    HeadlessConsole con(parse_key_script(keys));
    run_headless(con);
    std::string out;
    for (int r = 1; r <= VirtualScreen::kRows; ++r) {
        std::string row;
        for (int c = 1; c <= VirtualScreen::kCols; ++c) append_utf8(row, terminal_cell(con.screen(), r, c));
        while (!row.empty() && row.back() == ' ') row.pop_back();
        out += row + "\n";
    }
    return out;
}

ScratchDir::ScratchDir() {
    // mkdtemp replaces the X's in place; if it fails, path_ stays empty and the destructor removes
    // nothing.
    char tmpl[] = "/tmp/veldar-test-XXXXXX";
    if (::mkdtemp(tmpl)) path_ = tmpl;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // The error_code form of remove_all reports failure through ec instead of throwing from the
    // destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace veldar::test
