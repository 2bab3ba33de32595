#include "ui/screen_channel.h"

#include <cstdlib>
#include <string>

#include "core/failure.h"

namespace veldar {

std::unique_ptr<OutputDevice> open_device(std::string_view name, Console& con) {
    if (name == "SCRN:") return std::make_unique<ScreenChannel>(con);
    // A wait on a printer is abandoned by Ctrl-C or F10 at the keyboard.
    AbandonCheck abandon = [&con] { return con.abandon_requested(); };
    if (name == "LPT1") return open_printer(printer_destination(std::getenv("VELDAR_LPT1"), "LPT1.PRN"), abandon);
    if (name == "LPT2") return open_printer(printer_destination(std::getenv("VELDAR_LPT2"), "LPT2.PRN"), abandon);
    fail("bad file name: " + std::string(name));
}

}  // namespace veldar
