#pragma once
// The design report: one fixed sequence of lines written to any channel (a
// printer, the screen). It is not only a listing: as it writes it recomputes
// the spacings, the boom length, the boom positions, the element lengths and
// the impedances, runs the gain estimate, and at its end marks the design as
// calculated.
#include <string_view>

#include "format/channel.h"
#include "model/record.h"

namespace veldar {

// The moments at which the report turns to the screen, whatever its channel.
class ReportScreen {
public:
    virtual ~ReportScreen() = default;
    // The screen report's pause after each of its two tables (never on a printer).
    virtual void pause(Design& d) = 0;
    // ZFEED is below 1: ask for the feeder impedance (any number), then clear the screen.
    virtual void ask_feeder_impedance(Design& d) = 0;
    // The gain estimate's limit message; it never goes to the channel.
    virtual void gain_limit_message(std::string_view message) = 0;
};

// The menu keys that send the report to a printer; every other key means the
// screen report, which pauses.
bool report_on_printer(std::string_view pv);

// Write the report to `out` and mark the design calculated after its last
// line. A report on the screen pauses after each of its two tables.
void write_design_report(Channel& out, Design& d, ReportScreen& screen, bool pauses);

}  // namespace veldar
