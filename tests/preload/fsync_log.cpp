// Preloaded into the veldar binary by the save tests: every fsync() is
// written, as the path its descriptor names, one line each, to the file named
// by VELDAR_FSYNC_LOG, and then done as usual. It shows what a save syncs
// and in which order: the new file, then the directory that holds its name.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (const char* log = std::getenv("VELDAR_FSYNC_LOG")) {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        char path[4096];
        const ssize_t n = ::readlink(link, path, sizeof path - 1);
        if (n > 0) {
            path[n] = '\n';
            const int out = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            if (out >= 0) {
                [[maybe_unused]] const ssize_t written = ::write(out, path, static_cast<std::size_t>(n) + 1);
                ::close(out);
            }
        }
    }
    return real ? real(fd) : -1;
}
