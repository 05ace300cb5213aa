#pragma once
// One loaded source document: the header fields, the document text, and what is needed to
// write it back with its date fields moved on.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/atomic_file.h"
#include "store/clock.h"
#include "store/error_reporter.h"
#include "store/lines.h"
#include "store/packed_lines.h"
#include "store/text_fingerprint.h"

namespace toc {

// The offset of the first end-of-file byte (0x1A) of a file's bytes when further bytes
// follow it that are not 0x1A, CR or LF: text a reader drops. A lone end-of-file byte at
// the end, a habit of DOS editors, gives nothing.
std::optional<std::size_t> HiddenTextAfterEndOfFile(std::string_view bytes);

// What Save does when the backup cannot be made. The desktop programs report it and save
// all the same, as the operator has read the message; tocbatch has no one to read it and
// leaves the document as it is.
enum class OnBackupFailure { ReportAndSave, ReportAndStop };

struct SaveOptions {
    bool makeBackup = false;
    OnBackupFailure onBackupFailure = OnBackupFailure::ReportAndSave;
    // A document saved under a new name is not brought to disk at once: the caller syncs
    // many at the end (SyncFileSystem).
    bool deferSyncOfNewFile = false;
    // A file that is not there yet gets no backup (instead of a report that it cannot get
    // one): saving under a new name.
    bool backupOnlyIfExists = false;
    // When set, a backup that cannot be made is not reported: this is asked (the backup's
    // name, the reason) whether to save without it; false leaves the file as it is.
    std::function<bool(const std::string& backupName, const std::string& reason)>
        saveWithoutBackup = {};
};

// A document's body lines where the caller keeps them (an editor's own text), for a save
// that writes them as they are instead of copying them into the document first.
class BodyLines {
public:
    virtual ~BodyLines() = default;
    virtual std::size_t size() const = 0;
    virtual std::string_view operator[](std::size_t i) const = 0;
};

class DocumentLines {
public:
    // Save reports its failures to reporter and takes today's date from clock; both must
    // outlive the document.
    DocumentLines(ErrorReporter& reporter, const Clock& clock)
        : reporter_(&reporter), clock_(&clock) {}

    // Replaces the whole document with the file at path. Returns false when the file cannot
    // be opened or read; the document then keeps the path and the lines read so far. With
    // packedBody, the body lines go there instead of into body (the editor's form, which
    // holds a large document in little more than its size).
    bool Load(const std::string& path, PackedLines* packedBody = nullptr);

    // Writes the document to path, after an optional backup of the previous file and the
    // date update. The previous file stays intact unless the write succeeds (a file rewritten
    // in place gets its bytes back after a failed write). A file we may not write is
    // refused. Returns whether the file was written; failures are reported.
    bool Save(bool makeBackup);
    bool Save(const SaveOptions& options);
    // The same with these lines for the body instead of the document's own, streamed to the
    // file as they are: the date rule compares them too.
    bool Save(const SaveOptions& options, const BodyLines& lines);

    // Moves the "$100" and "$101" date values on, each at most once per load.
    void UpdateDateFields();

    void Clear();

    // The bytes Save writes: header and body in code page 866 with CR LF between lines and
    // none after the last. Dates are left as they are.
    std::string FileBytes() const;
    // The same bytes handed to put in pieces of about pieceSize bytes, for a caller that
    // streams them (standard output) instead of holding a second copy of the document.
    // Stops at the first piece put refuses; returns whether all were taken.
    bool PutFileBytes(const std::function<bool(std::string_view)>& put,
                      std::size_t pieceSize = std::size_t{1} << 20) const;
    bool PutFileBytes(const BodyLines& lines, const std::function<bool(std::string_view)>& put,
                      std::size_t pieceSize = std::size_t{1} << 20) const;

    // Why the failure just reported by Save happened (for callers that show more than the
    // message, such as the command line). Set before the report is made.
    const std::string& lastErrorReason() const { return lastErrorReason_; }
    // Whether the last Save failed to make its backup (and, told to stop then, wrote nothing).
    bool backupFailed() const { return backupFailed_; }

    // Tests make the write fail on purpose.
    void SetWriteFaults(const WriteFaults& faults) { writeFaults_ = faults; }

    // Whether the header ends at the "$18" line that starts a document's text; without one
    // the whole file is header, and it is no document.
    bool hasTextField() const;

    Lines header;  // up to and including the "$18" line
    Lines body;    // box-drawing characters held as their in-memory codes
    // The body as loaded without its TOC blocks, as a digest: the date rule only compares.
    TextFingerprint textWithoutToc;
    // The whole body as loaded, as a digest: whether a conversion changed anything.
    TextFingerprint bodyAsLoaded;
    std::string path;
    bool changeDateUpdated = true;
    bool textDateUpdated = true;
    // Set by Load when the text ended at an end-of-file byte (0x1A) that further bytes
    // follow (others than 0x1A, CR and LF): the byte's offset in the file. Those bytes are
    // not in the document, and a save drops them.
    std::optional<std::size_t> cutAtEndOfFileByte;

private:
    void UpdateDateFields(const BodyLines& lines);
    bool UpdateDateValue(std::size_t fieldLine);

    ErrorReporter* reporter_;
    const Clock* clock_;
    WriteFaults writeFaults_;
    std::string lastErrorReason_;
    bool backupFailed_ = false;
};

}  // namespace toc
