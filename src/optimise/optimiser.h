#pragma once
// The search: NLopt's controlled random search with local mutation (CRS2,
// seeded) over the whole box of the free parameters, then COBYLA refining
// from the best points it found, each some way from the others, on the penalised score
// of each design. Both start from the feeder that the input-resistance
// formula matches to the reference impedance where the evaluator knows it:
// the global stage from the centre of the box, a refinement from a point not
// known to keep the SWR limit. Every candidate is snapped before it is evaluated and
// evaluated at most once (a cache keyed on the snapped candidate), and a
// candidate that makes a design already analysed under another candidate
// takes that design's figures (a cache keyed on the design's identity). The
// budget counts engine runs: a design the derivation refuses or that breaks
// the boom or element limit costs none (though only so many of them are
// tried). The same inputs and seed give the same search.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "optimise/assessment.h"
#include "optimise/search_space.h"

namespace veldar {

// Turns a candidate into a design and its figures. `shape` is cheap (the
// derivation alone); `analyse` runs the engine and is asked only for designs
// that the derivation takes and that keep within the boom and element limits.
class Evaluator {
public:
    virtual ~Evaluator() = default;
    virtual DesignShape shape(const Candidate& c) = 0;
    virtual Analysis analyse(const Candidate& c) = 0;
};

// One distinct candidate, in the order the search first asked for it.
struct Trial {
    int index = 0;         // 1, 2, ...
    std::string stage;     // "global" or "local"
    Candidate candidate;
    int same_as = 0;       // the trial that made the same design first, or 0
    DesignShape shape;
    std::optional<Analysis> analysis;  // when the engine was run
    Assessment assessment;
};

struct Progress {
    int evaluations = 0;   // distinct designs so far
    int budget = 0;        // engine runs
    int engine_runs = 0;
    std::optional<double> best;  // the best feasible objective so far
    bool gain_objective = true;  // best is a gain in dBi (else a boom length)
};

struct SearchSettings {
    int max_evaluations = 400;  // engine runs
    unsigned seed = 1;
    // Share of the budget for the global stage; the rest refines.
    double global_share = 0.8;
    std::function<void(const Progress&)> on_progress;  // after every distinct evaluation
};

struct SearchOutcome {
    bool found = false;     // a design meets every constraint
    Trial best;             // the best feasible design, or the one that comes closest
    std::vector<Trial> history;  // every distinct candidate
    int evaluations = 0;    // distinct designs
    int engine_runs = 0;    // of them, those the engine analysed
    int calls = 0;          // objective calls of the search, cache hits included
};

// Exit status of a search that found nothing meeting the constraints.
inline constexpr int kNothingFeasible = 4;

SearchOutcome optimise(const SearchSpace& space, const Limits& limits, Evaluator& evaluator,
                       const SearchSettings& settings);

// The progress line: "[#####-----] 200/400 engine runs, 310 designs, best 6.42 dBi".
std::string progress_line(const Progress& p, int bar_width = 20);

}  // namespace veldar
