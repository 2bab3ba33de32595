#pragma once
// Dipole impedances, mean spacing factor, input resistance and the balun advice.
#include <string_view>

#include "model/record.h"

namespace veldar {

// ZFRONT = 120 (ln(L(N) / DFRONT) - 2.25), ZREAR = 120 (ln(L(1) / DREAR) - 2.25), SIGMAP = SIGMA / sqrt(TAU).
void compute_dipole_impedances(Design& d);

// RIN = ZFEED / sqrt(ZFEED / (4 SIGMAP ZFRONT) + 1); a square root of a
// negative number or a division by zero is the run-time failure.
void compute_input_resistance(Design& d);

// The one balun line chosen by the unrounded input resistance.
std::string_view balun_advice(float rin);

// A feeder below 120 ohms with TAU below 0.91 may show an anomalous resonance.
bool anomalous_resonance_risk(const Design& d);

}  // namespace veldar
