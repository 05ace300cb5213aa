/*
 * Keeps the queue of documents to open in ascending order, and lists a folder's files whose names
 * pass the document extension test. It also reports whether any entry matched at all, folders
 * included.
 */
#include "tocvert/document_queue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "store/file_ops.h"

namespace tocvert {

void SortQueue(DocumentQueue& queue) {
    std::sort(queue.begin(), queue.end());
}

FolderMatches ListSourceFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    FolderMatches matches;
    std::error_code ec;
    // An error opening or stepping through the folder ends the loop quietly, keeping what was
    // found so far; an unreadable folder gives no files and anyMatch false.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!toc::HasDocumentExtension(name))
            continue;
        // Set before the folder check, so a subfolder named like a document counts as a match but
        // is not listed.
        matches.anyMatch = true;
        std::error_code typeError;
        if (it->is_directory(typeError))
            continue;
        std::string path = folder;
        if (path.empty() || path.back() != '/')
            path += '/';
        matches.files.push_back(path + name);
    }
    return matches;
}

}  // namespace tocvert
