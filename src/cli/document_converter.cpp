#include "cli/document_converter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/toc_recognizer.h"

namespace toc::cli {
namespace {

namespace fs = std::filesystem;

// The engine's one message is its refusal of a document already in the new form.
class RefusalHost final : public EngineHost {
public:
    void ShowError(const std::string& text) override { refusal = text; }
    std::string refusal;
};

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string ReadFailureReason(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::error_code(errno, std::generic_category()).message();
    close(fd);
    return "read error";
}

// The converter shows the converted text in its editor and saves what the editor gives
// back: the lines joined with line feeds and cut again at every line feed, an empty piece
// after the last one dropped, and the carriage returns at the end of each piece removed.
Lines ThroughEditor(const Lines& lines) {
    Lines pieces;
    pieces.reserve(lines.size());
    for (const std::string& line : lines) {
        std::size_t start = 0;
        for (std::size_t lf; (lf = line.find('\n', start)) != std::string::npos; start = lf + 1)
            pieces.push_back(line.substr(start, lf - start));
        pieces.push_back(line.substr(start));
    }
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    for (std::string& piece : pieces) {
        const std::size_t end = piece.find_last_not_of('\r');
        piece.resize(end == std::string::npos ? 0 : end + 1);
    }
    return pieces;
}

// The store's messages, each with the reason the store gives for it.
class StoreMessages final : public ErrorReporter {
public:
    void ShowError(const std::string& text, MessageIcon icon) override {
        const std::string& reason = document ? document->lastErrorReason() : std::string();
        messages.emplace_back(reason.empty() ? text : text + " (" + reason + ")", icon);
    }
    const DocumentLines* document = nullptr;
    std::vector<std::pair<std::string, MessageIcon>> messages;
};

// What a save would write, without touching any file.
bool SaveToBytes(DocumentLines& document, DocumentResult& result) {
    document.UpdateDateFields();
    result.fileBytes = document.FileBytes();
    return true;
}

}  // namespace

DocumentResult DocumentConverter::Convert(const Job& job) const {
    DocumentResult result;
    if (!job.duplicate.empty()) {
        result.messages.push_back(job.duplicate);
        return result;
    }
    StoreMessages storeMessages;
    DocumentLines document(storeMessages, clock_);
    storeMessages.document = &document;
    if (!document.Load(job.source)) {
        result.messages.push_back(job.source + ": cannot read: " + ReadFailureReason(job.source));
        return result;
    }
    Lines lines = document.body;
    RefusalHost host;
    TocRecognizer recognizer(dictionaries_.upperWords, dictionaries_.kinds, EngineVariant::Convert,
                             &host);
    recognizer.Run(lines);
    if (!host.refusal.empty()) {
        result.outcome = Outcome::Refused;
        result.messages.push_back(job.source + ": " + OneLine(host.refusal));
        return result;
    }
    document.body = ThroughEditor(lines);
    if (options_.noDates) {
        // Both fields count as already moved on for this load.
        document.changeDateUpdated = true;
        document.textDateUpdated = true;
    }
    const bool written =
        options_.toStdout ? SaveToBytes(document, result) : SaveToFile(document, job);
    for (const auto& [text, icon] : storeMessages.messages) result.messages.push_back(text);
    // A backup that could not be made counts as a failure even though the document was
    // written: the caller asked for it.
    result.outcome =
        written && storeMessages.messages.empty() ? Outcome::Converted : Outcome::Failed;
    return result;
}

// No one reads a message while tocbatch runs: a document whose backup cannot be made is
// left as it is.
bool DocumentConverter::SaveToFile(DocumentLines& document, const Job& job) const {
    SaveOptions save{!options_.noBackup, OnBackupFailure::ReportAndStop};
    if (!job.target.empty()) {
        document.path = job.target;
        std::error_code error;
        save.makeBackup = save.makeBackup && fs::exists(job.target, error);
    }
    return document.Save(save);
}

}  // namespace toc::cli
