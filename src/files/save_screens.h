#pragma once
// The four writers of the save menu, each a dialogue that ends in the main
// menu. A writer creates its file right after the name is typed (a name that
// cannot be created is the run-time failure there, before any later prompt)
// and puts it in place only when the whole file has been written: abandoning
// a writer leaves no file and any earlier file of that name as it was.
#include <string_view>

#include "calc/design_checks.h"
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

void save_lpa_file(Console& con, Design& d, Answers& a);        // L
void save_nec_wires_file(Console& con, Design& d, Answers& a);  // W
void save_ao_mn_file(Console& con, Design& d, Answers& a);      // A
void save_nec_deck(Console& con, Design& d, Answers& a);        // N

// The rear-termination question shared by the W and A writers: true unless
// the answer is "N" or "n"; then SHORTD is asked until 1 <= SHORTD <= L(1)/4.
bool ask_termination(Console& con, Design& d, Answers& a);

// A model quantity that no engine can use at zero or below (the frequency,
// the feeder spacing): such a value gets the one-line refusal and the prompt
// again.
void ask_positive(Console& con, std::string_view prompt, float& target, std::string_view refusal);
// Its refusals, kFrequencyRefusal and kFeederSpacingRefusal, are in calc/design_checks.h.

}  // namespace veldar
