#include "engine/write_toc.h"

#include <algorithm>

#include "engine/heading_classifier.h"

namespace toc {
namespace {

// The layout takes the first full stop of a heading for the end of its number, and the case
// conversion for the end of a sentence; in "Статья 12.1." the first is inside the number.
// While those two run, the dots inside an article's number stand as a byte that no item
// holds after BlankControlCharacters (the clean-up blanks control bytes), and that neither
// words, widths nor letter case treat otherwise.
constexpr char kNumberDot = '\x01';

// Returns whether the item's number had dots to hide.
bool HideNumberDots(TocItem& item) {
    if (item.kind != KindArticle || item.text.empty())
        return false;
    std::string& line = item.text.front();
    // Most numbers end at the first full stop ("Статья 12. Права"): nothing to hide.
    const std::size_t first = line.find('.');
    if (first == std::string::npos || first + 1 == line.size() || line[first + 1] == ' ')
        return false;
    const std::size_t stop = ArticleNumberStop(line, true);
    if (stop == std::string::npos)
        return false;
    bool hidden = false;
    for (std::size_t i = 0; i < stop; ++i)
        if (line[i] == '.') {
            line[i] = kNumberDot;
            hidden = true;
        }
    return hidden;
}

void ShowNumberDots(TocItem& item) {
    for (std::string& line : item.text) std::replace(line.begin(), line.end(), kNumberDot, '.');
}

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
    AssignLevels(items);
    pump();
    ShiftAfterIntroduction(in.lines, items);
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
        std::vector<bool> hidden(in.extended ? items.size() : 0);
        for (std::size_t i = 0; i < hidden.size(); ++i) hidden[i] = HideNumberDots(items[i]);
        LayOutItems(items);
        pump();
        AdjustCase(items, in.upperWords);
        for (std::size_t i = 0; i < hidden.size(); ++i)
            if (hidden[i])
                ShowNumberDots(items[i]);
        pump();
    }
    WriteBack(in.lines, items);
}

}  // namespace toc
