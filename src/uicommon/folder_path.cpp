/*
 * Checks an absolute folder path one component at a time, from slash to slash starting after the
 * leading "/". In creating mode it also makes each level with mkdir as it goes. Example: "/a//b"
 * or "/a/" holds an empty component and is malformed.
 */
#include "uicommon/folder_path.h"

#include <sys/stat.h>
#include <climits>
#include <string_view>

namespace ui {
namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool IsValidFolderName(const std::string& name) {
    if (name.empty())
        return false;
    auto edgeBad = [](char c) { return c == '\t' || c == ' ' || c == '.'; };
    if (edgeBad(name.front()) || edgeBad(name.back()))
        return false;
    return name.find_first_of("\"*/:<>?\\|") == std::string::npos;
}

int CheckFolderPath(const std::string& path, bool checkOnly) {
    if (path.empty() || path.front() != '/' || path.size() >= PATH_MAX)
        return kFolderMalformed;
    // The root cannot be made. When creating, it counts as good only if it exists as a folder.
    if (path == "/")
        return checkOnly || IsFolder(path) ? kFolderGood : kFolderNotCreated;
    std::size_t start = 1;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (!IsValidFolderName(path.substr(start, end - start)))
            return kFolderMalformed;
        if (!checkOnly) {
            const std::string level = path.substr(0, end);
            ::mkdir(level.c_str(), 0777);  // the check below tells whether it worked
            if (!IsFolder(level))
                return kFolderNotCreated;
        }
        if (slash == std::string::npos)
            return kFolderGood;
        start = slash + 1;
    }
}

}  // namespace ui
