#include "design/review_screen.h"

namespace veldar {

// Not built yet: back to the main menu.
void run_review_screen(Console&, Design&) {}

}  // namespace veldar
