#pragma once
// Prompted line entry and the key poll, with the two event keys: F1 and F10
// are taken from the keyboard as they come and acted on at the step boundary,
// at once in a key poll, after Enter in a typed line. A press is never lost:
// one that is held (F10 while the pause question waits, F1 during the help
// pages) is acted on at the first step boundary after.
#include <string>
#include <string_view>

#include "platform/console.h"

namespace veldar {

inline constexpr std::size_t kMaxLineLength = 255;  // a typed line holds at most this many characters

enum class Prompt { Plain, QuestionMark };  // a few prompts take "? " after their text

// Print the prompt and read a line into a number; text that is not a number
// gets "Redo from start" and the same prompt again. The value is stored before
// an event key pressed during the line takes effect.
void input_number(Console& con, std::string_view prompt, float& target, Prompt style = Prompt::Plain);

// The same for a string item (blanks trimmed, one item only).
void input_string(Console& con, std::string_view prompt, std::string& target, Prompt style = Prompt::Plain);

// A prompt that only waits for Enter; what was typed is discarded (still read
// as a string item, so a line of two items is refused).
void wait_for_enter(Console& con, std::string_view prompt, Prompt style = Prompt::Plain);

// The help pages' own entry: F1 pressed during the line (or during a pause
// question it leads to) is held instead of taking effect.
void wait_for_enter_holding_help(Console& con, std::string_view prompt);

// Takes a held F1 press: true when there was one.
bool take_held_help(Console& con);

// Wait for the next ordinary key and return its poll string; F1 and F10 act at once.
std::string poll_key(Console& con);

// Yes is "Y" or "y"; every other answer, the empty one included, is no.
inline bool is_yes(std::string_view s) { return s == "Y" || s == "y"; }
inline bool is_key(std::string_view k, char upper) {
    return k.size() == 1 && (k[0] == upper || k[0] == upper - 'A' + 'a');
}

}  // namespace veldar
