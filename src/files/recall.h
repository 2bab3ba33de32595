#pragma once
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The R key: list the .LPA files and read one back.
void run_recall(Console& con, Design& d, Answers& a);

}  // namespace veldar
