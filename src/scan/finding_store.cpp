/*
 * Packs scan findings compactly. Add starts a document whenever the path or number changes, then
 * keeps one fixed-size row per finding. Each finding's item text is serialized by AppendText into
 * the current large chunk, and the row keeps only the chunk index and offset. ItemText decodes
 * that layout back into lines, and Finding rebuilds a whole finding from the row, its document and
 * that text.
 */
#include "scan/finding_store.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace toc {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

// The count is stored as four bytes in the machine's own byte order; ReadCount copies them back
// with memcpy, which needs no alignment.
void AppendCount(std::string& out, std::size_t value) {
    const auto count = static_cast<std::uint32_t>(value);
    out.append(reinterpret_cast<const char*>(&count), sizeof count);
}

std::uint32_t ReadCount(const char*& at) {
    std::uint32_t count = 0;
    std::memcpy(&count, at, sizeof count);
    at += sizeof count;
    return count;
}

}  // namespace

void FindingStore::Add(const TocFindings& findings, const std::optional<FileStamp>& stamp) {
    const std::size_t firstDocument = documents_.size();
    for (const TocFinding& finding : findings) {
        // The size check starts a new document for the first finding of each call, even if the
        // previous call ended with the same path and number.
        if (documents_.size() == firstDocument || documents_.back().path != finding.path ||
            documents_.back().number != finding.documentNumber)
            AddDocument(finding, stamp);
        // Chunk and offset stay 0 until AppendText fills them in.
        Row row{static_cast<std::uint32_t>(documents_.size() - 1), finding.line, 0, 0,
                finding.reason};
        AppendText(finding.itemText, row);
        rows_.push_back(row);
    }
}

void FindingStore::Clear() {
    documents_.clear();
    rows_.clear();
    chunks_.clear();
    // The deques keep a block each; the rest goes back now, before the next scan.
    documents_.shrink_to_fit();
    rows_.shrink_to_fit();
    chunks_.shrink_to_fit();
}

void FindingStore::AddDocument(const TocFinding& finding, const std::optional<FileStamp>& stamp) {
    if (documents_.size() >= UINT32_MAX)
        throw std::length_error("FindingStore: too many documents");
    documents_.push_back({finding.path, finding.documentNumber, stamp});
}

std::uint32_t FindingStore::Reserve(std::size_t size) {
    // If the current chunk has 100 bytes left and the text needs 300, a new chunk is opened. It
    // reserves at least 1 MiB, or the text's size when that is larger, so one finding's text never
    // spans chunks.
    if (chunks_.empty() || chunks_.back().capacity() - chunks_.back().size() < size) {
        if (chunks_.size() >= UINT32_MAX)
            throw std::length_error("FindingStore: too many chunks");
        chunks_.emplace_back();
        chunks_.back().reserve(std::max(kChunkBytes, size));
    }
    return static_cast<std::uint32_t>(chunks_.size() - 1);
}

void FindingStore::AppendText(const Lines& itemText, Row& row) {
    // The size is four bytes for the line count, plus four bytes and the bytes of each line: lines
    // of 10 and 3 bytes take 4 + 14 + 7 = 25.
    std::size_t size = sizeof(std::uint32_t);
    for (const std::string& line : itemText) size += sizeof(std::uint32_t) + line.size();
    row.chunk = Reserve(size);
    std::string& chunk = chunks_[row.chunk];
    row.offset = static_cast<std::uint32_t>(chunk.size());
    AppendCount(chunk, itemText.size());
    for (const std::string& line : itemText) {
        AppendCount(chunk, line.size());
        chunk += line;
    }
}

const FindingStore::Document& FindingStore::DocumentOf(std::size_t finding) const {
    return documents_[rows_[finding].document];
}

Lines FindingStore::ItemText(std::size_t finding) const {
    const Row& row = rows_[finding];
    const char* at = chunks_[row.chunk].data() + row.offset;
    // The layout is read back in the order AppendText wrote it: the count, then each length
    // followed by its bytes.
    Lines lines(ReadCount(at));
    for (std::string& line : lines) {
        const std::uint32_t length = ReadCount(at);
        line.assign(at, length);
        at += length;
    }
    return lines;
}

TocFinding FindingStore::Finding(std::size_t finding) const {
    const Document& document = DocumentOf(finding);
    // The braces leave the context lines empty; the store never keeps them.
    TocFinding result{document.path,  document.number, Line(finding), ItemText(finding), {},
                      Reason(finding)};
    return result;
}

}  // namespace toc
