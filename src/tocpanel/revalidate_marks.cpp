#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "tocpanel/toc_commands.h"

namespace toc {
namespace {

// Where each text stands in a list, in order.
using Places = std::unordered_map<std::string_view, std::vector<int>>;

Places PlacesOf(const TocList& list) {
    Places places;
    places.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        places[list[i].text].push_back(static_cast<int>(i));
    return places;
}

}  // namespace

// A mark follows its entry: the n-th block of a text in the old list is the n-th block of
// that text in the new one. When the text has lost or gained copies, which one was marked
// cannot be told, and the mark is dropped rather than put on another block.
std::vector<int> RevalidateMarks(const TocList& oldList, const TocList& newList,
                                 std::vector<int> marked) {
    const Places before = PlacesOf(oldList);
    const Places now = PlacesOf(newList);
    std::vector<int> kept;
    for (int k : marked) {
        if (k < 0 || static_cast<std::size_t>(k) >= oldList.size())
            continue;
        const std::string_view text = oldList[static_cast<std::size_t>(k)].text;
        const auto found = now.find(text);
        if (found == now.end())
            continue;
        const std::vector<int>& old = before.at(text);
        if (old.size() != found->second.size())
            continue;
        const auto rank = std::find(old.begin(), old.end(), k) - old.begin();
        kept.push_back(found->second[static_cast<std::size_t>(rank)]);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

}  // namespace toc
