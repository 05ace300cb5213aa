#pragma once
// The findings of a scan as a list of hundreds of thousands of rows holds them: the path,
// number and stamp of a document once, and per finding only its line, reason and item text,
// the text kept as the scan gave it in a few large buffers. A row then costs about what its
// columns show.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scan/file_stamp.h"
#include "scan/toc_finding.h"

namespace toc {

class FindingStore {
public:
    struct Document {
        std::string path;
        std::string number;              // code page 1251; empty when the file has none
        std::optional<FileStamp> stamp;  // the file as the scan found it, when known
    };

    // Appends the findings of one file as a document of its own (a file scanned twice is two
    // documents); the stamp is kept with it. Should a finding's path or number differ from
    // the one before, it starts a further document.
    void Add(const TocFindings& findings, const std::optional<FileStamp>& stamp = {});
    void Clear();

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    const Document& DocumentOf(std::size_t finding) const;
    int Line(std::size_t finding) const { return rows_[finding].line; }
    std::int32_t Reason(std::size_t finding) const { return rows_[finding].reason; }
    Lines ItemText(std::size_t finding) const;
    // The finding as the scan gave it, without context lines.
    TocFinding Finding(std::size_t finding) const;

    // The documents in the order of their findings.
    std::size_t documentCount() const { return documents_.size(); }
    const Document& document(std::size_t index) const { return documents_[index]; }

private:
    struct Row {
        std::uint32_t document;
        std::int32_t line;
        std::uint32_t chunk;  // where the item text starts: chunk and offset in it
        std::uint32_t offset;
        std::int32_t reason;
    };

    void AddDocument(const TocFinding& finding, const std::optional<FileStamp>& stamp);
    // Room for size bytes in one chunk; returns the chunk's index.
    std::uint32_t Reserve(std::size_t size);
    void AppendText(const Lines& itemText, Row& row);

    // Deques grow without moving what they hold, so the peak of a large scan is not that of
    // a doubled array.
    std::deque<Document> documents_;
    std::deque<Row> rows_;
    // The item texts: per finding the number of lines, then each line as its length and its
    // bytes. A chunk is never moved once made.
    std::vector<std::string> chunks_;
};

}  // namespace toc
