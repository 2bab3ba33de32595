#include "files/recall.h"

#include <filesystem>
#include <fstream>

#include "core/failure.h"
#include "files/lpa_listing.h"
#include "platform/directory_listing.h"
#include "ui/input.h"
#include "writers/lpa_file.h"

namespace veldar {

void run_recall(Console& con, Design& d, Answers&) {
    con.cls();
    const DirectoryListing listing = list_current_directory("LPA");
    if (listing.names.empty()) fail("file not found");
    for (const std::string& row : lpa_listing_rows(listing)) con.print_line(row);
    input_string(con, "Enter LPA filename (and path) to recall:", d.TITLE_s);
    {
        // Only a plain file is read: a named pipe or a device could keep the
        // open or the read waiting for ever.
        std::error_code ec;
        if (d.TITLE_s.empty() || !std::filesystem::is_regular_file(d.TITLE_s, ec)) fail("file not found");
        std::ifstream in(d.TITLE_s, std::ios::binary);
        if (!in) fail("file not found");
        read_lpa(in, d);
    }
    d.DFRONT = d.DIA;
    d.DREAR = d.DIA;
    d.HAVEPARAMS = true;
    // The element table belongs to the design it was calculated for: the
    // recalled one is saved and drawn only after C (or the report) again.
    d.HAVECALC = false;
    con.print_line("Finished recalling parameters.");
    con.print_line("  ");
    wait_for_enter(con, "PRESS ENTER TO RETURN TO MAIN MENU");
}

}  // namespace veldar
