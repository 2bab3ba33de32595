#pragma once
// Runs the veldar binary as a child process in the current directory: headless
// on a key script, with an optional limit on the size of the files it writes,
// its standard input a pipe the test may write keys into as it goes.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace veldar::test {

struct Child {
    pid_t pid = -1;
    int keys = -1;  // the write end of its standard input, or -1

    // Writes keys to its standard input.
    void type(const std::string& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(keys, bytes.data() + done, bytes.size() - done);
            if (n <= 0) throw std::runtime_error("cannot type into the child");
            done += static_cast<std::size_t>(n);
        }
    }
    void end_input() {
        if (keys >= 0) ::close(keys);
        keys = -1;
    }
    // The wait status once it has ended; its peak resident memory in kB, if asked.
    int wait(long* peak_kb = nullptr) {
        end_input();
        int status = 0;
        rusage usage{};
        while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        if (peak_kb) *peak_kb = usage.ru_maxrss;
        return status;
    }
};

// Starts `veldar args...`; with `piped`, its standard input is a pipe
// (Child::keys), otherwise /dev/null. Output goes to /dev/null.
inline Child start_veldar(const std::vector<std::string>& args, bool piped = false,
                          std::optional<rlim_t> file_size_limit = std::nullopt,
                          const std::vector<std::pair<std::string, std::string>>& environment = {}) {
    int ends[2] = {-1, -1};
    if (piped && ::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> all{VELDAR_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(piped ? ends[0] : null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (file_size_limit) {
            rlimit lim{*file_size_limit, *file_size_limit};
            ::setrlimit(RLIMIT_FSIZE, &lim);
        }
        // The child starts with the default handling of every signal it may get.
        for (int sig : {SIGXFSZ, SIGTERM, SIGHUP, SIGINT, SIGPIPE}) ::signal(sig, SIG_DFL);
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Child c;
    c.pid = pid;
    if (piped) {
        ::close(ends[0]);
        c.keys = ends[1];
    }
    return c;
}

// Runs `veldar --keys FILE` to its end with the script written to FILE first; the wait status.
inline int run_veldar_script(const std::string& script, const std::string& file = "keys.txt",
                             std::optional<rlim_t> file_size_limit = std::nullopt,
                             const std::vector<std::string>& more = {}) {
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, script.data(), script.size()) != static_cast<ssize_t>(script.size()))
            throw std::runtime_error("cannot write the key script");
        ::close(fd);
    }
    std::vector<std::string> args{"--keys", file};
    args.insert(args.end(), more.begin(), more.end());
    return start_veldar(args, false, file_size_limit).wait();
}

// Waits up to `limit` for a condition; true when it came.
template <typename Condition>
bool eventually(Condition cond, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (cond()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return cond();
}

}  // namespace veldar::test
