#pragma once
// Shared by the file tests: the 11-element array computed the way the
// program computes it, a hand-set record for the worked lines, the lines of
// a file, and a fresh temporary directory to work in.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/derivation.h"
#include "calc/element_table.h"
#include "model/answers.h"
#include "model/record.h"
#include "support/temp_dir.h"
#include "support/transcript.h"

namespace veldar::test {

// F1 14, FH 30, DIA .75, TAU .9, SIGMA .06 on the TAU path, the element
// table calculated, ZFEED 200.
inline Design eleven_element_design() {
    Design d;
    start_up_values(d);
    d.F1 = 14;
    d.FH = 30;
    d.DFRONT = 0.5f;
    d.DREAR = 0.75f;
    d.DIA = 0.75f;
    d.TAU = 0.9f;
    d.SIGMA = 0.06f;
    set_design_top_frequency(d);
    derive_elements_from_tau(d);
    derive_longest_element(d);
    derive_boom_from_tau(d);
    compute_spacings(d);
    compute_positions(d);
    compute_lengths(d);
    d.ZFEED = 200;
    d.HAVEPARAMS = true;
    d.HAVECALC = true;
    return d;
}

// N elements with L(1) = 127, L(I) = 127 - 5 (I - 1), spaced 20.5 inches
// apart, DIA .5, ZFEED 200: round numbers for the worked lines.
inline Design round_number_design(float n) {
    Design d;
    start_up_values(d);
    d.N = n;
    d.DIA = 0.5f;
    d.ZFEED = 200;
    d.TAU = 0.9f;
    for (int i = 1; i <= 50; ++i) d.L(i) = 127.0f - 5.0f * static_cast<float>(i - 1);
    for (int i = 0; i <= 50; ++i) d.X(i) = 20.5f * static_cast<float>(i);
    return d;
}

// The answers typed for the fixtures of the 11-element design.
inline Answers eleven_element_answers() {
    Answers d;
    d.CM1_s = "11 element LPDA";
    d.CM2_s = "14-30 MHz, 11 elements";
    d.CM3_s = "TAU .9 SIGMA .06";
    d.CE_s = "VELDAR test";
    d.FMODEL = 14;
    d.NWDESC_s = "11 element LPDA 14-30 MHz";
    d.NWGND_s = "FREE SPACE SYMMETRIC";
    d.SWANG = 10;
    d.SHORTD = 12;
    d.AODESC_s = "11 element LPDA 14-30 MHz";
    d.AOGND_s = "FREE SPACE ";
    d.FEEDCC = 2;
    d.FEEDTD = 0.5f;
    return d;
}

// The lines of a file, each without its CR LF; a last line without CR LF is kept as it is.
inline std::vector<std::string> lines_of(std::string_view bytes) {
    std::vector<std::string> out;
    while (!bytes.empty()) {
        const auto end = bytes.find("\r\n");
        if (end == std::string_view::npos) {
            out.emplace_back(bytes);
            break;
        }
        out.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    return out;
}

// A limit on the size of the files this process writes, for the length of a
// scope; past it a write fails (the kernel's SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// The names in the current directory, sorted.
inline std::vector<std::string> names_here() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(".")) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace veldar::test

namespace veldar::test {

// From a fresh start to the main menu with the 11-element design entered
// (F1 14, FH 30, DFRONT .75, DREAR .75, DIA .75, TAU .9, SIGMA .06) and
// calculated with a 200 ohm feeder, no feedline geometry.
inline const std::string kCalculatedEleven = "N\nD14\n30\n.75\n.75\n.75\nY\n.9\n.06\n\nC\n\n200\nN\n";

// The bytes of a file, or "(missing)".
inline std::string file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace veldar::test
