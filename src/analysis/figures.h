#pragma once
// The figures of one frequency from the engine's output: impedance, SWR
// against a reference, forward, realized, front-to-back and front-to-rear.
#include <optional>
#include <string>

#include "analysis/nec_output.h"

namespace veldar {

struct Figures {
    double freq_mhz = 0;
    double r = 0, x = 0;      // input impedance, ohms
    double gamma = 0;         // |reflection coefficient| against z0
    double swr = 0;           // infinite when all is reflected
    double gain_dbi = 0;      // power gain forward (theta 90, phi 0)
    double realized_dbi = 0;  // gain + 10 log10(1 - |gamma|^2); -infinity when all is reflected
    double fb_db = 0;         // forward minus phi 180
    double fr_db = 0;         // forward minus the largest gain over phi 90 to 270
};

// The figures, or a message saying what is missing or not finite.
struct FiguresOrFault {
    std::optional<Figures> figures;
    std::string fault;
};
FiguresOrFault figures_of(const FrequencyOutput& out, double z0);

}  // namespace veldar
