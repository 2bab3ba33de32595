// Every model the program writes can be run: random valid designs on both
// paths and in both unit modes, with random answers at the model prompts,
// written in every file kind. The record keeps its invariants after the
// calculation, the .LPA file reads back to the same nine values, the wire
// files count and number their wires as their formats say, and the NEC-2
// engine runs both deck forms to a finite input impedance within a time limit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <future>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/derivation.h"
#include "calc/element_table.h"
#include "calc/units.h"
#include "core/checked_math.h"
#include "core/failure.h"
#include "files/support.h"
#include "format/free_format.h"
#include "writers/ao_mn_file.h"
#include "writers/lpa_file.h"
#include "writers/nec_deck.h"
#include "writers/nec_wires_file.h"

extern char** environ;

namespace veldar {
namespace {

constexpr const char* kEngine = "/usr/bin/nec2c";
constexpr int kDesigns = 200;
constexpr int kEngineSeconds = 60;

class Random {
public:
    explicit Random(std::uint32_t seed) : rng_(seed) {}
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool coin() { return integer(0, 1) == 1; }
    // A value as a user types it: a few significant digits.
    float typed(double lo, double hi, int digits = 3) {
        const double v = uniform(lo, hi);
        const double scale = std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(v))));
        return static_cast<float>(std::round(v * scale) / scale);
    }
    std::string text() {
        static const std::string kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-";
        std::string s;
        for (int n = integer(0, 30); n > 0; --n) s += kChars[static_cast<std::size_t>(integer(0, 65))];
        return s;
    }

private:
    std::mt19937 rng_;
};

struct Model {
    Design d;
    Answers a;
    bool tau_path = false;
    WiresShape shape;
    bool ao_terminated = false;
};

// A design entered and calculated the way the dialogues do it, from values a
// user could type; nothing when the dialogues would refuse them.
std::optional<Model> random_model(Random& r) {
    Model m;
    Design& d = m.d;
    start_up_values(d);
    const bool metric = r.coin();
    d.M_s = metric ? "Y" : "N";
    d.F1 = r.typed(2.5, 450);
    d.FH = single(static_cast<double>(d.F1) * r.uniform(1.1, 4.0));
    // Element diameters a sensible fraction of the half wavelength at F1.
    const double half_wave = 5904.0 / d.F1;
    auto diameter = [&](double lo, double hi) {
        const double inches = half_wave * r.uniform(lo, hi);
        return metric ? inches_from_millimetres(r.typed(inches * 25.4, inches * 25.4 * 1.0001)) : r.typed(inches, inches);
    };
    d.DFRONT = diameter(0.002, 0.02);
    d.DREAR = diameter(0.004, 0.03);
    d.DIA = diameter(0.003, 0.025);
    m.tau_path = r.coin();
    try {
        set_design_top_frequency(d);
        if (m.tau_path) {
            d.TAU = r.typed(0.76, 0.98, 2);
            d.SIGMA = r.typed(0.03, 0.2, 2);
            derive_elements_from_tau(d);
            if (d.N > 50 || d.N < 2) return std::nullopt;
            derive_longest_element(d);
            derive_boom_from_tau(d);
        } else {
            d.N = static_cast<float>(r.integer(4, 50));
            derive_tau_from_elements(d);
            const double boom = half_wave * r.uniform(0.3, 4.0);
            d.BL = metric ? inches_from_metres(r.typed(boom * 0.0254, boom * 0.0254)) : r.typed(boom, boom);
            derive_first_spacing_from_boom(d);
            derive_longest_element(d);
            derive_sigma(d);
        }
        compute_spacings(d);
        compute_positions(d);
        compute_lengths(d);
    } catch (const RuntimeFailure&) {
        return std::nullopt;
    }
    if (!(d.TAU > 0.5f && d.TAU < 1.0f)) return std::nullopt;
    d.ZFEED = r.typed(80, 500);
    d.HAVEPARAMS = d.HAVECALC = true;
    d.NS = single(static_cast<double>(d.N) - 1.0);

    Answers& a = m.a;
    a.CM1_s = r.text();
    a.CM2_s = r.text();
    a.CM3_s = r.text();
    a.CE_s = r.text();
    a.NWDESC_s = r.text();
    a.AODESC_s = r.text();
    a.NWGND_s = "FREE SPACE SYMMETRIC";
    a.AOGND_s = "FREE SPACE ";
    a.FMODEL = r.typed(d.F1 * 0.9, d.FH * 1.1);
    a.SWANG = r.typed(1, 45);
    a.SHORTD = r.typed(1, std::max(1.0, d.L(1) / 4.0));
    a.FEEDCC = r.typed(0.2, 6);
    a.FEEDTD = r.typed(0.1, 2);
    m.shape.swept = r.coin();
    m.shape.terminated = r.coin();
    m.ao_terminated = r.coin();
    return m;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The wire lines of an .ANT file: 1 and seven numbers.
int wire_lines(const std::vector<std::string>& lines) {
    int n = 0;
    for (const std::string& l : lines) {
        const std::vector<std::string> w = words(l);
        if (w.size() == 8 && w[0] == "1") ++n;
    }
    return n;
}

// The invariants of the record after the calculation.
void check_record(const Design& d) {
    const int ns = static_cast<int>(d.N) - 1;
    for (int i = 2; i <= ns; ++i) ASSERT_EQ(d.D(i), single(static_cast<double>(d.D(i - 1)) * d.TAU)) << "D " << i;
    for (int i = 2; i <= static_cast<int>(d.N); ++i)
        ASSERT_EQ(d.L(i), single(static_cast<double>(d.L(i - 1)) * d.TAU)) << "L " << i;
    ASSERT_EQ(d.BL, d.X(ns));
    for (int i = 1; i <= ns; ++i) ASSERT_GT(d.X(i), d.X(i - 1)) << "X " << i;
}

// The .LPA file reads back to the nine values it holds, which write again to the same bytes.
void check_lpa(const Design& d) {
    const std::string bytes = lpa_file(d);
    Design back;
    start_up_values(back);
    std::istringstream in(bytes);
    read_lpa(in, back);
    ASSERT_EQ(lpa_file(back), bytes);
    const float original[9] = {d.F1, d.FH, d.TAU, d.SIGMA, d.BL, d.N, d.D(1), d.L(1), d.DIA};
    const float read[9] = {back.F1, back.FH, back.TAU, back.SIGMA, back.BL, back.N, back.D(1), back.L(1), back.DIA};
    for (int i = 0; i < 9; ++i) ASSERT_NEAR(read[i], original[i], std::fabs(original[i]) * 1e-6) << i;
}

// The NEC-for-Wires file: its count, its wire lines, its source and its lines.
void check_wires(const Model& m) {
    const std::vector<std::string> lines = lines_of(nec_wires_file(m.d, m.a, m.shape));
    const int count = static_cast<int>(wires_count(m.d.N, m.shape));
    ASSERT_GE(lines.size(), 5u);
    ASSERT_EQ(words(lines[3]).at(0), std::to_string(count));
    ASSERT_EQ(wire_lines(lines), count);
    const std::string source = "Wire  " + std::to_string(static_cast<int>(wires_source(m.d.N, m.shape))) + " , Center";
    bool found = false;
    for (const std::string& l : lines) found = found || l == source;
    ASSERT_TRUE(found) << source;
}

void check_ao(const Model& m) {
    const std::vector<std::string> lines = lines_of(ao_mn_file(m.d, m.a, m.ao_terminated));
    const int count = static_cast<int>(ao_wire_count(m.d.N, m.ao_terminated));
    ASSERT_EQ(words(lines.at(3)).at(0), std::to_string(count));
    ASSERT_EQ(wire_lines(lines), count);
    bool found = false;
    for (const std::string& l : lines) found = found || l == "Wire  " + std::to_string(count) + " , Center";
    ASSERT_TRUE(found);
}

// The deck: one GW card per element numbered 1 .. N, the source on the front
// element's centre segment, N - 1 transmission lines between neighbours.
void check_deck_cards(const Design& d, const std::string& deck) {
    const int n = static_cast<int>(d.N);
    int gw = 0, tl = 0;
    for (const std::string& raw : lines_of(deck)) {
        std::string line = raw;
        for (char& c : line)
            if (c == ',') c = ' ';
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "GW") {
            ++gw;
            ASSERT_EQ(w.at(1), std::to_string(gw));
        } else if (w[0] == "TL") {
            ++tl;
            ASSERT_EQ(w.at(1), std::to_string(tl));
            ASSERT_EQ(w.at(3), std::to_string(tl + 1));
        } else if (w[0] == "EX") {
            ASSERT_EQ(w.at(2), std::to_string(n));
        }
    }
    ASSERT_EQ(gw, n);
    ASSERT_EQ(tl, n - 1);
}

// Runs the engine on a deck; empty when it ran within the limit, exited 0,
// reported no error and a finite input impedance, else what went wrong.
std::string run_engine(const std::string& deck_path) {
    const std::string out_path = deck_path + ".out";
    const std::string in_arg = "-i" + deck_path, out_arg = "-o" + out_path;
    char* argv[] = {const_cast<char*>(kEngine), const_cast<char*>(in_arg.c_str()), const_cast<char*>(out_arg.c_str()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, kEngine, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return "cannot start the engine";
    int status = 0;
    bool ended = false;
    for (int ms = 0; ms < kEngineSeconds * 1000; ms += 10) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        ::poll(nullptr, 0, 10);
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return "the engine ran past the time limit";
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the engine failed";
    const std::string out = test::file_bytes(out_path);
    if (out.find("ERROR") != std::string::npos) return "the engine reported an error";
    const std::size_t at = out.find("ANTENNA INPUT PARAMETERS");
    if (at == std::string::npos) return "no input parameters";
    // The first row under the two heading lines: tag, segment, voltage (2),
    // current (2), impedance (2), ...
    std::istringstream rows(out.substr(at));
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(rows, line);
    const std::vector<std::string> w = words(line);
    if (w.size() < 8) return "no source row: " + line;
    for (int i = 6; i < 8; ++i) {
        char* end = nullptr;
        const double v = std::strtod(w[static_cast<std::size_t>(i)].c_str(), &end);
        if (*end != '\0' || !std::isfinite(v)) return "input impedance not finite: " + line;
    }
    return {};
}

TEST(EveryModel, RandomDesignsWriteFilesThatHoldTogetherAndRunInTheEngine) {
    ASSERT_EQ(::access(kEngine, X_OK), 0) << kEngine << " is missing: scripts/setup.sh installs nec2c";
    test::InTempDir dir;
    Random r(20261212);
    std::vector<std::string> decks;
    int made = 0, tau = 0, metric = 0;
    for (int tries = 0; made < kDesigns && tries < 20 * kDesigns; ++tries) {
        const std::optional<Model> m = random_model(r);
        if (!m) continue;
        ++made;
        tau += m->tau_path;
        metric += m->d.metric();
        SCOPED_TRACE("design " + std::to_string(made) + ": N " + free_format(m->d.N) + " F1 " + free_format(m->d.F1) +
                     " TAU " + free_format(m->d.TAU));
        check_record(m->d);
        check_lpa(m->d);
        check_wires(*m);
        check_ao(*m);
        for (NecSeparator sep : {NecSeparator::Spaces, NecSeparator::Commas}) {
            const std::string deck = nec_deck(m->d, m->a, sep);
            check_deck_cards(m->d, deck);
            const std::string name = "d" + std::to_string(made) + (sep == NecSeparator::Spaces ? "s" : "c") + ".nec";
            test::write_file(name, deck);
            decks.push_back(name);
        }
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(made, kDesigns);
    EXPECT_GT(tau, kDesigns / 4);
    EXPECT_GT(metric, kDesigns / 4);

    // Two engines at a time.
    std::vector<std::string> failures(decks.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next++) < decks.size();) failures[i] = run_engine(decks[i]);
    };
    std::thread a(worker), b(worker);
    a.join();
    b.join();
    for (std::size_t i = 0; i < decks.size(); ++i)
        EXPECT_EQ(failures[i], "") << decks[i] << "\n" << test::file_bytes(decks[i]);
}

}  // namespace
}  // namespace veldar
