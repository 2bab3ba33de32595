#pragma once
// What the dialogues and the calculation take of a design, shared by the
// screens and the command line. Each check gives the line the dialogue shows
// for a value it does not take (framing blanks included), or "" for a value
// it takes. Diameters are checked in inches, after any metric conversion.
#include <string_view>

#include "model/record.h"

namespace veldar {

inline constexpr float kLowestTau = 0.76f, kHighestTau = 0.98f;
inline constexpr float kLowestSigma = 0.03f, kHighestSigma = 0.2f;
inline constexpr float kMostElements = 50.0f;

// F1 below 2 MHz.
std::string_view lowest_frequency_check(const Design& d);
// FH more than 20 times F1 (the quotient of the stored singles, as computed), or not above F1.
std::string_view highest_frequency_check(const Design& d);
// DREAR above 8 inches or DFRONT above 2.
std::string_view diameter_check(const Design& d);
// N typed on the boom path: 4 to 50.
std::string_view element_count_check(const Design& d);

// TAU and SIGMA within the ranges the dialogue asks for (it asks again, silently).
inline bool tau_in_range(float tau) { return !(tau < kLowestTau || tau > kHighestTau); }
inline bool sigma_in_range(float sigma) { return !(sigma < kLowestSigma || sigma > kHighestSigma); }

// The optimum SIGMA for a TAU: 0.243 TAU - 0.051.
float optimum_sigma(float tau);

// The TAU path derived more than 50 elements.
inline constexpr std::string_view kTooManyElements = "Number of elements exceeds 50.  Please choose a lower TAU. ";

// ZFEED from 80 to 500 ohms, and 150 or more when FH / F1 (a single) is above 3.
std::string_view feeder_check(const Design& d);

// A model quantity no engine can use at zero or below: the model files'
// frequency and the AO / MN feeder spacing.
inline constexpr std::string_view kFrequencyRefusal = "Frequency must be greater than zero.";
inline constexpr std::string_view kFeederSpacingRefusal = "Feeder spacing must be greater than zero.";

// The rear termination's short: at least 1 inch, at most a quarter of L(1).
std::string_view short_distance_check(float shortd, const Design& d);

// A fractional element count (the boom path keeps it as typed) names a front
// element that no loop computes: such a design is refused with this message.
inline constexpr std::string_view kWholeElementCount =
    " The number of elements must be a whole number, please re-enter.";

// A front element thicker than a ninth of its length, or whose dipole
// impedance comes out zero or negative.
inline constexpr float kSmallestFrontLengthToDiameter = 9.0f;
inline constexpr std::string_view kFrontDiameterTooLarge = "Front Element Diameter is too large, please re-enter.";

}  // namespace veldar
