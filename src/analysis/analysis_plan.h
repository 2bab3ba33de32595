#pragma once
// From what `veldar analyse` was given (a design or a deck, and the sweep
// options) to the checked deck and sweep the engine runs, and on to the report.
#include <optional>
#include <string>

#include "analysis/analysis_report.h"
#include "analysis/nec_deck_model.h"
#include "analysis/sweep_deck.h"
#include "model/record.h"

namespace veldar {

// Options that cannot be used together or are out of range (exit status 2).
struct BadRequest {
    std::string message;
};

struct AnalysisRequest {
    std::optional<double> from, to;  // MHz
    std::optional<int> steps;
    int jobs = 1;
    bool as_saved = false;
    std::optional<double> z0;
    bool strict = false;
    std::optional<double> rin;
};

// Steps of a design's default sweep, F1 to FH.
inline constexpr int kDefaultSteps = 21;
// The most frequencies of a sweep, and the most engine processes at once.
inline constexpr int kMostSteps = 10000;
inline constexpr int kMostJobs = 256;

// Engine processes at once when none is asked for: one per core.
int default_jobs();

struct AnalysisPlan {
    NecDeck deck;
    Sweep sweep;
    AnalysisReport report;  // everything but the rows
};

// A calculated design: its saved deck (`saved_deck`, the bytes the save
// writes), re-segmented for the sweep unless `as_saved`; SWR against RIN by
// default; the chart estimate beside the figures. Throws BadRequest or DeckRefused.
AnalysisPlan plan_design_analysis(const Design& d, const std::string& saved_deck, const AnalysisRequest& request);

// A deck as it stands, its FR and RP cards replaced by the sweep (by default
// its own first FR card's); SWR against 50 ohms by default. Throws BadRequest or DeckRefused.
AnalysisPlan plan_deck_analysis(const std::string& deck_text, const std::string& name, const AnalysisRequest& request);

}  // namespace veldar
