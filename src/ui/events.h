#pragma once
// The ways out of any step besides finishing it. The input layer raises them
// at the step boundary where F1 or the F10 answer takes effect; the top-level
// loop catches them, together with the run-time failure.

namespace veldar {

struct HelpEvent {};  // F1: abandon the activity, show the help pages
struct MenuEvent {};  // F10 answered M: abandon the activity, show the main menu
struct ExitEvent {};  // F10 answered E: abandon the activity, show the exit screen

}  // namespace veldar
