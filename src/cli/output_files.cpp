/*
 * Collects the output files of a command and writes them all or leaves each target untouched. add
 * resolves links, checks the target, and creates a temporary file beside it with the target's
 * permissions. commit then writes, syncs and renames each temporary file in turn, and syncs its
 * directory. Anything still pending, whether never committed or left after a failure, is closed
 * and unlinked by the destructor.
 */
#include "cli/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits.h>
#include <vector>

namespace veldar {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failed(const std::string& target, const std::string& why) {
    throw OutputFailure("cannot write '" + target + "': " + why);
}

// Follows symbolic links the way opening the name for writing does: a link
// that names a missing file gives that file's name, to be created there.
std::string follow_links(const std::string& name) {
    std::string path = name;
    // Gives up after 40 hops. A relative link target is joined to the link's own directory: the
    // link out/a pointing to ../b becomes out/../b.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A name lstat cannot see, such as a missing file, ends the walk there. That is how a link
        // to a missing file yields the name to create.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> buf(PATH_MAX + 1);
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        // A result that fills the whole buffer may be cut short, so it is refused along with
        // errors and empty targets.
        if (n <= 0 || static_cast<std::size_t>(n) >= buf.size()) failed(name, "a link that cannot be followed");
        const fs::path target(std::string(buf.data(), static_cast<std::size_t>(n)));
        path = target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
    }
    failed(name, "too many links");
}

// Makes a rename in the directory survive a power cut.
bool sync_directory(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // nothing to sync it through: the rename stands
    // Only EIO counts as a failure. Other errors, such as a directory that cannot be fsynced,
    // leave the rename standing.
    const bool ok = ::fsync(fd) == 0 || errno != EIO;
    ::close(fd);
    return ok;
}

mode_t new_file_mode() {
    // umask can only be read by setting it, so it is set to 0 and put back at once. A mask of 022
    // gives 0644.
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
    // A link is kept: the file it names is replaced, or created when missing.
    const std::string target = follow_links(name);
    // Duplicates are compared after links are followed, so two names for one file are caught.
    for (const Pending& p : files_)
        if (p.target == target) failed(name, "named for two outputs");
    mode_t mode = new_file_mode();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) failed(name, "not a file that can be replaced");
        if (::access(target.c_str(), W_OK) != 0) failed(name, "the file is write-protected");
        // A replaced file keeps its permission bits.
        mode = st.st_mode & 0777;
    } else if (errno != ENOENT) {
        failed(name, std::strerror(errno));
    }
    const fs::path dir = fs::path(target).parent_path();
    // The temporary file sits in the target's directory, so the later rename never crosses file
    // systems.
    std::string pattern = (dir.empty() ? std::string(".") : dir.string()) + "/.veldar-save-XXXXXX";
    Pending p;
    p.target = target;
    p.bytes = std::move(bytes);
    // mkstemp fills in the XXXXXX of pattern in place. That is why pattern is writable and is
    // saved as the temporary name afterwards.
    p.fd = ::mkstemp(pattern.data());
    if (p.fd < 0) failed(name, std::strerror(errno));
    p.temp = pattern;
    // mkstemp creates the file with its own mode, so the mode worked out above is set explicitly.
    if (::fchmod(p.fd, mode) != 0) {
        const int err = errno;
        discard(p);
        failed(name, std::strerror(err));
    }
    // Pushed only after every step has succeeded. A failure before this point has already removed
    // its temporary file through discard.
    files_.push_back(std::move(p));
}

void OutputFiles::commit() {
    for (Pending& p : files_) {
        const char* data = p.bytes.data();
        std::size_t left = p.bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(p.fd, data, left);
            if (n < 0 && errno == EINTR) continue;
            // A write that returns 0 makes no progress, so it is reported as ENOSPC.
            if (n <= 0) {
                const int err = n < 0 ? errno : ENOSPC;
                discard(p);
                failed(p.target, std::strerror(err));
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        // fd is cleared before close, so discard cannot close the descriptor a second time.
        const int fd = p.fd;
        p.fd = -1;
        // fsync runs before the rename, so the new name never points at unwritten data.
        bool ok = ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && std::rename(p.temp.c_str(), p.target.c_str()) == 0;
        ok = ok && sync_directory(fs::path(p.target).parent_path());
        if (!ok) {
            const int err = errno;
            discard(p);
            failed(p.target, std::strerror(err));
        }
        // Cleared so that neither discard nor the destructor unlinks the name after it has been
        // renamed.
        p.temp.clear();
    }
}

}  // namespace veldar
