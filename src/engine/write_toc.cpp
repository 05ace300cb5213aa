#include "engine/write_toc.h"

#include <algorithm>

#include "engine/heading_rank.h"
#include "engine/whole_heading_numbers.h"

namespace toc {
namespace {

bool LaterItemAtTopLevel(const TocItems& items) {
    return std::any_of(items.begin() + std::min<std::ptrdiff_t>(1, std::ssize(items)), items.end(),
                       [](const TocItem& item) { return item.level == 0; });
}

}  // namespace

// The document's own title (or a leading appendix heading) is no TOC entry when everything
// else hangs below it: it goes, and the items under it move one level up.
void DropLeadingTitle(TocItems& items, bool keepFirstItem) {
    if (keepFirstItem || items.empty())
        return;
    if (items[0].kind != KindTitle && items[0].kind != KindAnnex)
        return;
    items.erase(items.begin());
    for (TocItem& item : items) {
        if (item.level == 0)
            break;
        --item.level;
    }
}

void WriteToc(WriteTocInput in) {
    TocItems& items = in.items;
    const auto pump = [&] {
        if (in.host)
            in.host->Pump();
    };
    std::stable_sort(items.begin(), items.end(),
                     [](const TocItem& a, const TocItem& b) { return a.line < b.line; });
    pump();
    // A code's headings stand at the level of their rank; the standard rule places the rest.
    if (in.extended)
        AssignRankLevels(items);
    AssignLevels(items);
    pump();
    ShiftAfterIntroduction(ViewOf(in.text), items);
    pump();
    if (LaterItemAtTopLevel(items))
        in.keepFirstItem = true;
    pump();
    DropLeadingTitle(items, in.keepFirstItem);
    pump();
    if (items.size() < 2)
        return;
    if (in.layOut) {
        for (TocItem& item : items) FormNumberHeadings(item);
        pump();
        WithWholeHeadingNumbers(items, in.extended, [&](TocItems& all) {
            LayOutItems(all);
            pump();
            AdjustCase(all, in.upperWords);
        });
        pump();
    }
    std::visit([&](auto* lines) { WriteBack(*lines, items); }, in.text);
}

}  // namespace toc
