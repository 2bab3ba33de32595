#pragma once
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// Run the gain estimate and show its limit message, if any, on a line of its
// own on the screen (never on a printer or in a file).
void run_gain_estimate(Console& con, Design& d);

}  // namespace veldar
