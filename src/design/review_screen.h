#pragma once
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The E key once parameters exist: the review and edit screen.
void run_review_screen(Console& con, Design& d, Answers& a);

}  // namespace veldar
