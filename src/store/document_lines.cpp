#include "store/document_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "store/cp1251_literal.h"
#include "store/date_field.h"
#include "store/file_ops.h"
#include "store/line_translation.h"
#include "store/remove_toc_blocks.h"
#include "store/safe_file_writer.h"
#include "store/text_mode_line.h"

namespace toc {
namespace {

constexpr std::string_view kTextField = "$18  Текст документа"_cp;
constexpr std::string_view kChangeDateField = "$100  Дата ввода/изменения"_cp;
constexpr std::string_view kTextDateField = "$101  Дата ввода текста"_cp;

// The document's own body lines.
class ListedBody final : public BodyLines {
public:
    explicit ListedBody(const Lines& lines) : lines_(lines) {}
    std::size_t size() const override { return lines_.size(); }
    std::string_view operator[](std::size_t i) const override { return lines_[i]; }

private:
    const Lines& lines_;
};

// Visits the lines as a save writes them: each with its part and whether a line end
// follows it (after every header line, between body lines).
template <typename Visit>
void ForEachFileLine(const Lines& header, const BodyLines& body, Visit visit) {
    for (const std::string& line : header) visit(line, LinePart::Header, true);
    const std::size_t count = body.size();
    for (std::size_t i = 0; i < count; ++i) visit(body[i], LinePart::Body, i + 1 < count);
}

// Bytes as a save writes them, gathered untranslated and translated a stretch at a time
// (the tables leave CR and LF as they are): a line of its own is too short for the
// translation's sixteen-byte steps to pay.
class FileBytesBuffer {
public:
    void Append(std::string_view line, LinePart part, bool lineEnd) {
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

namespace {

// The file is read in pieces of this size, so that its bytes are never held beside its lines.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;

// Reads up to size bytes at the buffer's end; returns their number (0 at the file's end) or
// -1 on a failure.
ssize_t ReadPiece(int fd, std::string& buffer, std::size_t size) {
    const std::size_t before = buffer.size();
    buffer.resize(before + size);
    ssize_t n;
    do n = ::read(fd, buffer.data() + before, size);
    while (n < 0 && errno == EINTR);
    buffer.resize(before + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    return n;
}

// The line feeds before the first end-of-file byte: the lines to come, counted so that their
// list is reserved once. Nothing where the file cannot be read again from its start (a FIFO).
std::size_t CountLineFeeds(int fd, std::string& scratch) {
    std::size_t count = 0;
    for (off_t offset = 0;;) {
        scratch.resize(kPieceSize);
        const ssize_t n = ::pread(fd, scratch.data(), kPieceSize, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? 0 : count;
        const std::string_view piece(scratch.data(), static_cast<std::size_t>(n));
        const std::string_view text = piece.substr(0, piece.find('\x1A'));
        count += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        if (text.size() < piece.size())
            return count;
        offset += n;
    }
}

}  // namespace

// The file is read a piece at a time and converted in place: the header line by line up to
// the "$18" line, the body a piece's whole lines in one sweep; each line becomes one string
// of its own, in a list reserved to the number of lines. What an end-of-file byte hides is
// only looked at, not kept.
bool DocumentLines::Load(const std::string& filePath, PackedLines* packedBody) {
    Clear();
    path = filePath;
    changeDateUpdated = false;
    textDateUpdated = false;

    const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string piece;
    const std::size_t lineCount = CountLineFeeds(fd, piece) + 1;
    piece.clear();
    // The packed body gets room for the file twice: the TOC blocks that a conversion puts in
    // go there without a second copy of the text (a code of short repealed articles gets
    // nearly as many bytes of blocks as of text); room never written costs address space
    // only.
    PackingSink packing;
    if (packedBody) {
        struct stat info {};
        const std::size_t fileSize =
            ::fstat(fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
        packing.Expect(lineCount, fileSize, fileSize);
    } else {
        body.reserve(lineCount);
    }

    bool inHeader = true;
    TocBlockFilter filter;
    TextFingerprint withoutToc, whole;
    // Takes the whole lines off the front of the piece's bytes (all of them when last) and
    // returns how many bytes they were. The bytes before from hold no line feed (the rest of a
    // line kept from the pieces before), so a long line is not searched again piece by piece.
    const auto takeLines = [&](std::size_t size, bool last, std::size_t from = 0) {
        std::size_t end = size;
        if (!last) {
            const std::size_t feed =
                std::string_view(piece.data() + from, size - from).rfind('\n');
            end = feed == std::string_view::npos ? 0 : from + feed + 1;
        }
        const std::string_view text(piece.data(), end);
        std::size_t pos = 0;
        while (pos < end && inHeader) {
            char* first = piece.data() + pos;
            const std::string_view line = NextTextModeLine(text, pos);
            TranslateBytes(first, first + line.size(), FileToMemory(LinePart::Header));
            inHeader = line != kTextField;
            header.emplace_back(line);
        }
        TranslateBytes(piece.data() + pos, piece.data() + end, FileToMemory(LinePart::Body));
        while (pos < end) {
            const std::string_view line = NextTextModeLine(text, pos);
            if (packedBody)
                packing.Put(line);
            else
                body.emplace_back(line);
            whole.Add(line);
            if (filter.Keeps(line))
                withoutToc.Add(line);
        }
        return end;
    };

    // The end-of-file byte ends the text; what follows it is read only to see whether it
    // hides more than line ends and further such bytes.
    std::optional<std::size_t> endOfFileByte;
    bool hidden = false;
    bool complete = true;
    std::size_t offset = 0;  // of the next byte read
    for (;;) {
        const std::size_t kept = piece.size();
        const ssize_t n = ReadPiece(fd, piece, kPieceSize);
        if (n <= 0) {
            complete = n == 0;
            break;
        }
        const std::string_view read(piece.data() + kept, static_cast<std::size_t>(n));
        std::size_t after = 0;  // where in read the bytes after the end-of-file byte start
        if (!endOfFileByte) {
            const std::size_t eof = read.find('\x1A');
            if (eof != std::string_view::npos) {
                endOfFileByte = offset + eof;
                after = eof;
            }
        }
        offset += static_cast<std::size_t>(n);
        if (!endOfFileByte) {
            piece.erase(0, takeLines(piece.size(), false, kept));
            continue;
        }
        hidden = hidden || read.find_first_not_of("\x1A\r\n", after) != std::string_view::npos;
        piece.resize(kept + (offset - static_cast<std::size_t>(n) < *endOfFileByte
                                 ? *endOfFileByte - (offset - static_cast<std::size_t>(n))
                                 : 0));
    }
    ::close(fd);
    if (hidden)
        cutAtEndOfFileByte = endOfFileByte;
    // A broken read keeps only its whole lines.
    takeLines(piece.size(), complete);
    if (packedBody)
        *packedBody = packing.Take();
    if (!complete)
        return false;
    textWithoutToc = withoutToc;
    bodyAsLoaded = whole;
    return true;
}

bool DocumentLines::hasTextField() const {
    return !header.empty() && header.back() == kTextField;
}

// One buffer of the exact size.
std::string DocumentLines::FileBytes() const {
    const ListedBody lines(body);
    std::size_t size = 0;
    ForEachFileLine(header, lines, [&](std::string_view line, LinePart, bool lineEnd) {
        size += line.size() + (lineEnd ? 2 : 0);
    });
    FileBytesBuffer buffer;
    buffer.bytes().reserve(size);
    ForEachFileLine(header, lines, [&](std::string_view line, LinePart part, bool lineEnd) {
        buffer.Append(line, part, lineEnd);
    });
    return std::move(buffer.Translated());
}

bool DocumentLines::PutFileBytes(const std::function<bool(std::string_view)>& put,
                                 std::size_t pieceSize) const {
    return PutFileBytes(ListedBody(body), put, pieceSize);
}

bool DocumentLines::PutFileBytes(const BodyLines& lines,
                                 const std::function<bool(std::string_view)>& put,
                                 std::size_t pieceSize) const {
    FileBytesBuffer piece;
    piece.bytes().reserve(pieceSize + 256);
    bool taken = true;
    const auto putPiece = [&] {
        taken = put(piece.Translated());
        piece.bytes().clear();
    };
    ForEachFileLine(header, lines, [&](std::string_view line, LinePart part, bool lineEnd) {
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
    return Save(options, ListedBody(body));
}

// The bytes go to the file a piece at a time as they are made from the lines.
bool DocumentLines::Save(const SaveOptions& options, const BodyLines& lines) {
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
    UpdateDateFields(lines);
    SafeFileWriter writer;
    const bool written =
        writer.Open(plan, writeFaults_) &&
        PutFileBytes(lines, [&writer](std::string_view piece) { return writer.Write(piece); }) &&
        writer.Commit();
    if (!written)
        return fail(writer.Error());
    return true;
}

void DocumentLines::UpdateDateFields() {
    UpdateDateFields(ListedBody(body));
}

void DocumentLines::UpdateDateFields(const BodyLines& lines) {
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
            if (FingerprintOutsideTocBlocks(lines) == textWithoutToc)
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
