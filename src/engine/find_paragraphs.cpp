#include <string_view>

#include "engine/heading_classifier.h"
#include "engine/heading_rank.h"
#include "engine/heading_recognizers.h"
#include "engine/heading_text.h"
#include "engine/text.h"

namespace toc {
namespace {

// "§ 1.", "§ 2.1. Общие положения", "§3. Иск": the sign, a number of digits and inner dots,
// and the full stop that ends it, before a space or the line end. Returns the index of that
// full stop, or npos.
std::size_t ParagraphNumberStop(std::string_view line) {
    std::size_t sign = 0;
    while (sign < line.size() && line[sign] == ' ') ++sign;
    if (sign == line.size() || !IsParagraphSign(line[sign]))
        return std::string_view::npos;
    std::size_t i = line.find_first_not_of(' ', sign + 1);
    bool digits = false;
    for (; i < line.size(); ++i) {
        if (IsDigit(line[i])) {
            digits = true;
            continue;
        }
        if (line[i] != '.' || !digits)
            return std::string_view::npos;
        if (i + 1 == line.size() || line[i + 1] == ' ')
            return i;
        digits = false;  // an inner dot: another part follows
    }
    return std::string_view::npos;
}

}  // namespace

// The scan asks first whether a line opens with the sign, which few lines do.
void FindParagraphs(LinesView lines, TocItems& items) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || (line.front() != ' ' && !IsParagraphSign(line.front())) ||
            ParagraphNumberStop(line) == std::string::npos)
            continue;
        const std::string_view previous = lines[i - 1];
        if (!IsBlankLine(previous) && !IsMarkerLine(previous))
            continue;
        const std::size_t position = HeadingPosition(lines, i);
        CollectedHeading heading = CollectHeading(lines, i, true);
        if (!heading.text.empty() && EndsSentence(heading.text.back())) {
            const std::string& first = heading.text.front();
            heading.text = {CollapseSpaces(Trim(first.substr(0, ParagraphNumberStop(first))))};
        }
        TocItem item{KindChapter, static_cast<std::int32_t>(position), -1, std::move(heading.text)};
        // A paragraph written as a title block is found by the title-block pass too.
        if (item.text.size() <= MaxHeadingLines(true) && IsNewItem(items, item))
            items.push_back(std::move(item));
        i = heading.end;  // the line that ended it is no heading
    }
}

}  // namespace toc
