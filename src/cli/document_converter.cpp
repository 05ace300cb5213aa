#include "cli/document_converter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "cli/file_messages.h"
#include "engine/toc_recognizer.h"
#include "store/atomic_file.h"
#include "store/file_ops.h"
#include "store/read_file.h"
#include "store/text_fingerprint.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// The engine's one message is its refusal of a document already in the new form.
class RefusalHost final : public EngineHost {
public:
    void ShowError(const std::string& text) override { refusal = text; }
    std::string refusal;
};

std::string ReadFailureReason(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return SystemReason(EISDIR);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return SystemReason(errno);
    close(fd);
    return "ошибка чтения";
}

// The converter shows the converted text in its editor and saves what the editor gives
// back: the lines joined with line feeds and cut again at every line feed, an empty piece
// after the last one dropped, and the carriage returns at the end of each piece removed.
// Done in place: the engine's lines hold a line feed only in rare cases, and only then is
// the list built anew.
void ThroughEditor(Lines& lines) {
    const auto holdsLineFeed = [](const std::string& line) {
        return line.find('\n') != std::string::npos;
    };
    if (std::any_of(lines.begin(), lines.end(), holdsLineFeed)) {
        Lines pieces;
        pieces.reserve(lines.size());
        for (const std::string& line : lines) {
            std::size_t start = 0;
            for (std::size_t lf; (lf = line.find('\n', start)) != std::string::npos; start = lf + 1)
                pieces.push_back(line.substr(start, lf - start));
            pieces.push_back(line.substr(start));
        }
        lines = std::move(pieces);
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    for (std::string& piece : lines) {
        const std::size_t end = piece.find_last_not_of('\r');
        piece.resize(end == std::string::npos ? 0 : end + 1);
    }
}

// Why a save failed, in the command line's shape: the store's own messages are made for the
// desktop programs' message boxes.
std::string SaveFailureText(const DocumentLines& document) {
    if (document.backupFailed())
        return SaveFailure(document.path, "резервная копия " + MakeBackupName(document.path) +
                                              " не создана: " + document.lastErrorReason());
    return SaveFailure(document.path, document.lastErrorReason());
}

// A document standard output did not take whole counts as failed: the output is no document.
bool Written(bool written, const std::string& reason, const Job& job, DocumentResult& result) {
    if (!written)
        result.messages.push_back(job.source + ": " + StandardOutputFailure(reason));
    return written;
}

// What a save would write goes to standard output in pieces, without touching any file: no
// second copy of a document of many megabytes is held.
bool SaveToStandardOutput(DocumentLines& document, const Job& job, DocumentResult& result) {
    document.UpdateDateFields();
    std::string reason;
    return Written(document.PutFileBytes(
                       [&](std::string_view piece) { return WriteStandardOutput(piece, reason); }),
                   reason, job, result);
}

}  // namespace

DocumentResult DocumentConverter::Convert(const Job& job) const {
    try {
        return ConvertDocument(job);
    } catch (const std::bad_alloc&) {
        DocumentResult result;
        result.messages.push_back(job.source + ": недостаточно памяти для документа");
        return result;
    }
}

DocumentResult DocumentConverter::ConvertDocument(const Job& job) const {
    DocumentResult result;
    if (!job.refusal.empty()) {
        result.messages.push_back(job.refusal);
        return result;
    }
    NullReporter saidAfterwards;  // SaveFailureText says a failed save
    DocumentLines document(saidAfterwards, clock_);
    if (!document.Load(job.source)) {
        result.messages.push_back(ReadFailure(job.source, ReadFailureReason(job.source)));
        return result;
    }
    if (!document.hasTextField()) {
        result.outcome = Outcome::NotADocument;
        result.messages.push_back(NotADocument(job.source) + ", оставлен как есть");
        return LeftAsItIs(job, std::move(result));
    }
    if (document.cutAtEndOfFileByte) {
        // Saving would drop what follows the byte.
        result.messages.push_back(
            job.source + ": текст кончается символом конца файла (0x1A) в байте " +
            std::to_string(*document.cutAtEndOfFileByte) +
            ", а за ним в файле есть ещё данные; документ не преобразован, чтобы они не "
            "пропали");
        return result;
    }
    // The engine takes the body itself; the digest made while loading tells afterwards
    // whether it changed it (a changed line count tells at once).
    Lines lines = std::move(document.body);
    RefusalHost host;
    TocRecognizer recognizer(dictionaries_.upperWords, dictionaries_.kinds, EngineVariant::Convert,
                             &host, dictionaries_.engine);
    recognizer.Run(lines);
    if (!host.refusal.empty()) {
        // An outcome, not an error: said in the words of the summary's count.
        result.outcome = Outcome::AlreadyConverted;
        result.messages.push_back(job.source + ": " + kAlreadyConvertedText +
                                  ", оставлен как есть");
        return LeftAsItIs(job, std::move(result));
    }
    // Judged on the engine's lines: the editor's round trip alone drops a last empty line
    // and the carriage returns that end lines.
    if (lines.size() == document.bodyAsLoaded.size() &&
        TextFingerprint(lines) == document.bodyAsLoaded) {
        // Nothing found to convert (or no document at all): a save would only move the dates
        // on and replace a good backup.
        result.outcome = Outcome::Unchanged;
        return LeftAsItIs(job, std::move(result));
    }
    ThroughEditor(lines);
    document.body = std::move(lines);
    if (options_.noDates) {
        // Both fields count as already moved on for this load.
        document.changeDateUpdated = true;
        document.textDateUpdated = true;
    }
    const bool written =
        options_.toStdout ? SaveToStandardOutput(document, job, result) : SaveToFile(document, job);
    if (!written && !options_.toStdout)
        result.messages.push_back(SaveFailureText(document));
    result.outcome = written ? Outcome::Converted : Outcome::Failed;
    return result;
}

// A document that is not converted: --stdout still gives its bytes as they are, so that
// "convert --stdout d.rla > n.rla && mv n.rla d.rla" never loses it.
DocumentResult DocumentConverter::LeftAsItIs(const Job& job, DocumentResult result) const {
    if (!options_.toStdout)
        return result;
    std::string bytes;
    if (const int error = ReadWholeFile(job.source, bytes); error != 0) {
        result.outcome = Outcome::Failed;
        result.messages.push_back(ReadFailure(job.source, SystemReason(error)));
        return result;
    }
    std::string reason;
    if (!Written(WriteStandardOutput(bytes, reason), reason, job, result))
        result.outcome = Outcome::Failed;
    return result;
}

// No one reads a message while tocbatch runs: a document whose backup cannot be made is
// left as it is.
bool DocumentConverter::SaveToFile(DocumentLines& document, const Job& job) const {
    SaveOptions save{!options_.noBackup, OnBackupFailure::ReportAndStop};
    if (!job.target.empty()) {
        // The sources stay as they were: the new files reach the disk together at the end.
        save.deferSyncOfNewFile = true;
        save.backupOnlyIfExists = true;
        document.path = job.target;
    }
    return document.Save(save);
}

}  // namespace toc::cli
