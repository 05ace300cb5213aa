#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/write_toc.h"
#include "store/cp1251_literal.h"
#include "store/marker_line.h"

namespace toc {
namespace {

bool OpensIntroduction(const TocItem& item) {
    if (item.text.empty())
        return false;
    const std::string first = TrimLeft(item.text[0]);
    for (std::string_view word : {"Введение"_cp, "Содержание"_cp, "Паспорт"_cp, "Оглавление"_cp})
        if (BeginsWith(first, word))
            return true;
    return false;
}

// Counts, for every prefix of the lines, the full-width lines that are no block markers:
// such a line is laid-out running text, so the heading above it is not a short list entry.
class FullWidthLines {
public:
    explicit FullWidthLines(LinesView lines) : lines_(lines) {}

    bool AnyIn(std::int32_t from, std::int32_t to) {
        if (prefix_.empty())
            Count();
        const auto clamp = [&](std::int32_t i) {
            return static_cast<std::size_t>(std::clamp<std::int64_t>(i, 0, lines_.size()));
        };
        const std::size_t a = clamp(from);
        const std::size_t b = clamp(to);
        return b > a && prefix_[b] > prefix_[a];
    }

private:
    void Count() {
        prefix_.assign(lines_.size() + 1, 0);
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const std::string_view line = lines_[i];
            const bool full = line.size() == kMarkerLength && line[0] != '\x04';
            prefix_[i + 1] = prefix_[i] + (full ? 1 : 0);
        }
    }

    LinesView lines_;
    std::vector<std::size_t> prefix_;
};

}  // namespace

// The items after an introduction ("Введение", "Содержание", ...) that follows a title or
// an appendix heading move two levels down, up to the next kind-1 item. Unnumbered
// entries (kind 9) stay; once such an entry is followed by a distant or full-width text,
// the shift shrinks to one level.
void ShiftAfterIntroduction(LinesView lines, TocItems& items) {
    FullWidthLines fullWidth(lines);
    std::size_t i = 0;
    while (i + 1 < items.size()) {
        const int kind = items[i].kind;
        if ((kind != KindTitle && kind != KindAnnex) || !OpensIntroduction(items[i + 1])) {
            ++i;
            continue;
        }
        int shift = 2;
        std::size_t j = i + 1;
        for (; j < items.size() && items[j].kind != KindAnnex; ++j) {
            TocItem& item = items[j];
            if (item.kind != KindOther) {
                item.level += shift;
                continue;
            }
            if (j + 1 >= items.size() || items[j + 1].kind == KindOther)
                continue;
            const TocItem& next = items[j + 1];
            if (std::int64_t{next.line} - item.line > 5 || fullWidth.AnyIn(item.line, next.line))
                shift = 1;
        }
        i = j + 1;
    }
}

}  // namespace toc
