// Random key scripts through the whole program: whatever is typed, the run
// ends when the keys run out, with a whole screen and a consistent record.
// Fixed seeds: a failure names the seed that reproduces it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "format/utf8.h"
#include "support/headless.h"
#include "support/temp_dir.h"

namespace veldar::test {
namespace {

namespace fs = std::filesystem;

class ScriptMaker {
public:
    explicit ScriptMaker(std::uint32_t seed) : rng_(seed) {}

    std::string make() {
        std::string s;
        // Mostly start the way users do, so the menu and its activities get most of the keys.
        const char* starts[] = {"N\n", "Ny\n", "n\nY\n", "Y\n\n\n\n\n", "Y\n\n\n\ny\n", "{F1}\n\n\n\n", ""};
        s += starts[pick(7)];
        const std::size_t tokens = 20 + pick(180);
        for (std::size_t i = 0; i < tokens; ++i) s += token();
        return s;
    }

private:
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }

    // A byte of any value except the brace (which starts a key name) and the
    // slash (so that no typed name reaches outside the scratch directory).
    char any_byte() {
        for (;;) {
            const char c = static_cast<char>(pick(256));
            if (c != '{' && c != '/' && c != '\\') return c;
        }
    }

    std::string token() {
        static const char* const kMenuKeys = "DECSRPQdecsrpq";
        static const char* const kAnswers[] = {
            "2",     "3",     "14",     "30",    "50",   "144",   "148",    "420",   "450",  "1296", "0.9",
            "0.95",  "0.8",   "0.76",   "0.98",  "0.16", "0.03",  "0.2",    "0.05",  "4",    "4.5",  "12",
            "51",    "52",    "0",      "-5",    "1e30", "1e-30", "3.4E38", "1E-45", "0.5",  "1",    "100",
            "200",   "300",   "500",    "1000",  "y",    "Y",     "n",      "N",     "",     "abc",  "1,2",
            "\"q\"", "T.LPA", "t2.ant", "X.NEC", "LPT1", "LPT2",  "M",      "E",     "C",    "L",    "W",
            "A",     "V",     "S",      "R",     "D",    "P",     "Q",      "yes",   "  7 ",
        };
        static const char* const kNamed[] = {"{F1}", "{F10}",  "{Enter}", "{Esc}",   "{Bksp}",
                                             "{Up}", "{Down}", "{Left}",  "{Right}", "{{"};
        switch (pick(16)) {
            case 0:
            case 1:
            case 2: return std::string(1, kMenuKeys[pick(14)]);
            case 3:
            case 4:
            case 5:
            case 6:
            case 7: return std::string(kAnswers[pick(std::size(kAnswers))]) + "\n";
            case 8: return "\n";
            case 9: return kNamed[pick(std::size(kNamed))];
            case 10: return pick(2) ? "{F10}M\n" : "{F10}C\n";
            case 11: return std::string(1, static_cast<char>(pick(32)));  // a control character
            case 12: {                                                    // an endless line, sometimes never ended
                std::string line(1 + pick(1500), 'x');
                for (char& c : line) c = static_cast<char>(32 + pick(95));
                for (char& c : line)
                    if (c == '{' || c == '/' || c == '\\') c = '9';
                return pick(4) ? line + "\n" : line;
            }
            default: {
                std::string bytes;
                for (std::size_t n = 1 + pick(8); n > 0; --n) bytes += any_byte();
                return bytes;
            }
        }
    }

    std::mt19937 rng_;
};

TEST(RandomKeys, NeverCrashAndLeaveAWholeScreenAndAConsistentRecord) {
    InTempDir scratch;
    constexpr std::uint32_t kScripts = 2500;
    for (std::uint32_t seed = 1; seed <= kScripts; ++seed) {
        const std::string script = ScriptMaker(seed).make();
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto r = run_keys(script);
        std::size_t rows = 0, pos = 0;
        for (std::size_t end; (end = r.screen.find('\n', pos)) != std::string::npos; pos = end + 1) {
            ++rows;
            // A typed UTF-8 character takes one cell; every other byte one of its own.
            std::size_t cells = 0;
            for (std::size_t i = pos; i < end; ++cells) i += std::max<std::size_t>(1, utf8_length(std::string_view(r.screen).substr(i, end - i)));
            ASSERT_LE(cells, 80u);
        }
        ASSERT_EQ(rows, 25u);
        ASSERT_EQ(pos, r.screen.size());
        ASSERT_TRUE(r.design.HAVEPARAMS == 0 || r.design.HAVEPARAMS == 1);
        ASSERT_TRUE(r.design.HAVECALC == 0 || r.design.HAVECALC == 1);
        ASSERT_TRUE(r.design.HAVECALC == 0 || r.design.HAVEPARAMS == 1);
        ASSERT_EQ(r.design.LOGE, 0.434294f);
    }
}

}  // namespace
}  // namespace veldar::test
