#include "platform/devices.h"

#include <fcntl.h>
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

// A printer: bytes with CR LF line ends, handed on one line at a time so that
// lines already written stay written when a later one fails.
class PrinterChannel : public ByteChannel {
public:
    PrinterChannel(int fd, pid_t child) : ByteChannel(true), fd_(fd), child_(child) {}
    ~PrinterChannel() override { release(); }
    PrinterChannel(const PrinterChannel&) = delete;
    PrinterChannel& operator=(const PrinterChannel&) = delete;

    void close() override {
        flush();
        const int status = release();
        if (status != 0) fail("printer command did not finish successfully");
    }

protected:
    void line_ended() override { flush(); }

private:
    void flush() {
        const std::string pending = take();
        std::size_t done = 0;
        while (done < pending.size()) {
            if (fd_ < 0) fail("printer not ready");
            const ssize_t n = ::write(fd_, pending.data() + done, pending.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) fail("printer not ready");
            done += static_cast<std::size_t>(n);
        }
    }

    // Close the descriptor and wait for the command, if any; 0 when all ended well.
    int release() {
        int result = 0;
        if (fd_ >= 0) {
            if (::close(fd_) != 0 && errno != EINTR) result = -1;
            fd_ = -1;
        }
        if (child_ > 0) {
            int status = 0;
            pid_t r;
            do r = ::waitpid(child_, &status, 0);
            while (r < 0 && errno == EINTR);
            child_ = -1;
            if (r < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) result = -1;
        }
        return result;
    }

    int fd_;
    pid_t child_;
};

std::unique_ptr<OutputDevice> open_file_printer(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) fail("printer not ready: cannot open " + path);
    return std::make_unique<PrinterChannel>(fd, -1);
}

std::unique_ptr<OutputDevice> open_command_printer(const std::vector<std::string>& args) {
    // A command that stops reading makes the next write fail with EPIPE rather
    // than end this program; the command itself gets the default handling back.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) fail("printer not ready: no pipe");

    std::vector<char*> argv;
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
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    pid_t child = -1;
    const int rc = ::posix_spawnp(&child, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(ends[0]);
    if (rc != 0) {
        ::close(ends[1]);
        fail("printer not ready: cannot run " + args[0]);
    }
    return std::make_unique<PrinterChannel>(ends[1], child);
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

std::unique_ptr<OutputDevice> open_printer(const PrinterDestination& where) {
    if (where.kind == PrinterDestination::Kind::Command) return open_command_printer(where.argv);
    return open_file_printer(where.file);
}

}  // namespace veldar
