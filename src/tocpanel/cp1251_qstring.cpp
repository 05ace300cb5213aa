/*
 * Converts between code page 1251 bytes and QString one character at a time. Bytes go through
 * Cp1251ToUnicode; characters go back through a lookup in a table of the upper 128 bytes, built
 * once on first use.
 */
#include "tocpanel/cp1251_qstring.h"

#include <array>

#include "store/code_page.h"

namespace toc {
namespace {

// Code point -> byte for the upper half of the code page; 0 where the code page has none.
struct ReverseTable {
    // Entry i holds the code point of byte 0x80 + i.
    std::array<char16_t, 128> codePoints{};
    ReverseTable() {
        for (int i = 0; i < 128; ++i)
            codePoints[static_cast<std::size_t>(i)] =
                static_cast<char16_t>(Cp1251ToUnicode(static_cast<char>(0x80 + i)));
    }
};

const ReverseTable& Reverse() {
    static const ReverseTable table;
    return table;
}

}  // namespace

QString Cp1251ToQString(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) out.append(QChar(static_cast<char16_t>(Cp1251ToUnicode(c))));
    return out;
}

bool QCharToCp1251(QChar c, char& out) {
    const char16_t u = c.unicode();
    // Below 0x80 the code point is the byte itself.
    if (u < 0x80) {
        out = static_cast<char>(u);
        return true;
    }
    const auto& points = Reverse().codePoints;
    // A linear search; a code point held by two bytes gives the lower byte.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i] == u) {
            out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::string QStringToCp1251(const QString& text) {
    std::string out;
    // Each UTF-16 unit gives exactly one byte.
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        // Stays '?' when there is no match, since out is written only on success.
        char byte = '?';
        QCharToCp1251(c, byte);
        out += byte;
    }
    return out;
}

}  // namespace toc
