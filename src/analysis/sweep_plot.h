#pragma once
// The sweep drawn with PLplot: SWR, gain (and realized gain) and
// front-to-back (and front-to-rear) against frequency, one panel each.
#include <string>

#include "analysis/analysis_report.h"

namespace veldar {

struct PlotFailure {
    std::string message;
};

// Writes `path`: SVG when it ends in ".svg", PNG when it ends in ".png" (any
// case); other names are refused. Throws PlotFailure.
void write_sweep_plot(const AnalysisReport& r, const std::string& path);

// True when the name ends in .svg or .png.
bool plot_name_supported(const std::string& path);

}  // namespace veldar
