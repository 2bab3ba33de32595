#include "optimise/assessment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veldar {
namespace {

// Scores: an analysed design scores its objective (negated gain, or the boom
// in units of its scale) plus kPenalty per unit of violation; a design never
// run (it broke the boom or element limit) scores above every analysed
// design, as `better` ranks them, plus the penalty of what it breaks, so that
// it slopes down towards the limits and the search is led back to the
// designs right at a limit, where the best often are; a refused design is a
// flat wall above all.
constexpr double kPenalty = 100;
// An analysed design's violation counts up to this much, and so does a
// design's never run.
constexpr double kMostViolation = 5;
constexpr double kUnrunScore = kPenalty * kMostViolation;
constexpr double kRefusedScore = 2 * kPenalty * kMostViolation;
// A miss in dB counts as the same fraction of ten decibels; an infinite SWR as this much.
constexpr double kDecibelScale = 10;
constexpr double kWorstSwr = 1000;

double relative(double by, double limit) { return by / std::max(std::abs(limit), 1.0); }

double violation_of(const std::vector<Miss>& misses) {
    double v = 0;
    for (const Miss& m : misses) {
        switch (m.constraint) {
            case Constraint::Boom:
            case Constraint::Elements:
            case Constraint::Swr: v += relative(std::min(m.by, kWorstSwr), m.limit); break;
            case Constraint::FrontToBack:
            case Constraint::Gain: v += m.by / kDecibelScale; break;
        }
    }
    return v;
}

}  // namespace

std::vector<Miss> shape_misses(const DesignShape& s, const Limits& limits) {
    std::vector<Miss> out;
    if (limits.max_boom && s.boom > *limits.max_boom)
        out.push_back({Constraint::Boom, s.boom, *limits.max_boom, s.boom - *limits.max_boom, 0});
    if (limits.max_elements && s.elements > *limits.max_elements)
        out.push_back({Constraint::Elements, static_cast<double>(s.elements), static_cast<double>(*limits.max_elements),
                       static_cast<double>(s.elements - *limits.max_elements), 0});
    return out;
}

Assessment assess(const DesignShape& s, const Analysis* analysis, const Limits& limits) {
    Assessment a;
    if (s.refused) {
        a.kind = Assessment::Kind::Refused;
        a.reason = s.refusal;
        a.score = kRefusedScore;
        return a;
    }
    a.misses = shape_misses(s, limits);
    if (!analysis || !analysis->fault.empty() || analysis->points.empty()) {
        a.kind = analysis ? Assessment::Kind::Refused : Assessment::Kind::Unrun;
        if (analysis) a.reason = analysis->fault.empty() ? "the engine gave no figures" : analysis->fault;
        a.violation = violation_of(a.misses);
        a.score = analysis ? kRefusedScore : kUnrunScore + kPenalty * std::min(a.violation, kMostViolation);
        return a;
    }
    a.kind = Assessment::Kind::Analysed;
    const PointFigures* worst_gain = nullptr;
    const PointFigures* worst_swr = nullptr;
    const PointFigures* worst_fb = nullptr;
    for (const PointFigures& p : analysis->points) {
        // A figure that is not a number is as bad as it can be.
        const auto gain = [](const PointFigures* q) { return std::isnan(q->gain_dbi) ? -1e9 : q->gain_dbi; };
        const auto swr = [](const PointFigures* q) {
            return std::isnan(q->swr) ? std::numeric_limits<double>::infinity() : q->swr;
        };
        const auto fb = [](const PointFigures* q) { return std::isnan(q->fb_db) ? -1e9 : q->fb_db; };
        if (!worst_gain || gain(&p) < gain(worst_gain)) worst_gain = &p;
        if (!worst_swr || swr(&p) > swr(worst_swr)) worst_swr = &p;
        if (!worst_fb || fb(&p) < fb(worst_fb)) worst_fb = &p;
    }
    a.min_gain = std::isnan(worst_gain->gain_dbi) ? -1e9 : worst_gain->gain_dbi;
    a.max_swr = std::isnan(worst_swr->swr) ? std::numeric_limits<double>::infinity() : worst_swr->swr;
    a.min_fb = std::isnan(worst_fb->fb_db) ? -1e9 : worst_fb->fb_db;
    if (a.max_swr > limits.max_swr)
        a.misses.push_back({Constraint::Swr, a.max_swr, limits.max_swr, a.max_swr - limits.max_swr, worst_swr->freq_mhz});
    if (a.min_fb < limits.min_fb)
        a.misses.push_back({Constraint::FrontToBack, a.min_fb, limits.min_fb, limits.min_fb - a.min_fb, worst_fb->freq_mhz});
    if (limits.min_gain && a.min_gain < *limits.min_gain)
        a.misses.push_back({Constraint::Gain, a.min_gain, *limits.min_gain, *limits.min_gain - a.min_gain,
                            worst_gain->freq_mhz});
    a.violation = std::min(violation_of(a.misses), kMostViolation);
    a.feasible = a.misses.empty();
    if (limits.min_gain) {
        a.objective = s.boom;
        a.score = s.boom / std::max(limits.boom_scale, 1e-9) + kPenalty * a.violation;
    } else {
        a.objective = a.min_gain;
        a.score = -std::max(a.min_gain, -kRefusedScore / 4) + kPenalty * a.violation;
    }
    return a;
}

bool better(const Assessment& a, const Assessment& b, const Limits& limits) {
    if (a.feasible != b.feasible) return a.feasible;
    if (a.feasible) return limits.min_gain ? a.objective < b.objective : a.objective > b.objective;
    const auto rank = [](const Assessment& x) {
        return x.kind == Assessment::Kind::Analysed ? 0 : x.kind == Assessment::Kind::Unrun ? 1 : 2;
    };
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (a.kind == Assessment::Kind::Refused) return false;
    return a.violation < b.violation;
}

}  // namespace veldar
