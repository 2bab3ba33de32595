#include "shell/headless_run.h"

#include "shell/app.h"

namespace veldar {

void run_headless(HeadlessConsole& con, Design& d) {
    try {
        run_program(con, d);
    } catch (const InputExhausted&) {
        // The keys ran out: the run ends here, as a user walking away would.
    }
}

}  // namespace veldar
