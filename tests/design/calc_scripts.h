#pragma once
// Key scripts shared by the calculation screen tests: the 11-element design
// entered on the TAU path, in inches and with millimetre diameters.
#include <string>
#include <string_view>

#include "support/transcript.h"

namespace veldar::test {

// From the main menu: F1 14, FH 30, DFRONT .5, DREAR .75, DIA .75, TAU .9, SIGMA .06.
inline constexpr std::string_view kElevenElementsInches = "D14\n30\n.5\n.75\n.75\nY\n.9\n.06\n\n";
inline constexpr std::string_view kElevenElementsMetric = "D14\n30\n12.7\n19.05\n19.05\nY\n.9\n.06\n\n";

// From the main menu: C, the pause between the lists, the pause before the feeder prompt.
inline constexpr std::string_view kCalculateToFeeder = "C\n\n";

}  // namespace veldar::test
