#pragma once
// The program shell's screens. Each returns the screen that follows it; the
// top-level loop in app.cpp runs them and catches the ways out.
#include "model/answers.h"
#include "model/record.h"
#include "platform/console.h"
#include "shell/activities.h"

namespace veldar {

enum class Next { Title, Instructions, Help, Metric, MainMenu, Exit, End };

void start_up(Console& con, Design& d, Answers& a);
Next title_screen(Console& con, Answers& a);
Next metric_question(Console& con, Design& d);
Next main_menu(Console& con, Design& d, Answers& a, const Activities& activities);
Next exit_screen(Console& con, Answers& a);
// The four instruction pages: as the start-up instructions (F1 acts as
// anywhere) or as the F1 help (a further F1 is held until the pages end).
Next help_pages(Console& con, Answers& a, bool as_help);

}  // namespace veldar
