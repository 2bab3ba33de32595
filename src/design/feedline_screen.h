#pragma once
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The feedline geometry utility: tubing size in, centre-to-centre spacing out
// for the feeder impedance of the design; ends at the main menu.
void run_feedline_utility(Console& con, Design& d);

}  // namespace veldar
