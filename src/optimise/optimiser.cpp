#include "optimise/optimiser.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <nlopt.hpp>
#include <optional>

namespace veldar {
namespace {

class Search {
public:
    Search(const SearchSpace& space, const Limits& limits, Evaluator& evaluator, const SearchSettings& settings)
        : space_(space), limits_(limits), evaluator_(evaluator), settings_(settings) {}

    // The score of the candidate at a point of the unit cube, evaluating it
    // when it has not been seen; stops `opt` once `limit` engine runs have
    // been made.
    double score(const std::vector<double>& unit, nlopt::opt& opt, int limit) {
        ++outcome_.calls;
        const Candidate c = candidate_at(unit);
        const CandidateKey k = space_.key(c);
        if (auto it = cache_.find(k); it != cache_.end()) return outcome_.history[it->second].assessment.score;
        Trial t;
        t.stage = stage_;
        t.candidate = c;
        t.shape = shape_of(c, k);
        const auto same = t.shape.identity.empty() ? designs_.end() : designs_.find(t.shape.identity);
        if (same != designs_.end()) {
            // The same design under another candidate: its figures, no new evaluation.
            const Trial& first = outcome_.history[same->second];
            t.same_as = first.index;
            t.analysis = first.analysis;
            t.assessment = first.assessment;
        } else {
            const bool run = !t.shape.refused && shape_misses(t.shape, limits_).empty();
            if ((run && outcome_.engine_runs >= limit) || outcome_.evaluations >= kDesignsPerRun * limit) {
                opt.force_stop();
                return kStopScore;
            }
            if (run) {
                t.analysis = evaluator_.analyse(c);
                ++outcome_.engine_runs;
            }
            t.assessment = assess(t.shape, t.analysis ? &*t.analysis : nullptr, limits_);
            ++outcome_.evaluations;
            if (!t.shape.identity.empty()) designs_.emplace(t.shape.identity, outcome_.history.size());
        }
        t.index = static_cast<int>(outcome_.history.size()) + 1;
        cache_.emplace(k, outcome_.history.size());
        if (!t.same_as &&
            (best_ < 0 || better(t.assessment, outcome_.history[static_cast<std::size_t>(best_)].assessment, limits_)))
            best_ = static_cast<long>(outcome_.history.size());
        outcome_.history.push_back(std::move(t));
        if (!outcome_.history.back().same_as) report_progress();
        return outcome_.history.back().assessment.score;
    }

    void run() {
        const std::size_t n = space_.free_parameters().size();
        const int budget = std::max(1, settings_.max_evaluations);
        if (n == 0) {
            nlopt::opt none(nlopt::LN_COBYLA, 1);
            score({}, none, budget);
        } else {
            nlopt::srand(settings_.seed);
            const int global_limit = std::max(1, static_cast<int>(std::lround(budget * settings_.global_share)));
            stage_ = "global";
            // Where the evaluator knows the feeder that matches, the global
            // stage searches the other parameters with the feeder following
            // them; the refinements search it too.
            const Candidate centre = space_.at(std::vector<double>(n, 0.5));
            const bool follow = n > 1 && space_.range(Parameter::Zfeed).free() &&
                                shape_of(centre, space_.key(centre)).matched_zfeed.has_value();
            if (follow) {
                follow_space_ = space_;
                ParameterRange& z = follow_space_->range(Parameter::Zfeed);
                z.low = z.high = centre.zfeed;
            }
            const std::size_t global_n = follow ? n - 1 : n;
            nlopt::opt global(nlopt::GN_CRS2_LM, static_cast<unsigned>(global_n));
            run_stage(global, std::vector<double>(global_n, 0.5), global_limit);
            follow_space_.reset();
            // Refine from the best points found, each once, while budget remains.
            stage_ = "local";
            std::vector<Candidate> started;
            for (int round = 0; round < kLocalStarts && outcome_.engine_runs < budget; ++round) {
                const Trial* start = next_start(started);
                if (!start) break;
                started.push_back(start->candidate);
                nlopt::opt local(nlopt::LN_COBYLA, static_cast<unsigned>(n));
                local.set_initial_step(kLocalStep);
                const Candidate from = swr_known_met(start->assessment) ? start->candidate
                                                                        : matched(start->candidate, start->shape);
                run_stage(local, space_.unit_of(from), budget);
            }
        }
        if (best_ >= 0) outcome_.best = outcome_.history[static_cast<std::size_t>(best_)];
        outcome_.found = best_ >= 0 && outcome_.best.assessment.feasible;
    }

    SearchOutcome take() { return std::move(outcome_); }

private:
    static constexpr double kStopScore = 1e9;
    static constexpr int kLocalStarts = 12;
    static constexpr double kStartSpacing = 0.1;
    static constexpr double kLocalStep = 0.05;  // of each parameter's range
    // Designs the derivation refuses or that break the boom or element limit
    // cost no engine run; they are allowed this many times the budget.
    static constexpr int kDesignsPerRun = 20;
    // Objective calls allowed per distinct evaluation: the search may revisit
    // cached candidates, but not forever.
    static constexpr int kCallsPerEvaluation = 60;

    // The candidate at a point of the unit cube the stage searches: with the
    // feeder following, that of the other parameters, the feeder the one
    // that matches (or the centre's, when the matching one is refused).
    Candidate candidate_at(const std::vector<double>& unit) {
        if (!follow_space_) return space_.at(unit);
        const Candidate c = follow_space_->at(unit);
        const Candidate m = matched(c, shape_of(c, space_.key(c)));
        return shape_of(m, space_.key(m)).refused ? c : m;
    }

    // Whether the design was analysed and kept within the SWR limit: a
    // refinement from any other starts with the formula's feeder.
    static bool swr_known_met(const Assessment& a) {
        return a.kind == Assessment::Kind::Analysed &&
               std::none_of(a.misses.begin(), a.misses.end(),
                            [](const Miss& m) { return m.constraint == Constraint::Swr; });
    }

    // The evaluator's shape of a candidate, derived once: the start of the
    // search asks for one before the search evaluates it.
    const DesignShape& shape_of(const Candidate& c, const CandidateKey& k) {
        auto it = shapes_.find(k);
        if (it == shapes_.end()) it = shapes_.emplace(k, evaluator_.shape(c)).first;
        return it->second;
    }

    // The candidate with the feeder that the input-resistance formula matches
    // to the reference impedance, kept inside the box: the SWR limit is
    // mostly a matter of the feeder, and the formula knows roughly which one.
    // The candidate as it is when the feeder is held or the formula cannot tell.
    Candidate matched(const Candidate& c, const DesignShape& shape) const {
        const ParameterRange& r = space_.range(Parameter::Zfeed);
        if (!r.free() || !shape.matched_zfeed || !std::isfinite(*shape.matched_zfeed)) return c;
        Candidate m = c;
        m.zfeed = std::clamp(*shape.matched_zfeed, r.low, r.high);
        return space_.snapped(m);
    }

    void run_stage(nlopt::opt& opt, std::vector<double> x, int limit) {
        const std::size_t n = x.size();
        opt.set_lower_bounds(std::vector<double>(n, 0.0));
        opt.set_upper_bounds(std::vector<double>(n, 1.0));
        opt.set_maxeval(kCallsPerEvaluation * std::max(1, limit));
        // Steps finer than the snapping resolution find nothing new.
        std::vector<double> xtol;
        const SearchSpace& stage_space = follow_space_ ? *follow_space_ : space_;
        for (Parameter p : stage_space.free_parameters()) {
            const ParameterRange& r = stage_space.range(p);
            xtol.push_back(0.5 * r.resolution / (r.high - r.low));
        }
        opt.set_xtol_abs(xtol);
        struct Context {
            Search* search;
            nlopt::opt* opt;
            int limit;
        } context{this, &opt, limit};
        opt.set_min_objective(
            [](unsigned dims, const double* at, double*, void* data) {
                auto* ctx = static_cast<Context*>(data);
                return ctx->search->score(std::vector<double>(at, at + dims), *ctx->opt, ctx->limit);
            },
            &context);
        double value = 0;
        try {
            opt.optimize(x, value);
        } catch (const nlopt::forced_stop&) {
        } catch (const nlopt::roundoff_limited&) {
        } catch (const std::invalid_argument&) {
        } catch (const std::runtime_error&) {
            // A stage that fails leaves the designs it evaluated in the history.
        }
    }

    // The best evaluated candidate not yet refined from, as `better` ranks
    // them: feasible ones first, then analysed ones by how little they miss,
    // then those never run; none when every design was refused.
    const Trial* next_start(const std::vector<Candidate>& started) const {
        const Trial* pick = nullptr;
        for (const Trial& t : outcome_.history) {
            if (t.assessment.kind == Assessment::Kind::Refused || t.same_as) continue;
            if (near_any(t.candidate, started)) continue;
            if (!pick || better(t.assessment, pick->assessment, limits_)) pick = &t;
        }
        return pick;
    }

    // Whether a candidate lies within kStartSpacing of a start already
    // refined from (largest difference of any free parameter, as a share of
    // its range): starts next to each other refine to the same point.
    bool near_any(const Candidate& c, const std::vector<Candidate>& started) const {
        const std::vector<double> u = space_.unit_of(c);
        for (const Candidate& s : started) {
            const std::vector<double> v = space_.unit_of(s);
            double far = 0;
            for (std::size_t i = 0; i < u.size(); ++i) far = std::max(far, std::abs(u[i] - v[i]));
            if (far < kStartSpacing) return true;
        }
        return false;
    }

    void report_progress() {
        if (!settings_.on_progress) return;
        Progress p;
        p.evaluations = outcome_.evaluations;
        p.budget = settings_.max_evaluations;
        p.engine_runs = outcome_.engine_runs;
        p.gain_objective = !limits_.min_gain;
        const Assessment& b = outcome_.history[static_cast<std::size_t>(best_)].assessment;
        if (b.feasible) p.best = b.objective;
        settings_.on_progress(p);
    }

    const SearchSpace& space_;
    const Limits& limits_;
    Evaluator& evaluator_;
    const SearchSettings& settings_;
    std::map<CandidateKey, std::size_t> cache_;
    std::map<CandidateKey, DesignShape> shapes_;
    std::optional<SearchSpace> follow_space_;  // the global stage's, while the feeder follows
    std::map<std::string, std::size_t> designs_;
    SearchOutcome outcome_;
    long best_ = -1;
    std::string stage_ = "global";
};

}  // namespace

SearchOutcome optimise(const SearchSpace& space, const Limits& limits, Evaluator& evaluator,
                       const SearchSettings& settings) {
    Search search(space, limits, evaluator, settings);
    search.run();
    return search.take();
}

// `value` with `decimals` digits after a decimal point, whatever the locale.
static std::string fixed(double value, int decimals) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr);
}

std::string progress_line(const Progress& p, int bar_width) {
    const int budget = std::max(1, p.budget);
    const int filled = std::clamp(p.engine_runs * bar_width / budget, 0, bar_width);
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(bar_width - filled), '-') + "] ";
    line += std::to_string(p.engine_runs) + "/" + std::to_string(p.budget) + " engine runs, " +
            std::to_string(p.evaluations) + " designs";
    if (p.best) {
        line += p.gain_objective ? ", best " + fixed(*p.best, 2) + " dBi" : ", shortest boom " + fixed(*p.best, 2);
    } else {
        line += ", nothing feasible yet";
    }
    return line;
}

}  // namespace veldar
