#pragma once
// The NEC-for-Wires model (.ANT): every element one straight wire in free
// space, or a centre section with two forward-swept arms; an optional rear
// termination (a short wire behind the rear element, joined to it by a
// shorted line); the source at the centre of the front element; transmission
// lines of the feeder impedance between the element centres. Inches.
#include <string>

#include "model/answers.h"
#include "model/record.h"

namespace veldar {

struct WiresShape {
    bool swept = false;       // centre section and two arms swept forward by SWANG degrees
    bool terminated = false;  // the rear short SHORTD behind element 1
};

// The exact bytes of the file. Reads N, L(), X(), DIA, ZFEED and the typed
// NWDESC_s, NWGND_s, FMODEL, SWANG (swept) and SHORTD (terminated).
std::string nec_wires_file(const Design& d, const Answers& a, WiresShape shape);

// Wire numbers: the total count and the wire at the centre of element N.
// They are written from N in free format, so a fractional N keeps its fraction.
float wires_count(float n, WiresShape shape);
float wires_source(float n, WiresShape shape);

}  // namespace veldar
