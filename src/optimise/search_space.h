#pragma once
// The space the optimiser searches: TAU, SIGMA, the feeder impedance and the
// design band handed to the derivation. Every candidate is snapped to a fixed
// resolution per parameter, so a candidate is also a short decimal text that
// reads back as exactly the same design, and two candidates that would make
// the same design are the same key.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veldar {

enum class Parameter { Tau, Sigma, Zfeed, DesignLow, DesignHigh };
inline constexpr std::size_t kParameterCount = 5;

struct Candidate {
    double tau = 0, sigma = 0, zfeed = 0;
    double design_low = 0, design_high = 0;  // MHz, the band handed to the derivation

    double get(Parameter p) const;
    void set(Parameter p, double value);
    bool operator==(const Candidate&) const = default;
};

// One parameter's interval and resolution; low == high holds it fixed.
struct ParameterRange {
    double low = 0, high = 0;
    double resolution = 1;  // the step every value is snapped to
    int decimals = 0;       // digits after the point that show the step exactly
    bool free() const { return high > low; }
};

// The exact key of a snapped candidate: each value in steps of its resolution.
using CandidateKey = std::array<std::int64_t, kParameterCount>;

struct SearchSpace {
    std::array<ParameterRange, kParameterCount> ranges;

    const ParameterRange& range(Parameter p) const { return ranges[static_cast<std::size_t>(p)]; }
    ParameterRange& range(Parameter p) { return ranges[static_cast<std::size_t>(p)]; }

    // The box for an operating band: TAU .76 to .98, SIGMA .03 to .20, the
    // feeder 80 to 500 ohms, the design band's low edge from 0.85 of the
    // operating low edge up to it and its high edge from the operating high
    // edge up to 1.25 of it.
    static SearchSpace for_band(double f_low, double f_high);

    // The parameters that are free, in Parameter order.
    std::vector<Parameter> free_parameters() const;

    // The candidate at a point of the unit cube of the free parameters (fixed
    // ones at their value), snapped and kept inside the box.
    Candidate at(const std::vector<double>& unit) const;
    // The point of the unit cube of the free parameters for a candidate.
    std::vector<double> unit_of(const Candidate& c) const;

    Candidate snapped(const Candidate& c) const;
    CandidateKey key(const Candidate& c) const;

    // A parameter's value as the short decimal text it was snapped to
    // ("0.8735"); a held parameter's value as the shortest text that reads
    // back as it.
    std::string text(Parameter p, double value) const;
};

}  // namespace veldar
