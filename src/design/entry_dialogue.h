#pragma once
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The D key: clears the screen, names the design "UNTITLED DESIGN ", then the
// parameter entry dialogue and the geometry derivation with its summary.
void run_parameter_entry(Console& con, Design& d, Answers& a);

// The edit choice of the review screen: the same dialogue from the lowest
// frequency on, below what is on the screen, keeping the design's title.
void run_parameter_entry_from_review(Console& con, Design& d, Answers& a);

}  // namespace veldar
