#include "cli/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace veldar {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failed(const std::string& target, const std::string& why) {
    throw OutputFailure("cannot write '" + target + "': " + why);
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

OutputFiles::~OutputFiles() {
    for (Pending& p : files_) discard(p);
}

void OutputFiles::discard(Pending& p) noexcept {
    if (p.fd >= 0) ::close(p.fd);
    p.fd = -1;
    if (!p.temp.empty()) ::unlink(p.temp.c_str());
    p.temp.clear();
}

void OutputFiles::add(const std::string& name, std::string bytes) {
    if (name.empty() || name.back() == '/' || name.find('\0') != std::string::npos) failed(name, "not a file name");
    for (const Pending& p : files_)
        if (p.target == name) failed(name, "named for two outputs");
    std::string target = name;
    mode_t mode = new_file_mode();
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const fs::path resolved = fs::weakly_canonical(fs::path(target), ec);
        if (ec) failed(name, "a link that cannot be followed");
        target = resolved.string();
    }
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) failed(name, "not a file that can be replaced");
        if (::access(target.c_str(), W_OK) != 0) failed(name, "the file is write-protected");
        mode = st.st_mode & 0777;
    } else if (errno != ENOENT) {
        failed(name, std::strerror(errno));
    }
    const fs::path dir = fs::path(target).parent_path();
    std::string pattern = (dir.empty() ? std::string(".") : dir.string()) + "/.veldar-save-XXXXXX";
    Pending p;
    p.target = target;
    p.bytes = std::move(bytes);
    p.fd = ::mkstemp(pattern.data());
    if (p.fd < 0) failed(name, std::strerror(errno));
    p.temp = pattern;
    if (::fchmod(p.fd, mode) != 0) {
        const int err = errno;
        discard(p);
        failed(name, std::strerror(err));
    }
    files_.push_back(std::move(p));
}

void OutputFiles::commit() {
    for (Pending& p : files_) {
        const char* data = p.bytes.data();
        std::size_t left = p.bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(p.fd, data, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                const int err = n < 0 ? errno : ENOSPC;
                discard(p);
                failed(p.target, std::strerror(err));
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        const int fd = p.fd;
        p.fd = -1;
        bool ok = ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && std::rename(p.temp.c_str(), p.target.c_str()) == 0;
        if (!ok) {
            const int err = errno;
            discard(p);
            failed(p.target, std::strerror(err));
        }
        p.temp.clear();
    }
}

}  // namespace veldar
