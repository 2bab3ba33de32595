#include "platform/devices.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/failure.h"

extern char** environ;

namespace veldar {
namespace {

// How often a wait on a printer looks at the keyboard.
constexpr int kWaitSliceMs = 20;
// How long an abandoned command gets to end before it is killed.
constexpr int kTerminateGraceMs = 1000;

// A printer: bytes with CR LF line ends, handed on one line at a time so that
// lines already written stay written when a later one fails. The descriptor
// never blocks: a printer that does not take the text at once is waited for
// in short slices, with the abandon check between them.
class PrinterChannel : public ByteChannel {
public:
    PrinterChannel(int fd, pid_t child, AbandonCheck abandon)
        : ByteChannel(true), fd_(fd), child_(child), abandon_(std::move(abandon)) {}
    ~PrinterChannel() override {
        // Left without close() (a failure or an event on the way): the command
        // sees the end of its input and is waited for, unless the wait is abandoned.
        // A check that fails on the way (a broken key script) abandons the wait:
        // nothing may leave a destructor.
        close_descriptor();
        if (child_ <= 0) return;
        bool waited = false;
        try {
            waited = wait_for_command();
        } catch (...) {
        }
        if (!waited) terminate_command();
    }
    PrinterChannel(const PrinterChannel&) = delete;
    PrinterChannel& operator=(const PrinterChannel&) = delete;

    void close() override {
        flush();
        bool ok = close_descriptor();
        if (child_ > 0) {
            if (!wait_for_command()) {
                terminate_command();
                fail("printing abandoned");
            }
            ok = status_ok_ && ok;
        }
        if (!ok) fail("printer command did not finish successfully");
    }

protected:
    void line_ended() override { flush(); }

private:
    bool abandoned() const { return abandon_ && abandon_(); }

    void flush() {
        const std::string pending = take();
        std::size_t done = 0;
        while (done < pending.size()) {
            if (fd_ < 0) fail("printer not ready");
            const ssize_t n = ::write(fd_, pending.data() + done, pending.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (abandoned()) {
                    close_descriptor();
                    if (child_ > 0) terminate_command();
                    fail("printing abandoned");
                }
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, kWaitSliceMs);
                continue;
            }
            if (n <= 0) fail("printer not ready");
            done += static_cast<std::size_t>(n);
        }
    }

    // false when the descriptor did not close cleanly.
    bool close_descriptor() {
        if (fd_ < 0) return true;
        const bool ok = ::close(fd_) == 0 || errno == EINTR;
        fd_ = -1;
        return ok;
    }

    // Waits for the command to end and notes how; false when the wait was abandoned.
    bool wait_for_command() {
        for (;;) {
            int status = 0;
            const pid_t r = ::waitpid(child_, &status, abandon_ ? WNOHANG : 0);
            if (r == child_ || (r < 0 && errno != EINTR)) {
                status_ok_ = r == child_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
                child_ = -1;
                return true;
            }
            if (r == 0) {
                if (abandoned()) return false;
                ::poll(nullptr, 0, kWaitSliceMs);
            }
        }
    }

    // Ends the command and everything it started: a request first, then a kill.
    void terminate_command() noexcept {
        if (child_ <= 0) return;
        ::kill(-child_, SIGTERM);
        ::kill(child_, SIGTERM);
        int status = 0;
        for (int waited = 0; waited < kTerminateGraceMs; waited += kWaitSliceMs) {
            const pid_t r = ::waitpid(child_, &status, WNOHANG);
            if (r == child_ || (r < 0 && errno != EINTR)) {
                ::kill(-child_, SIGKILL);  // anything it left behind in its group
                child_ = -1;
                return;
            }
            ::poll(nullptr, 0, kWaitSliceMs);
        }
        ::kill(-child_, SIGKILL);
        ::kill(child_, SIGKILL);
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
    }

    int fd_;
    pid_t child_;
    AbandonCheck abandon_;
    bool status_ok_ = true;
};

std::unique_ptr<OutputDevice> open_file_printer(const std::string& path, AbandonCheck abandon) {
    // Without blocking: a FIFO that no one reads is a printer that is not ready.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) fail("printer not ready: cannot open " + path);
    return std::make_unique<PrinterChannel>(fd, -1, std::move(abandon));
}

std::unique_ptr<OutputDevice> open_command_printer(const std::vector<std::string>& args, AbandonCheck abandon) {
    // A command that stops reading makes the next write fail with EPIPE rather
    // than end this program; the command itself gets the default handling back.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) fail("printer not ready: no pipe");
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);

    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // A process group of its own, so that an abandoned print ends whatever the command started.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    pid_t child = -1;
    const int rc = ::posix_spawnp(&child, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(ends[0]);
    if (rc != 0) {
        ::close(ends[1]);
        fail("printer not ready: cannot run " + args[0]);
    }
    return std::make_unique<PrinterChannel>(ends[1], child, std::move(abandon));
}

}  // namespace

PrinterDestination printer_destination(const char* setting, std::string_view default_file) {
    PrinterDestination where;
    if (setting == nullptr || *setting == '\0') {
        where.file = std::string(default_file);
        return where;
    }
    const std::string_view text(setting);
    if (text.front() != '|') {
        where.file = std::string(text);
        return where;
    }
    where.kind = PrinterDestination::Kind::Command;
    std::string word;
    for (char c : text.substr(1)) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) where.argv.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) where.argv.push_back(std::move(word));
    if (where.argv.empty()) fail("printer not ready: no command after '|'");
    return where;
}

std::unique_ptr<OutputDevice> open_printer(const PrinterDestination& where, AbandonCheck abandon) {
    if (where.kind == PrinterDestination::Kind::Command) return open_command_printer(where.argv, std::move(abandon));
    return open_file_printer(where.file, std::move(abandon));
}

}  // namespace veldar
