#include "text/follow_change.h"

#include <algorithm>
#include <string>

#include "engine/text.h"

namespace toc {
namespace {

struct Followed {
    TextPosition at;
    bool kept = true;  // false: the text it stood on was rewritten
};

// The place at the offset into text, a place of the lines joined by '\n' that start at line.
TextPosition PlaceAt(std::string_view text, std::size_t offset, int line) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lastBreak = before.rfind('\n');
    const auto breaks = std::count(before.begin(), before.end(), '\n');
    const std::size_t column =
        lastBreak == std::string_view::npos ? offset : offset - lastBreak - 1;
    return {line + static_cast<int>(breaks), static_cast<int>(column)};
}

// A place inside the lines one replacement rewrote (old), now the lines first .. first +
// count - 1 of now.
Followed WithinRewrite(TextPosition at, int oldFirst, const Lines& old, const PackedLines& now,
                       int first, int count) {
    const std::string before = JoinWithLineFeeds(old);
    const std::string after = JoinWithLineFeeds(
        now.Copy(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
    std::size_t offset = 0;
    for (int i = oldFirst; i < at.line; ++i)
        offset += old[static_cast<std::size_t>(i - oldFirst)].size() + 1;
    offset += std::min<std::size_t>(static_cast<std::size_t>(at.column),
                                    old[static_cast<std::size_t>(at.line - oldFirst)].size());
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (offset <= prefix)
        return {PlaceAt(after, offset, first)};
    if (offset >= before.size() - suffix)
        return {PlaceAt(after, after.size() - (before.size() - offset), first)};
    return {PlaceAt(after, prefix, first), false};
}

Followed Follow(TextPosition at, const LineReplacements& undo, const PackedLines& now) {
    int shift = 0;  // how far the lines before the next replacement have moved
    for (const LineReplacement& u : undo) {
        const int oldFirst = u.first - shift;
        const int oldCount = static_cast<int>(u.lines.size());
        if (at.line < oldFirst)
            break;
        if (at.line < oldFirst + oldCount)
            return WithinRewrite(at, oldFirst, u.lines, now, u.first, u.count);
        shift += u.count - oldCount;
    }
    return {{at.line + shift, at.column}};
}

}  // namespace

CaretAndAnchor FollowChange(CaretAndAnchor before, const LineReplacements& undo,
                            const PackedLines& now) {
    const Followed caret = Follow(before.caret, undo, now);
    const Followed anchor = Follow(before.anchor, undo, now);
    if (caret.kept && anchor.kept)
        return {caret.at, anchor.at};
    // Half a selection on text that is gone would select text never chosen.
    return {caret.at, caret.at};
}

}  // namespace toc
