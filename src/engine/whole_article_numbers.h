#pragma once
// The layout takes the first full stop of a heading for the end of its number, and the case
// conversion for the end of a sentence; in an inserted article number ("Статья 12.1.",
// "Статья 7.1а.") the first full stop is inside the number. The conversion and the TOC
// panel's level commands both lay such an article out through this one guard, so that the
// panel lays a block out as the conversion did.
#include <functional>

#include "engine/toc_item.h"

namespace toc {

// Runs step over the items. With extended, the dots inside each article's number (read by
// the engine's parser of article numbers) are hidden from step and shown again after it;
// without, step sees the items as they are.
void WithWholeArticleNumbers(TocItems& items, bool extended,
                             const std::function<void(TocItems&)>& step);

}  // namespace toc
