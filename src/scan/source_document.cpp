/*
 * Reads a source file into one buffer, converts it in place and splits it into header lines and
 * text lines. The constructor cuts the bytes at the first end-of-file byte and converts the header
 * lines one at a time, up to the text field line. It then takes the document number from the
 * header, converts the rest as body text and records only where that text lies. Text lines are
 * produced from that range on demand: as views kept in the object, as a fresh copy, or one by one
 * through ForEachTextLine. ParseSourceDocument and ReadSourceDocument build a SourceText and copy
 * its lines out.
 */
#include "scan/source_document.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "store/cp1251_literal.h"
#include "store/document_lines.h"
#include "store/line_translation.h"
#include "store/read_file.h"
#include "store/russian_reason.h"
#include "store/text_mode_line.h"

namespace toc {
namespace {

constexpr std::string_view kTextField = "$18  Текст документа"_cp;
constexpr std::string_view kNumberField = "$0  Номер в базе"_cp;

std::string DocumentNumber(const std::vector<std::string_view>& header, bool hasTextField) {
    // The field line that closes the header is no value.
    const std::size_t values = hasTextField ? header.size() - 1 : header.size();
    // Example: header lines a, number field, 123, text field give values = 3, and the match at 1
    // returns 123. A number field that is the last value has no value line and is passed over.
    for (std::size_t i = 0; i + 1 < values; ++i)
        if (header[i] == kNumberField)
            return std::string(header[i + 1]);
    return {};
}

FileBytes ReadFile(const std::string& path) {
    FileBytes bytes;
    if (const int error = ReadWholeFile(path, bytes); error != 0)
        throw ScanError("Не удалось прочитать файл " + path + ": " + RussianReason(error));
    return bytes;
}

}  // namespace

SourceText::SourceText(FileBytes bytes) : buffer_(std::move(bytes)) {
    std::size_t size = buffer_.size();
    // The end-of-file byte of a text-mode read.
    const auto* eof =
        size == 0 ? nullptr : static_cast<const char*>(std::memchr(buffer_.data(), 0x1A, size));
    if (eof) {
        cutAtEndOfFileByte_ = HiddenTextAfterEndOfFile({buffer_.data(), size});
        size = static_cast<std::size_t>(eof - buffer_.data());
    }
    const std::string_view all(buffer_.data(), size);

    std::vector<std::string_view> header;
    std::size_t pos = 0;
    bool inText = false;
    while (pos < size && !inText) {
        const std::size_t start = pos;
        std::string_view line = NextTextModeLine(all, pos);
        char* first = buffer_.data() + start;
        // Each header line is converted before it is compared, since the text field constant is in
        // the converted code page.
        TranslateBytes(first, first + line.size(), FileToMemory(LinePart::Header));
        header.push_back(line);
        // The loop stops after the text field line, so that line counts as a header line and pos
        // stands at the first text byte.
        inText = line == kTextField;
    }
    headerLines_ = static_cast<int>(header.size());
    hasTextField_ = inText;
    documentNumber_ = DocumentNumber(header, inText);
    // Without the text field, every line was read as header and no text range is set, so the
    // document has no text lines.
    if (!inText)
        return;

    TranslateBytes(buffer_.data() + pos, buffer_.data() + size, FileToMemory(LinePart::Body));
    textBegin_ = pos;
    textEnd_ = size;
    // A line per line feed, and one for a last line without it.
    textLineCount_ = static_cast<std::size_t>(std::count(all.begin() + pos, all.end(), '\n'));
    if (pos < size && all.back() != '\n')
        ++textLineCount_;
}

const std::vector<std::string_view>& SourceText::textLines() const {
    // Later calls return the stored views; the first call fills them, which is why it must not
    // race another.
    if (viewsMade_)
        return textLines_;
    textLines_.reserve(textLineCount_);
    ForEachTextLine([&](std::string_view line) { textLines_.push_back(line); });
    viewsMade_ = true;
    return textLines_;
}

Lines SourceText::CopyTextLines() const {
    Lines lines;
    lines.reserve(textLineCount_);
    ForEachTextLine([&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

SourceText ReadSourceText(const std::string& path) {
    return SourceText(ReadFile(path));
}

SourceDocument ParseSourceDocument(std::string_view bytes) {
    const SourceText text(FileBytes(bytes.begin(), bytes.end()));
    return {text.CopyTextLines(), text.headerLines(), text.documentNumber()};
}

SourceDocument ReadSourceDocument(const std::string& path) {
    const SourceText text = ReadSourceText(path);
    return {text.CopyTextLines(), text.headerLines(), text.documentNumber()};
}

}  // namespace toc
