#include "uicommon/editor_text.h"

#include <array>
#include <vector>

#include "store/box_char_map.h"
#include "store/code_page.h"

namespace ui {
namespace {

// Code page 866, bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kCp866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421,
    0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B,
    0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435,
    0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // р..
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451,
    0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,                  // Ё ё Є є Ї ї Ў ў
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // ° ∙ · √ № ¤ ■ nbsp
};

// The DOS glyphs of the bytes below 0x20; tab and line feed stay themselves, and 0x00, which
// DOS draws as nothing, gets the control picture of NUL so that it stays visible.
constexpr std::array<char16_t, 32> kDosLowGlyphs = {
    0x2400, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x0009, 0x000A,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

struct Tables {
    std::array<char16_t, 256> toEditor{};
    // Editor character -> byte + 1 (0: the character has no byte of its own).
    std::vector<unsigned short> fromEditor = std::vector<unsigned short>(0x10000, 0);
};

Tables MakeTables() {
    Tables t;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        char16_t ch;
        if (const char32_t box = toc::BoxCodeToUnicode(byte)) {
            ch = static_cast<char16_t>(box);
        } else if (b < 0x20) {
            ch = kDosLowGlyphs[b];
        } else if (b == 0x7F) {
            ch = 0x2302;  // ⌂
        } else if (b < 0x80) {
            ch = static_cast<char16_t>(b);
        } else {
            const auto cp866 = static_cast<unsigned char>(toc::Cp1251To866(static_cast<char>(b)));
            ch = cp866 < 0x80 ? static_cast<char16_t>(cp866) : kCp866High[cp866 - 0x80];
        }
        t.toEditor[b] = ch;
        // The box characters are also pseudo-graphics of code page 866 whose 1251 bytes a
        // loaded body never holds (the loader turns them into box codes): the codes win.
        if (t.fromEditor[ch] == 0)
            t.fromEditor[ch] = static_cast<unsigned short>(b + 1);
    }
    return t;
}

const Tables& GetTables() {
    static const Tables tables = MakeTables();
    return tables;
}

// Plain forms of the characters code page 866 has not.
struct PlainForm {
    char16_t ch;
    const char* plain;
};
constexpr PlainForm kPlainForms[] = {
    {0x201E, "\""},   {0x201C, "\""},   {0x201D, "\""},  {0x00AB, "\""},  {0x00BB, "\""},
    {0x201F, "\""},   {0x2033, "\""},   {0x2018, "'"},   {0x2019, "'"},   {0x201A, "'"},
    {0x201B, "'"},    {0x2032, "'"},    {0x2039, "<"},   {0x203A, ">"},   {0x2010, "-"},
    {0x2011, "-"},    {0x2012, "-"},    {0x2013, "-"},   {0x2014, "-"},   {0x2015, "-"},
    {0x2212, "-"},    {0x00AD, "-"},    {0x2026, "..."}, {0x00A9, "(c)"}, {0x00AE, "(r)"},
    {0x00B1, "+-"},   {0x2122, "(tm)"}, {0x20AC, "EUR"}, {0x0406, "I"},   {0x0456, "i"},
    {0x0490, "\xc3"}, {0x0491, "\xe3"}, {0x0408, "J"},   {0x0458, "j"},   {0x2030, "%"},
    {0x2002, " "},    {0x2003, " "},    {0x2009, " "},   {0x202F, " "},   {0x2007, " "},
    {0x00D7, "x"},    {0x2020, "+"},
};

}  // namespace

char16_t EditorChar(unsigned char cp1251) {
    return GetTables().toEditor[cp1251];
}

QString ToEditorText(std::string_view cp1251) {
    const Tables& t = GetTables();
    QString out(static_cast<qsizetype>(cp1251.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : cp1251) *dst++ = QChar(t.toEditor[static_cast<unsigned char>(c)]);
    return out;
}

DocumentText FromEditorText(const QString& text) {
    const Tables& t = GetTables();
    DocumentText out;
    out.text.reserve(static_cast<std::size_t>(text.size()));
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = s[i];
        if (const unsigned short b = t.fromEditor[ch]) {
            out.text += static_cast<char>(b - 1);
            continue;
        }
        // Paragraph and line separators of the editor are line feeds.
        if (ch == 0x2029 || ch == 0x2028) {
            out.text += '\n';
            continue;
        }
        ++out.replaced;
        if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            ++i;
        const char* plain = "?";
        for (const PlainForm& p : kPlainForms) {
            if (p.ch == ch) {
                plain = p.plain;
                break;
            }
        }
        out.text += plain;
    }
    return out;
}

}  // namespace ui
