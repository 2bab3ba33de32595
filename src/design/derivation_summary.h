#pragma once
// The geometry derivation with its short summary below the dialogue, the gain
// estimate, and the wait for Enter; the design's parameters then exist.
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// From the number of elements and the boom length (TAU already derived).
void show_boom_path_summary(Console& con, Design& d);

// From TAU and SIGMA (N already derived and accepted).
void show_tau_path_summary(Console& con, Design& d);

}  // namespace veldar
