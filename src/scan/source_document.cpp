#include "scan/source_document.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "store/box_char_map.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"
#include "store/read_file.h"

namespace toc {
namespace {

constexpr std::string_view kTextField = "$18  Текст документа"_cp;
constexpr std::string_view kNumberField = "$0  Номер в базе"_cp;

using ByteTable = std::array<char, 256>;

const ByteTable& HeaderTable() {
    static const ByteTable table = [] {
        ByteTable t{};
        for (int b = 0; b < 256; ++b) t[b] = Cp866To1251(static_cast<char>(b));
        return t;
    }();
    return table;
}

// Box characters become their codes first; the codes lie below 0x20 and so pass the
// code-page conversion unchanged.
const ByteTable& BodyTable() {
    static const ByteTable table = [] {
        ByteTable t = HeaderTable();
        for (const BoxChar& box : kBoxCharMap) t[box.cp866] = static_cast<char>(box.code);
        return t;
    }();
    return table;
}

void ConvertInPlace(char* begin, char* end, const ByteTable& table) {
    for (char* p = begin; p != end; ++p) *p = table[static_cast<unsigned char>(*p)];
}

// The next line of a text-mode read from pos (CR LF or LF ends it); pos moves past its end.
std::string_view NextLine(std::string_view bytes, std::size_t& pos) {
    const std::size_t lf = bytes.find('\n', pos);
    if (lf == std::string_view::npos) {
        std::string_view line = bytes.substr(pos);
        pos = bytes.size();
        return line;
    }
    std::string_view line = bytes.substr(pos, lf - pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    pos = lf + 1;
    return line;
}

std::string DocumentNumber(const std::vector<std::string_view>& header, bool hasTextField) {
    // The field line that closes the header is no value.
    const std::size_t values = hasTextField ? header.size() - 1 : header.size();
    for (std::size_t i = 0; i + 1 < values; ++i)
        if (header[i] == kNumberField)
            return std::string(header[i + 1]);
    return {};
}

FileBytes ReadFile(const std::string& path) {
    FileBytes bytes;
    if (const int error = ReadWholeFile(path, bytes); error != 0)
        throw ScanError("Не удалось прочитать файл " + path + ": " + std::strerror(error));
    return bytes;
}

}  // namespace

SourceText::SourceText(FileBytes bytes) : buffer_(std::move(bytes)) {
    std::size_t size = buffer_.size();
    // The end-of-file byte of a text-mode read.
    const auto* eof =
        size == 0 ? nullptr : static_cast<const char*>(std::memchr(buffer_.data(), 0x1A, size));
    if (eof)
        size = static_cast<std::size_t>(eof - buffer_.data());
    const std::string_view all(buffer_.data(), size);

    std::vector<std::string_view> header;
    std::size_t pos = 0;
    bool inText = false;
    while (pos < size && !inText) {
        const std::size_t start = pos;
        std::string_view line = NextLine(all, pos);
        char* first = buffer_.data() + start;
        ConvertInPlace(first, first + line.size(), HeaderTable());
        header.push_back(line);
        inText = line == kTextField;
    }
    headerLines_ = static_cast<int>(header.size());
    documentNumber_ = DocumentNumber(header, inText);
    if (!inText)
        return;

    ConvertInPlace(buffer_.data() + pos, buffer_.data() + size, BodyTable());
    while (pos < size) textLines_.push_back(NextLine(all, pos));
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
