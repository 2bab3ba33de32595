/*
 * Maps between the optimiser's unit cube and concrete candidates by snapping each free parameter
 * to a whole number of its resolution steps, and turns candidates into integer keys and decimal
 * text. `at` spreads unit coordinates over the free ranges in Parameter order and then snaps.
 * `unit_of` goes the other way. `snapped` rounds through `steps_of` and `value_of_steps`, so the
 * stored double is exactly the one its decimal text reads back as. `key` counts steps, so equal
 * snapped candidates give equal keys. In `at` and `snapped`, held parameters take their range's
 * low end.
 */
#include "optimise/search_space.h"

#include <algorithm>
#include <cmath>
#include <charconv>

namespace veldar {

double Candidate::get(Parameter p) const {
    switch (p) {
        case Parameter::Tau: return tau;
        case Parameter::Sigma: return sigma;
        case Parameter::Zfeed: return zfeed;
        case Parameter::DesignLow: return design_low;
        case Parameter::DesignHigh: return design_high;
    }
    // Reached only for a Parameter value outside the five enumerators.
    return 0;
}

void Candidate::set(Parameter p, double value) {
    switch (p) {
        case Parameter::Tau: tau = value; break;
        case Parameter::Sigma: sigma = value; break;
        case Parameter::Zfeed: zfeed = value; break;
        case Parameter::DesignLow: design_low = value; break;
        case Parameter::DesignHigh: design_high = value; break;
    }
}

namespace {

// The order of every loop here: index i of kAll is also index i of `ranges` and of CandidateKey,
// and `key` relies on that.
constexpr std::array<Parameter, kParameterCount> kAll = {Parameter::Tau, Parameter::Sigma, Parameter::Zfeed,
                                                         Parameter::DesignLow, Parameter::DesignHigh};

// Steps of the resolution, rounded to the nearest; the range's ends are
// snapped inwards so a snapped value never leaves the box.
std::int64_t steps_of(const ParameterRange& r, double value) {
    // Example: low 0.76 with resolution 0.0001 gives lo 7600; the 1e-9 slack keeps a quotient a
    // hair above 7600 from ceiling to 7601, and likewise keeps hi from flooring one step short.
    const double lo = std::ceil(r.low / r.resolution - 1e-9);
    const double hi = std::floor(r.high / r.resolution + 1e-9);
    double s = std::nearbyint(value / r.resolution);
    // std::max(lo, hi) keeps clamp's bounds ordered when no whole step fits inside the range, and
    // the value then takes lo.
    s = std::clamp(s, lo, std::max(lo, hi));
    return static_cast<std::int64_t>(s);
}

// A value made of whole steps, read back from its own decimal text (written
// and read with a decimal point whatever the locale) so that it is the double
// the text names.
double value_of_steps(const ParameterRange& r, std::int64_t steps) {
    // Example: 8735 steps of 0.0001 at 4 decimals is written as "0.8735" and parsed back, which
    // drops the rounding error of the multiplication.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(steps) * r.resolution,
                                   std::chars_format::fixed, r.decimals).ptr;
    double value = 0;
    std::from_chars(buf, end, value);
    return value;
}

}  // namespace

// Each resolution is paired with enough decimals to print its steps exactly: 0.0001 with 4 digits,
// 0.1 ohm with 1, and 0.001 MHz with 3.
SearchSpace SearchSpace::for_band(double f_low, double f_high) {
    SearchSpace s;
    s.range(Parameter::Tau) = {0.76, 0.98, 0.0001, 4};
    s.range(Parameter::Sigma) = {0.03, 0.20, 0.0001, 4};
    s.range(Parameter::Zfeed) = {80, 500, 0.1, 1};
    s.range(Parameter::DesignLow) = {0.85 * f_low, f_low, 0.001, 3};
    s.range(Parameter::DesignHigh) = {f_high, 1.25 * f_high, 0.001, 3};
    return s;
}

std::vector<Parameter> SearchSpace::free_parameters() const {
    std::vector<Parameter> out;
    for (Parameter p : kAll)
        if (range(p).free()) out.push_back(p);
    return out;
}

Candidate SearchSpace::at(const std::vector<double>& unit) const {
    Candidate c;
    std::size_t i = 0;
    for (Parameter p : kAll) {
        const ParameterRange& r = range(p);
        if (r.free()) {
            // A short vector leaves the later free parameters at the centre, 0.5, and coordinates
            // outside the cube are clamped into it.
            const double u = i < unit.size() ? std::clamp(unit[i], 0.0, 1.0) : 0.5;
            c.set(p, r.low + u * (r.high - r.low));
            ++i;
        } else {
            c.set(p, r.low);
        }
    }
    return snapped(c);
}

std::vector<double> SearchSpace::unit_of(const Candidate& c) const {
    std::vector<double> out;
    for (Parameter p : kAll) {
        const ParameterRange& r = range(p);
        // Only free parameters get a coordinate, so the length equals free_parameters().size();
        // free() requires high > low, so the division never divides by zero.
        if (r.free()) out.push_back(std::clamp((c.get(p) - r.low) / (r.high - r.low), 0.0, 1.0));
    }
    return out;
}

Candidate SearchSpace::snapped(const Candidate& c) const {
    Candidate out;
    for (Parameter p : kAll) {
        const ParameterRange& r = range(p);
        out.set(p, r.free() ? value_of_steps(r, steps_of(r, c.get(p))) : r.low);
    }
    return out;
}

CandidateKey SearchSpace::key(const Candidate& c) const {
    CandidateKey k{};
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const ParameterRange& r = ranges[i];
        // Unlike `snapped`, there is no clamping here: an unsnapped value still rounds to its
        // nearest step, and held parameters are counted from whatever value the candidate holds.
        k[i] = static_cast<std::int64_t>(std::nearbyint(c.get(kAll[i]) / r.resolution));
    }
    return k;
}

std::string SearchSpace::text(Parameter p, double value) const {
    char buf[64];
    if (!range(p).free()) {
        // A held value keeps every digit it was given: the shortest text of
        // the single it came from, or of the double.
        const auto f = static_cast<float>(value);
        // A value that survives a round trip through float is printed as that float's shortest
        // text, so a held 0.9 given as a single prints "0.9" and not the double's longer digits.
        const auto end = static_cast<double>(f) == value ? std::to_chars(buf, buf + sizeof buf, f).ptr
                                                          : std::to_chars(buf, buf + sizeof buf, value).ptr;
        return std::string(buf, end);
    }
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, range(p).decimals).ptr;
    std::string s(buf, end);
    // Trailing zeros are trimmed only when a point was written: "0.8700" becomes "0.87" and "80.0"
    // becomes "80".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

}  // namespace veldar
