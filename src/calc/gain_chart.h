#pragma once
// The gain and front-to-back estimate: a design chart of TAU against SIGMA
// held as step tables. No interpolation: a design takes the value of its band.
#include <string_view>

#include "model/record.h"

namespace veldar {

enum class GainLimit { None, BelowLimit, AboveLimit };

inline constexpr std::string_view kSigmaBelowLimit = " SIGMA IS BELOW LIMIT, GAIN AND F/B SET TO ZERO ";
inline constexpr std::string_view kSigmaAboveLimit = " SIGMA IS ABOVE LIMIT ";

// Reads TAU and SIGMA, writes GAIN and FB. Below the chart GAIN and FB become
// 0; above it FB is set from TAU and GAIN becomes 0 (no estimate).
GainLimit estimate_gain(Design& d);

// What the screens and the report show of the estimate: the gain over a
// dipole and the two ends of the front-to-back range.
inline float gain_dbd(const Design& d) { return d.GAIN - 2.15f; }
inline float front_to_back_low(const Design& d) { return d.FB - 3.0f; }
inline float front_to_back_high(const Design& d) { return d.FB + 3.0f; }

// The line the estimate shows on the screen for a design outside its chart, or "".
std::string_view gain_limit_message(GainLimit limit);

}  // namespace veldar
