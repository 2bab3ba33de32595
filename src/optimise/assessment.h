#pragma once
// What one candidate design is worth against the user's constraints and
// objective: the figures the evaluator found, whether the design is feasible,
// how far it misses each constraint it breaks, and the single score the
// search minimises (the objective plus a penalty that grows with the misses).
#include <optional>
#include <string>
#include <vector>

#include "optimise/search_space.h"

namespace veldar {

// The geometry the derivation gives a candidate, before any engine run.
struct DesignShape {
    bool refused = false;
    std::string refusal;  // why the derivation or the calculation refused it
    double boom = 0;      // design units
    int elements = 0;
    // What makes the design itself: two candidates with the same identity
    // (the design band's high edge often changes nothing but the candidate)
    // are one design, analysed once. Empty: every candidate is its own design.
    std::string identity;
    // The feeder impedance that the design's input-resistance formula says
    // matches the reference impedance (its SIGMAP and ZFRONT do not depend on
    // the feeder); absent when the evaluator cannot tell.
    std::optional<double> matched_zfeed;
};

// The engine's figures at one frequency of the operating band.
struct PointFigures {
    double freq_mhz = 0;
    double gain_dbi = 0;  // forward power gain
    double swr = 0;       // against the reference impedance; infinite when all is reflected
    double fb_db = 0;     // front-to-back
};

// The engine's answer for a candidate: the figures at every frequency, or a
// fault saying why there are none.
struct Analysis {
    std::vector<PointFigures> points;
    std::string fault;
};

struct Limits {
    std::optional<double> max_boom;  // design units
    std::optional<int> max_elements;
    double max_swr = 2;
    double min_fb = 10;               // dB
    std::optional<double> min_gain;   // dBi: then the objective is the shortest boom
    double boom_scale = 1;            // a typical boom length, design units: scales the boom objective
};

enum class Constraint { Boom, Elements, Swr, FrontToBack, Gain };

// A broken constraint: the design's worst value, the limit and how far past it.
struct Miss {
    Constraint constraint = Constraint::Boom;
    double value = 0, limit = 0, by = 0;
    double freq_mhz = 0;  // where the worst value is, for the figures per frequency
};

struct Assessment {
    enum class Kind { Refused, Unrun, Analysed };
    Kind kind = Kind::Refused;
    std::string reason;         // the refusal or the engine fault
    bool feasible = false;
    std::vector<Miss> misses;
    double violation = 0;       // the misses, each relative to its limit, summed
    double min_gain = 0, max_swr = 0, min_fb = 0;  // over the band, when analysed
    double objective = 0;       // min gain (dBi), or the boom with a gain goal
    double score = 0;           // what the search minimises
};

// The design's constraints that need no engine run: the boom and the elements.
std::vector<Miss> shape_misses(const DesignShape& s, const Limits& limits);

// Assesses a design: `analysis` is absent when the engine was not run (the
// design was refused or broke the boom or element limits first).
Assessment assess(const DesignShape& s, const Analysis* analysis, const Limits& limits);

// True when `a` is the better design of the two: a feasible design beats any
// infeasible one; two feasible designs by their objective; two infeasible ones
// by how little they miss, analysed designs before those never run.
bool better(const Assessment& a, const Assessment& b, const Limits& limits);

}  // namespace veldar
