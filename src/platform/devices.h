#pragma once
// The printers "LPT1" and "LPT2" as write-only text channels.
//
// A printer's destination comes from VELDAR_LPT1 / VELDAR_LPT2: a file path
// (the text is appended, lines ended by CR LF) or "|command" (the text is piped
// to the command, which is split on blanks and run without a shell). Unset or
// empty, the printer appends to LPT1.PRN / LPT2.PRN in the current directory.
// A destination that cannot be opened, written or closed is the run-time failure;
// so is a printer that is not ready (a FIFO that no one reads).
//
// The program never blocks on a printer for good: while it waits for one to
// take its text or for a printer command to end, it keeps asking whether the
// user abandons the wait; an abandoned wait ends the command and is the
// run-time failure.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "format/channel.h"

namespace veldar {

// A channel on a device: written line by line, then closed.
using OutputDevice = Channel;

// Where a printer's text goes.
struct PrinterDestination {
    enum class Kind { File, Command } kind = Kind::File;
    std::string file;               // the path, opened exactly as given
    std::vector<std::string> argv;  // the command and its arguments
};

// The destination for a printer given the value of its environment variable
// (nullptr when unset) and the file used by default. A "|" with no command
// after it is the run-time failure.
PrinterDestination printer_destination(const char* setting, std::string_view default_file);

// Asked over and over while a printer is waited for: true abandons the wait.
using AbandonCheck = std::function<bool()>;

// Open a printer on its destination. Without a check, waits are not abandoned.
std::unique_ptr<OutputDevice> open_printer(const PrinterDestination& where, AbandonCheck abandon = {});

}  // namespace veldar
