// The search against a synthetic evaluator whose figures are cheap formulas:
// the optimiser must find what an exhaustive grid finds, evaluate no
// candidate twice, keep to its budget, repeat itself for the same seed, and
// name the closest design when nothing meets the constraints.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "optimise/optimiser.h"

namespace veldar {
namespace {

// Gain peaks inside the box, but the peak's boom is too long: the best
// design that keeps to the boom limit lies on that limit. SWR rises away from
// a mid SIGMA, front-to-back with TAU. TAU above .95 is refused.
class Synthetic : public Evaluator {
public:
    DesignShape shape(const Candidate& c) override {
        ++shapes[key(c)];
        DesignShape s;
        if (c.tau > 0.95) {
            s.refused = true;
            s.refusal = "Number of elements exceeds 50.";
            return s;
        }
        s.boom = 2000 * c.sigma * c.tau;
        s.elements = static_cast<int>(std::lround(1 + std::log(0.35) / std::log(c.tau)));
        return s;
    }
    Analysis analyse(const Candidate& c) override {
        ++analyses[key(c)];
        Analysis a;
        for (int i = 0; i < 9; ++i) {
            const double f = 14 + 2 * i;
            PointFigures p;
            p.freq_mhz = f;
            p.gain_dbi = 8 - 60 * std::pow(c.tau - 0.9, 2) - 200 * std::pow(c.sigma - 0.16, 2) -
                         0.002 * std::pow(f - 22, 2) * (1 - c.tau) * 10;
            p.swr = 1.3 + 40 * std::pow(c.sigma - 0.12, 2) + 0.01 * (f - 14);
            p.fb_db = 10 + 60 * (c.tau - 0.8) - 0.05 * (f - 14);
            a.points.push_back(p);
        }
        return a;
    }
    static std::pair<long, long> key(const Candidate& c) {
        return {std::lround(c.tau * 1e4), std::lround(c.sigma * 1e4)};
    }
    std::map<std::pair<long, long>, int> shapes, analyses;
};

// TAU and SIGMA free, everything else held.
SearchSpace two_parameters() {
    SearchSpace s = SearchSpace::for_band(14, 30);
    s.range(Parameter::Tau) = {0.80, 0.96, 0.0001, 4};
    s.range(Parameter::Sigma) = {0.04, 0.18, 0.0001, 4};
    s.range(Parameter::Zfeed) = {200, 200, 0.1, 1};
    s.range(Parameter::DesignLow) = {14, 14, 0.001, 3};
    s.range(Parameter::DesignHigh) = {30, 30, 0.001, 3};
    return s;
}

Limits limits() {
    Limits l;
    l.max_boom = 250;
    l.max_elements = 20;
    l.max_swr = 2;
    l.min_fb = 10;
    return l;
}

// The best feasible design of the coarse grid (steps of .01) and how many designs it runs.
struct GridBest {
    Assessment best;
    Candidate at;
    int runs = 0;
};
GridBest grid_best(const Limits& l) {
    Synthetic eval;
    GridBest g;
    bool have = false;
    for (int t = 80; t <= 96; ++t) {
        for (int s = 4; s <= 18; ++s) {
            Candidate c{t / 100.0, s / 100.0, 200, 14, 30};
            const DesignShape shape = eval.shape(c);
            std::optional<Analysis> analysis;
            if (!shape.refused && shape_misses(shape, l).empty()) {
                analysis = eval.analyse(c);
                ++g.runs;
            }
            const Assessment a = assess(shape, analysis ? &*analysis : nullptr, l);
            if (!have || better(a, g.best, l)) {
                g.best = a;
                g.at = c;
                have = true;
            }
        }
    }
    return g;
}

// A search with the default settings but for its budget of engine runs.
SearchOutcome search(const SearchSpace& space, const Limits& l, Evaluator& eval, int budget) {
    SearchSettings settings;
    settings.max_evaluations = budget;
    return optimise(space, l, eval, settings);
}

TEST(Optimiser, FindsTheGridsBestWithAFifthOfItsRuns) {
    const Limits l = limits();
    const GridBest grid = grid_best(l);
    ASSERT_TRUE(grid.best.feasible);
    Synthetic eval;
    const SearchOutcome out = search(two_parameters(), l, eval, grid.runs / 5);
    ASSERT_TRUE(out.found);
    EXPECT_GE(out.best.assessment.min_gain, grid.best.min_gain - 0.02)
        << "grid best at TAU " << grid.at.tau << " SIGMA " << grid.at.sigma << ", found TAU "
        << out.best.candidate.tau << " SIGMA " << out.best.candidate.sigma;
    EXPECT_LE(out.best.shape.boom, 250);
    EXPECT_LE(out.engine_runs, grid.runs / 5);
    // No design was derived or analysed twice; the history holds each once.
    for (const auto& [k, n] : eval.shapes) EXPECT_EQ(n, 1);
    for (const auto& [k, n] : eval.analyses) EXPECT_EQ(n, 1);
    EXPECT_EQ(static_cast<int>(out.history.size()), out.evaluations);
    EXPECT_EQ(static_cast<int>(eval.analyses.size()), out.engine_runs);
    EXPECT_GT(out.calls, out.evaluations);  // the search did revisit candidates, from the cache
}

TEST(Optimiser, ShortestBoomReachingAGain) {
    Limits l = limits();
    l.max_boom.reset();
    l.min_gain = 7.0;
    l.boom_scale = 200;
    Synthetic eval;
    const SearchOutcome out = search(two_parameters(), l, eval, 60);
    ASSERT_TRUE(out.found);
    EXPECT_GE(out.best.assessment.min_gain, 7.0);
    // The grid's shortest boom reaching 7 dBi.
    double shortest = 1e9;
    for (int t = 80; t <= 95; ++t)
        for (int s = 4; s <= 18; ++s) {
            Synthetic g;
            Candidate c{t / 100.0, s / 100.0, 200, 14, 30};
            const DesignShape shape = g.shape(c);
            const Analysis a = g.analyse(c);
            const Assessment x = assess(shape, &a, l);
            if (x.feasible) shortest = std::min(shortest, shape.boom);
        }
    EXPECT_LE(out.best.shape.boom, shortest + 1.0);
}

TEST(Optimiser, SameSeedSameSearch) {
    const auto run = [] {
        Synthetic eval;
        SearchSettings settings;
        settings.max_evaluations = 40;
        settings.seed = 7;
        return optimise(SearchSpace::for_band(14, 30), limits(), eval, settings);
    };
    const SearchOutcome a = run(), b = run();
    ASSERT_EQ(a.history.size(), b.history.size());
    for (std::size_t i = 0; i < a.history.size(); ++i) EXPECT_EQ(a.history[i].candidate, b.history[i].candidate);
    EXPECT_EQ(a.best.candidate, b.best.candidate);
}

TEST(Optimiser, NothingFeasibleNamesTheClosestDesignAndItsMiss) {
    Limits l = limits();
    l.min_fb = 20;  // front-to-back reaches 19.6 dB at most (TAU .96, lowest frequency excepted)
    Synthetic eval;
    const SearchOutcome out = search(two_parameters(), l, eval, 80);
    EXPECT_FALSE(out.found);
    const Assessment& a = out.best.assessment;
    EXPECT_EQ(a.kind, Assessment::Kind::Analysed);
    ASSERT_FALSE(a.misses.empty());
    const Miss& fb = a.misses.back();
    EXPECT_EQ(fb.constraint, Constraint::FrontToBack);
    EXPECT_DOUBLE_EQ(fb.limit, 20);
    EXPECT_DOUBLE_EQ(fb.value, a.min_fb);
    EXPECT_DOUBLE_EQ(fb.by, 20 - a.min_fb);
    EXPECT_DOUBLE_EQ(fb.freq_mhz, 30);  // front-to-back is worst at the top of the band
    // The closest design misses by little more than the least miss any
    // design within the boom can have (TAU .95 gives 18.2 dB at 30 MHz).
    EXPECT_LT(fb.by, 2.1);
    for (const Trial& t : out.history) {
        if (t.assessment.kind == Assessment::Kind::Analysed) {
            EXPECT_GE(t.assessment.violation, a.violation);
        }
    }
}

TEST(Optimiser, RefusedAndOverlongDesignsNeverReachTheEngine) {
    Limits l = limits();
    l.max_boom = 1;  // no design is this short
    Synthetic eval;
    const SearchOutcome out = search(two_parameters(), l, eval, 30);
    EXPECT_FALSE(out.found);
    EXPECT_EQ(out.engine_runs, 0);
    EXPECT_TRUE(eval.analyses.empty());
    EXPECT_EQ(out.best.assessment.kind, Assessment::Kind::Unrun);
    ASSERT_EQ(out.best.assessment.misses.size(), 1u);
    EXPECT_EQ(out.best.assessment.misses[0].constraint, Constraint::Boom);
    for (const Trial& t : out.history) {
        if (t.candidate.tau > 0.95) {
            EXPECT_EQ(t.assessment.kind, Assessment::Kind::Refused);
        }
    }
}

// The design band's high edge changes nothing in this evaluator's designs:
// every candidate that differs only there is one design, analysed once.
class HighEdgeIgnored : public Synthetic {
public:
    DesignShape shape(const Candidate& c) override {
        DesignShape s = Synthetic::shape(c);
        s.identity = std::to_string(key(c).first) + "/" + std::to_string(key(c).second);
        return s;
    }
};

TEST(Optimiser, CandidatesMakingTheSameDesignShareOneAnalysis) {
    SearchSpace space = two_parameters();
    space.range(Parameter::DesignHigh) = {30, 37.5, 0.001, 3};
    HighEdgeIgnored eval;
    const SearchOutcome out = search(space, limits(), eval, 40);
    for (const auto& [k, n] : eval.analyses) EXPECT_EQ(n, 1);
    EXPECT_EQ(static_cast<int>(eval.analyses.size()), out.engine_runs);
    EXPECT_LE(out.engine_runs, 40);
    int repeats = 0;
    for (const Trial& t : out.history) {
        if (!t.same_as) continue;
        ++repeats;
        const Trial& first = out.history[static_cast<std::size_t>(t.same_as - 1)];
        EXPECT_EQ(first.same_as, 0);
        EXPECT_EQ(first.shape.identity, t.shape.identity);
        EXPECT_EQ(first.assessment.score, t.assessment.score);
    }
    EXPECT_GT(repeats, 0);
    EXPECT_EQ(out.evaluations + repeats, static_cast<int>(out.history.size()));
    EXPECT_EQ(out.best.same_as, 0);
}

// SWR is met only within a few ohms of the feeder that the input-resistance
// formula gives (which moves with SIGMA): the global stage searches with the
// feeder following the formula, and the refinement from there, so a small
// budget finds it.
class NarrowFeeder : public Synthetic {
public:
    static double match(const Candidate& c) { return 60 + 400 * c.sigma; }
    DesignShape shape(const Candidate& c) override {
        DesignShape s = Synthetic::shape(c);
        s.matched_zfeed = match(c);
        return s;
    }
    Analysis analyse(const Candidate& c) override {
        Analysis a = Synthetic::analyse(c);
        for (PointFigures& p : a.points) p.swr += std::abs(c.zfeed - match(c)) / 4;
        return a;
    }
};

TEST(Optimiser, StartsFromTheFeederTheFormulaMatches) {
    SearchSpace space = two_parameters();
    space.range(Parameter::Zfeed) = {80, 500, 0.1, 1};
    NarrowFeeder eval;
    const SearchOutcome out = search(space, limits(), eval, 30);
    int global = 0;
    for (const Trial& t : out.history) {
        if (t.stage != "global" || t.shape.refused) continue;  // a refused design has no formula
        ++global;
        const Candidate& c = t.candidate;
        EXPECT_DOUBLE_EQ(c.zfeed, space.snapped({c.tau, c.sigma, NarrowFeeder::match(c), 14, 30}).zfeed);
    }
    EXPECT_GT(global, 0);
    ASSERT_TRUE(out.found);
    EXPECT_LE(std::abs(out.best.candidate.zfeed - NarrowFeeder::match(out.best.candidate)), 3.0);
}

TEST(SearchSpace, CandidatesSnapToShortTextsThatReadBackExactly) {
    const SearchSpace s = SearchSpace::for_band(14, 30);
    const Candidate c = s.at({0.123456, 0.5, 0.0, 1.0, 0.333333});
    EXPECT_EQ(s.text(Parameter::Tau, c.tau), "0.7872");
    EXPECT_EQ(s.text(Parameter::Sigma, c.sigma), "0.115");
    EXPECT_EQ(s.text(Parameter::Zfeed, c.zfeed), "80");
    EXPECT_EQ(s.text(Parameter::DesignLow, c.design_low), "14");
    EXPECT_EQ(s.text(Parameter::DesignHigh, c.design_high), "32.5");
    EXPECT_EQ(c.tau, 0.7872);
    EXPECT_EQ(c.sigma, 0.115);
    EXPECT_EQ(c.design_high, 32.5);
    EXPECT_EQ(s.snapped(c), c);
    // The box's edges: 0.85 of 14 MHz and 1.25 of 30 MHz.
    const Candidate lo = s.at({0, 0, 0, 0, 1});
    EXPECT_EQ(lo.design_low, 11.9);
    EXPECT_EQ(lo.design_high, 37.5);
    EXPECT_EQ(s.unit_of(lo)[3], 0.0);
    EXPECT_EQ(s.free_parameters().size(), 5u);
    // A held value keeps all its digits.
    SearchSpace held = s;
    held.range(Parameter::Tau) = {0.87345f, 0.87345f, 0.0001, 4};
    EXPECT_EQ(held.text(Parameter::Tau, held.at({}).tau), "0.87345");
    EXPECT_EQ(held.free_parameters().size(), 4u);
}

TEST(Progress, LineShowsTheCountAndTheBestSoFar) {
    Progress p;
    p.evaluations = 310;
    p.budget = 400;
    p.engine_runs = 100;
    EXPECT_EQ(progress_line(p, 8), "[##------] 100/400 engine runs, 310 designs, nothing feasible yet");
    p.best = 6.4249;
    EXPECT_EQ(progress_line(p, 8), "[##------] 100/400 engine runs, 310 designs, best 6.42 dBi");
}

}  // namespace
}  // namespace veldar
