#include "files/recall.h"

namespace veldar {

// Not built yet: back to the main menu.
void run_recall(Console&, Design&) {}

}  // namespace veldar
