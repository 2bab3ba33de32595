// Both derivation paths on the worked designs, values as the record holds them.
#include "calc/derivation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veldar {
namespace {

// set_design_top_frequency runs after F1, FH and DIA are set. FA then depends on them, giving 39
// for 14 to 30 MHz.
Design design(float f1, float fh, float dia) {
    Design d;
    start_up_values(d);
    d.F1 = f1;
    d.FH = fh;
    d.DIA = dia;
    set_design_top_frequency(d);
    return d;
}

// The boom path takes N and BL as given and then derives TAU, D(1), L(1) and SIGMA in that order.
// The SIGMA expected agrees with D(1) / (2 L(1)): 51.0412 / 860.2972 = 0.05933.
TEST(BoomPathDerivation, ElevenElementsOn336Inches) {
    Design d = design(14, 30, 0.75f);
    EXPECT_EQ(d.FA, 39.0f);
    d.N = 11;
    derive_tau_from_elements(d);
    EXPECT_NEAR(d.TAU, 0.902623, 5e-7);
    d.BL = 336;
    derive_first_spacing_from_boom(d);
    EXPECT_NEAR(d.D(1), 51.0412, 5e-5);
    derive_longest_element(d);
    derive_sigma(d);
    EXPECT_FLOAT_EQ(d.L(1), 430.1486f);
    EXPECT_NEAR(d.SIGMA, 0.05933, 5e-6);
}

// A TAU below kLowestUsableTau is produced, not refused. N of 4.5 is not rounded, so the boom
// holds 3.5 spacings of the geometric series.
TEST(BoomPathDerivation, FewElementsGiveALowTauAndAFractionalCountIsUsedAsIs) {
    Design d = design(10, 30, 0.75f);
    d.N = 6;
    derive_tau_from_elements(d);
    EXPECT_NEAR(d.TAU, 0.76171, 5e-6);
    EXPECT_LT(d.TAU, kLowestUsableTau);

    Design half = design(14, 30, 0.75f);
    half.N = 4.5f;
    derive_tau_from_elements(half);
    half.BL = 100;
    derive_first_spacing_from_boom(half);
    // Three and a half spacings in the series: D(1) * (1 - TAU^3.5) / (1 - TAU) = BL.
    const double tau = half.TAU;
    EXPECT_NEAR(half.D(1) * (1 - std::pow(tau, 3.5)) / (1 - tau), 100.0, 1e-4);
}

TEST(TauPathDerivation, NumberOfElementsFromTau) {
    struct Case {
        float f1, fh, tau, n;
    };
    // The trailing comments give the unrounded counts before N is made whole.
    const Case cases[] = {
        {14, 30, 0.9f, 11},      // 10.724
        {3.5f, 30, 0.95f, 48},   // 48.0003
        {14, 14.35f, 0.76f, 2},  // FA 18.655
        {2, 40, 0.98f, 162},     // more than 50: the dialogue refuses it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "F1 " << c.f1 << " FH " << c.fh << " TAU " << c.tau);
        Design d = design(c.f1, c.fh, 0.75f);
        d.TAU = c.tau;
        derive_elements_from_tau(d);
        EXPECT_EQ(d.N, c.n);
    }
}

// The expected spacings are rebuilt step by step. Each product is formed in double and rounded to
// float, and the boom is a running float sum. That is why EXPECT_EQ can demand exact equality.
// BLFT is BL / 12: 336.198 / 12 = 28.0165.
TEST(TauPathDerivation, SpacingsAndBoomSummedInSinglePrecision) {
    Design d = design(14, 30, 0.75f);
    d.TAU = 0.9f;
    d.SIGMA = 0.06f;
    derive_elements_from_tau(d);
    derive_longest_element(d);
    derive_boom_from_tau(d);
    EXPECT_EQ(d.D(1), static_cast<float>(0.06f * 2.0 * 430.1486f));
    float sum = d.D(1);
    float spacing = d.D(1);
    for (int i = 2; i <= 10; ++i) {
        spacing = static_cast<float>(static_cast<double>(spacing) * 0.9f);
        EXPECT_EQ(d.D(i), spacing) << i;
        sum = static_cast<float>(static_cast<double>(spacing) + sum);
    }
    EXPECT_EQ(d.BL, sum);
    EXPECT_NEAR(d.BL, 336.198, 5e-4);
    EXPECT_NEAR(d.BLFT, 28.0165, 5e-5);
    EXPECT_EQ(d.NS, 10.0f);
}

// With two elements only D(1) exists, so the boom equals it. A stale D(2) from an earlier design
// is left untouched.
TEST(TauPathDerivation, TwoElementsHaveOnlyTheFirstSpacing) {
    Design d = design(14, 14.35f, 0.75f);
    d.TAU = 0.76f;
    d.SIGMA = 0.06f;
    d.D(2) = 99;  // left by an earlier design
    derive_elements_from_tau(d);
    derive_longest_element(d);
    derive_boom_from_tau(d);
    EXPECT_EQ(d.N, 2.0f);
    EXPECT_EQ(d.BL, d.D(1));
    EXPECT_EQ(d.D(2), 99.0f);
}

}  // namespace
}  // namespace veldar
