/*
 * Lists the current directory's regular files whose name is at least one character, a point and
 * the extension in any case, sorts the names byte by byte and adds the drive's available space.
 * Any error in reading the directory or its space raises the run-time failure.
 */
#include "platform/directory_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/failure.h"

namespace veldar {
namespace {

namespace fs = std::filesystem;

bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

DirectoryListing list_current_directory(std::string_view extension) {
    DirectoryListing out;
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (ec) fail("path not found");
    out.directory = here.string();
    fs::directory_iterator it(here, ec);
    if (ec) fail("path not found");
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) fail("path not found");
        const std::string name = it->path().filename().string();
        // With extension "LPA" a name needs 5 characters or more, so "x.lpa" is the shortest kept.
        if (name.size() < extension.size() + 2) continue;
        const std::size_t dot = name.size() - extension.size() - 1;
        if (name[dot] != '.' || !same_letters(std::string_view(name).substr(dot + 1), extension)) continue;
        std::error_code type_ec;
        // An entry whose type cannot be read is skipped rather than failing the listing.
        if (!it->is_regular_file(type_ec)) continue;
        out.names.push_back(name);
    }
    if (ec) fail("path not found");
    std::sort(out.names.begin(), out.names.end());
    const fs::space_info space = fs::space(here, ec);
    if (ec) fail("path not found");
    out.free_bytes = space.available;
    return out;
}

}  // namespace veldar
