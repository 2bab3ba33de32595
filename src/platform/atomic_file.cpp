#include "platform/atomic_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/failure.h"

namespace veldar {
namespace {

namespace fs = std::filesystem;

// The permissions a newly created file gets: read and write for all, less the umask.
mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Follows symbolic links the way opening the name for writing does: a link
// that names a missing file gives that file's name, to be created there.
std::string follow_links(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> buf(PATH_MAX + 1);
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) fail("bad file name");
        const fs::path target(std::string(buf.data(), static_cast<std::size_t>(n)));
        path = target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
    }
    fail("bad file name: too many links");
}

// The temporary file of the save under way, for the signal handler: a signal
// that ends the program removes it. Plain storage only, read by the handler.
char g_temp_path[PATH_MAX + 1];
volatile sig_atomic_t g_temp_registered = 0;
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_previous[3];
bool g_installed[3];

extern "C" void remove_temporary_on_signal(int sig, siginfo_t*, void*) {
    if (g_temp_registered) ::unlink(g_temp_path);
    g_temp_registered = 0;
    for (int i = 0; i < 3; ++i) {
        if (kEndingSignals[i] != sig) continue;
        // Put back what handled the signal before (the terminal's restoring,
        // or the default) and raise it again: it is delivered there once this
        // handler returns, and ends the program as it would have.
        ::sigaction(sig, &g_previous[i], nullptr);
        ::raise(sig);
    }
}

// While a temporary file exists, the ending signals remove it first. A signal
// that was being ignored stays ignored.
void register_temporary(const std::string& path) {
    if (path.size() > PATH_MAX) return;
    for (int i = 0; i < 3; ++i) {
        struct sigaction now {};
        ::sigaction(kEndingSignals[i], nullptr, &now);
        g_installed[i] = false;
        if ((now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == SIG_IGN) continue;
        if ((now.sa_flags & SA_SIGINFO) != 0 && now.sa_sigaction == remove_temporary_on_signal) continue;
        struct sigaction ours {};
        ours.sa_sigaction = remove_temporary_on_signal;
        ours.sa_flags = SA_SIGINFO;
        sigfillset(&ours.sa_mask);
        g_previous[i] = now;
        ::sigaction(kEndingSignals[i], &ours, nullptr);
        g_installed[i] = true;
    }
    std::memcpy(g_temp_path, path.c_str(), path.size() + 1);
    g_temp_registered = 1;
}

void unregister_temporary() noexcept {
    g_temp_registered = 0;
    for (int i = 0; i < 3; ++i) {
        if (!g_installed[i]) continue;
        struct sigaction now {};
        ::sigaction(kEndingSignals[i], nullptr, &now);
        // Put back what was there, unless someone has put a handler of their own meanwhile.
        if ((now.sa_flags & SA_SIGINFO) != 0 && now.sa_sigaction == remove_temporary_on_signal)
            ::sigaction(kEndingSignals[i], &g_previous[i], nullptr);
        g_installed[i] = false;
    }
}

// Makes a rename in the directory survive a power cut.
bool sync_directory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // nothing to sync it through: the rename stands
    const bool ok = ::fsync(fd) == 0 || errno != EIO;
    ::close(fd);
    return ok;
}

// Holds the ending signals back for its lifetime: one that comes between
// the temporary file's creation and its registration is delivered once the
// file is registered, and removes it.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : kEndingSignals) sigaddset(&set, sig);
        ::pthread_sigmask(SIG_BLOCK, &set, &before_);
    }
    ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_{};
};

}  // namespace

AtomicFile::AtomicFile(std::string_view target) : target_(target) {
    if (target_.empty() || target_.back() == '/') fail("bad file name");
    if (target_.find('\0') != std::string::npos) fail("bad file name");

    mode_t mode = new_file_mode();
    struct stat st {};
    // A link is kept: the file it names is replaced, or created when missing.
    target_ = follow_links(target_);
    if (::stat(target_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) fail("not a file that can be replaced");
        if (::access(target_.c_str(), W_OK) != 0) fail("file is write-protected");
        mode = st.st_mode & 0777;  // permissions only: a new file takes no set-id or sticky bit
    } else if (errno != ENOENT) {
        fail("bad file name");
    }

    fs::path dir = fs::path(target_).parent_path();
    std::string pattern = (dir.empty() ? std::string(".") : dir.string()) + "/.veldar-save-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    {
        const EndingSignalsHeld held;
        fd_ = ::mkstemp(name.data());
        if (fd_ < 0) fail("file cannot be created");
        temp_.assign(name.data());
        register_temporary(temp_);
    }
    if (::fchmod(fd_, mode) != 0) {
        discard();
        fail("file cannot be created");
    }
}

AtomicFile::~AtomicFile() {
    if (!committed_) discard();
}

void AtomicFile::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    if (!temp_.empty()) unregister_temporary();
    temp_.clear();
}

void AtomicFile::commit(std::string_view bytes) {
    if (fd_ < 0 || committed_) fail("file not open");
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            discard();
            fail("disk full or write error");
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    const int fd = fd_;
    fd_ = -1;
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        discard();
        fail("file cannot be written");
    }
    committed_ = true;
    temp_.clear();
    unregister_temporary();
    const fs::path dir = fs::path(target_).parent_path();
    if (!sync_directory(dir.empty() ? std::string(".") : dir.string())) fail("file cannot be written");
}

}  // namespace veldar
