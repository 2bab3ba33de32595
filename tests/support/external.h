#pragma once
// Helpers for the tests that drive the program through outside tools (tmux,
// an X server): commands run through the shell, waiting for a condition by
// bounded polling, a scratch directory.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster.h"

namespace veldar::test {

// Runs a shell command; its standard output, and its exit status in `status`.
std::string shell(const std::string& command, int* status = nullptr);

// A process started without a shell, its output and errors into files
// (empty names: inherited), ended with SIGTERM and waited for when it goes.
class Process {
public:
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env, const std::string& out,
          const std::string& err);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    bool started() const { return pid_ > 0; }
    // The exit status once it has ended (-1 for an end by a signal), or nothing while it runs.
    std::optional<int> status();

private:
    int pid_ = -1;
    std::optional<int> status_;
};

// Quotes a word for the shell.
std::string shell_quoted(std::string_view word);

// Polls `done` every 50 ms until it holds or `limit` has passed; true when it held.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit);

// The screen text of the final screen of a headless run of `keys`, as the
// terminal front-end shows it (braille dots for drawn pixels in blank
// cells), 25 rows in UTF-8 without trailing blanks, each with "\n".
std::string terminal_view(std::string_view keys);

// The final screen of a headless run of `keys` in pixels, in the default font.
Image headless_picture(std::string_view keys);

// A directory under /tmp removed with everything in it when it goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace veldar::test
