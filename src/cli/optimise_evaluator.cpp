/*
 * Turns an optimiser candidate into a design and, when asked, into an engine analysis over the
 * operating band. candidate_options lays the candidate's band, TAU, SIGMA and feeder over the base
 * options, and both shape and analyse rebuild the design from those options. analyse stores each
 * finished report under the candidate's key, and report looks it up there. A design refusal, a bad
 * request, a refused deck or an engine failure becomes the analysis's fault text instead of an
 * exception.
 */
#include "cli/optimise_evaluator.h"

#include <cmath>
#include <string_view>

#include "analysis/engine_run.h"
#include "calc/impedance.h"
#include "calc/units.h"
#include "format/line_entry.h"
#include "model/answers.h"
#include "writers/nec_deck.h"

namespace veldar {

DesignOptions candidate_options(const DesignOptions& base, const SearchSpace& space, const Candidate& c) {
    DesignOptions o = base;
    const auto typed = [&](Parameter p) {
        // Each value is read back from the search space's text for it, so the design gets the same
        // single-precision number the command line would produce. If that text does not parse, the
        // candidate's raw value cast to float is used instead.
        return parse_number_entry(space.text(p, c.get(p))).value_or(static_cast<float>(c.get(p)));
    };
    o.f_low = typed(Parameter::DesignLow);
    o.f_high = typed(Parameter::DesignHigh);
    o.tau = typed(Parameter::Tau);
    o.sigma = typed(Parameter::Sigma);
    o.zfeed = typed(Parameter::Zfeed);
    // Cleared so that no element count, boom length or LPA input from the base options is carried
    // into the candidate's design.
    o.elements.reset();
    o.boom.reset();
    o.boom_feet.reset();
    o.lpa_in.clear();
    return o;
}

AnalysisRequest sweep_request(const OptimiseRequest& r) {
    AnalysisRequest q;
    q.from = r.f_low;
    q.to = r.f_high;
    q.steps = r.points;
    q.jobs = r.jobs;
    q.as_saved = r.as_saved;
    q.z0 = r.z0;
    return q;
}

double boom_in_design_units(const Design& d) {
    // BL is held in inches; a metric design reports it through metres().
    return d.metric() ? static_cast<double>(metres(d.BL)) : static_cast<double>(d.BL);
}

std::string design_identity(const Design& d) {
    // The deck's cards that the analysis keeps: comments, frequency and
    // pattern cards say nothing about the antenna. The chart estimate follows
    // from TAU and SIGMA, which the geometry fixes.
    const std::string deck = nec_deck(d, Answers{}, NecSeparator::Spaces);
    std::string identity;
    std::size_t at = 0;
    // Walks the deck one line at a time. The last line needs no trailing newline because end falls
    // back to the deck's size.
    while (at < deck.size()) {
        std::size_t end = deck.find('\n', at);
        if (end == std::string::npos) end = deck.size();
        const std::string_view card(deck.data() + at, end - at);
        // A line shorter than two characters yields a shorter name, which matches none of the
        // excluded names, so that line is kept. A card starting with FR is dropped whatever
        // follows it.
        const std::string_view name = card.substr(0, 2);
        if (name != "CM" && name != "CE" && name != "FR" && name != "RP" && name != "XQ") {
            identity += card;
            identity += '\n';
        }
        at = end + 1;
    }
    return identity;
}

DesignShape DesignEvaluator::shape(const Candidate& c) {
    DesignShape s;
    try {
        const Design d = calculated_design(candidate_options(request_.base, space_, c));
        s.boom = boom_in_design_units(d);
        s.elements = static_cast<int>(std::lround(d.N));
        s.identity = design_identity(d);
        // The feeder impedance comes from feeder_for_input_resistance, given the request's z0 and
        // the design's SIGMAP and ZFRONT.
        s.matched_zfeed = feeder_for_input_resistance(request_.z0, d.SIGMAP, d.ZFRONT);
    } catch (const DesignRefused& e) {
        s.refused = true;
        s.refusal = e.message;
    }
    return s;
}

Analysis DesignEvaluator::analyse(const Candidate& c) {
    Analysis a;
    try {
        const Design d = calculated_design(candidate_options(request_.base, space_, c));
        AnalysisPlan plan = plan_design_analysis(d, nec_deck(d, Answers{}, NecSeparator::Spaces), sweep_request(request_));
        SweepRun run = run_sweep(plan.deck, plan.sweep, request_.jobs, plan.report.z0, false);
        // The four figures of each row are copied before the rows are moved into the report.
        for (const Figures& f : run.rows) a.points.push_back({f.freq_mhz, f.gain_dbi, f.swr, f.fb_db});
        plan.report.rows = std::move(run.rows);
        // Stored only after the sweep returns. A later analysis of a candidate with the same key
        // replaces the earlier report.
        reports_[space_.key(c)] = std::move(plan.report);
    } catch (const DesignRefused& e) {
        a.fault = e.message;
    } catch (const BadRequest& e) {
        a.fault = e.message;
    } catch (const DeckRefused& e) {
        // Only a deck refusal gets a prefix; every other fault keeps its message as it stands.
        a.fault = "deck refused: " + e.message;
    } catch (const EngineFailure& e) {
        a.fault = e.message;
    }
    return a;
}

const AnalysisReport* DesignEvaluator::report(const Candidate& c) const {
    const auto it = reports_.find(space_.key(c));
    return it == reports_.end() ? nullptr : &it->second;
}

}  // namespace veldar
