// The engine's output read by section titles and number patterns: a
// two-frequency run of two dipoles, made by nec2c from a fixture deck, and the
// same text spoiled the ways an engine run goes wrong.
#include "analysis/nec_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <string>

#include "analysis/figures.h"
#include "support/external.h"
#include "support/headless.h"

namespace veldar {
namespace {

// nec2c's output for the two-dipole deck of the fixtures.
std::string two_dipoles_output() {
    const test::ScratchDir dir;
    int status = -1;
    test::shell("nec2c -i " + test::shell_quoted(std::string(VELDAR_FIXTURES) + "/analysis/two_dipoles.nec") + " -o " +
                    test::shell_quoted(dir / "out.txt"),
                &status);
    EXPECT_EQ(status, 0) << "nec2c (scripts/setup.sh installs it)";
    std::ifstream in(dir / "out.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(NecOutput, ReadsEveryFrequencyWithItsImpedanceAndPattern) {
    const EngineOutput out = parse_nec_output(two_dipoles_output());
    EXPECT_TRUE(out.errors.empty());
    ASSERT_EQ(out.frequencies.size(), 2u);
    EXPECT_DOUBLE_EQ(out.frequencies[0].freq_mhz, 280.0);
    EXPECT_DOUBLE_EQ(out.frequencies[1].freq_mhz, 290.0);
    EXPECT_DOUBLE_EQ(out.frequencies[0].r, 72.844);
    EXPECT_DOUBLE_EQ(out.frequencies[0].x, 55.630);
    EXPECT_DOUBLE_EQ(out.frequencies[1].r, 86.279);
    EXPECT_DOUBLE_EQ(out.frequencies[1].x, 82.478);
    for (const FrequencyOutput& f : out.frequencies) EXPECT_EQ(f.pattern.size(), 73u);

    const FiguresOrFault f = figures_of(out.frequencies[0], 50.0);
    ASSERT_TRUE(f.figures) << f.fault;
    EXPECT_DOUBLE_EQ(f.figures->gain_dbi, 5.47);
    EXPECT_NEAR(f.figures->fb_db, 5.47 + 4.15, 1e-12);
    EXPECT_NEAR(f.figures->fr_db, 5.47 + 4.15, 1e-12);  // the rear lobe's peak is straight back
    const double gamma =
        std::abs((std::complex<double>(72.844, 55.630) - 50.0) / (std::complex<double>(72.844, 55.630) + 50.0));
    EXPECT_NEAR(f.figures->gamma, gamma, 1e-12);
    EXPECT_NEAR(f.figures->swr, (1 + gamma) / (1 - gamma), 1e-12);
    EXPECT_NEAR(f.figures->realized_dbi, 5.47 + 10 * std::log10(1 - gamma * gamma), 1e-12);
}

TEST(NecOutput, WhatGoesWrongInARunIsFound) {
    const std::string good = two_dipoles_output();
    const std::string source_row = "8.6709E-03 -6.6219E-03  7.2844E+01  5.5630E+01";
    const std::string forward_row = "   90.00      0.00   -999.99     5.47     5.47";
    struct Case {
        const char* what;
        std::string text;
        const char* fault;  // of the first frequency, "" when its figures are sound
    };
    const Case cases[] = {
        {"impedance not a number", replaced(good, source_row, "-nan -nan  -nan  -nan"),
         "an input impedance that is not a number"},
        {"gain not a number", replaced(good, forward_row, "   90.00      0.00   -999.99     nan     nan"),
         "a radiation pattern gain that is not a number"},
        {"no pattern", replaced(good, "RADIATION PATTERNS", "RADIATION SKIPPED"),
         "no radiation pattern forward and back"},
        {"no impedance", replaced(good, "ANTENNA INPUT PARAMETERS", "ANTENNA INPUT SKIPPED"), "no input impedance"},
    };
    for (const Case& c : cases) {
        const EngineOutput out = parse_nec_output(c.text);
        ASSERT_FALSE(out.frequencies.empty()) << c.what;
        EXPECT_EQ(figures_of(out.frequencies[0], 50.0).fault, c.fault) << c.what;
        EXPECT_TRUE(figures_of(out.frequencies[1], 50.0).figures) << c.what;
    }
    // An error line in the structure's output is reported; the deck's own comments are not read for errors.
    const EngineOutput with_error =
        parse_nec_output(replaced(good, "     TOTAL SEGMENTS USED",
                                  "  GEOMETRY DATA ERROR -- SEGMENT 3 EXTENDS BELOW GROUND\n     TOTAL SEGMENTS USED"));
    ASSERT_EQ(with_error.errors.size(), 1u);
    EXPECT_EQ(with_error.errors[0], "GEOMETRY DATA ERROR -- SEGMENT 3 EXTENDS BELOW GROUND");
    EXPECT_TRUE(
        parse_nec_output(replaced(good, "fixture for the output reader", "ERROR FAULT IMPROPER")).errors.empty());
    // A run cut short: the second frequency's sections are missing.
    const std::string cut = good.substr(0, good.find("FREQUENCY : 2.9000E+02"));
    EXPECT_EQ(parse_nec_output(cut).frequencies.size(), 1u);
}

}  // namespace
}  // namespace veldar
