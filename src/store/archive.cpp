/*
 * Encodes and decodes the settings archive's integers, booleans and length-prefixed strings. The
 * writer appends to its own buffer; the reader walks a view with a position, and every read goes
 * through Take, which throws ArchiveError rather than reading past the end. Strings in the UTF-16
 * form are turned into code page 1251 bytes through a lookup table that is built on first use from
 * Cp1251ToUnicode.
 */
#include "store/archive.h"

#include <algorithm>
#include <array>

#include "store/code_page.h"

namespace toc {
namespace {

constexpr unsigned char kLongPrefix = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kWordOverflow = 0xFFFF;
// Writing refuses any string longer than this.
constexpr std::uint32_t kMaxByteLength = 0xFFFFFFFE;

void AppendLittleEndian(std::string& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Code page 1251 byte of every UTF-16 unit; '?' for characters the code page lacks.
const std::array<char, 0x10000>& Utf16To1251Table() {
    // Each of the 256 bytes writes its own code point's slot; every other UTF-16 unit keeps '?'.
    static const std::array<char, 0x10000> table = [] {
        std::array<char, 0x10000> t;
        t.fill('?');
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            t[Cp1251ToUnicode(c)] = c;
        }
        return t;
    }();
    return table;
}

bool IsHighSurrogate(std::uint16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(std::uint16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A surrogate pair is one character outside the code page, so it becomes a single '?'.
std::string Utf16LeTo1251(std::string_view bytes) {
    const auto& table = Utf16To1251Table();
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                          static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    };
    std::string out;
    out.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint16_t unit = unitAt(i);
        // The pair is skipped as a single unit, and the high surrogate's slot is never filled, so
        // it yields one '?'.
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1)))
            ++i;
        out += table[unit];
    }
    return out;
}

}  // namespace

void ArchiveWriter::WriteInt32(std::int32_t value) {
    AppendLittleEndian(bytes_, static_cast<std::uint32_t>(value), 4);
}

void ArchiveWriter::WriteBool(bool value) {
    WriteInt32(value ? 1 : 0);
}

void ArchiveWriter::WriteString(std::string_view text) {
    if (text.size() > kMaxByteLength)
        throw ArchiveError("string too long for the archive");
    const auto length = static_cast<std::uint32_t>(text.size());
    // Lengths 0xFFFE and 0xFFFF use the long form because, as 16-bit words, they are the wide
    // marker and the overflow mark; e.g. 300 bytes becomes FF 2C 01.
    if (length < kLongPrefix) {
        AppendLittleEndian(bytes_, length, 1);
    } else if (length < kWideMarker) {
        bytes_ += static_cast<char>(kLongPrefix);
        AppendLittleEndian(bytes_, length, 2);
    } else {
        bytes_ += static_cast<char>(kLongPrefix);
        AppendLittleEndian(bytes_, kWordOverflow, 2);
        AppendLittleEndian(bytes_, length, 4);
    }
    bytes_ += text;
}

std::string_view ArchiveReader::Take(std::size_t count) {
    if (count > remaining())
        throw ArchiveError("the archive ends early");
    const std::string_view taken = bytes_.substr(pos_, count);
    pos_ += count;
    return taken;
}

std::uint16_t ArchiveReader::ReadUInt16() {
    const std::string_view b = Take(2);
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) |
                                      static_cast<unsigned char>(b[1]) << 8);
}

std::uint32_t ArchiveReader::ReadUInt32() {
    const std::string_view b = Take(4);
    std::uint32_t value = 0;
    // Built from the last byte down, so the bytes B0 B1 B2 B3 give B3B2B1B0.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(b[i]);
    return value;
}

std::int32_t ArchiveReader::ReadInt32() {
    return static_cast<std::int32_t>(ReadUInt32());
}

bool ArchiveReader::ReadBool() {
    return ReadUInt32() != 0;
}

std::uint32_t ArchiveReader::ReadLength(bool& wide) {
    const auto first = static_cast<unsigned char>(Take(1)[0]);
    if (first < kLongPrefix)
        return first;
    const std::uint16_t word = ReadUInt16();
    // Because a second marker throws, the recursion goes at most one level deep.
    if (word == kWideMarker) {
        // The marker comes once, in front of the prefix that counts the characters.
        if (wide)
            throw ArchiveError("repeated UTF-16 marker in a string prefix");
        wide = true;
        return ReadLength(wide);
    }
    if (word < kWordOverflow)
        return word;
    return ReadUInt32();
}

std::string ArchiveReader::ReadString() {
    bool wide = false;
    const std::uint32_t length = ReadLength(wide);
    // Checked before anything is allocated, so a bogus length cannot ask for gigabytes.
    const std::size_t byteCount = wide ? std::size_t{length} * 2 : length;
    if (byteCount > remaining())
        throw ArchiveError("a string runs past the end of the archive");
    const std::string_view bytes = Take(byteCount);
    if (wide)
        return Utf16LeTo1251(bytes);
    return std::string(bytes);
}

std::size_t ArchiveReader::CappedCount(std::uint32_t count, std::size_t minBytesEach) const {
    // Dividing by at least 1 avoids division by zero; e.g. count 1000000, 10 bytes left, 4 bytes
    // each gives 2.
    const std::size_t fits = remaining() / std::max<std::size_t>(minBytesEach, 1);
    return std::min<std::size_t>(count, fits);
}

}  // namespace toc
