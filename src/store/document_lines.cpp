#include "store/document_lines.h"

#include <algorithm>
#include <string_view>

#include "store/cp1251_literal.h"
#include "store/date_field.h"
#include "store/file_ops.h"
#include "store/line_translation.h"
#include "store/read_file.h"
#include "store/remove_toc_blocks.h"
#include "store/text_mode_line.h"

namespace toc {
namespace {

constexpr std::string_view kTextField = "$18  Текст документа"_cp;
constexpr std::string_view kChangeDateField = "$100  Дата ввода/изменения"_cp;
constexpr std::string_view kTextDateField = "$101  Дата ввода текста"_cp;

// Visits the lines as a save writes them: each with its part and whether a line end
// follows it (after every header line, between body lines).
template <typename Visit>
void ForEachFileLine(const Lines& header, const Lines& body, Visit visit) {
    for (const std::string& line : header) visit(line, LinePart::Header, true);
    for (std::size_t i = 0; i < body.size(); ++i)
        visit(body[i], LinePart::Body, i + 1 < body.size());
}

// Bytes as a save writes them, gathered untranslated and translated a stretch at a time
// (the tables leave CR and LF as they are): a line of its own is too short for the
// translation's sixteen-byte steps to pay.
class FileBytesBuffer {
public:
    void Append(const std::string& line, LinePart part, bool lineEnd) {
        if (part == LinePart::Header)
            headerEnd_ = bytes_.size() + line.size() + (lineEnd ? 2 : 0);
        bytes_ += line;
        if (lineEnd)
            bytes_ += "\r\n";
    }

    // Translates what was appended; returns the file's bytes and starts afresh.
    std::string& Translated() {
        TranslateBytes(bytes_.data(), bytes_.data() + headerEnd_, MemoryToFile(LinePart::Header));
        TranslateBytes(bytes_.data() + headerEnd_, bytes_.data() + bytes_.size(),
                       MemoryToFile(LinePart::Body));
        headerEnd_ = 0;
        return bytes_;
    }

    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
    std::size_t headerEnd_ = 0;  // the header's bytes lie before this offset
};

}  // namespace

std::optional<std::size_t> HiddenTextAfterEndOfFile(std::string_view bytes) {
    const std::size_t eof = bytes.find('\x1A');
    if (eof == std::string_view::npos)
        return std::nullopt;
    if (bytes.find_first_not_of("\x1A\r\n", eof) == std::string_view::npos)
        return std::nullopt;
    return eof;
}

// The file is read once and converted in place: the header line by line up to the "$18"
// line, the body in one sweep; then each line becomes one string of its own, in a list
// reserved to the number of lines.
bool DocumentLines::Load(const std::string& filePath) {
    Clear();
    path = filePath;
    changeDateUpdated = false;
    textDateUpdated = false;

    std::string bytes;
    const bool complete = ReadWholeFile(filePath, bytes) == 0;
    // The end-of-file byte ends the text; a broken read keeps only its whole lines. Most
    // files have none, and are searched once.
    const std::size_t eof = bytes.find('\x1A');
    if (eof != std::string::npos)
        cutAtEndOfFileByte = HiddenTextAfterEndOfFile(bytes);
    std::size_t size = std::min(bytes.size(), eof);
    if (!complete)
        size = std::string_view(bytes.data(), size).rfind('\n') + 1;
    const std::string_view text(bytes.data(), size);

    std::size_t pos = 0;
    bool inHeader = true;
    while (pos < size && inHeader) {
        char* first = bytes.data() + pos;
        const std::string_view line = NextTextModeLine(text, pos);
        TranslateBytes(first, first + line.size(), FileToMemory(LinePart::Header));
        inHeader = line != kTextField;
        header.emplace_back(line);
    }
    TranslateBytes(bytes.data() + pos, bytes.data() + size, FileToMemory(LinePart::Body));
    body.reserve(static_cast<std::size_t>(std::count(text.begin() + pos, text.end(), '\n')) + 1);
    TocBlockFilter filter;
    TextFingerprint withoutToc, whole;
    while (pos < size) {
        const std::string_view line = NextTextModeLine(text, pos);
        body.emplace_back(line);
        whole.Add(line);
        if (filter.Keeps(line))
            withoutToc.Add(line);
    }
    if (!complete)
        return false;
    textWithoutToc = withoutToc;
    bodyAsLoaded = whole;
    return true;
}

// One buffer of the exact size.
std::string DocumentLines::FileBytes() const {
    std::size_t size = 0;
    ForEachFileLine(header, body, [&](const std::string& line, LinePart, bool lineEnd) {
        size += line.size() + (lineEnd ? 2 : 0);
    });
    FileBytesBuffer buffer;
    buffer.bytes().reserve(size);
    ForEachFileLine(header, body, [&](const std::string& line, LinePart part, bool lineEnd) {
        buffer.Append(line, part, lineEnd);
    });
    return std::move(buffer.Translated());
}

bool DocumentLines::PutFileBytes(const std::function<bool(std::string_view)>& put,
                                 std::size_t pieceSize) const {
    FileBytesBuffer piece;
    piece.bytes().reserve(pieceSize + 256);
    bool taken = true;
    const auto putPiece = [&] {
        taken = put(piece.Translated());
        piece.bytes().clear();
    };
    ForEachFileLine(header, body, [&](const std::string& line, LinePart part, bool lineEnd) {
        if (!taken)
            return;
        piece.Append(line, part, lineEnd);
        if (piece.bytes().size() >= pieceSize)
            putPiece();
    });
    if (taken && !piece.bytes().empty())
        putPiece();
    return taken;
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
    backupFailed_ = false;
    std::string error;
    WritePlan plan;
    if (!PlanFileWrite(path, plan, error))
        return fail(error);
    plan.deferSyncOfNewFile = options.deferSyncOfNewFile;
    // A device or FIFO holds nothing to keep. A file rewritten in place needs a backup of
    // its own: a link to it would change with it.
    const bool backupNeeded = plan.targetExists || !options.backupOnlyIfExists;
    if (options.makeBackup && backupNeeded && plan.method != WriteMethod::Direct) {
        const std::string backupName = MakeBackupName(path);
        const bool allowLink = plan.method == WriteMethod::Replace;
        if (!CopyFileReplacing(path, backupName, allowLink, error)) {
            backupFailed_ = true;
            lastErrorReason_ = error;
            if (options.saveWithoutBackup) {
                if (!options.saveWithoutBackup(backupName, error))
                    return false;
            } else {
                reporter_->ShowError("Ошибка создания резервного файла " + backupName + "!",
                                     MessageIcon::Error);
                if (options.onBackupFailure == OnBackupFailure::ReportAndStop)
                    return false;
            }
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
            if (FingerprintOutsideTocBlocks(body) == textWithoutToc)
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
    textWithoutToc = {};
    bodyAsLoaded = {};
    path.clear();
    cutAtEndOfFileByte.reset();
    changeDateUpdated = true;
    textDateUpdated = true;
}

}  // namespace toc
