#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

}  // namespace

AtomicFile::AtomicFile(std::string_view target) : target_(target) {
    if (target_.empty() || target_.back() == '/') fail("bad file name");
    if (target_.find('\0') != std::string::npos) fail("bad file name");

    mode_t mode = new_file_mode();
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Replace the file the link names and keep the link.
        std::error_code ec;
        const fs::path resolved = fs::weakly_canonical(fs::path(target_), ec);
        if (ec) fail("bad file name");
        target_ = resolved.string();
    }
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
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) fail("file cannot be created");
    temp_.assign(name.data());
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
}

}  // namespace veldar
