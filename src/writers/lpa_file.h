#pragma once
// The design-parameter file: one line of nine free-format numbers (F1, FH,
// TAU, SIGMA, BL, N, D(1), L(1), DIA), ended by CR LF, nothing else.
#include <istream>
#include <string>

#include "model/record.h"

namespace veldar {

// The exact bytes of the file for this design.
std::string lpa_file(const Design& d);

// Reads the nine numbers in file order, storing each into the record as soon
// as it is read: a file that ends early, or an item that is not a number,
// raises the run-time failure with the values read so far already stored.
// Blanks, a comma or a line end separate numbers; leading blanks are skipped.
void read_lpa(std::istream& in, Design& d);

}  // namespace veldar
