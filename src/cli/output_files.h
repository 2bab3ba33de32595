#pragma once
// Writing a command's output files so that none is left half written: every
// target first gets a temporary file beside it (so a name that cannot be
// created fails before anything is written), then each temporary file takes
// its target's place in one rename, the directory synced after it. A set that
// is dropped uncommitted removes its temporary files and leaves the targets as
// they were. A target that is a symbolic link keeps the link: the file it
// names is replaced, or created when missing; a replaced file keeps its
// permissions. (The steps the save dialogues' AtomicFile takes, for several
// files at once.)
#include <stdexcept>
#include <string>
#include <vector>

namespace veldar {

class OutputFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OutputFiles {
public:
    OutputFiles() = default;
    ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Create the temporary file for `target` and remember the bytes for it.
    // Throws OutputFailure naming the file.
    void add(const std::string& target, std::string bytes);

    // Write, flush and rename every file in the order added. Throws
    // OutputFailure at the first that fails; the files renamed before it stay.
    void commit();

private:
    struct Pending {
        std::string target, temp, bytes;
        int fd = -1;
    };
    void discard(Pending& p) noexcept;
    std::vector<Pending> files_;
};

}  // namespace veldar
