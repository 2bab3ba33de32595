#pragma once
#include "model/record.h"
#include "platform/console.h"
#include "shell/activities.h"

namespace veldar {

// Run the program from start-up to the exit screen on the given console.
// Returns when the user leaves; InputExhausted from the console passes through.
void run_program(Console& con, Design& d, Answers& a, const Activities& activities = standard_activities());

// One whole session on any front-end: the program until the user leaves or
// the console has no more keys (a finished script, a closed terminal), which
// ends the run as a user walking away would.
void run_session(Console& con, Design& d, Answers& a);

}  // namespace veldar
