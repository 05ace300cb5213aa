#pragma once
// Document text lives in memory as code page 1251 bytes, while the source files of this
// project are UTF-8. The suffix _cp turns a UTF-8 literal into its code page 1251 bytes at
// compile time, so that "ОГЛ"_cp compares directly with a line of a loaded document.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace toc {
namespace detail {

template <std::size_t N>
struct Utf8Text {
    char bytes[N]{};
    consteval Utf8Text(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
};

// Unicode code points of the upper half of code page 1251 (0x80..0xFF); 0x98 is unassigned.
inline constexpr char16_t kUpper1251[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411,
    0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432,
    0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D,
    0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448,
    0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char EncodeCodePoint(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    for (int i = 0; i < 128; ++i)
        if (kUpper1251[i] == cp) return static_cast<char>(0x80 + i);
    throw std::logic_error("character has no code page 1251 form");
}

// Calls f(code point) for each UTF-8 sequence of the literal, without its terminator.
template <typename F>
constexpr void ForEachCodePoint(const char* s, std::size_t n, F f) {
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            f(char32_t{b});
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            f(char32_t((b & 0x1F) << 6 | (s[i + 1] & 0x3F)));
            i += 2;
        } else if ((b & 0xF0) == 0xE0) {
            f(char32_t((b & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F)));
            i += 3;
        } else {
            throw std::logic_error("unsupported UTF-8 sequence");
        }
    }
}

template <Utf8Text S>
constexpr std::size_t EncodedSize() {
    std::size_t n = 0;
    ForEachCodePoint(S.bytes, sizeof(S.bytes) - 1, [&](char32_t) { ++n; });
    return n;
}

template <Utf8Text S>
struct Cp1251Storage {
    static constexpr std::size_t size = EncodedSize<S>();
    static constexpr std::array<char, size + 1> value = [] {
        std::array<char, size + 1> out{};
        std::size_t k = 0;
        ForEachCodePoint(S.bytes, sizeof(S.bytes) - 1,
                         [&](char32_t cp) { out[k++] = EncodeCodePoint(cp); });
        return out;
    }();
};

}  // namespace detail

template <detail::Utf8Text S>
constexpr std::string_view operator""_cp() {
    return {detail::Cp1251Storage<S>::value.data(), detail::Cp1251Storage<S>::size};
}

}  // namespace toc
