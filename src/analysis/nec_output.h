#pragma once
// Reads the engine's output file: its sections are found by their titles,
// their numbers by pattern, never by column.
#include <string>
#include <string_view>
#include <vector>

namespace veldar {

struct PatternPoint {
    double theta = 0, phi = 0;
    double gain_db = 0;  // total gain; -999.99 when there is no field
};

struct FrequencyOutput {
    double freq_mhz = 0;
    bool have_impedance = false;
    double r = 0, x = 0;  // input impedance of the first source, ohms
    std::vector<PatternPoint> pattern;
};

struct EngineOutput {
    std::vector<FrequencyOutput> frequencies;  // in the order the engine ran them
    std::vector<std::string> errors;           // every error line the engine wrote, trimmed
};

EngineOutput parse_nec_output(std::string_view text);

}  // namespace veldar
