#pragma once
// The byte forms of the settings archive: little-endian 32-bit integers, booleans as 32-bit
// 0 or 1, and strings in code page 1251 behind a length prefix of 1, 3 or 7 bytes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace toc {

// A truncated or malformed archive.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArchiveWriter {
public:
    void WriteInt32(std::int32_t value);
    void WriteBool(bool value);
    // Prefix: one byte below 255; 0xFF and a 16-bit length up to 65533; else 0xFF, 0xFFFF
    // and a 32-bit length.
    void WriteString(std::string_view text);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : bytes_(bytes) {}

    // Each throws ArchiveError when the archive ends early or a length cannot be right.
    std::int32_t ReadInt32();
    bool ReadBool();  // any non-zero value is true
    // Also reads the UTF-16 form (0xFF 0xFFFE, then a length in characters), converting it
    // to code page 1251.
    std::string ReadString();

    std::size_t remaining() const { return bytes_.size() - pos_; }
    // How many elements of at least minBytesEach bytes the rest of the archive can hold at
    // most: the room to reserve for a stored count that may be bogus.
    std::size_t CappedCount(std::uint32_t count, std::size_t minBytesEach) const;

private:
    std::string_view Take(std::size_t count);
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    // The length behind a prefix; wide is set when the UTF-16 marker preceded it.
    std::uint32_t ReadLength(bool& wide);

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace toc
