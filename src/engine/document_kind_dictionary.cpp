#include "engine/document_kind_dictionary.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/short_keys_seen.h"
#include "engine/text.h"
#include "store/code_page.h"
#include "store/read_file.h"

namespace toc {
namespace {

// Nothing left after trimming white space: such a title would match the blank lines of
// every title block.
bool IsBlankTitle(std::string_view title) {
    return TrimView(title).empty();
}

// Lines as a text-mode reader sees them: the byte 0x1A ends the text; LF or CR LF ends a
// line; a last line without an end counts only when it is not empty.
Lines TextModeLines(std::string_view text) {
    text = text.substr(0, text.find('\x1A'));
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        else if (end > start && text[end - 1] == '\r')
            --end;
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

}  // namespace

std::string NormalizeKind(std::string_view title) {
    while (!title.empty() && title.back() == ' ') title.remove_suffix(1);
    while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
    const std::string upper = UpperCase(title);
    if (upper.size() <= 2)
        return upper;
    // Deleting, from the end, each space that follows a space leaves one space of each run.
    std::string out;
    out.reserve(upper.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        if (upper[i] == ' ' && i > 0 && upper[i - 1] == ' ')
            continue;
        out += upper[i];
    }
    return out;
}

bool DocumentKindDictionary::AddKind(std::string_view title, ErrorReporter& reporter) {
    std::string kind = NormalizeKind(title);
    if (IsBlankTitle(kind)) {
        reporter.ShowError("Введите вид документа!", MessageIcon::Error);
        return false;
    }
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
        reporter.ShowError("Вид документа \"" + Cp1251ToUtf8(kind) + "\" уже находится в словаре!",
                           MessageIcon::Error);
        return false;
    }
    kinds.push_back(std::move(kind));
    return true;
}

bool DocumentKindDictionary::ImportFromFile(const std::string& path, ImportCodePage codePage,
                                            ErrorReporter& reporter) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != 0) {
        reporter.ShowError("Ошибка чтения файла!", MessageIcon::Error);
        return false;
    }
    Lines lines = TextModeLines(bytes);
    if (codePage == ImportCodePage::Dos) {
        for (std::string& line : lines) ConvertCp866To1251(line);
    }
    std::unordered_set<std::string> present(kinds.begin(), kinds.end());
    for (std::string& line : lines) {
        if (IsBlankTitle(line))
            continue;
        if (present.insert(line).second)
            kinds.push_back(std::move(line));
    }
    return true;
}

Lines DocumentKindDictionary::MatchingTitles() const {
    Lines titles;
    titles.reserve(kinds.size());
    std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(titles),
                 [](const std::string& kind) { return !IsBlankTitle(kind); });
    return titles;
}

void DocumentKindDictionary::Sort() {
    // std::string compares through char_traits<char>, which orders bytes as unsigned.
    std::sort(kinds.begin(), kinds.end());
}

void DocumentKindDictionary::Serialize(ArchiveWriter& archive) const {
    archive.WriteInt32(static_cast<std::int32_t>(kinds.size()));
    for (const std::string& kind : kinds) archive.WriteString(kind);
}

void DocumentKindDictionary::Deserialize(ArchiveReader& archive) {
    // A negative count stands for a huge one: the archive runs out before it is reached.
    const auto count = static_cast<std::uint32_t>(archive.ReadInt32());
    kinds.clear();
    kinds.reserve(archive.CappedCount(count, 1));  // each title takes at least its prefix
    ShortKeysSeen seen;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string title = archive.ReadString();
        if (seen.FirstTime(title))
            kinds.push_back(std::move(title));
    }
    if (kinds.capacity() > 2 * kinds.size())
        kinds.shrink_to_fit();
}

}  // namespace toc
