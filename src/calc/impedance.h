#pragma once
// Dipole impedances, mean spacing factor, input resistance and the balun advice.
#include <optional>
#include <string_view>

#include "model/record.h"

namespace veldar {

// ZFRONT = 120 (ln(L(N) / DFRONT) - 2.25), ZREAR = 120 (ln(L(1) / DREAR) - 2.25), SIGMAP = SIGMA / sqrt(TAU).
void compute_dipole_impedances(Design& d);

// RIN = ZFEED / sqrt(ZFEED / (4 SIGMAP ZFRONT) + 1); a square root of a
// negative number or a division by zero is the run-time failure.
void compute_input_resistance(Design& d);

// The feeder impedance that would give the input resistance `rin` with these
// SIGMAP and ZFRONT: the positive root of ZFEED^2 - (rin^2 / a) ZFEED - rin^2 = 0,
// a = 4 SIGMAP ZFRONT, the inverse of the input-resistance formula above.
// Nothing when rin or a is not above zero.
std::optional<double> feeder_for_input_resistance(double rin, double sigmap, double zfront);

// The one balun line chosen by the unrounded input resistance.
std::string_view balun_advice(float rin);

// A feeder below 120 ohms with TAU below 0.91 may show an anomalous resonance.
bool anomalous_resonance_risk(const Design& d);

}  // namespace veldar
