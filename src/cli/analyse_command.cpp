#include "cli/analyse_command.h"

#include <iostream>

namespace veldar {

int analyse_command(int, char**) {
    std::cerr << "veldar: analyse is not built yet\n";
    return 2;
}

}  // namespace veldar
