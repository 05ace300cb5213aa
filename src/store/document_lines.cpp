#include "store/document_lines.h"

#include <string_view>

#include "store/cp1251_literal.h"
#include "store/date_field.h"
#include "store/file_ops.h"
#include "store/line_translation.h"
#include "store/read_file.h"
#include "store/remove_toc_blocks.h"

namespace toc {
namespace {

constexpr std::string_view kTextField = "$18  Текст документа"_cp;
constexpr std::string_view kChangeDateField = "$100  Дата ввода/изменения"_cp;
constexpr std::string_view kTextDateField = "$101  Дата ввода текста"_cp;

void AppendTranslated(std::string& out, const std::string& line, const ByteTable& table) {
    for (const char c : line) out.push_back(table[static_cast<unsigned char>(c)]);
}

}  // namespace

std::optional<std::size_t> HiddenTextAfterEndOfFile(std::string_view bytes) {
    const std::size_t eof = bytes.find('\x1A');
    if (eof == std::string_view::npos)
        return std::nullopt;
    if (bytes.find_first_not_of("\x1A\r\n", eof) == std::string_view::npos)
        return std::nullopt;
    return eof;
}

bool DocumentLines::Load(const std::string& filePath) {
    header.clear();
    body.clear();
    textWithoutToc.clear();
    path = filePath;
    changeDateUpdated = false;
    textDateUpdated = false;
    cutAtEndOfFileByte.reset();

    std::string bytes;
    const bool complete = ReadWholeFile(filePath, bytes) == 0;
    std::string_view text(bytes);
    cutAtEndOfFileByte = HiddenTextAfterEndOfFile(text);
    // The end-of-file byte ends the text; a broken read keeps only its whole lines.
    text = text.substr(0, text.find('\x1A'));
    if (!complete)
        text = text.substr(0, text.rfind('\n') + 1);

    bool inHeader = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lineFeed = text.find('\n', pos);
        std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed;
        const std::size_t next = lineFeed == std::string_view::npos ? text.size() : end + 1;
        if (lineFeed != std::string_view::npos && end > pos && text[end - 1] == '\r')
            --end;
        std::string line(text.substr(pos, end - pos));
        pos = next;
        if (inHeader) {
            TranslateBytes(line.data(), line.data() + line.size(), FileToMemory(LinePart::Header));
            inHeader = line != kTextField;
            header.push_back(std::move(line));
            continue;
        }
        TranslateBytes(line.data(), line.data() + line.size(), FileToMemory(LinePart::Body));
        body.push_back(std::move(line));
    }
    if (!complete)
        return false;

    textWithoutToc.reserve(body.size());
    TocBlockFilter filter;
    for (const std::string& line : body)
        if (filter.Keeps(line))
            textWithoutToc.push_back(line);
    return true;
}

std::string DocumentLines::FileBytes() const {
    std::size_t size = 0;
    for (const std::string& line : header) size += line.size() + 2;
    for (const std::string& line : body) size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const std::string& line : header) {
        AppendTranslated(out, line, MemoryToFile(LinePart::Header));
        out += "\r\n";
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        AppendTranslated(out, body[i], MemoryToFile(LinePart::Body));
        if (i + 1 < body.size())
            out += "\r\n";
    }
    return out;
}

bool DocumentLines::Save(bool makeBackup) {
    return Save(SaveOptions{makeBackup, OnBackupFailure::ReportAndSave});
}

bool DocumentLines::Save(const SaveOptions& options) {
    const auto fail = [this](const std::string& reason) {
        lastErrorReason_ = reason;
        reporter_->ShowError("Ошибка сохранения файла " + path + "!", MessageIcon::Error);
        return false;
    };
    std::string error;
    WritePlan plan;
    if (!PlanFileWrite(path, plan, error))
        return fail(error);
    // A device or FIFO holds nothing to keep. A file rewritten in place needs a backup of
    // its own: a link to it would change with it.
    if (options.makeBackup && plan.method != WriteMethod::Direct) {
        const std::string backupName = MakeBackupName(path);
        const bool allowLink = plan.method == WriteMethod::Replace;
        if (!CopyFileReplacing(path, backupName, allowLink, error)) {
            lastErrorReason_ = error;
            reporter_->ShowError("Ошибка создания резервного файла " + backupName + "!",
                                 MessageIcon::Error);
            if (options.onBackupFailure == OnBackupFailure::ReportAndStop)
                return false;
        }
    }
    UpdateDateFields();
    if (!WritePlannedFile(plan, FileBytes(), error, writeFaults_))
        return fail(error);
    return true;
}

void DocumentLines::UpdateDateFields() {
    int dateFieldsMet = 0;
    for (std::size_t i = 0; i < header.size() && dateFieldsMet < 2; ++i) {
        const std::string_view line = header[i];
        if (line.starts_with(kChangeDateField)) {
            ++dateFieldsMet;
            if (changeDateUpdated)
                continue;
            changeDateUpdated = true;
            if (!UpdateDateValue(i))
                return;
        } else if (line.starts_with(kTextDateField)) {
            ++dateFieldsMet;
            if (textDateUpdated)
                continue;
            // A change of the TOC blocks alone leaves the text date for a later save.
            if (SameTextOutsideTocBlocks(body, textWithoutToc))
                continue;
            textDateUpdated = true;
            if (!UpdateDateValue(i))
                return;
        }
    }
}

// Returns false when the value is no date, which ends the whole date update.
bool DocumentLines::UpdateDateValue(std::size_t fieldLine) {
    if (fieldLine + 1 >= header.size())
        return true;
    std::string& value = header[fieldLine + 1];
    const auto stored = ReadDateValue(value);
    if (!stored)
        return false;
    value = FormatDateValue(NextDateValue(*stored, clock_->Today()));
    return true;
}

void DocumentLines::Clear() {
    header.clear();
    body.clear();
    textWithoutToc.clear();
    path.clear();
    cutAtEndOfFileByte.reset();
    changeDateUpdated = true;
    textDateUpdated = true;
}

}  // namespace toc
