#pragma once
// The recall's directory listing as screen rows: the directory on its own
// row, the names in cells of 18 columns (the name padded to 8, the point and
// extension padded to 4, six blanks), as many cells to a row as fit in 80
// columns, then the free space as a free-format number and "Bytes free".
#include <string>
#include <vector>

#include "platform/directory_listing.h"

namespace veldar {

std::vector<std::string> lpa_listing_rows(const DirectoryListing& listing);

}  // namespace veldar
