#pragma once
// The AO / MN model (.ANT): the feeder built of wires, two conductors one
// above the other along the boom; each element two halves, one on each
// conductor, changing conductors from one element to the next; the source a
// short vertical wire between the conductors at the front element; an
// optional rear termination of four wires. Inches.
//
// The feeder, termination and source wires have the element diameter DIA: the
// feeder tubing diameter typed in the dialogue is kept but not written.
#include <string>

#include "model/answers.h"
#include "model/record.h"

namespace veldar {

// The exact bytes of the file. Reads N, L(), X(), DIA and the typed AODESC_s,
// AOGND_s, FMODEL, FEEDCC and SHORTD (terminated).
std::string ao_mn_file(const Design& d, const Answers& a, bool terminated);

// The number of wires, the source being the last: 4 N - 1, or 4 N + 3 with the termination.
float ao_wire_count(float n, bool terminated);

}  // namespace veldar
