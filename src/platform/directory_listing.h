#pragma once
// The file-system side of the recall listing: the current directory, the
// names in it with a given extension, and the free space of its drive.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldar {

struct DirectoryListing {
    std::string directory;           // the current directory's path
    std::vector<std::string> names;  // matching regular files, as they are named, sorted
    std::uintmax_t free_bytes = 0;   // space available on the directory's drive
};

// The files of the current directory whose name ends in "." and `extension`,
// the extension compared without regard to case ("lp1.lpa" matches "LPA"),
// with something before the point. Raises the run-time failure when the
// directory cannot be read.
DirectoryListing list_current_directory(std::string_view extension);

}  // namespace veldar
