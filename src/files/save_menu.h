#pragma once
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

// The S key: the save guard, the save menu and its four writers.
void run_save(Console& con, Design& d, Answers& a);

}  // namespace veldar
