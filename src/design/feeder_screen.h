#pragma once
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The second half of the calculation, below the element table: the feeder
// impedance, the dipole impedances, the input resistance and the balun advice;
// marks the design calculated and offers the feedline utility.
void run_feeder_and_impedance(Console& con, Design& d, Answers& a);

}  // namespace veldar
