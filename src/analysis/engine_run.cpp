/*
 * Splits a sweep into parts, writes each part's deck into a private temporary directory, starts
 * one nec2c process per part with posix_spawn, waits for them all, then checks each part's output
 * and merges the rows in ascending frequency. InterruptGuard turns SIGINT, SIGTERM and SIGHUP into
 * a flag that is checked between steps and thrown as SweepInterrupted. If run_sweep leaves early,
 * Reaper kills and reaps every engine not yet finished. Construction order matters: guard, then
 * directory, then Reaper, so on unwinding the engines are reaped before their files are removed,
 * and the old signal handlers come back last.
 */
#include "analysis/engine_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "analysis/nec_output.h"

// Passed to posix_spawn so the engine inherits this process's environment.
extern char** environ;

namespace veldar {
namespace {

namespace fs = std::filesystem;

// Number of the last signal caught, 0 when none. It is written from a signal handler, hence
// volatile sig_atomic_t.
volatile std::sig_atomic_t g_interrupt = 0;

// Only stores the number; all real work happens outside the handler, at InterruptGuard::check.
extern "C" void on_interrupt(int signo) { g_interrupt = signo; }

// While a sweep runs, an interrupt only sets a flag (and breaks off a wait),
// so the engines can be ended and the temporary directory removed.
class InterruptGuard {
public:
    // Clears the flag first, so a signal caught during an earlier sweep does not stop this one,
    // then installs the handler for each of the three signals.
    InterruptGuard() {
        g_interrupt = 0;
        struct sigaction sa {};
        sa.sa_handler = on_interrupt;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;  // no SA_RESTART: a wait returns EINTR
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            ::sigaction(kSignals[i], nullptr, &old_[i]);
            if (old_[i].sa_handler != SIG_IGN)
                ::sigaction(kSignals[i], &sa, nullptr);  // an ignored signal stays ignored
        }
    }
    // Restores exactly what the constructor read, so handlers outside a sweep are as the caller
    // had them.
    ~InterruptGuard() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &old_[i], nullptr);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
    // Called between steps; throws with the signal number so the caller can unwind and then end
    // with that same signal.
    static void check() {
        if (g_interrupt != 0) throw SweepInterrupted{static_cast<int>(g_interrupt)};
    }

private:
    static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction old_[3]{};
};

// A private directory (mode 0700) removed with everything in it when the run ends.
class TempDir {
public:
    // mkdtemp fills in XXXXXX and creates the directory in one step; it rewrites its argument,
    // hence the writable copy. A TMPDIR that is unset or empty falls back to /tmp. On failure the
    // message names only the base, e.g. "/tmp" from "/tmp/veldar-nec-XXXXXX".
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/veldar-nec-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data()))
            throw EngineFailure{"cannot create a temporary directory in " + pattern.substr(0, pattern.rfind('/')) +
                                ": " + std::strerror(errno)};
        path_ = buf.data();
    }
    // The error_code overload never throws, so removal is harmless during unwinding from an
    // EngineFailure or SweepInterrupted.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A file that cannot be opened reads as "". The progress poll counts 0 finished frequencies in
// that case, before the engine has created its output.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Closing before the check catches a failure in flushing the last buffer as well as one in
// opening.
void write_all(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw EngineFailure{"cannot write the deck " + path};
}

// One engine process, over its own stretch of the sweep.
struct EngineJob {
    Sweep sweep;
    std::string deck, out, log;
    // Stays -1 until started; Reaper only touches jobs with a positive pid.
    pid_t pid = -1;
    int status = 0;
    // Set once the process is reaped, so it is never waited on again nor killed by Reaper.
    bool done = false;
    std::size_t seen = 0;  // frequencies finished, for the progress bar
};

// Passes -i and -o joined to their paths with no blank. Standard input comes from /dev/null, and
// standard output goes to the log (created 0600, truncated), with standard error duplicated onto
// it so both land in one file. posix_spawn returns its error number instead of setting errno,
// hence strerror(rc). It does not search PATH, so `engine` must be a full path from find_engine.
pid_t start(const std::string& engine, EngineJob& part) {
    const std::string in_arg = "-i" + part.deck, out_arg = "-o" + part.out;
    char* argv[] = {const_cast<char*>("nec2c"), const_cast<char*>(in_arg.c_str()), const_cast<char*>(out_arg.c_str()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, part.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, engine.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw EngineFailure{"cannot start " + engine + ": " + std::strerror(rc)};
    return pid;
}

// Counts non-overlapping matches: each search resumes after the previous match, e.g. "ABABAB"
// holds "ABAB" once.
std::size_t count_of(const std::string& text, std::string_view word) {
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

// Fills width*done/total cells, truncated: 7 of 20 gives 14 '#' and 26 '.'. A total of 0 draws a
// full bar. The leading \r returns to the start of the line, so each call overwrites the last.
void draw_progress(std::size_t done, std::size_t total) {
    constexpr int width = 40;
    const int filled =
        total ? static_cast<int>(static_cast<double>(width) * static_cast<double>(done) / static_cast<double>(total))
              : width;
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(width, '.');
    std::fprintf(stderr, "\r[%s] %zu/%zu frequencies", bar.c_str(), done, total);
    std::fflush(stderr);
}

std::string mhz(double f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", f);
    return std::string(buf) + " MHz";
}

// The last few non-blank lines of a text, for a failure message.
std::string tail_lines(const std::string& text, int count) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t a = line.find_first_not_of(" \t\r");
        if (a == std::string::npos) continue;
        line = line.substr(a, line.find_last_not_of(" \t\r") - a + 1);
        if (line.rfind("DATA CARD No:", 0) == 0 || line.rfind("TOTAL RUN TIME", 0) == 0) continue;
        lines.push_back(line);
    }
    std::string out;
    const std::size_t first =
        lines.size() > static_cast<std::size_t>(count) ? lines.size() - static_cast<std::size_t>(count) : 0;
    for (std::size_t i = first; i < lines.size(); ++i) out += (out.empty() ? "" : "; ") + lines[i];
    return out;
}

}  // namespace

// Walks PATH entries split at ':'; the <= bound visits the empty entry after a trailing colon,
// which is then skipped. An unset or empty PATH falls back to three standard directories. The
// first regular file named nec2c that access() reports executable wins.
std::string find_engine() {
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t pos = 0;
    while (pos <= dirs.size()) {
        std::size_t end = dirs.find(':', pos);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(pos, end - pos);
        pos = end + 1;
        if (dir.empty()) continue;  // an empty entry would mean the current directory: never run a file found there
        const std::string candidate = dir + "/nec2c";
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

std::string engine_missing_message() {
    return "the NEC-2 engine nec2c is not installed (or not on PATH); on Debian install it with: apt install nec2c";
}

SweepRun run_sweep(const NecDeck& deck, const Sweep& sweep, int jobs, double z0, bool progress) {
    const std::string engine = find_engine();
    if (engine.empty()) throw EngineFailure{engine_missing_message()};
    // One part at least and no more than frequencies: jobs 8 over 3 frequencies gives 3 parts,
    // jobs 0 gives 1, and a count of 0 gives 1.
    const int parts_count = std::clamp(jobs, 1, std::max(sweep.count, 1));
    InterruptGuard interrupts;
    TempDir dir;
    std::vector<EngineJob> parts(static_cast<std::size_t>(parts_count));
    int first = 0;
    for (int k = 0; k < parts_count; ++k) {
        // The first count % parts parts get one extra: 10 frequencies in 3 parts give 4, 3, 3,
        // starting at 0, 4 and 7.
        const int n = sweep.count / parts_count + (k < sweep.count % parts_count ? 1 : 0);
        EngineJob& p = parts[static_cast<std::size_t>(k)];
        p.sweep = sweep.part(first, n);
        first += n;
        const std::string stem = "part" + std::to_string(k);
        p.deck = dir.file(stem + ".nec");
        p.out = dir.file(stem + ".out");
        p.log = dir.file(stem + ".log");
        // Every deck is written before any engine starts, so a write failure throws with nothing
        // running.
        write_all(p.deck, sweep_deck_text(deck, p.sweep));
    }

    const auto t0 = std::chrono::steady_clock::now();
    struct Reaper {  // no engine is left running when a start fails part way
        std::vector<EngineJob>& parts;
        ~Reaper() {
            for (EngineJob& p : parts)
                if (p.pid > 0 && !p.done) {
                    ::kill(p.pid, SIGKILL);
                    ::waitpid(p.pid, nullptr, 0);
                }
        }
    } reaper{parts};
    // Checking before each start stops further spawns after an interrupt; Reaper ends those
    // already running.
    for (EngineJob& p : parts) {
        InterruptGuard::check();
        p.pid = start(engine, p);
    }

    std::size_t remaining = parts.size();
    if (progress) draw_progress(0, static_cast<std::size_t>(sweep.count));
    while (remaining > 0) {
        // Without a progress bar, blocking waits in part order; the loop ends with remaining at 0,
        // so the continue leaves the while.
        if (!progress) {
            // The parts run together; waiting for each in turn ends with the last.
            for (EngineJob& p : parts) {
                int status = 0;
                pid_t got;
                do {
                    got = ::waitpid(p.pid, &status, 0);
                    // With no SA_RESTART a signal breaks the wait with EINTR: check throws if the
                    // flag is set, otherwise the wait is retried.
                    if (got < 0 && errno == EINTR) InterruptGuard::check();
                } while (got < 0 && errno == EINTR);
                if (got != p.pid)
                    throw EngineFailure{std::string("waiting for the engine failed: ") + std::strerror(errno)};
                p.done = true;
                p.status = status;
                --remaining;
            }
            continue;
        }
        // With a progress bar, each round polls every unfinished part with WNOHANG (0 means still
        // running) and then sleeps 50 ms.
        InterruptGuard::check();
        for (EngineJob& p : parts) {
            if (p.done) continue;
            int status = 0;
            const pid_t got = ::waitpid(p.pid, &status, WNOHANG);
            // An EINTR here is ignored; the part is polled again next round.
            if (got < 0 && errno != EINTR)
                throw EngineFailure{std::string("waiting for the engine failed: ") + std::strerror(errno)};
            if (got == p.pid) {
                p.done = true;
                p.status = status;
                --remaining;
            }
            // Progress is the count of "RADIATION PATTERNS" in the output so far, read whole each
            // round. It is capped at the part's count so the bar never passes its total.
            p.seen = std::min<std::size_t>(count_of(read_all(p.out), "RADIATION PATTERNS"),
                                           static_cast<std::size_t>(p.sweep.count));
        }
        std::size_t done = 0;
        for (const EngineJob& p : parts) done += p.seen;
        draw_progress(done, static_cast<std::size_t>(sweep.count));
        if (remaining > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (progress) std::fputs("\n", stderr);
    // An interrupt that ended the engines with the same key press is the
    // interrupt, not an engine that failed.
    InterruptGuard::check();
    SweepRun run;
    // Measured from just before the first start, so it includes spawning as well as running.
    run.engine_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    // Per part, in this order: death by signal; a non-zero exit, explained by the first parsed
    // error or else the last two lines of log and output; an error reported despite exit 0; the
    // wrong number of frequencies; then each frequency against the one asked for.
    for (const EngineJob& p : parts) {
        const std::string span = "the sweep from " + mhz(p.sweep.from);
        const std::string out = read_all(p.out);
        const std::string log = read_all(p.log);
        if (WIFSIGNALED(p.status))
            throw EngineFailure{"nec2c was ended by signal " + std::to_string(WTERMSIG(p.status)) + " on " + span};
        const int code = WIFEXITED(p.status) ? WEXITSTATUS(p.status) : -1;
        const EngineOutput parsed = parse_nec_output(out);
        if (code != 0) {
            std::string why = parsed.errors.empty() ? tail_lines(log + "\n" + out, 2) : parsed.errors.front();
            throw EngineFailure{"nec2c failed with exit status " + std::to_string(code) + " on " + span +
                                (why.empty() ? std::string() : ": " + why)};
        }
        if (!parsed.errors.empty()) {
            std::string all;
            for (const std::string& e : parsed.errors) all += (all.empty() ? "" : "; ") + e;
            throw EngineFailure{"nec2c reported an error on " + span + ": " + all};
        }
        if (parsed.frequencies.size() != static_cast<std::size_t>(p.sweep.count))
            throw EngineFailure{"nec2c gave results for " + std::to_string(parsed.frequencies.size()) + " of " +
                                std::to_string(p.sweep.count) + " frequencies on " + span};
        for (int i = 0; i < p.sweep.count; ++i) {
            const FrequencyOutput& fo = parsed.frequencies[static_cast<std::size_t>(i)];
            const double expected = p.sweep.frequency(i);
            // Tolerance is 5e-4 of the expected value plus 1e-9: at 14 MHz a difference up to
            // 0.007 MHz is accepted.
            if (!std::isfinite(fo.freq_mhz) || std::fabs(fo.freq_mhz - expected) > 5e-4 * std::fabs(expected) + 1e-9)
                throw EngineFailure{"nec2c ran a frequency other than " + mhz(expected) + " on " + span};
            FiguresOrFault f = figures_of(fo, z0);
            if (!f.figures) throw EngineFailure{"nec2c gave " + f.fault + " at " + mhz(expected)};
            // The requested value replaces the engine's printed one, so rows carry exactly the
            // sweep's frequencies.
            f.figures->freq_mhz = expected;
            run.rows.push_back(*f.figures);
        }
    }
    // Sorting gives ascending rows whatever order the parts cover.
    std::sort(run.rows.begin(), run.rows.end(),
              [](const Figures& a, const Figures& b) { return a.freq_mhz < b.freq_mhz; });
    return run;
}

}  // namespace veldar
