#pragma once
// The activities the main menu starts, one per key. The program runs the
// standard set; a test may hand the menu its own.
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"

namespace veldar {

using Activity = void (*)(Console&, Design&, Answers&);

struct Activities {
    Activity enter;       // D: parameter entry and derivation
    Activity review;      // E, once parameters exist: review and edit
    Activity calculate;   // C: element table and impedances
    Activity save;        // S: save menu
    Activity recall;      // R: recall a design-parameter file
    Activity print_view;  // P: print/view menu, report and layout
};

const Activities& standard_activities();

}  // namespace veldar
