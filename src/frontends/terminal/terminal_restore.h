#pragma once
// Giving the terminal back on every way out. A normal end goes through
// endwin(); a signal that ends the program (SIGTERM, SIGHUP, SIGINT, SIGQUIT,
// a crash) cannot call ncurses safely, so a handler writes the escape
// sequences endwin would (attributes, colours, cursor, keypad, the normal
// screen), puts back the terminal modes saved at start (echo, canonical
// input), and lets the signal end the program as it would have.
namespace veldar {

// Saves the terminal's modes as they are before ncurses changes them.
void save_terminal_modes();

// After ncurses has taken the terminal: looks up the escape sequences and
// installs the handlers.
void arm_terminal_restore();

// Before a normal endwin(): the handlers that were there before.
void disarm_terminal_restore();

}  // namespace veldar
