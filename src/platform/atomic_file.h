#pragma once
// Creating or replacing a file by a typed name without ever leaving a part of
// it behind. The constructor creates a temporary file in the target's own
// directory (so a name that cannot be created fails right there); the bytes
// go to that temporary file, and commit() puts it in the target's place in
// one step. A guard that goes out of scope uncommitted (an abandoned or failed
// save) removes its temporary file and leaves any earlier file untouched.
//
// The name is used exactly as typed: relative to the current directory, or
// absolute, as the operating system takes it; it never passes through a shell.
#include <string>
#include <string_view>

namespace veldar {

class AtomicFile {
public:
    // Raises the run-time failure when the file cannot be created: an empty
    // name, a missing or unwritable directory, an existing target that is a
    // directory, a device or write-protected.
    explicit AtomicFile(std::string_view target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Writes all bytes to the temporary file, flushes them to the disk and
    // replaces the target with it. Raises the run-time failure (the temporary
    // file is then removed) when any step fails. Called once.
    void commit(std::string_view bytes);

    const std::string& temporary_path() const { return temp_; }

private:
    void discard() noexcept;

    std::string target_;  // the file to replace (a link is followed to its file)
    std::string temp_;    // the temporary file beside it
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace veldar
