#include "files/save_menu.h"

namespace veldar {

// Not built yet: back to the main menu.
void run_save(Console&, Design&) {}

}  // namespace veldar
