/*
 * Checks entered design values against fixed limits. Each returns the dialogue's message with its
 * spacing, or "" to accept the value.
 */
#include "calc/design_checks.h"

#include "core/checked_math.h"

namespace veldar {
namespace {

constexpr float kLowestFrequency = 2.0f;
constexpr double kHighestFrequencyRatio = 20.0;
constexpr float kLargestRearDiameter = 8.0f;   // inches
constexpr float kLargestFrontDiameter = 2.0f;  // inches
constexpr float kFewestElements = 4.0f;
constexpr float kLowestFeeder = 80.0f, kHighestFeeder = 500.0f;
constexpr float kWideBandRatio = 3.0f, kLowestWideBandFeeder = 150.0f;

double dbl(float v) { return static_cast<double>(v); }

}  // namespace

std::string_view lowest_frequency_check(const Design& d) {
    return d.F1 < kLowestFrequency ? " Enter Frequency greater than 2 MHz." : "";
}

std::string_view highest_frequency_check(const Design& d) {
    // The quotient of the two stored singles is compared as computed.
    if (dbl(d.FH) / dbl(d.F1) > kHighestFrequencyRatio) return " Frequency Ratio exceeds 20:1";
    if (d.FH <= d.F1) return " Highest Frequency must be greater than lowest!!";
    return "";
}

std::string_view diameter_check(const Design& d) {
    // Exactly 8 and 2 inches are still taken.
    if (d.DREAR > kLargestRearDiameter || d.DFRONT > kLargestFrontDiameter) return "Element diameters are too large! ";
    return "";
}

std::string_view element_count_check(const Design& d) {
    // 4 and 50 pass; a fractional N such as 10.5 also passes this test.
    if (d.N < kFewestElements || d.N > kMostElements)
        return "The number of elements must be greater than 3 and less than 51.";
    return "";
}

// Example: TAU 0.9 gives 0.243 * 0.9 - 0.051 = 0.1677.
float optimum_sigma(float tau) { return single(dbl(0.243f) * tau - dbl(0.051f)); }

std::string_view feeder_check(const Design& d) {
    if (d.ZFEED < kLowestFeeder) return " Z is too low, choose a higher value.";
    if (d.ZFEED > kHighestFeeder) return " Z is too high, choose a lower value.";
    // The frequency ratio is a single, as the frequencies are: 5.1 to 15.3 MHz is a ratio of 3, not above it.
    if (single(checked_div(d.FH, d.F1)) > kWideBandRatio && d.ZFEED < kLowestWideBandFeeder)
        return " Z is too low for this frequency range, choose a higher value.";
    return "";
}

std::string_view short_distance_check(float shortd, const Design& d) {
    if (shortd < 1.0f) return "Short distance must be positive and greater than 1 inch.";
    // Example: L(1) = 1968 inches allows a short of up to 492.
    if (dbl(shortd) > dbl(d.L(1)) / 4.0) return "Short should be less than one-eigth wavelength at F(1).";
    return "";
}

}  // namespace veldar
