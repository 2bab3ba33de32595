#pragma once
// The design options shared by the subcommands that start from a design
// (design, analyse, optimise): the entry dialogue's answers given as options,
// or an .LPA file in their place, and the design they make once calculated.
#include <optional>
#include <string>

#include "model/record.h"

namespace CLI {
class App;
}

namespace veldar {

// The answers as typed: numbers are read as the dialogue reads a typed line
// (to single precision) and kept in the units they were typed in; with
// `metric` the diameters and the tubing are millimetres and the boom metres.
struct DesignOptions {
    std::optional<float> f_low, f_high;              // MHz
    std::optional<float> dia, dia_front, dia_rear;   // dia_front and dia_rear default to dia
    std::optional<float> tau, sigma;                 // TAU path; sigma defaults to the optimum shown
    std::optional<float> elements, boom, boom_feet;  // boom path; boom_feet when the boom is typed in feet
    bool metric = false;
    std::optional<float> zfeed;   // feeder impedance, ohms; 200 when not given
    std::optional<float> tubing;  // feedline tubing O.D. or side length
    bool square = false;          // square feedline tubing
    std::string lpa_in;           // an .LPA file in place of the design options

    bool operator==(const DesignOptions&) const = default;
};

// --f-low --f-high --dia --dia-front --dia-rear --tau --sigma --elements
// --boom --boom-feet --metric --zfeed --tubing --square --lpa-in
void add_design_options(CLI::App& app, DesignOptions& o);

// A design the dialogue or the calculation would not take. Callers print
// "veldar: <message>", write nothing and exit with status 2.
struct DesignRefused {
    std::string message;
};

// The feeder impedance used when none is given: the optimum the calculation names.
inline constexpr float kDefaultFeederImpedance = 200.0f;

// The design the entry dialogue, the derivation and the C key (with the
// feeder question and, given tubing, the feedline utility) make from these
// answers: element table, impedances, gain estimate, HAVEPARAMS and HAVECALC
// set. An .LPA file is read as R reads it (front and rear diameters take DIA)
// and then calculated the same way. Throws DesignRefused.
Design calculated_design(const DesignOptions& o);

}  // namespace veldar
