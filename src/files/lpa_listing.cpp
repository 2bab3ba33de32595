/*
 * Turns a directory listing into screen rows: the directory row, name cells packed into 80-column
 * rows, and a free-space row.
 */
#include "files/lpa_listing.h"

#include "format/free_format.h"

namespace veldar {
namespace {

constexpr std::size_t kRowWidth = 80;

// Pads on the right only; a longer string comes back whole.
std::string padded(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// A name longer than its field widens its cell rather than being cut.
std::string cell(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    // "LP3055.LPA" becomes "LP3055" padded to 8, ".LPA", and six blanks: 18 columns.
    return padded(name.substr(0, dot), 8) + padded(name.substr(dot), 4) + "      ";
}

}  // namespace

std::vector<std::string> lpa_listing_rows(const DirectoryListing& listing) {
    std::vector<std::string> rows{listing.directory};
    std::string row;
    for (const std::string& name : listing.names) {
        const std::string c = cell(name);
        // Four 18-column cells fill 72 columns, and a fifth would reach 90, so it opens a new row;
        // an empty row always takes the cell, however wide.
        if (!row.empty() && row.size() + c.size() > kRowWidth) {
            rows.push_back(row);
            row.clear();
        }
        row += c;
    }
    if (!row.empty()) rows.push_back(row);
    rows.push_back(free_format(static_cast<float>(listing.free_bytes)) + "Bytes free");
    return rows;
}

}  // namespace veldar
