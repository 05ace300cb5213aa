#include "scan/source_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "store/box_char_map.h"
#include "store/code_page.h"
#include "store/cp1251_literal.h"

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

std::string Convert(std::string_view line, const ByteTable& table) {
    std::string out(line.size(), '\0');
    for (std::size_t i = 0; i < line.size(); ++i)
        out[i] = table[static_cast<unsigned char>(line[i])];
    return out;
}

// Calls f(line) for every line of a text-mode read of the bytes.
template <typename F>
void ForEachLine(std::string_view bytes, F f) {
    if (const auto end = bytes.find('\x1A'); end != std::string_view::npos)
        bytes = bytes.substr(0, end);
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            f(bytes);
            return;
        }
        std::string_view line = bytes.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        f(line);
        bytes.remove_prefix(lf + 1);
    }
}

std::string DocumentNumber(const Lines& header, bool hasTextField) {
    // The field line that closes the header is no value.
    const std::size_t values = hasTextField ? header.size() - 1 : header.size();
    for (std::size_t i = 0; i + 1 < values; ++i)
        if (header[i] == kNumberField)
            return header[i + 1];
    return {};
}

std::string ReadWholeFile(const std::string& path) {
    const auto fail = [&](int error) {
        return ScanError("Не удалось прочитать файл " + path + ": " + std::strerror(error));
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw fail(errno);
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && info.st_size > 0;
    // One byte more than the size, so that the end shows without growing the buffer.
    std::string bytes(sized ? static_cast<std::size_t>(info.st_size) + 1 : 65536, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throw fail(error);
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    ::close(fd);
    return bytes;
}

}  // namespace

SourceDocument ParseSourceDocument(std::string_view bytes) {
    SourceDocument doc;
    Lines header;
    bool inText = false;
    const ByteTable& headerTable = HeaderTable();
    const ByteTable& bodyTable = BodyTable();
    ForEachLine(bytes, [&](std::string_view line) {
        if (inText) {
            doc.textLines.push_back(Convert(line, bodyTable));
            return;
        }
        header.push_back(Convert(line, headerTable));
        inText = header.back() == kTextField;
    });
    doc.headerLines = static_cast<int>(header.size());
    doc.documentNumber = DocumentNumber(header, inText);
    return doc;
}

SourceDocument ReadSourceDocument(const std::string& path) {
    return ParseSourceDocument(ReadWholeFile(path));
}

}  // namespace toc
