// The D key to the end of the derivation summary, through the keys, on the
// worked designs: whole screens and the record they leave.
#include <gtest/gtest.h>

#include <string>

#include "support/headless.h"
#include "support/transcript.h"

namespace veldar {
namespace {

using test::fixture;
using test::kToMenuInches;
using test::kToMenuMetric;
using test::run_keys;

constexpr std::string_view kTauPath = "D14\n30\n.5\n.75\n.75\nY\n.9\n.06\n";
// Boom-path answers: N, then 11 elements and a 336 inch boom. It also ends at the summary's pause.
constexpr std::string_view kBoomPath = "D14\n30\n.5\n.75\n.75\nN\n11\n336\n";

// Joins the units script that reaches the main menu with the dialogue keys typed after it.
std::string keys(std::string_view start, std::string_view dialogue) {
    return std::string(start) + std::string(dialogue);
}

// Each case compares the whole final screen with a fixture file. The record must show parameters
// set but nothing calculated, and the title must still hold its start-up value.
TEST(DerivationSummary, WorkedDesignsToTheCharacter) {
    struct Case {
        std::string keys;
        const char* screen;
    };
    // The six cases cover both paths in inches and millimetres, a boom-path design with a lower
    // F1, and a TAU .95 design whose boom is long.
    const Case cases[] = {
        {keys(kToMenuInches, kTauPath), "derivation_tau_path_inches.txt"},
        {keys(kToMenuInches, kBoomPath), "derivation_boom_path_inches.txt"},
        {keys(kToMenuInches, "D10\n30\n.5\n.75\n.75\nN\n6\n336\n"), "derivation_boom_path_low_tau.txt"},
        {keys(kToMenuInches, "D3.5\n30\n.5\n.75\n.75\nY\n.95\n.06\n"), "derivation_tau_path_long_boom.txt"},
        {keys(kToMenuMetric, "D14\n30\n12.7\n19.05\n19.05\nY\n.9\n.06\n"), "derivation_tau_path_metric.txt"},
        {keys(kToMenuMetric, "D14\n30\n12.7\n19.05\n19.05\nN\n11\n8.534\n"), "derivation_boom_path_metric.txt"},
    };
    for (const Case& c : cases) {
        // Names the fixture in any failure, because all six cases share one loop.
        SCOPED_TRACE(c.screen);
        const auto run = run_keys(c.keys);
        EXPECT_EQ(run.screen, fixture(c.screen));
        EXPECT_TRUE(run.design.HAVEPARAMS);
        // Only the D dialogue ran and C was never pressed, so no table exists yet.
        EXPECT_FALSE(run.design.HAVECALC);
        EXPECT_EQ(run.design.TITLE_s, "UNTITLED DESIGN ");
    }
}

// On the TAU path, N and BL are derived from TAU and SIGMA. The slice starts at the first "Number"
// after the last clear.
TEST(DerivationSummary, TauPathBlanksAndRecord) {
    const auto run = run_keys(keys(kToMenuInches, kTauPath));
    EXPECT_EQ(test::shown_since_clear_from(run.transcript, "Number"),
              "Number of Elements =  11 \n"
              "Boomlength = 336.198 inches\n"
              "           =  28.0 feet\n"
              "TAU =  .9 \n"
              "SIGMA =  .06 \n"
              "Approx. Gain =  7  dBi (  4.85  dBd )\n"
              "Initial Spacing D(1) =  51.618 inches\n"
              "Longest Element L(1) =  430.15 inches\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    const Design& d = run.design;
    EXPECT_EQ(d.FA, 39.0f);
    EXPECT_EQ(d.N, 11.0f);
    EXPECT_EQ(d.L(1), 430.1486f);
    // D(1) is SIGMA times 2 times L(1), computed in double and then narrowed. Exact equality
    // checks that order of rounding. For example, 0.06 × 2 × 430.1486 = 51.6178, which is shown as
    // 51.618.
    EXPECT_EQ(d.D(1), static_cast<float>(0.06f * 2.0 * 430.1486f));
    // The tolerance lets BL match the three decimals shown, 336.198.
    EXPECT_NEAR(d.BL, 336.198, 5e-4);
    // 336.198 / 12 = 28.0165, which the summary shows as 28.0 feet.
    EXPECT_EQ(d.BLFT, static_cast<float>(d.BL / 12.0));
    EXPECT_EQ(d.GAIN, 7.0f);
    EXPECT_EQ(d.FB, 20.0f);
    // Shown in the dialogue, rounded, as "Optimum SIGMA is: 0.17".
    EXPECT_NEAR(d.SIGOPT, 0.1677, 5e-7);
}

// On the boom path, N and BL are kept as typed, and TAU and SIGMA are derived from them.
TEST(DerivationSummary, BoomPathRecord) {
    const Design d = run_keys(keys(kToMenuInches, kBoomPath)).design;
    EXPECT_EQ(d.N, 11.0f);
    EXPECT_EQ(d.BL, 336.0f);
    EXPECT_NEAR(d.TAU, 0.902623, 5e-7);
    EXPECT_NEAR(d.D(1), 51.0412, 5e-5);
    EXPECT_EQ(d.L(1), 430.1486f);
    // SIGMA is worked back from D(1) / (2 L(1)) in double: 51.0412 / 860.2972 ≈ 0.0593.
    EXPECT_EQ(d.SIGMA, static_cast<float>(d.D(1) / (d.L(1) * 2.0)));
    EXPECT_EQ(d.FB, 20.0f);
}

TEST(DerivationSummary, EnterReturnsToTheMainMenu) {
    // The extra Enter answers the summary's pause.
    const auto run = run_keys(keys(kToMenuInches, kTauPath) + "\n");
    EXPECT_EQ(test::rows(run.screen, 1, 1), "                             VELDAR 2.3   MAIN MENU\n");
    EXPECT_TRUE(run.design.HAVEPARAMS);
}

TEST(DerivationSummary, TwoElementsOnTheTauPath) {
    // FH 14.35 with TAU .76 yields two elements.
    const auto run = run_keys(keys(kToMenuInches, "D14\n14.35\n.5\n.75\n.75\nY\n.76\n.06\n"));
    EXPECT_EQ(test::shown_since_clear_from(run.transcript, "Number"),
              "Number of Elements =  2 \n"
              "Boomlength =  51.618 inches\n"
              "           =   4.3 feet\n"
              "TAU =  .76 \n"
              "SIGMA =  .06 \n"
              "Approx. Gain =  6  dBi (  3.85  dBd )\n"
              "Initial Spacing D(1) =  51.618 inches\n"
              "Longest Element L(1) =  430.15 inches\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    EXPECT_EQ(run.design.N, 2.0f);
    // With two elements there is a single spacing, so the boom is just D(1), 51.618 inches.
    EXPECT_EQ(run.design.BL, run.design.D(1));
}

TEST(DerivationSummary, LongBoomWarnedInMetricModeToo) {
    // F1 3.5 with TAU .95 gives a boom long enough to bring the warning line, even in metric mode.
    const auto run = run_keys(keys(kToMenuMetric, "D3.5\n30\n.5\n.75\n.75\nY\n.95\n.06\n"));
    EXPECT_EQ(test::shown_since_clear_from(run.transcript, "Boomlength"),
              "Boomlength =  95.5 meters\n"
              " Boom length is impractical!!\n"
              "TAU =  .95 \n"
              "SIGMA =  .06 \n"
              "Approx. Gain =  8  dBi (  5.85  dBd )\n"
              "Initial Spacing D(1) =   5.2 meters\n"
              "Longest Element L(1) =  43.703 meters\n"
              "  \n"
              "PRESS ENTER TO CONTINUE:");
    // BLFT stays in feet while the summary shows metres.
    EXPECT_NEAR(run.design.BLFT, 313.236, 5e-3);
}

// Boom path designs whose SIGMA falls outside the gain chart, each entered
// after the TAU-path design (gain 7) so a stale gain would show.
TEST(DerivationSummary, SigmaOutsideTheChart) {
    struct Case {
        const char* boom;
        const char* from_sigma;
    };
    // A 100 inch boom gives SIGMA 0.02, below the chart. A 2000 inch boom gives 0.35, above it.
    // Both show gain 0, but their front-to-back ranges differ.
    const Case cases[] = {
        {"100",
         "SIGMA = 0.02\n"
         " SIGMA IS BELOW LIMIT, GAIN AND F/B SET TO ZERO \n"
         "Approx. Gain =  0  dBi ( -2.15  dBd )\n"
         "Front-to-Back = -3  to  3  dB\n"
         "  \n"
         "PRESS ENTER TO CONTINUE:"},
        {"2000",
         "SIGMA = 0.35\n"
         " SIGMA IS ABOVE LIMIT \n"
         "Approx. Gain =  0  dBi ( -2.15  dBd )\n"
         "Front-to-Back =  17  to  23  dB\n"
         "  \n"
         "PRESS ENTER TO CONTINUE:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boom);
        // The TAU-path design is finished and left with Enter first, then a second D enters the
        // boom-path design with this case's boom.
        const auto run = run_keys(keys(kToMenuInches, kTauPath) + "\nD14\n30\n.5\n.75\n.75\nN\n11\n" + c.boom + "\n");
        // Slices from SIGMA to the end of the run, so the limit line, gain and F/B are all
        // compared.
        EXPECT_EQ(test::shown_since_clear_from(run.transcript, "SIGMA = "), c.from_sigma);
        EXPECT_TRUE(run.design.HAVEPARAMS);
    }
}

}  // namespace
}  // namespace veldar
