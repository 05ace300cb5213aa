#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "tocpanel/toc_commands.h"

namespace toc {

std::vector<int> RevalidateMarks(const TocList& oldList, const TocList& newList,
                                 std::vector<int> marked) {
    std::unordered_set<std::string_view> listed;
    listed.reserve(newList.size());
    for (const TocListEntry& entry : newList) listed.insert(entry.text);
    // A mark past the end of either list cannot be acted on: the text has lost blocks.
    std::erase_if(marked, [&](int k) {
        return k < 0 || static_cast<std::size_t>(k) >= oldList.size() ||
               static_cast<std::size_t>(k) >= newList.size() ||
               !listed.contains(oldList[static_cast<std::size_t>(k)].text);
    });
    std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    return marked;
}

}  // namespace toc
