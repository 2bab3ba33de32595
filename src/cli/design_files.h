#pragma once
// The files and the report of a calculated design, rendered to memory with
// the answers the save dialogues and the print menu would take, byte for byte
// what the interactive program writes for the same answers.
#include <optional>
#include <string>
#include <vector>

#include "model/record.h"

namespace veldar {

// The answers of the save dialogues. Lengths are inches, as the dialogues ask them.
struct FileAnswers {
    float fmodel = 0;                   // the model frequency of the NEC, W and A files (MHz)
    std::vector<std::string> comments;  // the NEC deck's three CM lines, in order
    std::string ce;                     // the NEC deck's CE line
    bool commas = false;                // the NEC deck with commas between its fields
    std::string nw_desc;                // NEC for Wires: description
    std::optional<float> nw_sweep;      // forward sweep angle in degrees, when swept
    std::optional<float> nw_short;      // rear termination: short distance, when terminated
    std::string ao_desc;                // AO / MN: description
    float ao_feed_cc = 0, ao_feed_dia = 0;
    std::optional<float> ao_short;  // rear termination: short distance, when terminated
};

// The termination's short distance as its dialogue takes it: at least 1 inch
// and at most a quarter of L(1). Throws DesignRefused naming the option.
void check_short_distance(const Design& d, float shortd, const std::string& option);

std::string lpa_text(const Design& d);
std::string nec_text(const Design& d, const FileAnswers& a);
std::string nec_wires_text(const Design& d, const FileAnswers& a);
std::string ao_mn_text(const Design& d, const FileAnswers& a);

// The report as P P sends it to the printer (CR LF lines).
std::string report_text(const Design& d);

}  // namespace veldar
