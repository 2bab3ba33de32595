// Dipole impedances, input resistance, balun advice and the resonance warning.
#include "calc/impedance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"

namespace veldar {
namespace {

// Each pair is an input resistance and the exact line balun_advice returns, taken on both sides of
// the 30, 76 and 125 ohm thresholds. The leading space is part of each expected string. 75.6 still
// gets the 1:1 line, so the band is chosen from the unrounded value.
TEST(BalunAdvice, ChosenByTheUnroundedResistance) {
    const std::pair<float, const char*> cases[] = {
        {29.99f, " Smaller element diameters will give a higher input resistance."},
        {30.0f, " A 50 ohm 1:1 balun should be used."},
        {75.6f, " A 50 ohm 1:1 balun should be used."},  // printed as 76, still 1:1
        {76.0f, " Use a 2:1 balun or select a different feeder impedance."},
        {124.99f, " Use a 2:1 balun or select a different feeder impedance."},
        {125.0f, " A 4:1 balun should be used."},
    };
    for (const auto& [rin, line] : cases) EXPECT_EQ(balun_advice(rin), line) << rin;
}

// A warning needs both a feeder below 120 ohms and a TAU below 0.91. 119 ohms with 0.9 warns.
// Raising TAU to 0.91 or the feeder to 120 clears it. 120 ohms with 0.76 shows that a low TAU
// alone does not warn.
TEST(AnomalousResonance, FeederBelow120AndTauBelow091) {
    struct Case {
        float zfeed, tau;
        bool warned;
    };
    const Case cases[] = {
        {119.0f, 0.9f, true},
        {119.0f, 0.91f, false},
        {120.0f, 0.9f, false},
        {120.0f, 0.76f, false},
    };
    for (const Case& c : cases) {
        Design d;
        d.ZFEED = c.zfeed;
        d.TAU = c.tau;
        EXPECT_EQ(anomalous_resonance_risk(d), c.warned) << c.zfeed << " " << c.tau;
    }
}

// Only N, TAU, SIGMA, the first and last element lengths, both diameters and ZFEED are set. The
// expected figures below come from these values.
Design eleven_elements() {
    Design d;
    d.N = 11;
    d.TAU = 0.9f;
    d.SIGMA = 0.06f;
    d.L(1) = 430.1486f;
    d.L(11) = 149.9839f;
    d.DFRONT = 0.5f;
    d.DREAR = 0.75f;
    d.ZFEED = 200.0f;
    return d;
}

// The dipole step runs first because the input resistance divides by ZFRONT. With the forward
// relation inverted in the feeder test, 4 × 0.063246 × 414.44 ≈ 104.85. Then 200 / 104.85 + 1 ≈
// 2.9075, and 200 / √2.9075 ≈ 117.29 ohms.
TEST(InputResistance, ElevenElementDesign) {
    Design d = eleven_elements();
    compute_dipole_impedances(d);
    compute_input_resistance(d);
    EXPECT_NEAR(d.ZFRONT, 414.44, 0.01);
    EXPECT_NEAR(d.ZREAR, 492.22, 0.01);
    EXPECT_NEAR(d.SIGMAP, 0.063246, 1e-6);
    EXPECT_NEAR(d.RIN, 117.29, 0.01);
}

// Each impossible record must raise RuntimeFailure. A zero front diameter raises it in the dipole
// step. A zero or a negative ZFRONT raises it in the input-resistance step.
TEST(InputResistance, ImpossibleDesignsAreRuntimeFailures) {
    Design zero_front = eleven_elements();
    zero_front.DFRONT = 0.0f;
    EXPECT_THROW(compute_dipole_impedances(zero_front), RuntimeFailure);

    Design no_front_impedance = eleven_elements();
    no_front_impedance.ZFRONT = 0.0f;  // division by zero
    no_front_impedance.SIGMAP = 0.06f;
    EXPECT_THROW(compute_input_resistance(no_front_impedance), RuntimeFailure);

    Design negative_front_impedance = eleven_elements();
    negative_front_impedance.ZFRONT = -6.3f;  // square root of a negative number
    negative_front_impedance.SIGMAP = 0.06f;
    EXPECT_THROW(compute_input_resistance(negative_front_impedance), RuntimeFailure);
}

}  // namespace
}  // namespace veldar

namespace veldar {
namespace {

// The feeder for a wanted input resistance, run back through the forward
// formula, gives that resistance; the 11-element design's own RIN gives its ZFEED.
TEST(FeederForInputResistance, InvertsTheInputResistanceFormula) {
    Design d = eleven_elements();
    compute_dipole_impedances(d);
    compute_input_resistance(d);
    // The design's own RIN, fed back with its SIGMAP and ZFRONT, must recover the 200 ohm feeder
    // to within 0.001 ohm.
    const std::optional<double> own = feeder_for_input_resistance(d.RIN, d.SIGMAP, d.ZFRONT);
    ASSERT_TRUE(own.has_value());
    EXPECT_NEAR(*own, 200.0, 1e-3);
    for (double rin : {25.0, 50.0, 75.0, 150.0, 300.0}) {
        const std::optional<double> z = feeder_for_input_resistance(rin, d.SIGMAP, d.ZFRONT);
        ASSERT_TRUE(z.has_value()) << rin;
        // a is the 4·SIGMAP·ZFRONT term of the forward relation RIN = Z / √(Z/a + 1), about 104.85
        // here. Each returned feeder put through that relation must give back its rin to one part
        // in 10^9.
        const double a = 4.0 * d.SIGMAP * d.ZFRONT;
        EXPECT_NEAR(*z / std::sqrt(*z / a + 1.0), rin, 1e-9 * rin) << rin;
        EXPECT_GT(*z, rin);  // the feeder is always above the input resistance it gives
    }
    // A zero or negative resistance and a zero SIGMAP each give an empty optional, tested through
    // the optional's bool conversion.
    EXPECT_FALSE(feeder_for_input_resistance(0.0, d.SIGMAP, d.ZFRONT));
    EXPECT_FALSE(feeder_for_input_resistance(-50.0, d.SIGMAP, d.ZFRONT));
    EXPECT_FALSE(feeder_for_input_resistance(50.0, 0.0, d.ZFRONT));
}

}  // namespace
}  // namespace veldar
