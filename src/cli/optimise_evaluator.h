#pragma once
// The evaluator behind `veldar optimise`: a candidate becomes the design the
// dialogue and the C key make from its answers (calculated_design), and that
// design goes through the analysis of `veldar analyse` over the operating band.
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_plan.h"
#include "cli/design_options.h"
#include "optimise/optimiser.h"

namespace veldar {

struct OptimiseRequest {
    DesignOptions base;     // the diameters, units and tubing; the band, TAU, SIGMA and feeder are the candidate's
    double f_low = 0, f_high = 0;  // the operating band, MHz
    int points = 9;         // frequencies over the operating band, both edges included
    int jobs = 1;
    bool as_saved = false;
    double z0 = 50;
};

// The design options of a candidate: its values read from their short texts
// exactly as the command line reads them.
DesignOptions candidate_options(const DesignOptions& base, const SearchSpace& space, const Candidate& c);

// The analysis request that `veldar analyse` takes for the same sweep.
AnalysisRequest sweep_request(const OptimiseRequest& r);

class DesignEvaluator : public Evaluator {
public:
    DesignEvaluator(const OptimiseRequest& request, const SearchSpace& space) : request_(request), space_(space) {}

    DesignShape shape(const Candidate& c) override;
    Analysis analyse(const Candidate& c) override;

    // The whole report of an analysed candidate (source, segmentation, SWR
    // reference, chart estimate and every row), as `veldar analyse` makes it.
    const AnalysisReport* report(const Candidate& c) const;

private:
    OptimiseRequest request_;
    const SearchSpace& space_;
    std::map<CandidateKey, AnalysisReport> reports_;
};

// The cards of the design's deck that make the antenna the engine analyses:
// two candidates with the same identity are one design.
std::string design_identity(const Design& d);

// The boom in the design's units: inches, or metres when metric.
double boom_in_design_units(const Design& d);

}  // namespace veldar
