#pragma once
// Lines kept packed: their bytes side by side in one buffer, and per line where its bytes
// stand. A line of a large document costs its bytes and eight more, where a string of its own
// costs its bytes rounded up to the allocator's size, a string object and a list slot
// (about 40 more).
//
// A changed line's new bytes go to the end of the buffer; the old ones stay as waste until
// the buffer is full, when the live lines are packed into a new one with room to spare.
//
// Marker lines are kept once: a converted document has one in five lines a 66-byte marker,
// nearly all of them the same few, and every line of a marker points to the same bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/line_sink.h"
#include "store/lines.h"
#include "text/line_replacement.h"

namespace toc {

class PackedLines {
public:
    PackedLines() = default;
    // Takes the lines over, freeing each string once its bytes are packed.
    explicit PackedLines(Lines lines);

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](std::size_t i) const {
        return {bytes_.data() + spans_[i].offset, spans_[i].size};
    }
    std::size_t WidestLine() const;
    // The lines first .. first + count - 1 as strings.
    Lines Copy(std::size_t first, std::size_t count) const;

    // Applies ascending, not overlapping replacements whose ranges lie within the lines, and
    // returns the ones that undo them (their ranges in the new lines), with the old lines
    // when keepOld.
    LineReplacements Apply(LineReplacements replacements, bool keepOld = true);

private:
    friend class PackingSink;
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    // Room for more bytes at the buffer's end, packing the live lines anew when it is short.
    void MakeRoom(std::size_t more);
    Span Append(std::string_view line);

    std::string bytes_;
    std::vector<Span> spans_;
    std::vector<std::uint32_t> markers_;  // where each marker line kept once stands in bytes_
};

// Packs lines handed over one at a time (by the engine's final rewrite, or from a list). The
// caller frees each string once it is packed; the sink gives the freed pages back every few
// megabytes, so that the text is not held twice meanwhile.
class PackingSink final : public LineSink {
public:
    void Expect(std::size_t lineCount, std::size_t byteCount) override;
    void Put(std::string_view line) override;

    // Whether any line was expected or put.
    bool Received() const { return received_; }
    // The lines packed so far; the sink starts afresh.
    PackedLines Take();

private:
    PackedLines packed_;
    std::size_t taken_ = 0;  // bytes packed since pages were last given back
    bool received_ = false;
};

}  // namespace toc
