#pragma once
// The queue of documents still to open: what a folder adds to it and its order.
#include <deque>
#include <string>
#include <vector>

namespace tocvert {

using DocumentQueue = std::deque<std::string>;

// Ascending byte-wise order of the full paths.
void SortQueue(DocumentQueue& queue);

struct FolderMatches {
    std::vector<std::string> files;  // full paths of the matching files, no subfolders
    bool anyMatch = false;           // an entry matched, a folder among them
};
// The entries of folder whose names end in ".rla" (in any letter case, as the other
// platform's pattern matched them); no subfolders are searched.
FolderMatches ListSourceFiles(const std::string& folder);

}  // namespace tocvert
