#pragma once
// How the terminal shows a cell of the virtual screen: a printable ASCII
// character as itself; any other cell as the braille pattern of its lit
// pixels, so the line drawings show through in any terminal.
#include "platform/virtual_screen.h"

namespace veldar {

// The braille pattern (U+2800 plus the dot bits) for the lit pixels of one
// cell, or a blank when none is lit. The 8 x 14 cell is split into two
// columns of four pixels and four bands of rows (0-3, 4-6, 7-10, 11-13),
// one dot each: the left column's dots 1, 2, 3, 7, the right's 4, 5, 6, 8.
wchar_t braille_for_cell(const VirtualScreen& s, int row, int col);

// What the terminal shows at a cell (1-based row and column).
wchar_t terminal_cell(const VirtualScreen& s, int row, int col);

}  // namespace veldar
