#pragma once
// The scan's own reader of a source file: it needs the text lines, how many header lines
// precede them and the document's number, nothing of the header else.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines.h"
#include "store/text_mode_line.h"

namespace toc {

struct SourceDocument {
    Lines textLines;      // after the "$18  Текст документа" line, code page 1251
    int headerLines = 0;  // lines up to and including that line (all lines without it)
    std::string documentNumber;  // the line after "$0  Номер в базе", code page 1251
};

// A file that cannot be opened or read. The message is UTF-8 and names the path.
class ScanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes of a file as read: left uninitialised when the buffer grows, since the read fills
// them at once.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using FileBytes = std::vector<char, UninitialisedAllocator<char>>;

// The same reading, with the text lines as views into one converted buffer: the scan makes
// strings only of the lines it reports, and of all lines only when the engine runs.
class SourceText {
public:
    // Takes the bytes of a file and converts them in place.
    explicit SourceText(FileBytes bytes);

    // The views are made on first use and kept. The scan's engine runs on a copy of the lines
    // made before them, so that a document of many short lines never holds both (the views
    // alone take half of what the copy takes). The first call must not race another.
    const std::vector<std::string_view>& textLines() const;
    int headerLines() const { return headerLines_; }
    // Whether the file has the "$18" line that starts a document's text; a file without it
    // is no document.
    bool hasTextField() const { return hasTextField_; }
    const std::string& documentNumber() const { return documentNumber_; }
    // Where an end-of-file byte cut the text off from further bytes of the file.
    std::optional<std::size_t> cutAtEndOfFileByte() const { return cutAtEndOfFileByte_; }
    // Made from the bytes, without the views.
    Lines CopyTextLines() const;

    // Calls visit(line) for every text line in order, without the views.
    template <typename Visit>
    void ForEachTextLine(Visit visit) const {
        const std::string_view text = Text();
        for (std::size_t pos = 0; pos < text.size();) visit(NextTextModeLine(text, pos));
    }

private:
    std::string_view Text() const { return {buffer_.data() + textBegin_, textEnd_ - textBegin_}; }

    FileBytes buffer_;                         // a vector: its bytes stay in place when it moves
    std::size_t textBegin_ = 0, textEnd_ = 0;  // the bytes of the text lines
    std::size_t textLineCount_ = 0;
    mutable std::vector<std::string_view> textLines_;
    mutable bool viewsMade_ = false;
    int headerLines_ = 0;
    bool hasTextField_ = false;
    std::string documentNumber_;
    std::optional<std::size_t> cutAtEndOfFileByte_;
};

// Reads the whole file at once; throws ScanError.
SourceText ReadSourceText(const std::string& path);

// Splits the bytes of a file into lines as a text-mode reader does (CR LF or LF ends a
// line, 0x1A ends the file) and converts them to code page 1251. Text lines have their
// single-line box characters mapped to the in-memory box codes, exactly as the converter
// loads a body, so that the engine sees the same text in both programs; header lines are
// only converted.
SourceDocument ParseSourceDocument(std::string_view bytes);

// Reads the whole file at once; throws ScanError.
SourceDocument ReadSourceDocument(const std::string& path);

}  // namespace toc
