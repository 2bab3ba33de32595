#pragma once
// What an analysis hands back and the texts made of it: the aligned table,
// CSV, JSON and Touchstone 1.1. Every number is written with a decimal point
// whatever the locale.
#include <optional>
#include <string>
#include <vector>

#include "analysis/figures.h"

namespace veldar {

struct ChartEstimate {
    double gain_dbi = 0;  // GAIN of the design
    double fb_db = 0;     // FB of the design
};

struct FeederForRin {
    double rin = 0;    // the input resistance asked for
    double zfeed = 0;  // the feeder impedance that gives it
};

struct AnalysisReport {
    std::string source;        // what was analysed, in words
    std::string segmentation;  // how the wires were segmented, in words
    double z0 = 50;            // SWR reference, ohms
    std::vector<Figures> rows;
    std::optional<ChartEstimate> chart;  // for a design
    std::optional<FeederForRin> feeder;  // with --rin
    std::vector<std::string> warnings;
};

// `value` with `decimals` digits after the point; "inf" / "-inf" when infinite.
std::string fixed_text(double value, int decimals);

std::string table_text(const AnalysisReport& r);
// Header "freq_mhz,r_ohm,x_ohm,swr,gain_dbi,fb_db" then realized gain,
// front-to-rear and, for a design, the chart estimate.
std::string csv_text(const AnalysisReport& r);
std::string json_text(const AnalysisReport& r);
// "# MHZ S RI R <z0>", one line per frequency ascending: f, Re S11, Im S11.
std::string s1p_text(const AnalysisReport& r);

}  // namespace veldar
