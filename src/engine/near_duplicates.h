#pragma once
// Near duplicates: two items within 20 lines of each other whose normalised texts contain one
// another. The recognisers of title and centred blocks ask this for every candidate.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/toc_item.h"

namespace toc {

// The items of a list by line, with their normalised text, so that a candidate is compared
// only with the items near it. Items appended to the list are picked up at the next question.
class NearDuplicateIndex {
public:
    explicit NearDuplicateIndex(const TocItems& items) : items_(items) {}

    // The same answer as IsNewItem over the items of the list as it stands.
    bool IsNew(const TocItem& candidate);

private:
    const TocItems& items_;
    std::size_t indexed_ = 0;
    std::multimap<std::int32_t, std::string> textByLine_;
};

}  // namespace toc
