/*
 * Turns what `veldar analyse` was given into an AnalysisPlan in a fixed order. The request is
 * checked first. Next the sweep is fixed, with any missing end taken from the design's F1 to FH or
 * from the deck's own FR card. Then the deck is chosen: the saved deck, the saved deck
 * re-segmented, or the deck as given. finish comes last because check_deck needs the final deck
 * and sweep frequencies. Both planners report problems by throwing BadRequest or DeckRefused
 * rather than returning them.
 */
#include "analysis/analysis_plan.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "analysis/deck_checks.h"
#include "calc/impedance.h"

namespace veldar {
namespace {

// The SWR reference when neither --z0 nor a design RIN above zero gives one.
constexpr double kDefaultZ0 = 50.0;

// Each test is written so that NaN also fails: NaN from/to fails isfinite, and z0/rin are refused
// unless both finite and above zero.
void check_request(const AnalysisRequest& q) {
    auto finite = [](const std::optional<double>& v, const char* name) {
        if (v && !std::isfinite(*v)) throw BadRequest{std::string(name) + " must be a number"};
    };
    finite(q.from, "--from");
    finite(q.to, "--to");
    if (q.from && q.to && *q.from > *q.to) throw BadRequest{"--from must not be above --to"};
    if (q.steps && (*q.steps < 1 || *q.steps > kMostSteps))
        throw BadRequest{"--steps must be from 1 to " + std::to_string(kMostSteps)};
    if (q.jobs < 1 || q.jobs > kMostJobs) throw BadRequest{"--jobs must be from 1 to " + std::to_string(kMostJobs)};
    if (q.z0 && !(std::isfinite(*q.z0) && *q.z0 > 0.0)) throw BadRequest{"--z0 must be above zero ohms"};
    if (q.rin && !(std::isfinite(*q.rin) && *q.rin > 0.0)) throw BadRequest{"--rin must be above zero ohms"};
}

// The sweep from the options, with the missing ends taken from `band`.
Sweep sweep_from(const AnalysisRequest& q, double band_low, double band_high) {
    // With only --to given, from is the lower of band_low and to: a 14 to 30 MHz band with --to 10
    // gives 10 to 10, one step; with neither end given, from is band_low.
    double from = q.from.value_or(q.to && !q.from ? std::min(band_low, *q.to) : band_low);
    // A missing top end is never below from: --from 40 on a 14 to 30 band gives 40 to 40.
    double to = q.to.value_or(std::max(band_high, from));
    // check_request already refused a given pair that is reversed, so this is reached only when a
    // band's own low end is above its high end.
    if (from > to) throw BadRequest{"--from must not be above --to"};
    // A single point when the two ends coincide, otherwise kDefaultSteps (21).
    const int steps = q.steps.value_or(from == to ? 1 : kDefaultSteps);
    return Sweep::between(from, to, steps);
}

// For example, wires of 9, 11 and 11 segments give "3 wires, 9 to 11 segments each, 31 in all";
// the text is empty when no GW card comes before GE.
std::string words_of(const NecDeck& deck) {
    const DeckGeometry g = deck_geometry(deck);
    if (g.wires.empty()) return "";
    int lo = g.wires.front().segments, hi = lo, total = 0;
    for (const DeckWire& w : g.wires) {
        lo = std::min(lo, w.segments);
        hi = std::max(hi, w.segments);
        total += w.segments;
    }
    std::string s = std::to_string(g.wires.size()) + " wires, " +
                    (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                    " segments each, " + std::to_string(total) + " in all";
    if (!g.complete) s += " (and other geometry)";
    return s;
}

void finish(AnalysisPlan& plan, const AnalysisRequest& q) {
    // Only warnings come back; any refusal from check_deck propagates to the caller.
    const CheckOutcome checked = check_deck(plan.deck, plan.sweep.frequencies(), q.strict);
    plan.report.warnings = checked.warnings;
    plan.report.segmentation = words_of(plan.deck);
}

}  // namespace

int default_jobs() {
    // hardware_concurrency returns 0 when the count is unknown; that case falls back to one job,
    // and the count is capped at kMostJobs.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMostJobs));
}

AnalysisPlan plan_design_analysis(const Design& d, const std::string& saved_deck, const AnalysisRequest& q) {
    check_request(q);
    AnalysisPlan plan;
    plan.sweep = sweep_from(q, d.F1, d.FH);
    const NecDeck saved = parse_nec_deck(saved_deck);
    const std::vector<double> f = plan.sweep.frequencies();
    const double f_max = *std::max_element(f.begin(), f.end());
    // The saved deck is kept unchanged; finish still refuses frequencies not above zero.
    if (q.as_saved) {
        plan.deck = saved;
        plan.report.source = "the design, its deck as saved";
    } else {
        // Checked before resegmented because the segment lengths follow from f_max.
        if (!(f_max > 0.0))
            throw DeckRefused{"a frequency of " + exact_number(f_max) + " MHz: frequencies must be above zero"};
        plan.deck = resegmented(saved, f_max);
        plan.report.source = "the design, each element cut into segments for " + exact_number(f_max) + " MHz";
    }
    // --z0 first, then the design's RIN if above zero, then 50 ohms.
    plan.report.z0 = q.z0.value_or(d.RIN > 0.0f ? static_cast<double>(d.RIN) : kDefaultZ0);
    plan.report.chart = ChartEstimate{d.GAIN, d.FB};
    if (q.rin) {
        const std::optional<double> z = feeder_for_input_resistance(*q.rin, d.SIGMAP, d.ZFRONT);
        // An empty result means the design lacks the dipole impedances the feeder is derived from.
        if (!z) throw BadRequest{"--rin needs a design with its dipole impedances calculated"};
        plan.report.feeder = FeederForRin{*q.rin, *z};
    }
    finish(plan, q);
    return plan;
}

AnalysisPlan plan_deck_analysis(const std::string& deck_text, const std::string& name, const AnalysisRequest& q) {
    check_request(q);
    // Both --as-saved and --rin need a design, so a deck given by name refuses them.
    if (q.as_saved)
        throw BadRequest{"--as-saved is for a design; a deck given by name is always analysed as it stands"};
    if (q.rin) throw BadRequest{"--rin needs a design: the feeder follows from the design's dipole impedances"};
    AnalysisPlan plan;
    plan.deck = parse_nec_deck(deck_text);
    const std::optional<Sweep> own = deck_sweep(plan.deck);
    if (!q.from && !q.to) {
        if (!own) throw BadRequest{"the deck has no FR card: give the sweep with --from and --to"};
        plan.sweep = *own;
        // --steps alone re-spaces the deck's own sweep between its first and last frequency.
        if (q.steps) {
            const std::vector<double> f = own->frequencies();
            plan.sweep = Sweep::between(f.front(), f.back(), *q.steps);
        }
    } else {
        // With one end given, the other copies it (--from 7 gives 7 to 7) unless the deck has an
        // FR card; then own 14 to 30 with --from 20 gives 20 to 30, and with --from 40 gives 40 to
        // 40.
        double low = q.from ? *q.from : *q.to, high = q.to ? *q.to : *q.from;
        if (own) {
            const std::vector<double> f = own->frequencies();
            low = q.from ? *q.from : std::min(f.front(), high);
            high = q.to ? *q.to : std::max(f.back(), low);
        }
        plan.sweep = sweep_from(q, low, high);
    }
    plan.report.source = name;
    // A deck has no RIN, so only --z0 overrides 50 ohms.
    plan.report.z0 = q.z0.value_or(kDefaultZ0);
    finish(plan, q);
    return plan;
}

}  // namespace veldar
