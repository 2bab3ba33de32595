#pragma once
// Runs the NEC-2 engine nec2c over a sweep: the sweep split into parts, one
// engine process per part at the same time, each on its own deck in a
// private temporary directory that is removed afterwards; the results merged
// in frequency order and checked.
#include <string>
#include <vector>

#include "analysis/figures.h"
#include "analysis/nec_deck_model.h"
#include "analysis/sweep_deck.h"

namespace veldar {

// The engine could not be run, failed, or wrote output that cannot be trusted.
struct EngineFailure {
    std::string message;
};

// The run was stopped by SIGINT, SIGTERM or SIGHUP: the engines were ended
// and the temporary directory removed. The caller ends with that signal.
struct SweepInterrupted {
    int signal = 0;
};

struct SweepRun {
    std::vector<Figures> rows;  // one per frequency, ascending
    double engine_seconds = 0;  // wall time from the first start to the last exit
};

// The engine's path from PATH, or "" when it is not installed.
std::string find_engine();

// The message for a missing engine.
std::string engine_missing_message();

// Runs the sweep in `jobs` parts (no more parts than frequencies). A progress
// bar goes to standard error when `progress`. Throws EngineFailure or SweepInterrupted.
SweepRun run_sweep(const NecDeck& deck, const Sweep& sweep, int jobs, double z0, bool progress);

}  // namespace veldar
